/*
 * Paints three coloured segments (low, in range and high) inside a capsule clip. The geometry
 * comes from the static segments(). Every fraction setter goes through set(), which signals and
 * repaints only on a real change.
 */
#include "ui/rangebar.h"

#include "ui/theme.h"

#include <QPainter>
#include <QPainterPath>

RangeBar::RangeBar(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    setImplicitHeight(barHeight);
}

QList<QRectF> RangeBar::segments(qreal width, double low, double inRange, double high)
{
    QList<QRectF> result;
    qreal x = 0;
    for (double fraction : { low, inRange, high }) {
        const qreal w = std::max(0.0, width * fraction);
        result.append(QRectF(x, 0, w, barHeight));
        // The gap is added after every segment, empty or not. Width 200 with fractions 0.1, 0.8
        // and 0.1 puts the segments at x 0, 22 and 184, so they end at 204 and the capsule clip
        // trims the last 4.
        x += w + gap;
    }
    return result;
}

void RangeBar::paint(QPainter *painter)
{
    const QRectF bounds = boundingRect();
    QPainterPath capsule;
    capsule.addRoundedRect(bounds, bounds.height() / 2, bounds.height() / 2);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setClipPath(capsule);
    painter->setPen(Qt::NoPen);
    const QList<QRectF> rects = segments(bounds.width(), m_low, m_inRange, m_high);
    const RangeStatus order[] = { RangeStatus::low, RangeStatus::inRange, RangeStatus::high };
    for (int i = 0; i < 3; ++i) {
        if (rects[i].width() <= 0)
            continue;
        QRectF r = rects[i];
        // segments() uses the fixed bar height, so each rect is stretched to the item's actual
        // height before filling.
        r.setHeight(bounds.height());
        painter->fillRect(r, Theme::statusColor(order[i]));
    }
}

void RangeBar::set(double &field, double value)
{
    if (field == value)
        return;
    field = value;
    emit fractionsChanged();
    update();
}

void RangeBar::setLow(double value)
{
    set(m_low, value);
}

void RangeBar::setInRange(double value)
{
    set(m_inRange, value);
}

void RangeBar::setHigh(double value)
{
    set(m_high, value);
}
