/*
 * Tests for the Home screen's chart model against a fixed clock in New York, set by default on the
 * day the clocks go forward. A Fixture builds the test services and an app context with an
 * unavailable health store, then inserts readings through add. A HomeChartModel given that context
 * follows the readings, settings and range. The tests check the time window per range, including
 * exact cutoffs and the skipped hour, the spoken summary, the change signals, and the loading
 * state while older readings are still being fetched.
 */
#include "data/appsettings.h"
#include "data/readingsmodel.h"
#include "data/readingstore.h"
#include "health/healthkitmanager.h"
#include "insights/glucoselinechart.h"
#include "insights/homechartmodel.h"
#include "platform/calendarservice.h"
#include "platform/haptics.h"
#include "platform/keyvaluesuite.h"
#include "platform/notificationcenter.h"
#include "readings.h"
#include "testservices.h"
#include "ui/appcontext.h"
#include "widgetbridge/tivanelsnapshot.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {

// Every window boundary below is stated in this zone, so the daylight-saving shift falls inside
// the tested windows.
const QTimeZone newYork("America/New_York");

// Member order matters: healthStore, then health, then context are built in declaration order, and
// context needs health.
struct Fixture : TestServices {
    // 10 March 2024 is the day New York moves its clocks forward.
    explicit Fixture(const QDateTime &now = QDateTime(QDate(2024, 3, 10), QTime(15, 0), newYork))
        : TestServices(now)
    { }

    UnavailableHealthStore healthStore;
    HealthKitManager health { healthStore };
    std::unique_ptr<AppContext> context = std::make_unique<AppContext>(contextServices(&health));

    // Inserting into the shared readings model is what the chart model reacts to. The returned id
    // lets a test remove the reading later.
    QUuid add(const QDateTime &date, double value)
    {
        const GlucoseReading r = makeReading(value, date);
        readings.insert(r);
        return r.id;
    }
};

// Unpacks the model's QVariant points into bare values, so whole windows can be compared as lists.
QList<double> valuesOf(const HomeChartModel &model)
{
    QList<double> out;
    for (const QVariant &v : model.points())
        out.append(v.value<GlucoseChartPoint>().value);
    return out;
}

} // namespace

class TestHomeChartModel : public QObject
{
    Q_OBJECT

private slots:
    // Expected values are oldest first. Each range keeps readings exactly at its cutoff and drops
    // the one a minute earlier, and 999 falls outside every range.
    void windowByRange_data()
    {
        QTest::addColumn<int>("range");
        QTest::addColumn<QList<double>>("values");
        // Readings (value: when) around now = 10 March 15:00, oldest first below.
        QTest::newRow("day reaches the same clock time yesterday")
            << int(HomeChartModel::Day) << QList<double> { 101, 102, 103 };
        // Week adds 71 (exactly seven days back) and 72, but not 301.
        QTest::newRow("week") << int(HomeChartModel::Week) << QList<double> { 71, 72, 101, 102, 103 };
        // Month adds 301 at exactly 30 days back.
        QTest::newRow("month") << int(HomeChartModel::Month) << QList<double> { 301, 71, 72, 101, 102, 103 };
    }
    void windowByRange()
    {
        QFETCH(int, range);
        Fixture f;
        const QDateTime now = f.calendar.now();
        f.add(QDateTime(QDate(2024, 2, 1), QTime(12, 0), newYork), 999); // beyond a month
        f.add(QDateTime(QDate(2024, 2, 10), QTime(15, 0), newYork), 301); // exactly 30 days back
        f.add(QDateTime(QDate(2024, 3, 3), QTime(15, 0), newYork), 71); // exactly 7 days back
        // On this day, the same clock time yesterday is only 23 hours back because of the skipped
        // hour. So this cutoff is a wall-clock rule, not a fixed duration.
        f.add(QDateTime(QDate(2024, 3, 9), QTime(14, 59), newYork), 72); // a minute before the day cutoff
        f.add(QDateTime(QDate(2024, 3, 9), QTime(15, 0), newYork), 101); // exactly at the day cutoff
        f.add(QDateTime(QDate(2024, 3, 10), QTime(1, 30), newYork), 102);
        f.add(now, 103);
        HomeChartModel model;
        model.setRange(range);
        // The range is set before the context, so the first fill already uses the chosen window.
        model.setContext(f.context.get());
        QTEST(valuesOf(model), "values");
        // Oldest first, dates carried along.
        const QVariantList points = model.points();
        // Strictly increasing dates also rule out duplicates in the output.
        for (qsizetype i = 1; i < points.size(); ++i)
            QVERIFY(
                points[i - 1].value<GlucoseChartPoint>().date < points[i].value<GlucoseChartPoint>().date);
    }

    // The chart's spoken summary: how many readings, lowest to highest, in the display unit.
    void summaryForScreenReaders()
    {
        Fixture f;
        HomeChartModel model;
        model.setContext(f.context.get());
        // With no readings the summary is empty, not a sentence with zero readings.
        QCOMPARE(model.summary(), QString());
        f.add(f.calendar.now().addSecs(-600), 142);
        // One reading gives a single value and singular wording, not a range.
        QCOMPARE(model.summary(), QStringLiteral("Glucose line, 1 reading, 142 mg/dL"));
        f.add(f.calendar.now().addSecs(-1200), 96);
        f.add(f.calendar.now().addSecs(-1800), 210);
        QCOMPARE(model.summary(), QStringLiteral("Glucose line, 3 readings, 96 to 210 mg/dL"));
        f.settings.setUnit(GlucoseUnit::mmolL);
        // The test refreshes explicitly after the unit change before reading the summary again.
        model.refresh();
        QCOMPARE(model.summary(), QStringLiteral("Glucose line, 3 readings, 5.3 to 11.7 mmol/L"));
    }

