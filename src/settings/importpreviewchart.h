#pragma once

#include <QColor>
#include <QList>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// The import sheet's preview: one point per day (its average), joined by a line over the target
// band, drawn at once (never animated). Days without readings leave a gap in the line.
class ImportPreviewChart : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    // In mg/dL, oldest day first; `days` the day of each, counted from the first.
    Q_PROPERTY(QList<qreal> values READ values WRITE setValues NOTIFY changed)
    Q_PROPERTY(QList<qreal> days READ days WRITE setDays NOTIFY changed)
    Q_PROPERTY(qreal low READ low WRITE setLow NOTIFY changed)
    Q_PROPERTY(qreal high READ high WRITE setHigh NOTIFY changed)
    Q_PROPERTY(QColor lineColor READ lineColor WRITE setLineColor NOTIFY changed)
    Q_PROPERTY(QColor bandColor READ bandColor WRITE setBandColor NOTIFY changed)

public:
    explicit ImportPreviewChart(QQuickItem *parent = nullptr);
    void paint(QPainter *painter) override;

    [[nodiscard]] QList<qreal> values() const { return m_values; }
    void setValues(const QList<qreal> &values);
    [[nodiscard]] QList<qreal> days() const { return m_days; }
    void setDays(const QList<qreal> &days);
    [[nodiscard]] qreal low() const { return m_low; }
    void setLow(qreal low);
    [[nodiscard]] qreal high() const { return m_high; }
    void setHigh(qreal high);
    [[nodiscard]] QColor lineColor() const { return m_lineColor; }
    void setLineColor(const QColor &color);
    [[nodiscard]] QColor bandColor() const { return m_bandColor; }
    void setBandColor(const QColor &color);

signals:
    void changed();

private:
    void touch();

    QList<qreal> m_values;
    QList<qreal> m_days;
    qreal m_low = 70;
    qreal m_high = 180;
    QColor m_lineColor = Qt::darkCyan;
    QColor m_bandColor = QColor(0, 160, 120, 40);
};
