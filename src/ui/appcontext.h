#pragma once

#include "data/readingsmodel.h"
#include "data/reviewrequest.h"
#include "platform/haptics.h"
#include "platform/urlopener.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class AppSettings;
class BackupScheduler;
class CalendarService;
class CalendarWatch;
class HealthKitManager;
class KeyValueSuite;
class NotificationCenter;
class NotificationSettings;
class ReadingsModel;
class SnapshotWriter;

// The long-lived services of one app process, built by main() (or a test) and handed to QML as
// the singleton `App`. View models take it as their `context` property; nothing here constructs
// a service itself.
class AppContext : public QObject
{
    Q_OBJECT
    // Reaches QML as the singleton `App` (ui/appqml.h).
    Q_MOC_INCLUDE("data/appsettings.h")
    Q_MOC_INCLUDE("data/readingsmodel.h")
    Q_MOC_INCLUDE("health/healthkitmanager.h")
    Q_PROPERTY(AppSettings *settings READ settings CONSTANT)
    // Null while the store could not be opened; set once, when a restore opened it.
    Q_PROPERTY(ReadingsModel *readings READ readings NOTIFY readingsChanged)
    Q_PROPERTY(HealthKitManager *health READ health CONSTANT)
    // The older readings could not be loaded, retries included (ReadingsModel::olderLoadFailed).
    Q_PROPERTY(bool olderReadingsFailed READ olderReadingsFailed NOTIFY olderReadingsFailedChanged)
    // A file handed over to be imported (a drop on the window, `tivanel FILE` here or in another
    // launch): the main tabs open the import sheet with it once they are shown, and take it.
    Q_PROPERTY(QString pendingImport READ pendingImport NOTIFY pendingImportChanged)

public:
    struct Services {
        AppSettings *settings = nullptr;
        ReadingsModel *readings = nullptr;
        HealthKitManager *health = nullptr;
        CalendarService *calendar = nullptr;
        // When the clock-dependent texts need a fresh look; may be null (nothing then asks).
        CalendarWatch *calendarWatch = nullptr;
        Haptics *haptics = nullptr;
        KeyValueSuite *defaults = nullptr; // the standard suite
        NotificationCenter *notifications = nullptr;
        // The only way to the app-group suite and the widget reload: off the GUI thread.
        SnapshotWriter *snapshotWriter = nullptr;
        BackupScheduler *backups = nullptr; // none when the store is not open
        // May be null: links then go nowhere.
        UrlOpener *urls = nullptr;
        // The desktop's notification settings; may be null (nothing then opens).
        NotificationSettings *notificationSettings = nullptr;
    };

    explicit AppContext(const Services &services, QObject *parent = nullptr)
        : QObject(parent)
        , m_services(services)
    {
        if (m_services.readings)
            connect(m_services.readings, &ReadingsModel::olderLoadFailedChanged, this,
                &AppContext::olderReadingsFailedChanged);
    }

    // The store opened after start (restored from a backup), before any screen that reads it.
    void storeOpened(ReadingsModel *readings, BackupScheduler *backups)
    {
        m_services.readings = readings;
        m_services.backups = backups;
        if (readings)
            connect(readings, &ReadingsModel::olderLoadFailedChanged, this,
                &AppContext::olderReadingsFailedChanged);
        emit readingsChanged();
    }

    [[nodiscard]] AppSettings *settings() const { return m_services.settings; }
    [[nodiscard]] ReadingsModel *readings() const { return m_services.readings; }
    [[nodiscard]] HealthKitManager *health() const { return m_services.health; }
    [[nodiscard]] CalendarService &calendar() const { return *m_services.calendar; }
    [[nodiscard]] CalendarWatch *calendarWatch() const { return m_services.calendarWatch; }
    [[nodiscard]] Haptics &haptics() const { return *m_services.haptics; }
    [[nodiscard]] KeyValueSuite &defaults() const { return *m_services.defaults; }
    [[nodiscard]] NotificationCenter &notifications() const { return *m_services.notifications; }
    [[nodiscard]] SnapshotWriter &snapshotWriter() const { return *m_services.snapshotWriter; }
    [[nodiscard]] BackupScheduler *backups() const { return m_services.backups; }
    [[nodiscard]] NotificationSettings *notificationSettings() const
    {
        return m_services.notificationSettings;
    }

    [[nodiscard]] bool olderReadingsFailed() const
    {
        return m_services.readings && m_services.readings->olderLoadFailed();
    }
    // "Try again" where the older readings could not be loaded.
    Q_INVOKABLE void retryOlderReadings() const
    {
        if (m_services.readings)
            m_services.readings->retryOlder();
    }

    // Feedback for QML components; view models call haptics() directly.
    Q_INVOKABLE void hapticSelection() const { haptics().play(Haptics::Feedback::Selection); }
    Q_INVOKABLE void hapticLightImpact() const { haptics().play(Haptics::Feedback::LightImpact); }

    // The review request: at most once per version; when it is due, the window shows the small
    // rating prompt (reviewPromptRequested), whose rate button opens the app's page in the
    // software centre.
    void requestReview()
    {
        if (requestReviewIfNeeded(defaults()))
            emit reviewPromptRequested();
    }
    Q_INVOKABLE void openStorePage() const { openUrl(QUrl(QStringLiteral("appstream:com.vorn.tivanel"))); }
    // A web page or a file handed to the desktop; false when nothing took it.
    Q_INVOKABLE bool openUrl(const QUrl &url) const { return m_services.urls && m_services.urls->open(url); }
    Q_INVOKABLE bool openFile(const QString &path) const { return openUrl(QUrl::fromLocalFile(path)); }

    [[nodiscard]] QString pendingImport() const { return m_pendingImport; }
    Q_INVOKABLE void requestImport(const QString &path)
    {
        m_pendingImport = path;
        emit pendingImportChanged();
    }
    // A dropped file's address: its path when it is a local file, else as written (the sheet says
    // it cannot be read).
    Q_INVOKABLE void requestImportUrl(const QUrl &url)
    {
        requestImport(url.isLocalFile() ? url.toLocalFile() : url.toString());
    }
    Q_INVOKABLE QString takePendingImport()
    {
        const QString path = m_pendingImport;
        if (!path.isEmpty()) {
            m_pendingImport.clear();
            emit pendingImportChanged();
        }
        return path;
    }

signals:
    void readingsChanged();
    void reviewPromptRequested();
    void olderReadingsFailedChanged();
    void pendingImportChanged();

private:
    Services m_services;
    QString m_pendingImport;
};
