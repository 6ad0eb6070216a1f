// The delivery agent end to end: the real program on a private session bus, a notification
// server of the test's own that records every Notify call, and requests stored the app's way.

#include "platform/keyvaluesuite.h"
#include "platform/notificationcenter.h"
#include "platform/paths.h"
#include "platform/sqlitedb.h"
#include "privatebus.h"
#include "reminders/reminderagentcontrol.h"
#include "reminders/reminderscheduler.h"
#include "scratchdir.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

namespace {

struct NotifyCall {
    QString appName;
    QString icon;
    QString summary;
    QString body;
    QStringList actions;
    QVariantMap hints;
};

} // namespace

// Stands in for the desktop's notification service and remembers what it was asked to show.
class RecordingNotifications : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    explicit RecordingNotifications(QObject *parent)
        : QDBusAbstractAdaptor(parent)
    { }

    QList<NotifyCall> calls;
    bool markup = false; // advertises body-markup: renders tags in the body

public slots:
    uint Notify(const QString &appName, uint replacesId, const QString &icon, const QString &summary,
        const QString &body, const QStringList &actions, const QVariantMap &hints, int timeout)
    {
        Q_UNUSED(replacesId)
        Q_UNUSED(timeout)
        calls.append({ appName, icon, summary, body, actions, hints });
        return uint(calls.size());
    }
    QStringList GetCapabilities()
    {
        QStringList capabilities { QStringLiteral("body"), QStringLiteral("actions") };
        if (markup)
            capabilities.append(QStringLiteral("body-markup"));
        return capabilities;
    }
};

class TestReminderAgent : public QObject
{
    Q_OBJECT

    // Monday 14 December 2026, 9:00 in New York (the tests' zone) is 14:00 UTC.
    const QString dueLocal = QStringLiteral("2026-12-14T09:00:00");
    // Each profile (data folder) has an agent of its own; "data" is the one most tests use.
    const QString mainData = QStringLiteral("data");

    PrivateBus m_bus;
    std::unique_ptr<QTemporaryDir> m_profile;
    QObject m_serverObject;
    RecordingNotifications *m_server = nullptr;
    QList<QProcess *> m_agents;

    QDBusConnection server() const { return QDBusConnection(QStringLiteral("server")); }
    QDBusConnection client() const { return QDBusConnection(QStringLiteral("client")); }
    QString profileOf(const QString &data) const
    {
        return Paths::profileOf(m_profile->filePath(data + QStringLiteral("/tivanel")));
    }
    QString busName(const QString &data) const { return ReminderAgentControl::agentService(profileOf(data)); }
    QString busName() const { return busName(mainData); }
    QString requestsPath(const QString &data) const { return Paths::notificationStorePath(profileOf(data)); }

    static Reminder reminder(int hour, int minute, QSet<int> days, bool on, QString label)
    {
        Reminder r = Reminder::makeNew();
        r.hour = hour;
        r.minute = minute;
        r.weekdays = std::move(days);
        r.isEnabled = on;
        r.label = std::move(label);
        return r;
    }

    // Stores the requests exactly as the app does after an assignment of the list.
    void store(const QList<Reminder> &reminders, const QString &data = QStringLiteral("data")) const
    {
        LocalNotificationCenter center(requestsPath(data));
        rescheduleReminders(reminders, center);
    }

    QString settingsPath() const
    {
        return m_profile->filePath(QStringLiteral("data/tivanel/defaults.sqlite"));
    }

    // Stores the list in the settings only, as a writer killed before its requests leaves it.
    void storeListOnly(const QList<Reminder> &reminders) const
    {
        auto suite = SqliteKeyValueSuite::open(settingsPath());
        QVERIFY(suite);
        QVERIFY(suite->setData(QLatin1String(remindersKey), encodeReminders(reminders)));
    }

    QList<Reminder> storedList() const
    {
        auto suite = SqliteKeyValueSuite::openReadOnly(settingsPath());
        return suite ? storedReminders(*suite) : QList<Reminder>();
    }

