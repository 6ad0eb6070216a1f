#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QRectF>

// One cubic Bézier segment.
struct CubicSegment {
    QPointF start;
    QPointF control1;
    QPointF control2;
    QPointF end;

    [[nodiscard]] QPainterPath path() const;
    // The first `fraction` (0 to 1) of the segment's length, as a polyline fine enough to stroke.
    [[nodiscard]] QPainterPath trimmed(qreal fraction) const;
};

// The two drawn curves of the app, stroked in a frame. The item is larger than the curve's frame by
// `inset` on every side so that thick strokes and round caps are not cut off at the edges.
class CurveStroke : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Curve curve READ curve WRITE setCurve NOTIFY appearanceChanged)
    Q_PROPERTY(qreal inset READ inset WRITE setInset NOTIFY appearanceChanged)
    Q_PROPERTY(qreal lineWidth READ lineWidth WRITE setLineWidth NOTIFY appearanceChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY appearanceChanged)
    // When set, the stroke is a gradient from `color` at the frame's top-leading corner to this
    // colour at its bottom-trailing corner.
    Q_PROPERTY(QColor gradientEnd READ gradientEnd WRITE setGradientEnd NOTIFY appearanceChanged)
    Q_PROPERTY(bool roundJoins READ roundJoins WRITE setRoundJoins NOTIFY appearanceChanged)
    // Dash lengths in points, on and off alternately; empty for a solid line.
    Q_PROPERTY(QList<qreal> dashPattern READ dashPattern WRITE setDashPattern NOTIFY appearanceChanged)
    Q_PROPERTY(qreal trim READ trim WRITE setTrim NOTIFY trimChanged)

public:
    enum Curve { Signature, Dotted };
    Q_ENUM(Curve)

    explicit CurveStroke(QQuickItem *parent = nullptr);
    void paint(QPainter *painter) override;

    // The splash's signature wave in a frame with origin (0, 0).
    [[nodiscard]] static CubicSegment signatureCurve(const QSizeF &frame);
    // The empty state's S-shaped wave in rectangle r.
    [[nodiscard]] static CubicSegment dottedCurve(const QRectF &r);

    [[nodiscard]] Curve curve() const { return m_curve; }
    void setCurve(Curve curve);
    [[nodiscard]] qreal inset() const { return m_inset; }
    void setInset(qreal inset);
    [[nodiscard]] qreal lineWidth() const { return m_lineWidth; }
    void setLineWidth(qreal width);
    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor &color);
    [[nodiscard]] QColor gradientEnd() const { return m_gradientEnd; }
    void setGradientEnd(const QColor &color);
    [[nodiscard]] bool roundJoins() const { return m_roundJoins; }
    void setRoundJoins(bool round);
    [[nodiscard]] QList<qreal> dashPattern() const { return m_dashPattern; }
    void setDashPattern(const QList<qreal> &pattern);
    [[nodiscard]] qreal trim() const { return m_trim; }
    void setTrim(qreal trim);

signals:
    void appearanceChanged();
    void trimChanged();

private:
    void changed();

    Curve m_curve = Signature;
    qreal m_inset = 4;
    qreal m_lineWidth = 4;
    QColor m_color = Qt::black;
    QColor m_gradientEnd;
    bool m_roundJoins = true;
    QList<qreal> m_dashPattern;
    qreal m_trim = 1;
};
