#include "reminders/reminderscheduler.h"

#include "platform/notificationcenter.h"

#include <QCoreApplication>
#include <algorithm>

namespace {
QString tr(const char *text)
{
    return QCoreApplication::translate("Reminder", text);
}
} // namespace

void rescheduleReminders(const QList<Reminder> &reminders, NotificationCenter &center)
{
    center.removeAllPendingRequests();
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
            std::sort(days.begin(), days.end());
        }
        const QString id = reminderIdText(reminder.id);
        const QString body = reminder.label.isEmpty() ? tr("Log your blood sugar in Tivanel.")
                                                      : reminder.label + tr(" — log it in Tivanel.");
        for (int day : days) {
            NotificationRequest request;
            request.identifier = id + QLatin1Char('-') + QString::number(day);
            request.title = tr("Time to check");
            request.body = body;
            request.defaultSound = true;
            request.hour = reminder.hour;
            request.minute = reminder.minute;
            request.weekday = day;
            request.repeats = true;
            center.add(request);
        }
    }
}
