/*
 * Launches the built program as separate processes against a private session bus, with a second
 * "observer" connection that watches whether the app's bus name is owned. Interactive launches are
 * kept in m_running. After each test they are stopped, and the test waits until the name is free
 * again, so every test starts with no copy running. The tests cover these cases. A second launch
 * on the same profile hands off to the first copy and exits. A launch with its own XDG_DATA_HOME
 * runs beside the first. Screenshot runs keep their own size and leave the first copy untouched.
 * Screenshots are written with mode 0600. A malformed --size makes the program exit with code 2.
 */
#include "platform/keyvaluesuite.h"
#include "platform/paths.h"
#include "privatebus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <sys/stat.h>

namespace {

// The bus name the running copy takes. The observer polls it to know when a copy is up or gone.
const QString service = QStringLiteral("com.vorn.tivanel");

} // namespace

// The real program launched the ways a user and the tools launch it, on one private session bus.
// Every launch here shares the test's profile unless it is given another data folder.
class TestLaunch : public QObject
{
    Q_OBJECT

private slots:
    // The private bus must start before any launch, because environment() passes its address to
    // every child. The observer connection gets a name so that cleanupTestCase can drop it by that
    // name.
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_bus.start(&error), qPrintable(error));
        m_observer = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(m_bus.address(), QStringLiteral("observer")));
        QVERIFY(m_observer->isConnected());
    }

    void cleanupTestCase()
    {
        m_observer.reset();
        // Resetting the pointer only drops this handle. The named connection stays open until it
        // is disconnected by name.
        QDBusConnection::disconnectFromBus(QStringLiteral("observer"));
    }

    // Each process gets terminate first, then kill if it is still running after 10 s. Waiting for
    // the name to be released keeps the next test's waitForName from seeing a copy that is still
    // shutting down.
    void cleanup()
    {
        for (const auto &app : m_running) {
            app->terminate();
            if (!app->waitForFinished(10000))
                app->kill();
            app->waitForFinished(10000);
        }
        m_running.clear();
        QTRY_VERIFY_WITH_TIMEOUT(!m_observer->interface()->isServiceRegistered(service).value(), 10000);
    }

    void secondLaunchBringsTheFirstForward()
    {
        QProcess &first = startInteractive();
        QVERIFY(waitForName(first));

        QProcess second;
        second.setProcessEnvironment(environment());
        // A launch with no arguments on the same bus and profile should find the first copy, print
        // one line and exit 0 instead of opening its own window.
        second.start(QStringLiteral(TIVANEL_BINARY), {});
        QVERIFY(second.waitForFinished(60000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(second.readAllStandardError(),
            QByteArray("tivanel: already running; its window was brought forward\n"));

        // The first copy logs this only because environment() turns on tivanel.app.debug.
        QVERIFY(waitForLine(first, "another launch asked for the window"));
        QCOMPARE(first.state(), QProcess::Running);
    }

    void launchOnAnotherProfileRunsBeside()
    {
        QProcess &first = startInteractive();
        QVERIFY(waitForName(first));

        // A different XDG_DATA_HOME counts as another profile, so this launch runs beside the
        // first instead of handing off to it.
        QTemporaryDir other;
        QProcess &beside = startInteractive(other.path());
        QVERIFY(waitForLine(beside, "running beside the copy that works on another profile"));
        QCOMPARE(beside.state(), QProcess::Running);
        QVERIFY(!first.readAllStandardError().contains("another launch asked for the window"));
    }

    // Screenshots render beside the user's copy, at their own size whatever the user left the window at.
    void screenshotKeepsItsSizeAndRunsBeside_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QSize>("size");
        QTest::newRow("designed size") << QStringList() << QSize(390, 844);
        QTest::newRow("the narrowest phone")
            << QStringList { QStringLiteral("--size"), QStringLiteral("320x568") } << QSize(320, 568);
    }

    void screenshotKeepsItsSizeAndRunsBeside()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QSize, size);
        {
            QString error;
            // Stores a 500x700 remembered size in the test's own profile. The block closes the
            // suite before the app starts. The expected sizes below ignore this stored size.
            const auto defaults = SqliteKeyValueSuite::open(Paths::standardSuitePath(), &error);
            QVERIFY2(defaults, qPrintable(error));
            QVERIFY(defaults->setText(QStringLiteral("windowSize"), QStringLiteral("500x700")));
        }
        QProcess &first = startInteractive();
        QVERIFY(waitForName(first));

        QTemporaryDir dir;
        const QString shot = dir.filePath(QStringLiteral("shot.png"));
        QProcess app;
        app.setProcessEnvironment(environment());
        app.start(
            QStringLiteral(TIVANEL_BINARY), QStringList { QStringLiteral("--screenshot"), shot } + arguments);
        QVERIFY(app.waitForFinished(60000));
        QCOMPARE(app.exitCode(), 0);
        // With no --size, the image has the designed size of 390x844. With --size it has the size
        // given.
        QCOMPARE(QImage(shot).size(), size);
        QVERIFY(!first.readAllStandardError().contains("another launch asked for the window"));
    }

    // A screenshot is written whole through the atomic writer: 0600 under umask 000, and a link
    // planted at its path is replaced, not written through.
    void screenshotIsWrittenPrivately()
    {
        QTemporaryDir dir;
        const QString shot = dir.filePath(QStringLiteral("shot.png"));
        const QString victim = dir.filePath(QStringLiteral("victim.txt"));
        QFile file(victim);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("keep");
        file.close();
        // shot starts as a symlink to victim. The check at the end, that victim still reads
        // "keep", shows the app replaced the link and did not write through it.
        QVERIFY(QFile::link(victim, shot));
        QProcess app;
        app.setProcessEnvironment(environment());
        // umask is process-wide, so it is set to 0 only around start, where the child takes the
        // mask in effect at that moment. It is restored at once for the test itself.
        const mode_t oldMask = ::umask(0);
        app.start(QStringLiteral(TIVANEL_BINARY), { QStringLiteral("--screenshot"), shot });
        ::umask(oldMask);
        QVERIFY(app.waitForFinished(60000));
        QCOMPARE(app.exitCode(), 0);
        QVERIFY(!QFileInfo(shot).isSymLink());
        QVERIFY(!QImage(shot).isNull());
        struct stat st {
        };
        QCOMPARE(::stat(QFile::encodeName(shot).constData(), &st), 0);
        // Under a mask of 000, a mode of 0600 can only come from the app choosing it, not from the
        // mask.
        QCOMPARE(st.st_mode & 0777, 0600u);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("keep"));
    }

    void badSizeIsRefused_data()
    {
        QTest::addColumn<QString>("size");
        QTest::newRow("one number") << QStringLiteral("320");
        QTest::newRow("zero") << QStringLiteral("0x568");
        QTest::newRow("words") << QStringLiteral("wide");
        QTest::newRow("a star") << QStringLiteral("320*568");
    }

    void badSizeIsRefused()
    {
        QFETCH(QString, size);
        QTemporaryDir dir;
        const QString shot = dir.filePath(QStringLiteral("shot.png"));
        QProcess app;
        app.setProcessEnvironment(environment());
        app.start(QStringLiteral(TIVANEL_BINARY),
            { QStringLiteral("--screenshot"), shot, QStringLiteral("--size"), size });
        QVERIFY(app.waitForFinished(60000));
        // Exit code 2, the message, and no file at the path together show the bad size was refused
        // before anything was written.
        QCOMPARE(app.exitCode(), 2);
        QVERIFY(app.readAllStandardError().contains("--size needs WIDTHxHEIGHT"));
        QVERIFY(!QFile::exists(shot));
    }

