#pragma once

#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>

// A blurred rounded rectangle drawn under a shape as its shadow. The item is larger than the shape
// by `extent` on every side (place it with negative margins of that size); `blur` is the shadow
// radius in points.
class SoftShadow : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY appearanceChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY appearanceChanged)
    Q_PROPERTY(qreal blur READ blur WRITE setBlur NOTIFY appearanceChanged)
    Q_PROPERTY(qreal extent READ extent NOTIFY appearanceChanged)

public:
    explicit SoftShadow(QQuickItem *parent = nullptr);
    void paint(QPainter *painter) override;

    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor &color);
    [[nodiscard]] qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    [[nodiscard]] qreal blur() const { return m_blur; }
    void setBlur(qreal blur);
    [[nodiscard]] qreal extent() const;

signals:
    void appearanceChanged();

private:
    void changed();

    QColor m_color = QColor(0, 0, 0, 80);
    qreal m_radius = 0;
    qreal m_blur = 8;
    QImage m_cache;
    QSize m_cacheSize;
};
