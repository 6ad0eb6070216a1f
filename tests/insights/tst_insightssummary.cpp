/*
 * Tests summarizeInsights, which turns a list of readings, a unit, target bounds and a calendar
 * into the texts and figures of the Insights cards. Small helpers build readings on one fixed day
 * in New York time, at a chosen hour and with an optional meal tag. Each data-driven slot feeds a
 * set of values through `summarize` and compares the result: the range labels, the three-reading
 * minimum, the legends, average and counts, the four day-part tiles with their sentence, and the
 * meal impact. Everything runs on a fixed calendar, so the results never depend on the day of the
 * run.
 */
#include "fixedcalendar.h"
#include "insights/insightssummary.h"
#include "platform/calendarservice.h"
#include "readings.h"

#include <QTest>

namespace {

// Both the readings and the fixed calendar use this zone, so the hours handed to `at` are the
// local hours the day-part checks expect.
const QTimeZone newYork("America/New_York");

// A reading on 5 August 2024 at `hour`:30 New York time.
GlucoseReading at(double mgdl, int hour, std::optional<MealContext> meal = std::nullopt)
{
    // The date never changes, so between readings only the hour, the value and the meal tag vary.
    GlucoseReading r = makeReading(mgdl, QDateTime(QDate(2024, 8, 5), QTime(hour, 30), newYork));
    // Without a meal the reading stays untagged, as makeReading left it.
    if (meal)
        r.setMealContext(*meal);
    return r;
}

// Every reading lands at 12:30, so all of them share one day part.
QList<GlucoseReading> atNoon(const QList<double> &values)
{
    QList<GlucoseReading> out;
    for (double v : values)
        out.append(at(v, 12));
    return out;
}

GlucoseUnit unitFrom(const QString &raw)
{
    // The data rows use only "mgdL" and "mmolL"; `value()` assumes the raw text is recognised.
    return glucoseUnitFromRaw(raw).value();
}

// The tile texts in the summary's own order, so a comparison also checks that order.
QStringList tileValues(const InsightsSummary &s)
{
    QStringList out;
    for (const InsightsSummary::DayPartTile &t : s.dayParts)
        out.append(t.value);
    return out;
}

} // namespace

class TestInsightsSummary : public QObject
{
    Q_OBJECT

private:
    // Five days after the readings' date, at 10:00 New York time.
    FixedCalendar m_calendar { QDateTime(QDate(2024, 8, 10), QTime(10, 0), newYork), newYork };

    InsightsSummary summarize(const QList<GlucoseReading> &readings, GlucoseUnit unit = GlucoseUnit::mgdL,
        double low = defaultTargetLow, double high = defaultTargetHigh) const
    {
        return summarizeInsights(readings, unit, low, high, m_calendar);
    }

private slots:
    void rangesAndLabels()
    {
        QStringList labels;
        QList<int> spans;
        // Labels and spans go into parallel lists, so the check pins both the order of the ranges
        // and which label goes with which span.
        for (const InsightsRange r : allInsightsRanges) {
            labels.append(label(r));
            spans.append(days(r));
        }
        QCOMPARE(labels, (QStringList { "Week", "Month", "90 days" }));
        QCOMPARE(spans, (QList<int> { 7, 30, 90 }));
    }

    // Below three readings there is nothing but the count: no figure can leak out of a thin window.
    void minimumData_data()
    {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<bool>("hasFigures");
        QTest::newRow("none") << QList<double> {} << false;
        QTest::newRow("one reading") << QList<double> { 142 } << false;
        QTest::newRow("two readings") << QList<double> { 60, 250 } << false;
        QTest::newRow("three readings") << QList<double> { 60, 120, 250 } << true;
    }
    void minimumData()
    {
        QFETCH(QList<double>, values);
        QFETCH(bool, hasFigures);
        // The count is reported even when the figures are held back.
        const InsightsSummary s = summarize(atNoon(values));
        QCOMPARE(s.readings, values.size());
        QCOMPARE(s.hasFigures, hasFigures);
        // Every text field of the summary; joined into one string below, it must come out empty
        // when there are no figures.
        const QStringList texts { s.lowLegend, s.inRangeLegend, s.highLegend, s.timeOfDaySentence,
            s.mealImpactValue, s.mealImpactNote, s.average, s.lows, s.highs };
        if (hasFigures) {
            QCOMPARE(s.dayParts.size(), 4);
            // With 60, 120 and 250 under the default targets there is one low and one high; the
            // mean, 430 / 3 = 143.3, shows as 143.
            QCOMPARE(s.lows, QStringLiteral("1"));
            QCOMPARE(s.highs, QStringLiteral("1"));
            QCOMPARE(s.average, QStringLiteral("143 mg/dL"));
        } else {
            QCOMPARE(texts.join(QString()), QString());
            QVERIFY(s.dayParts.isEmpty());
            QVERIFY(!s.hasMealImpact);
            // With no figures, even the time-in-range fractions are all zero.
            QCOMPARE(s.timeInRange, (InsightsEngine::TimeInRange { 0, 0, 0 }));
        }
        QCOMPARE(InsightsSummary::emptyText(),
            QStringLiteral(
                "Log a few more readings and your patterns will appear here (we need at least 3)."));
    }

