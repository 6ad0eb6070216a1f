/*
 * Builds the app's two cubic curves from the item's current frame and strokes them, trimmed to a
 * fraction of their length, with an optional gradient and dash pattern. Appearance setters repaint
 * through changed(), which emits appearanceChanged; the trim setter emits only trimChanged, so an
 * animated reveal does not notify appearance bindings.
 */
#include "ui/curvestroke.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPen>

QPainterPath CubicSegment::path() const
{
    QPainterPath p(start);
    p.cubicTo(control1, control2, end);
    return p;
}

QPainterPath CubicSegment::trimmed(qreal fraction) const
{
    fraction = std::clamp(fraction, 0.0, 1.0);
    // After the clamp, a fraction of 1 returns the exact cubic, and 0 returns a path holding only
    // the start point.
    if (fraction >= 1)
        return path();
    QPainterPath result(start);
    if (fraction <= 0)
        return result;
    const QPainterPath full = path();
    // pointAtPercent walks the curve by length, so equal steps trim by length as the reveal needs.
    constexpr int steps = 160;
    // The number of steps grows with the fraction and is at least one: a fraction of 0.5 gives 80
    // segments, each an equal share of the trimmed length.
    const int n = std::max(1, int(std::ceil(steps * fraction)));
    for (int i = 1; i <= n; ++i)
        result.lineTo(full.pointAtPercent(fraction * i / n));
    return result;
}

CurveStroke::CurveStroke(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

CubicSegment CurveStroke::signatureCurve(const QSizeF &frame)
{
    const qreal w = frame.width();
    const qreal h = frame.height();
    // For example, a 200×100 frame gives start (0, 65), controls (60, 100) and (110, 0), and end
    // (200, 30), ending higher than it starts.
    return { { 0, h / 2 + 0.15 * h }, { 0.3 * w, h }, { 0.55 * w, 0 }, { w, h / 2 - 0.2 * h } };
}

CubicSegment CurveStroke::dottedCurve(const QRectF &r)
{
    // The control points' x are fractions of the width from the shape's own x = 0.
    return { { r.left(), r.center().y() }, { 0.33 * r.width(), r.top() }, { 0.66 * r.width(), r.bottom() },
        { r.right(), r.center().y() } };
}

void CurveStroke::paint(QPainter *painter)
{
    if (m_trim <= 0)
        return;
    // The curve is built in the frame shrunk by inset on every side and later translated to its
    // top-left, so a 108-wide item with inset 4 draws in a 100-wide frame.
    const QRectF frame = boundingRect().adjusted(m_inset, m_inset, -m_inset, -m_inset);
    if (frame.isEmpty())
        return;
    // The dotted curve gets a rectangle at the origin, which matches its control points' x being
    // measured from x = 0.
    const CubicSegment segment = m_curve == Signature ? signatureCurve(frame.size())
                                                      : dottedCurve(QRectF(QPointF(0, 0), frame.size()));
    QPainterPath path = segment.trimmed(m_trim);
    path.translate(frame.topLeft());

    QPen pen;
    pen.setWidthF(m_lineWidth);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(m_roundJoins ? Qt::RoundJoin : Qt::MiterJoin);
    pen.setMiterLimit(10);
    if (m_gradientEnd.isValid()) {
        QLinearGradient gradient(frame.topLeft(), frame.bottomRight());
        gradient.setColorAt(0, m_color);
        gradient.setColorAt(1, m_gradientEnd);
        pen.setBrush(gradient);
    } else {
        pen.setColor(m_color);
    }
    if (!m_dashPattern.isEmpty() && m_lineWidth > 0) {
        // QPen counts dashes in line widths.
        QList<qreal> pattern;
        for (qreal length : m_dashPattern)
            pattern.append(length / m_lineWidth);
        pen.setDashPattern(pattern);
        pen.setDashOffset(0);
    }
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(path);
}

void CurveStroke::changed()
{
    emit appearanceChanged();
    update();
}

void CurveStroke::setCurve(Curve curve)
{
    if (m_curve == curve)
        return;
    m_curve = curve;
    changed();
}

void CurveStroke::setInset(qreal inset)
{
    if (qFuzzyCompare(m_inset, inset))
        return;
    m_inset = inset;
    changed();
}

void CurveStroke::setLineWidth(qreal width)
{
    if (qFuzzyCompare(m_lineWidth, width))
        return;
    m_lineWidth = width;
    changed();
}

void CurveStroke::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    changed();
}

void CurveStroke::setGradientEnd(const QColor &color)
{
    if (m_gradientEnd == color)
        return;
    m_gradientEnd = color;
    changed();
}

void CurveStroke::setRoundJoins(bool round)
{
    if (m_roundJoins == round)
        return;
    m_roundJoins = round;
    changed();
}

void CurveStroke::setDashPattern(const QList<qreal> &pattern)
{
    if (m_dashPattern == pattern)
        return;
    m_dashPattern = pattern;
    changed();
}

void CurveStroke::setTrim(qreal trim)
{
    // The clamp comes before the compare, so setting 1.5 while trim is already 1 emits nothing.
    trim = std::clamp(trim, 0.0, 1.0);
    if (qFuzzyCompare(m_trim, trim))
        return;
    m_trim = trim;
    emit trimChanged();
    update();
}