    void registerServer() const
    {
        QVERIFY(server().registerObject(QStringLiteral("/org/freedesktop/Notifications"), m_server->parent(),
            QDBusConnection::ExportAdaptors));
        QVERIFY(server().registerService(QStringLiteral("org.freedesktop.Notifications")));
    }

    QProcess *startAgent(const QString &nowLocal, const QString &data = QStringLiteral("data"))
    {
        auto *agent = new QProcess(this);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus.address());
        // No system bus, as in a container: the agent still plans and delivers.
        env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent/bus"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_profile->filePath(data));
        env.insert(QStringLiteral("XDG_STATE_HOME"), m_profile->filePath(QStringLiteral("state")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_profile->filePath(QStringLiteral("config")));
        agent->setProcessEnvironment(env);
        agent->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const QDateTime now = QDateTime::fromString(nowLocal, Qt::ISODate);
        agent->start(QStringLiteral(TIVANEL_REMINDERS_AGENT),
            { QStringLiteral("--now"), now.toUTC().toString(Qt::ISODateWithMs) });
        m_agents.append(agent);
        return agent;
    }

    // Waits until the agent serves its name, which it takes once its first plan stands.
    bool waitForAgent(const QString &data = QStringLiteral("data")) const
    {
        QDBusConnectionInterface *bus = client().interface();
        QDeadlineTimer deadline(30000);
        while (!bus->isServiceRegistered(busName(data))) {
            if (deadline.hasExpired())
                return false;
            QTest::qWait(20);
        }
        return true;
    }

    QString call(const QString &method, const QString &data = QStringLiteral("data")) const
    {
        const QDBusMessage reply = client().call(
            QDBusMessage::createMethodCall(busName(data), QStringLiteral("/com/vorn/Tivanel/Reminders"),
                QStringLiteral("com.vorn.Tivanel.Reminders"), method));
        return reply.type() == QDBusMessage::ReplyMessage ? reply.arguments().value(0).toString()
                                                          : QStringLiteral("error: ") + reply.errorMessage();
    }

    void stopAgent(QProcess *agent) const
    {
        agent->terminate();
        QVERIFY(agent->waitForFinished(30000));
        QCOMPARE(agent->exitCode(), 0);
        QDeadlineTimer deadline(30000);
        while (client().interface()->isServiceRegistered(busName()) && !deadline.hasExpired())
            QTest::qWait(20);
    }

