// One app among processes: tivanel-cli writes the files the running app holds in memory. What it
// changes shows in the app at once, and the app's next change starts from it.

#include "app/appservices.h"
#include "data/appsettings.h"
#include "data/readingsmodel.h"
#include "fixedappearance.h"
#include "platform/keyvaluesuite.h"
#include "scratchdir.h"
#include "ui/appcontext.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTest>

// Each test builds the app's services on a fresh scratch profile. It runs the CLI as a separate
// process on the same files, then waits for the in-memory models to pick up the change.
class TestOtherProcesses : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

    // The four stores under data/. The CLI is pointed at the same data/ through XDG_DATA_HOME, and
    // the tests rely on it opening these same files.
    AppServices::Paths paths() const
    {
        const QString data = m_dir->filePath(QStringLiteral("data"));
        return { data + QStringLiteral("/tivanel/readings.sqlite"),
            data + QStringLiteral("/tivanel/defaults.sqlite"),
            data + QStringLiteral("/group.com.vorn.tivanel/defaults.sqlite"),
            data + QStringLiteral("/tivanel/notifications.sqlite") };
    }

    // The bus address names a socket that does not exist, so the CLI's change can only reach the
    // app through the shared files. The return value is -1 if the CLI does not finish within 60 s,
    // otherwise its exit code. The CLI's error output goes straight to the test log.
    int cli(const QStringList &args) const
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_dir->filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir->filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent/bus"));
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QStringLiteral(TIVANEL_CLI), args);
        if (!process.waitForFinished(60000))
            return -1;
        return process.exitCode();
    }

    static GlucoseReading reading(double mgdl)
    {
        GlucoseReading r;
        r.id = QUuid::createUuid();
        r.valueMgdl = mgdl;
        r.date = QDateTime::currentDateTimeUtc().addSecs(-60);
        return r;
    }

private slots:
    // A new scratch folder for each test, so no test sees another's readings or settings.
    void init()
    {
        m_dir = scratchDir(QStringLiteral("processes"));
        QVERIFY(m_dir->isValid());
    }

    void readingAddedByTheCliShows()
    {
        FixedAppearance light;
        AppServices services(paths(), &light);
        ReadingsModel &readings = *services.context()->readings();
        QVERIFY(readings.insert(reading(101)));
        QCOMPARE(readings.count(), 1);

        QCOMPARE(cli({ QStringLiteral("add"), QStringLiteral("123") }), 0);
        // The model picks up the file change on its own, so the test polls for up to 10 s rather
        // than checking once.
        QTRY_COMPARE_WITH_TIMEOUT(readings.count(), 2, 10000);
        QCOMPARE(readings.readings().first().valueMgdl, 123.0);

        // The app's next change keeps the reading from the terminal.
        QVERIFY(readings.insert(reading(140)));
        QCOMPARE(readings.count(), 3);
        // The store holds all three readings, so the app's own write did not overwrite the CLI's
        // reading.
        QCOMPARE(readings.store().count(), std::optional<qint64>(3));
    }

    // An import from the terminal shows in the running app, and so does its undo.
    void importByTheCliShows()
    {
        FixedAppearance light;
        AppServices services(paths(), &light);
        ReadingsModel &readings = *services.context()->readings();
        QVERIFY(readings.insert(reading(101)));
        const QString file = QString::fromLocal8Bit(qgetenv("TIVANEL_SOURCE_DIR"))
            + QStringLiteral("/tests/imports/fixtures/glooko.csv");
        QCOMPARE(cli({ QStringLiteral("import"), file }), 0);
        // Going from 1 to 4 readings means the fixture file adds 3. The undo below must then take
        // exactly those 3 back out.
        QTRY_COMPARE_WITH_TIMEOUT(readings.count(), 4, 10000);
        QCOMPARE(cli({ QStringLiteral("imports"), QStringLiteral("undo"), QStringLiteral("1") }), 0);
        QTRY_COMPARE_WITH_TIMEOUT(readings.count(), 1, 10000);
        QCOMPARE(readings.readings().first().valueMgdl, 101.0);
    }

    // The app's own writes wake the watch but read nothing again.
    void ownChangesAreNotReadAgain()
    {
        FixedAppearance light;
        AppServices services(paths(), &light);
        ReadingsModel &readings = *services.context()->readings();
        // Spies are attached before the app's own writes, so any reload those writes cause would
        // be counted.
        QSignalSpy resets(&readings, &QAbstractItemModel::modelReset);
        QSignalSpy remindersChanged(services.context()->settings(), &AppSettings::remindersChanged);
        QVERIFY(readings.insert(reading(101)));
        services.context()->settings()->setReminders({ Reminder::makeNew() });
        QCOMPARE(remindersChanged.count(), 1);
        QTest::qWait(500); // past the watch's settling time
        // No model reset and still only the one remindersChanged signal, from the app's own
        // setReminders call.
        QCOMPARE(resets.count(), 0);
        QCOMPARE(remindersChanged.count(), 1);
    }

    void reminderAddedByTheCliShows()
    {
        FixedAppearance light;
        AppServices services(paths(), &light);
        AppSettings &settings = *services.context()->settings();
        Reminder mine = Reminder::makeNew();
        mine.label = QStringLiteral("Mine");
        settings.setReminders({ mine });
        QSignalSpy changed(&settings, &AppSettings::remindersChanged);

        QCOMPARE(cli({ QStringLiteral("reminders"), QStringLiteral("add"), QStringLiteral("21:15"),
                     QStringLiteral("--label"), QStringLiteral("From the terminal") }),
            0);
        QTRY_COMPARE_WITH_TIMEOUT(settings.reminders().size(), 2, 10000);
        // The reload after the CLI's change emits remindersChanged exactly once.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(settings.reminders().at(1).label, QStringLiteral("From the terminal"));
        QCOMPARE(settings.reminders().at(1).hour, 21);

        // A unit changed from elsewhere shows too.
        {
            // A second connection to the same file writes the unit, and the block closes it before
            // the app's value is polled.
            auto other = SqliteKeyValueSuite::open(paths().standardSuite);
            QVERIFY(other);
            QVERIFY(other->setText(QStringLiteral("unit"), QStringLiteral("mmolL")));
        }
        QTRY_COMPARE_WITH_TIMEOUT(settings.unit(), GlucoseUnit::mmolL, 10000);

        // The app's next change starts from the list with the terminal's reminder in it.
        QList<Reminder> list = settings.reminders();
        list[0].isEnabled = false;
        settings.setReminders(list);
        auto stored = SqliteKeyValueSuite::open(paths().standardSuite);
        // A missing key becomes an empty QByteArray. QVERIFY(onDisk) then requires that the stored
        // list actually decoded.
        const std::optional<QList<Reminder>> onDisk
            = decodeReminders(stored->data(QStringLiteral("reminders")).value_or(QByteArray()));
        QVERIFY(onDisk);
        QCOMPARE(onDisk->size(), 2);
        QCOMPARE(onDisk->at(1).label, QStringLiteral("From the terminal"));
    }
};

QTEST_MAIN(TestOtherProcesses)
#include "tst_otherprocesses.moc"
