#pragma once

#include "reminders/reminder.h"

#include <QList>
#include <QProcessEnvironment>
#include <QString>
#include <optional>

class AppSettings;
class CalendarService;
class NotificationCenter;
class RandomSource;
class ReadingsModel;
class SnapshotWriter;

// Where demo mode opens the main tabs: a tab and at most one sheet over it.
struct ScreenshotTarget {
    int tab = 0; // MainTabController::Tab
    bool showReport = false;
    bool showReminders = false;

    friend bool operator==(const ScreenshotTarget &, const ScreenshotTarget &) = default;
};

// The SCREENSHOT_TAB table: exact, case-sensitive; anything unknown opens Home.
[[nodiscard]] ScreenshotTarget screenshotTarget(const QString &value);

// The three reminders demo mode stores when the list is empty, each with a fresh id, enabled.
[[nodiscard]] QList<Reminder> demoReminders();

// What the main tabs' start-up task works on.
struct StartupServices {
    ReadingsModel &readings;
    AppSettings &settings;
    const CalendarService &calendar;
    RandomSource &random;
    SnapshotWriter &snapshotWriter;
    NotificationCenter &notifications;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
};

struct StartupOutcome {
    bool demoMode = false;
    int seeded = 0; // readings added by demo seeding
    std::optional<ScreenshotTarget> target; // set in demo mode only
};

// Runs once when the main tabs first appear: in demo mode seeds the store, picks the screen from
// SCREENSHOT_TAB (storing the demo reminders for "reminders" when there are none); then, always,
// refreshes the widget snapshot and reschedules every reminder notification.
StartupOutcome runStartupTask(const StartupServices &services);
