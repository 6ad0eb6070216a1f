#pragma once

#include "data/appsettings.h"
#include "data/readingsmodel.h"
#include "data/readingstore.h"
#include "fakenotificationcenter.h"
#include "faketimezonesource.h"
#include "fixedcalendar.h"
#include "platform/calendarservice.h"
#include "platform/calendarwatch.h"
#include "platform/haptics.h"
#include "platform/keyvaluesuite.h"
#include "platform/notificationcenter.h"
#include "recordinghaptics.h"
#include "recordingwidgetreloader.h"
#include "reminders/reminderscheduler.h"
#include "ui/appcontext.h"
#include "widgetbridge/snapshotwriter.h"
#include "widgetbridge/tivanelsnapshot.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <memory>

class HealthKitManager;

// A real readings store on a scratch file and a test double for every other service an AppContext takes.
struct TestServices {
    // The clock stands still at `now`, in the zone `now` is given in.
    explicit TestServices(const QDateTime &now, const QString &locale = QStringLiteral("en_US"))
        : calendar(now, now.timeZone(), locale)
    {
        // As the app's services do: every assignment of reminders reschedules them.
        QObject::connect(&settings, &AppSettings::remindersAssigned,
            [this] { rescheduleReminders(settings.reminders(), notifications); });
    }

    QTemporaryDir dir;
    std::unique_ptr<ReadingStore> store = ReadingStore::open(dir.filePath(QStringLiteral("readings.sqlite")));
    ReadingsModel readings { *store };
    InMemoryKeyValueSuite defaults;
    InMemoryKeyValueSuite group;
    FakeNotificationCenter notifications;
    AppSettings settings { defaults };
    FixedCalendar calendar;
    // The system's zone as the test changes it; the watch follows it and the calendar's clock.
    FakeTimeZoneSource timeZones;
    CalendarWatch calendarWatch { calendar, &timeZones };
    RecordingHaptics haptics;
    RecordingWidgetReloader reloader;
    // Writes `group` and tells `reloader` on its own thread: flush() before reading either.
    SnapshotWriter writer { &group, reloader };

    // The reload requests sent once every submitted snapshot is written.
    [[nodiscard]] int flushedReloads()
    {
        writer.flush();
        return reloader.reloads;
    }

    // Health differs from test to test (none, unavailable, recording), so the caller brings its own.
    [[nodiscard]] AppContext::Services contextServices(HealthKitManager *health = nullptr)
    {
        AppContext::Services s;
        s.settings = &settings;
        s.readings = &readings;
        s.health = health;
        s.calendar = &calendar;
        s.calendarWatch = &calendarWatch;
        s.haptics = &haptics;
        s.defaults = &defaults;
        s.notifications = &notifications;
        s.snapshotWriter = &writer;
        return s;
    }
};
