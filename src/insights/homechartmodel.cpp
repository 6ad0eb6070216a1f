/*
 * Builds the home chart card's points from the readings of the chosen window, oldest first,
 * together with a spoken summary and a loading flag. The context link calls back on each context
 * change: coverage rebuilds only while loading, targets just re-emit, and readings, unit and
 * calendar rebuild. setContext and setRange rebuild after announcing their own change. refresh
 * replaces points and summary wholesale, and emits loadingChanged and isEmptyChanged only when
 * those values actually flip.
 */
#include "homechartmodel.h"

#include "data/appsettings.h"
#include "data/readingsmodel.h"
#include "glucoselinechart.h"
#include "platform/calendarservice.h"
#include "ui/appcontext.h"

#include <QCoreApplication>
#include <algorithm>

HomeChartModel::HomeChartModel(QObject *parent)
    : QObject(parent)
    , m_link(this, [this](ContextChange change) {
        switch (change) {
        case ContextChange::Coverage:
            // Once the window is covered, further coverage cannot change the points, so only a
            // loading card rebuilds.
            if (m_loading)
                refresh();
            return;
        case ContextChange::Targets:
            // Targets are read live from the settings and never enter the points, so announcing
            // them is enough.
            emit targetsChanged();
            return;
        case ContextChange::Readings:
        case ContextChange::Unit: // the spoken summary names the unit
        case ContextChange::Calendar: // the window ends now: it moves on with the day and the zone
            refresh();
            return;
        }
    })
{ }

void HomeChartModel::setContext(AppContext *context)
{
    if (m_context == context)
        return;
    m_context = context;
    m_link.link(context);
    emit contextChanged();
    // The new context's settings may hold different targets.
    emit targetsChanged();
    refresh();
}

void HomeChartModel::setRange(int range)
{
    // Clamped before the comparison: setting 5 while on Month becomes Month and does nothing.
    range = std::clamp(range, int(Day), int(Month));
    if (m_range == range)
        return;
    m_range = range;
    emit rangeChanged();
    refresh();
}

QStringList HomeChartModel::rangeLabels() const
{
    return { QCoreApplication::translate("HomeView", "Day"), QCoreApplication::translate("HomeView", "Week"),
        QCoreApplication::translate("HomeView", "Month") };
}

int HomeChartModel::daysBack(Range range)
{
    switch (range) {
    case Day:
        return 1;
    case Week:
        return 7;
    case Month:
        return 30;
    }
    // Reached only by a value outside the enum, which setRange's clamp keeps out; falls back to
    // one day.
    return 1;
}

double HomeChartModel::targetLow() const
{
    return m_context && m_context->settings() ? m_context->settings()->targetLow() : defaultTargetLow;
}

double HomeChartModel::targetHigh() const
{
    return m_context && m_context->settings() ? m_context->settings()->targetHigh() : defaultTargetHigh;
}

QString HomeChartModel::loadingText()
{
    return QCoreApplication::translate("HomeView", "Loading older readings…");
}

void HomeChartModel::refresh()
{
    QVariantList points;
    QString summary;
    bool loading = false;
    if (m_context && m_context->readings()) {
        const CalendarService &calendar = m_context->calendar();
        const ReadingsModel &readings = *m_context->readings();
        // Same clock time N days ago, not the start of a day.
        const QDateTime cutoff = calendar.addDays(calendar.now(), -daysBack(Range(m_range)));
        // While the readings don't reach back to the cutoff, end is the beginning, so neither
        // points nor summary are built.
        loading = !readings.covers(cutoff);
        const QList<GlucoseReading> &newestFirst = readings.readings();
        // Newest first, so the window is a prefix; walk it backwards for oldest first.
        const auto end = loading ? newestFirst.cbegin()
                                 : std::find_if(newestFirst.cbegin(), newestFirst.cend(),
                                     [&](const GlucoseReading &r) { return r.date < cutoff; });
        points.reserve(end - newestFirst.cbegin());
        if (end != newestFirst.cbegin()) {
            // Guarded because minmax_element on an empty window returns end iterators that must
            // not be dereferenced.
            const auto [lowest, highest] = std::minmax_element(newestFirst.cbegin(), end,
                [](const GlucoseReading &a, const GlucoseReading &b) { return a.valueMgdl < b.valueMgdl; });
            const GlucoseUnit unit
                = m_context->settings() ? m_context->settings()->unit() : GlucoseUnit::mgdL;
            const int count = int(end - newestFirst.cbegin());
            const QString low = formatGlucoseValue(fromMgdl(unit, lowest->valueMgdl), unit);
            const QString high = formatGlucoseValue(fromMgdl(unit, highest->valueMgdl), unit);
            // One reading has no span, so it names a single value instead of "low to high".
            summary = count == 1
                ? tr("Glucose line, 1 reading, %1 %2").arg(low, label(unit))
                : tr("Glucose line, %n reading(s), %1 to %2 %3", nullptr, count).arg(low, high, label(unit));
        }
        // Steps back from end, decrementing before each read, so the oldest reading in the window
        // is appended first. Each refresh creates fresh identifiers, so no point keeps its
        // identity from a previous refresh.
        for (auto it = end; it != newestFirst.cbegin();) {
            --it;
            points.append(
                QVariant::fromValue(GlucoseChartPoint { QUuid::createUuid(), it->date, it->valueMgdl }));
        }
    }
    // Captured before the assignments, since isEmpty depends on both the points and the loading
    // flag.
    const bool wasEmpty = isEmpty();
    const bool wasLoading = m_loading;
    m_points = points;
    m_summary = summary;
    m_loading = loading;
    emit pointsChanged();
    if (wasLoading != m_loading)
        emit loadingChanged();
    if (wasEmpty != isEmpty())
        emit isEmptyChanged();
}
