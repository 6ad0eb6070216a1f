#pragma once

#include <QList>

// Feedback generators of the phone. No-op on the desktop; recorded in tests.
class Haptics
{
public:
    enum class Feedback { Selection, Success, Warning, Error, LightImpact, MediumImpact, RigidImpact };

    virtual ~Haptics() = default;
    virtual void play(Feedback feedback) = 0;
};

class NullHaptics final : public Haptics
{
public:
    void play(Feedback) override { }
};
