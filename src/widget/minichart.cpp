/*
 * Draws a small line chart of recent readings. geometry scales the values into the chart with 15
 * units of room above and below, linePath smooths the positions into a path, and paint strokes it
 * with a left-to-right gradient and puts a dot on the newest point, coloured by dotColor.
 */
#include "widget/minichart.h"

#include "widget/widgetstyle.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace WidgetExt {

MiniChart::Geometry MiniChart::geometry(const QSizeF &size) const
{
    Geometry g;
    const qsizetype n = points.size();
    if (n == 0)
        return g;
    const auto [minIt, maxIt] = std::minmax_element(
        points.cbegin(), points.cend(), [](const auto &a, const auto &b) { return a.v < b.v; });
    // E.g. values from 100 to 180 give lo 85 and range 110; in a chart 110 high, 100 lands at y
    // 95.
    g.lo = minIt->v - 15;
    g.range = std::max(maxIt->v + 15 - g.lo, 1.0);
    const double w = size.width();
    const double h = size.height();
    g.positions.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        // A single point sits in the middle; otherwise the points span the full width, the first
        // at x 0 and the last at x w.
        const double x = n == 1 ? w / 2 : w * double(i) / double(n - 1);
        const double y = h * (1 - (points[i].v - g.lo) / g.range);
        g.positions.append({ x, y });
    }
    return g;
}

QPainterPath MiniChart::linePath(const QSizeF &size) const
{
    QPainterPath path;
    const Geometry g = geometry(size);
    // Values far outside anything a meter reads can overflow the scale; such a chart is not drawn.
    if (g.positions.size() < 2 || !std::isfinite(g.range))
        return path;
    path.moveTo(g.positions.first());
    for (qsizetype i = 1; i < g.positions.size(); ++i) {
        const QPointF q = g.positions[i - 1];
        const QPointF p = g.positions[i];
        // Each segment bends towards the previous point up to the midpoint and then ends exactly
        // on p, so the path finishes on the newest point.
        path.quadTo(q, (q + p) / 2);
        path.quadTo(p, p);
    }
    return path;
}

QColor MiniChart::dotColor() const
{
    if (points.isEmpty())
        return Palette::inRange;
    const double last = points.last().v;
    // Values equal to low or high count as in range.
    if (last < low)
        return Palette::low;
    if (last > high)
        return Palette::high;
    return Palette::inRange;
}

void MiniChart::paint(QPainter &painter, const QRectF &rect) const
{
    const QPainterPath path = linePath(rect.size());
    if (path.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(rect.topLeft());

    // The gradient is given in local coordinates because the painter was translated to the chart's
    // corner.
    QLinearGradient gradient(QPointF(0, rect.height() / 2), QPointF(rect.width(), rect.height() / 2));
    gradient.setColorAt(0, Palette::gradientStart);
    gradient.setColorAt(1, Palette::gradientEnd);
    QPen pen(QBrush(gradient), lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    pen.setMiterLimit(10);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);

    // The path ends on the newest point, so the dot lands on the newest reading.
    const QPointF last = path.currentPosition();
    painter.setPen(Qt::NoPen);
    painter.setBrush(dotColor());
    painter.drawEllipse(last, dotDiameter / 2, dotDiameter / 2);
    painter.restore();
}

} // namespace WidgetExt
