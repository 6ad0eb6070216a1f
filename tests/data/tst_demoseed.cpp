/*
 * Checks demo seeding: Launch reads the SEED_DEMO and SCREENSHOT_TAB switches from an environment,
 * and seedDemoData fills an empty store through a ReadingsModel. It adds fixed rows for today plus
 * random slots at seven hours over 30 local days. Each case gets a new sqlite store and a
 * FixedCalendar in New York, so times are read as local wall time. ScriptedRandom answers and logs
 * each draw, letting tests pin both the values and the order of draws, and readingsOn collects one
 * local day's readings oldest first.
 */
#include "data/demoseed.h"
#include "data/launch.h"
#include "data/readingsmodel.h"
#include "data/readingstore.h"
#include "fixedcalendar.h"
#include "platform/calendarservice.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <cmath>

namespace {

const QTimeZone newYork("America/New_York");

// A New York wall-clock time, used for the fixed now and for stored readings.
QDateTime ny(int y, int mo, int d, int h, int mi)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi), newYork);
}

// Builds an environment holding only the given pairs, so nothing from the real environment reaches
// Launch.
QProcessEnvironment environment(std::initializer_list<std::pair<const char *, const char *>> values)
{
    QProcessEnvironment env;
    for (const auto &[name, value] : values)
        env.insert(QString::fromLatin1(name), QString::fromLatin1(value));
    return env;
}

const QProcessEnvironment demoOn = environment({ { "SEED_DEMO", "1" } });

// Answers every draw from a script (or a default) and records each call, so a test sees
// exactly which draws happen in which order.
class ScriptedRandom final : public RandomSource
{
public:
    // Logs the interval, then answers with the next scripted real; with nothing scripted, the skip
    // draw over [0, 1] gets keep and any other draw gets its low end.
    double uniformReal(double low, double high) override
    {
        calls.append(QStringLiteral("real %1 %2").arg(low).arg(high));
        if (!reals.isEmpty())
            return reals.takeFirst();
        return low == 0 && high == 1 ? keep : low;
    }
    int uniformInt(int low, int high) override
    {
        calls.append(QStringLiteral("int %1 %2").arg(low).arg(high));
        // Unscripted integer draws give their low end, so minutes come out as 0.
        return ints.isEmpty() ? low : ints.takeFirst();
    }

    QList<double> reals;
    QList<int> ints;
    double keep = 0.5; // the skip draw when nothing is scripted
    QStringList calls;
};

QList<GlucoseReading> readingsOn(
    const ReadingsModel &model, const CalendarService &calendar, const QDate &day)
{
    QList<GlucoseReading> result;
    for (const GlucoseReading &r : model.readings()) {
        // Compares the local date from the calendar, so a day means a New York day, not a UTC day.
        if (calendar.toLocal(r.date).date() == day)
            result.prepend(r); // oldest first
    }
    return result;
}

} // namespace

