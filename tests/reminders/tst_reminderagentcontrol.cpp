#include "privatebus.h"
#include "reminders/reminderagentcontrol.h"
#include "scratchdir.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QFile>
#include <QTest>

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

    PrivateBus m_bus;
    std::unique_ptr<QTemporaryDir> m_dir;
    QObject m_agentObject;
    CountingAgent *m_agent = nullptr;

    QString autostart() const { return m_dir->filePath(QStringLiteral("config/autostart/agent.desktop")); }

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

    ReminderAgentControl control(
        const QDBusConnection &bus, const QString &program = QStringLiteral("/bin/true"))
    {
        ReminderAgentControl::Options options;
        options.agentProgram = program;
        options.autostartPath = autostart();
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
            QCOMPARE(file.readAll(), ReminderAgentControl::autostartEntry(QStringLiteral("/bin/true")));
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
        const QString entry = QString::fromUtf8(ReminderAgentControl::autostartEntry(program));
        QVERIFY2(entry.contains(QLatin1Char('\n') + exec), qPrintable(entry));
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
        QVERIFY(agentBus.registerService(QStringLiteral("com.vorn.Tivanel.Reminders")));
        QCOMPARE(agent.remindersStored(list({ true })), ReminderAgentControl::Action::Reloaded);
        QCOMPARE(agent.remindersStored(list({ false })), ReminderAgentControl::Action::Reloaded);
        QCOMPARE(m_agent->reloads, 2);
        QVERIFY(!QFile::exists(autostart()));
    }
};

QTEST_GUILESS_MAIN(TestReminderAgentControl)
#include "tst_reminderagentcontrol.moc"
