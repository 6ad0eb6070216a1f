/*
 * Tests for InsightsEngine, which takes a list of glucose readings, a low and a high target and a
 * calendar, and derives time-in-range fractions, the average, low and high counts, four day-part
 * averages, the steadiest and most out-of-range part, and the meal spike. The same tests cover
 * LocalClock against FixedCalendar, and the window functions readingsOfLastDays and readingsOnDay.
 * The helpers build readings in New York wall-clock time. Most slots share m_calendar, whose now
 * is 10:00 on Aug 10 2024, so the default reading at 09:00 on Aug 5 falls in the Morning part and
 * inside a seven-day window.
 */
#include "fixedcalendar.h"
#include "insights/insightsengine.h"
#include "platform/calendarservice.h"
#include "readings.h"

#include <QTest>

namespace {

// Zone of every helper-built reading and of m_calendar; the August dates used here are on daylight
// time.
const QTimeZone newYork("America/New_York");

// Wall-clock time in New York, with seconds defaulting to zero.
QDateTime local(int y, int mo, int d, int h, int mi, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), newYork);
}

// The meal tag goes straight into mealContextRaw, so tests can store strings that no meal context
// would produce, such as a display label or unknown text.
GlucoseReading reading(
    double mgdl, const QDateTime &date = local(2024, 8, 5, 9, 0), std::optional<QString> meal = std::nullopt)
{
    GlucoseReading r = makeReading(mgdl, date);
    r.mealContextRaw = std::move(meal);
    return r;
}

// Reading on Aug 5 at the given local hour, for tests that place readings in day parts.
GlucoseReading at(double mgdl, int hour, int minute = 0)
{
    return reading(mgdl, local(2024, 8, 5, hour, minute));
}

// Sorts by date descending, and stable so equal dates keep their order; the window tests pass
// lists in this order and read the oldest kept reading from the back.
QList<GlucoseReading> newestFirst(QList<GlucoseReading> list)
{
    std::stable_sort(list.begin(), list.end(),
        [](const GlucoseReading &a, const GlucoseReading &b) { return a.date > b.date; });
    return list;
}

// Returns nullopt both when no part has the name and when that part has no average, so callers
// cannot tell the two apart.
std::optional<double> partAverage(const QList<InsightsEngine::DayPart> &parts, const QString &name)
{
    for (const auto &p : parts) {
        if (p.name == name)
            return p.average;
    }
    return std::nullopt;
}

} // namespace

class TestInsightsEngine : public QObject
{
    Q_OBJECT

private:
    // Shared calendar fixed at 10:00 on Aug 10 2024 in New York; slots that need another zone or
    // instant build their own.
    FixedCalendar m_calendar { local(2024, 8, 10, 10, 0), newYork };

private slots:
    // Empty input gives zero fractions, no average, and still all four day parts, each without an
    // average; every choice and the spike are nullopt.
    void emptyList()
    {
        const InsightsEngine engine(
            QList<GlucoseReading> {}, defaultTargetLow, defaultTargetHigh, m_calendar);
        QCOMPARE(engine.timeInRange(), (InsightsEngine::TimeInRange { 0, 0, 0 }));
        QVERIFY(!engine.average());
        QCOMPARE(engine.lowCount(), 0);
        QCOMPARE(engine.highCount(), 0);
        const auto parts = engine.dayParts();
        QCOMPARE(parts.size(), 4);
        for (const auto &p : parts)
            QVERIFY(!p.average);
        QVERIFY(!engine.steadiestPart());
        QVERIFY(!engine.mostOutOfRangePart());
        QVERIFY(!engine.mealSpike());
    }

