#include "glucoselinechart.h"

#include "data/glucose.h"

#include <QJSValue>
#include <QLinearGradient>
#include <QPainter>
#include <QQuickPaintedItem>
#include <QQuickWindow>
#include <QSGRectangleNode>
#include <QVariantAnimation>
#include <algorithm>
#include <cmath>

const QColor GlucoseLineChart::lowColor = QColor(0xF5, 0xA5, 0x24);
const QColor GlucoseLineChart::inRangeColor = QColor(0x34, 0xD3, 0x99);
const QColor GlucoseLineChart::highColor = QColor(0xFB, 0x71, 0x85);
const QColor GlucoseLineChart::accentColor = QColor(0x34, 0xE0, 0xC4);
const QColor GlucoseLineChart::gradientStart = QColor(0x34, 0xE0, 0xC4);
const QColor GlucoseLineChart::gradientEnd = QColor(0x6C, 0x8C, 0xF5);

namespace ChartGeometry {

Domain domain(const QList<double> &values, double targetLow, double targetHigh)
{
    double vmin = targetLow;
    double vmax = targetHigh;
    if (!values.isEmpty()) {
        // One pass for both ends keeps a draw linear in the number of points.
        const auto [lo, hi] = std::minmax_element(values.cbegin(), values.cend());
        vmin = *lo;
        vmax = *hi;
    }
    Domain d;
    d.bottom = vmin - 20;
    d.top = vmax + 20;
    d.span = std::max(d.top - d.bottom, 1.0);
    return d;
}

double y(double value, const Domain &domain, double height)
{
    return (1 - (value - domain.bottom) / domain.span) * height;
}

QList<QPointF> plotPositions(const QList<double> &values, double width, double height)
{
    QList<QPointF> positions;
    const qsizetype n = values.size();
    if (n == 0)
        return positions;
    if (n == 1) {
        positions.append(QPointF(width / 2, height / 2));
        return positions;
    }
    const Domain d = domain(values, 0, 0);
    positions.reserve(n);
    for (qsizetype i = 0; i < n; ++i)
        positions.append(QPointF(double(i) * width / double(n - 1), y(values[i], d, height)));
    return positions;
}

QRectF targetBand(const Domain &domain, double targetLow, double targetHigh, double width, double height)
{
    const double yLow = y(targetLow, domain, height);
    const double yHigh = y(targetHigh, domain, height);
    const double bandHeight = std::max(yLow - yHigh, 0.0);
    const double centreY = (yLow + yHigh) / 2;
    return QRectF(0, centreY - bandHeight / 2, width, bandHeight);
}

QPainterPath linePath(const QList<QPointF> &positions)
{
    QPainterPath path;
    if (positions.size() < 2)
        return path;
    path.moveTo(positions.first());
    for (qsizetype i = 1; i < positions.size(); ++i) {
        const QPointF p = positions[i - 1];
        const QPointF c = positions[i];
        path.quadTo(p, (p + c) / 2);
        path.quadTo(c, c);
    }
    return path;
}

QPainterPath areaPath(const QList<QPointF> &positions, double height)
{
    QPainterPath path = linePath(positions);
    if (path.isEmpty())
        return path;
    path.lineTo(positions.last().x(), height);
    path.lineTo(positions.first().x(), height);
    path.closeSubpath();
    return path;
}

double length(const QPainterPath &path)
{
    return path.length();
}

QPainterPath trimmed(const QPainterPath &path, double fraction)
{
    if (fraction >= 1)
        return path;
    QPainterPath out;
    if (fraction <= 0 || path.isEmpty())
        return out;
    // Our segments are straight, so the flattened polygon is exact.
    const QList<QPolygonF> polygons = path.toSubpathPolygons();
    double total = 0;
    for (const QPolygonF &poly : polygons) {
        for (qsizetype i = 1; i < poly.size(); ++i)
            total += QLineF(poly[i - 1], poly[i]).length();
    }
    double remaining = total * fraction;
    for (const QPolygonF &poly : polygons) {
        if (poly.isEmpty())
            continue;
        out.moveTo(poly.first());
        for (qsizetype i = 1; i < poly.size(); ++i) {
            const QLineF segment(poly[i - 1], poly[i]);
            const double len = segment.length();
            if (len >= remaining) {
                out.lineTo(len > 0 ? segment.pointAt(remaining / len) : poly[i]);
                return out;
            }
            out.lineTo(poly[i]);
            remaining -= len;
        }
    }
    return out;
}

} // namespace ChartGeometry

