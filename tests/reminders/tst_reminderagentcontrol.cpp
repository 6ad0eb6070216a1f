#include "fileinfo.h"
#include "platform/paths.h"
#include "privatebus.h"
#include "reminders/reminderagentcontrol.h"
#include "scratchdir.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QTest>
#include <sys/stat.h>

// Stands in for a running agent and counts the reloads it is asked for.
class CountingAgent : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.vorn.Tivanel.Reminders")

public:
    explicit CountingAgent(QObject *parent)
        : QDBusAbstractAdaptor(parent)
    { }
    int reloads = 0;

public slots:
    void Reload() { ++reloads; }
};

class TestReminderAgentControl : public QObject
{
    Q_OBJECT

    // A program every folder above which belongs to root, as findAgentProgram gives it.
    static QString trueProgram() { return QFileInfo(QStringLiteral("/bin/true")).canonicalFilePath(); }

    PrivateBus m_bus;
    std::unique_ptr<QTemporaryDir> m_dir;
    QObject m_agentObject;
    CountingAgent *m_agent = nullptr;

    // Two profiles of the same user, with one config folder between them.
    QString profile(const QString &name = QStringLiteral("real")) const
    {
        return Paths::profileOf(m_dir->filePath(name + QStringLiteral("/tivanel")));
    }
    QString autostart(const QString &name = QStringLiteral("real")) const
    {
        return m_dir->filePath(QStringLiteral("config/autostart/")
            + QFileInfo(Paths::reminderAutostartPath(profile(name))).fileName());
    }

    static QByteArray contents(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static QList<Reminder> list(std::initializer_list<bool> enabled)
    {
        QList<Reminder> reminders;
        for (bool on : enabled) {
            Reminder r = Reminder::makeNew();
            r.isEnabled = on;
            reminders.append(r);
        }
        return reminders;
    }

    ReminderAgentControl control(const QDBusConnection &bus, const QString &program = trueProgram(),
        const QString &name = QStringLiteral("real"))
    {
        ReminderAgentControl::Options options;
        options.profile = profile(name);
        options.agentProgram = program;
        options.autostartPath = autostart(name);
        options.bus = bus;
        options.waitForReload = true;
        return ReminderAgentControl(options);
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_bus.start(&error), qPrintable(error));
        QVERIFY(QDBusConnection::connectToBus(m_bus.address(), QStringLiteral("agent")).isConnected());
        QVERIFY(QDBusConnection::connectToBus(m_bus.address(), QStringLiteral("app")).isConnected());
        m_agent = new CountingAgent(&m_agentObject);
    }

    void cleanupTestCase()
    {
        QDBusConnection::disconnectFromBus(QStringLiteral("agent"));
        QDBusConnection::disconnectFromBus(QStringLiteral("app"));
    }

    void init()
    {
        m_dir = scratchDir(QStringLiteral("control"));
        QVERIFY(m_dir->isValid());
    }

    // The entry is there exactly while a reminder is on; without a bus it is still kept.
    void autostartEntryFollowsTheList_data()
    {
        QTest::addColumn<QList<Reminder>>("reminders");
        QTest::addColumn<bool>("entry");
        QTest::newRow("none") << QList<Reminder>() << false;
        QTest::newRow("all off") << list({ false, false }) << false;
        QTest::newRow("one of two on") << list({ false, true }) << true;
    }

