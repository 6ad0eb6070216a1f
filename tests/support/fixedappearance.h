#pragma once

#include "ui/theme.h"

// A desktop that prefers light or dark as told, and says so when told otherwise. (No Q_OBJECT:
// it only emits its base's signal, and the fixture headers are not run through moc.)
class FixedAppearance final : public SystemAppearance
{
public:
    explicit FixedAppearance(bool dark = false, QObject *parent = nullptr)
        : SystemAppearance(parent)
        , m_dark(dark)
    { }
    [[nodiscard]] bool prefersDark() const override { return m_dark; }
    void setPrefersDark(bool dark)
    {
        if (m_dark == dark)
            return;
        m_dark = dark;
        emit changed();
    }

private:
    bool m_dark;
};
