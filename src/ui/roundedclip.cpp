/*
 * Paints the backdrop colour over a card's content in the areas outside a rounded rectangle, then
 * an optional outline along its edge. Each setter stores a changed value, emits appearanceChanged
 * and repaints.
 */
#include "ui/roundedclip.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

RoundedClip::RoundedClip(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    // Only the corners and the outline are painted; what lies under the rest shows through.
    setOpaquePainting(false);
}

void RoundedClip::paint(QPainter *painter)
{
    const QRectF r = boundingRect();
    const qreal radius = std::min({ m_radius, r.width() / 2, r.height() / 2 });
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);

    QPainterPath card;
    card.addRoundedRect(r, radius, radius);
    // The corners are the full rectangle minus the rounded one; a fully transparent backdrop skips
    // this fill.
    if (m_backdrop.alpha() > 0) {
        QPainterPath corners;
        corners.addRect(r);
        painter->setBrush(m_backdrop);
        painter->drawPath(corners.subtracted(card));
    }
    if (m_outline.alpha() > 0 && m_outlineWidth > 0) {
        // The stroke lies just inside the edge, as a bordered Rectangle draws it.
        const qreal half = m_outlineWidth / 2;
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(m_outline, m_outlineWidth));
        // The radius shrinks by half the pen, never below 0, so the stroke's centre line follows
        // the clipped curve: radius 20 with width 1 draws a 19.5 radius on a rectangle inset by
        // 0.5.
        const qreal inner = std::max<qreal>(0, radius - half);
        painter->drawRoundedRect(r.adjusted(half, half, -half, -half), inner, inner);
    }
}

void RoundedClip::setRadius(qreal radius)
{
    if (qFuzzyCompare(m_radius, radius))
        return;
    m_radius = radius;
    emit appearanceChanged();
    update();
}

void RoundedClip::setBackdrop(const QColor &color)
{
    if (m_backdrop == color)
        return;
    m_backdrop = color;
    emit appearanceChanged();
    update();
}

void RoundedClip::setOutline(const QColor &color)
{
    if (m_outline == color)
        return;
    m_outline = color;
    emit appearanceChanged();
    update();
}

void RoundedClip::setOutlineWidth(qreal width)
{
    if (qFuzzyCompare(m_outlineWidth, width))
        return;
    m_outlineWidth = width;
    emit appearanceChanged();
    update();
}
