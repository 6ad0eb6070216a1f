/*
 * Tests ReadingsModel, a list model of glucose readings kept newest first over a ReadingStore
 * SQLite file. Each test gets a new numbered database file, a store opened on it, and a model
 * wrapped in QAbstractItemModelTester, which checks Qt's model contract on every signal. Most
 * tests end by comparing the model with a fresh fetchAll: the two must be equal once everything is
 * loaded, and the model must be a newest-first prefix while a background worker is still bringing
 * older readings in batches after loadOlder. Other tests cover refused writes, retry timing of the
 * older load, background reloads and teardown while a worker runs.
 */
#include "data/readingsmodel.h"
#include "data/readingstore.h"
#include "readings.h"
#include "readingsfault.h"
#include "sqlitecli.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimeZone>

namespace {

// Builds a time in a fixed named zone; addDays on such a value keeps the wall-clock hour, so
// fillStore's readings stay at 7, 12, 16 and 20 o'clock across clock changes.
QDateTime ny(int y, int mo, int d, int h, int mi)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi), QTimeZone("America/New_York"));
}

} // namespace

class TestReadingsModel : public QObject
{
    Q_OBJECT

private:
    // Holds every test's database file; the directory and its files are removed when the test
    // object is destroyed.
    QTemporaryDir m_dir { qEnvironmentVariable("HOME") + QStringLiteral("/model-XXXXXX") };
    // Counts init calls, so that each test function and each data row opens a file no earlier test
    // has written.
    int m_serial = 0;
    QString m_path;
    std::unique_ptr<ReadingStore> m_store;
    // The model is built on a reference to *m_store, so it must always be destroyed before the
    // store is reset or reopened; the tester watches the model and goes before it.
    std::unique_ptr<ReadingsModel> m_model;
    std::unique_ptr<QAbstractItemModelTester> m_tester;

    // The model must always hold exactly what a fresh read of the store returns, in order.
    bool matchesStore() const
    {
        // A failed read counts as a mismatch, because fetchAll's result is tested before it is
        // compared.
        const auto stored = m_store->fetchAll();
        return stored && *stored == m_model->readings();
    }

    // The list is a newest-first prefix of the store while older readings are missing, and all
    // of it once they have arrived.
    bool isPrefixOfStore() const
    {
        const auto stored = m_store->fetchAll();
        // mid(0, count) takes the model's length from the newest end of the store; a store shorter
        // than the model fails at once.
        return stored && stored->size() >= m_model->count()
            && stored->mid(0, m_model->count()) == m_model->readings();
    }

    // A store of `days` days with four readings a day, the newest at 20:00 on 2024-06-30.
    void fillStore(int days)
    {
        // Values cycle through 70 to 219; for example, day 0 at hour 7 gives 70 + 7 = 77. 250 days
        // give 1000 readings, the total the staged-load test counts toward.
        QList<GlucoseReading> readings;
        for (int day = 0; day < days; ++day) {
            for (int hour : { 7, 12, 16, 20 })
                readings.append(
                    makeReading(70 + (day * 7 + hour) % 150, ny(2024, 6, 30, hour, 0).addDays(-day)));
        }
        QVERIFY(m_store->insert(readings));
    }

