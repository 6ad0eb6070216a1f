/*
 * Tests that the widget provider reads the snapshot the app stores as JSON in a SQLite suite file
 * under the data home. It reads the file again on each call, gives the empty snapshot whenever the
 * file, table, key, kind or JSON is unusable, and shows only the sample in previews. A local
 * helper writes the suite as the app does, in WAL mode and with its own connection, so reads are
 * tested against a file another connection still holds open. init wipes the app group folder
 * before every test, and the timeline rows expect TZ set to America/New_York.
 */
#include "widget/snapshotloader.h"
#include "widget/tivanelprovider.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <sqlite3.h>

using namespace WidgetExt;

namespace {

// A complete record that decodes: a latest value of 250 against targets 70 to 180, two readings
// today and two recent points. Tests make variants of it by replacing text.
const QByteArray storedJson
    = R"({"latestMgdl":250,"latestDate":737000000,"useMmol":false,"targetLow":70,"targetHigh":180,)"
      R"("timeInRangePct":40,"readingsToday":2,"recent":[{"t":736990000,"v":150},{"t":737000000,"v":250}]})";

// Writes the suite the way the app lays it out, with its own connection to SQLite.
class SuiteFile
{
public:
    // Creates the parent folder first, because SQLite will not create directories. CREATE TABLE IF
    // NOT EXISTS lets a second SuiteFile on the same path reuse an existing table, and the CHECK
    // limits kind to four values.
    explicit SuiteFile(const QString &path)
        : m_path(path)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        sqlite3_open_v2(
            QFile::encodeName(path).constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        // WAL mode matches the app's file, so later writes can stay in the -wal file until a
        // checkpoint.
        exec("PRAGMA journal_mode=WAL");
        exec("CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY, "
             "kind TEXT CHECK(kind IN ('text','number','boolean','data')), value)");
    }
    ~SuiteFile() { sqlite3_close_v2(m_db); }

    // INSERT OR REPLACE makes a second put with the same key overwrite the row, which is how tests
    // act out the app writing again. Returns true only when the step ends with SQLITE_DONE.
    bool put(const char *kind, const QByteArray &value, const char *key = "tivanel.snapshot")
    {
        sqlite3_stmt *statement = nullptr;
        sqlite3_prepare_v2(m_db, "INSERT OR REPLACE INTO entries(key, kind, value) VALUES(?1, ?2, ?3)", -1,
            &statement, nullptr);
        sqlite3_bind_text(statement, 1, key, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(statement, 2, kind, -1, SQLITE_TRANSIENT);
        // Only the data kind is bound as a blob; any other kind stores the same bytes as text,
        // which the provider must reject.
        if (qstrcmp(kind, "data") == 0)
            sqlite3_bind_blob(statement, 3, value.constData(), int(value.size()), SQLITE_TRANSIENT);
        else
            sqlite3_bind_text(statement, 3, value.constData(), int(value.size()), SQLITE_TRANSIENT);
        const bool done = sqlite3_step(statement) == SQLITE_DONE;
        sqlite3_finalize(statement);
        return done;
    }
    // The result of sqlite3_exec is discarded, so callers cannot tell whether the statement ran.
    void exec(const char *sql) { sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr); }

private:
    QString m_path;
    sqlite3 *m_db = nullptr;
};

} // namespace

