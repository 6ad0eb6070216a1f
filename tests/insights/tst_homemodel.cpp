// The home screen's figures on a fixed clock, zone and locale: tiles, latest reading, streak,
// recent rows, greeting and date line, and the moments they are looked at again.

#include "data/appsettings.h"
#include "data/readingsmodel.h"
#include "data/readingstore.h"
#include "health/healthkitmanager.h"
#include "insights/homechartmodel.h"
#include "insights/homemodel.h"
#include "readings.h"
#include "testservices.h"
#include "ui/appcontext.h"
#include "ui/logentry.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {

// Every fixture clock and every reading is built in this zone, so day boundaries, greetings and
// relative times are New York local. It observes daylight saving, which the spring-forward streak
// row depends on.
const QTimeZone newYork("America/New_York");
// ICU 72's CLDR puts a narrow no-break space (U+202F) before the day period.
const QString nnbsp(QChar(0x202F));

// Every date falls in 2024, so 10 March is the 23-hour day when New York moves its clocks forward
// and 12 March is a Tuesday.
QDateTime ny(int month, int day, int hour, int minute)
{
    return QDateTime(QDate(2024, month, day), QTime(hour, minute), newYork);
}

// A reading as a table row gives it: when, and how much (mg/dL).
struct Logged {
    // Local time of the reading. It goes straight to makeReading, so a reading can be dated after
    // the fixture's now.
    QDateTime when;
    // Stored value in mg/dL, kept unrounded. The "a hair outside" rows rely on 69.6 showing as 70
    // while still counting as low.
    double mgdl = 0;
    // Left empty unless a case sets it. It is copied to the reading even when empty, so a row with
    // no meal context has no meal text.
    std::optional<MealContext> meal;
};
using LoggedList = QList<Logged>;

// The services come from TestServices on a fixed clock and locale. Each test builds its own
// fixture, so readings and settings never leak between rows.
struct Fixture : TestServices {
    // A Tuesday afternoon in New York.
    explicit Fixture(
        const QDateTime &now = ny(3, 12, 14, 41), const QString &locale = QStringLiteral("en_US"))
        : TestServices(now, locale)
    { }

    // Declared before health and context, because members are built in declaration order. health
    // takes this store by reference, and context takes &health, so reordering would hand over
    // unbuilt objects.
    UnavailableHealthStore healthStore;
    HealthKitManager health { healthStore };
    // The context is built from the base's services, with this fixture's HealthKitManager passed
    // in. The readings view is set on the services struct, which streakWaitsForOlderReadings
    // replaces to use a staged model.
    std::unique_ptr<AppContext> context = std::make_unique<AppContext>(contextServices(&health));

    // Every reading is inserted in one batch, so models connected to the readings see one change
    // rather than one per row.
    void add(const LoggedList &list)
    {
        QList<GlucoseReading> batch;
        for (const Logged &l : list) {
            GlucoseReading r = makeReading(l.mgdl, l.when);
            r.setMealContext(l.meal);
            batch.append(r);
        }
        // This check only covers the insert itself. If it fails, QVERIFY returns from add, not
        // from the calling test.
        QVERIFY(readings.insert(batch));
    }
};

// The tiles in screen order, matching the "tiles" column: time in range, average, out of range,
// readings today.
QStringList tilesOf(const HomeModel &m)
{
    return { m.timeInRangeText(), m.averageText(), m.outOfRangeText(), m.readingsTodayText() };
}

QStringList recentValues(HomeModel &m)
{
    QStringList out;
    // Rows come newest first. The expected lists in figures_data read from the latest reading
    // backwards.
    for (const LogEntry &e : m.recent()->entries())
        out.append(e.valueText);
    return out;
}

// One reading on each of the given days back from the Tuesday (0 = today), at 08:00.
LoggedList onDaysBack(std::initializer_list<int> days)
{
    LoggedList out;
    for (int back : days)
        out.append({ ny(3, 12, 8, 0).addDays(-back), 120 });
    return out;
}

} // namespace

