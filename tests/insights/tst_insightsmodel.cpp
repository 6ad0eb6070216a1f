/*
 * Tests for InsightsModel, the layer that turns readings into the texts and flags the insights
 * screen binds to. A Fixture built on TestServices supplies a fixed calendar, settings, a reading
 * list and a time-zone source, and an AppContext that setContext hands to the model. The model
 * picks readings within a window of one week, one month or 90 days, needs at least three to show
 * figures, and recomputes when readings, unit, targets, range, calendar day, time zone or
 * application state change. A second ReadingsModel that has not yet loaded older readings shows
 * how the model waits while a longer window reaches past them.
 */
#include "data/appsettings.h"
#include "data/readingsmodel.h"
#include "data/readingstore.h"
#include "health/healthkitmanager.h"
#include "insights/insightsmodel.h"
#include "platform/calendarservice.h"
#include "readings.h"
#include "testservices.h"
#include "ui/appcontext.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {

// Zone of every helper-built reading and of the fixture's default now.
const QTimeZone newYork("America/New_York");

QDateTime local(int y, int mo, int d, int h, int mi)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi), newYork);
}

// Members are built in declaration order, which this needs: health is built from healthStore, and
// context from services that point at health.
struct Fixture : TestServices {
    // Tuesday 12 March 2024, two days after New York moved its clocks forward: a week back
    // crosses the change, and calendar days are not 24-hour steps.
    explicit Fixture(const QDateTime &now = local(2024, 3, 12, 14, 41))
        : TestServices(now)
    { }

    UnavailableHealthStore healthStore;
    HealthKitManager health { healthStore };
    std::unique_ptr<AppContext> context = std::make_unique<AppContext>(contextServices(&health));

    // Inserts into the fixture's reading list and stops the whole test run with qFatal if the
    // insert is refused; the id is returned so a test can remove that reading later.
    QUuid add(const QDateTime &date, double value, std::optional<MealContext> meal = std::nullopt)
    {
        GlucoseReading r = makeReading(value, date);
        if (meal)
            r.setMealContext(*meal);
        if (!readings.insert(r))
            qFatal("insert failed");
        return r.id;
    }
};

QStringList tileValues(const InsightsModel &model)
{
    // The value text of each day part, in the order the model lists them.
    QStringList out;
    for (const QVariant &part : model.dayParts())
        out.append(part.toMap().value(QStringLiteral("value")).toString());
    return out;
}

// Every text of the cards, in reading order: what the screen would show.
QStringList cardTexts(const InsightsModel &m)
{
    // 13 texts: the three legends, four tiles, the sentence, the meal value and note, then
    // average, lows and highs.
    return QStringList { m.lowLegend(), m.inRangeLegend(), m.highLegend() } + tileValues(m)
        + QStringList { m.timeOfDaySentence(), m.mealImpactValue(), m.mealImpactNote(), m.average(), m.lows(),
              m.highs() };
}

} // namespace

class TestInsightsModel : public QObject
{
    Q_OBJECT

private slots:
    // Left open, the window moves on with the calendar, as Home's does: past midnight, into a new
    // time zone (a week back from Tokyo is 168 hours, from New York's spring week 167), and when
    // the user comes back to the app.
    void windowFollowsTheCalendar_data()
    {
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("edge"); // the third reading, near the start of the week
        QTest::addColumn<QString>("move");
        QTest::addColumn<bool>("figuresBefore");
        QTest::addColumn<bool>("figuresAfter");
        // Now is 23:59:59.700 on Mar 12 and the edge 23:59:59.900 on Mar 5, so the edge is just
        // inside the week; at 00:00:00.100 on Mar 13 the week starts after it, leaving two
        // readings and no figures.
        QTest::newRow("past midnight")
            << local(2024, 3, 12, 23, 59).addMSecs(59'700) << local(2024, 3, 5, 23, 59).addMSecs(59'900)
            << "midnight" << true << false;
        // The week back from Mar 12 14:41 EDT starts at Mar 5 14:41 EST, after the 14:11 edge.
        // From Tokyo it is a plain 168 hours, Mar 5 18:41 UTC, which is 13:41 in New York, so the
        // edge comes in and figures appear.
        QTest::newRow("new zone") << local(2024, 3, 12, 14, 41) << local(2024, 3, 5, 14, 11) << "zone"
                                  << false << true;
        // Moving now to 20:00 moves the week start to Mar 5 20:00, past the 15:00 edge; the model
        // sees this once the app becomes active again.
        QTest::newRow("active again")
            << local(2024, 3, 12, 14, 41) << local(2024, 3, 5, 15, 0) << "active" << true << false;
    }
    void windowFollowsTheCalendar()
    {
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, edge);
        QFETCH(QString, move);
        Fixture f(start);
        f.add(local(2024, 3, 10, 9, 0), 120);
        f.add(local(2024, 3, 11, 9, 0), 130);
        f.add(edge, 140);
        InsightsModel model;
        model.setContext(f.context.get());
        // Three readings, but the edge decides whether there are three in the window.
        QTEST(model.hasFigures(), "figuresBefore");