// The line, the area and the dots, painted a little larger than the chart so that the dots
// and the round caps on its edges are not cut in half.
class GlucoseChartPlot final : public QQuickPaintedItem
{
public:
    static constexpr double margin = 6;

    explicit GlucoseChartPlot(GlucoseLineChart *chart)
        : QQuickPaintedItem(chart)
        , m_chart(chart)
    {
        setAntialiasing(true);
    }

    void paint(QPainter *painter) override
    {
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->translate(margin, margin);
        const double h = m_chart->height();
        const QList<double> values = m_chart->values();
        const QList<QPointF> positions = ChartGeometry::plotPositions(values, m_chart->width(), h);

        if (positions.size() == 1) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(m_chart->dotColor(values.first()));
            const double r = GlucoseLineChart::singleDotDiameter / 2;
            painter->drawEllipse(positions.first(), r, r);
            return;
        }
        if (positions.size() < 2)
            return;

        const QPainterPath area = ChartGeometry::areaPath(positions, h);
        const QRectF areaBounds = area.boundingRect();
        QLinearGradient areaFill(0, areaBounds.top(), 0, areaBounds.bottom());
        QColor top = GlucoseLineChart::accentColor;
        top.setAlphaF(0.28f);
        QColor bottom = GlucoseLineChart::accentColor;
        bottom.setAlphaF(0);
        areaFill.setColorAt(0, top);
        areaFill.setColorAt(1, bottom);
        painter->setPen(Qt::NoPen);
        painter->setBrush(areaFill);
        painter->drawPath(area);

        const QPainterPath line = ChartGeometry::linePath(positions);
        const QRectF bounds = line.boundingRect();
        QLinearGradient stroke(bounds.topLeft(), bounds.bottomRight());
        stroke.setColorAt(0, GlucoseLineChart::gradientStart);
        stroke.setColorAt(1, GlucoseLineChart::gradientEnd);
        QPen pen(QBrush(stroke), GlucoseLineChart::lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        pen.setMiterLimit(10);
        painter->setBrush(Qt::NoBrush);
        painter->setPen(pen);
        painter->drawPath(m_chart->revealed(line));

        const double opacity = m_chart->dotOpacity();
        if (opacity <= 0)
            return;
        painter->setOpacity(opacity);
        const double r = GlucoseLineChart::dotDiameter / 2;
        const QPen ring(m_chart->ringColor(), GlucoseLineChart::ringWidth);
        for (qsizetype i = 0; i < positions.size(); ++i) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(m_chart->dotColor(values[i]));
            painter->drawEllipse(positions[i], r, r);
            painter->setPen(ring);
            painter->setBrush(Qt::NoBrush);
            painter->drawEllipse(positions[i], r, r);
        }
    }

private:
    GlucoseLineChart *m_chart;
};

GlucoseLineChart::GlucoseLineChart(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
    m_plot = new GlucoseChartPlot(this);
    m_plot->setPosition(QPointF(-GlucoseChartPlot::margin, -GlucoseChartPlot::margin));
    m_reveal = new QVariantAnimation(this);
    m_reveal->setDuration(revealMilliseconds);
    m_reveal->setEasingCurve(revealEasing());
    m_reveal->setEndValue(1.0);
    connect(m_reveal, &QVariantAnimation::valueChanged, this,
        [this](const QVariant &value) { setProgress(value.toDouble()); });
}

GlucoseLineChart::~GlucoseLineChart() = default;

QEasingCurve GlucoseLineChart::revealEasing()
{
    // The common ease-in-out curve: slow start, slow finish.
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.42, 0), QPointF(0.58, 1), QPointF(1, 1));
    return curve;
}

void GlucoseLineChart::setPoints(const QList<Point> &points)
{
    m_points = points;
    emit pointsChanged();
    redraw();
}

QVariantList GlucoseLineChart::pointsVariant() const
{
    QVariantList list;
    list.reserve(m_points.size());
    for (const Point &p : m_points)
        list.append(QVariant::fromValue(p));
    return list;
}

void GlucoseLineChart::setPointsVariant(const QVariantList &points)
{
    QList<Point> list;
    list.reserve(points.size());
    for (QVariant v : points) {
        if (v.metaType() == QMetaType::fromType<QJSValue>())
            v = v.value<QJSValue>().toVariant();
        Point p;
        if (v.metaType() == QMetaType::fromType<Point>()) {
            p = v.value<Point>();
        } else if (v.metaType() == QMetaType::fromType<QVariantMap>()) {
            const QVariantMap map = v.toMap();
            p.value = map.value(QStringLiteral("value")).toDouble();
            p.date = map.value(QStringLiteral("date")).toDateTime();
            p.id = QUuid::createUuid();
        } else {
            p.value = v.toDouble();
            p.id = QUuid::createUuid();
        }
        list.append(p);
    }
    setPoints(list);
}

