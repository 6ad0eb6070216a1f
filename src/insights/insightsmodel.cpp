/*
 * Backs the insights screen: it follows the app context through a ContextLink and builds one
 * InsightsSummary for the chosen rolling window, or marks the window as loading while the readings
 * do not yet reach back far enough. setContext, setRange and every relevant context change all end
 * in refresh(), which replaces the summary, the loading flag and the unit together before a single
 * summaryChanged.
 */
#include "insightsmodel.h"

#include "data/appsettings.h"
#include "data/readingsmodel.h"
#include "platform/calendarservice.h"
#include "ui/appcontext.h"
#include "ui/contextlinks.h"

#include <QCoreApplication>
#include <algorithm>

InsightsModel::InsightsModel(QObject *parent)
    : QObject(parent)
    , m_link(this, [this](ContextChange change) {
        switch (change) {
        case ContextChange::Coverage:
            // Newly loaded older readings matter only while waiting for them; once the window is
            // covered they lie outside it.
            if (m_loading)
                refresh();
            return;
        case ContextChange::Readings:
        case ContextChange::Unit:
        case ContextChange::Targets:
        case ContextChange::Calendar: // the window ends now: it moves on with the day and the zone
            refresh();
            return;
        }
    })
{ }

void InsightsModel::setContext(AppContext *context)
{
    if (m_context == context)
        return;
    m_context = context;
    m_link.link(context);
    emit contextChanged();
    refresh();
}

void InsightsModel::setRange(int range)
{
    // Values outside Week to Quarter are clamped before the comparison, so 99 becomes Quarter.
    range = std::clamp(range, int(Week), int(Quarter));
    if (m_range == range)
        return;
    m_range = range;
    emit rangeChanged();
    refresh();
}

InsightsRange InsightsModel::insightsRange(Range range)
{
    switch (range) {
    case Week:
        return InsightsRange::week;
    case Month:
        return InsightsRange::month;
    case Quarter:
        return InsightsRange::quarter;
    }
    // Reached only by a value outside the enum.
    return InsightsRange::week;
}

QStringList InsightsModel::rangeLabels()
{
    QStringList labels;
    for (const InsightsRange range : allInsightsRanges)
        labels.append(label(range));
    return labels;
}

QString InsightsModel::loadingText()
{
    return QCoreApplication::translate("InsightsView", "Loading older readings…");
}

QString InsightsModel::timeInRangeSummary() const
{
    if (!hasFigures())
        return {};
    return tr("Time in range: %1, %2, %3").arg(lowLegend(), inRangeLegend(), highLegend());
}

QVariantList InsightsModel::dayParts() const
{
    QVariantList parts;
    for (const InsightsSummary::DayPartTile &tile : m_summary.dayParts) {
        // A screen reader would read the dash as a dash.
        const QString spoken = tile.hasReadings ? tr("%1: %2 %3").arg(tile.name, tile.value, label(m_unit))
                                                : tr("%1: no readings").arg(tile.name);
        parts.append(QVariantMap { { QStringLiteral("name"), tile.name },
            { QStringLiteral("value"), tile.value }, { QStringLiteral("spoken"), spoken } });
    }
    return parts;
}

void InsightsModel::refresh()
{
    InsightsSummary summary;
    bool loading = false;
    GlucoseUnit unit = GlucoseUnit::mgdL;
    // Without a context or a readings model the summary stays empty, not loading, in mg/dL.
    if (m_context && m_context->readings()) {
        const CalendarService &calendar = m_context->calendar();
        const ReadingsModel &readings = *m_context->readings();
        const int back = days(insightsRange(Range(m_range)));
        // Same clock time N calendar days ago, as every rolling window of the app.
        loading = !readings.covers(calendar.addDays(calendar.now(), -back));
        if (!loading) {
            const AppSettings *settings = m_context->settings();
            // Without settings the default targets and mg/dL are used.
            unit = settings ? settings->unit() : GlucoseUnit::mgdL;
            summary = summarizeInsights(readingsOfLastDays(readings.readings(), back, calendar), unit,
                settings ? settings->targetLow() : defaultTargetLow,
                settings ? settings->targetHigh() : defaultTargetHigh, calendar);
        }
    }
    m_summary = summary;
    m_loading = loading;
    m_unit = unit;
    emit summaryChanged();
}
