#pragma once

#include <QList>
#include <QQuickPaintedItem>
#include <QRectF>

// The time-in-range bar: low, in-range and high segments 2 points apart, each as wide as the bar
// times its fraction, in a capsule 14 points high.
class RangeBar : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double low READ low WRITE setLow NOTIFY fractionsChanged)
    Q_PROPERTY(double inRange READ inRange WRITE setInRange NOTIFY fractionsChanged)
    Q_PROPERTY(double high READ high WRITE setHigh NOTIFY fractionsChanged)

public:
    static constexpr qreal barHeight = 14;
    static constexpr qreal gap = 2;

    explicit RangeBar(QQuickItem *parent = nullptr);
    void paint(QPainter *painter) override;

    // The three segments (low, in range, high) for a bar of the given width, before clipping to the
    // capsule. A fraction of 0 (or below) gives an empty segment; the gaps stay.
    [[nodiscard]] static QList<QRectF> segments(qreal width, double low, double inRange, double high);

    [[nodiscard]] double low() const { return m_low; }
    void setLow(double value);
    [[nodiscard]] double inRange() const { return m_inRange; }
    void setInRange(double value);
    [[nodiscard]] double high() const { return m_high; }
    void setHigh(double value);

signals:
    void fractionsChanged();

private:
    void set(double &field, double value);

    double m_low = 0;
    double m_inRange = 0;
    double m_high = 0;
};