class TestDemoSeed : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir { qEnvironmentVariable("HOME") + QStringLiteral("/seed-XXXXXX") };
    // Numbers each test's store file so every test starts on a new, empty database.
    int m_serial = 0;
    std::unique_ptr<ReadingStore> m_store;
    std::unique_ptr<ReadingsModel> m_model;

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void init()
    {
        // The model was built on the current store, so it is released first, before that store is
        // replaced.
        m_model.reset();
        m_store = ReadingStore::open(m_dir.filePath(QStringLiteral("r%1.sqlite").arg(++m_serial)));
        QVERIFY(m_store);
        m_model = std::make_unique<ReadingsModel>(*m_store);
    }

    // Demo mode needs SEED_DEMO to be exactly 1; an unset tab reads as home, while a tab that is
    // set but empty stays empty.
    void launchSwitches_data()
    {
        QTest::addColumn<QProcessEnvironment>("env");
        QTest::addColumn<bool>("demo");
        QTest::addColumn<QString>("tab");
        QTest::newRow("nothing set") << QProcessEnvironment() << false << "home";
        QTest::newRow("demo") << environment({ { "SEED_DEMO", "1" }, { "SCREENSHOT_TAB", "insights" } })
                              << true << "insights";
        QTest::newRow("the word true") << environment({ { "SEED_DEMO", "true" } }) << false << "home";
        QTest::newRow("one with a space") << environment({ { "SEED_DEMO", "1 " } }) << false << "home";
        QTest::newRow("empty tab") << environment({ { "SCREENSHOT_TAB", "" } }) << false << "";
    }
    void launchSwitches()
    {
        QFETCH(QProcessEnvironment, env);
        QFETCH(bool, demo);
        QFETCH(QString, tab);
        QCOMPARE(Launch::demoModeEnabled(env), demo);
        QCOMPARE(Launch::screenshotTab(env), tab);
    }

    void seedsNothingUnlessAskedForAnEmptyStore_data()
    {
        QTest::addColumn<QProcessEnvironment>("env");
        QTest::addColumn<bool>("storeHasReading");
        QTest::newRow("SEED_DEMO unset") << QProcessEnvironment() << false;
        QTest::newRow("SEED_DEMO=true") << environment({ { "SEED_DEMO", "true" } }) << false;
        QTest::newRow("SEED_DEMO=0") << environment({ { "SEED_DEMO", "0" } }) << false;
        QTest::newRow("one reading stored") << demoOn << true;
    }
    // Without demo mode, or with a reading already stored, seeding returns 0, adds nothing and
    // draws no random number at all.
    void seedsNothingUnlessAskedForAnEmptyStore()
    {
        QFETCH(QProcessEnvironment, env);
        QFETCH(bool, storeHasReading);
        if (storeHasReading) {
            GlucoseReading reading;
            reading.id = QUuid::createUuid();
            reading.valueMgdl = 100;
            reading.date = ny(2024, 3, 1, 9, 0);
            QVERIFY(m_model->insert(reading));
        }
        FixedCalendar calendar(ny(2024, 3, 13, 10, 0), newYork);
        ScriptedRandom random;
        QCOMPARE(seedDemoData(*m_model, calendar, random, env), 0);
        QCOMPARE(m_store->count(), storeHasReading ? 1 : 0);
        QVERIFY(random.calls.isEmpty());
    }

    void fixedReadingsFollowTheTimeOfDay_data()
    {
        QTest::addColumn<QTime>("now");
        QTest::addColumn<QList<QTime>>("times");
        // At 10:00 the four rows sit 90, 270, 420 and 552 minutes after midnight, which is 15, 45,
        // 70 and 92 percent of the 600 minutes so far.
        QTest::newRow("10:00") << QTime(10, 0)
                               << QList<QTime> { QTime(1, 30), QTime(4, 30), QTime(7, 0), QTime(9, 12) };
        // Span 4: offsets 1, 1, 2 and 3 minutes; 00:03 is after now and is skipped.
        QTest::newRow("00:02") << QTime(0, 2) << QList<QTime> { QTime(0, 1), QTime(0, 1), QTime(0, 2) };
        // Half a minute after midnight leaves no fixed row.
        QTest::newRow("just after midnight") << QTime(0, 0, 30) << QList<QTime> {};
        // At 08:00 the same shares of 480 minutes give 72, 216, 336 and 441.6, the last kept as
        // 441, which is 07:21.
        QTest::newRow("08:00") << QTime(8, 0)
                               << QList<QTime> { QTime(1, 12), QTime(3, 36), QTime(5, 36), QTime(7, 21) };
    }
    void fixedReadingsFollowTheTimeOfDay()
    {
        QFETCH(QTime, now);
        QFETCH(QList<QTime>, times);
        FixedCalendar calendar(QDateTime(QDate(2024, 3, 13), now, newYork), newYork);
        ScriptedRandom random;
        random.keep = 0.0; // every random slot is skipped: only the fixed rows remain
        // With every slot skipped, the return value counts the fixed rows alone.
        QCOMPARE(seedDemoData(*m_model, calendar, random, demoOn), times.size());

        const QList<GlucoseReading> today = readingsOn(*m_model, calendar, QDate(2024, 3, 13));
        QCOMPARE(today.size(), times.size());
        // The value and meal tag of each fixed row in time order; only the second, after-meal row
        // carries carbs 42 and insulin 4.
        const double values[] = { 102, 129, 111, 118 };
        const char *meals[] = { "fasting", "afterMeal", "beforeMeal", "bedtime" };
        for (qsizetype i = 0; i < today.size(); ++i) {
            const GlucoseReading &r = today.at(i);
            QCOMPARE(calendar.toLocal(r.date).time(), times.at(i));
            QCOMPARE(r.valueMgdl, values[i]);
            QCOMPARE(r.mealContextRaw, QString::fromLatin1(meals[i]));
            const bool afterMeal = i == 1;
            QCOMPARE(r.carbs, afterMeal ? std::optional(42.0) : std::nullopt);
            QCOMPARE(r.insulin, afterMeal ? std::optional(4.0) : std::nullopt);
            QCOMPARE(r.medication, std::nullopt);
            QCOMPARE(r.notes, std::nullopt);
            QVERIFY(!r.fromHealthKit);
        }
    }

    void futureSlotsOfTodayAreSkipped()
    {
        FixedCalendar calendar(ny(2024, 3, 13, 8, 0), newYork);
        ScriptedRandom random; // keeps every slot, minute 0, lowest value
        const int inserted = seedDemoData(*m_model, calendar, random, demoOn);
        // Four fixed rows and today's 7:00 slot, the only slot before 08:00, plus seven slots on
        // each of the 29 earlier days: 4 + 1 + 203 = 208.
        QCOMPARE(inserted, 4 + 1 + 29 * 7);
        const QList<GlucoseReading> today = readingsOn(*m_model, calendar, QDate(2024, 3, 13));
        QCOMPARE(today.size(), 5);
        // Sorted by time the day reads 01:12, 03:36, 05:36, 07:00, 07:21, so the slot is fourth
        // and the last fixed row fifth.
        QCOMPARE(calendar.toLocal(today.at(4).date).time(), QTime(7, 21)); // the last fixed row
        QCOMPARE(calendar.toLocal(today.at(3).date).time(), QTime(7, 0)); // the 7:00 slot
        // Thirty days: today back to the 13th of February, slots at the slot hours.
        QCOMPARE(readingsOn(*m_model, calendar, QDate(2024, 2, 13)).size(), 7);
        QCOMPARE(readingsOn(*m_model, calendar, QDate(2024, 2, 12)).size(), 0);
        QVERIFY(m_model->readings().size() == m_store->count());
    }

    void drawsHappenInOrder()
    {
        FixedCalendar calendar(ny(2024, 3, 13, 8, 0), newYork);
        ScriptedRandom random;
        // Today: the 7:00 slot is kept (minute 10, value +0.5), the 9:00 slot skipped by its draw,
        // the later slots pass their skip draw and minute but lie in the future.
        // Yesterday's 7:00 is kept; its 9:00 after-meal slot draws carbs and insulin.
        random.reals = { 0.5, 0.5, /* 9:00 */ 0.11, /* 12:00 */ 0.12, /* 14:00 */ 0.9, /* 18:00 */ 0.9,
            /* 20:00 */ 0.9, /* 23:00 */ 1.0,
            /* yesterday 7:00 */ 0.9, -18, /* 9:00 */ 0.9, 21.5 };
        random.ints = { 10, /* 12:00 */ 55, /* 14:00 */ 0, /* 18:00 */ 0, /* 20:00 */ 0, /* 23:00 */ 0,
            /* yesterday 7:00 */ 5, /* 9:00 */ 55, 65, 6 };
        seedDemoData(*m_model, calendar, random, demoOn);
        // Per slot the draws are the skip draw over [0, 1], the minute over [0, 55] and, for a
        // past slot, the value offset over [-18, 22]; an after-meal slot then draws carbs over
        // [25, 65] and insulin over [2, 6]. A scripted 1.0 still keeps the 23:00 slot.
        const QStringList expected = {
            "real 0 1", "int 0 55", "real -18 22", // today 7:00, kept
            "real 0 1", // 9:00, skipped by its draw
            "real 0 1", "int 0 55", // 12:00: in the future, no value drawn
            "real 0 1", "int 0 55", "real 0 1", "int 0 55", "real 0 1", "int 0 55", "real 0 1", "int 0 55",
            "real 0 1", "int 0 55", "real -18 22", // yesterday 7:00
            "real 0 1", "int 0 55", "real -18 22", "int 25 65", "int 2 6", // yesterday 9:00 after meal
        };
        // Only the prefix is compared; the draws for older days are not checked.
        QCOMPARE(random.calls.mid(0, expected.size()), expected);

        const QList<GlucoseReading> today = readingsOn(*m_model, calendar, QDate(2024, 3, 13));
        QCOMPARE(today.size(), 5);
        QCOMPARE(calendar.toLocal(today.at(3).date).time(), QTime(7, 10));
        QCOMPARE(today.at(3).valueMgdl, 99.0); // 98 + 0.5 rounds half away from zero
        const QList<GlucoseReading> yesterday = readingsOn(*m_model, calendar, QDate(2024, 3, 12));
        // Yesterday's 7:00 slot drew minute 5 and offset -18, giving 80.
        QCOMPARE(calendar.toLocal(yesterday.at(0).date).time(), QTime(7, 5));
        QCOMPARE(yesterday.at(0).valueMgdl, 80.0);
        QCOMPARE(yesterday.at(0).carbs, std::nullopt);
        QCOMPARE(calendar.toLocal(yesterday.at(1).date).time(), QTime(9, 55));
        QCOMPARE(yesterday.at(1).valueMgdl, 154.0); // 132 + 21.5 = 153.5
        // Carbs and insulin take the scripted 65 and 6 unchanged.
        QCOMPARE(yesterday.at(1).carbs, 65.0);
        QCOMPARE(yesterday.at(1).insulin, 6.0);
        QCOMPARE(yesterday.at(1).mealContextRaw, "afterMeal");
    }

    void randomValuesStayInTheirRanges()
    {
        // Across a daylight-saving change (10 March 2024 in New York) with the real generator.
        FixedCalendar calendar(ny(2024, 3, 20, 23, 59), newYork);
        // With the real generator only ranges and counts can be checked, not exact values.
        SystemRandomSource random;
        const int inserted = seedDemoData(*m_model, calendar, random, demoOn);
        // More than half of the 210 slots are expected to be kept, and never more than all of them
        // plus the four fixed rows; at 23:59 every slot of today is already past.
        QVERIFY(inserted > 4 + 30 * 7 / 2);
        QVERIFY(inserted <= 4 + 30 * 7);
        QCOMPARE(m_store->count(), inserted);
        const QDate today(2024, 3, 20);
        for (const GlucoseReading &r : m_model->readings()) {
            const QDateTime local = calendar.toLocal(r.date);
            QVERIFY(r.date <= calendar.now());
            QVERIFY(local.date() > today.addDays(-30));
            QVERIFY(r.valueMgdl >= 58 && r.valueMgdl <= 240);
            // Every value is a whole number.
            QCOMPARE(r.valueMgdl, std::round(r.valueMgdl));
            // Fixed rows: 03:35, 10:47, 16:47 and 22:03; no slot shares their hours.
            const QList<int> fixedHours = { 3, 10, 16, 22 };
            // A row counts as fixed by its hour on today, which works only because no slot hour
            // equals a fixed-row hour.
            const bool isFixed = local.date() == today && fixedHours.contains(local.time().hour());
            const QList<QTime> fixedTimes = { QTime(3, 35), QTime(10, 47), QTime(16, 47), QTime(22, 3) };
            if (isFixed)
                QVERIFY(fixedTimes.contains(local.time()));
            const QList<int> slotHours = { 7, 9, 12, 14, 18, 20, 23 };
            if (!isFixed) {
                QVERIFY(slotHours.contains(local.time().hour()));
                QVERIFY(local.time().minute() <= 55);
            }
            // Random after-meal slots carry whole carbs and insulin within their draw ranges, and
            // every other random slot carries neither; fixed rows are left out of these checks.
            if (r.mealContext() == MealContext::afterMeal && !isFixed) {
                QVERIFY(r.carbs && *r.carbs >= 25 && *r.carbs <= 65 && *r.carbs == std::round(*r.carbs));
                QVERIFY(
                    r.insulin && *r.insulin >= 2 && *r.insulin <= 6 && *r.insulin == std::round(*r.insulin));
            } else if (!isFixed) {
                QCOMPARE(r.carbs, std::nullopt);
                QCOMPARE(r.insulin, std::nullopt);
            }
        }
        // A second call finds the store filled and adds nothing.
        QCOMPARE(seedDemoData(*m_model, calendar, random, demoOn), 0);
    }

    // Over 2000 draws, both ends of the integer range, 2 and 6, must appear, and every real must
    // lie within [-18, 22].
    void systemRandomCoversClosedIntervals()
    {
        SystemRandomSource random;
        bool sawLow = false, sawHigh = false;
        for (int i = 0; i < 2000; ++i) {
            const int n = random.uniformInt(2, 6);
            QVERIFY(n >= 2 && n <= 6);
            sawLow |= n == 2;
            sawHigh |= n == 6;
            const double x = random.uniformReal(-18, 22);
            QVERIFY(x >= -18 && x <= 22);
        }
        QVERIFY(sawLow && sawHigh);
    }
};

QTEST_GUILESS_MAIN(TestDemoSeed)
#include "tst_demoseed.moc"
