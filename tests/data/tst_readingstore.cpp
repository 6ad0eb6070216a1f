/*
 * Exercises ReadingStore and ReadingReader against real SQLite files, checking results both
 * through the store's own calls and through the sqlite3 shell via sqliteCli, so every write must
 * already be visible to a separate process. Most slots open their own file from freshPath, insert
 * readings built by makeReading with times from ny, and compare what comes back. Paged reads chain
 * through ReadingKey: fetchRecent or fetchOlder return a page whose last key is passed to the next
 * fetchOlder, and the joined pages must equal fetchAll's newest-first order exactly. Other slots
 * cover refused input, foreign or damaged files, schema migration, concurrent first opens, the
 * change count and a writer killed mid-burst.
 */
#include "atonce.h"
#include "data/readingstore.h"
#include "fileinfo.h"
#include "readings.h"
#include "sqlitecli.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <cmath>
#include <csignal>
#include <limits>
#include <sys/stat.h>

namespace {

// Builds a time in a fixed named zone, so expected instants and orderings do not depend on the
// zone of the machine running the tests; ms sets the millisecond part.
QDateTime ny(int y, int mo, int d, int h, int mi, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, 0, ms), QTimeZone("America/New_York"));
}

// Reduces readings to their ids in the same order, so an order check compares only identity and
// position.
QList<QUuid> idsOf(const QList<GlucoseReading> &readings)
{
    QList<QUuid> ids;
    for (const GlucoseReading &r : readings)
        ids.append(r.id);
    return ids;
}

} // namespace

class TestReadingStore : public QObject
{
    Q_OBJECT

private:
    // Every test file lives under this directory, which QTemporaryDir removes when the test object
    // is destroyed; a failed creation is caught in initTestCase.
    QTemporaryDir m_dir { qEnvironmentVariable("HOME") + QStringLiteral("/store-XXXXXX") };
    // Counter behind freshPath; it only grows, so no two calls in one run share a file, even
    // across data rows of one slot.
    int m_serial = 0;

    // Each call yields a new, not yet existing file name, so every test or data row starts from an
    // empty store.
    QString freshPath() { return m_dir.filePath(QStringLiteral("readings-%1.sqlite").arg(++m_serial)); }

private slots:
    // Without a valid directory every path below would point nowhere, so this is checked before
    // any slot runs.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // Pins the on-disk format other programs rely on: schema version, WAL journaling, column
    // names, types and NOT NULL flags in order, and the two indexes.
    void newStoreHasTheDocumentedSchema()
    {
        // The path sits in a subdirectory that does not exist yet, so open must create the
        // directory as well as the file.
        const QString path = m_dir.filePath(QStringLiteral("fresh/readings.sqlite"));
        auto store = ReadingStore::open(path);
        QVERIFY(store);
        QCOMPARE(store->path(), path);
        QCOMPARE(sqliteCli(path, "PRAGMA user_version"), QString::number(ReadingStore::schemaVersion));
        QCOMPARE(sqliteCli(path, "PRAGMA journal_mode"), "wal");
        QCOMPARE(sqliteCli(path,
                     "SELECT name || ' ' || type || ' ' || \"notnull\" FROM pragma_table_info('readings')"),
            "id TEXT 1\nvalueMgdl REAL 1\ndate REAL 1\nmealContextRaw TEXT 0\ncarbs REAL 0\n"
            "insulin REAL 0\nmedication TEXT 0\nnotes TEXT 0\nfromHealthKit INTEGER 1");
        // The date index covers just the date column, which backs the newest-first reads.
        QCOMPARE(
            sqliteCli(path, "SELECT group_concat(name) FROM pragma_index_info('readings_date')"), "date");
        // The id index is not unique: the same id may appear on several rows, which
        // updateAndRemoveTouchEveryRowWithTheId relies on.
        QCOMPARE(sqliteCli(
                     path, "SELECT \"unique\" FROM pragma_index_list('readings') WHERE name = 'readings_id'"),
            "0");

        // Both the database file and the directory open created must be private to the owner: 0600
        // for the file, 0700 for the directory.
        struct stat st {
        };
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
        QCOMPARE(st.st_mode & 0777, mode_t(0600));
        QCOMPARE(::stat(QFile::encodeName(m_dir.filePath("fresh")).constData(), &st), 0);
        QCOMPARE(st.st_mode & 0777, mode_t(0700));
    }