    // Legend percentages are cut toward zero, so they need not add up to 100; the average carries
    // its unit, the counts use the strict bounds of the one classification.
    void rangeAndSummary_data()
    {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("targetLow");
        QTest::addColumn<double>("targetHigh");
        QTest::addColumn<QStringList>("legends");
        QTest::addColumn<QString>("average");
        QTest::addColumn<QString>("lows");
        QTest::addColumn<QString>("highs");

        // Each share is 1/3 = 33.3%, cut to 33, so the legends add up to 99; the mean is 380 / 3 =
        // 126.7, shown as 127.
        QTest::newRow("a third each shows 33, 33, 33")
            << QList<double> { 60, 120, 200 } << "mgdL" << 70.0 << 180.0
            << QStringList { "Low 33%", "In range 33%", "High 33%" } << "127 mg/dL"
            << "1"
            << "1";
        // 2/3 = 66.7% is cut to 66, not rounded up to 67; the mean is 420 / 3 = 140.
        QTest::newRow("two thirds is 66")
            << QList<double> { 100, 120, 200 } << "mgdL" << 70.0 << 180.0
            << QStringList { "Low 0%", "In range 66%", "High 33%" } << "140 mg/dL"
            << "0"
            << "1";
        // 70 and 180 sit exactly on the bounds and count as in range.
        QTest::newRow("both bounds are in range")
            << QList<double> { 70, 180, 125 } << "mgdL" << 70.0 << 180.0
            << QStringList { "Low 0%", "In range 100%", "High 0%" } << "125 mg/dL"
            << "0"
            << "0";
        QTest::newRow("just outside the bounds")
            << QList<double> { 69.9, 180.1, 125 } << "mgdL" << 70.0 << 180.0
            << QStringList { "Low 33%", "In range 33%", "High 33%" } << "125 mg/dL"
            << "1"
            << "1";
        // With targets 80 to 140: 75 is low, 100 in range, 145 and 150 high, so 25/25/50; the mean
        // is 470 / 4 = 117.5, shown as 118.
        QTest::newRow("the user's own targets")
            << QList<double> { 75, 100, 145, 150 } << "mgdL" << 80.0 << 140.0
            << QStringList { "Low 25%", "In range 25%", "High 50%" } << "118 mg/dL"
            << "1"
            << "2";
        // The mean of 110 mg/dL is shown as 6.1 mmol/L, to one decimal.
        QTest::newRow("average in mmol/L")
            << QList<double> { 100, 110, 120 } << "mmolL" << 70.0 << 180.0
            << QStringList { "Low 0%", "In range 100%", "High 0%" } << "6.1 mmol/L"
            << "0"
            << "0";
    }
    void rangeAndSummary()
    {
        QFETCH(QList<double>, values);
        QFETCH(QString, unit);
        QFETCH(double, targetLow);
        QFETCH(double, targetHigh);
        const InsightsSummary s = summarize(atNoon(values), unitFrom(unit), targetLow, targetHigh);
        QTEST((QStringList { s.lowLegend, s.inRangeLegend, s.highLegend }), "legends");
        QTEST(s.average, "average");
        QTEST(s.lows, "lows");
        QTEST(s.highs, "highs");
        // The raw fractions, unlike the cut legends, still add up to 1.
        const double total = s.timeInRange.low + s.timeInRange.inRange + s.timeInRange.high;
        QVERIFY(std::abs(total - 1) < 1e-12);
    }

