#pragma once

#include <QColor>
#include <QQuickPaintedItem>

// The rounded clip of a card: laid over the card's content, it paints the colour behind the card
// into the four corners outside a continuous rounded rectangle, then the card's outline on top.
// Qt Quick clips only to rectangles; over a backdrop of one colour this looks the same as clipping
// to the rounded shape, and keeps pressed highlights and other full-bleed content inside the card.
class RoundedClip : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY appearanceChanged)
    Q_PROPERTY(QColor backdrop READ backdrop WRITE setBackdrop NOTIFY appearanceChanged)
    // The outline's colour; transparent draws none.
    Q_PROPERTY(QColor outline READ outline WRITE setOutline NOTIFY appearanceChanged)
    Q_PROPERTY(qreal outlineWidth READ outlineWidth WRITE setOutlineWidth NOTIFY appearanceChanged)

public:
    explicit RoundedClip(QQuickItem *parent = nullptr);
    void paint(QPainter *painter) override;

    [[nodiscard]] qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    [[nodiscard]] QColor backdrop() const { return m_backdrop; }
    void setBackdrop(const QColor &color);
    [[nodiscard]] QColor outline() const { return m_outline; }
    void setOutline(const QColor &color);
    [[nodiscard]] qreal outlineWidth() const { return m_outlineWidth; }
    void setOutlineWidth(qreal width);

signals:
    void appearanceChanged();

private:
    qreal m_radius = 20;
    QColor m_backdrop = Qt::transparent;
    QColor m_outline = Qt::transparent;
    qreal m_outlineWidth = 1;
};
