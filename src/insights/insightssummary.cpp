/*
 * Turns one window of readings into the insights screen's texts. summarizeInsights counts the
 * readings and, below InsightsSummary::minimumReadings, returns at once with every text empty.
 * Otherwise it builds an InsightsEngine over the window and the mg/dL targets and asks it for each
 * figure in turn: time in range, day parts, meal spike, average and counts. Each figure is written
 * out in the display unit, and every text is translated under the InsightsView context.
 */
#include "insights/insightssummary.h"

#include <QCoreApplication>
#include <cmath>

namespace {

// The catalogues' context for this file's texts.
struct InsightsViewTexts {
    // Gives a static tr() that looks texts up under the InsightsView context, the same context the
    // QT_TRANSLATE_NOOP marks below use.
    Q_DECLARE_TR_FUNCTIONS(InsightsView)
};

QString legend(const char *name, double fraction)
{
    // `name` arrives untranslated, only marked for extraction, so it is translated here; the
    // number is InsightsEngine::percent of the fraction.
    return InsightsViewTexts::tr(name) + QLatin1Char(' ') + QString::number(InsightsEngine::percent(fraction))
        + QLatin1Char('%');
}

} // namespace

int days(InsightsRange range)
{
    switch (range) {
    case InsightsRange::week:
        return 7;
    case InsightsRange::month:
        return 30;
    case InsightsRange::quarter:
        return 90;
    }
    // Reached only for a value outside the three enumerators; it falls back to a week's length.
    return 7;
}

QString label(InsightsRange range)
{
    switch (range) {
    case InsightsRange::week:
        return InsightsViewTexts::tr("Week");
    case InsightsRange::month:
        return InsightsViewTexts::tr("Month");
    case InsightsRange::quarter:
        return InsightsViewTexts::tr("90 days");
    }
    return {};
}

QString InsightsSummary::emptyText()
{
    return InsightsViewTexts::tr(
        "Log a few more readings and your patterns will appear here (we need at least 3).");
}

QString InsightsSummary::mealImpactHint()
{
    return InsightsViewTexts::tr("Tag readings as “Before meal” and “After meal” to see your typical spike.");
}

QString InsightsSummary::mealImpactExplanation()
{
    return InsightsViewTexts::tr("Average change from before-meal to after-meal readings.");
}

InsightsSummary summarizeInsights(std::span<const GlucoseReading> window, GlucoseUnit unit, double targetLow,
    double targetHigh, const CalendarService &calendar)
{
    InsightsSummary s;
    s.readings = qsizetype(window.size());
    // With 2 readings hasFigures is false and the summary leaves with only `readings` set; from 3
    // on every figure is filled.
    s.hasFigures = s.readings >= InsightsSummary::minimumReadings;
    if (!s.hasFigures)
        return s;

    // Stands in for an average where a day part or the window has none.
    const QString none = QStringLiteral("—");
    const InsightsEngine engine(window, targetLow, targetHigh, calendar);

    s.timeInRange = engine.timeInRange();
    s.lowLegend = legend(QT_TRANSLATE_NOOP("InsightsView", "Low"), s.timeInRange.low);
    s.inRangeLegend = legend(QT_TRANSLATE_NOOP("InsightsView", "In range"), s.timeInRange.inRange);
    s.highLegend = legend(QT_TRANSLATE_NOOP("InsightsView", "High"), s.timeInRange.high);

    // One walk for the tiles and the sentence: the range switch recomputes every card at once.
    const QList<InsightsEngine::DayPart> parts = engine.dayParts();
    for (const InsightsEngine::DayPart &part : parts)
        s.dayParts.append({ part.name, part.average ? formatGlucose(*part.average, unit, false) : none,
            part.average.has_value() });
    // Both come from the same parts list; when either is missing, or one part holds both roles,
    // timeOfDaySentence stays empty.
    const auto steadiest = engine.steadiestOf(parts);
    const auto mostOut = engine.mostOutOfRangeOf(parts);
    if (steadiest && mostOut && steadiest->name != mostOut->name) {
        s.timeOfDaySentence = InsightsViewTexts::tr("Steadiest in the %1; most out-of-range in the %2.")
                                  .arg(steadiest->name.toLower(), mostOut->name.toLower());
    }

    if (const std::optional<double> spike = engine.mealSpike()) {
        s.hasMealImpact = true;
        // A rise or zero gets a "+"; a fall of 12 shows as the plain size of 12 with its unit,
        // without a sign.
        s.mealImpactValue
            = (*spike >= 0 ? QStringLiteral("+") : QString()) + formatGlucose(std::abs(*spike), unit, true);
        // The spike is in mg/dL whatever the display unit, so 52 is high against 40 and a fall is
        // never high.
        s.mealImpactHigh = *spike > InsightsSummary::highMealImpact;
        s.mealImpactNote = InsightsSummary::mealImpactExplanation();
    } else {
        s.mealImpactNote = InsightsSummary::mealImpactHint();
    }

    const std::optional<double> average = engine.average();
    s.average = average ? formatGlucose(*average, unit, true) : none;
    s.lows = QString::number(engine.lowCount());
    s.highs = QString::number(engine.highCount());
    return s;
}