    // The four tiles in their fixed order, "—" for a part without readings, and the sentence only
    // when the steadiest and the most out-of-range parts differ.
    void dayParts_data()
    {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QList<int>>("hours");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QStringList>("tiles");
        QTest::addColumn<QString>("sentence");

        // 5:30, 8:30 and 11:30 are all morning, with mean 110; with one part holding readings,
        // steadiest and most out-of-range are the same part, so there is no sentence.
        QTest::newRow("morning only: three dashes, no sentence")
            << QList<double> { 100, 110, 120 } << QList<int> { 5, 8, 11 } << "mgdL"
            << QStringList { "110", "—", "—", "—" } << QString();
        // Morning is (110 + 126) / 2 = 118; night takes both 23:30 and 2:30, (200 + 220) / 2 =
        // 210.
        QTest::newRow("morning 118, night 210")
            << QList<double> { 110, 126, 200, 220 } << QList<int> { 6, 9, 23, 2 } << "mgdL"
            << QStringList { "118", "—", "—", "210" }
            << "Steadiest in the morning; most out-of-range in the night.";
        // Morning averages 120 (7:30 and 8:30) and evening 130 (18:30); the row expects a tie that
        // gives both roles to the morning, so no sentence is written.
        QTest::newRow("equal distances: both roles on the earlier part")
            << QList<double> { 115, 125, 130 } << QList<int> { 7, 8, 18 } << "mgdL"
            << QStringList { "120", "—", "130", "—" } << QString();
        // Morning is (55 + 65) / 2 = 60, below the targets, and afternoon 185, above them; the
        // morning counts as further out.
        QTest::newRow("distance counts on either side of the middle")
            << QList<double> { 55, 65, 185 } << QList<int> { 6, 7, 13 } << "mgdL"
            << QStringList { "60", "185", "—", "—" }
            << "Steadiest in the afternoon; most out-of-range in the morning.";
        // Night takes 22:30, 0:30 and 4:30, (110 + 90 + 100) / 3 = 100, while 5:30 already counts
        // as morning, so the morning tile is 200.
        QTest::newRow("night wraps past midnight")
            << QList<double> { 90, 100, 110, 200 } << QList<int> { 0, 4, 22, 5 } << "mgdL"
            << QStringList { "200", "—", "—", "100" }
            << "Steadiest in the night; most out-of-range in the morning.";
        // One reading in each part, at 9, 14, 19 and 23; the tiles are 110, 150, 190 and 70 mg/dL
        // in mmol/L, with no unit after the number.
        QTest::newRow("every part, tiles in mmol/L without unit")
            << QList<double> { 110, 150, 190, 70 } << QList<int> { 9, 14, 19, 23 } << "mmolL"
            << QStringList { "6.1", "8.3", "10.5", "3.9" }
            << "Steadiest in the morning; most out-of-range in the evening.";
    }
    void dayParts()
    {
        QFETCH(QList<double>, values);
        QFETCH(QList<int>, hours);
        QFETCH(QString, unit);
        QList<GlucoseReading> readings;
        for (qsizetype i = 0; i < values.size(); ++i)
            readings.append(at(values[i], hours[i]));
        const InsightsSummary s = summarize(readings, unitFrom(unit));
        QTEST(tileValues(s), "tiles");
        QTEST(s.timeOfDaySentence, "sentence");
        QStringList names;
        for (const InsightsSummary::DayPartTile &t : s.dayParts) {
            names.append(t.name);
            // A tile has readings exactly when its value is not the dash.
            QCOMPARE(t.hasReadings, t.value != QStringLiteral("—"));
        }
        QCOMPARE(names, (QStringList { "Morning", "Afternoon", "Evening", "Night" }));
    }

