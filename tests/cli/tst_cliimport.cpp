// tivanel-cli import and imports through the real binary, each case in a fresh profile: the
// summary, exit codes, the widget snapshot after a change, undo, and a kill in the middle.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

namespace {

// Joins TIVANEL_SOURCE_DIR with the fixtures folder; if the variable is unset the path becomes
// absolute from the filesystem root and the fixture is not found.
QString fixture(const QString &name)
{
    return QString::fromLocal8Bit(qgetenv("TIVANEL_SOURCE_DIR")) + QStringLiteral("/tests/imports/fixtures/")
        + name;
}

// code stays -1 when the run timed out or crashed, so no expected exit code can match it by
// accident.
struct Result {
    int code = -1;
    QString out;
    QString err;
};

// Like the backup tests' profile, but prepare() is public so a test can start the process itself
// and kill it.
class Profile
{
public:
    Profile()
    {
        for (const char *sub : { "data", "cache", "runtime", "config", "state" })
            QDir(m_root.path()).mkdir(QLatin1String(sub));
        // Owner-only runtime folder, as the XDG base directory rules require.
        QFile::setPermissions(path("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    [[nodiscard]] QString path(const char *sub) const { return m_root.filePath(QLatin1String(sub)); }
    [[nodiscard]] QString store() const { return path("data") + QStringLiteral("/tivanel/readings.sqlite"); }

    // Only sets the environment; the caller starts the process, which lets
    // killedImportLeavesTheStoreWhole send it a signal mid-run.
    void prepare(QProcess &process) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), path("data"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), path("cache"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), path("runtime"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), path("config"));
        env.insert(QStringLiteral("XDG_STATE_HOME"), path("state"));
        env.insert(QStringLiteral("HOME"), m_root.path());
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent/bus"));
        process.setProcessEnvironment(env);
    }

    // The timeout is 300000 ms (five minutes), long enough for large imports.
    Result run(const QStringList &args) const
    {
        QProcess process;
        prepare(process);
        process.start(QStringLiteral(TIVANEL_CLI), args);
        Result r;
        if (!process.waitForFinished(300000) || process.exitStatus() != QProcess::NormalExit)
            return r;
        r.code = process.exitCode();
        r.out = QString::fromUtf8(process.readAllStandardOutput());
        r.err = QString::fromUtf8(process.readAllStandardError());
        return r;
    }

    // sqlite3 reads the store as any other program would.
    [[nodiscard]] QString sql(const QString &file, const char *query) const
    {
        // stderr is discarded and the output trimmed, so a single value compares as "5"; if
        // sqlite3 is missing or the query fails, the result is empty and every count comparison
        // fails.
        QProcess sqlite;
        sqlite.start(QStringLiteral("sqlite3"), { file, QString::fromLatin1(query) });
        sqlite.waitForFinished(60000);
        return QString::fromUtf8(sqlite.readAllStandardOutput()).trimmed();
    }
    // Shortcut for queries against the readings store.
    [[nodiscard]] QString sql(const char *query) const { return sql(store(), query); }

private:
    QTemporaryDir m_root;
};

} // namespace

class TestCliImport : public QObject
{
    Q_OBJECT

private slots:
    void importPrintsTheSummaryAndRefreshesTheSnapshot()
    {
        Profile p;
        const Result r = p.run({ QStringLiteral("import"), fixture(QStringLiteral("clarity_mgdl.csv")),
            QStringLiteral("--zone"), QStringLiteral("America/New_York") });
        QCOMPARE(r.code, 0);
        for (const char *line : { "Format:     Dexcom Clarity CSV (clarity)", "Unit:       mg/dL",
                 "Dates:      2024-03-01 08:00 to 2024-03-01 08:15 (America/New_York)",
                 "New:        5 readings", "Duplicates: 1", "Skipped:    8",
                 "line 14: Exercise events are not read", "as import 1" })
            QVERIFY2(r.out.contains(QLatin1String(line)), qPrintable(r.out));
        QCOMPARE(p.sql("SELECT count(*) FROM readings"), "5");
        // The snapshot lives in a separate defaults store; a latestMgdl of 118 shows it was
        // refreshed from the imported readings.
        const QString snapshot
            = p.sql(p.path("data") + QStringLiteral("/group.com.vorn.tivanel/defaults.sqlite"),
                "SELECT CAST(value AS TEXT) FROM entries WHERE key = 'tivanel.snapshot'");
        QVERIFY2(snapshot.contains(QLatin1String("\"latestMgdl\":118")), qPrintable(snapshot));

        // The second import omits --zone; the same five readings are recognised, so nothing is
        // added and the count stays 5.
        const Result again = p.run({ QStringLiteral("import"), fixture(QStringLiteral("clarity_mgdl.csv")) });
        QCOMPARE(again.code, 0);
        QVERIFY(again.out.contains(QLatin1String("Nothing new to import.")));
        QCOMPARE(p.sql("SELECT count(*) FROM readings"), "5");
    }