    static QString localText(const QString &isoUtc)
    {
        return QDateTime::fromString(isoUtc, Qt::ISODateWithMs).toLocalTime().toString(Qt::ISODate);
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_bus.start(&error), qPrintable(error));
        QVERIFY(QDBusConnection::connectToBus(m_bus.address(), QStringLiteral("server")).isConnected());
        QVERIFY(QDBusConnection::connectToBus(m_bus.address(), QStringLiteral("client")).isConnected());
        m_server = new RecordingNotifications(&m_serverObject);
    }

    void init()
    {
        m_profile = scratchDir(QStringLiteral("agent"));
        QVERIFY(m_profile->isValid());
        m_server->calls.clear();
        m_server->markup = false;
        registerServer();
    }

    void cleanup()
    {
        for (QProcess *agent : std::as_const(m_agents)) {
            if (agent->state() != QProcess::NotRunning) {
                agent->terminate();
                if (!agent->waitForFinished(30000))
                    agent->kill();
            }
            delete agent;
        }
        m_agents.clear();
        QDeadlineTimer deadline(30000);
        for (const QString &data : { mainData, QStringLiteral("scratch"), QStringLiteral("other") }) {
            while (client().interface()->isServiceRegistered(busName(data)) && !deadline.hasExpired())
                QTest::qWait(20);
        }
        server().unregisterService(QStringLiteral("org.freedesktop.Notifications"));
        server().unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
    }

    void cleanupTestCase()
    {
        QDBusConnection::disconnectFromBus(QStringLiteral("server"));
        QDBusConnection::disconnectFromBus(QStringLiteral("client"));
    }

    // Due two seconds after start: it arrives once, with the request's exact texts; the disabled
    // reminder at the same minute does not; the next wake-up is a week later.
    void dueReminderArrivesOnce()
    {
        store({ reminder(9, 0, { 2 }, true, QStringLiteral("After breakfast")),
            reminder(9, 0, {}, false, QStringLiteral("Switched off")) });
        startAgent(QStringLiteral("2026-12-14T08:59:58"));
        QVERIFY(waitForAgent());
        QTRY_COMPARE_WITH_TIMEOUT(m_server->calls.size(), 1, 30000);
        const NotifyCall &shown = m_server->calls.first();
        QCOMPARE(shown.appName, QStringLiteral("Tivanel"));
        QCOMPARE(shown.summary, QStringLiteral("Time to check"));
        QCOMPARE(shown.body, QStringLiteral("After breakfast \u2014 log it in Tivanel."));
        QCOMPARE(shown.hints.value(QStringLiteral("desktop-entry")).toString(),
            QStringLiteral("com.vorn.tivanel"));
        QCOMPARE(shown.actions.value(0), QStringLiteral("default"));
        QCOMPARE(shown.actions.value(1), QStringLiteral("Log reading"));
        QCOMPARE(localText(call(QStringLiteral("NextDue"))), QStringLiteral("2026-12-21T09:00:00"));
        QCOMPARE(m_server->calls.size(), 1);
    }

    // A label is shown exactly as stored: to a server that renders markup in the body, its tags
    // (a link, an image from a file) and entities go escaped; to one that does not, as they are.
    void labelIsShownAsStored_data()
    {
        QTest::addColumn<bool>("markup");
        QTest::addColumn<QString>("body");
        const QString label
            = QStringLiteral("<a href=\"https://x.example\">fast</a> <img src=file:///etc/passwd> &amp;");
        QTest::newRow("server with markup")
            << true
            << QStringLiteral("&lt;a href=&quot;https://x.example&quot;&gt;fast&lt;/a&gt; "
                              "&lt;img src=file:///etc/passwd&gt; &amp;amp; \u2014 log it in Tivanel.");
        QTest::newRow("plain-text server") << false << label + QStringLiteral(" \u2014 log it in Tivanel.");
    }

    void labelIsShownAsStored()
    {
        QFETCH(bool, markup);
        QFETCH(QString, body);
        m_server->markup = markup;
        store({ reminder(9, 0, { 2 }, true,
            QStringLiteral("<a href=\"https://x.example\">fast</a> <img src=file:///etc/passwd> &amp;")) });
        startAgent(QStringLiteral("2026-12-14T08:59:58"));
        QVERIFY(waitForAgent());
        QTRY_COMPARE_WITH_TIMEOUT(m_server->calls.size(), 1, 30000);
        QCOMPARE(m_server->calls.first().body, body);
        QCOMPARE(m_server->calls.first().summary, QStringLiteral("Time to check"));
    }

    // A change of the stored requests reaches the running agent through its watch of the folder,
    // and Reload answers once the new plan stands.
    void changedReminderMovesWithoutRestart()
    {
        Reminder r = reminder(10, 0, {}, true, QString());
        store({ r });
        startAgent(QStringLiteral("2026-12-14T08:59:50"));
        QVERIFY(waitForAgent());
        QCOMPARE(localText(call(QStringLiteral("NextDue"))), QStringLiteral("2026-12-14T10:00:00"));

        r.hour = 9;
        store({ r }); // no Reload: the agent sees the file change
        QTRY_COMPARE_WITH_TIMEOUT(
            localText(call(QStringLiteral("NextDue"))), QStringLiteral("2026-12-14T09:00:00"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(m_server->calls.size(), 1, 30000);
        QCOMPARE(m_server->calls.first().body, QStringLiteral("Log your blood sugar in Tivanel."));

        r.isEnabled = false;
        store({ r });
        QCOMPARE(call(QStringLiteral("Reload")), QString());
        QCOMPARE(call(QStringLiteral("NextDue")), QString());
    }

    void secondAgentExits()
    {
        store({ reminder(9, 0, {}, true, QStringLiteral("Once")) });
        startAgent(QStringLiteral("2026-12-14T07:00:00"));
        QVERIFY(waitForAgent());
        QProcess *second = startAgent(QStringLiteral("2026-12-14T07:00:00"));
        QVERIFY(second->waitForFinished(30000));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        QVERIFY(client().interface()->isServiceRegistered(busName()));
    }

    // A second profile of the same user (a demo on a scratch data folder) gets an agent of its
    // own beside the first: each delivers its own reminders and says which profile it serves.
    void eachProfileHasItsOwnAgent()
    {
        const QString scratch = QStringLiteral("scratch");
        store({ reminder(9, 0, { 2 }, true, QStringLiteral("Real")) });
        store({ reminder(9, 0, { 2 }, true, QStringLiteral("Demo")) }, scratch);
        startAgent(QStringLiteral("2026-12-14T08:59:58"));
        QVERIFY(waitForAgent());
        QProcess *second = startAgent(QStringLiteral("2026-12-14T08:59:58"), scratch);
        QVERIFY(waitForAgent(scratch));
        QCOMPARE(second->state(), QProcess::Running);
        QTRY_COMPARE_WITH_TIMEOUT(m_server->calls.size(), 2, 30000);
        QStringList bodies { m_server->calls.at(0).body, m_server->calls.at(1).body };
        bodies.sort();
        QCOMPARE(bodies,
            QStringList({ QStringLiteral("Demo \u2014 log it in Tivanel."),
                QStringLiteral("Real \u2014 log it in Tivanel.") }));

        for (const QString &data : { mainData, scratch }) {
            QDBusMessage get
                = QDBusMessage::createMethodCall(busName(data), QStringLiteral("/com/vorn/Tivanel/Reminders"),
                    QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
            get << QStringLiteral("com.vorn.Tivanel.Reminders") << QStringLiteral("Profile");
            const QDBusMessage answer = client().call(get);
            QCOMPARE(answer.arguments().value(0).value<QDBusVariant>().variant().toString(), profileOf(data));
        }
        // Started for a profile given on its command line, as the autostart entry does.
        const QString other = m_profile->filePath(QStringLiteral("other/tivanel"));
        store({ reminder(10, 0, {}, true, QString()) }, QStringLiteral("other"));
        auto *byOption = new QProcess(this);
        m_agents.append(byOption);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus.address());
        env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent/bus"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_profile->filePath(mainData));
        env.insert(QStringLiteral("XDG_STATE_HOME"), m_profile->filePath(QStringLiteral("state")));
        byOption->setProcessEnvironment(env);
        byOption->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        byOption->start(QStringLiteral(TIVANEL_REMINDERS_AGENT),
            { QStringLiteral("--profile"), other, QStringLiteral("--now"),
                QStringLiteral("2026-12-14T14:00:00Z") });
        QVERIFY(waitForAgent(QStringLiteral("other")));
        QCOMPARE(localText(call(QStringLiteral("NextDue"), QStringLiteral("other"))),
            QStringLiteral("2026-12-14T10:00:00"));
    }

    // A reminder the agent knew, missed while it was not running (asleep, logged out): within 30
    // minutes it comes once at start, also not again after another restart; later it is dropped.
    void missedWhileAway_data()
    {
        QTest::addColumn<QString>("back");
        QTest::addColumn<int>("delivered");
        QTest::newRow("10 minutes late") << QStringLiteral("2026-12-14T09:10:00") << 1;
        QTest::newRow("29 minutes late") << QStringLiteral("2026-12-14T09:29:00") << 1;
        QTest::newRow("31 minutes late") << QStringLiteral("2026-12-14T09:31:00") << 0;
        QTest::newRow("a day late") << QStringLiteral("2026-12-15T09:10:00") << 0;
    }

    void missedWhileAway()
    {
        QFETCH(QString, back);
        QFETCH(int, delivered);
        store({ reminder(9, 0, { 2 }, true, QStringLiteral("Fasting")) });
        QProcess *before = startAgent(QStringLiteral("2026-12-14T08:00:00"));
        QVERIFY(waitForAgent());
        stopAgent(before);

        QProcess *after = startAgent(back);
        QVERIFY(waitForAgent());
        if (delivered)
            QTRY_COMPARE_WITH_TIMEOUT(m_server->calls.size(), delivered, 30000);
        QCOMPARE(localText(call(QStringLiteral("NextDue"))), QStringLiteral("2026-12-21T09:00:00"));
        QTest::qWait(300); // a wrong delivery would be on its way by now
        QCOMPARE(m_server->calls.size(), delivered);
        stopAgent(after);

        // Restarted a minute later: what was delivered is not delivered again.
        startAgent(QDateTime::fromString(back, Qt::ISODate).addSecs(60).toString(Qt::ISODate));
        QVERIFY(waitForAgent());
        QCOMPARE(localText(call(QStringLiteral("NextDue"))), QStringLiteral("2026-12-21T09:00:00"));
        QTest::qWait(300);
        QCOMPARE(m_server->calls.size(), delivered);
    }

    // The state file read back: an entry whose "covered" is outside what a moment can be counts
    // as damage and owes nothing, like any other; a sound entry still says what is owed.
    void stateFileOutOfRange_data()
    {
        QTest::addColumn<QByteArray>("covered");
        QTest::addColumn<int>("delivered");
        QTest::newRow("before the occurrence") << QByteArray("1797256000000") << 1; // 8:46:40 that day
        QTest::newRow("after the occurrence") << QByteArray("1797257000000") << 0; // 9:03:20
        QTest::newRow("1e30") << QByteArray("1e30") << 0;
        QTest::newRow("-1e30") << QByteArray("-1e30") << 0;
        QTest::newRow("2^63") << QByteArray("9223372036854775808") << 0;
        QTest::newRow("text") << QByteArray("\"1797256000000\"") << 0;
    }

    void stateFileOutOfRange()
    {
        QFETCH(QByteArray, covered);
        QFETCH(int, delivered);
        store({ reminder(9, 0, { 2 }, true, QStringLiteral("Fasting")) });
        const QList<NotificationRequest> requests = *PendingRequestsReader(requestsPath(mainData)).read();
        QCOMPARE(requests.size(), 1);
        const QString statePath = m_profile->filePath(QStringLiteral("state/tivanel/"))
            + QFileInfo(Paths::reminderAgentStatePath(profileOf(mainData))).fileName();
        QVERIFY(QDir().mkpath(QFileInfo(statePath).path()));
        QFile state(statePath);
        QVERIFY(state.open(QIODevice::WriteOnly));
        state.write("{\"requests\":{\"" + requests.first().identifier.toUtf8()
            + "\":{\"slot\":\"2 09:00\",\"covered\":" + covered + "}}}");
        state.close();
        startAgent(QStringLiteral("2026-12-14T09:10:00"));
        QVERIFY(waitForAgent());
        if (delivered)
            QTRY_COMPARE_WITH_TIMEOUT(m_server->calls.size(), delivered, 30000);
        QCOMPARE(localText(call(QStringLiteral("NextDue"))), QStringLiteral("2026-12-21T09:00:00"));
        QTest::qWait(300); // a wrong delivery would be on its way by now
        QCOMPARE(m_server->calls.size(), delivered);
    }

    // At login the notification service may answer only after the agent is up: the reminder
    // waits for it.
    void waitsForTheNotificationService()
    {
        server().unregisterService(QStringLiteral("org.freedesktop.Notifications"));
        store({ reminder(9, 0, { 2 }, true, QStringLiteral("Late service")) });
        startAgent(QStringLiteral("2026-12-14T08:59:58"));
        QVERIFY(waitForAgent());
        QTest::qWait(3000); // past the due moment, with nobody to show it
        QCOMPARE(m_server->calls.size(), 0);
        QVERIFY(server().registerService(QStringLiteral("org.freedesktop.Notifications")));
        QTRY_COMPARE_WITH_TIMEOUT(m_server->calls.size(), 1, 30000);
        QCOMPARE(m_server->calls.first().body, QStringLiteral("Late service \u2014 log it in Tivanel."));
    }

    // The requests stayed behind the stored list (its writer was killed in between): the agent,
    // started alone, rebuilds them from the list and the new reminder arrives.
    void requestsCatchUpWithTheStoredListAtStart()
    {
        const Reminder old = reminder(11, 0, {}, true, QStringLiteral("Old"));
        const Reminder due = reminder(9, 0, { 2 }, true, QStringLiteral("Stored last"));
        store({ old });
        storeListOnly({ old, due });
        startAgent(QStringLiteral("2026-12-14T08:59:58"));
        QVERIFY(waitForAgent());
        QTRY_COMPARE_WITH_TIMEOUT(
            readPendingRequests(requestsPath(mainData)), std::optional(requestsFor({ old, due })), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(m_server->calls.size(), 1, 30000);
        QCOMPARE(m_server->calls.first().body, QStringLiteral("Stored last \u2014 log it in Tivanel."));

        // A running agent asked to reload catches up the same way.
        storeListOnly({ due });
        QCOMPARE(call(QStringLiteral("Reload")), QString());
        QCOMPARE(readPendingRequests(requestsPath(mainData)), std::optional(requestsFor({ due })));
    }

    // A real kill: tivanel-cli stored its reminder and was killed while it waited for the
    // requests' store (held here), before it rebuilt them. Only the agent is started afterwards.
    void cliKilledBetweenListAndRequests()
    {
        store({});
        storeListOnly({});
        SqliteDatabase holder;
        QVERIFY(holder.open(requestsPath(mainData)));
        QVERIFY(holder.begin());

        QProcess cli;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_profile->filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_profile->filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent/bus"));
        cli.setProcessEnvironment(env);
        cli.start(QStringLiteral(TIVANEL_CLI),
            { QStringLiteral("reminders"), QStringLiteral("add"), QStringLiteral("9:00"),
                QStringLiteral("--days"), QStringLiteral("mon"), QStringLiteral("--label"),
                QStringLiteral("Killed") });
        QTRY_COMPARE_WITH_TIMEOUT(storedList().size(), 1, 30000);
        // Killed while it waits for the requests' lock; on a slow machine it may already have
        // given up waiting, which leaves the same: the list stored, its requests not.
        if (cli.state() != QProcess::NotRunning)
            cli.kill();
        QVERIFY(cli.waitForFinished(30000));
        holder.rollback();
        holder.close();
        const QList<Reminder> list = storedList();
        QCOMPARE(readPendingRequests(requestsPath(mainData)), std::optional(QList<NotificationRequest>()));

        startAgent(QStringLiteral("2026-12-14T08:59:58"));
        QVERIFY(waitForAgent());
        QTRY_COMPARE_WITH_TIMEOUT(
            readPendingRequests(requestsPath(mainData)), std::optional(requestsFor(list)), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(m_server->calls.size(), 1, 30000);
        QCOMPARE(m_server->calls.first().body, QStringLiteral("Killed \u2014 log it in Tivanel."));
    }
};

QTEST_GUILESS_MAIN(TestReminderAgent)
#include "tst_reminderagent.moc"
