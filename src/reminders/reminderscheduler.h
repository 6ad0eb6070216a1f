#pragma once

#include "platform/notificationcenter.h"
#include "reminders/reminder.h"

class KeyValueSuite;

// The key of the standard suite that holds the reminder list (a compact JSON array).
inline constexpr char remindersKey[] = "reminders";

// The list as the suite holds it now: empty when the key is absent or does not decode.
[[nodiscard]] QList<Reminder> storedReminders(const KeyValueSuite &settings);

// One weekly request per enabled reminder and weekday (identifier "<UPPER-UUID>-<weekday>",
// title "Time to check"), in list order and, within a reminder, Sunday first.
[[nodiscard]] QList<NotificationRequest> requestsFor(const QList<Reminder> &reminders);

// Replaces every pending notification request with the ones `reminders` asks for.
void rescheduleReminders(const QList<Reminder> &reminders, NotificationCenter &center);

// Makes the pending requests mirror the list stored in `settings`, read inside the centre's write
// transaction: whichever process stores a list and then syncs, several at once, the requests end
// up matching the last list stored. Nothing is written when they match already (the delivery
// agent and tivanel-cli check this after every start, reload and command).
NotificationCenter::Replace syncPendingRequests(
    const KeyValueSuite &settings, NotificationCenter &center, QString *error = nullptr);

// The same off the calling thread when the settings and the requests both live in files (the
// app's start-up): a pool thread opens connections of its own to both, so the GUI thread neither
// waits for the requests' write lock nor for its commit. With other suites or centres (test
// doubles, requests kept in memory) it runs here and now.
void syncPendingRequestsInBackground(const KeyValueSuite &settings, NotificationCenter &center);

// For a process that keeps no requests store open (the delivery agent at start and at every
// reload, tivanel-cli after every reminders command): compares the requests stored at
// `requestsPath` with the list in `settings` and, only when they differ, rebuilds them as
// syncPendingRequests does. Settings that hold no list at all leave the requests as they are.
NotificationCenter::Replace followStoredReminders(
    const KeyValueSuite &settings, const QString &requestsPath, QString *error = nullptr);
