/*
 * Builds a test profile whose readings store and settings suite are SQLite files in a scratch
 * directory. It wires them, with recording and fake doubles, into the services AppContext takes,
 * and can plant a dated automatic backup in the backups folder. Members are initialized in
 * declaration order, so the directory exists before the paths are built from it, and the store and
 * suite open before the models that wrap them. The constructor ties reminder assignments to
 * notification scheduling, so pending requests follow every change to the reminders.
 */
#pragma once

#include "backups/backup.h"
#include "backups/backupscheduler.h"
#include "data/appsettings.h"
#include "data/readingsmodel.h"
#include "data/readingstore.h"
#include "fakenotificationcenter.h"
#include "faketimezonesource.h"
#include "fixedcalendar.h"
#include "platform/calendarwatch.h"
#include "platform/keyvaluesuite.h"
#include "recordinghaptics.h"
#include "recordingwidgetreloader.h"
#include "reminders/reminderscheduler.h"
#include "scratchdir.h"
#include "ui/appcontext.h"
#include "widgetbridge/snapshotwriter.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <memory>
#include <sys/time.h>

// A profile on real files, as the app has it: the readings store, the standard suite behind the
// settings and the automatic backups' folder, with doubles for the rest of what AppContext takes.
struct BackupProfile {
    // The calendar is fixed at `now` in `now`'s own zone, so backup file names and "today" are all
    // reckoned in that zone.
    explicit BackupProfile(const QDateTime &now)
        : calendar(now, now.timeZone())
    {
        // Each assignment reschedules the whole current reminder list on the fake notification
        // center; without this, an added reminder would never show up as pending requests.
        QObject::connect(&settings, &AppSettings::remindersAssigned,
            [this] { rescheduleReminders(settings.reminders(), notifications); });
    }

    // Declared first so the paths below can use it, and destroyed last, after the store and suite
    // that keep their files in it.
    std::unique_ptr<QTemporaryDir> dir = scratchDir(QStringLiteral("profile"));
    QString readingsPath = dir->filePath(QStringLiteral("tivanel/readings.sqlite"));
    QString settingsPath = dir->filePath(QStringLiteral("tivanel/defaults.sqlite"));
    QString backupFolder = dir->filePath(QStringLiteral("tivanel/backups"));
    std::unique_ptr<ReadingStore> store = ReadingStore::open(readingsPath);
    // Holds the store by reference, so the store must be declared above it.
    ReadingsModel readings { *store };
    std::unique_ptr<SqliteKeyValueSuite> defaults = SqliteKeyValueSuite::open(settingsPath);
    AppSettings settings { *defaults };
    InMemoryKeyValueSuite group;
    FakeNotificationCenter notifications;
    FixedCalendar calendar;
    FakeTimeZoneSource timeZones;
    CalendarWatch calendarWatch { calendar, &timeZones };
    RecordingHaptics haptics;
    RecordingWidgetReloader reloader;
    SnapshotWriter writer { &group, reloader };
    // Given the same two files that automaticBackup copies and the folder it fills, dated by the
    // fixed calendar.
    BackupScheduler backups { { readingsPath, settingsPath }, backupFolder, calendar };

    // The pointers refer to this profile's members, so any AppContext built from them must not
    // outlive the profile.
    [[nodiscard]] AppContext::Services services()
    {
        AppContext::Services s;
        s.settings = &settings;
        s.readings = &readings;
        s.calendar = &calendar;
        s.calendarWatch = &calendarWatch;
        s.haptics = &haptics;
        s.defaults = defaults.get();
        s.notifications = &notifications;
        s.snapshotWriter = &writer;
        s.backups = &backups;
        return s;
    }

    // The reload requests sent once every submitted snapshot is written.
    [[nodiscard]] int flushedReloads()
    {
        // Flushing first turns queued snapshots into reload requests; the count is cumulative, so
        // callers compare a before and an after value.
        writer.flush();
        return reloader.reloads;
    }

    // An automatic backup of this profile, its file dated `made` (as the folder lists it).
    bool automaticBackup(const QDateTime &made) const
    {
        // The date comes from the calendar's zone, not `made`'s, so the file name matches the day
        // the profile itself sees.
        const QDate day = made.toTimeZone(calendar.timeZone()).date();
        const QString path = backupFolder + QStringLiteral("/") + Backup::fileName(day);
        if (!QDir().mkpath(backupFolder) || !Backup::write(path, { readingsPath, settingsPath }, made))
            return false;
        // Both the access and modification times are set to `made` in whole seconds, so the folder
        // lists the file by `made` rather than by when the test wrote it.
        const timeval times[2] = { { made.toSecsSinceEpoch(), 0 }, { made.toSecsSinceEpoch(), 0 } };
        return ::utimes(QFile::encodeName(path).constData(), times) == 0;
    }
};