void GlucoseLineChart::setTargetLow(double value)
{
    if (m_targetLow == value)
        return;
    m_targetLow = value;
    emit targetLowChanged();
    redraw();
}

void GlucoseLineChart::setTargetHigh(double value)
{
    if (m_targetHigh == value)
        return;
    m_targetHigh = value;
    emit targetHighChanged();
    redraw();
}

void GlucoseLineChart::setAnimate(bool animate)
{
    if (m_animate == animate)
        return;
    m_animate = animate;
    emit animateChanged();
    startRevealIfShown();
    redraw();
}

void GlucoseLineChart::setProgress(double progress)
{
    progress = std::clamp(progress, 0.0, 1.0);
    if (m_progress == progress)
        return;
    m_progress = progress;
    emit progressChanged();
    if (m_plot)
        m_plot->update();
}

void GlucoseLineChart::setRingColor(const QColor &color)
{
    if (m_ringColor == color)
        return;
    m_ringColor = color;
    emit ringColorChanged();
    redraw();
}

QList<double> GlucoseLineChart::values() const
{
    QList<double> out;
    out.reserve(m_points.size());
    for (const Point &p : m_points)
        out.append(p.value);
    return out;
}

QList<QPointF> GlucoseLineChart::plotPositions() const
{
    return ChartGeometry::plotPositions(values(), width(), height());
}

QRectF GlucoseLineChart::targetBandRect() const
{
    const auto d = ChartGeometry::domain(values(), m_targetLow, m_targetHigh);
    return ChartGeometry::targetBand(d, m_targetLow, m_targetHigh, width(), height());
}

QPainterPath GlucoseLineChart::linePath() const
{
    return ChartGeometry::linePath(plotPositions());
}

QPainterPath GlucoseLineChart::strokedLinePath() const
{
    return revealed(linePath());
}

QPainterPath GlucoseLineChart::revealed(const QPainterPath &line) const
{
    return m_animate ? ChartGeometry::trimmed(line, m_progress) : line;
}

double GlucoseLineChart::dotOpacity() const
{
    return m_animate ? m_progress : 1.0;
}

bool GlucoseLineChart::isRevealRunning() const
{
    return m_reveal->state() == QAbstractAnimation::Running;
}

QColor GlucoseLineChart::dotColor(double value) const
{
    switch (classify(value, m_targetLow, m_targetHigh)) {
    case RangeStatus::low:
        return lowColor;
    case RangeStatus::high:
        return highColor;
    case RangeStatus::inRange:
        break;
    }
    return inRangeColor;
}

void GlucoseLineChart::componentComplete()
{
    QQuickItem::componentComplete();
    startRevealIfShown();
}

void GlucoseLineChart::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange || change == ItemVisibleHasChanged)
        startRevealIfShown();
}

void GlucoseLineChart::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    m_plot->setSize(QSizeF(newGeometry.width() + 2 * GlucoseChartPlot::margin,
        newGeometry.height() + 2 * GlucoseChartPlot::margin));
    redraw();
}

void GlucoseLineChart::startRevealIfShown()
{
    // The reveal plays once, the first time the chart is on screen.
    if (!m_animate || m_revealStarted || !isComponentComplete() || !window() || !isVisible())
        return;
    if (!window()->isVisible()) {
        // Not on screen until its window is: try again when it shows.
        connect(window(), &QWindow::visibleChanged, this, &GlucoseLineChart::startRevealIfShown,
            Qt::UniqueConnection);
        return;
    }
    m_revealStarted = true;
    m_reveal->setStartValue(m_progress);
    m_reveal->start();
}

void GlucoseLineChart::redraw()
{
    update();
    if (m_plot)
        m_plot->update();
}

QSGNode *GlucoseLineChart::updatePaintNode(QSGNode *node, UpdatePaintNodeData *)
{
    // The band is a node of this item rather than part of the painted plot: it is not clamped
    // to the chart, and a node can reach past the item's edges.
    auto *band = static_cast<QSGRectangleNode *>(node);
    if (!band)
        band = window()->createRectangleNode();
    QColor fill = inRangeColor;
    fill.setAlphaF(0.08f);
    band->setColor(fill);
    band->setRect(targetBandRect());
    return band;
}
