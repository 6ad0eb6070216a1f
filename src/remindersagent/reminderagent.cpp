#include "remindersagent/reminderagent.h"

#include "data/appsettings.h"
#include "data/readingstore.h"
#include "platform/atomicfile.h"
#include "platform/childprocess.h"
#include "platform/keyvaluesuite.h"
#include "platform/paths.h"
#include "platform/timezonesource.h"
#include "platform/wallclocktimer.h"
#include "reminders/duetime.h"
#include "reminders/reminderagentcontrol.h"
#include "reminders/reminderscheduler.h"
#include "widgetbridge/tivanelsnapshot.h"

#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <algorithm>

Q_LOGGING_CATEGORY(lcAgent, "tivanel.reminders.agent", QtWarningMsg)

namespace {

const QString notificationsService = QStringLiteral("org.freedesktop.Notifications");
const QString notificationsPath = QStringLiteral("/org/freedesktop/Notifications");
const QString appService = QStringLiteral("com.vorn.tivanel");
const QString appPath = QStringLiteral("/com/vorn/tivanel");
constexpr int notifyTimeoutMs = 25000;

// What a state entry was recorded for: when the request's day or time changes it is another
// reminder as far as owed deliveries go.
QString slotOf(const NotificationRequest &r)
{
    return QStringLiteral("%1 %2:%3")
        .arg(r.weekday)
        .arg(r.hour, 2, 10, QLatin1Char('0'))
        .arg(r.minute, 2, 10, QLatin1Char('0'));
}

} // namespace

// The agent as the app and the command line see it on the session bus.
class ReminderAgentAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.vorn.Tivanel.Reminders")
    // The data folder whose reminders this agent delivers.
    Q_PROPERTY(QString Profile READ profile)

public:
    explicit ReminderAgentAdaptor(ReminderAgent *agent)
        : QDBusAbstractAdaptor(agent)
        , m_agent(agent)
    { }

    [[nodiscard]] QString profile() const { return m_agent->profile(); }

public slots:
    // Plans again from the stored requests; answers once the new plan stands.
    void Reload() { m_agent->plan(); }
    // When the agent next wakes for a reminder (ISO 8601, UTC), or "" when nothing is pending.
    QString NextDue() const
    {
        return m_agent->nextDue().isValid() ? m_agent->nextDue().toString(Qt::ISODateWithMs) : QString();
    }

private:
    ReminderAgent *m_agent;
};

ReminderAgent::ReminderAgent(Config config, QObject *parent)
    : QObject(parent)
    , m_config(std::move(config))
    , m_timer(std::make_unique<WallClockTimer>())
    , m_serviceName(ReminderAgentControl::agentService(m_config.profile))
{
    new ReminderAgentAdaptor(this);
    connect(m_timer.get(), &WallClockTimer::timeout, this, &ReminderAgent::plan);
    connect(m_timer.get(), &WallClockTimer::clockSet, this, &ReminderAgent::plan);
    m_settle.setSingleShot(true);
    m_settle.setInterval(50);
    connect(&m_settle, &QTimer::timeout, this, &ReminderAgent::plan);
    connect(&m_files, &QFileSystemWatcher::directoryChanged, this, &ReminderAgent::filesChanged);
    connect(&m_files, &QFileSystemWatcher::fileChanged, this, &ReminderAgent::filesChanged);
    m_reader = std::make_unique<PendingRequestsReader>(m_config.requestsPath);
}

ReminderAgent::~ReminderAgent()
{
    m_settings.reset();
    if (m_owned) {
        m_config.sessionBus.unregisterService(m_serviceName);
        m_config.sessionBus.unregisterObject(QString::fromLatin1(objectPath));
    }
}

