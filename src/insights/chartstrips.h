#pragma once

#include <QList>
#include <QPainter>
#include <QRectF>
#include <QTransform>
#include <algorithm>
#include <cmath>

// Qt's anti-aliasing rasteriser slows down far more than in proportion when a figure's outline
// crosses each pixel row many times: the area under a day of a sensor's readings that leap up and
// down (75 crossings a row) took 8.8 ms where a smooth day's took 0.07 ms. Drawn in strips a few
// device pixels wide, each clipped to whole device pixels and given only the vertices that can
// reach into it, the same figure took 1.3 ms; and since every pixel column lies in one strip
// alone, its pixels are the ones the figure drawn whole gives. Below about 24 crossings a row the
// strips cost more than they save (measured on areas of 60 to 600 points).
inline constexpr int stripDevicePixels = 12;
inline constexpr double jaggedCrossings = 24;

// How far a chain of vertices travels up and down in all.
inline double verticalTravel(const QList<double> &ys)
{
    double travel = 0;
    for (qsizetype i = 1; i < ys.size(); ++i)
        travel += std::abs(ys[i] - ys[i - 1]);
    return travel;
}

// Calls `figure(from, to)` with the range of vertices to draw: all of them once when the figure's
// outline crosses a row of it fewer than `jaggedCrossings` times on average (`crossings`: its
// vertical travel over its height), otherwise once per strip, with
// the last vertex at least `reach` left of the strip, the first at least `reach` right of it and
// all between. `xs` are the vertices' x, left to right; `reach` is how far a vertex's drawing
// spreads sideways.
template <typename Figure>
void drawInStrips(QPainter *painter, const QList<double> &xs, double crossings, double reach, Figure &&figure)
{
    const qsizetype n = xs.size();
    if (n < 2)
        return;
    const QTransform toDevice = painter->deviceTransform();
    const double left = std::floor(toDevice.map(QPointF(xs.first() - reach, 0)).x());
    const double right = std::ceil(toDevice.map(QPointF(xs.last() + reach, 0)).x());
    if (crossings < jaggedCrossings || toDevice.type() > QTransform::TxScale
        || right - left <= 2 * stripDevicePixels) {
        figure(0, n - 1);
        return;
    }
    const QTransform toLogical = toDevice.inverted();
    for (double x = left; x < right; x += stripDevicePixels) {
        const QRectF strip = toLogical.mapRect(QRectF(x, -1e5, stripDevicePixels, 2e5));
        const qsizetype from = std::max<qsizetype>(
            0, std::upper_bound(xs.begin(), xs.end(), strip.left() - reach) - xs.begin() - 1);
        const qsizetype to = std::clamp<qsizetype>(
            std::lower_bound(xs.begin(), xs.end(), strip.right() + reach) - xs.begin(), from + 1, n - 1);
        painter->save();
        painter->setClipRect(strip, Qt::IntersectClip);
        figure(from, to);
        painter->restore();
    }
}
