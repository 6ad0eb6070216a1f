#pragma once

#include "platform/notificationsettings.h"
#include "platform/urlopener.h"

#include <QString>
#include <memory>

class AppContext;
class AppSettings;
class BackupScheduler;
class CalendarService;
class CalendarWatch;
class FolderWatch;
class Haptics;
class HealthKitManager;
class HealthStore;
class KeyValueSuite;
class NotificationCenter;
class ReadingStore;
class ReadingsModel;
class SnapshotWriter;
class StoreRecoveryModel;
class SystemAppearance;
class Theme;
class TimeZoneSource;
class WidgetReloader;

// What the user sees when the reading store cannot be opened at start.
struct StoreFailure {
    QString path; // the file that could not be opened
    QString detail; // why, as the store reported it
    bool damaged = false; // refused for damage (cut short, malformed), which a backup can repair

    [[nodiscard]] QString title() const;
    [[nodiscard]] QString message() const; // names the file and says it was left as it was
};

// The process-wide objects, built in start-up order and owned together: the settings (standard
// suite, notification centre), the health manager, then the reading store and its model, which
// holds the readings the first frame needs (at least its minimum of newest ones) until
// loadOlderReadings() fetches the rest off the GUI thread. When the store cannot be opened the
// context has no readings and failure() says why; nothing else that would write the store or the
// snapshot is started. The widget snapshot is written on a thread of its own; whatever it still
// holds is written when the application is about to quit, and at the latest when the services go.
class AppServices
{
public:
    struct Paths {
        QString readingStore;
        QString standardSuite;
        QString groupSuite;
        QString notificationStore;
    };
    // The XDG locations of a normal run.
    [[nodiscard]] static Paths standardPaths();

    // The widest window, in days, of the figures the main tabs' first frame shows: the home
    // chart's day and today's tiles (the widget's week is worked out from the store by the snapshot
    // writer). Wider windows, the chart's week among them, wait for ReadingsModel::covers(); the
    // older readings follow at once after the first frame.
    static constexpr int firstFrameDays = 1;

    // The files the services stand on, opened (schemas checked, created where missing) before
    // the services are built, in their start-up order. Plain SQLite connections with no thread of
    // their own: openFiles() may run on any thread, and main() runs it on one of its own while the
    // QML engine is made.
    struct OpenedFiles {
        std::unique_ptr<KeyValueSuite> defaults; // null: unavailable, see defaultsError
        QString defaultsError;
        std::unique_ptr<NotificationCenter> notifications; // in memory when its file fails
        std::unique_ptr<ReadingStore> store; // null: refused, see storeError and storeDamaged
        QString storeError;
        bool storeDamaged = false;
        std::unique_ptr<KeyValueSuite> groupSuite; // null: unavailable, see groupSuiteError
        QString groupSuiteError;

        OpenedFiles();
        OpenedFiles(OpenedFiles &&) noexcept;
        OpenedFiles &operator=(OpenedFiles &&) noexcept;
        ~OpenedFiles();
    };
    [[nodiscard]] static OpenedFiles openFiles(const Paths &paths);

    // Theme appearance: the desktop's (nullptr) or a given source that outlives the services.
    explicit AppServices(const Paths &paths = standardPaths(), SystemAppearance *appearance = nullptr);
    // From files opened beforehand with openFiles(paths).
    AppServices(OpenedFiles files, const Paths &paths, SystemAppearance *appearance = nullptr);
    ~AppServices();

    [[nodiscard]] AppContext *context() const { return m_context.get(); }
    [[nodiscard]] Theme *theme() const { return m_theme.get(); }
    [[nodiscard]] SystemAppearance *appearance() const { return m_appearance; }
    [[nodiscard]] bool storeOpened() const { return m_readings != nullptr; }
    [[nodiscard]] const StoreFailure &failure() const { return m_failure; }
    // For a store refused as damaged while an automatic backup exists: the store-error screen's
    // "Restore from the backup of <date>", which opens the restored store here when it is done.
    // Null otherwise.
    [[nodiscard]] StoreRecoveryModel *recovery() const { return m_recovery.get(); }

    // Starts loading the readings the first frame did not need on a worker thread; main() calls it
    // once the first frame is out, and it happens by itself a second after start otherwise. Does
    // nothing when the store is not open or the loading has started.
    void loadOlderReadings();

private:
    // Reads the store again whenever another process commits to it.
    void watchStore();
    // After a restore from a backup: opens the new store and hands it to the screens.
    bool reopenStore(QString *error);

    Paths m_paths;
    std::unique_ptr<KeyValueSuite> m_defaults;
    std::unique_ptr<KeyValueSuite> m_groupSuite;
    std::unique_ptr<NotificationCenter> m_notifications;
    std::unique_ptr<AppSettings> m_settings;
    std::unique_ptr<HealthStore> m_healthStore;
    std::unique_ptr<HealthKitManager> m_health;
    std::unique_ptr<ReadingStore> m_store;
    std::unique_ptr<ReadingsModel> m_readings;
    std::unique_ptr<CalendarService> m_calendar;
    std::unique_ptr<TimeZoneSource> m_timeZones;
    std::unique_ptr<CalendarWatch> m_calendarWatch;
    // The automatic backups, made on a thread of their own; gone before the calendar they read.
    std::unique_ptr<BackupScheduler> m_backups;
    std::unique_ptr<Haptics> m_haptics;
    DesktopUrlOpener m_urls;
    DesktopNotificationSettings m_notificationSettings;
    std::unique_ptr<WidgetReloader> m_reloader;
    // After the suite and the reloader it writes to, so that it goes (flushing) before them.
    std::unique_ptr<SnapshotWriter> m_snapshotWriter;
    std::unique_ptr<SystemAppearance> m_ownAppearance;
    SystemAppearance *m_appearance = nullptr;
    std::unique_ptr<AppContext> m_context;
    std::unique_ptr<Theme> m_theme;
    StoreFailure m_failure;
    // Other processes (tivanel-cli) write the same files: what they change is read again.
    std::unique_ptr<FolderWatch> m_storeWatch;
    std::unique_ptr<FolderWatch> m_settingsWatch;
    std::unique_ptr<StoreRecoveryModel> m_recovery;
};