ReminderAgent::Start ReminderAgent::start()
{
    QDBusConnection &bus = m_config.sessionBus;
    if (!bus.isConnected() || !bus.interface()) {
        m_error = bus.lastError().message();
        return Start::NoBus;
    }
    if (!bus.registerObject(QString::fromLatin1(objectPath), this, QDBusConnection::ExportAdaptors)) {
        m_error = bus.lastError().message();
        return Start::NoBus;
    }
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply
        = bus.interface()->registerService(m_serviceName, QDBusConnectionInterface::DontQueueService,
            QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid() || reply.value() != QDBusConnectionInterface::ServiceRegistered) {
        bus.unregisterObject(QString::fromLatin1(objectPath));
        m_error = reply.isValid() ? QStringLiteral("another agent owns %1").arg(m_serviceName)
                                  : reply.error().message();
        return reply.isValid() ? Start::AlreadyRunning : Start::NoBus;
    }
    m_owned = true;

    bus.connect(notificationsService, notificationsPath, notificationsService,
        QStringLiteral("ActionInvoked"), this, SLOT(notificationAction(uint, QString)));
    bus.connect(notificationsService, notificationsPath, notificationsService,
        QStringLiteral("NotificationClosed"), this, SLOT(notificationClosed(uint, uint)));
    // At login the notification service may come up after us: what is owed goes out once it does.
    m_notificationService = std::make_unique<QDBusServiceWatcher>(
        notificationsService, bus, QDBusServiceWatcher::WatchForRegistration);
    connect(m_notificationService.get(), &QDBusServiceWatcher::serviceRegistered, this, [this] {
        if (!m_owed.isEmpty())
            plan();
    });

    if (m_config.followTimedate) {
        m_zones = std::make_unique<TimedateZoneSource>(m_config.systemBusName);
        connect(m_zones.get(), &TimeZoneSource::timeZoneChanged, this, [this](const QByteArray &zone) {
            m_announcedZone = zone;
            plan();
        });
        m_zones->listen();
    }

    Paths::ensurePrivateDir(QFileInfo(m_config.requestsPath).absolutePath());
    watchFiles();
    loadState();
    plan();
    catchUpSnapshot();
    return Start::Running;
}

void ReminderAgent::watchFiles()
{
    // The folder tells of the store and its journal appearing or being replaced; the files tell
    // of writes to them. A file that went is dropped from the watch, so the list is renewed.
    const QString folder = QFileInfo(m_config.requestsPath).absolutePath();
    QStringList paths { folder };
    for (const QString &file : { m_config.requestsPath, m_config.requestsPath + QStringLiteral("-wal") }) {
        if (QFileInfo::exists(file))
            paths.append(file);
    }
    const QStringList watched = m_files.files() + m_files.directories();
    QStringList missing;
    for (const QString &path : paths) {
        if (!watched.contains(path))
            missing.append(path);
    }
    if (!missing.isEmpty())
        m_files.addPaths(missing);
}

void ReminderAgent::filesChanged()
{
    watchFiles();
    m_settle.start();
}

QTimeZone ReminderAgent::currentZone() const
{
    // Read at every plan: a zone pinned for the process, else the last one timedated announced,
    // else the system's as it stands now.
    QByteArray pinned = qgetenv("TZ");
    if (pinned.startsWith(':'))
        pinned.remove(0, 1);
    if (!pinned.isEmpty()) {
        const QTimeZone zone(pinned);
        if (zone.isValid())
            return zone;
    }
    if (!m_announcedZone.isEmpty()) {
        const QTimeZone zone(m_announcedZone);
        if (zone.isValid())
            return zone;
    }
    return QTimeZone::systemTimeZone();
}

void ReminderAgent::followStoredList()
{
    if (m_config.settingsPath.isEmpty())
        return;
    QString error;
    if (!m_settings) {
        if (!QFileInfo::exists(m_config.settingsPath))
            return; // no list stored yet
        m_settings = SqliteKeyValueSuite::openReadOnly(m_config.settingsPath, &error);
        if (!m_settings) {
            qCWarning(lcAgent) << "cannot read the reminder list:" << error;
            return;
        }
    }
    if (followStoredReminders(*m_settings, m_config.requestsPath, &error)
        == NotificationCenter::Replace::Failed)
        qCWarning(lcAgent) << "cannot rebuild the pending reminders:" << error;
}

