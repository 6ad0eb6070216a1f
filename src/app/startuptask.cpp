/*
 * Holds the main tabs' start-up work apart from the controller, so it runs against whatever
 * services and environment it is handed. In demo mode it seeds readings, maps the screenshot value
 * to a tab and sheet, and may store demo reminders. Afterwards, in every mode, it refreshes the
 * widget snapshot and syncs the pending notification requests.
 */
#include "app/startuptask.h"

#include "app/maintabcontroller.h"
#include "data/appsettings.h"
#include "data/demoseed.h"
#include "data/launch.h"
#include "reminders/reminderscheduler.h"
#include "widgetbridge/snapshotwriter.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcShell, "tivanel.app", QtWarningMsg)

ScreenshotTarget screenshotTarget(const QString &value)
{
    using Tab = MainTabController::Tab;
    if (value == QLatin1String("history"))
        return { Tab::History, false, false };
    if (value == QLatin1String("insights"))
        return { Tab::Insights, false, false };
    if (value == QLatin1String("settings"))
        return { Tab::Settings, false, false };
    if (value == QLatin1String("report"))
        return { Tab::Insights, true, false };
    if (value == QLatin1String("reminders"))
        return { Tab::Settings, false, true };
    // Any other value opens Home with no sheet, including a known word in another case, such as
    // "History".
    return { Tab::Home, false, false };
}

QList<Reminder> demoReminders()
{
    auto make = [](const char *label, int hour, int minute, QSet<int> weekdays) {
        Reminder r;
        r.id = QUuid::createUuid();
        r.hour = hour;
        r.minute = minute;
        r.weekdays = std::move(weekdays);
        r.isEnabled = true;
        r.label = QString::fromUtf8(label);
        return r;
    };
    return { make("Fasting check", 7, 30, {}), make("After lunch", 13, 0, { 2, 3, 4, 5, 6 }),
        make("Bedtime", 22, 30, {}) };
}

StartupOutcome runStartupTask(const StartupServices &s)
{
    StartupOutcome outcome;
    outcome.demoMode = Launch::demoModeEnabled(s.environment);
    if (outcome.demoMode) {
        outcome.seeded = seedDemoData(s.readings, s.calendar, s.random, s.environment);
        const ScreenshotTarget target = screenshotTarget(Launch::screenshotTab(s.environment));
        // Reminders already stored are never replaced; the demo ones go in only for the reminders
        // target when the list is empty.
        if (target.showReminders && s.settings.reminders().isEmpty())
            s.settings.setReminders(demoReminders()); // stores and schedules them
        // The target is set in demo mode even when it is Home with no sheet, so the controller
        // still calls setTab.
        outcome.target = target;
        qCDebug(lcShell) << "demo mode: seeded" << outcome.seeded << "readings";
    }
    // Both read and write on threads of their own: the snapshot on the writer's, from the store.
    refreshWidgetSnapshot(s.readings, s.settings, s.calendar, s.snapshotWriter);
    syncPendingRequestsInBackground(s.settings.defaults(), s.notifications);
    return outcome;
}