    // Checks the round trip of every field, from a set reading and from a bare one, through a
    // commit, a close and a reopen.
    void everyFieldIsStoredAndCommittedAtOnce()
    {
        const QString path = freshPath();
        auto store = ReadingStore::open(path);
        QVERIFY(store);
        GlucoseReading reading = makeReading(109.91102, ny(2024, 3, 13, 10, 0, 123));
        // A fixed lower-case id, so the expected row can show how the store writes it: upper case,
        // without braces.
        reading.id = QUuid::fromString(QStringLiteral("1b4e28ba-2fa1-11d2-883f-0016d3cca427"));
        reading.setMealContext(MealContext::afterMeal);
        reading.carbs = 42.5;
        reading.insulin = 4.0;
        reading.medication = QStringLiteral("metformin");
        // Notes full of quotes and SQL must come back verbatim, not change the table.
        reading.notes = QStringLiteral("pizza 'n' \"cola\"; DROP TABLE readings;");
        reading.fromHealthKit = true;
        QVERIFY(store->insert(reading));

        // Another process sees the row while our connection is still open: it was committed.
        QCOMPARE(sqliteCli(path,
                     "SELECT id, valueMgdl, printf('%.3f', date), mealContextRaw, carbs, insulin, "
                     "medication, notes, fromHealthKit FROM readings"),
            "1B4E28BA-2FA1-11D2-883F-0016D3CCA427|109.91102|1710338400.123|afterMeal|42.5|4.0|metformin|"
            "pizza 'n' \"cola\"; DROP TABLE readings;|1");

        // A reading that leaves every optional field unset; the shell check below expects NULLs
        // and fromHealthKit 0 for it.
        GlucoseReading bare = makeReading(80, ny(2024, 3, 12, 7, 5));
        QVERIFY(store->insert(bare));
        QCOMPARE(sqliteCli(path,
                     "SELECT count(*) FROM readings WHERE mealContextRaw IS NULL AND carbs IS NULL AND "
                     "insulin IS NULL AND medication IS NULL AND notes IS NULL AND fromHealthKit = 0"),
            "1");

        // Closing the first store before reopening makes the second read come from the file alone.
        store.reset();
        auto reopened = ReadingStore::open(path);
        QVERIFY(reopened);
        const auto all = reopened->fetchAll();
        QVERIFY(all);
        QCOMPARE(all->size(), 2);
        // Index 0 is the later-dated reading because fetchAll returns newest first.
        QCOMPARE(all->at(0), reading);
        // Pins the millisecond part: the stored date shown above ends in .123 seconds and must
        // come back as the same epoch milliseconds.
        QCOMPARE(all->at(0).date.toMSecsSinceEpoch(), reading.date.toMSecsSinceEpoch());
        QCOMPARE(all->at(1), bare);
        QCOMPARE(reopened->count(), 2);
    }

