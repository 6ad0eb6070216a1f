/*
 * Derives weekly notification requests from the stored reminder list and brings a notification
 * centre's pending requests into line with it. storedReminders decodes the settings key, and
 * requestsFor expands each enabled reminder into one request per weekday. The sync functions pass
 * that expansion to the centre's replacePendingRequests as a callback, so the list is read there
 * rather than beforehand. The background and compare-first variants reopen the stores by path: the
 * first on a pool thread, the second only once the stored requests differ.
 */
#include "reminders/reminderscheduler.h"

#include "platform/keyvaluesuite.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QThreadPool>
#include <algorithm>
#include <memory>

Q_LOGGING_CATEGORY(lcScheduler, "tivanel.reminders.scheduler", QtWarningMsg)

namespace {
// The catalogues' context for this file's texts.
struct ReminderTexts {
    Q_DECLARE_TR_FUNCTIONS(Reminder)
};
} // namespace

QList<Reminder> storedReminders(const KeyValueSuite &settings)
{
    // Undecodable data stays on disk untouched; only the next change replaces it.
    if (const std::optional<QByteArray> data = settings.data(QLatin1String(remindersKey)))
        return decodeReminders(*data).value_or(QList<Reminder>());
    return {};
}

QList<NotificationRequest> requestsFor(const QList<Reminder> &reminders)
{
    QList<NotificationRequest> requests;
    for (const Reminder &reminder : reminders) {
        if (!reminder.isEnabled)
            continue;
        QList<int> days;
        if (reminder.weekdays.isEmpty()) {
            days = { 1, 2, 3, 4, 5, 6, 7 };
        } else {
            for (int day : reminder.weekdays) {
                // A weekday that names no day can never fire; stored lists come from outside.
                if (day >= 1 && day <= 7)
                    days.append(day);
            }
            // A QSet iterates in no fixed order, so sorting gives Sunday first and the same
            // request order each time; the equality check in followStoredReminders relies on that
            // order.
            std::sort(days.begin(), days.end());
        }
        const QString id = reminderIdText(reminder.id);
        const QString body = reminder.label.isEmpty()
            ? ReminderTexts::tr("Log your blood sugar in Tivanel.")
            : reminder.label + ReminderTexts::tr(" — log it in Tivanel.");
        for (int day : days) {
            NotificationRequest request;
            // The reminder id plus the weekday: day 3 gives "<id>-3", so each of a reminder's
            // seven possible requests has its own identifier.
            request.identifier = id + QLatin1Char('-') + QString::number(day);
            request.title = ReminderTexts::tr("Time to check");
            request.body = body;
            request.defaultSound = true;
            request.hour = reminder.hour;
            request.minute = reminder.minute;
            request.weekday = day;
            request.repeats = true;
            requests.append(request);
        }
    }
    return requests;
}

void rescheduleReminders(const QList<Reminder> &reminders, NotificationCenter &center)
{
    // Clears every pending request of the centre, not only those of reminders, before adding the
    // new set.
    center.removeAllPendingRequests();
    for (const NotificationRequest &request : requestsFor(reminders))
        center.add(request);
}

NotificationCenter::Replace syncPendingRequests(
    const KeyValueSuite &settings, NotificationCenter &center, QString *error)
{
    return center.replacePendingRequests(
        [&settings]() -> std::optional<QList<NotificationRequest>> {
            // An absent or undecodable list comes back empty here, which yields no requests to put
            // in place.
            return requestsFor(storedReminders(settings));
        },
        error);
}

void syncPendingRequestsInBackground(const KeyValueSuite &settings, NotificationCenter &center)
{
    // Only these two types expose the files behind them. Any other type, or an empty path, runs
    // the sync on this thread instead.
    const auto *suite = dynamic_cast<const SqliteKeyValueSuite *>(&settings);
    const auto *local = dynamic_cast<const LocalNotificationCenter *>(&center);
    const QString settingsPath = suite ? suite->path() : QString();
    const QString requestsPath = local ? local->storePath() : QString();
    if (settingsPath.isEmpty() || requestsPath.isEmpty()) {
        syncPendingRequests(settings, center);
        return;
    }
    // Only the paths are captured, so the pool thread uses neither of the caller's objects and
    // opens its own.
    QThreadPool::globalInstance()->start([settingsPath, requestsPath] {
        QString error;
        const std::unique_ptr<SqliteKeyValueSuite> ownSettings
            = SqliteKeyValueSuite::openReadOnly(settingsPath, &error);
        LocalNotificationCenter ownCenter(requestsPath);
        if (!ownSettings || !ownCenter.isPersistent()
            || syncPendingRequests(*ownSettings, ownCenter, &error) == NotificationCenter::Replace::Failed)
            qCWarning(lcScheduler) << "the pending reminders could not be rebuilt:" << error;
    });
}

NotificationCenter::Replace followStoredReminders(
    const KeyValueSuite &settings, const QString &requestsPath, QString *error)
{
    // An absent key differs from a stored empty list: only the empty list goes on to clear the
    // requests.
    if (!settings.data(QLatin1String(remindersKey)))
        return NotificationCenter::Replace::Unchanged;
    // A cheap look first, which creates nothing: most of the time they match.
    if (readPendingRequests(requestsPath) == requestsFor(storedReminders(settings)))
        return NotificationCenter::Replace::Unchanged;
    LocalNotificationCenter center(requestsPath);
    if (!center.isPersistent()) {
        if (error)
            *error = QStringLiteral("%1: cannot be opened").arg(requestsPath);
        return NotificationCenter::Replace::Failed;
    }
    return syncPendingRequests(settings, center, error);
}