    void autostartEntryFollowsTheList()
    {
        QFETCH(QList<Reminder>, reminders);
        QFETCH(bool, entry);
        const QDBusConnection noBus(QStringLiteral("no such connection"));
        ReminderAgentControl agent = control(noBus);
        // From either side: an entry left from before goes, a missing one comes.
        QCOMPARE(agent.remindersStored(list({ true })), ReminderAgentControl::Action::NoBus);
        QVERIFY(QFile::exists(autostart()));
        QCOMPARE(agent.remindersStored(reminders), ReminderAgentControl::Action::NoBus);
        QCOMPARE(QFile::exists(autostart()), entry);
        if (entry) {
            QFile file(autostart());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), ReminderAgentControl::autostartEntry(trueProgram(), profile()));
        }
    }

    // An agent installed under a path with spaces or quotes still starts from the entry.
    void execLineIsQuoted_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("exec");
        QTest::newRow("plain") << "/usr/bin/tivanel-reminders"
                               << "Exec=/usr/bin/tivanel-reminders\n";
        QTest::newRow("space") << "/opt/my apps/tivanel-reminders"
                               << "Exec=\"/opt/my apps/tivanel-reminders\"\n";
        QTest::newRow("quote and dollar") << "/opt/a\"b$c/tivanel-reminders"
                                          << "Exec=\"/opt/a\\\\\"b\\\\$c/tivanel-reminders\"\n";
        QTest::newRow("percent") << "/opt/100%/tivanel-reminders"
                                 << "Exec=\"/opt/100%%/tivanel-reminders\"\n";
    }

    void execLineIsQuoted()
    {
        QFETCH(QString, program);
        QFETCH(QString, exec);
        const QString entry = QString::fromUtf8(
            ReminderAgentControl::autostartEntry(program, QStringLiteral("/home/a b/tivanel")));
        QVERIFY2(entry.contains(QLatin1Char('\n') + exec.chopped(1)
                     + QStringLiteral(" --profile \"/home/a b/tivanel\"\n")),
            qPrintable(entry));
        QVERIFY2(
            entry.endsWith(QStringLiteral("\nX-Tivanel-Profile=/home/a b/tivanel\n")), qPrintable(entry));
    }

    // A running agent is asked to reload after every store, even when nothing is on any more;
    // with none running one is started only while a reminder is on.
    void runningAgentReloadsOtherwiseOneStarts()
    {
        QDBusConnection app(QStringLiteral("app"));
        ReminderAgentControl agent = control(app);
        QCOMPARE(agent.remindersStored(list({ false })), ReminderAgentControl::Action::None);
        QCOMPARE(agent.remindersStored(list({ true })), ReminderAgentControl::Action::Started);
        ReminderAgentControl missing = control(app, QString());
        QCOMPARE(missing.remindersStored(list({ true })), ReminderAgentControl::Action::None);

        QDBusConnection agentBus(QStringLiteral("agent"));
        QVERIFY(agentBus.registerObject(
            QStringLiteral("/com/vorn/Tivanel/Reminders"), &m_agentObject, QDBusConnection::ExportAdaptors));
        QVERIFY(agentBus.registerService(ReminderAgentControl::agentService(profile())));
        QCOMPARE(agent.remindersStored(list({ true })), ReminderAgentControl::Action::Reloaded);
        QCOMPARE(agent.remindersStored(list({ false })), ReminderAgentControl::Action::Reloaded);
        QCOMPARE(m_agent->reloads, 2);
        QVERIFY(!QFile::exists(autostart()));

        // The agent of one profile is not the agent of another: a second profile gets its own.
        ReminderAgentControl other = control(app, trueProgram(), QStringLiteral("scratch"));
        QCOMPARE(other.remindersStored(list({ true })), ReminderAgentControl::Action::Started);
        QCOMPARE(m_agent->reloads, 2);
        QVERIFY(agentBus.unregisterService(ReminderAgentControl::agentService(profile())));
        agentBus.unregisterObject(QStringLiteral("/com/vorn/Tivanel/Reminders"));
    }

    // The agent started from a demo or a test run does not inherit its switches: a notification
    // click would otherwise open the app in demo mode. Everything else is passed on.
    void agentStartsWithoutTheRunsSwitches()
    {
        const QString program = m_dir->filePath(QStringLiteral("agent.sh"));
        const QString seen = m_dir->filePath(QStringLiteral("environment.txt"));
        QFile script(program);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nenv > \"$(dirname \"$0\")/environment.tmp\"\n"
                     "mv \"$(dirname \"$0\")/environment.tmp\" \"$(dirname \"$0\")/environment.txt\"\n");
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        qputenv("SEED_DEMO", "1");
        qputenv("SCREENSHOT_TAB", "history");
        qputenv("TIVANEL_TEST_ONLY", "x");
        qputenv("LOOKS_LIKE_THE_USERS", "kept");
        QDBusConnection app(QStringLiteral("app"));
        const ReminderAgentControl::Action action = control(app, program).remindersStored(list({ true }));
        for (const char *name :
            { "SEED_DEMO", "SCREENSHOT_TAB", "TIVANEL_TEST_ONLY", "LOOKS_LIKE_THE_USERS" })
            qunsetenv(name);
        QCOMPARE(action, ReminderAgentControl::Action::Started);
        QCOMPARE(qEnvironmentVariable("QT_QPA_PLATFORM"), QStringLiteral("offscreen")); // as tests run
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(seen), 10000);
        const QStringList environment = QString::fromLocal8Bit(contents(seen)).split(QLatin1Char('\n'));
        QVERIFY(environment.contains(QStringLiteral("LOOKS_LIKE_THE_USERS=kept")));
        QVERIFY(environment.contains(QStringLiteral("HOME=") + qEnvironmentVariable("HOME")));
        for (const QString &line : environment) {
            for (const char *gone : { "SEED_DEMO=", "SCREENSHOT_TAB=", "TIVANEL_", "QT_QPA_PLATFORM=" })
                QVERIFY2(!line.startsWith(QLatin1String(gone)), qPrintable(line));
        }
    }

    // Under umask 000 the folders made for the entry are still private, and the entry 0600; an
    // autostart folder that already exists is the desktop's and keeps its mode.
    void madeFoldersArePrivate()
    {
        const QDBusConnection noBus(QStringLiteral("no such connection"));
        const mode_t oldMask = ::umask(0);
        control(noBus).remindersStored(list({ true }));
        ::umask(oldMask);
        for (const QString &folder : { QStringLiteral("config"), QStringLiteral("config/autostart") })
            QCOMPARE(modeOf(m_dir->filePath(folder)), mode_t(0700));
        QCOMPARE(modeOf(autostart()), mode_t(0600));

        QVERIFY(QFile::remove(autostart()));
        QVERIFY(
            ::chmod(QFile::encodeName(m_dir->filePath(QStringLiteral("config/autostart"))).constData(), 0755)
            == 0);
        control(noBus).remindersStored(list({ true }));
        QVERIFY(QFile::exists(autostart()));
        QCOMPARE(modeOf(m_dir->filePath(QStringLiteral("config/autostart"))), mode_t(0755));
    }

    // Each profile keeps its own entry, which records the profile: a demo on a scratch data folder
    // with the real config folder neither removes nor replaces the real profile's entry, and an
    // entry that records another profile (or none) is never touched.
    void entriesArePerProfile()
    {
        const QDBusConnection noBus(QStringLiteral("no such connection"));
        ReminderAgentControl real = control(noBus);
        ReminderAgentControl scratch = control(noBus, trueProgram(), QStringLiteral("scratch"));
        real.remindersStored(list({ true }));
        const QByteArray realEntry = contents(autostart());
        QVERIFY(realEntry.contains("X-Tivanel-Profile=" + profile().toUtf8() + '\n'));
        QVERIFY(realEntry.contains(" --profile " + profile().toUtf8() + '\n'));
        QVERIFY(autostart() != autostart(QStringLiteral("scratch")));

        scratch.remindersStored(list({ false }));
        QCOMPARE(contents(autostart()), realEntry);
        scratch.remindersStored(list({ true }));
        QCOMPARE(contents(autostart()), realEntry);
        QVERIFY(contents(autostart(QStringLiteral("scratch")))
                    .contains(profile(QStringLiteral("scratch")).toUtf8()));
        scratch.remindersStored(list({ false }));
        QVERIFY(!QFile::exists(autostart(QStringLiteral("scratch"))));
        QCOMPARE(contents(autostart()), realEntry);

        // Someone else's file under this profile's name stays, whatever the list says.
        const QByteArray foreign = "[Desktop Entry]\nExec=/usr/bin/other\nX-Tivanel-Profile=/elsewhere\n";
        QFile planted(autostart(QStringLiteral("scratch")));
        QVERIFY(planted.open(QIODevice::WriteOnly));
        planted.write(foreign);
        planted.close();
        scratch.remindersStored(list({ true }));
        QCOMPARE(contents(autostart(QStringLiteral("scratch"))), foreign);
        scratch.remindersStored(list({ false }));
        QCOMPARE(contents(autostart(QStringLiteral("scratch"))), foreign);
    }

    // The entry names a program that runs at every login: only one nobody else can replace.
    void entryOnlyForASafelyOwnedProgram_data()
    {
        QTest::addColumn<QString>("folderMode"); // the mode of the program's own folder
        QTest::addColumn<int>("fileMode");
        QTest::addColumn<bool>("underRoot"); // a system program instead of one in the scratch folder
        QTest::addColumn<bool>("written");
        QTest::addColumn<QString>("refused"); // the path named in the reason
        QTest::newRow("system program") << QString() << 0 << true << true << QString();
        QTest::newRow("folder writable by others") << "0777" << 0755 << false << false << "bin";
        QTest::newRow("folder writable by the group") << "0775" << 0755 << false << false << "bin";
        QTest::newRow("program writable by others")
            << "0755" << 0777 << false << false << "bin/tivanel-reminders";
        QTest::newRow("program writable by the group")
            << "0755" << 0775 << false << false << "bin/tivanel-reminders";
    }

    void entryOnlyForASafelyOwnedProgram()
    {
        QFETCH(QString, folderMode);
        QFETCH(int, fileMode);
        QFETCH(bool, underRoot);
        QFETCH(bool, written);
        QFETCH(QString, refused);
        QString program = trueProgram();
        if (!underRoot) {
            const QString folder = m_dir->filePath(QStringLiteral("bin"));
            QVERIFY(QDir().mkpath(folder));
            program = folder + QStringLiteral("/tivanel-reminders");
            QVERIFY(QFile::copy(trueProgram(), program));
            QCOMPARE(::chmod(QFile::encodeName(program).constData(), mode_t(fileMode)), 0);
            QCOMPARE(::chmod(QFile::encodeName(folder).constData(), mode_t(folderMode.toInt(nullptr, 8))), 0);
        }
        QString why;
        QCOMPARE(ReminderAgentControl::safelyOwned(program, &why), written);
        if (!written)
            QCOMPARE(why, m_dir->filePath(refused) + QStringLiteral(" can be changed by other users"));
        const QDBusConnection noBus(QStringLiteral("no such connection"));
        control(noBus, program).remindersStored(list({ true }));
        QCOMPARE(QFile::exists(autostart()), written);
    }

    // A build tree under /tmp: anyone may create that path again once /tmp is cleared.
    void noEntryForAProgramUnderTmp()
    {
        QTemporaryDir build(QStringLiteral("/tmp/tivanel-build-XXXXXX"));
        QVERIFY(build.isValid());
        const QString program = build.filePath(QStringLiteral("tivanel-reminders"));
        QVERIFY(QFile::copy(trueProgram(), program));
        QString why;
        QVERIFY(!ReminderAgentControl::safelyOwned(program, &why));
        QCOMPARE(why, QStringLiteral("/tmp can be changed by other users"));
        const QDBusConnection noBus(QStringLiteral("no such connection"));
        control(noBus, program).remindersStored(list({ true }));
        QVERIFY(!QFile::exists(autostart()));
    }
};

QTEST_GUILESS_MAIN(TestReminderAgentControl)
#include "tst_reminderagentcontrol.moc"
