/*
 * Paints the import preview as a line over a filled target band, mapping each point's day to x and
 * its value to y. Each setter ignores an unchanged value and otherwise calls touch(), which emits
 * changed and schedules a repaint. paint() then works only from the stored members.
 */
#include "settings/importpreviewchart.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

ImportPreviewChart::ImportPreviewChart(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void ImportPreviewChart::touch()
{
    emit changed();
    update();
}

void ImportPreviewChart::setValues(const QList<qreal> &values)
{
    if (m_values == values)
        return;
    m_values = values;
    touch();
}

void ImportPreviewChart::setDays(const QList<qreal> &days)
{
    if (m_days == days)
        return;
    m_days = days;
    touch();
}

void ImportPreviewChart::setLow(qreal low)
{
    if (qFuzzyCompare(m_low, low))
        return;
    m_low = low;
    touch();
}

void ImportPreviewChart::setHigh(qreal high)
{
    if (qFuzzyCompare(m_high, high))
        return;
    m_high = high;
    touch();
}

void ImportPreviewChart::setLineColor(const QColor &color)
{
    if (m_lineColor == color)
        return;
    m_lineColor = color;
    touch();
}

void ImportPreviewChart::setBandColor(const QColor &color)
{
    if (m_bandColor == color)
        return;
    m_bandColor = color;
    touch();
}

void ImportPreviewChart::paint(QPainter *painter)
{
    // Inset by 4 at the sides and 6 at top and bottom, so points on the edge stay inside the item.
    const QRectF frame = QRectF(0, 0, width(), height()).adjusted(4, 6, -4, -6);
    if (frame.width() <= 0 || frame.height() <= 0)
        return;
    // Extra entries in the longer list are ignored.
    const qsizetype n = std::min(m_values.size(), m_days.size());
    // The y range always spans at least 60 to 220 and grows to hold the band and every value:
    // values 40 to 250 give lo 40 and hi 250. Since hi - lo is at least 160, yOf never divides by
    // zero.
    qreal lo = std::min<qreal>(m_low, 60);
    qreal hi = std::max<qreal>(m_high, 220);
    for (qsizetype i = 0; i < n; ++i) {
        lo = std::min(lo, m_values.at(i));
        hi = std::max(hi, m_values.at(i));
    }
    // At least 1, so a lone day 0 still divides safely and sits at the left edge.
    const qreal lastDay = n > 0 ? std::max<qreal>(m_days.at(n - 1), 1) : 1;
    const auto yOf = [&](qreal v) { return frame.bottom() - (v - lo) / (hi - lo) * frame.height(); };
    const auto xOf = [&](qreal day) { return frame.left() + day / lastDay * frame.width(); };

    painter->setRenderHint(QPainter::Antialiasing);
    // The band is drawn even when there are no values.
    painter->fillRect(
        QRectF(frame.left(), yOf(m_high), frame.width(), yOf(m_low) - yOf(m_high)), m_bandColor);
    if (n == 0)
        return;
    QPainterPath line;
    // Days 3 then 5 differ by 2, so the point for day 5 starts a new segment.
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF at(xOf(m_days.at(i)), yOf(m_values.at(i)));
        // A day without readings breaks the line.
        if (i == 0 || m_days.at(i) - m_days.at(i - 1) > 1)
            line.moveTo(at);
        else
            line.lineTo(at);
    }
    // The line is thinner above 120 points; below 60 points, each day also gets a dot of radius
    // 2.5.
    QPen pen(m_lineColor, n > 120 ? 1.5 : 2);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter->setPen(pen);
    painter->drawPath(line);
    if (n < 60) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(m_lineColor);
        for (qsizetype i = 0; i < n; ++i)
            painter->drawEllipse(QPointF(xOf(m_days.at(i)), yOf(m_values.at(i))), 2.5, 2.5);
    }
}
