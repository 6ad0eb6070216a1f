#pragma once

#include "platform/notificationcenter.h"

#include <QDBusConnection>
#include <QDateTime>
#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QTimeZone>
#include <QTimer>
#include <functional>
#include <memory>

class QDBusServiceWatcher;
class SqliteKeyValueSuite;
class TimedateZoneSource;
class WallClockTimer;

// The reminder delivery agent of one profile (data folder): owns com.vorn.Tivanel.Reminders.P<key>
// on the session bus (ReminderAgentControl::agentService), so that each profile has an agent of
// its own, and shows the profile it serves as the property Profile. It sleeps until
// the next pending request is due and delivers it through org.freedesktop.Notifications.
//
// At start and at every plan it first makes the pending requests mirror the stored reminder
// list when they do not (a writer killed between the two leaves them behind); at start it also
// catches up a widget snapshot left behind the readings the same way. It plans again when asked
// (Reload on the bus), when the requests' store changes (its folder is watched), when the wall clock is set
// or the machine resumes (the deadline is an absolute timer on the real-time clock) and when timedated
// announces a new zone; in between it does nothing at all. A request missed by at most 30 minutes (asleep,
// the notification service not up yet) is delivered once; older misses are dropped. What was delivered is
// kept in a small state file, so that nothing is delivered twice for the same moment, also across a restart.
class ReminderAgent : public QObject
{
    Q_OBJECT

public:
    static constexpr const char *objectPath = "/com/vorn/Tivanel/Reminders";
    static constexpr const char *interfaceName = "com.vorn.Tivanel.Reminders";
    static constexpr qint64 graceMs = 30 * 60 * 1000; // how late a missed reminder may still come

    struct Config {
        QString profile; // the data folder served (Paths::profileOf); names the agent on the bus
        QString requestsPath; // the pending requests' SQLite store
        // The settings holding the reminder list the requests must mirror; empty: not checked.
        QString settingsPath;
        QString statePath; // the agent's own record of what it delivered
        QDBusConnection sessionBus = QDBusConnection::sessionBus();
        // timedated's bus; empty means the system bus. Without one the zone is still read at
        // every plan, only its change is not noticed at once.
        QString systemBusName;
        bool followTimedate = true;
        // The clock; tests start it elsewhere. Waits are measured by it and slept on the real clock.
        std::function<QDateTime()> now = [] { return QDateTime::currentDateTimeUtc(); };
        // The app, started when a notification is clicked and the app is not running.
        QString appProgram;
        // The profile's readings, the app-group suite holding the widget snapshot and the widget's
        // reload marker: at start a snapshot left behind the readings is caught up. Empty: not done.
        QString readingsPath;
        QString groupSuitePath;
        QString reloadMarkerPath;
    };

    enum class Start { Running, AlreadyRunning, NoBus };

    explicit ReminderAgent(Config config, QObject *parent = nullptr);
    ~ReminderAgent() override;

    // Takes the bus name (a second copy gets AlreadyRunning), starts watching and plans.
    Start start();
    [[nodiscard]] QString error() const { return m_error; }
    [[nodiscard]] QString profile() const { return m_config.profile; }

    // Reads the requests and the zone again, delivers what is owed and arms the next deadline.
    void plan();
    // The moment the agent next wakes for a request (UTC); invalid when nothing is pending.
    [[nodiscard]] QDateTime nextDue() const { return m_nextDue; }

    // The user clicked a notification: raise the app, or start it.
    void activateApp();

signals:
    void planned();

private slots:
    void notificationAction(uint id, const QString &action);
    void notificationClosed(uint id, uint reason);

private:
    struct Entry {
        QString slot; // weekday and wall time the entry was recorded for
        qint64 covered = 0; // every occurrence up to here was delivered or dropped
    };

    void followStoredList();
    void catchUpSnapshot();
    void watchFiles();
    void filesChanged();
    void deliver(const NotificationRequest &request, qint64 occurrence);
    void notify(const NotificationRequest &request, qint64 occurrence, const QString &body);
    [[nodiscard]] QTimeZone currentZone() const;
    void loadState();
    void saveState();

    Config m_config;
    QString m_error;
    std::unique_ptr<WallClockTimer> m_timer;
    QFileSystemWatcher m_files;
    QTimer m_settle; // a burst of file events becomes one plan
    std::unique_ptr<QDBusServiceWatcher> m_notificationService;
    std::unique_ptr<TimedateZoneSource> m_zones;
    QByteArray m_announcedZone;
    std::unique_ptr<PendingRequestsReader> m_reader;
    // Kept open: opening and closing it would create and remove journal files in the watched folder.
    std::unique_ptr<SqliteKeyValueSuite> m_settings;
    QList<NotificationRequest> m_requests;
    QHash<QString, Entry> m_state;
    QByteArray m_savedState;
    QSet<QString> m_owed; // requests due within the grace and not yet delivered
    QSet<QString> m_inFlight; // requests whose Notify call has not answered yet
    QSet<uint> m_shown; // notification ids of ours on screen
    QDateTime m_nextDue;
    QString m_serviceName;
    bool m_owned = false;
};