// Lets the LoggedList column and QFETCH carry the list through QVariant. Without it,
// addColumn<LoggedList> would not compile.
Q_DECLARE_METATYPE(LoggedList)

class TestHomeModel : public QObject
{
    Q_OBJECT

private slots:
    // Today's tiles, the latest block and Recent, as the screen shows them.
    void figures_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<LoggedList>("readings");
        QTest::addColumn<QStringList>("tiles"); // time in range, average, out of range, readings today
        QTest::addColumn<QString>("latest"); // value text, empty for the first-run state
        QTest::addColumn<int>("latestStatus");
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QStringList>("recent");
        // The Day chart covers the last 24 hours, not the calendar day. A reading from yesterday
        // evening is drawn even though no tile counts it.
        QTest::addColumn<int>("dayChart"); // readings the Day chart draws

        const QDateTime afternoon = ny(3, 12, 14, 41);
        const int none = int(Glucose::Status::None);
        const int low = int(Glucose::Status::Low);
        const int inRange = int(Glucose::Status::InRange);
        const int high = int(Glucose::Status::High);

        QTest::newRow("no readings at all")
            << afternoon << "mgdL" << LoggedList {} << QStringList { "—", "—", "0", "0" } << "" << none << ""
            << QStringList {} << 0;
        // 09:15 to 14:41 is 5 h 26 min, shown as "5 hours ago". With one reading today, time in
        // range stays a dash while the average shows 128.
        QTest::newRow("one reading earlier today")
            << afternoon << "mgdL" << LoggedList { { ny(3, 12, 9, 15), 128 } }
            << QStringList { "—", "128", "0", "1" } << "128" << inRange << "5 hours ago"
            << QStringList { "128" } << 1;
        // At 22:00 the 23:30 reading belongs to yesterday, so every tile is empty. It is 22 h 30
        // min old, so it is still inside the Day chart's 24 hours and shows as "22 hours ago".
        QTest::newRow("late evening, one reading yesterday at 23:30")
            << ny(3, 12, 22, 0) << "mgdL" << LoggedList { { ny(3, 11, 23, 30), 150 } }
            << QStringList { "—", "—", "0", "0" } << "150" << inRange << "22 hours ago"
            << QStringList { "150" } << 1;
        // 250 is above the high target, so 2 of 3 are in range. That is 66.7%, expected as "66%",
        // so the share is cut rather than rounded up. The average is 500/3 = 166.7, expected as
        // "167".
        QTest::newRow("three today, two in range")
            << afternoon << "mgdL"
            << LoggedList { { ny(3, 12, 7, 0), 100 }, { ny(3, 12, 10, 0), 150 }, { ny(3, 12, 13, 0), 250 } }
            << QStringList { "66%", "167", "1", "3" } << "250" << high << "1 hour ago"
            << QStringList { "250", "150", "100" } << 3;
        // 70 and 180 mark the inclusive target bounds, so all three count as in range. The average
        // is (70 + 125 + 180) / 3 = 125.
        QTest::newRow("values exactly at the targets are in range")
            << afternoon << "mgdL"
            << LoggedList { { ny(3, 12, 7, 0), 70 }, { ny(3, 12, 10, 0), 125 }, { ny(3, 12, 14, 36), 180 } }
            << QStringList { "100%", "125", "0", "3" } << "180" << inRange << "5 minutes ago"
            << QStringList { "180", "125", "70" } << 3;
        // Shown rounded to the targets, yet outside them: the tiles count by the stored value.
        QTest::newRow("a hair outside the targets")
            << afternoon << "mgdL"
            << LoggedList { { ny(3, 12, 7, 0), 69.6 }, { ny(3, 12, 10, 0), 120 },
                   { ny(3, 12, 14, 40), 180.4 } }
            << QStringList { "33%", "123", "2", "3" } << "180" << high << "1 minute ago"
            << QStringList { "180", "120", "70" } << 3;
        // Only the three readings dated 12 March count for today, giving an average of 94. The
        // 13:00 reading on 11 March is more than 24 hours back, so the Day chart drops it. The
        // newest reading is at exactly now, which reads "now".
        QTest::newRow("more than three readings: the three newest")
            << afternoon << "mgdL"
            << LoggedList { { ny(3, 10, 9, 0), 91 }, { ny(3, 11, 9, 0), 92 }, { ny(3, 12, 8, 0), 93 },
                   { ny(3, 12, 9, 0), 94 }, { ny(3, 12, 14, 41), 95 } }
            << QStringList { "100%", "94", "0", "3" } << "95" << inRange << "now"
            << QStringList { "95", "94", "93" } << 3;
        // 65 is low, so 3 of 4 are in range. The mg/dL average is 475/4 = 118.75, shown as 6.6
        // mmol/L. The expected texts match dividing by about 18: 160 → 8.9, 140 → 7.8, 110 → 6.1.
        // The latest is from 12:00, 2 h 41 min back.
        QTest::newRow("four today, one low, in mmol/L")
            << afternoon << "mmolL"
            << LoggedList { { ny(3, 12, 7, 0), 65 }, { ny(3, 12, 9, 0), 110 }, { ny(3, 12, 11, 0), 140 },
                   { ny(3, 12, 12, 0), 160 } }
            << QStringList { "75%", "6.6", "1", "4" } << "8.9" << inRange << "2 hours ago"
            << QStringList { "8.9", "7.8", "6.1" } << 4;
        // 55 is below the low target, so the latest block is Low. The reading is older than 24
        // hours, so the Day chart is empty.
        QTest::newRow("last reading two days ago")
            << afternoon << "mgdL" << LoggedList { { ny(3, 10, 8, 0), 55 } }
            << QStringList { "—", "—", "0", "0" } << "55" << low << "2 days ago" << QStringList { "55" } << 0;
        // At ten days back the relative text switches from a count of days to "last week".
        QTest::newRow("last reading ten days ago")
            << afternoon << "mgdL" << LoggedList { { ny(3, 2, 8, 0), 90 } }
            << QStringList { "—", "—", "0", "0" } << "90" << inRange << "last week" << QStringList { "90" }
            << 0;
    }
    void figures()
    {
        QFETCH(QDateTime, now);
        QFETCH(QString, unit);
        QFETCH(LoggedList, readings);
        // The clock is fixed before any reading is added or any model is attached. Everything
        // computed at setContext uses this now.
        Fixture f(now);
        f.settings.setUnitRaw(unit);
        f.add(readings);

        HomeModel model;
        // The tester is attached before setContext, so the row model is checked for consistency
        // while the context's readings first fill it.
        QAbstractItemModelTester tester(
            model.recent(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setContext(f.context.get());
        HomeChartModel chart;
        chart.setContext(f.context.get());

        QTEST(tilesOf(model), "tiles");
        QFETCH(QString, latest);
        QCOMPARE(model.hasReadings(), !latest.isEmpty());
        QCOMPARE(model.latestValueText(), latest);
        QTEST(int(model.latestStatus()), "latestStatus");
        QTEST(model.latestRelativeText(), "relative");
        // The unit label is only shown alongside a latest reading. In the first-run state it is an
        // empty string.
        QCOMPARE(model.latestUnitText(), latest.isEmpty() ? QString() : label(f.settings.unit()));
        QTEST(recentValues(model), "recent");
        QTEST(int(chart.points().size()), "dayChart");
    }

    // Each row of Recent: status colour against the targets, unit, meal and time of day.
    void recentRows()
    {
        // Built with the default Tuesday 14:41 clock, so the times below are all earlier today.
        Fixture f;
        f.add({ { ny(3, 12, 7, 5), 70, MealContext::fasting },
            { ny(3, 12, 12, 30), 181, MealContext::afterMeal }, { ny(3, 12, 14, 0), 69.9, std::nullopt } });
        HomeModel model;
        model.setContext(f.context.get());
        const QList<LogEntry> rows = model.recent()->entries();
        QCOMPARE(rows.size(), 3);

        QCOMPARE(rows[0].valueText, "70");
        // The status compares the stored 69.9 with the low target, not the rounded "70" text, so
        // the dot is Low.
        QCOMPARE(rows[0].status, Glucose::Status::Low);
        QCOMPARE(rows[0].mealText, QString());
        // The time uses the locale's short time format. en_US puts a narrow no-break space before
        // AM/PM.
        QCOMPARE(rows[0].timeText, "2:00" + nnbsp + "PM");
        QCOMPARE(rows[0].accessibleName, "70 mg/dL, Low, 2:00" + nnbsp + "PM");
        QCOMPARE(rows[1].status, Glucose::Status::High);
        QCOMPARE(rows[1].mealText, "· After meal");
        // The accessible name joins value with unit, status, meal when present, and time. It has
        // no meal part when none is set, as in rows[0].
        QCOMPARE(rows[1].accessibleName, "181 mg/dL, High, After meal, 12:30" + nnbsp + "PM");
        QCOMPARE(rows[2].status, Glucose::Status::InRange);
        QCOMPARE(rows[2].unitText, "mg/dL");
        QCOMPARE(rows[2].mealText, "· Fasting");
        QCOMPARE(rows[2].timeText, "7:05" + nnbsp + "AM");

        // The row model hands the same texts to QML under the row's property names.
        const QAbstractItemModel *list = model.recent();
        // Roles are looked up by name rather than by number, so the check follows whatever role
        // numbers the model assigns.
        const QHash<int, QByteArray> roles = list->roleNames();
        const QModelIndex second = list->index(1, 0);
        QCOMPARE(list->data(second, roles.key("valueText")).toString(), "181");
        QCOMPARE(list->data(second, roles.key("mealText")).toString(), "· After meal");
        QCOMPARE(list->data(second, roles.key("status")).toInt(), int(Glucose::Status::High));
        // readings().at(1) is the same reading as row 1, which shows that the readings list shares
        // Recent's newest-first order. The id reaches QML uppercase and without braces.
        QCOMPARE(list->data(second, roles.key("readingId")).toString(),
            f.readings.readings().at(1).id.toString(QUuid::WithoutBraces).toUpper());

        // A narrower range makes the dots follow it.
        f.settings.setTargetLow(60);
        QCOMPARE(model.recent()->entries().at(0).status, Glucose::Status::InRange);
        QCOMPARE(model.latestStatus(), Glucose::Status::InRange);
    }

    void streak_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<LoggedList>("readings");
        QTest::addColumn<int>("streak");
        QTest::addColumn<QString>("text"); // empty: no chip

        const QDateTime afternoon = ny(3, 12, 14, 41);
        QTest::newRow("no readings") << afternoon << LoggedList {} << 0 << "";
        // One reading today counts as a one-day streak.
        QTest::newRow("one reading earlier today") << afternoon << onDaysBack({ 0 }) << 1 << "1 day";
        // A reading from yesterday still keeps the streak alive before anything is logged today.
        QTest::newRow("at 22:00, yesterday 23:30 only")
            << ny(3, 12, 22, 0) << LoggedList { { ny(3, 11, 23, 30), 150 } } << 1 << "1 day";
        // Day 5 is missing, so the run stops at 4 days back and gives 5. Days 6 and 7 are not
        // counted.
        QTest::newRow("today and each of the four days before")
            << afternoon << onDaysBack({ 0, 1, 2, 3, 4, 6, 7 }) << 5 << "5 days";
        QTest::newRow("up to yesterday, none today yet")
            << afternoon << onDaysBack({ 1, 2, 3, 4 }) << 4 << "4 days";
        // The run must start at today or yesterday. A gap on both gives 0 and hides the chip.
        QTest::newRow("none today, none yesterday") << afternoon << onDaysBack({ 2, 3, 4, 5, 6 }) << 0 << "";
        QTest::newRow("many readings a day count once")
            << afternoon
            << LoggedList { { ny(3, 12, 0, 0), 100 }, { ny(3, 12, 13, 0), 100 }, { ny(3, 11, 23, 59), 100 },
                   { ny(3, 11, 0, 1), 100 }, { ny(3, 10, 12, 0), 100 } }
            << 3 << "3 days";
        // 10 March 2024 is 23 hours long in New York; local dates still count one by one.
        QTest::newRow("across the spring-forward day")
            << afternoon
            << LoggedList { { ny(3, 12, 1, 0), 100 }, { ny(3, 11, 1, 0), 100 }, { ny(3, 10, 3, 0), 100 },
                   { ny(3, 9, 23, 0), 100 } }
            << 4 << "4 days";
        // A future-dated reading neither counts as today nor bridges to today.
        QTest::newRow("a reading dated tomorrow does not start a streak")
            << afternoon << LoggedList { { ny(3, 13, 9, 0), 100 } } << 0 << "";
        QTest::newRow("a reading dated tomorrow on top of today's")
            << afternoon << LoggedList { { ny(3, 13, 9, 0), 100 }, { ny(3, 12, 9, 0), 100 } } << 1 << "1 day";
    }
    void streak()
    {
        QFETCH(QDateTime, now);
        QFETCH(LoggedList, readings);
        QFETCH(QString, text);
        Fixture f(now);
        f.add(readings);
        HomeModel model;
        model.setContext(f.context.get());
        QTEST(model.streak(), "streak");
        QCOMPARE(model.showsStreak(), !text.isEmpty());
        QCOMPARE(model.streakText(), text);
        // The chip's accessible name prefixes the streak text, and is empty whenever the chip is
        // hidden.
        QCOMPARE(model.streakAccessibleName(), text.isEmpty() ? QString() : "Logging streak, " + text);
    }

    // A streak reaching back past the readings loaded so far is not shown short: the chip waits
    // for the older readings and then shows the whole count.
    void streakWaitsForOlderReadings()
    {
        Fixture f;
        // 40 days back from 12 March at four a day is 160 readings, all in range.
        LoggedList days; // four a day: more than the newest readings that load at once
        for (int back = 0; back < 40; ++back) {
            for (int hour : { 7, 9, 11, 13 })
                days.append({ ny(3, 12, hour, 0).addDays(-back), 110 });
        }
        f.add(days);

        // This model is built with a cutoff eight days before now, so at first it holds only the
        // newest days. olderLoaded reports that the rest are still to come.
        ReadingsModel staged(*f.store, f.calendar.now().addDays(-8));
        QVERIFY(!staged.olderLoaded());
        AppContext::Services services = f.contextServices(&f.health);
        services.readings = &staged;
        AppContext context(services);
        HomeModel model;
        model.setContext(&context);
        // The streak is hidden rather than shown short while older readings may extend it. Today's
        // tiles already have what they need.
        QVERIFY(!model.showsStreak());
        QVERIFY(model.hasReadings());
        QCOMPARE(model.readingsTodayText(), "4");

        // The spy is attached before loading starts, so a change raised during the load is
        // counted.
        QSignalSpy changed(&model, &HomeModel::figuresChanged);
        staged.loadOlder(5);
        // The older readings load without blocking this thread, so the test polls for up to 20
        // seconds before the full 40-day count appears.
        QTRY_VERIFY_WITH_TIMEOUT(model.showsStreak(), 20000);
        QCOMPARE(model.streak(), 40);
        QCOMPARE(model.streakText(), "40 days");
        QVERIFY(changed.count() >= 1);
    }

    void greeting_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<QString>("greeting");
        QTest::newRow("0") << 0 << "Good night";
        QTest::newRow("4") << 4 << "Good night";
        QTest::newRow("5") << 5 << "Good morning";
        QTest::newRow("11") << 11 << "Good morning";
        QTest::newRow("12") << 12 << "Good afternoon";
        QTest::newRow("16") << 16 << "Good afternoon";
        QTest::newRow("17") << 17 << "Good evening";
        QTest::newRow("21") << 21 << "Good evening";
        QTest::newRow("22") << 22 << "Good night";
        QTest::newRow("23") << 23 << "Good night";
    }
    void greeting()
    {
        QFETCH(int, hour);
        // Each hour is checked at minute 59, its last minute. The pairs of rows pin both ends of
        // each band: night 22–4, morning 5–11, afternoon 12–16, evening 17–21.
        Fixture f(ny(3, 12, hour, 59));
        HomeModel model;
        model.setContext(f.context.get());
        QTEST(model.greeting(), "greeting");
    }

    // Weekday in full, abbreviated month, day of month, as the locale orders them.
    void dateLine_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("dateLine");
        QTest::addColumn<QString>("relative");
        QTest::newRow("en_US") << "en_US"
                               << "Tuesday, Mar 12"
                               << "5 hours ago";
        QTest::newRow("en_GB") << "en_GB"
                               << "Tuesday, 12 Mar"
                               << "5 hours ago";
        QTest::newRow("de_DE") << "de_DE"
                               << "Dienstag, 12. März"
                               << "vor 5 Stunden";
        QTest::newRow("fr_FR") << "fr_FR"
                               << "mardi 12 mars"
                               << "il y a 5 heures";
    }
    void dateLine()
    {
        QFETCH(QString, locale);
        // The locale is set on the fixture, so both the date line and the relative text follow it.
        Fixture f(ny(3, 12, 14, 41), locale);
        f.add({ { ny(3, 12, 9, 15), 128 } });
        HomeModel model;
        model.setContext(f.context.get());
        QTEST(model.dateLine(), "dateLine");
        QTEST(model.latestRelativeText(), "relative");
    }

    // Nothing ticks, but the clock-dependent texts are looked at again at local midnight...
    void lookedAtAgainAtMidnight()
    {
        // The clock starts at 23:59:59.700 on Tuesday, 300 ms before local midnight.
        Fixture f(ny(3, 12, 23, 59).addMSecs(59'700));
        // The last: a day back from now, inside the Day chart until midnight has passed.
        f.add({ { ny(3, 12, 9, 0), 120 }, { ny(3, 11, 9, 0), 120 },
            { ny(3, 11, 23, 59).addMSecs(59'900), 130 } });
        HomeModel model;
        model.setContext(f.context.get());
        HomeChartModel chart;
        chart.setContext(f.context.get());
        QCOMPARE(model.dateLine(), "Tuesday, Mar 12");
        QCOMPARE(model.readingsTodayText(), "1");
        QCOMPARE(chart.points().size(), 2);
        // The calendar watch already expects the next local midnight. Nothing ticks, so this
        // deadline is what brings the recompute.
        QCOMPARE(f.calendarWatch.nextDayStart(), ny(3, 13, 0, 0));

        QSignalSpy changed(&model, &HomeModel::figuresChanged);
        f.calendar.setNow(ny(3, 13, 0, 0).addMSecs(100));
        // The refresh is raised by the watch, not by setNow's return, so the test waits on the
        // signal.
        QVERIFY(changed.wait(5000));
        QCOMPARE(model.dateLine(), "Wednesday, Mar 13");
        QCOMPARE(model.readingsTodayText(), "0");
        QCOMPARE(model.averageText(), "—");
        // The new day has no readings yet, so the streak runs through Tuesday and Monday: 2.
        QCOMPARE(model.streak(), 2); // counted up to yesterday
        QCOMPARE(chart.points().size(), 1); // a day back now starts after yesterday's midnight
        QCOMPARE(f.calendarWatch.nextDayStart(), ny(3, 14, 0, 0));
    }

    // ...when the system's time zone changes (the calendar follows it first)...
    void lookedAtAgainInANewTimeZone()
    {
        Fixture f(ny(3, 12, 14, 41));
        f.add({ { ny(3, 12, 9, 15), 128 } });
        HomeModel model;
        model.setContext(f.context.get());
        QCOMPARE(model.greeting(), "Good afternoon");

        // Tokyo is 13 hours ahead of New York on this date, so 14:41 becomes 03:41 on Wednesday.
        // Today's count drops to 0.
        f.timeZones.change("Asia/Tokyo"); // 03:41 on Wednesday there
        // The calendar switches zones before the model recomputes, so the figures below already
        // use Tokyo time.
        QCOMPARE(f.calendar.timeZone().id(), QByteArray("Asia/Tokyo"));
        QCOMPARE(model.greeting(), "Good night");
        QCOMPARE(model.dateLine(), "Wednesday, Mar 13");
        QCOMPARE(model.readingsTodayText(), "0");
        QCOMPARE(model.recent()->entries().at(0).timeText, "10:15" + nnbsp + "PM"); // Tuesday 22:15 in Tokyo
        // After the change, the next-day deadline follows Tokyo's midnight.
        QCOMPARE(f.calendarWatch.nextDayStart(),
            QDateTime(QDate(2024, 3, 14), QTime(0, 0), QTimeZone("Asia/Tokyo")));
    }

    // ...and when the application is active again after the user was away.
    void lookedAtAgainWhenActiveAgain()
    {
        Fixture f(ny(3, 12, 14, 41));
        f.add({ { ny(3, 12, 14, 36), 128 } });
        HomeModel model;
        model.setContext(f.context.get());
        QCOMPARE(model.latestRelativeText(), "5 minutes ago");

        // Time passes with no reading, no midnight and no zone change: nothing is recomputed.
        f.calendar.setNow(ny(3, 12, 18, 2));
        QCOMPARE(model.latestRelativeText(), "5 minutes ago");
        // Going inactive does not refresh. Only the return to active does.
        f.calendarWatch.applicationStateChanged(Qt::ApplicationInactive);
        QCOMPARE(model.latestRelativeText(), "5 minutes ago");
        f.calendarWatch.applicationStateChanged(Qt::ApplicationActive);
        // 14:36 to 18:02 is 3 h 26 min, shown as "3 hours ago". The greeting is recomputed at the
        // same time.
        QCOMPARE(model.latestRelativeText(), "3 hours ago");
        QCOMPARE(model.greeting(), "Good evening");
    }

    // The readings, the unit and the targets redraw at once; a refresh that changes nothing
    // says nothing.
    void followsReadingsAndSettings()
    {
        Fixture f;
        HomeModel model;
        model.setContext(f.context.get());
        QSignalSpy changed(&model, &HomeModel::figuresChanged);
        QSignalSpy rows(model.recent(), &QAbstractItemModel::modelReset);

        // With nothing changed, refresh raises neither the figures signal nor a reset of the row
        // model.
        model.refresh();
        QCOMPARE(changed.count(), 0);
        QCOMPARE(rows.count(), 0);

        const GlucoseReading r = makeReading(200, ny(3, 12, 14, 0));
        QVERIFY(f.readings.insert(r));
        // One insert gives exactly one figures change and one reset of Recent.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(rows.count(), 1);
        QCOMPARE(model.latestValueText(), "200");
        QCOMPARE(model.outOfRangeText(), "1");

        f.settings.setUnit(GlucoseUnit::mmolL);
        QCOMPARE(model.latestValueText(), "11.1");
        QCOMPARE(model.latestUnitText(), "mmol/L");
        QCOMPARE(model.recent()->entries().at(0).valueText, "11.1");
        // The new reading is 200 mg/dL, 14:00 against 14:41. The unit switch redraws the value,
        // unit, rows and accessible name together.
        QCOMPARE(model.latestAccessibleName(), "Latest reading, 11.1 mmol/L, High, 41 minutes ago");

        f.settings.setTargetHigh(220);
        // With the high target at 220, the 200 reading is back in range, so the out-of-range tile
        // and the latest status both change.
        QCOMPARE(model.outOfRangeText(), "0");
        QCOMPARE(model.latestStatus(), Glucose::Status::InRange);

        // Removing the only reading returns every figure to the first-run state.
        QVERIFY(f.readings.remove(r.id));
        QVERIFY(!model.hasReadings());
        QCOMPARE(tilesOf(model), (QStringList { "—", "—", "0", "0" }));
        QCOMPARE(model.recent()->count(), 0);
    }
};

// The tests run without a GUI application. Only models and signals are exercised here.
QTEST_GUILESS_MAIN(TestHomeModel)

#include "tst_homemodel.moc"
