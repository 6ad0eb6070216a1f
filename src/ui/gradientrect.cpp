/*
 * Paints a rounded rectangle filled with a two-colour linear gradient that runs corner to corner.
 * Each setter stores its value only when it differs, emits the one shared appearanceChanged signal
 * and schedules a repaint.
 */
#include "ui/gradientrect.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

GradientRect::GradientRect(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void GradientRect::paint(QPainter *painter)
{
    const QRectF r = boundingRect();
    QLinearGradient gradient(r.topLeft(), r.bottomRight());
    gradient.setColorAt(0, m_start);
    gradient.setColorAt(1, m_end);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(gradient);
    // The radius is capped at half the shorter side, so a 100 by 40 item with radius 30 draws with
    // 20 and becomes a capsule.
    const qreal radius = std::min({ m_radius, r.width() / 2, r.height() / 2 });
    painter->drawRoundedRect(r, radius, radius);
}

void GradientRect::setRadius(qreal radius)
{
    if (qFuzzyCompare(m_radius, radius))
        return;
    m_radius = radius;
    emit appearanceChanged();
    update();
}

void GradientRect::setStartColor(const QColor &color)
{
    if (m_start == color)
        return;
    m_start = color;
    emit appearanceChanged();
    update();
}

void GradientRect::setEndColor(const QColor &color)
{
    if (m_end == color)
        return;
    m_end = color;
    emit appearanceChanged();
    update();
}
