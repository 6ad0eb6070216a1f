/*
 * Tests SingleInstance, which claims a well-known D-Bus name for one profile. A later launch with
 * the same profile asks the holder to come forward or to open a file; a launch with another
 * profile gets OtherProfile. Other tests cover a holder that does not answer and a missing bus.
 * All connections go to one PrivateBus started in initTestCase. Each launch gets its own named
 * connection through connect(), which records the name so cleanup can disconnect it after every
 * test function. observer() is one more such connection, used to ask the bus who owns the name.
 */
#include "platform/singleinstance.h"
#include "privatebus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {

// Every instance asks for this same name; the profile path decides whether a second launch is the
// same copy or another one.
const QString service = QString::fromLatin1(SingleInstance::serviceName);
// Launches with the same profile path meet the running copy, while a different path gets
// OtherProfile.
const QString profileA = QStringLiteral("/home/someone/.local/share/tivanel");
const QString profileB = QStringLiteral("/home/someone/demo/tivanel");

} // namespace

// Every launch is a connection of its own to one private bus, as separate processes would be.
class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_bus.start(&error), qPrintable(error));
    }

    void cleanup()
    {
        // Closing each named connection makes the bus drop any name it held, so the next test
        // function starts with the service free.
        for (const QString &name : std::as_const(m_connections))
            QDBusConnection::disconnectFromBus(name);
        m_connections.clear();
    }

    void firstOwnsTheNameAndTheSecondBringsItForward()
    {
        const QDBusConnection first = connect(QStringLiteral("first"));
        SingleInstance running(profileA, first);
        QSignalSpy asked(&running, &SingleInstance::activationRequested);
        QCOMPARE(running.claim(), SingleInstance::Claim::Owned);
        // The bus reports the first connection's unique name as the owner.
        QCOMPARE(observer().interface()->serviceOwner(service).value(), first.baseService());

        SingleInstance second(profileA, connect(QStringLiteral("second")));
        QCOMPARE(second.claim(), SingleInstance::Claim::Activated);
        // The second launch's claim reached the running copy and raised activationRequested there
        // once.
        QCOMPARE(asked.count(), 1);
        // The name stays with the first.
        QCOMPARE(observer().interface()->serviceOwner(service).value(), first.baseService());

        // Each further launch adds one more activation request.
        SingleInstance third(profileA, connect(QStringLiteral("third")));
        QCOMPARE(third.claim(), SingleInstance::Claim::Activated);
        QCOMPARE(asked.count(), 2);
    }

    // What another program sees: the documented method and property, called by hand.
    void activateAndProfileAreOnTheBus()
    {
        SingleInstance running(profileA, connect(QStringLiteral("first")));
        QSignalSpy asked(&running, &SingleInstance::activationRequested);
        QCOMPARE(running.claim(), SingleInstance::Claim::Owned);

        QDBusConnection peer = connect(QStringLiteral("peer"));
        // Reads the Profile property through the standard Properties interface on object
        // /com/vorn/tivanel, as any other program would.
        QDBusMessage get = QDBusMessage::createMethodCall(service, QStringLiteral("/com/vorn/tivanel"),
            QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
        get << QStringLiteral("com.vorn.tivanel") << QStringLiteral("Profile");
        // BlockWithGui keeps events running while waiting, so the running copy in this same
        // process can answer within the 10000 ms timeout.
        QDBusMessage reply = peer.call(get, QDBus::BlockWithGui, 10000);
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        // The reply's first argument is a QDBusVariant wrapping the property's value, here the
        // running copy's profile path.
        QCOMPARE(reply.arguments().value(0).value<QDBusVariant>().variant().toString(), profileA);

        reply = peer.call(QDBusMessage::createMethodCall(service, QStringLiteral("/com/vorn/tivanel"),
                              QStringLiteral("com.vorn.tivanel"), QStringLiteral("Activate")),
            QDBus::BlockWithGui, 10000);
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        QCOMPARE(asked.count(), 1);
    }

    // A launch with a file hands the file to the running copy (Open), which is not asked to come
    // forward a second time; Open is there for other programs too.
    void aLaunchWithAFileHandsItOver()
    {
        SingleInstance running(profileA, connect(QStringLiteral("first")));
        QSignalSpy asked(&running, &SingleInstance::activationRequested);
        QSignalSpy opened(&running, &SingleInstance::openRequested);
        QCOMPARE(running.claim(), SingleInstance::Claim::Owned);

        SingleInstance launch(profileA, connect(QStringLiteral("second")));
        // Claiming with a file uses a 10000 ms timeout and makes the running copy raise
        // openRequested with that path.
        QCOMPARE(launch.claim(10000, QStringLiteral("/home/pat/Clarity Export.csv")),
            SingleInstance::Claim::Activated);
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.at(0).at(0).toString(), QStringLiteral("/home/pat/Clarity Export.csv"));
        // The file hand-over does not also raise activationRequested.
        QCOMPARE(asked.count(), 0);

        QDBusMessage open = QDBusMessage::createMethodCall(service, QStringLiteral("/com/vorn/tivanel"),
            QStringLiteral("com.vorn.tivanel"), QStringLiteral("Open"));
        open << QStringLiteral("/tmp/entries.json");
        const QDBusMessage reply = connect(QStringLiteral("peer")).call(open, QDBus::BlockWithGui, 10000);
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        QCOMPARE(opened.count(), 2);
        QCOMPARE(opened.at(1).at(0).toString(), QStringLiteral("/tmp/entries.json"));
    }

    void anotherProfileRunsBeside()
    {
        SingleInstance running(profileA, connect(QStringLiteral("first")));
        QSignalSpy asked(&running, &SingleInstance::activationRequested);
        QCOMPARE(running.claim(), SingleInstance::Claim::Owned);

        SingleInstance demo(profileB, connect(QStringLiteral("demo")));
        // A different profile neither takes the name nor asks the holder to come forward.
        QCOMPARE(demo.claim(), SingleInstance::Claim::OtherProfile);
        QCOMPARE(asked.count(), 0);
    }

    void nameIsFreeOnceTheFirstHasGone()
    {
        // Held through a pointer so the instance can be destroyed partway through the test.
        auto running = std::make_unique<SingleInstance>(profileA, connect(QStringLiteral("first")));
        QCOMPARE(running->claim(), SingleInstance::Claim::Owned);
        // Destroying the instance frees the name while its connection stays open, so the next
        // claim owns it.
        running.reset();

        const QDBusConnection next = connect(QStringLiteral("next"));
        SingleInstance again(profileA, next);
        QCOMPARE(again.claim(), SingleInstance::Claim::Owned);
        QCOMPARE(observer().interface()->serviceOwner(service).value(), next.baseService());
    }

    // A copy that died without a word leaves the name to the bus, which frees it with the connection.
    void nameIsFreeOnceTheFirstConnectionIsGone()
    {
        {
            SingleInstance running(profileA, connect(QStringLiteral("first")));
            QCOMPARE(running.claim(), SingleInstance::Claim::Owned);
            // The instance still exists while its connection is closed, as when a process dies.
            // The name is dropped from the list because it has already been disconnected.
            QDBusConnection::disconnectFromBus(QStringLiteral("first"));
            m_connections.removeAll(QStringLiteral("first"));
        }
        // The test polls for up to 10000 ms because the bus frees the name some time after the
        // connection goes.
        QTRY_VERIFY_WITH_TIMEOUT(!observer().interface()->isServiceRegistered(service).value(), 10000);
        SingleInstance again(profileA, connect(QStringLiteral("next")));
        QCOMPARE(again.claim(), SingleInstance::Claim::Owned);
    }

    // Something holds the name but serves nothing there: the launch must not think it was raised.
    void ownerThatDoesNotAnswer()
    {
        // Takes the name directly, with no object behind it to answer calls.
        QDBusConnection squatter = connect(QStringLiteral("squatter"));
        QCOMPARE(squatter.interface()->registerService(service).value(),
            QDBusConnectionInterface::ServiceRegistered);

        SingleInstance launch(profileA, connect(QStringLiteral("launch")));
        // The claim fails with Unanswered rather than Activated, and error() explains why.
        QCOMPARE(launch.claim(), SingleInstance::Claim::Unanswered);
        QVERIFY(!launch.error().isEmpty());
    }

    void noBusRunsAlone()
    {
        // Connects to a bus path that does not exist, so the connection is not connected.
        const QDBusConnection none = QDBusConnection::connectToBus(
            QStringLiteral("unix:path=/nonexistent/tivanel-test-bus"), QStringLiteral("none"));
        // Recorded so cleanup removes this named connection too.
        m_connections.append(QStringLiteral("none"));
        QVERIFY(!none.isConnected());
        SingleInstance launch(profileA, none);
        QCOMPARE(launch.claim(), SingleInstance::Claim::NoBus);
    }

private:
    // QDBusConnection::connectToBus returns the existing connection when the name is already in
    // use. observer() therefore yields the same connection each time.
    QDBusConnection connect(const QString &name)
    {
        m_connections.append(name);
        return QDBusConnection::connectToBus(m_bus.address(), name);
    }
    QDBusConnection observer() { return connect(QStringLiteral("observer")); }

    PrivateBus m_bus;
    QStringList m_connections;
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
