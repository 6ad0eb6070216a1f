/*
 * Tests the notification centre: a local one that keeps pending requests in an SQLite store
 * another process can read, a fake one with the same interface, and authorization asked over
 * D-Bus. initTestCase starts a private dbus-daemon and opens two named connections, one client and
 * one service, with a minimal server object exported on the service side; cleanupTestCase
 * disconnects both and stops the daemon. Each test gets a fresh scratch directory with the store
 * one folder down. Authorization tests register the well-known notifications name only while they
 * run, so each row decides whether a server answers.
 */
#include "fakenotificationcenter.h"
#include "fileinfo.h"
#include "platform/notificationcenter.h"
#include "platform/sqlitedb.h"
#include "scratchdir.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <future>
#include <sys/stat.h>

namespace {

// The well-known name a notification server owns; tests register it on the service connection only
// when a server should answer.
const QString serviceName = QStringLiteral("org.freedesktop.Notifications");
// Named connections to the private bus; the centre is given the client connection by name.
const QString clientConnection = QStringLiteral("tivanel-test-client");
const QString serviceConnection = QStringLiteral("tivanel-test-service");

// Builds a request with a fixed title and body; only the identifier and schedule vary, and hour
// and minute default to 8:00.
NotificationRequest request(const QString &identifier, int weekday, int hour = 8, int minute = 0)
{
    NotificationRequest r;
    r.identifier = identifier;
    r.title = QStringLiteral("Time to check");
    r.body = QStringLiteral("After lunch — log it in Tivanel.");
    r.hour = hour;
    r.minute = minute;
    r.weekday = weekday;
    return r;
}

} // namespace

// Just enough of a notification server to answer on the bus.
class FakeNotificationServer : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public slots:
    // The only method exported, answering with just 'body'; ExportAllSlots publishes it as a
    // method of the interface named above.
    QStringList GetCapabilities() { return { QStringLiteral("body") }; }
};

