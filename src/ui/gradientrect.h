#pragma once

#include <QColor>
#include <QQuickPaintedItem>

// A rounded rectangle (a capsule or circle when the radius is half the height) filled with a linear
// gradient from its top-leading to its bottom-trailing corner: the brand gradient's shape.
class GradientRect : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY appearanceChanged)
    Q_PROPERTY(QColor startColor READ startColor WRITE setStartColor NOTIFY appearanceChanged)
    Q_PROPERTY(QColor endColor READ endColor WRITE setEndColor NOTIFY appearanceChanged)

public:
    explicit GradientRect(QQuickItem *parent = nullptr);
    void paint(QPainter *painter) override;

    [[nodiscard]] qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    [[nodiscard]] QColor startColor() const { return m_start; }
    void setStartColor(const QColor &color);
    [[nodiscard]] QColor endColor() const { return m_end; }
    void setEndColor(const QColor &color);

signals:
    void appearanceChanged();

private:
    qreal m_radius = 0;
    QColor m_start = QColor(0x34E0C4);
    QColor m_end = QColor(0x6C8CF5);
};
