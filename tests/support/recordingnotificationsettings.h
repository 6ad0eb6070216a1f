#pragma once

#include "platform/notificationsettings.h"

// Counts how often the desktop's notification settings were asked for.
class RecordingNotificationSettings final : public NotificationSettings
{
public:
    bool open() override
    {
        ++opened;
        return true;
    }
    int opened = 0;
};