class TestNotificationCenter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_busDir.isValid());
        // A private bus with nothing activatable, so that only our server can answer.
        const QString config = m_busDir.filePath(QStringLiteral("bus.conf"));
        QFile file(config);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The bus listens on a socket inside the temporary directory, and its default policy lets
        // any connection send and own names, so both test connections can register and call
        // freely.
        file.write(QStringLiteral(
            "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
            " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
            "<busconfig><type>session</type><listen>unix:dir=%1</listen><auth>EXTERNAL</auth>"
            "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
            "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n")
                       .arg(m_busDir.path())
                       .toUtf8());
        file.close();

        m_daemon.setProgram(QStringLiteral("dbus-daemon"));
        // --nofork keeps the daemon as the child process so terminate() stops it;
        // --print-address=1 writes the bus address to stdout, where it is read below.
        m_daemon.setArguments({ QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
            QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1") });
        m_daemon.start();
        QVERIFY2(m_daemon.waitForStarted(), qPrintable(m_daemon.errorString()));
        // Waits until a whole line is available, up to 30 seconds per read, because the address
        // may arrive in pieces.
        while (!m_daemon.canReadLine())
            QVERIFY2(m_daemon.waitForReadyRead(30000), "dbus-daemon printed no address");
        const QString address = QString::fromUtf8(m_daemon.readLine()).trimmed();

        QVERIFY(QDBusConnection::connectToBus(address, clientConnection).isConnected());
        QDBusConnection service = QDBusConnection::connectToBus(address, serviceConnection);
        QVERIFY(service.isConnected());
        // The server object is exported at the standard path for the whole run, but the service
        // name is registered only inside the tests that need it.
        QVERIFY(service.registerObject(
            QStringLiteral("/org/freedesktop/Notifications"), &m_server, QDBusConnection::ExportAllSlots));
    }

    void cleanupTestCase()
    {
        // Both connections are closed before the daemon is stopped.
        QDBusConnection::disconnectFromBus(clientConnection);
        QDBusConnection::disconnectFromBus(serviceConnection);
        m_daemon.terminate();
        m_daemon.waitForFinished(30000);
    }

    void init()
    {
        m_dir = scratchDir(QStringLiteral("nc"));
        QVERIFY(m_dir->isValid());
        m_store = m_dir->filePath(QStringLiteral("tivanel/notifications.sqlite"));
    }

    void pendingRequestsPersist()
    {
        // Three requests with distinct weekdays and times; they are compared as lists, so order
        // matters as well as content.
        const QList<NotificationRequest> requests { request(QStringLiteral("A-1"), 1),
            request(QStringLiteral("A-2"), 2, 13, 30), request(QStringLiteral("B-7"), 7, 22, 5) };
        {
            LocalNotificationCenter center(m_store);
            for (const NotificationRequest &r : requests)
                center.add(r);
            QCOMPARE(center.pendingRequests(), requests);
        }
        // The store file is created owner-only.
        QCOMPARE(modeOf(m_store), mode_t(0600));

        LocalNotificationCenter reopened(m_store);
        QCOMPARE(reopened.pendingRequests(), requests);

        // The delivery agent reads the same table.
        QProcess shell;
        // The shell reads the pending table directly; repeats and sound print as 1, the defaults
        // request() leaves unchanged.
        shell.start(QStringLiteral("sqlite3"),
            { m_store,
                QStringLiteral("SELECT identifier, weekday, hour, minute, repeats, sound FROM pending "
                               "ORDER BY identifier") });
        QVERIFY(shell.waitForFinished(30000));
        QCOMPARE(QString::fromUtf8(shell.readAllStandardOutput()),
            QStringLiteral("A-1|1|8|0|1|1\nA-2|2|13|30|1|1\nB-7|7|22|5|1|1\n"));
    }

    // The agent reads what the app stores, without creating or changing the file.
    void anotherProcessReadsThePendingRequests()
    {
        // Reading a store that does not exist yields an empty list, not a failure, and does not
        // create the file.
        QCOMPARE(readPendingRequests(m_store), QList<NotificationRequest>());
        QVERIFY(!QFileInfo::exists(m_store));

        const QList<NotificationRequest> requests { request(QStringLiteral("A-1"), 1),
            request(QStringLiteral("A-2"), 2, 13, 30) };
        LocalNotificationCenter center(m_store);
        for (const NotificationRequest &r : requests)
            center.add(r);
        QCOMPARE(readPendingRequests(m_store), requests);
        center.removeAllPendingRequests();
        QCOMPARE(readPendingRequests(m_store), QList<NotificationRequest>());

        const QString garbage = m_dir->filePath(QStringLiteral("garbage.sqlite"));
        QFile file(garbage);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 4096 bytes of 'x' are not a database, so the read returns no value and fills error.
        file.write(QByteArray(4096, 'x'));
        file.close();
        QString error;
        QVERIFY(!readPendingRequests(garbage, &error).has_value());
        QVERIFY(!error.isEmpty());
    }

    void addReplacesSameIdentifier_data()
    {
        QTest::addColumn<bool>("local");
        QTest::newRow("local") << true;
        QTest::newRow("fake") << false;
    }

    // The same checks run against both implementations through the base interface.
    void addReplacesSameIdentifier()
    {
        QFETCH(bool, local);
        std::unique_ptr<NotificationCenter> center;
        if (local)
            center = std::make_unique<LocalNotificationCenter>(m_store);
        else
            center = std::make_unique<FakeNotificationCenter>();

        center->add(request(QStringLiteral("A-2"), 2));
        center->add(request(QStringLiteral("A-3"), 3));
        // Adding with the same identifier, A-2, but a new time, body, sound and repeat setting
        // replaces the earlier entry, so two requests remain and A-2 equals the changed one field
        // for field.
        NotificationRequest changed = request(QStringLiteral("A-2"), 2, 9, 45);
        changed.body = QStringLiteral("Log your blood sugar in Tivanel.");
        changed.defaultSound = false;
        changed.repeats = false;
        center->add(changed);

        const QList<NotificationRequest> pending = center->pendingRequests();
        QCOMPARE(pending.size(), 2);
        const auto it = std::find_if(pending.cbegin(), pending.cend(),
            [](const NotificationRequest &r) { return r.identifier == QLatin1String("A-2"); });
        QVERIFY(it != pending.cend());
        QCOMPARE(*it, changed);

        center->removeAllPendingRequests();
        QVERIFY(center->pendingRequests().isEmpty());
        // For the local centre, a new instance on the same file confirms that the removal reached
        // the store.
        if (local)
            QVERIFY(LocalNotificationCenter(m_store).pendingRequests().isEmpty());
    }

    // Replacing with what is pending already writes nothing (another connection sees no commit);
    // a different set replaces all at once; no answer from `wanted` changes nothing.
    void replaceWritesOnlyWhatDiffers()
    {
        LocalNotificationCenter center(m_store);
        const QList<NotificationRequest> first { request(QStringLiteral("A-1"), 1),
            request(QStringLiteral("A-2"), 2) };
        const QList<NotificationRequest> second { request(QStringLiteral("B-7"), 7, 22, 5) };
        using Replace = NotificationCenter::Replace;
        QCOMPARE(center.replacePendingRequests([&] { return std::optional(first); }), Replace::Replaced);
        // A separate read-only connection whose dataVersion changes only when another connection
        // commits; it stays the same across the Unchanged call.
        SqliteDatabase watcher;
        QVERIFY(watcher.open(m_store, SqliteDatabase::Mode::ReadOnly));
        const qint64 version = watcher.dataVersion();
        QCOMPARE(center.replacePendingRequests([&] { return std::optional(first); }), Replace::Unchanged);
        QCOMPARE(watcher.dataVersion(), version);
        QString error;
        // An empty optional from the callback means there is no answer: Failed with an error, and
        // the first set is kept.
        QCOMPARE(
            center.replacePendingRequests([] { return std::optional<QList<NotificationRequest>>(); }, &error),
            Replace::Failed);
        QVERIFY(!error.isEmpty());
        QCOMPARE(center.pendingRequests(), first);
        QCOMPARE(center.replacePendingRequests([&] { return std::optional(second); }), Replace::Replaced);
        QCOMPARE(readPendingRequests(m_store), std::optional(second));
        // Replacing with a different set committed, so the watcher sees a new data version.
        QVERIFY(watcher.dataVersion() != version);
    }

    void unusableStoreStillWorksInMemory()
    {
        // The store's folder is taken by a plain file.
        QFile blocker(m_dir->filePath(QStringLiteral("tivanel")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        // The centre still accepts and lists the request in memory, and the blocking plain file is
        // left as it was.
        LocalNotificationCenter center(m_store);
        center.add(request(QStringLiteral("A-1"), 1));
        QCOMPARE(center.pendingRequests().size(), 1);
        QVERIFY(QFileInfo(blocker.fileName()).isFile());
    }

    void authorization_data()
    {
        QTest::addColumn<QString>("connection");
        QTest::addColumn<bool>("serviceRunning");
        QTest::addColumn<bool>("expected");
        // The app opens the centre on a thread of its own at start and asks from the GUI thread.
        QTest::addColumn<bool>("openedElsewhere");

        QTest::newRow("service answers") << clientConnection << true << true << false;
        QTest::newRow("bus without service") << clientConnection << false << false << false;
        // A connection name that was never connected, so the centre has no bus to ask.
        QTest::newRow("no bus") << QStringLiteral("tivanel-not-connected") << true << false << false;
        QTest::newRow("opened on another thread, service answers")
            << clientConnection << true << true << true;
        QTest::newRow("opened on another thread, no bus")
            << QStringLiteral("tivanel-not-connected") << true << false << true;
    }

    void authorization()
    {
        QFETCH(QString, connection);
        QFETCH(bool, serviceRunning);
        QFETCH(bool, expected);
        QFETCH(bool, openedElsewhere);

        // The service name is owned only when the row says the service runs; the scope guard
        // releases it at the end even if a check fails.
        QDBusConnection service(serviceConnection);
        if (serviceRunning)
            QVERIFY(service.registerService(serviceName));
        const auto unregister = qScopeGuard([&] { service.unregisterService(serviceName); });
        // Confirms from the client side that the name's presence matches the row before asking.
        QCOMPARE(QDBusConnection(clientConnection).interface()->isServiceRegistered(serviceName).value(),
            serviceRunning);

        const auto open = [&] { return std::make_unique<LocalNotificationCenter>(m_store, connection); };
        // With openedElsewhere, the centre is built on a std::async thread that has ended before
        // requestAuthorization is called from this thread.
        const std::unique_ptr<LocalNotificationCenter> center
            = openedElsewhere ? std::async(std::launch::async, open).get() : open();
        std::optional<bool> answer;
        QThread *answeredOn = nullptr;
        center->requestAuthorization([&](bool granted) {
            answer = granted;
            answeredOn = QThread::currentThread();
        });
        QVERIFY(!answer.has_value()); // never answered inside the call
        // QTRY polls while running the event loop, which lets the reply be delivered.
        QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), 20000);
        QCOMPARE(*answer, expected);
        // The callback runs on the thread that asked, not on the thread that built the centre.
        QCOMPARE(answeredOn, QThread::currentThread());
    }

    void noAnswerAfterDestruction()
    {
        QDBusConnection service(serviceConnection);
        QVERIFY(service.registerService(serviceName));
        const auto unregister = qScopeGuard([&] { service.unregisterService(serviceName); });

        bool called = false;
        {
            // The centre is destroyed right after asking, before any reply could be handled.
            LocalNotificationCenter center(m_store, clientConnection);
            center.requestAuthorization([&](bool) { called = true; });
        }
        // Let the reply arrive: a round trip that surely follows it on the same connection.
        QVERIFY(QDBusConnection(clientConnection).interface()->isServiceRegistered(serviceName).value());
        // Delivers any queued reply; the callback must not run, because its centre is gone.
        QCoreApplication::processEvents();
        QVERIFY(!called);
    }

private:
    // Holds the bus socket and its config for the whole test case.
    QTemporaryDir m_busDir;
    QProcess m_daemon;
    FakeNotificationServer m_server;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_store;
};

QTEST_GUILESS_MAIN(TestNotificationCenter)
#include "tst_notificationcenter.moc"
