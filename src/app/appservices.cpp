#include "app/appservices.h"

#include "app/storerecoverymodel.h"
#include "backups/backupscheduler.h"
#include "data/appsettings.h"
#include "data/readingsmodel.h"
#include "data/readingstore.h"
#include "health/healthkitmanager.h"
#include "platform/calendarservice.h"
#include "platform/calendarwatch.h"
#include "platform/folderwatch.h"
#include "platform/haptics.h"
#include "platform/keyvaluesuite.h"
#include "platform/notificationcenter.h"
#include "platform/paths.h"
#include "platform/timezonesource.h"
#include "reminders/reminderscheduler.h"
#include "ui/appcontext.h"
#include "ui/theme.h"
#include "widgetbridge/snapshotwriter.h"
#include "widgetbridge/tivanelsnapshot.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTimeZone>
#include <QTimer>

Q_DECLARE_LOGGING_CATEGORY(lcShell)

QString StoreFailure::title() const
{
    return QCoreApplication::translate("StoreFailure", "Tivanel can't open your readings");
}

QString StoreFailure::message() const
{
    return QCoreApplication::translate("StoreFailure",
        "The readings file %1 could not be opened. It has been left exactly as it was: nothing was "
        "read from it, changed or deleted. Move it aside or restore a backup, then start Tivanel again.")
        .arg(path);
}

AppServices::Paths AppServices::standardPaths()
{
    return { ::Paths::readingStorePath(), ::Paths::standardSuitePath(),
        ::Paths::suitePath(QString::fromLatin1(::Paths::appGroupSuiteName)),
        ::Paths::notificationStorePath() };
}

AppServices::OpenedFiles::OpenedFiles() = default;
AppServices::OpenedFiles::OpenedFiles(OpenedFiles &&) noexcept = default;
AppServices::OpenedFiles &AppServices::OpenedFiles::operator=(OpenedFiles &&) noexcept = default;
AppServices::OpenedFiles::~OpenedFiles() = default;

AppServices::OpenedFiles AppServices::openFiles(const Paths &paths)
{
    OpenedFiles files;
    files.defaults = SqliteKeyValueSuite::open(paths.standardSuite, &files.defaultsError);
    files.notifications = std::make_unique<LocalNotificationCenter>(paths.notificationStore);
    files.store = ReadingStore::open(paths.readingStore, &files.storeError, &files.storeDamaged);
    files.groupSuite = SqliteKeyValueSuite::open(paths.groupSuite, &files.groupSuiteError);
    // The zone's rules are read from disk once per process and kept: read here, off the thread
    // that builds the window.
    (void)QTimeZone::systemTimeZone();
    return files;
}

AppServices::AppServices(const Paths &paths, SystemAppearance *appearance)
    : AppServices(openFiles(paths), paths, appearance)
{ }

