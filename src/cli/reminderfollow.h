#pragma once

#include <QString>

class KeyValueSuite;

// What tivanel-cli does after every reminders command, changing or only listing: the pending
// notification requests are compared with the list stored in `settings` and rebuilt when they
// differ (so a run killed between storing a list and its requests is caught up by the next one),
// and the delivery agent is told when the list changed or the requests were rebuilt.
struct ReminderFollow {
    bool ok = true; // false: the requests could not be rebuilt; `error` says why
    QString error;
};
ReminderFollow followRemindersCommand(const KeyValueSuite &settings, bool listChanged);