        QSignalSpy changed(&model, &InsightsModel::summaryChanged);
        // The midnight move reaches the model only through the event loop, so the spy waits up to
        // five seconds for summaryChanged; the other two moves are seen at once.
        if (move == QLatin1String("midnight")) {
            f.calendar.setNow(local(2024, 3, 13, 0, 0).addMSecs(100));
            QVERIFY(changed.wait(5000));
        } else if (move == QLatin1String("zone")) {
            f.timeZones.change("Asia/Tokyo");
        } else {
            f.calendar.setNow(local(2024, 3, 12, 20, 0));
            f.calendarWatch.applicationStateChanged(Qt::ApplicationInactive);
            f.calendarWatch.applicationStateChanged(Qt::ApplicationActive);
        }
        QTEST(model.hasFigures(), "figuresAfter");
        // In every row figures change sign, so the empty state after the move equals the figures
        // before it.
        QTEST(model.showsEmptyState(), "figuresBefore");
    }

    // The cards as the screen binds them, from readings of yesterday at the given hours.
    void cards_data()
    {
        // Readings are placed on Mar 11, the day before the fixture's now, at half past each given
        // hour.
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QList<int>>("hours");
        QTest::addColumn<QStringList>("meals"); // raw values; empty for none
        QTest::addColumn<QString>("unit");
        QTest::addColumn<bool>("hasFigures");
        QTest::addColumn<QStringList>("tiles");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("mealValue");
        QTest::addColumn<bool>("mealHigh");

        const QStringList untagged { "", "", "" };
        QTest::newRow("2 readings: the empty state")
            << QList<double> { 110, 126 } << QList<int> { 6, 9 } << QStringList { "", "" } << "mgdL" << false
            << QStringList {} << QString() << QString() << false;
        // Morning averages (110 + 126) / 2 = 118; parts without readings show a dash; the sentence
        // names two different parts.
        QTest::newRow("3 readings: every card")
            << QList<double> { 110, 126, 210 } << QList<int> { 6, 9, 23 } << untagged << "mgdL" << true
            << QStringList { "118", "—", "—", "210" }
            << "Steadiest in the morning; most out-of-range in the night." << QString() << false;
        // With one part only, steadiest and most out-of-range are the same part, and no sentence
        // is given.
        QTest::newRow("morning only")
            << QList<double> { 100, 110, 120 } << QList<int> { 5, 8, 11 } << untagged << "mgdL" << true
            << QStringList { "110", "—", "—", "—" } << QString() << QString() << false;
        QTest::newRow("equal distances: no sentence")
            << QList<double> { 115, 125, 130 } << QList<int> { 7, 8, 18 } << untagged << "mgdL" << true
            << QStringList { "120", "—", "130", "—" } << QString() << QString() << false;
        // Before-meal readings average (100 + 120) / 2 = 110, so the spike is 162 − 110 = 52; the
        // afternoon tile is (100 + 120 + 162) / 3 ≈ 127.3, shown as 127.
        QTest::newRow("+52 mg/dL in the high colour")
            << QList<double> { 100, 120, 162 } << QList<int> { 12, 12, 14 }
            << QStringList { "beforeMeal", "beforeMeal", "afterMeal" } << "mgdL" << true
            << QStringList { "—", "127", "—", "—" } << QString() << "+52 mg/dL" << true;
        // The spike is 150 − 110 = 40, below whatever threshold turns on the high colour, which 52
        // reaches.
        QTest::newRow("+40 mg/dL plain")
            << QList<double> { 100, 120, 150 } << QList<int> { 12, 12, 14 }
            << QStringList { "beforeMeal", "beforeMeal", "afterMeal" } << "mgdL" << true
            << QStringList { "—", "123", "—", "—" } << QString() << "+40 mg/dL" << false;
        // The tile shows (100 + 120 + 100) / 3 ≈ 106.7 as 107, so tile values round rather than
        // truncate; a fall of 10 is shown without a minus sign.
        QTest::newRow("a fall of 10 mg/dL without a sign")
            << QList<double> { 100, 120, 100 } << QList<int> { 12, 12, 14 }
            << QStringList { "beforeMeal", "beforeMeal", "afterMeal" } << "mgdL" << true
            << QStringList { "—", "107", "—", "—" } << QString() << "10 mg/dL" << false;
        // The same readings as the +52 row in mmol/L: 127 becomes 7.1 and the spike 2.9, still in
        // the high colour because the threshold is checked on the mg/dL spike.
        QTest::newRow("mmol/L with the mg/dL threshold")
            << QList<double> { 100, 120, 162 } << QList<int> { 12, 12, 14 }
            << QStringList { "beforeMeal", "beforeMeal", "afterMeal" } << "mmolL" << true
            << QStringList { "—", "7.1", "—", "—" } << QString() << "+2.9 mmol/L" << true;
    }
    void cards()
    {
        QFETCH(QList<double>, values);
        QFETCH(QList<int>, hours);
        QFETCH(QStringList, meals);
        QFETCH(QString, unit);
        QFETCH(bool, hasFigures);
        Fixture f;
        f.settings.setUnitRaw(unit);
        for (qsizetype i = 0; i < values.size(); ++i)
            f.add(local(2024, 3, 11, hours[i], 30), values[i], mealContextFromRaw(meals[i]));
        InsightsModel model;
        model.setContext(f.context.get());

        QCOMPARE(model.hasFigures(), hasFigures);
        QCOMPARE(model.showsEmptyState(), !hasFigures);
        QVERIFY(!model.loading());
        QTEST(tileValues(model), "tiles");
        QTEST(model.timeOfDaySentence(), "sentence");
        QTEST(model.mealImpactValue(), "mealValue");
        QTEST(model.mealImpactHigh(), "mealHigh");
        QCOMPARE(model.hasMealImpact(), !model.mealImpactValue().isEmpty());
        if (!hasFigures) {
            // In the empty state every card text and the summary are empty, not just hidden.
            QCOMPARE(cardTexts(model).join(QString()), QString());
            QCOMPARE(model.timeInRangeSummary(), QString());
        }
        // The empty-state text is the same whether or not there are figures.
        QCOMPARE(model.emptyText(),
            QStringLiteral(
                "Log a few more readings and your patterns will appear here (we need at least 3)."));
    }

    // Each window reaches back its number of calendar days to the same clock time, across the
    // change to daylight time; older readings never count.
    void windowByRange_data()
    {
        // Week holds 100, 90 and 110: average 100. Month adds 120 and 130: 550 / 5 = 110. 90 days
        // adds 140 and 150: 840 / 7 = 120. The 999 reading is in no window.
        QTest::addColumn<int>("range");
        QTest::addColumn<qsizetype>("readings");
        QTest::addColumn<QString>("average");
        QTest::newRow("week") << int(InsightsModel::Week) << qsizetype(3) << "100 mg/dL";
        QTest::newRow("month") << int(InsightsModel::Month) << qsizetype(5) << "110 mg/dL";
        QTest::newRow("90 days") << int(InsightsModel::Quarter) << qsizetype(7) << "120 mg/dL";
    }
    void windowByRange()
    {
        QFETCH(int, range);
        Fixture f;
        const QDateTime now = f.calendar.now();
        f.add(now.addSecs(-3600), 100);
        f.add(local(2024, 3, 10, 9, 0), 90);
        f.add(local(2024, 3, 5, 14, 41), 110); // exactly a week back (EST, an hour more than 7 × 24 h)
        f.add(local(2024, 3, 5, 14, 40), 120); // a minute before the week
        f.add(local(2024, 2, 11, 14, 41), 130); // exactly 30 days back
        f.add(local(2024, 2, 11, 14, 40), 140); // a minute before the month
        f.add(local(2023, 12, 13, 14, 41), 150); // exactly 90 days back
        f.add(local(2023, 12, 13, 14, 40), 999); // a minute too old for any window
        InsightsModel model;
        // The range is set before the context, so the first computation already uses it.
        model.setRange(range);
        model.setContext(f.context.get());
        QTEST(model.summary().readings, "readings");
        QTEST(model.average(), "average");
    }

    // Week to 90 days: one recomputation brings the older readings into every card at once.
    void switchingTheRangeRecomputesEveryCard()
    {
        Fixture f;
        // In the week only the first three readings count: Morning 100, Afternoon (120 + 140) / 2
        // = 130, average 120, and only before-meal tags, so the meal card asks for tags instead of
        // giving a value.
        f.add(local(2024, 3, 12, 8, 0), 100, MealContext::beforeMeal); // morning
        f.add(local(2024, 3, 11, 14, 41), 120, MealContext::beforeMeal); // afternoon
        f.add(local(2024, 3, 10, 14, 41), 140); // afternoon
        f.add(local(2024, 1, 20, 23, 0), 260, MealContext::afterMeal); // night, in 90 days only
        f.add(local(2024, 1, 21, 3, 0), 50); // night, in 90 days only
        InsightsModel model;
        model.setContext(f.context.get());
        QCOMPARE(model.range(), int(InsightsModel::Week));
        const QStringList week = cardTexts(model);
        QCOMPARE(week,
            (QStringList { "Low 0%", "In range 100%", "High 0%", "100", "130", "—", "—",
                "Steadiest in the afternoon; most out-of-range in the morning.", "",
                "Tag readings as “Before meal” and “After meal” to see your typical spike.", "120 mg/dL", "0",
                "0" }));

        QSignalSpy summary(&model, &InsightsModel::summaryChanged);
        QSignalSpy range(&model, &InsightsModel::rangeChanged);
        // Over 90 days 50 is low and 260 high, 1 of 5 each; Night is (260 + 50) / 2 = 155, the
        // spike 260 − 110 = 150 and the average 670 / 5 = 134.
        model.setRange(InsightsModel::Quarter);
        QCOMPARE(range.count(), 1);
        QCOMPARE(summary.count(), 1);
        QCOMPARE(cardTexts(model),
            (QStringList { "Low 20%", "In range 60%", "High 20%", "100", "130", "—", "155",
                "Steadiest in the afternoon; most out-of-range in the night.", "+150 mg/dL",
                "Average change from before-meal to after-meal readings.", "134 mg/dL", "1", "1" }));
        QCOMPARE(model.lowFraction(), 0.2);
        QCOMPARE(model.highFraction(), 0.2);

        model.setRange(InsightsModel::Quarter); // no change, no recomputation
        QCOMPARE(summary.count(), 1);
        // Values past either end are clamped to the nearest range: 7 to Quarter and −1 to Week.
        model.setRange(7); // out of range: the last case
        QCOMPARE(model.range(), int(InsightsModel::Quarter));
        model.setRange(-1);
        QCOMPARE(model.range(), int(InsightsModel::Week));
        QCOMPARE(cardTexts(model), week);
        QCOMPARE(model.rangeLabels(), (QStringList { "Week", "Month", "90 days" }));
    }

    // The readings list, the unit and the targets are followed as they change elsewhere.
    void followsReadingsAndSettings()
    {
        Fixture f;
        const QDateTime now = f.calendar.now();
        InsightsModel model;
        model.setContext(f.context.get());
        QVERIFY(model.showsEmptyState());
        QSignalSpy summary(&model, &InsightsModel::summaryChanged);

        // All three readings are 10 to 30 minutes before 14:41, so they fall in the Afternoon
        // part; figures appear only with the third.
        f.add(now.addSecs(-600), 65);
        const QUuid second = f.add(now.addSecs(-1200), 150);
        QVERIFY(model.showsEmptyState());
        f.add(now.addSecs(-1800), 190);
        QVERIFY(model.hasFigures());
        // Each insert gives one summaryChanged, including the two that leave the empty state in
        // place.
        QCOMPARE(summary.count(), 3);
        // (65 + 150 + 190) / 3 = 135, with 65 low and 190 high.
        QCOMPARE(model.average(), QStringLiteral("135 mg/dL"));
        QCOMPARE(
            model.timeInRangeSummary(), QStringLiteral("Time in range: Low 33%, In range 33%, High 33%"));

        f.settings.setUnit(GlucoseUnit::mmolL);
        // 135 mg/dL is shown as 7.5 mmol/L; the spoken text of each part follows the unit too.
        QCOMPARE(model.average(), QStringLiteral("7.5 mmol/L"));
        QCOMPARE(model.dayParts().value(1).toMap().value(QStringLiteral("spoken")).toString(),
            QStringLiteral("Afternoon: 7.5 mmol/L"));
        QCOMPARE(model.dayParts().value(0).toMap().value(QStringLiteral("spoken")).toString(),
            QStringLiteral("Morning: no readings"));

        // With the high target at 200, 190 is in range; with the low target at 60, 65 is too,
        // leaving everything in range.
        f.settings.setTargetHigh(200);
        QCOMPARE(model.highs(), QStringLiteral("0"));
        f.settings.setTargetLow(60);
        QCOMPARE(model.lows(), QStringLiteral("0"));
        QCOMPARE(model.inRangeLegend(), QStringLiteral("In range 100%"));

        // Removing one reading leaves two, below the three needed, so every figure goes.
        QVERIFY(f.readings.remove(second));
        QVERIFY(model.showsEmptyState());
        QVERIFY(!model.hasFigures());
        QCOMPARE(model.average(), QString());
    }

    // While older readings load, a window reaching past them shows neither figures nor the empty
    // state; the week is there from the start.
    void longerWindowWaitsForOlderReadings()
    {
        Fixture f;
        const QDateTime now = f.calendar.now();
        // 400 readings over 100 days, four per day, with values spread over 60 to 209 by the
        // formula.
        for (int day = 0; day < 100; ++day) {
            for (int hour : { 0, 6, 12, 18 })
                f.add(now.addDays(-day).addSecs(-hour * 3600), 60 + (day * 4 + hour) % 150);
        }
        InsightsModel complete;
        complete.setRange(InsightsModel::Quarter);
        complete.setContext(f.context.get());

        // This reading list starts with readings from 8 days back only, enough for a week but not
        // for 90 days.
        ReadingsModel staged(*f.store, now.addDays(-8));
        QVERIFY(!staged.olderLoaded());
        // The same services as the fixture, but with the staged reading list in place of the
        // complete one.
        AppContext::Services services = f.contextServices(&f.health);
        services.readings = &staged;
        AppContext context(services);
        InsightsModel model;
        model.setContext(&context);
        QVERIFY(!model.loading());
        QVERIFY(model.hasFigures());

        model.setRange(InsightsModel::Quarter);
        QVERIFY(model.loading());
        QVERIFY(!model.hasFigures());
        QVERIFY(!model.showsEmptyState());
        QCOMPARE(model.loadingText(), QStringLiteral("Loading older readings…"));

        staged.loadOlder(50);
        // Loading happens through the event loop, so QTRY polls for up to 20 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!model.loading(), 20000);
        QVERIFY(model.hasFigures());
        // Once loaded, every card matches a model that had all the readings from the start.
        QCOMPARE(cardTexts(model), cardTexts(complete));
        QCOMPARE(model.summary().readings, complete.summary().readings);
    }
};

// Runs the slots with a QCoreApplication, so no GUI is needed; the .moc include is required
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestInsightsModel)
#include "tst_insightsmodel.moc"