void ReminderAgent::catchUpSnapshot()
{
    if (m_config.readingsPath.isEmpty() || !QFileInfo::exists(m_config.readingsPath))
        return;
    QString error;
    if (!m_settings && QFileInfo::exists(m_config.settingsPath)) {
        m_settings = SqliteKeyValueSuite::openReadOnly(m_config.settingsPath, &error);
        if (!m_settings) {
            // Never from the built-in settings in place of unreadable ones.
            qCWarning(lcAgent) << "cannot read the settings for the widget snapshot:" << error;
            return;
        }
    }
    const std::unique_ptr<ReadingStore> store = ReadingStore::open(m_config.readingsPath, &error);
    if (!store) {
        qCWarning(lcAgent) << "cannot read the readings for the widget snapshot:" << error;
        return;
    }
    InMemoryKeyValueSuite builtIn;
    const AppSettings settings(m_settings ? static_cast<KeyValueSuite &>(*m_settings) : builtIn);
    const SnapshotInputs inputs { settings.unit(), settings.targetLow(), settings.targetHigh(),
        m_config.now(), currentZone() };
    MarkerWidgetReloader reloader(m_config.reloadMarkerPath);
    if (catchUpWidgetSnapshot(*store, inputs, m_config.groupSuitePath, reloader) == SnapshotCatchUp::Failed)
        qCWarning(lcAgent) << "the widget snapshot could not be caught up";
}

void ReminderAgent::plan()
{
    m_settle.stop();
    followStoredList();
    QString error;
    if (std::optional<QList<NotificationRequest>> requests = m_reader->read(&error))
        m_requests = std::move(*requests);
    else
        qCWarning(lcAgent) << "cannot read the reminders, keeping the last plan:" << error;

    const QDateTime now = m_config.now();
    const qint64 nowMs = now.toMSecsSinceEpoch();
    const QTimeZone zone = currentZone();
    QHash<QString, Entry> state;
    m_owed.clear();
    for (const NotificationRequest &request : std::as_const(m_requests)) {
        const QString slot = slotOf(request);
        Entry entry = m_state.value(request.identifier);
        if (entry.slot != slot) {
            // New, or moved to another day or time: nothing before now is owed.
            entry = { slot, nowMs };
        } else {
            const QDateTime last = DueTime::previousOccurrence(request, now, zone);
            const qint64 lastMs = last.isValid() ? last.toMSecsSinceEpoch() : 0;
            if (last.isValid() && lastMs > entry.covered && nowMs - lastMs <= graceMs) {
                m_owed.insert(request.identifier);
                if (!m_inFlight.contains(request.identifier))
                    deliver(request, lastMs);
            } else {
                // Delivered, or missed by more than the grace and dropped.
                entry.covered = std::max(entry.covered, nowMs);
            }
        }
        state.insert(request.identifier, entry);
    }
    m_state = std::move(state);
    saveState();

    const QList<DueTime::Due> due = DueTime::nextDue(m_requests, now, zone);
    m_nextDue = due.isEmpty() ? QDateTime() : due.first().moment;
    if (m_nextDue.isValid()) {
        // Measured by the agent's clock, slept on the real one.
        m_timer->start(QDateTime::currentMSecsSinceEpoch() + std::max<qint64>(now.msecsTo(m_nextDue), 0));
    } else {
        m_timer->stop();
    }
    qCDebug(lcAgent) << "planned" << m_requests.size() << "requests in" << zone.id() << "next" << m_nextDue;
    emit planned();
}

void ReminderAgent::deliver(const NotificationRequest &request, qint64 occurrence)
{
    // A server that takes markup in the body would render a label's tags (links, images from
    // files): there the body is escaped, so the label reads exactly as stored. Asked at every
    // delivery, since the service may have been replaced; without an answer the body is escaped.
    m_inFlight.insert(request.identifier);
    auto *asked = new QDBusPendingCallWatcher(
        m_config.sessionBus.asyncCall(QDBusMessage::createMethodCall(notificationsService, notificationsPath,
                                          notificationsService, QStringLiteral("GetCapabilities")),
            notifyTimeoutMs),
        this);
    connect(asked, &QDBusPendingCallWatcher::finished, this,
        [this, request, occurrence](QDBusPendingCallWatcher *w) {
            w->deleteLater();
            const QDBusPendingReply<QStringList> capabilities = *w;
            const bool markup
                = capabilities.isError() || capabilities.value().contains(QStringLiteral("body-markup"));
            notify(request, occurrence, markup ? request.body.toHtmlEscaped() : request.body);
        });
}