    // Non-finite carbs or insulin are accepted and stored as NULL; a glucose value that is NaN,
    // infinite, zero or negative makes the whole reading refused.
    void nonFiniteNumbersAreNeverStored_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("extra");
        QTest::addColumn<bool>("accepted");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("NaN carbs and insulin") << 100.0 << nan << true;
        QTest::newRow("infinite carbs and insulin") << 100.0 << inf << true;
        QTest::newRow("negative infinity") << 100.0 << -inf << true;
        QTest::newRow("NaN value") << nan << 1.0 << false;
        QTest::newRow("infinite value") << inf << 1.0 << false;
        QTest::newRow("zero value") << 0.0 << 1.0 << false;
        QTest::newRow("negative value") << -5.0 << 1.0 << false;
    }
    // Each row tries a single insert, a batch holding the same reading, and then update.
    void nonFiniteNumbersAreNeverStored()
    {
        QFETCH(double, value);
        QFETCH(double, extra);
        QFETCH(bool, accepted);
        const QString path = freshPath();
        auto store = ReadingStore::open(path);
        QVERIFY(store);
        GlucoseReading reading = makeReading(value, ny(2024, 1, 2, 3, 4));
        reading.carbs = extra;
        reading.insulin = extra;
        QCOMPARE(store->insert(reading), accepted);
        // The batch puts a valid reading first, so a refused batch proves that the valid row was
        // not kept either.
        QCOMPARE(store->insert(QList<GlucoseReading> { makeReading(90, ny(2024, 1, 1, 1, 1)), reading }),
            accepted);
        if (!accepted) {
            QVERIFY(!store->lastError().isEmpty());
            // Zero rows after both attempts: neither the single insert nor the valid half of the
            // batch reached the file.
            QCOMPARE(sqliteCli(path, "SELECT count(*) FROM readings"), "0");
            QVERIFY(!store->update(reading));
            return;
        }
        // Three rows: the single insert plus both batch rows, all with carbs and insulin NULL
        // since the extra value is non-finite in every accepted case.
        QCOMPARE(
            sqliteCli(path, "SELECT count(*) FROM readings WHERE carbs IS NULL AND insulin IS NULL"), "3");
        // Updates clean numbers the same way.
        reading.carbs = 10;
        // The reading was inserted twice with one id, so update writes both copies; the count
        // below is back to 3 only if each copy had carbs 10 and then NULL again.
        QVERIFY(store->update(reading));
        reading.carbs = extra;
        QVERIFY(store->update(reading));
        QCOMPARE(sqliteCli(path, "SELECT count(*) FROM readings WHERE carbs IS NULL"), "3");
    }

    // A reading with a null date or a null id is refused, and no row is left behind.
    void invalidDateOrIdIsRefused()
    {
        auto store = ReadingStore::open(freshPath());
        QVERIFY(store);
        QVERIFY(!store->insert(makeReading(100, QDateTime())));
        GlucoseReading noId = makeReading(100, ny(2024, 1, 1, 0, 0));
        noId.id = QUuid();
        QVERIFY(!store->insert(noId));
        QCOMPARE(store->count(), 0);
    }

    // Order is by date, newest first, and among equal dates the row inserted later comes first.
    void readsNewestFirstWithLaterInsertFirstOnTies()
    {
        auto store = ReadingStore::open(freshPath());
        QVERIFY(store);
        const GlucoseReading a = makeReading(100, ny(2024, 3, 1, 8, 0));
        const GlucoseReading b = makeReading(110, ny(2024, 3, 2, 8, 0));
        // Same date as a but inserted afterwards, so the expected order puts c before a.
        const GlucoseReading c = makeReading(120, ny(2024, 3, 1, 8, 0));
        const GlucoseReading d = makeReading(130, ny(2024, 2, 28, 23, 59));
        QVERIFY(store->insert(a));
        QVERIFY(store->insert(QList<GlucoseReading> { b, c, d }));
        // fetchAll can also report each row's rowid, in the same order as the readings.
        QList<qint64> rowIds;
        const auto all = store->fetchAll(&rowIds);
        QVERIFY(all);
        QCOMPARE(idsOf(*all), (QList<QUuid> { b.id, c.id, a.id, d.id }));
        QCOMPARE(rowIds.size(), 4);
        // Positions 1 and 2 are c and a with equal dates; the higher rowid coming first is what
        // breaks the tie.
        QVERIFY(rowIds.at(1) > rowIds.at(2));
    }

    // Pages read from the top, by the store and by a second connection, add up to the full read:
    // none skipped or repeated where a page ends in the middle of equal dates.
    void pagesAddUpToTheFullRead_data()
    {
        // Page sizes chosen against 40 rows in runs of four equal dates: 3 and 7 end pages inside
        // a run, 40 and 1000 return everything on one page.
        QTest::addColumn<int>("pageSize");
        QTest::newRow("one row") << 1;
        QTest::newRow("ends inside runs of ties") << 3;
        QTest::newRow("uneven") << 7;
        QTest::newRow("exactly everything") << 40;
        QTest::newRow("more than everything") << 1000;
    }
    // Pages are read both through the store's own connection and through a separate reader, and
    // each way must reproduce fetchAll.
    void pagesAddUpToTheFullRead()
    {
        QFETCH(int, pageSize);
        const QString path = freshPath();
        auto store = ReadingStore::open(path);
        QVERIFY(store);
        QList<GlucoseReading> readings;
        for (int i = 0; i < 40; ++i) // ten dates, four readings on each, inserted out of order
            readings.append(makeReading(60 + i, ny(2024, 3, 1, 8, 0).addSecs(qint64((i * 7) % 10) * 3600)));
        // Some rows carry equal or set text fields, so rows of one date do not all compare alike.
        readings[5].notes = QStringLiteral("same");
        readings[6].notes = QStringLiteral("same");
        readings[7].notes = QString();
        readings[8].medication = QStringLiteral("metformin");
        QVERIFY(store->insert(readings));
        QList<qint64> allRowIds;
        const auto all = store->fetchAll(&allRowIds);
        QVERIFY(all);
        QCOMPARE(all->size(), 40);

        std::unique_ptr<ReadingReader> reader = ReadingReader::open(path);
        QVERIFY(reader);
        // countOlder counts the rows after a key; from the top key that is every row.
        QCOMPARE(reader->countOlder(ReadingKey::top()), 40);
        for (const bool ownConnection : { true, false }) {
            QList<GlucoseReading> joined;
            QList<qint64> joinedRowIds;
            ReadingKey after = ReadingKey::top();
            for (int pages = 0;; ++pages) {
                // Bounds the loop: even at page size 1, 40 rows need at most 41 fetches, so more
                // means the key never advanced.
                QVERIFY(pages <= 40);
                const auto page = ownConnection ? store->fetchOlder(after, pageSize)
                                                : reader->fetchOlder(after, pageSize);
                QVERIFY(page);
                QCOMPARE(page->readings.size(), page->rowIds.size());
                QVERIFY(page->readings.size() <= pageSize);
                joined += page->readings;
                joinedRowIds += page->rowIds;
                if (!page->rowIds.isEmpty())
                    QCOMPARE(page->last.rowId, page->rowIds.last());
                if (page->end)
                    break;
                // Only the final page may be short; any earlier page is full.
                QCOMPARE(page->readings.size(), pageSize);
                // After each page, the reader counts exactly the rows not yet joined, e.g. 37
                // after the first page of 3.
                QCOMPARE(reader->countOlder(page->last), 40 - joined.size());
                after = page->last;
            }
            // Equal lists mean no row skipped or repeated, and the order matches the full read.
            QCOMPARE(joined, *all);
            QCOMPARE(joinedRowIds, allRowIds);
        }
    }

    // The recent page: everything dated from the cutoff on (ties at the cutoff included), topped
    // up with older rows to the minimum, and complete up to where the next page starts.
    void recentPageHoldsTheCutoffAndTheMinimum_data()
    {
        // since is the cutoff, atLeast the minimum number of rows, expected how many newest rows
        // the page holds, and end whether the page claims to be the last.
        QTest::addColumn<QDateTime>("since");
        QTest::addColumn<int>("atLeast");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("end");
        // Rows, newest first: 3/5 x2, 3/4 x2, 3/3 x2, 3/2 x2, 3/1 x2.
        QTest::newRow("cutoff between days") << ny(2024, 3, 3, 12, 0) << 1 << 4 << false;
        // Day-3 rows are at 8:00, equal to the cutoff, so both are kept: 2 + 2 + 2 = 6 rows.
        QTest::newRow("cutoff on a date with two rows") << ny(2024, 3, 3, 8, 0) << 1 << 6 << false;
        // The cutoff at 12:00 on day 5 falls after its 8:00 rows, so it selects none; the minimum
        // of 5 then takes both day-5 and day-4 rows and one of the two day-3 rows, ending inside a
        // tie.
        QTest::newRow("topped up to the minimum") << ny(2024, 3, 5, 12, 0) << 5 << 5 << false;
        QTest::newRow("minimum below what the cutoff gives") << ny(2024, 3, 2, 8, 0) << 3 << 8 << false;
        // Asking for 11 of 10 rows returns all 10 and marks the page as the end.
        QTest::newRow("minimum beyond every row") << ny(2024, 3, 6, 0, 0) << 11 << 10 << true;
        // All ten rows are dated after the cutoff, yet the test expects end false here; the
        // following fetchOlder must then return nothing more.
        QTest::newRow("cutoff before every row") << ny(2024, 2, 1, 0, 0) << 0 << 10 << false;
        // Neither the cutoff nor the minimum selects a row, so the page is empty and its last key
        // must still lead fetchOlder to all ten rows.
        QTest::newRow("cutoff after every row, no minimum") << ny(2024, 4, 1, 0, 0) << 0 << 0 << false;
    }
    void recentPageHoldsTheCutoffAndTheMinimum()
    {
        QFETCH(QDateTime, since);
        QFETCH(int, atLeast);
        QFETCH(int, expected);
        QFETCH(bool, end);
        auto store = ReadingStore::open(freshPath());
        QVERIFY(store);
        // Each day appears twice, inserted out of order, all at 8:00, with the value 100 plus the
        // day.
        for (int day : { 3, 1, 5, 2, 4, 4, 2, 5, 1, 3 })
            QVERIFY(store->insert(makeReading(100 + day, ny(2024, 3, day, 8, 0))));
        QList<qint64> allRowIds;
        const auto all = store->fetchAll(&allRowIds);
        QVERIFY(all);

        const auto recent = store->fetchRecent(since, atLeast);
        QVERIFY(recent);
        QCOMPARE(recent->readings, all->mid(0, expected));
        QCOMPARE(recent->rowIds, allRowIds.mid(0, expected));
        QCOMPARE(recent->end, end);
        // The rest must follow on from the recent page's last key with no gap or overlap, which
        // checks the key on every row set above.
        const auto rest = store->fetchOlder(recent->last, 100);
        QVERIFY(rest);
        QCOMPARE(rest->readings, all->mid(expected));
        QVERIFY(rest->end);
    }

    // Ids written by hand or by another program in any form Qt reads come back as Qt reads them.
    void idsInAnyFormReadBack_data()
    {
        // Texts written straight into the id column, including ones QUuid cannot parse.
        QTest::addColumn<QString>("text");
        QTest::newRow("lower case") << "1b4e28ba-2fa1-11d2-883f-0016d3cca427";
        QTest::newRow("mixed case") << "1B4E28BA-2fa1-11D2-883F-0016d3cca427";
        QTest::newRow("braces") << "{1B4E28BA-2FA1-11D2-883F-0016D3CCA427}";
        QTest::newRow("a letter beyond f") << "1B4E28BA-2FA1-11D2-883F-0016D3CCA42G";
        QTest::newRow("dashes misplaced") << "1B4E28BA2-FA1-11D2-883F-0016D3CCA427";
        QTest::newRow("no dashes") << "1B4E28BA2FA111D2883F0016D3CCA427";
        QTest::newRow("empty") << "";
        QTest::newRow("not hex at all") << "this is not an identifier at all!!!!";
    }
    void idsInAnyFormReadBack()
    {
        QFETCH(QString, text);
        const QString path = freshPath();
        auto store = ReadingStore::open(path);
        QVERIFY(store);
        // The row is written by the shell, bypassing the store, so the store must read text it did
        // not produce.
        QVERIFY(sqliteCli(path,
            QStringLiteral(
                "INSERT INTO readings (id, valueMgdl, date, fromHealthKit) VALUES ('%1', 100, 0, 0)")
                .arg(text)));
        const auto all = store->fetchAll();
        QVERIFY(all);
        QCOMPARE(all->size(), 1);
        // For text QUuid cannot parse, fromString gives the null id, so the row still comes back,
        // with that null id.
        QCOMPARE(all->first().id, QUuid::fromString(text));
    }

    // A reader on its own connection sees rows committed after it opened, and stops with an error
    // once its cancel flag is set.
    void readerSeesWhatWasCommittedAndStopsWhenCancelled()
    {
        const QString path = freshPath();
        auto store = ReadingStore::open(path);
        QVERIFY(store);
        std::atomic<bool> cancelled = false;
        // The reader keeps the address of cancelled, so the flag must outlive it; here both live
        // to the end of the slot.
        std::unique_ptr<ReadingReader> reader = ReadingReader::open(path, &cancelled);
        QVERIFY(reader);
        // Before any insert, the first page is already the end.
        QVERIFY(reader->fetchOlder(ReadingKey::top(), 10)->end);
        QList<GlucoseReading> readings;
        for (int i = 0; i < 5000; ++i)
            readings.append(makeReading(100, ny(2024, 3, 1, 8, 0).addSecs(i)));
        QVERIFY(store->insert(readings));
        const auto page = reader->fetchOlder(ReadingKey::top(), 10000);
        QVERIFY(page);
        QCOMPARE(page->readings.size(), 5000);
        QVERIFY(page->end);

        // After the flag is set, both fetchOlder and countOlder fail, and the error names the
        // file.
        cancelled = true;
        QVERIFY(!reader->fetchOlder(ReadingKey::top(), 10000));
        QVERIFY(!reader->countOlder(ReadingKey::top()));
        QVERIFY(reader->lastError().contains(path));

        // A reader does not create a missing file; it fails instead.
        QVERIFY(!ReadingReader::open(m_dir.filePath(QStringLiteral("missing.sqlite"))));
    }

    // Update and remove act on every row with the id, not just one, and fail when no row has it.
    void updateAndRemoveTouchEveryRowWithTheId()
    {
        const QString path = freshPath();
        auto store = ReadingStore::open(path);
        QVERIFY(store);
        GlucoseReading twin = makeReading(100, ny(2024, 3, 1, 8, 0));
        const GlucoseReading other = makeReading(150, ny(2024, 3, 1, 9, 0));
        // The twin is inserted twice, giving two rows with one id.
        QVERIFY(store->insert(QList<GlucoseReading> { twin, twin, other }));

        twin.valueMgdl = 140;
        twin.notes = QStringLiteral("edited");
        QList<qint64> updated;
        // The out-list receives the rowids of the rows changed; the shell query below must list
        // the same two rowids.
        QVERIFY(store->update(twin, &updated));
        QCOMPARE(sqliteCli(path,
                     QStringLiteral("SELECT group_concat(rowid, ' ') FROM (SELECT rowid FROM readings WHERE "
                                    "id = '%1' ORDER BY rowid)")
                         .arg(twin.id.toString(QUuid::WithoutBraces).toUpper())),
            QStringLiteral("%1 %2")
                .arg(std::min(updated.value(0), updated.value(1)))
                .arg(std::max(updated.value(0), updated.value(1))));
        QCOMPARE(
            sqliteCli(path, "SELECT count(*) FROM readings WHERE valueMgdl = 140 AND notes = 'edited'"), "2");

        const GlucoseReading stranger = makeReading(90, ny(2024, 3, 1, 9, 0));
        // A reading whose id is in no row: both update and remove report failure, and the error
        // names the file.
        QVERIFY(!store->update(stranger));
        QVERIFY(!store->remove(stranger.id));
        QVERIFY(store->lastError().contains(path));

        QVERIFY(store->remove(twin.id));
        QCOMPARE(idsOf(*store->fetchAll()), QList<QUuid> { other.id });
        // removeAll succeeds again on an already empty table.
        QVERIFY(store->removeAll());
        QVERIFY(store->removeAll());
        QCOMPARE(store->count(), 0);
    }

    // Files the store must not take over: a plain text file, a newer schema, another program's
    // tables, and a current version number without the readings table.
    void foreignFilesAreRefusedAndLeftUntouched_data()
    {
        QTest::addColumn<QByteArray>("setup"); // SQL for the sqlite3 shell, or text for a plain file
        QTest::addColumn<bool>("isDatabase");
        QTest::addColumn<QString>("reason");
        QTest::newRow("not a database")
            << QByteArray("date,value\n2024-03-01,100\n").repeated(200) << false << "not a database";
        QTest::newRow("newer schema")
            << QByteArray("CREATE TABLE readings (id TEXT, later TEXT); "
                          "INSERT INTO readings VALUES ('x', 'y'); PRAGMA user_version = 99;")
            << true << "newer version";
        QTest::newRow("other program's tables")
            << QByteArray("CREATE TABLE notes (body TEXT); INSERT INTO notes VALUES ('keep me');") << true
            << "not a Tivanel readings database";
        QTest::newRow("current version without our table")
            << QByteArray("CREATE TABLE notes (body TEXT); PRAGMA user_version = 1;") << true
            << "not a Tivanel readings database";
        // A newer schema in WAL mode must also stay byte for byte as it was.
        QTest::newRow("newer schema in WAL mode") << QByteArray(
            "PRAGMA journal_mode = WAL; CREATE TABLE readings (id TEXT); PRAGMA user_version = 7;")
                                                  << true << "newer version";
    }
    void foreignFilesAreRefusedAndLeftUntouched()
    {
        QFETCH(QByteArray, setup);
        QFETCH(bool, isDatabase);
        QFETCH(QString, reason);
        const QString path = freshPath();
        if (isDatabase) {
            QVERIFY(sqliteCli(path, QString::fromUtf8(setup)));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(setup);
        }
        // Snapshot of the file before opening; the refusal must not change one byte.
        const QByteArray before = fileBytes(path);
        QVERIFY(!before.isEmpty());

        QString error;
        // The error text must name the file and give the case's reason, checked without regard to
        // case.
        QVERIFY(!ReadingStore::open(path, &error));
        QVERIFY2(error.contains(path), qPrintable(error));
        QVERIFY2(error.contains(reason, Qt::CaseInsensitive), qPrintable(error));
        QCOMPARE(fileBytes(path), before);
        // A second attempt without an error string is also refused, and still changes nothing.
        QVERIFY(!ReadingStore::open(path));
        QCOMPARE(fileBytes(path), before);
    }

    // SQLite reads a missing tail as zeros: a file that lost or gained bytes must not be taken for
    // a whole store, nor be repaired by writing to it.
    void damagedFileIsRefusedAndLeftUntouched_data()
    {
        // The file is shortened by one byte or half a page, or grown by one byte, so its size is
        // no longer a whole number of pages.
        QTest::addColumn<qint64>("sizeChange");
        QTest::newRow("one byte short") << qint64(-1);
        QTest::newRow("half a page short") << qint64(-2048);
        QTest::newRow("one byte over") << qint64(1);
    }
    void damagedFileIsRefusedAndLeftUntouched()
    {
        QFETCH(qint64, sizeChange);
        const QString path = freshPath();
        {
            auto store = ReadingStore::open(path);
            QVERIFY(store);
            QList<GlucoseReading> readings;
            // 200 readings ten minutes apart, enough to fill several pages.
            for (int i = 0; i < 200; ++i)
                readings.append(makeReading(100 + i, ny(2024, 1, 1, 0, 0).addSecs(i * 600)));
            QVERIFY(store->insert(readings));
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // The file must span more than one 4096-byte page and end on a page boundary, so any
        // change below leaves a partial page.
        QVERIFY(file.size() % 4096 == 0 && file.size() > 4096);
        if (sizeChange < 0)
            QVERIFY(file.resize(file.size() + sizeChange));
        else
            QVERIFY(file.seek(file.size()) && file.write(QByteArray(sizeChange, 'x')) == sizeChange);
        file.close();
        const QByteArray before = fileBytes(path);

        QString error;
        QVERIFY(!ReadingStore::open(path, &error));
        QVERIFY2(error.contains(path), qPrintable(error));
        QVERIFY2(error.contains(QStringLiteral("damaged")), qPrintable(error));
        QCOMPARE(fileBytes(path), before);
        // No -wal or -shm file may exist after the refusal, showing open wrote nothing beside the
        // database.
        QVERIFY(!QFile::exists(path + QStringLiteral("-wal")));
        QVERIFY(!QFile::exists(path + QStringLiteral("-shm")));
    }

    // A store of the first schema gains the import record; its readings stay as they were.
    void firstSchemaIsMigrated()
    {
        // The first schema is built by hand in the shell, with version 1 and one reading.
        const QString path = freshPath();
        sqliteCli(path,
            "CREATE TABLE readings (id TEXT NOT NULL, valueMgdl REAL NOT NULL, date REAL NOT NULL, "
            "mealContextRaw TEXT, carbs REAL, insulin REAL, medication TEXT, notes TEXT, fromHealthKit "
            "INTEGER "
            "NOT NULL); CREATE INDEX readings_date ON readings (date); CREATE INDEX readings_id ON readings "
            "(id); "
            "INSERT INTO readings VALUES ('A0000000-0000-0000-0000-000000000001', 101, 1700000000, NULL, "
            "NULL, "
            "NULL, NULL, 'kept', 0); PRAGMA user_version = 1;");
        auto store = ReadingStore::open(path);
        QVERIFY(store);
        // Opening raises the version to the current one and keeps the existing reading's notes.
        QCOMPARE(sqliteCli(path, "PRAGMA user_version"), QString::number(ReadingStore::schemaVersion));
        QCOMPARE(store->fetchAll()->first().notes, QStringLiteral("kept"));
        // The new import tables exist and are empty, since nothing was imported.
        QCOMPARE(
            sqliteCli(path, "SELECT (SELECT count(*) FROM imports) + (SELECT count(*) FROM import_readings)"),
            "0");
        // The readings columns are unchanged by the migration.
        QCOMPARE(sqliteCli(path, "SELECT group_concat(name) FROM pragma_table_info('readings')"),
            "id,valueMgdl,date,mealContextRaw,carbs,insulin,medication,notes,fromHealthKit");
    }

    // Every writer moves the change count in its own transaction: this store's changes, a batch,
    // and another program writing the file directly; a refused change leaves it alone.
    void changeCountFollowsEveryWriter()
    {
        // The count rises by one for each row written, whoever writes it, and lives in the file,
        // since a write by the shell moves it too.
        const QString path = freshPath();
        auto store = ReadingStore::open(path);
        QVERIFY(store);
        QCOMPARE(store->changeCount(), std::optional<qint64>(0));
        GlucoseReading r = makeReading(100, ny(2024, 1, 1, 8, 0));
        QVERIFY(store->insert(r));
        // One insert, one row: 0 becomes 1.
        QCOMPARE(store->changeCount(), std::optional<qint64>(1));
        QVERIFY(store->insert(
            { makeReading(110, ny(2024, 1, 2, 8, 0)), makeReading(120, ny(2024, 1, 3, 8, 0)) }));
        r.valueMgdl = 105;
        QVERIFY(store->update(r));
        QVERIFY(store->remove(r.id));
        // Worked: 1 + 2 (batch of two) + 1 (update) + 1 (remove) = 5.
        QCOMPARE(store->changeCount(), std::optional<qint64>(5));
        QVERIFY(!store->remove(r.id));
        // A remove that finds no row leaves the count at 5.
        QCOMPARE(store->changeCount(), std::optional<qint64>(5));
        QCOMPARE(sqliteCli(path, "UPDATE readings SET notes = 'elsewhere'"), "");
        // The shell updates the two rows left, so 5 becomes 7.
        QCOMPARE(store->changeCount(), std::optional<qint64>(7));
        QVERIFY(store->removeAll());
        // removeAll deletes those two rows: 7 becomes 9.
        QCOMPARE(store->changeCount(), std::optional<qint64>(9));
    }

    // A zero-byte file is taken as a new store and gets the full schema, not refused as foreign.
    void emptyFileBecomesAStore()
    {
        const QString path = freshPath();
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        auto store = ReadingStore::open(path);
        QVERIFY(store);
        QVERIFY(store->insert(makeReading(100, ny(2024, 1, 1, 0, 0))));
        QCOMPARE(sqliteCli(path, "PRAGMA user_version"), QString::number(ReadingStore::schemaVersion));
    }

    // Several first opens of a new file at the same moment: one creates the schema, the others
    // take it, and none mistakes the half-made file for someone else's.
    void racingFirstOpensAllSucceed()
    {
        // A hundred rounds of four openers each, to make an interleaving of first opens likely.
        constexpr int rounds = 100;
        constexpr int openers = 4;
        for (int round = 0; round < rounds; ++round) {
            const QString path = freshPath();
            // Each opener returns an empty string on success, or the error from open or from its
            // insert.
            const QStringList errors = runAtOnce(openers, [&](int i) {
                QString error;
                auto store = ReadingStore::open(path, &error);
                // Each opener inserts a reading with a different value and minute, so all four
                // rows can be counted below.
                if (!store || !store->insert(makeReading(100 + i, ny(2024, 1, 1, 0, i))))
                    return store ? store->lastError() : error;
                return QString();
            });
            for (const QString &error : std::as_const(errors))
                QVERIFY2(error.isEmpty(), qPrintable(QStringLiteral("round %1: %2").arg(round).arg(error)));
            // Every opener's insert landed: four rows in the file.
            QCOMPARE(sqliteCli(path, "SELECT count(*) FROM readings"), QString::number(openers));
        }
    }

    // Writes refused by the database leave the file unchanged, and the store keeps working
    // afterwards.
    void refusedWritesChangeNothing()
    {
        const QString path = freshPath();
        auto store = ReadingStore::open(path);
        QVERIFY(store);
        const GlucoseReading kept = makeReading(100, ny(2024, 1, 1, 0, 0));
        QVERIFY(store->insert(kept));
        // A trigger refuses every write, whoever runs it (also root, for whom file modes do not count).
        QVERIFY(sqliteCli(path,
            "CREATE TRIGGER no_insert BEFORE INSERT ON readings WHEN NEW.valueMgdl = 999 "
            "BEGIN SELECT RAISE(ABORT, 'refused by test'); END;"
            "CREATE TRIGGER no_update BEFORE UPDATE ON readings "
            "BEGIN SELECT RAISE(ABORT, 'refused by test'); END;"
            "CREATE TRIGGER no_delete BEFORE DELETE ON readings "
            "BEGIN SELECT RAISE(ABORT, 'refused by test'); END;"));
        // The database's own message and the file path both reach lastError.
        QVERIFY(!store->insert(makeReading(999, ny(2024, 1, 2, 0, 0))));
        QVERIFY2(store->lastError().contains("refused by test"), qPrintable(store->lastError()));
        QVERIFY(store->lastError().contains(path));
        // A batch is all or nothing.
        QVERIFY(!store->insert(QList<GlucoseReading> {
            makeReading(120, ny(2024, 1, 3, 0, 0)), makeReading(999, ny(2024, 1, 4, 0, 0)) }));
        // An edit to the kept row, used first while refused and again once the triggers are gone.
        GlucoseReading edited = kept;
        edited.valueMgdl = 130;
        QVERIFY(!store->update(edited));
        QVERIFY(!store->remove(kept.id));
        QVERIFY(!store->removeAll());
        // After every refusal the file still holds only the original reading.
        QCOMPARE(*store->fetchAll(), QList<GlucoseReading> { kept });
        // The store still works once the obstacle is gone.
        QVERIFY(sqliteCli(path, "DROP TRIGGER no_insert; DROP TRIGGER no_update; DROP TRIGGER no_delete;"));
        QVERIFY(store->update(edited));
        QVERIFY(store->insert(makeReading(120, ny(2024, 1, 3, 0, 0))));
        QCOMPARE(store->count(), 2);
    }

    // Runs a separate writer program and kills it mid-burst; each id it printed must then be in
    // the file.
    void everyReturnedInsertSurvivesAKill()
    {
        const QString path = freshPath();
        QProcess writer;
        // READING_WRITER names the writer program; the test reads one id per line from its
        // standard output.
        writer.setProgram(QStringLiteral(READING_WRITER));
        writer.setArguments({ path });
        writer.setProcessChannelMode(QProcess::SeparateChannels);
        writer.start();
        QVERIFY(writer.waitForStarted());

        QByteArray output;
        // Waits for 300 complete lines, failing with the writer's error output if it stops early.
        while (output.count('\n') < 300) {
            QVERIFY2(writer.state() == QProcess::Running, writer.readAllStandardError().constData());
            writer.waitForReadyRead(10000);
            output += writer.readAllStandardOutput();
        }
        // Mid-burst: the writer is still inserting as fast as it can.
        QCOMPARE(::kill(pid_t(writer.processId()), SIGKILL), 0);
        QVERIFY(writer.waitForFinished(10000));
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
        output += writer.readAllStandardOutput();

        QList<QByteArray> lines = output.split('\n');
        lines.removeLast(); // empty, or a line cut short by the kill
        // At least the 300 lines waited for are whole.
        QVERIFY(lines.size() >= 300);

        // The file must be intact before the store opens it, so open cannot have repaired it.
        QCOMPARE(sqliteCli(path, "PRAGMA integrity_check"), "ok");
        auto store = ReadingStore::open(path);
        QVERIFY(store);
        const auto all = store->fetchAll();
        QVERIFY(all);
        QSet<QUuid> stored;
        for (const GlucoseReading &r : *all)
            stored.insert(r.id);
        for (const QByteArray &line : lines)
            QVERIFY2(stored.contains(QUuid::fromString(QLatin1String(line))), line.constData());
        // The store may hold more rows than lines, from inserts done before their ids were
        // printed.
        QVERIFY(all->size() >= lines.size());
        QCOMPARE(sqliteCli(path, "PRAGMA integrity_check"), "ok");
    }
};

// Runs the tests without a GUI application.
QTEST_GUILESS_MAIN(TestReadingStore)
#include "tst_readingstore.moc"