    // A week back from 02:30 EDT falls in the skipped hour: the week starts at 03:30 EDT.
    void weekStartsAfterTheSkippedHour()
    {
        // 02:30 does not exist on the day a week earlier, so the window start moves forward to
        // 03:30 EDT, which is 07:30 UTC.
        Fixture f(QDateTime(QDate(2024, 3, 17), QTime(2, 30), newYork));
        const QDateTime start(QDate(2024, 3, 10), QTime(7, 30), QTimeZone::utc());
        f.add(start.addSecs(-60), 99);
        f.add(start, 100);
        HomeChartModel model;
        model.setRange(int(HomeChartModel::Week));
        model.setContext(f.context.get());
        // The reading a minute before that start is excluded.
        QCOMPARE(valuesOf(model), QList<double> { 100 });
    }

    void followsTheReadingsAndTargets()
    {
        Fixture f;
        HomeChartModel model;
        model.setContext(f.context.get());
        // The default range does not reach back before now, and nothing has been added yet.
        QVERIFY(model.isEmpty());
        QSignalSpy points(&model, &HomeChartModel::pointsChanged);
        QSignalSpy empty(&model, &HomeChartModel::isEmptyChanged);
        QSignalSpy targets(&model, &HomeChartModel::targetsChanged);

        const QUuid first = f.add(f.calendar.now().addSecs(-60), 120);
        QCOMPARE(valuesOf(model), QList<double> { 120 });
        // isEmptyChanged fires only on the change from empty to not empty.
        QCOMPARE(empty.count(), 1);
        f.add(f.calendar.now(), 130);
        QCOMPARE(valuesOf(model), (QList<double> { 120, 130 }));
        QCOMPARE(empty.count(), 1); // still not empty: no second signal
        // Each added reading triggers one pointsChanged.
        QCOMPARE(points.count(), 2);

        // Removal is followed as well as insertion.
        f.readings.remove(first);
        QCOMPARE(valuesOf(model), QList<double> { 130 });

        f.settings.setTargetHigh(160);
        QCOMPARE(targets.count(), 1);
        QCOMPARE(model.targetHigh(), 160.0);
        // Changing only the high target leaves the low target at 70.
        QCOMPARE(model.targetLow(), 70.0);
    }

    // While older readings load, a window reaching past them says so instead of showing a part.
    void longerWindowWaitsForOlderReadings()
    {
        Fixture f;
        const QDateTime now = f.calendar.now();
        // 60 days of four readings, spaced six hours apart, give more than a month of data.
        for (int day = 0; day < 60; ++day) {
            for (int hour : { 0, 6, 12, 18 })
                f.add(now.addDays(-day).addSecs(-hour * 3600), 60 + (day * 4 + hour) % 150);
        }
        // This model sees every reading from the start and supplies the expected month.
        HomeChartModel complete;
        complete.setRange(HomeChartModel::Month);
        complete.setContext(f.context.get());

        // This readings model begins with only the last eight days loaded and reports that older
        // readings are not yet loaded.
        ReadingsModel staged(*f.store, now.addDays(-8));
        QVERIFY(!staged.olderLoaded());
        AppContext::Services services = f.contextServices(&f.health);
        services.readings = &staged;
        AppContext context(services);
        HomeChartModel model;
        model.setRange(HomeChartModel::Week);
        model.setContext(&context);
        QVERIFY(!model.loading()); // the week is there from the start
        // 29 readings: four on each of days 0 to 6, plus the midnight one on day 7, which is
        // exactly seven days back.
        QCOMPARE(valuesOf(model).size(), 7 * 4 + 1);

        QSignalSpy loading(&model, &HomeChartModel::loadingChanged);
        QSignalSpy empty(&model, &HomeChartModel::isEmptyChanged);
        model.setRange(HomeChartModel::Month);
        // A window reaching past the loaded readings switches to loading and shows no points.
        // isEmpty stays false, so the screen does not claim the range has no readings.
        QVERIFY(model.loading());
        QVERIFY(model.points().isEmpty());
        QVERIFY(!model.isEmpty()); // not "no readings in this range"
        QCOMPARE(model.loadingText(), "Loading older readings…");

        staged.loadOlder(7);
        // Loading older readings runs asynchronously, so the test waits up to 20 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!model.loading(), 20000);
        QCOMPARE(valuesOf(model), valuesOf(complete));
        // loadingChanged fires twice, on entering and leaving the loading state, and isEmpty never
        // changes.
        QCOMPARE(loading.count(), 2);
        QCOMPARE(empty.count(), 0);
    }

    void rangeSwitchRefilters()
    {
        Fixture f;
        f.add(f.calendar.now().addDays(-3), 90);
        HomeChartModel model;
        model.setContext(f.context.get());
        // The default range does not include a reading three days old.
        QVERIFY(model.isEmpty());
        QSignalSpy range(&model, &HomeChartModel::rangeChanged);
        model.setRange(HomeChartModel::Week);
        QCOMPARE(range.count(), 1);
        QCOMPARE(valuesOf(model), QList<double> { 90 });
        // An out-of-range index clamps to the last range rather than being rejected.
        model.setRange(7); // out of range: the last case
        QCOMPARE(model.range(), int(HomeChartModel::Month));
        QCOMPARE(model.rangeLabels(), (QStringList { "Day", "Week", "Month" }));
    }
};

// The model needs no GUI, so a core application is enough.
QTEST_GUILESS_MAIN(TestHomeChartModel)
#include "tst_homechartmodel.moc"
