#pragma once

#include "platform/haptics.h"

// Remembers every feedback played, in order.
class RecordingHaptics final : public Haptics
{
public:
    void play(Feedback feedback) override { played.append(feedback); }
    QList<Feedback> played;
};