    // The rows put the low boundary between 69.9 and 70 and the high one between 180 and 180.1,
    // with both boundary values counted as in range.
    void classificationBounds_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::newRow("69.9 low") << 69.9 << 1 << 0;
        QTest::newRow("70 in range") << 70.0 << 0 << 0;
        QTest::newRow("180 in range") << 180.0 << 0 << 0;
        QTest::newRow("180.1 high") << 180.1 << 0 << 1;
    }
    // With one reading each fraction is 0 or 1, so the in-range share is whatever low and high
    // leave.
    void classificationBounds()
    {
        QFETCH(double, value);
        QFETCH(int, low);
        QFETCH(int, high);
        const InsightsEngine engine(
            QList<GlucoseReading> { reading(value) }, defaultTargetLow, defaultTargetHigh, m_calendar);
        QCOMPARE(engine.lowCount(), low);
        QCOMPARE(engine.highCount(), high);
        const auto tir = engine.timeInRange();
        QCOMPARE(tir.low, double(low));
        QCOMPARE(tir.high, double(high));
        QCOMPARE(tir.inRange, double(1 - low - high));
    }

    // 60 is low, 100 and 150 are in range and 200 is high, giving 1/4, 2/4 and 1/4; the average is
    // (60 + 100 + 150 + 200) / 4 = 510 / 4 = 127.5.
    void fractionsAndAverage()
    {
        const QList<GlucoseReading> list { reading(60), reading(100), reading(150), reading(200) };
        const InsightsEngine engine(list, defaultTargetLow, defaultTargetHigh, m_calendar);
        QCOMPARE(engine.timeInRange(), (InsightsEngine::TimeInRange { 0.25, 0.5, 0.25 }));
        QCOMPARE(*engine.average(), 127.5);
        QCOMPARE(engine.count(), 4);
    }

    // percent truncates: 2/3 gives 66, not 67, and 999/1000 gives 99, not 100. The 29 row shows
    // that plain truncation of fraction × 100 would give 28, so the result must survive
    // floating-point error just below a whole number.
    void percentCutsTowardZero_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("percent");
        QTest::newRow("2 of 3") << 2 << 3 << 66;
        QTest::newRow("1 of 3") << 1 << 3 << 33;
        QTest::newRow("29 of 100 (0.29 * 100 is 28.999...)") << 29 << 100 << 29;
        QTest::newRow("57 of 100") << 57 << 100 << 57;
        QTest::newRow("none") << 0 << 7 << 0;
        QTest::newRow("all") << 7 << 7 << 100;
        QTest::newRow("999 of 1000") << 999 << 1000 << 99;
    }
    void percentCutsTowardZero()
    {
        QFETCH(int, count);
        QFETCH(int, total);
        QFETCH(int, percent);
        // percent is static and takes a fraction, not a count and total.
        QCOMPARE(InsightsEngine::percent(double(count) / double(total)), percent);
    }

    void hourTest_data()
    {
        // Each part starts on the hour and includes it: Morning from 5, Afternoon from 12, Evening
        // from 17, Night from 22 through 4; minute 59 never spills into the next part.
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<QString>("part");
        QTest::newRow("00:00") << 0 << 0 << "Night";
        QTest::newRow("04:59") << 4 << 59 << "Night";
        QTest::newRow("05:00") << 5 << 0 << "Morning";
        QTest::newRow("11:59") << 11 << 59 << "Morning";
        QTest::newRow("12:00") << 12 << 0 << "Afternoon";
        QTest::newRow("16:59") << 16 << 59 << "Afternoon";
        QTest::newRow("17:00") << 17 << 0 << "Evening";
        QTest::newRow("21:59") << 21 << 59 << "Evening";
        QTest::newRow("22:00") << 22 << 0 << "Night";
        QTest::newRow("23:59") << 23 << 59 << "Night";
    }
    void hourTest()
    {
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(QString, part);
        // A single reading at 123 gives an average only to its own part, and contains(hour) agrees
        // for every part, including Night across midnight.
        const auto parts = InsightsEngine(
            QList<GlucoseReading> { at(123, hour, minute) }, defaultTargetLow, defaultTargetHigh, m_calendar)
                               .dayParts();
        for (const auto &p : parts) {
            QCOMPARE(p.average.has_value(), p.name == part);
            QCOMPARE(p.contains(hour), p.name == part);
        }
    }

    void dayPartsShapeAndFreshIds()
    {
        // Readings at 6 and 8 are Morning, at 23 and 2 are Night: Morning averages (100 + 120) / 2
        // = 110 and Night (200 + 90) / 2 = 145.
        const QList<GlucoseReading> list { at(100, 6), at(120, 8), at(200, 23), at(90, 2) };
        const InsightsEngine engine(list, defaultTargetLow, defaultTargetHigh, m_calendar);
        const auto first = engine.dayParts();
        const auto second = engine.dayParts();
        QCOMPARE(first.size(), 4);
        const QStringList names { "Morning", "Afternoon", "Evening", "Night" };
        // Each part is a [lower, upper) hour range in Morning-to-Night order; Night runs from 22
        // to 29, so the early hours 0 to 4 fall in it as 24 to 28.
        const QList<std::pair<int, int>> ranges { { 5, 12 }, { 12, 17 }, { 17, 22 }, { 22, 29 } };
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(first[i].name, names[i]);
            QCOMPARE(std::make_pair(first[i].lower, first[i].upper), ranges[i]);
            // Every dayParts call makes new ids, so two calls on the same engine never share them.
            QVERIFY(first[i].id != second[i].id);
        }
        QCOMPARE(*first[0].average, 110.0);
        QVERIFY(!first[1].average);
        QVERIFY(!first[2].average);
        QCOMPARE(*first[3].average, 145.0);
    }

    // The hour of each reading is the calendar's hour in its zone, across daylight-saving changes,
    // at the very instants of the transitions, before 1970, and in zones with odd offsets.
    void hoursFollowTheCalendar_data()
    {
        // Each row samples steps instants stepMinutes apart from a UTC start: 800 steps of 7
        // minutes cover about 3.9 days, and the Berlin row's 24 × 366 hourly steps cover the whole
        // of 2023.
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("from");
        QTest::addColumn<int>("stepMinutes");
        QTest::addColumn<int>("steps");
        const QDateTime spring(QDate(2024, 3, 9), QTime(0, 0), Qt::UTC);
        QTest::newRow("New York, March 2024") << QByteArray("America/New_York") << spring << 7 << 800;
        QTest::newRow("New York, November 2024")
            << QByteArray("America/New_York") << QDateTime(QDate(2024, 11, 2), QTime(0, 0), Qt::UTC) << 7
            << 800;
        QTest::newRow("New York, 1965") << QByteArray("America/New_York")
                                        << QDateTime(QDate(1965, 4, 24), QTime(0, 0), Qt::UTC) << 13 << 500;
        QTest::newRow("Lord Howe, half-hour shift")
            << QByteArray("Australia/Lord_Howe") << QDateTime(QDate(2024, 4, 6), QTime(0, 0), Qt::UTC) << 11
            << 600;
        QTest::newRow("Kolkata, fixed +05:30") << QByteArray("Asia/Kolkata") << spring << 17 << 300;
        QTest::newRow("UTC") << QByteArray("UTC") << spring << 17 << 300;
        QTest::newRow("a year by hours")
            << QByteArray("Europe/Berlin") << QDateTime(QDate(2023, 1, 1), QTime(0, 0), Qt::UTC) << 60
            << 24 * 366;
    }
    void hoursFollowTheCalendar()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, from);
        QFETCH(int, stepMinutes);
        QFETCH(int, steps);
        // A zone id the system does not know would make every later comparison meaningless, so the
        // row fails early.
        const QTimeZone tz(zone);
        QVERIFY(tz.isValid());
        const FixedCalendar calendar(from, tz);
        LocalClock clock(tz);
        QList<QDateTime> instants;
        for (int i = 0; i < steps; ++i)
            instants.append(from.addSecs(qint64(i) * stepMinutes * 60));
        // The transition instants themselves and the millisecond before each.
        for (const auto &t : tz.transitions(from, instants.last())) {
            instants.append(t.atUtc);
            instants.append(t.atUtc.addMSecs(-1));
        }
        // std::as_const keeps the range-for from detaching the shared QList.
        for (const QDateTime &when : std::as_const(instants)) {
            const QDateTime expected = calendar.toLocal(when);
            QCOMPARE(clock.hour(when), calendar.hour(when));
            QCOMPARE(clock.minuteOfDay(when), expected.time().hour() * 60 + expected.time().minute());
            // dayNumber counts local calendar days from 1970-01-01, so it is negative for the 1965
            // row.
            QCOMPARE(clock.dayNumber(when), QDate(1970, 1, 1).daysTo(expected.date()));
        }
        // The same instants in reverse order: the cache must not assume one direction.
        LocalClock backwards(tz);
        for (auto it = instants.crbegin(); it != instants.crend(); ++it)
            QCOMPARE(backwards.hour(*it), calendar.hour(*it));
    }

    void dayPartsUseTheCalendarZone()
    {
        // 03:00 UTC is 23:00 in New York (Night) but 08:30 in Kolkata (Morning).
        const QDateTime when(QDate(2024, 8, 5), QTime(3, 0), Qt::UTC);
        // Same instant, different zone: day parts go by the calendar's zone, not by the zone
        // stored in the reading's date.
        const FixedCalendar kolkata(when, QTimeZone("Asia/Kolkata"));
        const QList<GlucoseReading> list { reading(140, when) };
        QVERIFY(partAverage(
            InsightsEngine(list, defaultTargetLow, defaultTargetHigh, m_calendar).dayParts(), "Night"));
        QVERIFY(partAverage(
            InsightsEngine(list, defaultTargetLow, defaultTargetHigh, kolkata).dayParts(), "Morning"));
    }

    void steadiestAndMostOutOfRange_data()
    {
        QTest::addColumn<QList<GlucoseReading>>("readings");
        QTest::addColumn<QString>("steadiest");
        QTest::addColumn<QString>("mostOut");
        // When two parts tie, the earlier one in Morning-to-Night order wins both choices.
        QTest::newRow("equal distance: the earlier part wins both")
            << QList<GlucoseReading> { at(120, 8), at(130, 18) } << "Morning"
            << "Morning";
        // Morning 185, Afternoon 60, Evening 125: Evening is steadiest and 60 counts as farther
        // out than 185.
        QTest::newRow("60 is farther out than 185")
            << QList<GlucoseReading> { at(185, 8), at(60, 13), at(125, 18) } << "Evening"
            << "Afternoon";
        QTest::newRow("one part only") << QList<GlucoseReading> { at(250, 23), at(240, 1) } << "Night"
                                       << "Night";
        QTest::newRow("morning 118, night 210")
            << QList<GlucoseReading> { at(110, 6), at(126, 9), at(210, 23) } << "Morning"
            << "Night";
        // Morning and Evening average 100, Afternoon and Night 150; every tie keeps Morning.
        QTest::newRow("a later equal distance never replaces")
            << QList<GlucoseReading> { at(100, 8), at(150, 13), at(100, 18), at(150, 23) } << "Morning"
            << "Morning";
    }
    void steadiestAndMostOutOfRange()
    {
        QFETCH(QList<GlucoseReading>, readings);
        QFETCH(QString, steadiest);
        QFETCH(QString, mostOut);
        const InsightsEngine engine(readings, defaultTargetLow, defaultTargetHigh, m_calendar);
        QCOMPARE(engine.steadiestPart()->name, steadiest);
        QCOMPARE(engine.mostOutOfRangePart()->name, mostOut);
        // Chosen among parts already computed, the same parts with the same averages.
        const QList<InsightsEngine::DayPart> parts = engine.dayParts();
        const auto fromParts = engine.steadiestOf(parts);
        QCOMPARE(fromParts->name, steadiest);
        QCOMPARE(fromParts->average, partAverage(parts, steadiest));
        QCOMPARE(engine.mostOutOfRangeOf(parts)->name, mostOut);
    }

    void mealSpike_data()
    {
        QTest::addColumn<QList<GlucoseReading>>("readings");
        QTest::addColumn<std::optional<double>>("spike");
        // Every meal reading is at the same instant, so only tags and values matter.
        const auto meal = [](double v, const char *raw) {
            return reading(v, local(2024, 8, 5, 9, 0), QString::fromLatin1(raw));
        };
        // Before-meal readings average (100 + 110 + 120) / 3 = 110, and after-meal 160: the spike
        // is 160 − 110 = 50.
        QTest::newRow("+50") << QList<GlucoseReading> { meal(100, "beforeMeal"), meal(110, "beforeMeal"),
            meal(120, "beforeMeal"), meal(160, "afterMeal") }
                             << std::optional<double>(50);
        // The spike keeps its sign: 120 − 150 = −30.
        QTest::newRow("negative") << QList<GlucoseReading> { meal(150, "beforeMeal"), meal(120, "afterMeal") }
                                  << std::optional<double>(-30);
        QTest::newRow("only after") << QList<GlucoseReading> { meal(160, "afterMeal") }
                                    << std::optional<double>();
        // Only the raw tags beforeMeal and afterMeal count; with no valid before-meal reading
        // there is no spike.
        QTest::newRow("label text is not a raw value") << QList<GlucoseReading> { meal(100, "Before meal"),
            meal(160, "afterMeal") } << std::optional<double>();
        // The fasting and untagged readings are left out of both means: 130 − 100 = 30.
        QTest::newRow("other tags play no part") << QList<GlucoseReading> { meal(100, "beforeMeal"),
            meal(300, "fasting"), reading(10), meal(130, "afterMeal") }
                                                 << std::optional<double>(30);
    }
    void mealSpike()
    {
        QFETCH(QList<GlucoseReading>, readings);
        QFETCH(std::optional<double>, spike);
        QCOMPARE(
            InsightsEngine(readings, defaultTargetLow, defaultTargetHigh, m_calendar).mealSpike(), spike);
    }

    void unknownMealTextStillCounts()
    {
        // Unknown raw meal text keeps the reading in the counts: 60 is low and the average is (60
        // + 100) / 2 = 80, but it adds to neither side of the spike.
        const QList<GlucoseReading> list { reading(60, local(2024, 8, 5, 9, 0), QStringLiteral("brunch")),
            reading(100) };
        const InsightsEngine engine(list, defaultTargetLow, defaultTargetHigh, m_calendar);
        QCOMPARE(engine.lowCount(), 1);
        QCOMPARE(*engine.average(), 80.0);
        QVERIFY(!engine.mealSpike());
    }

    void engineKeepsATemporaryListAlive()
    {
        // The list is a temporary that ends with the full expression, so the engine must still
        // answer correctly afterwards: (100 + 200) / 2 = 150, and 200 is high.
        const auto make = [] { return QList<GlucoseReading> { reading(100), reading(200) }; };
        const InsightsEngine engine(make(), defaultTargetLow, defaultTargetHigh, m_calendar);
        QCOMPARE(*engine.average(), 150.0);
        QCOMPARE(engine.highCount(), 1);
    }

    void windowSinceCutoffIsInclusive()
    {
        // Made at 10:00 on Aug 10: seven days back is Aug 3 at 10:00, included; 09:59 is not.
        const QList<GlucoseReading> list = newestFirst({ reading(1, local(2024, 8, 3, 10, 0)),
            reading(2, local(2024, 8, 3, 9, 59)), reading(3, local(2024, 8, 12, 8, 0)), // future: kept
            reading(4, local(2024, 8, 9, 8, 0)) });
        // Future readings are kept, and the result follows the input order, so back() is the
        // oldest reading kept.
        const auto window = readingsOfLastDays(list, 7, m_calendar);
        QCOMPARE(window.size(), size_t(3));
        QCOMPARE(window.back().valueMgdl, 1.0);
        // Empty input gives an empty window.
        QCOMPARE(readingsOfLastDays(QList<GlucoseReading> {}, 7, m_calendar).size(), size_t(0));
    }

    void windowAcrossDaylightSavingKeepsClockTime()
    {
        // Nov 3 2024 has 25 hours in New York; a week before Nov 5 10:00 is Oct 29 10:00 local.
        const FixedCalendar calendar(local(2024, 11, 5, 10, 0), newYork);
        const QList<GlucoseReading> list
            = newestFirst({ reading(1, local(2024, 10, 29, 10, 0)), reading(2, local(2024, 10, 29, 9, 59)) });
        QCOMPARE(readingsOfLastDays(list, 7, calendar).size(), size_t(1));
    }

    // N days back from summer time lands in the skipped hour: the window starts at the clock time
    // after the gap, not an hour or more earlier.
    void windowStartsAfterTheSkippedHour_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<int>("days");
        QTest::addColumn<QDateTime>("start"); // the first instant inside the window

        // Builds instants in UTC so the expected start is written without the zone's offsets.
        const auto utc = [](int y, int mo, int d, int h, int mi) {
            return QDateTime(QDate(y, mo, d), QTime(h, mi), QTimeZone::utc());
        };
        // 02:30 EDT; Mar 8 02:30 is skipped, so the start is 03:30 EDT (07:30 UTC).
        QTest::newRow("New York, 7 days")
            << QByteArray("America/New_York") << utc(2026, 3, 15, 6, 30) << 7 << utc(2026, 3, 8, 7, 30);
        QTest::newRow("New York, 30 days")
            << QByteArray("America/New_York") << utc(2026, 4, 7, 6, 30) << 30 << utc(2026, 3, 8, 7, 30);
        QTest::newRow("New York, 90 days")
            << QByteArray("America/New_York") << utc(2026, 6, 6, 6, 30) << 90 << utc(2026, 3, 8, 7, 30);
        // 02:30 CEST; Mar 29 02:30 is skipped, so the start is 03:30 CEST (01:30 UTC).
        QTest::newRow("Berlin, 7 days")
            << QByteArray("Europe/Berlin") << utc(2026, 4, 5, 0, 30) << 7 << utc(2026, 3, 29, 1, 30);
        // 02:15 +11:00; Oct 4 02:15 is skipped, so the start is 02:45 +11:00 (15:45 UTC the day before).
        QTest::newRow("Lord Howe, 7 days") << QByteArray("Australia/Lord_Howe") << utc(2026, 10, 10, 15, 15)
                                           << 7 << utc(2026, 10, 3, 15, 45);
    }
    void windowStartsAfterTheSkippedHour()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, now);
        QFETCH(int, days);
        QFETCH(QDateTime, start);
        const FixedCalendar calendar(now, QTimeZone(zone));
        // A reading at now, one at the start, one a minute before it and one an hour before it:
        // only the first two are inside.
        const QList<GlucoseReading> list = newestFirst({ reading(1, start), reading(2, start.addSecs(-60)),
            reading(3, start.addSecs(-3600)), reading(4, now) });
        const auto window = readingsOfLastDays(list, days, calendar);
        QCOMPARE(window.size(), size_t(2));
        QCOMPARE(window.back().valueMgdl, 1.0);
    }

    void readingsOnDayMatchesTheCalendar()
    {
        QList<GlucoseReading> list;
        // 400 readings 17 minutes apart span about 113 hours from Mar 8 00:00, across the spring
        // change on Mar 10.
        const QDateTime start = local(2024, 3, 8, 0, 0);
        for (int i = 0; i < 400; ++i)
            list.append(reading(100, start.addSecs(qint64(i) * 17 * 60)));
        list = newestFirst(list);
        // Noon on the 23-hour day, the first instant of a day, the last minute before midnight,
        // and a day before every reading, which must give none.
        for (const QDateTime &now : { local(2024, 3, 10, 12, 0), local(2024, 3, 9, 0, 0),
                 local(2024, 3, 8, 23, 59), local(2024, 3, 1, 8, 0) }) {
            const FixedCalendar calendar(now, newYork);
            const auto today = readingsOnDay(list, now, calendar);
            // The expected count is found by checking every reading against the calendar,
            // independent of how readingsOnDay searches.
            const auto expected = std::count_if(list.begin(), list.end(),
                [&](const GlucoseReading &r) { return calendar.isDateInToday(r.date); });
            QCOMPARE(qsizetype(today.size()), qsizetype(expected));
            for (const auto &r : today)
                QVERIFY(calendar.isDateInToday(r.date));
        }
    }
};

// Runs the slots with a QCoreApplication, so no GUI is needed; the .moc include is required
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestInsightsEngine)
#include "tst_insightsengine.moc"
