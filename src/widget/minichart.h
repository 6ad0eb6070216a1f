#pragma once

#include "widget/tivanelsnapshot.h"

#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

class QPainter;

namespace WidgetExt {

// The medium widget's line of recent readings, scaled to its own values (the targets only pick
// the colour of the dot on the newest reading).
struct MiniChart {
    QList<TivanelSnapshot::Point> points;
    double low = 0; // mg/dL
    double high = 0; // mg/dL

    struct Geometry {
        double lo = 0;
        double range = 1;
        QList<QPointF> positions; // one per point, in the chart's own coordinates
    };

    // Where each point lands in a chart of `size` (y grows downwards).
    [[nodiscard]] Geometry geometry(const QSizeF &size) const;
    // The smoothed line through the points; empty with fewer than two points.
    [[nodiscard]] QPainterPath linePath(const QSizeF &size) const;
    // The colour of the newest reading's dot.
    [[nodiscard]] QColor dotColor() const;
    // Draws into `rect`; draws nothing with fewer than two points.
    void paint(QPainter &painter, const QRectF &rect) const;

    static constexpr double lineWidth = 3;
    static constexpr double dotDiameter = 7;
};

} // namespace WidgetExt