void ReminderAgent::notify(const NotificationRequest &request, qint64 occurrence, const QString &body)
{
    QVariantMap hints { { QStringLiteral("desktop-entry"), QStringLiteral("com.vorn.tivanel") } };
    if (request.defaultSound)
        hints.insert(QStringLiteral("sound-name"), QStringLiteral("message-new-instant"));
    QDBusMessage call = QDBusMessage::createMethodCall(
        notificationsService, notificationsPath, notificationsService, QStringLiteral("Notify"));
    call << QStringLiteral("Tivanel") << uint(0) << QStringLiteral("com.vorn.tivanel") << request.title
         << body
         << QStringList { QStringLiteral("default"),
                QCoreApplication::translate("ReminderAgent", "Log reading") }
         << hints << int(-1);
    auto *watcher = new QDBusPendingCallWatcher(m_config.sessionBus.asyncCall(call, notifyTimeoutMs), this);
    const QString identifier = request.identifier;
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
        [this, identifier, occurrence](QDBusPendingCallWatcher *w) {
            w->deleteLater();
            m_inFlight.remove(identifier);
            const QDBusPendingReply<uint> reply = *w;
            if (reply.isError()) {
                // Still owed: the service coming up, a reload or the next wake-up tries again
                // while the grace lasts.
                qCWarning(lcAgent) << "could not deliver" << identifier << reply.error().message();
                return;
            }
            m_shown.insert(reply.value());
            m_owed.remove(identifier);
            if (auto it = m_state.find(identifier); it != m_state.end()) {
                it->covered = std::max(it->covered, occurrence);
                saveState();
            }
        });
}

void ReminderAgent::notificationAction(uint id, const QString &action)
{
    if (m_shown.contains(id) && action == QLatin1String("default"))
        activateApp();
}

void ReminderAgent::notificationClosed(uint id, uint reason)
{
    Q_UNUSED(reason)
    m_shown.remove(id);
}

void ReminderAgent::activateApp()
{
    QDBusConnection &bus = m_config.sessionBus;
    if (bus.interface() && bus.interface()->isServiceRegistered(appService)) {
        bus.asyncCall(
            QDBusMessage::createMethodCall(appService, appPath, appService, QStringLiteral("Activate")));
        return;
    }
    if (m_config.appProgram.isEmpty() || !ChildProcess::startDetached(m_config.appProgram, {}))
        qCWarning(lcAgent) << "could not start the app:" << m_config.appProgram;
}

void ReminderAgent::loadState()
{
    QFile file(m_config.statePath);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // A state file that does not read as ours owes nothing: the worst case is a missed reminder,
    // never a repeated one.
    const QJsonObject requests
        = QJsonDocument::fromJson(file.read(1 << 20)).object().value(QStringLiteral("requests")).toObject();
    for (auto it = requests.begin(); it != requests.end(); ++it) {
        const QJsonObject entry = it.value().toObject();
        const QString slot = entry.value(QStringLiteral("slot")).toString();
        // Milliseconds since 1970 that a double holds exactly; anything outside (1e30, a negative
        // value) is damage like any other, and converting it to an integer would be undefined.
        constexpr double largestExact = 9007199254740992.0; // 2^53
        const double covered = entry.value(QStringLiteral("covered")).toDouble(-1);
        if (!slot.isEmpty() && covered >= 0 && covered <= largestExact)
            m_state.insert(it.key(), { slot, qint64(covered) });
    }
}

void ReminderAgent::saveState()
{
    QJsonObject requests;
    for (auto it = m_state.cbegin(); it != m_state.cend(); ++it)
        requests.insert(it.key(),
            QJsonObject {
                { QStringLiteral("slot"), it->slot }, { QStringLiteral("covered"), double(it->covered) } });
    const QByteArray json = QJsonDocument(
        QJsonObject { { QStringLiteral("requests"),
            requests } }).toJson(QJsonDocument::Compact);
    if (json == m_savedState)
        return;
    QString error;
    if (!Paths::ensurePrivateDir(QFileInfo(m_config.statePath).absolutePath(), &error)
        || !AtomicFile::write(m_config.statePath, json, &error)) {
        qCWarning(lcAgent) << "cannot keep what was delivered:" << error;
        return;
    }
    m_savedState = json;
}

#include "reminderagent.moc"
