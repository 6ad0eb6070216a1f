#pragma once

#include "data/glucose.h"
#include "data/glucosereading.h"
#include "insights/insightsengine.h"

#include <QList>
#include <QString>
#include <span>

class CalendarService;

// The look-back windows the insights screen offers.
enum class InsightsRange { week, month, quarter };
inline constexpr InsightsRange allInsightsRanges[]
    = { InsightsRange::week, InsightsRange::month, InsightsRange::quarter };

[[nodiscard]] int days(InsightsRange range); // 7, 30, 90
[[nodiscard]] QString label(InsightsRange range); // "Week", "Month", "90 days"

// What the insights screen shows about one window of readings, every figure already written out.
// The screen and `tivanel-cli stats` both print this, so they agree on every figure and on when to
// show none: below minimumReadings there are no figures at all, only emptyText().
struct InsightsSummary {
    static constexpr qsizetype minimumReadings = 3;
    // Above this rise (mg/dL, whatever the display unit) the meal impact is drawn as high.
    static constexpr double highMealImpact = 40;

    struct DayPartTile {
        QString name; // "Morning"
        QString value; // the average without unit, or "—" when the part has no readings
        bool hasReadings = false;
    };

    qsizetype readings = 0;
    bool hasFigures = false; // readings >= minimumReadings; everything below is empty otherwise

    InsightsEngine::TimeInRange timeInRange; // the bar's fractions
    QString lowLegend; // "Low 12%": percentages cut toward zero, so the three need not add up to 100
    QString inRangeLegend;
    QString highLegend;

    QList<DayPartTile> dayParts; // Morning, Afternoon, Evening, Night
    // "Steadiest in the morning; most out-of-range in the night."; empty when there is no
    // comparison (no part, or one part in both roles).
    QString timeOfDaySentence;

    bool hasMealImpact = false;
    QString mealImpactValue; // "+52 mg/dL"; a fall shows its size without a sign
    bool mealImpactHigh = false; // the rise is above highMealImpact mg/dL
    // The note under the value, or in its place the hint to tag meals.
    QString mealImpactNote;

    QString average; // with unit
    QString lows;
    QString highs;

    [[nodiscard]] static QString emptyText();
    [[nodiscard]] static QString mealImpactHint();
    [[nodiscard]] static QString mealImpactExplanation();
};

// `window` is the readings of the chosen window (readingsOfLastDays() cuts it); values and targets
// are mg/dL and only the texts are in `unit`.
[[nodiscard]] InsightsSummary summarizeInsights(std::span<const GlucoseReading> window, GlucoseUnit unit,
    double targetLow, double targetHigh, const CalendarService &calendar);
