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
{ }

void HomeChartModel::setContext(AppContext *context)
{
    if (m_context == context)
        return;
    if (m_context) {
        if (m_context->readings())
            disconnect(m_context->readings(), nullptr, this, nullptr);
        if (m_context->settings())
            disconnect(m_context->settings(), nullptr, this, nullptr);
    }
    m_context = context;
    if (m_context) {
        if (ReadingsModel *readings = m_context->readings())
            connect(readings, &ReadingsModel::readingsChanged, this, &HomeChartModel::refresh);
        if (AppSettings *settings = m_context->settings()) {
            connect(settings, &AppSettings::targetLowChanged, this, &HomeChartModel::targetsChanged);
            connect(settings, &AppSettings::targetHighChanged, this, &HomeChartModel::targetsChanged);
        }
    }
    emit contextChanged();
    emit targetsChanged();
    refresh();
}

void HomeChartModel::setRange(int range)
{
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

void HomeChartModel::refresh()
{
    QVariantList points;
    if (m_context && m_context->readings()) {
        const CalendarService &calendar = m_context->calendar();
        // Same clock time N days ago, not the start of a day.
        const QDateTime cutoff = calendar.addDays(calendar.now(), -daysBack(Range(m_range)));
        const QList<GlucoseReading> &newestFirst = m_context->readings()->readings();
        // Newest first, so the window is a prefix; walk it backwards for oldest first.
        const auto end = std::find_if(newestFirst.cbegin(), newestFirst.cend(),
            [&](const GlucoseReading &r) { return r.date < cutoff; });
        points.reserve(end - newestFirst.cbegin());
        for (auto it = end; it != newestFirst.cbegin();) {
            --it;
            points.append(
                QVariant::fromValue(GlucoseChartPoint { QUuid::createUuid(), it->date, it->valueMgdl }));
        }
    }
    const bool wasEmpty = m_points.isEmpty();
    m_points = points;
    emit pointsChanged();
    if (wasEmpty != m_points.isEmpty())
        emit isEmptyChanged();
}
