#pragma once

#include "reminders/reminder.h"

class NotificationCenter;

// Replaces every pending notification request with one weekly request per enabled reminder and
// weekday (identifier "<UPPER-UUID>-<weekday>", title "Time to check").
void rescheduleReminders(const QList<Reminder> &reminders, NotificationCenter &center);