AppServices::AppServices(OpenedFiles files, const Paths &paths, SystemAppearance *appearance)
    : m_paths(paths)
{
    // Preferences first: a suite that cannot be opened falls back to defaults for this run.
    m_defaults = std::move(files.defaults);
    if (!m_defaults) {
        qCWarning(lcShell) << "preferences unavailable, using defaults:" << files.defaultsError;
        m_defaults = std::make_unique<InMemoryKeyValueSuite>();
    }
    m_notifications = std::move(files.notifications);
    m_settings = std::make_unique<AppSettings>(*m_defaults);
    // Every change of the reminders makes the pending requests mirror the list as stored, read
    // under the requests' write lock, so another process changing them at once cannot leave the
    // requests of an older list behind.
    QObject::connect(m_settings.get(), &AppSettings::remindersAssigned, m_settings.get(),
        [defaults = m_defaults.get(), center = m_notifications.get()] {
            QString error;
            if (syncPendingRequests(*defaults, *center, &error) == NotificationCenter::Replace::Failed)
                qCWarning(lcShell) << "the pending reminders could not be rebuilt:" << error;
        });

    m_healthStore = std::make_unique<UnavailableHealthStore>();
    m_health = std::make_unique<HealthKitManager>(*m_healthStore);

    m_store = std::move(files.store);
    if (m_store) {
        // Only what the first frame shows is read before it (a day more than its widest window
        // covers a clock change inside it); loadOlderReadings() brings the rest, and at the latest
        // a second after start, so that a window never drawn still gets them.
        m_readings = std::make_unique<ReadingsModel>(
            *m_store, QDateTime::currentDateTimeUtc().addDays(-(firstFrameDays + 1)));
        QTimer::singleShot(1000, m_readings.get(), [readings = m_readings.get()] { readings->loadOlder(); });
    } else {
        qCWarning(lcShell) << "reading store refused:" << files.storeError;
        m_failure = { paths.readingStore, files.storeError, files.storeDamaged };
    }

    m_groupSuite = std::move(files.groupSuite);
    if (!m_groupSuite)
        qCWarning(lcShell) << "shared suite unavailable:" << files.groupSuiteError;
    m_calendar = std::make_unique<SystemCalendar>();
    // Midnight, a new time zone and the user's return to the window ask the screens to look again.
    // The system bus is joined a second after start, out of the first frame's way.
    auto zones = std::make_unique<TimedateZoneSource>();
    QTimer::singleShot(1000, zones.get(), [source = zones.get()] { source->listen(); });
    m_timeZones = std::move(zones);
    m_calendarWatch = std::make_unique<CalendarWatch>(*m_calendar, m_timeZones.get());
    m_haptics = std::make_unique<NullHaptics>();
    m_reloader = std::make_unique<MarkerWidgetReloader>();
    m_snapshotWriter = std::make_unique<SnapshotWriter>(m_groupSuite.get(), *m_reloader);

    // Before the first change of each day, a backup: a moment after start, and when a new day
    // begins with the window open. Only once the store is known to be ours.
    const BackupSources sources { paths.readingStore, paths.standardSuite };
    const QString backupFolder = QFileInfo(paths.readingStore).absolutePath() + QStringLiteral("/backups");
    if (m_store) {
        m_backups = std::make_unique<BackupScheduler>(sources, backupFolder, *m_calendar);
        QTimer::singleShot(1500, m_backups.get(), [backups = m_backups.get()] { backups->makeDailyIfDue(); });
        QObject::connect(m_calendarWatch.get(), &CalendarWatch::changed, m_backups.get(),
            [backups = m_backups.get()] { backups->makeDailyIfDue(); });
    } else if (m_failure.damaged) {
        // A damaged store can be rebuilt from the newest automatic backup.
        if (const std::optional<AutomaticBackups::Entry> latest = AutomaticBackups::latest(backupFolder)) {
            m_recovery = std::make_unique<StoreRecoveryModel>(latest->path, latest->date, sources,
                *m_calendar, [this](QString *why) { return reopenStore(why); });
        }
    }

    AppContext::Services services;
    services.settings = m_settings.get();
    services.readings = m_readings.get();
    services.health = m_health.get();
    services.calendar = m_calendar.get();
    services.calendarWatch = m_calendarWatch.get();
    services.haptics = m_haptics.get();
    services.defaults = m_defaults.get();
    services.notifications = m_notifications.get();
    services.snapshotWriter = m_snapshotWriter.get();
    services.backups = m_backups.get();
    services.urls = &m_urls;
    services.notificationSettings = &m_notificationSettings;
    m_context = std::make_unique<AppContext>(services);

    // The last snapshot reaches the disk before the window and the QML engine are torn down.
    if (QCoreApplication *app = QCoreApplication::instance()) {
        QObject::connect(app, &QCoreApplication::aboutToQuit, m_context.get(),
            [writer = m_snapshotWriter.get()] { writer->flush(); });
    }

    if (!appearance) {
        m_ownAppearance = std::make_unique<DesktopAppearance>();
        appearance = m_ownAppearance.get();
    }
    m_appearance = appearance;
    m_theme = std::make_unique<Theme>(m_settings.get(), m_appearance);

    // A reading added or a reminder changed from the terminal shows at once, and the next change
    // made here starts from it. The stores tell whether the commit was another process's, so our
    // own writes wake the watch but read nothing.
    m_defaults->changedElsewhere();
    m_settingsWatch = std::make_unique<FolderWatch>(QFileInfo(paths.standardSuite).absolutePath(),
        QStringList { QFileInfo(paths.standardSuite).fileName(),
            QFileInfo(paths.standardSuite).fileName() + QStringLiteral("-wal") });
    QObject::connect(m_settingsWatch.get(), &FolderWatch::changed, m_settings.get(), [this] {
        if (m_defaults->changedElsewhere())
            m_settings->reload();
    });
    if (m_store)
        watchStore();
}

void AppServices::watchStore()
{
    m_store->changedElsewhere();
    m_storeWatch = std::make_unique<FolderWatch>(QFileInfo(m_paths.readingStore).absolutePath(),
        QStringList { QFileInfo(m_paths.readingStore).fileName(),
            QFileInfo(m_paths.readingStore).fileName() + QStringLiteral("-wal") });
    // Read off the GUI thread: with years of readings a whole read takes longer than many frames.
    QObject::connect(m_storeWatch.get(), &FolderWatch::changed, m_readings.get(), [this] {
        if (m_store->changedElsewhere())
            m_readings->reloadAfterChangeElsewhere();
    });
}

bool AppServices::reopenStore(QString *error)
{
    if (m_store)
        return true;
    m_store = ReadingStore::open(m_paths.readingStore, error);
    if (!m_store)
        return false;
    m_readings = std::make_unique<ReadingsModel>(
        *m_store, QDateTime::currentDateTimeUtc().addDays(-(firstFrameDays + 1)));
    m_readings->loadOlder();
    m_backups
        = std::make_unique<BackupScheduler>(BackupSources { m_paths.readingStore, m_paths.standardSuite },
            QFileInfo(m_paths.readingStore).absolutePath() + QStringLiteral("/backups"), *m_calendar);
    QObject::connect(m_calendarWatch.get(), &CalendarWatch::changed, m_backups.get(),
        [backups = m_backups.get()] { backups->makeDailyIfDue(); });
    m_backups->makeDailyIfDue();
    m_context->storeOpened(m_readings.get(), m_backups.get());
    m_failure = {};
    watchStore();
    return true;
}

void AppServices::loadOlderReadings()
{
    if (m_readings)
        m_readings->loadOlder();
}

AppServices::~AppServices()
{
    m_recovery.reset();
    m_storeWatch.reset();
    m_settingsWatch.reset();
    // QML may still hold the context and theme while the engine goes; they go first here.
    m_theme.reset();
    m_context.reset();
    m_snapshotWriter.reset(); // writes what is still pending, while the suite is still open
}