    // The sign rule (a fall shows its size alone) and the high colour above 40 mg/dL, in either
    // unit; without both kinds of tagged readings, the hint in place of a value.
    void mealImpact_data()
    {
        QTest::addColumn<QList<double>>("before");
        QTest::addColumn<QList<double>>("after");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("high");

        // The before-meal mean is 110, so an after-meal reading of 162 gives +52, above 40 and
        // therefore high; 150 gives exactly +40, which is not.
        QTest::newRow("+52 mg/dL is high") << QList<double> { 100, 120 } << QList<double> { 162 } << "mgdL"
                                           << "+52 mg/dL" << true;
        QTest::newRow("+40 mg/dL is not") << QList<double> { 100, 120 } << QList<double> { 150 } << "mgdL"
                                          << "+40 mg/dL" << false;
        // 110 falling to 100 shows as "10 mg/dL", with no minus sign.
        QTest::newRow("a fall shows no sign") << QList<double> { 100, 120 } << QList<double> { 100 } << "mgdL"
                                              << "10 mg/dL" << false;
        QTest::newRow("no change is +0") << QList<double> { 110, 110 } << QList<double> { 110 } << "mgdL"
                                         << "+0 mg/dL" << false;
        // The colour reads the rise itself, not the rounded text.
        QTest::newRow("+40.4 mg/dL reads +40 and is high")
            << QList<double> { 100, 120 } << QList<double> { 150.4 } << "mgdL"
            << "+40 mg/dL" << true;
        // A fall is never high, however large: 210 down to 100.
        QTest::newRow("a large fall is not high")
            << QList<double> { 200, 220 } << QList<double> { 100 } << "mgdL"
            << "110 mg/dL" << false;
        // The same +52 mg/dL rise shows as +2.9 mmol/L and stays high; whether it is high is
        // judged on the mg/dL rise, whatever the unit.
        QTest::newRow("mmol/L, +52 mg/dL is high")
            << QList<double> { 100, 120 } << QList<double> { 162 } << "mmolL"
            << "+2.9 mmol/L" << true;
        QTest::newRow("mmol/L, +40 mg/dL is not")
            << QList<double> { 100, 120 } << QList<double> { 150 } << "mmolL"
            << "+2.2 mmol/L" << false;
        // +41 mg/dL (2.3 mmol/L) is high while +40 (2.2) is not, the same cut as in mg/dL.
        QTest::newRow("mmol/L, +41 mg/dL is high")
            << QList<double> { 100, 120 } << QList<double> { 151 } << "mmolL"
            << "+2.3 mmol/L" << true;
        QTest::newRow("mmol/L, a fall") << QList<double> { 100, 120 } << QList<double> { 100 } << "mmolL"
                                        << "0.6 mmol/L" << false;
        // With one kind of tagged reading missing there is no value, nothing is high, and the note
        // turns into the tagging hint.
        QTest::newRow("only before-meal readings")
            << QList<double> { 100, 110, 120 } << QList<double> {} << "mgdL" << QString() << false;
        QTest::newRow("only after-meal readings")
            << QList<double> {} << QList<double> { 150, 160, 170 } << "mgdL" << QString() << false;
    }
    void mealImpact()
    {
        QFETCH(QList<double>, before);
        QFETCH(QList<double>, after);
        QFETCH(QString, unit);
        QFETCH(QString, value);
        QList<GlucoseReading> readings;
        // Before-meal readings at 12:30, after-meal ones at 14:30, on the same day.
        for (double v : before)
            readings.append(at(v, 12, MealContext::beforeMeal));
        for (double v : after)
            readings.append(at(v, 14, MealContext::afterMeal));
        // Untagged and other tagged readings count elsewhere but never in the meal impact.
        readings.append(at(300, 8));
        // With these two, every row has at least five readings, so hasFigures holds even when
        // there is no meal impact.
        readings.append(at(40, 20, MealContext::fasting));
        const InsightsSummary s = summarize(readings, unitFrom(unit));
        QVERIFY(s.hasFigures);
        // The summary reports a meal impact exactly when the row expects a value text.
        QCOMPARE(s.hasMealImpact, !value.isEmpty());
        QCOMPARE(s.mealImpactValue, value);
        QTEST(s.mealImpactHigh, "high");
        QCOMPARE(s.mealImpactNote,
            value.isEmpty()
                ? QStringLiteral("Tag readings as “Before meal” and “After meal” to see your typical spike.")
                : QStringLiteral("Average change from before-meal to after-meal readings."));
    }
};

// Only plain data is checked, so no GUI application is started.
QTEST_GUILESS_MAIN(TestInsightsSummary)
#include "tst_insightssummary.moc"