private:
    // The system environment plus the private bus address. It also turns on the debug category,
    // whose lines waitForLine looks for. XDG_DATA_HOME is set only when a folder is given, so by
    // default the child shares the test's profile.
    QProcessEnvironment environment(const QString &dataHome = {}) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus.address());
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("tivanel.app.debug=true"));
        if (!dataHome.isEmpty())
            env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
        return env;
    }

    // Each process is held by a unique_ptr, so the returned reference stays valid when m_running
    // grows. cleanup() stops every process in the list.
    QProcess &startInteractive(const QString &dataHome = {})
    {
        auto app = std::make_unique<QProcess>();
        app->setProcessEnvironment(environment(dataHome));
        app->start(QStringLiteral(TIVANEL_BINARY), {});
        m_running.push_back(std::move(app));
        return *m_running.back();
    }

    // Until the first launch owns the app's name, or it ends without having done so.
    [[nodiscard]] bool waitForName(QProcess &app)
    {
        // Polls every 50 ms for up to 60 s. waitForFinished(50) serves as the sleep and also
        // returns early if the app exits, which the check inside the loop then reports.
        const QDeadlineTimer deadline(60000);
        while (!m_observer->interface()->isServiceRegistered(service).value()) {
            if (app.state() == QProcess::NotRunning || deadline.hasExpired()) {
                qWarning().noquote() << "the app did not take its name:" << app.readAllStandardError();
                return false;
            }
            app.waitForFinished(50);
        }
        return true;
    }

    // Until the app writes a line with `text` on its error output; what it wrote stays unread.
    [[nodiscard]] static bool waitForLine(QProcess &app, const QByteArray &text)
    {
        // Collects error output in 50 ms steps until the text appears, the app exits, or 60 s
        // pass. Because everything is read as it arrives, a later readAllStandardError only sees
        // output written after the match.
        const QDeadlineTimer deadline(60000);
        QByteArray seen;
        while (!seen.contains(text)) {
            if (app.state() == QProcess::NotRunning || deadline.hasExpired()) {
                qWarning().noquote() << "the app did not say" << text << "but:" << seen;
                return false;
            }
            app.waitForReadyRead(50);
            seen += app.readAllStandardError();
        }
        return true;
    }

    // The private session bus. Every launched process gets its address.
    PrivateBus m_bus;
    // Created in initTestCase and dropped in cleanupTestCase.
    std::unique_ptr<QDBusConnection> m_observer;
    // Interactive copies still running. They are emptied after each test.
    std::vector<std::unique_ptr<QProcess>> m_running;
};

QTEST_GUILESS_MAIN(TestLaunch)
#include "tst_launch.moc"
