#include "data/readingsmodel.h"
#include "data/readingstore.h"
#include "readings.h"
#include "sqlitecli.h"

#include <QAbstractItemModelTester>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

namespace {

QDateTime ny(int y, int mo, int d, int h, int mi)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi), QTimeZone("America/New_York"));
}

} // namespace

class TestReadingsModel : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir { qEnvironmentVariable("HOME") + QStringLiteral("/model-XXXXXX") };
    int m_serial = 0;
    QString m_path;
    std::unique_ptr<ReadingStore> m_store;
    std::unique_ptr<ReadingsModel> m_model;
    std::unique_ptr<QAbstractItemModelTester> m_tester;

    // The model must always hold exactly what a fresh read of the store returns, in order.
    bool matchesStore() const
    {
        const auto stored = m_store->fetchAll();
        return stored && *stored == m_model->readings();
    }

    void openModel()
    {
        m_tester.reset();
        m_model.reset();
        m_store = ReadingStore::open(m_path);
        QVERIFY(m_store);
        m_model = std::make_unique<ReadingsModel>(*m_store);
        m_tester = std::make_unique<QAbstractItemModelTester>(
            m_model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void init()
    {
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
        QCOMPARE(m_model->data(first, ReadingsModel::IdRole).toString(),
            reading.id.toString(QUuid::WithoutBraces).toUpper());
        QCOMPARE(m_model->data(first, ReadingsModel::DateRole).toDateTime(), reading.date);
        QCOMPARE(m_model->data(first, ReadingsModel::MealContextRawRole).toString(), "afterMeal");
        QCOMPARE(m_model->data(first, ReadingsModel::CarbsRole).toDouble(), 60.0);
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
        QTest::newRow("newest") << ny(2024, 3, 9, 0, 0) << 0;
        QTest::newRow("between") << ny(2024, 3, 4, 0, 0) << 1;
        QTest::newRow("oldest") << ny(2024, 2, 1, 0, 0) << 3;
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
        QCOMPARE(sqliteCli(m_path, "SELECT count(*) FROM readings WHERE mealContextRaw IS NULL"), "1");
        QVERIFY(matchesStore());
    }

    void removeAndRemoveAll()
    {
        const GlucoseReading a = makeReading(100, ny(2024, 3, 1, 0, 0));
        const GlucoseReading b = makeReading(110, ny(2024, 3, 2, 0, 0));
        QVERIFY(m_model->insert(QList<GlucoseReading> { a, b, a }));
        QSignalSpy changed(m_model.get(), &ReadingsModel::readingsChanged);
        QVERIFY(m_model->remove(a.id)); // both copies
        QCOMPARE(m_model->count(), 1);
        QVERIFY(matchesStore());
        QVERIFY(!m_model->remove(a.id));
        QCOMPARE(changed.size(), 1);
        QVERIFY(m_model->removeAll());
        QCOMPARE(m_model->count(), 0);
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
        QCOMPARE(changed.size(), 1);
        QCOMPARE(m_model->count(), 2001);
        QVERIFY(matchesStore());
    }

    void refusedChangesLeaveModelAndStoreEqual()
    {
        const GlucoseReading kept = makeReading(100, ny(2024, 3, 1, 0, 0));
        QVERIFY(m_model->insert(kept));
        QVERIFY(sqliteCli(m_path,
            "CREATE TRIGGER refuse_insert BEFORE INSERT ON readings "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END;"
            "CREATE TRIGGER refuse_update BEFORE UPDATE ON readings "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END;"
            "CREATE TRIGGER refuse_delete BEFORE DELETE ON readings "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
        QSignalSpy changed(m_model.get(), &ReadingsModel::readingsChanged);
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

    // Random edits with a fixed seed: after every step the model equals a fresh read.
    void randomEditsKeepModelEqualToStore()
    {
        QRandomGenerator random(20240313);
        const QDateTime base = ny(2024, 3, 1, 0, 0);
        auto randomDate = [&] { return base.addSecs(qint64(random.bounded(40)) * 3600); }; // many ties
        for (int step = 0; step < 400; ++step) {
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
            QVERIFY2(matchesStore(), qPrintable(QStringLiteral("after step %1").arg(step)));
        }
    }
};

QTEST_GUILESS_MAIN(TestReadingsModel)
#include "tst_readingsmodel.moc"