    void dryRunWritesNothing()
    {
        Profile p;
        const Result r = p.run(
            { QStringLiteral("import"), fixture(QStringLiteral("glooko.csv")), QStringLiteral("--dry-run") });
        QCOMPARE(r.code, 0);
        QVERIFY(r.out.contains(QLatin1String("Dry run: nothing was imported.")));
        QCOMPARE(p.sql("SELECT count(*) FROM readings"), "0");
    }

    // Every row here must end with exit code 2; only the message differs.
    void badInput_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        const QString ambiguous = fixture(QStringLiteral("libreview_ambiguous.csv"));
        QTest::newRow("no file") << QStringList { "import" } << "needs the FILE";
        QTest::newRow("missing file")
            << QStringList { "import", "/nonexistent/x.csv" } << "/nonexistent/x.csv";
        // A file that exists but matches no known format.
        QTest::newRow("unknown format") << QStringList { "import", "/etc/hostname" } << "unknown format";
        QTest::newRow("bad zone") << QStringList { "import", ambiguous, "--zone", "Mars/Olympus" }
                                  << "unknown time zone";
        QTest::newRow("bad order") << QStringList { "import", ambiguous, "--dates", "dym" }
                                   << "--dates takes";
        QTest::newRow("bad format name")
            << QStringList { "import", ambiguous, "--format", "excel" } << "unknown format \"excel\"";
        // Without --dates the ambiguous file is refused, because its day and month cannot be told
        // apart.
        QTest::newRow("day/month unclear")
            << QStringList { "import", ambiguous } << "give --dates dmy or --dates mdy";
        QTest::newRow("undo unknown") << QStringList { "imports", "undo", "7" } << "there is no import 7";
        QTest::newRow("undo without id") << QStringList { "imports", "undo" } << "undo needs one import ID";
    }
    void badInput()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        Profile p;
        const Result r = p.run(args);
        QCOMPARE(r.code, 2);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        // The exists() check comes first so sqlite3 is not run on a missing file; otherwise the
        // store must hold no readings.
        QVERIFY(!QFile::exists(p.store()) || p.sql("SELECT count(*) FROM readings") == QLatin1String("0"));
    }

    void datesGivenImport()
    {
        Profile p;
        const Result r = p.run({ QStringLiteral("import"), fixture(QStringLiteral("libreview_ambiguous.csv")),
            QStringLiteral("--dates"), QStringLiteral("mdy"), QStringLiteral("--zone"),
            QStringLiteral("UTC") });
        QCOMPARE(r.code, 0);
        // With mdy the ambiguous dates are read month first, which the printed range shows.
        QVERIFY2(r.out.contains(QLatin1String("2024-01-03 20:14")), qPrintable(r.out));
        QCOMPARE(p.sql("SELECT count(*) FROM readings"), "2");
    }

    void storeFailureIsExitOne()
    {
        Profile p;
        QDir().mkpath(p.path("data") + QStringLiteral("/tivanel"));
        QFile file(p.store());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Plain text repeated 100 times (2200 bytes) sits where the store should be; failing to
        // open the store gives exit 1, unlike the exit 2 for bad input.
        file.write(QByteArray("not a database at all\n").repeated(100));
        file.close();
        const Result r = p.run({ QStringLiteral("import"), fixture(QStringLiteral("glooko.csv")) });
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains(QLatin1String("cannot open the readings")), qPrintable(r.err));
    }

    void importsListAndUndo()
    {
        Profile p;
        QCOMPARE(p.run({ QStringLiteral("imports") }).out.trimmed(), QStringLiteral("No imports."));
        // Imports are numbered from 1 in order, so glooko.csv (3 readings) is import 1 and
        // tidepool.json (2 readings) is import 2.
        QCOMPARE(p.run({ QStringLiteral("import"), fixture(QStringLiteral("glooko.csv")) }).code, 0);
        QCOMPARE(p.run({ QStringLiteral("import"), fixture(QStringLiteral("tidepool.json")) }).code, 0);
        const Result list = p.run({ QStringLiteral("imports") });
        QCOMPARE(list.code, 0);
        QVERIFY2(list.out.contains(QLatin1String("glooko.csv  glooko  3 added")), qPrintable(list.out));
        QVERIFY2(list.out.contains(QLatin1String("tidepool.json  tidepool  2 added")), qPrintable(list.out));
        // Undoing import 1 removes only its 3 readings and leaves tidepool's 2.
        const Result undo = p.run({ QStringLiteral("imports"), QStringLiteral("undo"), QStringLiteral("1") });
        QCOMPARE(undo.code, 0);
        QVERIFY2(
            undo.out.contains(QLatin1String("Undid import 1: 3 readings removed.")), qPrintable(undo.out));
        QCOMPARE(p.sql("SELECT count(*) FROM readings"), "2");
        QVERIFY(p.run({ QStringLiteral("imports") }).out.contains(QLatin1String("(undone ")));
        const Result twice
            = p.run({ QStringLiteral("imports"), QStringLiteral("undo"), QStringLiteral("1") });
        // A second undo of the same import is refused as bad input, with exit 2.
        QCOMPARE(twice.code, 2);
        QVERIFY(twice.err.contains(QLatin1String("undone already")));
    }

    void helpSaysItAll()
    {
        Profile p;
        const Result r = p.run({ QStringLiteral("import"), QStringLiteral("--help") });
        QCOMPARE(r.code, 0);
        for (const char *text :
            { "--format NAME", "--zone ZONE", "--dates ORDER", "--dry-run", "Exit status", "clarity",
                "libreview", "nightscout", "tidepool", "mysugr", "carelink", "glooko", "imports undo" })
            QVERIFY2(r.out.contains(QLatin1String(text)), text);
        QVERIFY(p.run({ QStringLiteral("--help") }).out.contains(QLatin1String("import FILE")));
    }

    // Killed at any moment, the import leaves the store as it was or with the whole import.
    void killedImportLeavesTheStoreWhole()
    {
        // Builds 100000 rows so the import runs long enough for kills to land while the file is
        // read, during the write and after the commit.
        Profile p;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("big.csv"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(
                "Index,Timestamp (YYYY-MM-DDThh:mm:ss),Event Type,Event Subtype,Patient Info,Device Info,"
                "Source Device ID,Glucose Value (mg/dL),Insulin Value (u),Carb Value (grams)\n");
            // Rows are 300 s apart from this start, so all timestamps differ; row 1 is 00:05:00
            // with value 61. left(19) cuts the ISO text to seconds, and values cycle through 60 to
            // 259 (60 + i % 200).
            QDateTime t(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC);
            QByteArray chunk;
            for (int i = 0; i < 100000; ++i) {
                chunk += QByteArray::number(i) + ','
                    + t.addSecs(qint64(i) * 300).toString(Qt::ISODate).toLatin1().left(19) + ",EGV,,,,dev,"
                    + QByteArray::number(60 + i % 200) + ",,\n";
            }
            file.write(chunk);
        }
        // Creating the store first means the readings and imports tables exist even when a kill
        // lands before the import writes anything.
        QCOMPARE(p.run({ QStringLiteral("imports") }).code, 0); // creates the store
        int whole = 0;
        int before = 0;
        // Kills later and later, from reading the file through the commit, until one comes too late.
        for (const int delay : { 150, 500, 1000, 1700, 2500, 3500, 5000, 7000, 10000, 14000 }) {
            QProcess process;
            p.prepare(process);
            process.start(QStringLiteral(TIVANEL_CLI),
                { QStringLiteral("import"), path, QStringLiteral("--zone"), QStringLiteral("UTC") });
            QVERIFY(process.waitForStarted());
            QTest::qWait(delay);
            // An import already finished has no pid (0), and kill(0) would reach the whole
            // process group: the test runner included.
            if (process.state() == QProcess::Running && process.processId() > 0)
                ::kill(pid_t(process.processId()), SIGKILL);
            // Collects the process whether it was killed or finished on its own.
            process.waitForFinished(60000);
            const QString readings = p.sql("SELECT count(*) FROM readings");
            const QString imports = p.sql("SELECT count(*) FROM imports");
            // The record names the readings it added by their ids' shared start.
            const QString linked = p.sql("SELECT count(*) FROM readings WHERE substr(id, 1, 24) = "
                                         "(SELECT idPrefix FROM imports)");
            QVERIFY2(
                readings == QLatin1String("0") || readings == QLatin1String("100000"), qPrintable(readings));
            // The import record exists exactly when its readings do: never readings without a
            // record, and never a record without them.
            QCOMPARE(imports, readings == QLatin1String("0") ? QStringLiteral("0") : QStringLiteral("1"));
            QCOMPARE(linked, readings);
            QCOMPARE(p.sql("PRAGMA integrity_check"), QStringLiteral("ok"));
            if (readings == QLatin1String("0")) {
                ++before;
            } else {
                ++whole;
                break; // the import is in: later kills have nothing left to cut
            }
        }
        // Neither count is asserted: if every kill lands before the commit, or the first one
        // already comes after it, the test still passes.
        qInfo("kills before the commit: %d, after it: %d", before, whole);
    }
};

// Runs the slots under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestCliImport)
#include "tst_cliimport.moc"