class TestWidgetProvider : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The test environment must supply XDG_DATA_HOME, and everything these tests touch lives
        // beneath it.
        m_home = qEnvironmentVariable("XDG_DATA_HOME");
        QVERIFY(!m_home.isEmpty());
        // Removing the whole group folder means each test starts with a suite that does not exist
        // yet.
        QDir(m_home + QStringLiteral("/group.com.vorn.tivanel")).removeRecursively();
        m_suite = SnapshotLoader::suitePath(m_home);
    }

    void suiteLivesInTheAppGroupFolder()
    {
        QCOMPARE(m_suite, m_home + QStringLiteral("/group.com.vorn.tivanel/defaults.sqlite"));
    }

    void placeholderIsTheSampleDatedNow()
    {
        const TivanelEntry entry = TivanelProvider::placeholder(m_now);
        QCOMPARE(entry.date, m_now);
        QCOMPARE(entry.snap, TivanelSnapshot::sample(m_now));
    }

    void readsTheStoredSnapshotAfresh()
    {
        SuiteFile suite(m_suite);
        QVERIFY(suite.put("data", storedJson));
        // One provider object serves both reads below, so any caching would show up as the stale
        // 250.
        const TivanelProvider provider(m_home);
        QCOMPARE(provider.loadSnapshot().latestMgdl, std::optional<double>(250));

        // The app writes again while the widget's process lives on: nothing is cached.
        QByteArray newer = storedJson;
        newer.replace("\"latestMgdl\":250", "\"latestMgdl\":95");
        QVERIFY(suite.put("data", newer));
        QCOMPARE(provider.loadSnapshot().latestMgdl, std::optional<double>(95));
        // snapshot(false, ...) is the non-preview path and must see the same fresh value.
        QCOMPARE(provider.snapshot(false, m_now).snap.latestMgdl, std::optional<double>(95));
    }

    void previewNeverShowsUserData()
    {
        SuiteFile suite(m_suite);
        QVERIFY(suite.put("data", storedJson));
        // Passing true asks for a preview, which must return the sample dated now even though user
        // data is stored.
        const TivanelEntry entry = TivanelProvider(m_home).snapshot(true, m_now);
        QCOMPARE(entry.date, m_now);
        QCOMPARE(entry.snap, TivanelSnapshot::sample(m_now));
    }

    void timelineIsOneEntryReloadedAnHourLater_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QTime>("wallClockAfter");
        // Each row pairs a local time with the wall-clock time expected exactly 3600 s later.
        QTest::newRow("an ordinary morning") << QDateTime(QDate(2024, 5, 14), QTime(9, 30)) << QTime(10, 30);
        // The first 01:30 of the night the clocks go back in New York: an hour later it is 01:30 again.
        QTest::newRow("clocks go back")
            << QDateTime::fromString(QStringLiteral("2024-11-03T01:30:00-04:00"), Qt::ISODate).toLocalTime()
            << QTime(1, 30);
        // In this zone 02:00 to 03:00 does not exist that night, so an hour after 01:30 reads
        // 03:30.
        QTest::newRow("clocks go forward") << QDateTime(QDate(2024, 3, 10), QTime(1, 30)) << QTime(3, 30);
    }

    void timelineIsOneEntryReloadedAnHourLater()
    {
        QFETCH(QDateTime, now);
        QFETCH(QTime, wallClockAfter);
        // The expected wall-clock times hold only in this zone, so the environment must set TZ.
        QCOMPARE(qEnvironmentVariable("TZ"), QStringLiteral("America/New_York"));
        SuiteFile suite(m_suite);
        QVERIFY(suite.put("data", storedJson));
        const TivanelProvider::Timeline timeline = TivanelProvider(m_home).timeline(now);
        QCOMPARE(timeline.entries.size(), 1);
        QCOMPARE(timeline.entries.first().date, now);
        QCOMPARE(timeline.entries.first().snap.latestMgdl, std::optional<double>(250));
        // The reload point is measured in elapsed milliseconds rather than wall-clock hours, so it
        // stays one real hour after now across both clock changes.
        QCOMPARE(now.msecsTo(timeline.reloadAfter), 3600 * 1000);
        QCOMPARE(timeline.reloadAfter.toLocalTime().time(), wallClockAfter);
    }

    void unusableStoresGiveTheEmptySnapshot_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::newRow("no suite file") << "none";
        QTest::newRow("suite without the key") << "other key";
        QTest::newRow("key holds text") << "text";
        QTest::newRow("key holds broken JSON") << "broken";
        QTest::newRow("JSON missing readingsToday") << "partial";
        QTest::newRow("file is not a database") << "garbage";
        QTest::newRow("database without the table") << "no table";
        QTest::newRow("suite path is a folder") << "folder";
    }

    void unusableStoresGiveTheEmptySnapshot()
    {
        QFETCH(QString, setup);
        // The parent folder is created for every row so that the garbage row can write its file.
        QDir().mkpath(QFileInfo(m_suite).absolutePath());
        if (setup == QLatin1String("other key")) {
            QVERIFY(SuiteFile(m_suite).put("data", storedJson, "unit"));
        } else if (setup == QLatin1String("text")) {
            QVERIFY(SuiteFile(m_suite).put("text", storedJson));
        } else if (setup == QLatin1String("broken")) {
            // The first 50 bytes cut the JSON off mid-record, so it no longer parses.
            QVERIFY(SuiteFile(m_suite).put("data", storedJson.left(50)));
        } else if (setup == QLatin1String("partial")) {
            QVERIFY(
                SuiteFile(m_suite).put("data", QByteArray(storedJson).replace("\"readingsToday\":2,", "")));
        } else if (setup == QLatin1String("garbage")) {
            QFile file(m_suite);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(4096, 'x'));
        } else if (setup == QLatin1String("no table")) {
            // The constructor creates the table, so dropping it leaves a valid database with no
            // entries table.
            SuiteFile(m_suite).exec("DROP TABLE entries");
        } else if (setup == QLatin1String("folder")) {
            // Making the suite path a directory means the path exists but cannot be opened as a
            // database.
            QVERIFY(QDir().mkpath(m_suite));
        }
        const TivanelProvider provider(m_home);
        QCOMPARE(provider.loadSnapshot(), TivanelSnapshot::empty());
        // The timeline's single entry must carry the same empty snapshot.
        QCOMPARE(provider.timeline(m_now).entries.first().snap, TivanelSnapshot::empty());
        // When there was no file, reading must not leave a database behind.
        if (setup == QLatin1String("none"))
            QVERIFY2(!QFileInfo::exists(m_suite), "the widget must never create the suite");
    }

    void readsWhileTheAppHoldsTheSuiteOpen()
    {
        // The app keeps its connection; the newest value may still sit in the write-ahead log.
        SuiteFile suite(m_suite);
        // Turning off automatic checkpoints keeps the new row in the -wal file while this
        // connection stays open.
        suite.exec("PRAGMA wal_autocheckpoint=0");
        QVERIFY(suite.put("data", storedJson));
        QVERIFY(QFileInfo::exists(m_suite + QStringLiteral("-wal")));
        // A readingsToday of 2 can only come from the row still held in the log.
        QCOMPARE(TivanelProvider(m_home).loadSnapshot().readingsToday, 2);
    }

    void readOnlySuiteIsRead()
    {
        {
            SuiteFile suite(m_suite);
            QVERIFY(suite.put("data", storedJson));
            // Switching back to the DELETE journal before closing leaves one file with no -wal or
            // -shm beside it, so the read below needs only the main file.
            suite.exec("PRAGMA journal_mode=DELETE");
        }
        // With owner read-only permission, the provider has to open the file without write access.
        QVERIFY(QFile::setPermissions(m_suite, QFileDevice::ReadOwner));
        QCOMPARE(TivanelProvider(m_home).loadSnapshot().timeInRangePct, 40);
        QFile::setPermissions(m_suite, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

private:
    QString m_home;
    QString m_suite;
    // Fixed local time, with no zone given, used by the preview and fallback tests.
    const QDateTime m_now { QDate(2024, 5, 14), QTime(9, 30) };
};

QTEST_GUILESS_MAIN(TestWidgetProvider)
#include "tst_widgetprovider.moc"