    void openStagedModel(const QDateTime &recentSince)
    {
        // The tester and the model go first; then the store is replaced by a new one on the same
        // file, so it still sees every row written before.
        m_tester.reset();
        m_model.reset();
        m_store = ReadingStore::open(m_path);
        QVERIFY(m_store);
        // The second argument starts a staged load: readings from recentSince on, topped up to
        // minimumRecent, are read now, and loadOlder brings the rest.
        m_model = std::make_unique<ReadingsModel>(*m_store, recentSince);
        m_tester = std::make_unique<QAbstractItemModelTester>(
            m_model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    }

    void openModel()
    {
        m_tester.reset();
        m_model.reset();
        m_store = ReadingStore::open(m_path);
        QVERIFY(m_store);
        // Without a recentSince, the model reads every stored reading when it is built.
        m_model = std::make_unique<ReadingsModel>(*m_store);
        m_tester = std::make_unique<QAbstractItemModelTester>(
            m_model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void init()
    {
        // init runs before every test function and every data row, so each one starts with a
        // fresh, empty file.
        m_path = m_dir.filePath(QStringLiteral("readings-%1.sqlite").arg(++m_serial));
        openModel();
    }

    void cleanup()
    {
        m_tester.reset();
        m_model.reset();
        m_store.reset();
    }

    void loadsNewestFirst()
    {
        QVERIFY(m_model->readings().isEmpty());
        QVERIFY(!m_model->loadFailed());
        // These rows go to the store directly, so the model built earlier does not see them until
        // openModel rebuilds it. They are inserted out of date order, and the model must sort them
        // newest first: 110, 120, 100.
        QVERIFY(m_store->insert(makeReading(100, ny(2024, 3, 1, 8, 0))));
        QVERIFY(m_store->insert(makeReading(110, ny(2024, 3, 3, 8, 0))));
        QVERIFY(m_store->insert(makeReading(120, ny(2024, 3, 2, 8, 0))));
        openModel();
        QCOMPARE(m_model->count(), 3);
        QCOMPARE(m_model->rowCount(), 3);
        QCOMPARE(m_model->data(m_model->index(0), ReadingsModel::ValueMgdlRole).toDouble(), 110.0);
        QCOMPARE(m_model->data(m_model->index(2), ReadingsModel::ValueMgdlRole).toDouble(), 100.0);
        QVERIFY(matchesStore());
    }

    void rolesExposeEveryShownField()
    {
        GlucoseReading reading = makeReading(145, ny(2024, 3, 1, 13, 30));
        reading.setMealContext(MealContext::afterMeal);
        reading.carbs = 60;
        reading.notes = QStringLiteral("lunch");
        QVERIFY(m_model->insert(reading));
        const QModelIndex first = m_model->index(0);
        // The id role gives the UUID in upper case and without braces.
        QCOMPARE(m_model->data(first, ReadingsModel::IdRole).toString(),
            reading.id.toString(QUuid::WithoutBraces).toUpper());
        QCOMPARE(m_model->data(first, ReadingsModel::DateRole).toDateTime(), reading.date);
        QCOMPARE(m_model->data(first, ReadingsModel::MealContextRawRole).toString(), "afterMeal");
        QCOMPARE(m_model->data(first, ReadingsModel::CarbsRole).toDouble(), 60.0);
        // Fields that were never set come back as an invalid QVariant, not as zero.
        QVERIFY(!m_model->data(first, ReadingsModel::InsulinRole).isValid());
        QVERIFY(!m_model->data(first, ReadingsModel::MedicationRole).isValid());
        QCOMPARE(m_model->data(first, ReadingsModel::NotesRole).toString(), "lunch");
        QCOMPARE(m_model->roleNames().value(ReadingsModel::ValueMgdlRole), "valueMgdl");
        QCOMPARE(m_model->reading(reading.id), reading);
        QCOMPARE(m_model->reading(QUuid::createUuid()), std::nullopt);
    }

    void insertLandsInPlaceWithOneRowSignal_data()
    {
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<int>("row");
        // The batch leaves the readings of 5, 3 and 1 March. 9 March must land above all of them,
        // 4 March between 5 and 3 March, and 1 February below all of them.
        QTest::newRow("newest") << ny(2024, 3, 9, 0, 0) << 0;
        QTest::newRow("between") << ny(2024, 3, 4, 0, 0) << 1;
        QTest::newRow("oldest") << ny(2024, 2, 1, 0, 0) << 3;
        // On an equal date the newer insert goes first, so a second 3 March reading lands at row
        // 1, above the earlier one.
        QTest::newRow("tie goes before the older insert") << ny(2024, 3, 3, 0, 0) << 1;
    }
    void insertLandsInPlaceWithOneRowSignal()
    {
        QFETCH(QDateTime, date);
        QFETCH(int, row);
        QVERIFY(m_model->insert(QList<GlucoseReading> { makeReading(100, ny(2024, 3, 5, 0, 0)),
            makeReading(100, ny(2024, 3, 3, 0, 0)), makeReading(100, ny(2024, 3, 1, 0, 0)) }));
        QSignalSpy inserted(m_model.get(), &QAbstractItemModel::rowsInserted);
        QSignalSpy reset(m_model.get(), &QAbstractItemModel::modelReset);
        QSignalSpy changed(m_model.get(), &ReadingsModel::readingsChanged);
        const GlucoseReading reading = makeReading(150, date);
        QVERIFY(m_model->insert(reading));
        QCOMPARE(inserted.size(), 1);
        // rowsInserted carries parent, first and last; both equal the expected row, so exactly one
        // row was announced, and no reset took place.
        QCOMPARE(inserted.at(0).at(1).toInt(), row);
        QCOMPARE(inserted.at(0).at(2).toInt(), row);
        QCOMPARE(reset.size(), 0);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(m_model->readings().at(row).id, reading.id);
        QVERIFY(matchesStore());
    }

    void updateMovesOnlyWhenTheDateSaysSo_data()
    {
        QTest::addColumn<int>("fromRow");
        QTest::addColumn<QDateTime>("newDate");
        QTest::addColumn<int>("toRow");
        // Moving row 0 to 3 March 12:00 leaves 4, 3 and 1 March, so it lands after 4 March at row
        // 1. Moving 1 March to 4 March 00:00 ties with a reading inserted later, so it goes after
        // that one, at row 2.
        QTest::newRow("value only") << 1 << ny(2024, 3, 4, 0, 0) << 1;
        QTest::newRow("later but stays") << 1 << ny(2024, 3, 4, 12, 0) << 1;
        QTest::newRow("up to the top") << 2 << ny(2024, 3, 10, 0, 0) << 0;
        QTest::newRow("down one") << 0 << ny(2024, 3, 3, 12, 0) << 1;
        QTest::newRow("down to the bottom") << 0 << ny(2024, 1, 1, 0, 0) << 3;
        QTest::newRow("tie with a later insert") << 3 << ny(2024, 3, 4, 0, 0) << 2;
    }
    void updateMovesOnlyWhenTheDateSaysSo()
    {
        QFETCH(int, fromRow);
        QFETCH(QDateTime, newDate);
        QFETCH(int, toRow);
        // Rows: 5th, 4th, 3rd, 1st of March, each inserted after the previous.
        for (int day : { 1, 3, 4, 5 })
            QVERIFY(m_model->insert(makeReading(100, ny(2024, 3, day, 0, 0))));
        GlucoseReading edited = m_model->readings().at(fromRow);
        edited.date = newDate;
        edited.valueMgdl = 175;
        edited.setMealContext(MealContext::exercise);

        QSignalSpy moved(m_model.get(), &QAbstractItemModel::rowsMoved);
        QSignalSpy dataChanged(m_model.get(), &QAbstractItemModel::dataChanged);
        QSignalSpy removed(m_model.get(), &QAbstractItemModel::rowsRemoved);
        QSignalSpy changed(m_model.get(), &ReadingsModel::readingsChanged);
        QVERIFY(m_model->update(edited));
        // A moved reading shows as one rowsMoved and never as a remove plus an insert; the single
        // dataChanged names the row where it ended up.
        QCOMPARE(moved.size(), fromRow == toRow ? 0 : 1);
        QCOMPARE(removed.size(), 0);
        QCOMPARE(dataChanged.size(), 1);
        QCOMPARE(dataChanged.at(0).at(0).toModelIndex().row(), toRow);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(m_model->readings().at(toRow), edited);
        QCOMPARE(m_model->readings().at(toRow).mealContextRaw, "exercise");
        QVERIFY(matchesStore());
    }

    void clearingTheMealContextRemovesTheText()
    {
        GlucoseReading reading = makeReading(100, ny(2024, 3, 1, 0, 0));
        reading.setMealContext(MealContext::bedtime);
        QVERIFY(m_model->insert(reading));
        reading.setMealContext(std::nullopt);
        QVERIFY(m_model->update(reading));
        // Queries the file directly through sqliteCli, which returns the count as text: the
        // cleared context must be stored as NULL, not as an empty string.
        QCOMPARE(sqliteCli(m_path, "SELECT count(*) FROM readings WHERE mealContextRaw IS NULL"), "1");
        QVERIFY(matchesStore());
    }

    void removeAndRemoveAll()
    {
        const GlucoseReading a = makeReading(100, ny(2024, 3, 1, 0, 0));
        const GlucoseReading b = makeReading(110, ny(2024, 3, 2, 0, 0));
        // The batch holds a twice under the same id, so three rows are stored and a single remove
        // takes both copies.
        QVERIFY(m_model->insert(QList<GlucoseReading> { a, b, a }));
        QSignalSpy changed(m_model.get(), &ReadingsModel::readingsChanged);
        QVERIFY(m_model->remove(a.id)); // both copies
        QCOMPARE(m_model->count(), 1);
        QVERIFY(matchesStore());
        // Removing an id that is already gone returns false and sends no readingsChanged, so the
        // count of that signal stays at 1.
        QVERIFY(!m_model->remove(a.id));
        QCOMPARE(changed.size(), 1);
        QVERIFY(m_model->removeAll());
        QCOMPARE(m_model->count(), 0);
        // removeAll on an empty list still succeeds and still signals, taking the count of
        // readingsChanged from 2 to 3.
        QVERIFY(m_model->removeAll());
        QVERIFY(matchesStore());
        QCOMPARE(changed.size(), 3);
    }

    void largeBatchKeepsTheOrder()
    {
        QVERIFY(m_model->insert(makeReading(100, ny(2024, 3, 15, 12, 0))));
        QList<GlucoseReading> batch;
        for (int i = 0; i < 2000; ++i)
            batch.append(makeReading(60 + i % 150, ny(2024, 3, 1, 0, 0).addSecs(qint64(i % 997) * 1800)));
        QSignalSpy changed(m_model.get(), &ReadingsModel::readingsChanged);
        QVERIFY(m_model->insert(batch));
        // The whole batch produces one readingsChanged, not one for each reading.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(m_model->count(), 2001);
        QVERIFY(matchesStore());
    }

    void refusedChangesLeaveModelAndStoreEqual()
    {
        const GlucoseReading kept = makeReading(100, ny(2024, 3, 1, 0, 0));
        QVERIFY(m_model->insert(kept));
        // The triggers abort every insert, update and delete, so each store write the model makes
        // fails.
        QVERIFY(sqliteCli(m_path,
            "CREATE TRIGGER refuse_insert BEFORE INSERT ON readings "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END;"
            "CREATE TRIGGER refuse_update BEFORE UPDATE ON readings "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END;"
            "CREATE TRIGGER refuse_delete BEFORE DELETE ON readings "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
        QSignalSpy changed(m_model.get(), &ReadingsModel::readingsChanged);
        // No rowsAboutToBeInserted may be seen: the model must hear back from the store before it
        // announces any row.
        QSignalSpy inserted(m_model.get(), &QAbstractItemModel::rowsAboutToBeInserted);
        QVERIFY(!m_model->insert(makeReading(120, ny(2024, 3, 2, 0, 0))));
        QVERIFY(!m_model->insert(QList<GlucoseReading> { makeReading(130, ny(2024, 3, 3, 0, 0)) }));
        GlucoseReading edited = kept;
        edited.date = ny(2024, 3, 9, 0, 0);
        QVERIFY(!m_model->update(edited));
        QVERIFY(!m_model->remove(kept.id));
        QVERIFY(!m_model->removeAll());
        QCOMPARE(changed.size(), 0);
        QCOMPARE(inserted.size(), 0);
        QCOMPARE(m_model->readings(), QList<GlucoseReading> { kept });
        QVERIFY(matchesStore());

        // Invalid readings are refused before the store is touched.
        QVERIFY(!m_model->insert(makeReading(0, ny(2024, 3, 2, 0, 0))));
        QVERIFY(matchesStore());
    }

    void stagedLoadEndsEqualToTheStore_data()
    {
        QTest::addColumn<QDateTime>("recentSince");
        QTest::addColumn<int>("batch");
        QTest::addColumn<int>("recentCount");
        // From 1 May 07:00 through 30 June is 61 days of four readings, 244 in all; the 07:00
        // reading counts because the bound is inclusive.
        QTest::newRow("60 days first, batches of 1000") << ny(2024, 5, 1, 7, 0) << 1000 << 4 * 61;
        QTest::newRow("60 days first, batches of 7") << ny(2024, 5, 1, 7, 0) << 7 << 4 * 61;
        // A recentSince after the newest reading selects nothing, so the model reads the newest
        // minimumRecent readings instead.
        QTest::newRow("a quiet week tops up to the minimum")
            << ny(2024, 7, 10, 0, 0) << 100 << int(ReadingsModel::minimumRecent);
        // A recentSince before the oldest reading loads all 1000 at once, but olderLoaded stays
        // false until loadOlder reads once more and finds nothing, so this row expects no inserted
        // batch.
        QTest::newRow("everything is recent, one more read says so") << ny(2023, 1, 1, 0, 0) << 50 << 1000;
    }
    void stagedLoadEndsEqualToTheStore()
    {
        QFETCH(QDateTime, recentSince);
        QFETCH(int, batch);
        QFETCH(int, recentCount);
        fillStore(250);
        openStagedModel(recentSince);
        QCOMPARE(m_model->count(), recentCount);
        QVERIFY(!m_model->olderLoaded());
        QVERIFY(isPrefixOfStore());
        // covers holds for dates inside the loaded span and after it; a date older than every
        // reading is covered only once the older load has finished.
        QVERIFY(m_model->covers(recentSince));
        QVERIFY(m_model->covers(ny(2024, 7, 1, 0, 0)));
        QVERIFY(!m_model->covers(ny(2022, 1, 1, 0, 0)));

        QSignalSpy inserted(m_model.get(), &QAbstractItemModel::rowsInserted);
        QSignalSpy counted(m_model.get(), &ReadingsModel::countChanged);
        QSignalSpy changed(m_model.get(), &ReadingsModel::readingsChanged);
        QSignalSpy loaded(m_model.get(), &ReadingsModel::olderLoadedChanged);
        QSignalSpy coverage(m_model.get(), &ReadingsModel::coverageChanged);
        m_model->loadOlder(batch);
        m_model->loadOlder(batch); // once started, again does nothing
        QVERIFY(loaded.wait(20000));
        QVERIFY(m_model->olderLoaded());
        QVERIFY(m_model->covers(ny(2022, 1, 1, 0, 0)));
        QVERIFY(matchesStore());
        QCOMPARE(loaded.size(), 1);
        QCOMPARE(changed.size(), 1); // once at the end, not per batch
        const int older = 1000 - recentCount;
        // One rowsInserted arrives per batch, ceil(older / batch) in all: with 244 recent
        // readings, the 756 older ones come in 108 batches of 7, or in one batch of 1000.
        QCOMPARE(inserted.size(), (older + batch - 1) / batch);
        QCOMPARE(counted.size(), inserted.size());
        // coverageChanged fires once per batch, plus once more when loading ends.
        QCOMPARE(coverage.size(), inserted.size() + 1);
        int next = recentCount;
        // Each batch must start at the row after the previous one, and the last batch must end at
        // row 999.
        for (const QList<QVariant> &signal : std::as_const(inserted)) {
            QCOMPARE(signal.at(1).toInt(), next); // each batch appended at the old end
            next = signal.at(2).toInt() + 1;
        }
        QCOMPARE(next, 1000);
    }

    // Older readings that cannot be read are asked for again after 1, 5 and 30 seconds (shorter
    // here); when the last try fails too, the failure shows and nothing more is tried until the
    // user's "Try again", which tries once.
    void olderLoadRetriesThenFails()
    {
        using namespace std::chrono_literals;
        fillStore(250);
        openStagedModel(ny(2024, 5, 1, 7, 0));
        QCOMPARE(m_model->olderRetryDelays(), (QList<std::chrono::milliseconds> { 1s, 5s, 30s }));
        m_model->setOlderRetryDelays({ 20ms, 20ms, 20ms });
        QVERIFY(setReadingsReadable(m_path, false));
        QSignalSpy failed(m_model.get(), &ReadingsModel::olderLoadFailedChanged);
        QSignalSpy loaded(m_model.get(), &ReadingsModel::olderLoadedChanged);
        const QRegularExpression notLoaded("older readings could not be loaded");
        // Four warnings are expected: one for the first read and one for each of the three
        // retries.
        for (int attempt = 0; attempt < 4; ++attempt)
            QTest::ignoreMessage(QtWarningMsg, notLoaded);
        m_model->loadOlder(100);
        QVERIFY(!m_model->olderLoadFailed()); // the retries come first
        QVERIFY(failed.wait(10000));
        QVERIFY(m_model->olderLoadFailed());
        QVERIFY(!m_model->olderLoaded());

        // Nothing more by itself, not even when the app asks to load again.
        QTest::failOnWarning(notLoaded);
        m_model->loadOlder(100);
        QTest::qWait(100);
        QCOMPARE(failed.size(), 1);

        // "Try again" that fails again shows the failure again at once, without the waits.
        QTest::ignoreMessage(QtWarningMsg, notLoaded);
        m_model->retryOlder();
        QVERIFY(!m_model->olderLoadFailed());
        QTRY_VERIFY_WITH_TIMEOUT(m_model->olderLoadFailed(), 10000);
        // The failure flag went true, then false on retryOlder, then true again: three changes in
        // all.
        QCOMPARE(failed.size(), 3);

        QVERIFY(setReadingsReadable(m_path, true));
        m_model->retryOlder();
        QVERIFY(loaded.wait(20000));
        QVERIFY(m_model->olderLoaded());
        QVERIFY(!m_model->olderLoadFailed());
        // Read back on a connection of its own: the store's was open while the table was away.
        const auto stored = ReadingStore::open(m_path)->fetchAll();
        QVERIFY(stored);
        QCOMPARE(m_model->readings(), *stored);
    }

    void everythingRecentNeedsNoWorker()
    {
        QVERIFY(m_model->insert(makeReading(100, ny(2024, 3, 1, 0, 0))));
        openStagedModel(ny(2024, 6, 1, 0, 0)); // fewer rows than the minimum: all of them
        QCOMPARE(m_model->count(), 1);
        // With every row loaded at construction, olderLoaded is already true and loadOlder starts
        // nothing, so no signal arrives even after events run.
        QVERIFY(m_model->olderLoaded());
        QSignalSpy loaded(m_model.get(), &ReadingsModel::olderLoadedChanged);
        m_model->loadOlder();
        QCoreApplication::processEvents();
        QCOMPARE(loaded.size(), 0);
    }

    // Each change is made before the older readings start loading, or once the first batch has
    // been read (it then holds the row before the change); the list must stay a prefix of the store
    // at once and equal it in the end.
    void changesWhileOlderLoadStayRight_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("started");
        for (const bool started : { false, true }) {
            const char *when = started ? "while loading" : "before loading";
            for (const char *change :
                { "insert recent", "insert old", "large batch", "move loaded row down", "move missing row up",
                    "edit missing row in place", "remove loaded", "remove missing", "remove all" }) {
                QTest::addRow("%s %s", change, when) << QString::fromLatin1(change) << started;
            }
        }
    }
    void changesWhileOlderLoadStayRight()
    {
        QFETCH(QString, change);
        QFETCH(bool, started);
        fillStore(250);
        openStagedModel(ny(2024, 5, 1, 20, 0));
        const QList<GlucoseReading> before = *m_store->fetchAll();
        const qsizetype recent = m_model->count();
        const GlucoseReading loadedRow = before.at(10);
        // The first batch is the 64 readings from index recent onward, so recent + 10 is read in
        // it, while index 10 lies in the part loaded at construction.
        const GlucoseReading missingRow = before.at(recent + 10); // in the first batch
        QSignalSpy loaded(m_model.get(), &ReadingsModel::olderLoadedChanged);
        if (started) {
            m_model->loadOlder(64);
            QThread::msleep(100); // the worker reads the first batch; it waits in the event queue
        }

        if (change == "insert recent") {
            QVERIFY(m_model->insert(makeReading(111, ny(2024, 6, 15, 9, 0))));
            QCOMPARE(m_model->count(), recent + 1);
        } else if (change == "insert old") {
            QVERIFY(m_model->insert(makeReading(111, ny(2023, 12, 15, 9, 0))));
            QCOMPARE(m_model->count(), recent); // the loader brings it
        } else if (change == "large batch") {
            QList<GlucoseReading> batch;
            for (int i = 0; i < 600; ++i)
                batch.append(makeReading(100, ny(2024, 6, 29, 0, 0).addDays(-i / 2)));
            QVERIFY(m_model->insert(batch));
        } else if (change == "move loaded row down") {
            GlucoseReading edited = loadedRow;
            // A date before the loaded part takes the row out of the list; the loader later brings
            // it back in its new place.
            edited.date = ny(2023, 11, 20, 6, 30);
            QVERIFY(m_model->update(edited));
            QCOMPARE(m_model->count(), recent - 1);
            QCOMPARE(m_model->reading(edited.id), std::nullopt);
        } else if (change == "move missing row up") {
            GlucoseReading edited = missingRow;
            // A time after every stored reading moves the missing row to the top at once, carrying
            // its new value.
            edited.date = ny(2024, 6, 30, 21, 0);
            edited.valueMgdl = 222;
            QVERIFY(m_model->update(edited));
            QCOMPARE(m_model->readings().first(), edited);
        } else if (change == "edit missing row in place") {
            GlucoseReading edited = missingRow;
            edited.valueMgdl = 223;
            QVERIFY(m_model->update(edited));
            // The edited row is not loaded yet, so the list does not change; the loader must
            // deliver the edited version, not the one it may already have read.
            QCOMPARE(m_model->count(), recent);
        } else if (change == "remove loaded") {
            QVERIFY(m_model->remove(loadedRow.id));
            QCOMPARE(m_model->count(), recent - 1);
        } else if (change == "remove missing") {
            QVERIFY(m_model->remove(missingRow.id));
            QCOMPARE(m_model->count(), recent);
        } else if (change == "remove all") {
            QVERIFY(m_model->removeAll());
            // Clearing everything leaves nothing older to load, so olderLoaded is set at once, and
            // a pending batch from the worker must not add rows back.
            QVERIFY(m_model->olderLoaded());
            QCOMPARE(loaded.size(), 1);
        }
        QVERIFY(isPrefixOfStore());

        // This call starts the load in the before-loading rows; where the load already runs or has
        // ended it does nothing, and loaded must still change exactly once.
        m_model->loadOlder(64);
        QTRY_VERIFY_WITH_TIMEOUT(m_model->olderLoaded(), 20000);
        QVERIFY(matchesStore());
        QCOMPARE(loaded.size(), 1);
    }

    // Changes at random moments while small batches arrive: the list is a prefix of the store
    // after every step and equals it in the end.
    void randomChangesDuringTheOlderLoad()
    {
        fillStore(120);
        openStagedModel(ny(2024, 6, 1, 0, 0));
        // A fixed seed makes every run take the same steps.
        QRandomGenerator random(20240630);
        auto randomDate
            = [&] { return ny(2024, 3, 1, 0, 0).addSecs(qint64(random.bounded(122 * 24)) * 3600); };
        m_model->loadOlder(9);
        for (int step = 0; step < 300; ++step) {
            const QList<GlucoseReading> stored = *m_store->fetchAll();
            // Of eight outcomes, two insert, three update, two remove and one waits 0 to 2 ms,
            // giving the worker time to deliver batches between steps.
            const int action = random.bounded(8);
            if (action < 2 || stored.isEmpty()) {
                QVERIFY(m_model->insert(makeReading(60 + random.bounded(200), randomDate())));
            } else if (action < 5) {
                // Any stored row, loaded or not, to any date, loaded part or not.
                GlucoseReading edited = stored.at(random.bounded(int(stored.size())));
                edited.date = randomDate();
                edited.valueMgdl = 60 + random.bounded(200);
                QVERIFY(m_model->update(edited));
            } else if (action < 7) {
                QVERIFY(m_model->remove(stored.at(random.bounded(int(stored.size()))).id));
            } else {
                QTest::qWait(random.bounded(3));
            }
            // Lets queued batches from the worker land, so the prefix check runs with changes and
            // batches interleaved.
            QCoreApplication::processEvents();
            QVERIFY2(isPrefixOfStore(), qPrintable(QStringLiteral("after step %1").arg(step)));
        }
        QTRY_VERIFY_WITH_TIMEOUT(m_model->olderLoaded(), 20000);
        QVERIFY(matchesStore());
    }

    void goingAwayWhileLoadingStopsTheWorker()
    {
        // 8000 readings in batches of 500 keep the worker busy when the model is destroyed.
        fillStore(2000);
        openStagedModel(ny(2024, 6, 1, 0, 0));
        m_model->loadOlder(500);
        QCoreApplication::processEvents();
        m_tester.reset();
        m_model.reset(); // must neither hang nor crash, with a batch on its way or being read
        // The store must still accept writes once the model and its worker are gone.
        QVERIFY(m_store->insert(makeReading(100, ny(2024, 7, 1, 0, 0))));
    }

    // A reload read off the GUI thread: another connection's rows come in, a change of ours made
    // while the read runs is kept (the read is done again), a second call shares the first's
    // result, and a receiver that went away hears nothing.
    void backgroundReloadKeepsChangesMadeMeanwhile()
    {
        fillStore(200);
        openModel();
        {
            auto other = ReadingStore::open(m_path);
            QVERIFY(other);
            QVERIFY(other->insert(makeReading(111, ny(2024, 7, 2, 8, 0))));
        }
        // The other connection's row is not in the model yet: 200 days give 800 readings.
        QCOMPARE(m_model->count(), 800);
        QList<bool> results;
        QObject receiver;
        QSignalSpy resets(m_model.get(), &QAbstractItemModel::modelReset);
        // The receiver bounds the callback's lifetime: if the receiver is destroyed first, the
        // callback is not called.
        m_model->reloadFromStoreInBackground(&receiver, [&](bool ok) { results.append(ok); });
        QVERIFY(m_model->reloading());
        QVERIFY(m_model->insert(makeReading(222, ny(2024, 7, 3, 8, 0))));
        // A second call made while the first read runs shares that read's result; a null receiver
        // is accepted.
        m_model->reloadFromStoreInBackground(nullptr, [&](bool ok) { results.append(ok); });
        QTRY_COMPARE(results, QList<bool>({ true, true }));
        QVERIFY(!m_model->reloading());
        QCOMPARE(resets.size(), 1);
        // 800, plus the other connection's row, plus the one inserted during the read, gives 802,
        // with a single modelReset for both calls.
        QCOMPARE(m_model->count(), 802);
        QVERIFY(matchesStore());

        {
            QObject gone;
            // The receiver is destroyed right after the call, so the callback must never run and
            // results stays at two entries.
            m_model->reloadFromStoreInBackground(&gone, [&](bool) { results.append(false); });
        }
        QTRY_VERIFY(!m_model->reloading());
        QCOMPARE(results.size(), 2);
        QVERIFY(matchesStore());
    }

    // Another process's change noticed while a read runs that began before it: the read is done
    // again, so that change shows instead of being lost until the next one.
    void changeElsewhereDuringAReloadIsReadAgain()
    {
        fillStore(200);
        openModel();
        QList<bool> results;
        m_model->reloadFromStoreInBackground(nullptr, [&](bool ok) { results.append(ok); });
        // The worker reads and posts its answer; this thread takes it only once events run.
        QTest::qSleep(1000);
        {
            auto other = ReadingStore::open(m_path);
            QVERIFY(other);
            QVERIFY(other->insert(makeReading(111, ny(2024, 7, 2, 8, 0))));
        }
        // Reports the other connection's insert while the earlier read's answer is still queued;
        // the read must be done again for the count to reach 801.
        m_model->reloadAfterChangeElsewhere();
        QTRY_COMPARE(results, QList<bool>({ true }));
        QTRY_VERIFY(!m_model->reloading());
        QCOMPARE(m_model->count(), 801);
        QVERIFY(matchesStore());
    }

    // Random edits with a fixed seed: after every step the model equals a fresh read.
    void randomEditsKeepModelEqualToStore()
    {
        QRandomGenerator random(20240313);
        const QDateTime base = ny(2024, 3, 1, 0, 0);
        auto randomDate = [&] { return base.addSecs(qint64(random.bounded(40)) * 3600); }; // many ties
        for (int step = 0; step < 400; ++step) {
            // Of ten outcomes, four insert one reading, one inserts a batch of 1 to 4, three
            // update and two remove.
            const int action = random.bounded(10);
            const auto &rows = m_model->readings();
            if (action < 4 || rows.isEmpty()) {
                QVERIFY(m_model->insert(makeReading(60 + random.bounded(200), randomDate())));
            } else if (action < 5) {
                QList<GlucoseReading> batch;
                for (int i = random.bounded(1, 5); i > 0; --i)
                    batch.append(makeReading(60 + random.bounded(200), randomDate()));
                QVERIFY(m_model->insert(batch));
            } else if (action < 8) {
                GlucoseReading edited = rows.at(random.bounded(int(rows.size())));
                edited.date = randomDate();
                edited.valueMgdl = 60 + random.bounded(200);
                QVERIFY(m_model->update(edited));
            } else {
                QVERIFY(m_model->remove(rows.at(random.bounded(int(rows.size()))).id));
            }
            // Each step is checked against a fresh read, so the first divergence is reported with
            // its step number.
            QVERIFY2(matchesStore(), qPrintable(QStringLiteral("after step %1").arg(step)));
        }
    }
};

// The GUI-less main provides the event loop that the worker, the retry timers and QSignalSpy::wait
// rely on.
QTEST_GUILESS_MAIN(TestReadingsModel)
#include "tst_readingsmodel.moc"
