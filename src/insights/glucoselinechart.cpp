#include "glucoselinechart.h"

#include "data/glucose.h"
#include "insights/chartstrips.h"

#include <QHash>
#include <QJSValue>
#include <QLinearGradient>
#include <QPainter>
#include <QQuickPaintedItem>
#include <QQuickWindow>
#include <QSGRectangleNode>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <QVariantAnimation>
#include <algorithm>
#include <cmath>

const QColor GlucoseLineChart::lowColor = QColor(0xF5, 0xA5, 0x24);
const QColor GlucoseLineChart::inRangeColor = QColor(0x34, 0xD3, 0x99);
const QColor GlucoseLineChart::highColor = QColor(0xFB, 0x71, 0x85);
const QColor GlucoseLineChart::accentColor = QColor(0x34, 0xE0, 0xC4);
const QColor GlucoseLineChart::gradientStart = QColor(0x34, 0xE0, 0xC4);
const QColor GlucoseLineChart::gradientEnd = QColor(0x6C, 0x8C, 0xF5);

namespace ChartGeometry {

Domain domain(const QList<double> &values, double targetLow, double targetHigh)
{
    double vmin = targetLow;
    double vmax = targetHigh;
    if (!values.isEmpty()) {
        // One pass for both ends keeps a draw linear in the number of points.
        const auto [lo, hi] = std::minmax_element(values.cbegin(), values.cend());
        vmin = *lo;
        vmax = *hi;
    }
    Domain d;
    d.bottom = vmin - 20;
    d.top = vmax + 20;
    d.span = std::max(d.top - d.bottom, 1.0);
    return d;
}

double y(double value, const Domain &domain, double height)
{
    return (1 - (value - domain.bottom) / domain.span) * height;
}

QList<QPointF> plotPositions(const QList<double> &values, double width, double height)
{
    QList<QPointF> positions;
    const qsizetype n = values.size();
    if (n == 0)
        return positions;
    if (n == 1) {
        positions.append(QPointF(width / 2, height / 2));
        return positions;
    }
    const Domain d = domain(values, 0, 0);
    positions.reserve(n);
    for (qsizetype i = 0; i < n; ++i)
        positions.append(QPointF(double(i) * width / double(n - 1), y(values[i], d, height)));
    return positions;
}

QRectF targetBand(const Domain &domain, double targetLow, double targetHigh, double width, double height)
{
    const double yLow = y(targetLow, domain, height);
    const double yHigh = y(targetHigh, domain, height);
    const double bandHeight = std::max(yLow - yHigh, 0.0);
    const double centreY = (yLow + yHigh) / 2;
    return QRectF(0, centreY - bandHeight / 2, width, bandHeight);
}

QPainterPath linePath(const QList<QPointF> &positions)
{
    QPainterPath path;
    if (positions.size() < 2)
        return path;
    path.moveTo(positions.first());
    for (qsizetype i = 1; i < positions.size(); ++i) {
        const QPointF p = positions[i - 1];
        const QPointF c = positions[i];
        path.quadTo(p, (p + c) / 2);
        path.quadTo(c, c);
    }
    return path;
}

QPainterPath areaPath(const QList<QPointF> &positions, double height)
{
    QPainterPath path = linePath(positions);
    if (path.isEmpty())
        return path;
    path.lineTo(positions.last().x(), height);
    path.lineTo(positions.first().x(), height);
    path.closeSubpath();
    return path;
}

double length(const QPainterPath &path)
{
    return path.length();
}

QPainterPath trimmed(const QPainterPath &path, double fraction)
{
    if (fraction >= 1)
        return path;
    QPainterPath out;
    if (fraction <= 0 || path.isEmpty())
        return out;
    // Our segments are straight, so the flattened polygon is exact.
    const QList<QPolygonF> polygons = path.toSubpathPolygons();
    double total = 0;
    for (const QPolygonF &poly : polygons) {
        for (qsizetype i = 1; i < poly.size(); ++i)
            total += QLineF(poly[i - 1], poly[i]).length();
    }
    double remaining = total * fraction;
    for (const QPolygonF &poly : polygons) {
        if (poly.isEmpty())
            continue;
        out.moveTo(poly.first());
        for (qsizetype i = 1; i < poly.size(); ++i) {
            const QLineF segment(poly[i - 1], poly[i]);
            const double len = segment.length();
            if (len >= remaining) {
                out.lineTo(len > 0 ? segment.pointAt(remaining / len) : poly[i]);
                return out;
            }
            out.lineTo(poly[i]);
            remaining -= len;
        }
    }
    return out;
}

QList<QPointF> trimmedPositions(const QList<QPointF> &positions, double fraction)
{
    if (fraction >= 1 || positions.size() < 2)
        return fraction > 0 ? positions : QList<QPointF>();
    if (fraction <= 0)
        return {};
    double total = 0;
    for (qsizetype i = 1; i < positions.size(); ++i)
        total += QLineF(positions[i - 1], positions[i]).length();
    double remaining = total * fraction;
    QList<QPointF> out { positions.first() };
    for (qsizetype i = 1; i < positions.size(); ++i) {
        const QLineF segment(positions[i - 1], positions[i]);
        const double len = segment.length();
        if (len >= remaining) {
            out.append(len > 0 ? segment.pointAt(remaining / len) : positions[i]);
            return out;
        }
        out.append(positions[i]);
        remaining -= len;
    }
    return out;
}

bool isDense(qsizetype count, double width, double pixel)
{
    // Two points or more to a column on average; below that each segment is drawn as it is.
    return pixel > 0 && double(count - 1) > 2 * width / pixel;
}

Envelope envelope(const QList<QPointF> &positions, double pixel)
{
    Envelope e;
    const qsizetype n = positions.size();
    qsizetype i = 0;
    while (i < n) {
        const double column = std::floor(positions[i].x() / pixel);
        double top = positions[i].y();
        double bottom = top;
        // The segment that arrives from the column before ends here.
        if (i > 0) {
            top = std::min(top, positions[i - 1].y());
            bottom = std::max(bottom, positions[i - 1].y());
        }
        qsizetype j = i;
        while (j < n && std::floor(positions[j].x() / pixel) == column) {
            top = std::min(top, positions[j].y());
            bottom = std::max(bottom, positions[j].y());
            ++j;
        }
        e.x.append((column + 0.5) * pixel);
        e.top.append(top);
        e.bottom.append(bottom);
        i = j;
    }
    if (!e.x.isEmpty()) {
        // The first and last points are the line's ends, not a column's middle.
        e.x.first() = positions.first().x();
        e.x.last() = positions.last().x();
    }
    return e;
}

QPolygonF denseLine(const Envelope &e, double halfWidth)
{
    QPolygonF band;
    const qsizetype n = e.x.size();
    if (n == 0)
        return band;
    band.reserve(2 * n + 4);
    band.append(QPointF(e.x.first() - halfWidth, e.top.first() - halfWidth));
    for (qsizetype i = 0; i < n; ++i)
        band.append(QPointF(e.x[i], e.top[i] - halfWidth));
    band.append(QPointF(e.x.last() + halfWidth, e.top.last() - halfWidth));
    band.append(QPointF(e.x.last() + halfWidth, e.bottom.last() + halfWidth));
    for (qsizetype i = n - 1; i >= 0; --i)
        band.append(QPointF(e.x[i], e.bottom[i] + halfWidth));
    band.append(QPointF(e.x.first() - halfWidth, e.bottom.first() + halfWidth));
    return band;
}

QPolygonF denseArea(const Envelope &e, double height)
{
    QPolygonF area;
    const qsizetype n = e.x.size();
    if (n == 0)
        return area;
    area.reserve(n + 2);
    for (qsizetype i = 0; i < n; ++i)
        area.append(QPointF(e.x[i], e.bottom[i]));
    area.append(QPointF(e.x.last(), height));
    area.append(QPointF(e.x.first(), height));
    return area;
}

} // namespace ChartGeometry

namespace {

ChartGeometry::Envelope slice(const ChartGeometry::Envelope &e, qsizetype from, qsizetype to)
{
    const qsizetype length = to - from + 1;
    return { e.x.mid(from, length), e.top.mid(from, length), e.bottom.mid(from, length) };
}

// One coordinate of every position: `&QPointF::x` or `&QPointF::y`.
QList<double> coordinates(const QList<QPointF> &positions, qreal (QPointF::*axis)() const)
{
    QList<double> values;
    values.reserve(positions.size());
    for (const QPointF &p : positions)
        values.append((p.*axis)());
    return values;
}

// One dot as drawn (a filled circle ringed in the background colour), rendered once per colour
// and quarter-pixel offset for charts with more dots than pixel columns, where drawing each circle
// twice takes far longer than a frame. Drawn at whole pixels, a sprite whose circle sits at the
// dot's fraction of a pixel puts every dot within an eighth of a pixel of its place.
class DotSprites
{
public:
    static constexpr int phases = 4;

    // Forgets the sprites when the ring colour or the pixel ratio changed.
    void prepare(const QColor &ring, qreal devicePixelRatio)
    {
        if (ring == m_ring && devicePixelRatio == m_dpr)
            return;
        m_ring = ring;
        m_dpr = devicePixelRatio;
        for (QImage &sprite : m_sprites)
            sprite = QImage();
    }

    // A dot ready to draw: where its sprite's corner goes (in the painter's units) and the sprite.
    // Placing renders the sprites a chart needs, so that drawing only reads them and can be
    // shared out between threads.
    struct Placed {
        QPointF corner;
        const QImage *sprite = nullptr;
    };

    // The dot of `status` centred on `centre` (in the painter's units).
    Placed place(const QPointF &centre, RangeStatus status)
    {
        const double extent = GlucoseLineChart::dotDiameter / 2 + GlucoseLineChart::ringWidth;
        // Where the sprite's corner goes in device pixels, to the nearest quarter: the whole
        // pixels place the image, the quarters pick the sprite drawn that far into its pixel.
        const QPointF corner = (centre - QPointF(extent, extent)) * m_dpr;
        const double x = std::round(corner.x() * phases) / phases;
        const double y = std::round(corner.y() * phases) / phases;
        const double left = std::floor(x);
        const double top = std::floor(y);
        return { QPointF(left / m_dpr, top / m_dpr),
            &spriteFor(status, int((x - left) * phases), int((y - top) * phases)) };
    }

    static void draw(QPainter *painter, const QList<Placed> &dots, qsizetype from, qsizetype to)
    {
        for (qsizetype i = from; i < to; ++i)
            painter->drawImage(dots[i].corner, *dots[i].sprite);
    }

private:
    const QImage &spriteFor(RangeStatus status, int phaseX, int phaseY)
    {
        QImage &sprite = m_sprites[(int(status) * phases + phaseX) * phases + phaseY];
        if (!sprite.isNull())
            return sprite;
        const double r = GlucoseLineChart::dotDiameter / 2;
        const double extent = r + GlucoseLineChart::ringWidth;
        const int side = int(std::ceil(2 * extent * m_dpr)) + 1;
        sprite = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
        sprite.setDevicePixelRatio(m_dpr);
        sprite.fill(Qt::transparent);
        QPainter p(&sprite);
        p.setRenderHint(QPainter::Antialiasing, true);
        const QPointF centre = QPointF(extent, extent) + QPointF(phaseX, phaseY) / (phases * m_dpr);
        const QColor fill = status == RangeStatus::low ? GlucoseLineChart::lowColor
            : status == RangeStatus::high              ? GlucoseLineChart::highColor
                                                       : GlucoseLineChart::inRangeColor;
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawEllipse(centre, r, r);
        p.setPen(QPen(m_ring, GlucoseLineChart::ringWidth));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(centre, r, r);
        return sprite;
    }

    QColor m_ring;
    qreal m_dpr = 0;
    QImage m_sprites[3 * phases * phases];
};

} // namespace

// The later part of a chart's dots, drawn by a helper thread onto a transparent layer of the
// painter's size while the painter's own thread draws the area, the line and the earlier dots;
// the layer then goes over them. Source-over composition is associative, so the picture is the
// one drawn in a single pass up to rounding in the last bit of a channel. Three months of a
// sensor's readings are 26,000 dots, more than half of the painting; below a few thousand the
// handing over costs more than it saves, and the painter draws them all.
class LaterDots
{
public:
    static constexpr qsizetype fewest = 4000;

    LaterDots(QPainter *painter, const QList<DotSprites::Placed> &dots, double opacity)
        : m_dots(dots)
        , m_first(dots.size())
    {
        if (dots.size() < fewest || !helpers())
            return;
        // The painter's thread has the area and the line to draw as well, about as long as half
        // the dots take it.
        m_first = dots.size() / 4;
        const QPaintDevice *device = painter->device();
        m_layer = QImage(device->width(), device->height(), QImage::Format_ARGB32_Premultiplied);
        m_layer.setDevicePixelRatio(device->devicePixelRatioF());
        m_layer.fill(Qt::transparent);
        helpers()->start([this, transform = painter->transform(), opacity] {
            QPainter layer(&m_layer);
            layer.setTransform(transform);
            layer.setOpacity(opacity);
            DotSprites::draw(&layer, m_dots, m_first, m_dots.size());
            layer.end();
            m_done.release();
        });
    }

    // Waits for the helper, whatever happened meanwhile: the layer and the dots are ours.
    ~LaterDots() { wait(); }
    LaterDots(const LaterDots &) = delete;
    LaterDots &operator=(const LaterDots &) = delete;

    // The first dot the helper draws; the number of dots when there is no helper.
    [[nodiscard]] qsizetype first() const { return m_first; }

    void drawOver(QPainter *painter)
    {
        if (m_layer.isNull())
            return;
        wait();
        painter->save();
        painter->resetTransform();
        painter->setOpacity(1);
        painter->drawImage(QPointF(0, 0), m_layer);
        painter->restore();
    }

private:
    // One helper beside the painter's thread, none on a single processor.
    static QThreadPool *helpers()
    {
        if (QThread::idealThreadCount() < 2)
            return nullptr;
        struct OneHelper : QThreadPool {
            OneHelper() { setMaxThreadCount(1); }
        };
        static OneHelper pool;
        return &pool;
    }

    void wait()
    {
        if (!m_layer.isNull() && !m_waited) {
            m_done.acquire();
            m_waited = true;
        }
    }

    const QList<DotSprites::Placed> &m_dots;
    qsizetype m_first;
    QImage m_layer;
    QSemaphore m_done;
    bool m_waited = false;
};

// The line, the area and the dots, painted a little larger than the chart so that the dots
// and the round caps on its edges are not cut in half.
class GlucoseChartPlot final : public QQuickPaintedItem
{
public:
    static constexpr double margin = 6;

    explicit GlucoseChartPlot(GlucoseLineChart *chart)
        : QQuickPaintedItem(chart)
        , m_chart(chart)
    {
        setAntialiasing(true);
    }

    void paint(QPainter *painter) override
    {
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->translate(margin, margin);
        const double h = m_chart->height();
        const QList<double> values = m_chart->values();
        const QList<QPointF> positions = m_chart->plotPositions(values);

        if (positions.size() == 1) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(m_chart->dotColor(values.first()));
            const double r = GlucoseLineChart::singleDotDiameter / 2;
            painter->drawEllipse(positions.first(), r, r);
            return;
        }
        if (positions.size() < 2)
            return;

        if (m_chart->drawsEveryPoint())
            paintEach(painter, values, positions, h);
        else
            paintFast(painter, values, positions, h);
    }

private:
    static QLinearGradient areaGradient(const QRectF &areaBounds)
    {
        QLinearGradient areaFill(0, areaBounds.top(), 0, areaBounds.bottom());
        QColor top = GlucoseLineChart::accentColor;
        top.setAlphaF(0.28f);
        QColor bottom = GlucoseLineChart::accentColor;
        bottom.setAlphaF(0);
        areaFill.setColorAt(0, top);
        areaFill.setColorAt(1, bottom);
        return areaFill;
    }

    static QLinearGradient lineGradient(const QRectF &bounds)
    {
        QLinearGradient stroke(bounds.topLeft(), bounds.bottomRight());
        stroke.setColorAt(0, GlucoseLineChart::gradientStart);
        stroke.setColorAt(1, GlucoseLineChart::gradientEnd);
        return stroke;
    }

    // Every segment stroked and every dot drawn as it is: the picture the fast way must match.
    void paintEach(QPainter *painter, const QList<double> &values, const QList<QPointF> &positions, double h)
    {
        const QPainterPath area = ChartGeometry::areaPath(positions, h);
        painter->setPen(Qt::NoPen);
        painter->setBrush(areaGradient(area.boundingRect()));
        painter->drawPath(area);

        const QPainterPath line = ChartGeometry::linePath(positions);
        QPen pen(QBrush(lineGradient(line.boundingRect())), GlucoseLineChart::lineWidth, Qt::SolidLine,
            Qt::RoundCap, Qt::RoundJoin);
        pen.setMiterLimit(10);
        painter->setBrush(Qt::NoBrush);
        painter->setPen(pen);
        painter->drawPath(m_chart->revealed(line));

        const double opacity = m_chart->dotOpacity();
        if (opacity <= 0)
            return;
        painter->setOpacity(opacity);
        const double r = GlucoseLineChart::dotDiameter / 2;
        const QPen ring(m_chart->ringColor(), GlucoseLineChart::ringWidth);
        for (qsizetype i = 0; i < positions.size(); ++i) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(m_chart->dotColor(values[i]));
            painter->drawEllipse(positions[i], r, r);
            painter->setPen(ring);
            painter->setBrush(Qt::NoBrush);
            painter->drawEllipse(positions[i], r, r);
        }
    }

    // The same picture in a fraction of the time: the line as a polyline cut where the reveal has
    // reached (its segments are straight), or, with more points than pixel columns, the area and
    // the line from their envelopes; the dots from drawn sprites.
    void paintFast(QPainter *painter, const QList<double> &values, const QList<QPointF> &positions, double h)
    {
        // The dots go on last, over everything; with thousands of them a helper thread draws the
        // later ones onto a layer of their own meanwhile (see LaterDots).
        const double opacity = m_chart->dotOpacity();
        QList<DotSprites::Placed> dots;
        if (opacity > 0) {
            m_sprites.prepare(m_chart->ringColor(), painter->device()->devicePixelRatioF());
            dots.reserve(positions.size());
            for (qsizetype i = 0; i < positions.size(); ++i)
                dots.append(m_sprites.place(
                    positions[i], classify(values[i], m_chart->targetLow(), m_chart->targetHigh())));
        }
        LaterDots later(painter, dots, opacity);

        const double pixel = 1 / painter->device()->devicePixelRatioF();
        const bool dense = ChartGeometry::isDense(positions.size(), m_chart->width(), pixel);
        const ChartGeometry::Envelope whole
            = dense ? ChartGeometry::envelope(positions, pixel) : ChartGeometry::Envelope();
        // A round cap or join spreads half the line width from its vertex, and anti-aliasing a
        // pixel further.
        const double reach = GlucoseLineChart::lineWidth / 2 + 1;

        painter->setPen(Qt::NoPen);
        if (dense) {
            const QRectF bounds = ChartGeometry::denseArea(whole, h).boundingRect();
            painter->setBrush(areaGradient(bounds));
            drawInStrips(painter, whole.x, verticalTravel(whole.bottom) / bounds.height(), reach,
                [&](qsizetype from, qsizetype to) {
                    painter->drawPolygon(ChartGeometry::denseArea(slice(whole, from, to), h));
                });
        } else {
            QPolygonF area(positions);
            area << QPointF(positions.last().x(), h) << QPointF(positions.first().x(), h);
            const QRectF bounds = area.boundingRect();
            painter->setBrush(areaGradient(bounds));
            drawInStrips(painter, coordinates(positions, &QPointF::x),
                verticalTravel(coordinates(positions, &QPointF::y)) / bounds.height(), reach,
                [&](qsizetype from, qsizetype to) {
                    QPolygonF part(positions.mid(from, to - from + 1));
                    part << QPointF(positions[to].x(), h) << QPointF(positions[from].x(), h);
                    painter->drawPolygon(part);
                });
        }

        const QList<QPointF> shown = m_chart->animate()
            ? ChartGeometry::trimmedPositions(positions, m_chart->progress())
            : positions;
        if (shown.size() >= 2) {
            // The gradient spans the whole line, as it does while the line is revealed.
            const QRectF bounds = QPolygonF(positions).boundingRect();
            if (dense) {
                const ChartGeometry::Envelope line
                    = shown.size() == positions.size() ? whole : ChartGeometry::envelope(shown, pixel);
                painter->setBrush(lineGradient(bounds));
                const double height = *std::max_element(line.bottom.begin(), line.bottom.end())
                    - *std::min_element(line.top.begin(), line.top.end()) + GlucoseLineChart::lineWidth;
                drawInStrips(painter, line.x,
                    (verticalTravel(line.top) + verticalTravel(line.bottom)) / height, reach,
                    [&](qsizetype from, qsizetype to) {
                        painter->drawPolygon(
                            ChartGeometry::denseLine(slice(line, from, to), GlucoseLineChart::lineWidth / 2));
                    });
            } else {
                QPen pen(QBrush(lineGradient(bounds)), GlucoseLineChart::lineWidth, Qt::SolidLine,
                    Qt::RoundCap, Qt::RoundJoin);
                pen.setMiterLimit(10);
                painter->setBrush(Qt::NoBrush);
                painter->setPen(pen);
                // A stroke's outline runs along both sides of the line.
                drawInStrips(painter, coordinates(shown, &QPointF::x),
                    2 * verticalTravel(coordinates(shown, &QPointF::y))
                        / (bounds.height() + GlucoseLineChart::lineWidth),
                    reach, [&](qsizetype from, qsizetype to) {
                        painter->drawPolyline(QPolygonF(shown.mid(from, to - from + 1)));
                    });
            }
        }

        if (dots.isEmpty())
            return;
        painter->setOpacity(opacity);
        // The sprites land on whole device pixels at their own size, where smooth transformation
        // changes nothing but still takes Qt's slow drawing path: three times as long per dot.
        painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
        DotSprites::draw(painter, dots, 0, later.first());
        later.drawOver(painter);
    }

private:
    GlucoseLineChart *m_chart;
    DotSprites m_sprites;
};

GlucoseLineChart::GlucoseLineChart(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
    m_plot = new GlucoseChartPlot(this);
    m_plot->setPosition(QPointF(-GlucoseChartPlot::margin, -GlucoseChartPlot::margin));
    m_reveal = new QVariantAnimation(this);
    m_reveal->setDuration(revealMilliseconds);
    m_reveal->setEasingCurve(revealEasing());
    m_reveal->setEndValue(1.0);
    connect(m_reveal, &QVariantAnimation::valueChanged, this,
        [this](const QVariant &value) { setProgress(value.toDouble()); });
    m_change = new QVariantAnimation(this);
    m_change->setDuration(springMilliseconds);
    m_change->setEasingCurve(springEasing());
    m_change->setStartValue(0.0);
    m_change->setEndValue(1.0);
    connect(m_change, &QVariantAnimation::valueChanged, this,
        [this](const QVariant &value) { setChangeProgress(value.toDouble()); });
}

GlucoseLineChart::~GlucoseLineChart() = default;

QEasingCurve GlucoseLineChart::revealEasing()
{
    // The common ease-in-out curve: slow start, slow finish.
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.42, 0), QPointF(0.58, 1), QPointF(1, 1));
    return curve;
}

QEasingCurve GlucoseLineChart::springEasing()
{
    // A critically damped spring of response 0.5 s, as a curve over 0.75 s (within 3 %).
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.3, 0.6), QPointF(0.1, 1.0), QPointF(1, 1));
    return curve;
}

void GlucoseLineChart::setPoints(const QList<Point> &points)
{
    startChange(points);
    m_points = points;
    emit pointsChanged();
    redraw();
}

QVariantList GlucoseLineChart::pointsVariant() const
{
    QVariantList list;
    list.reserve(m_points.size());
    for (const Point &p : m_points)
        list.append(QVariant::fromValue(p));
    return list;
}

void GlucoseLineChart::setPointsVariant(const QVariantList &points)
{
    QList<Point> list;
    list.reserve(points.size());
    for (QVariant v : points) {
        if (v.metaType() == QMetaType::fromType<QJSValue>())
            v = v.value<QJSValue>().toVariant();
        Point p;
        if (v.metaType() == QMetaType::fromType<Point>()) {
            p = v.value<Point>();
        } else if (v.metaType() == QMetaType::fromType<QVariantMap>()) {
            const QVariantMap map = v.toMap();
            p.value = map.value(QStringLiteral("value")).toDouble();
            p.date = map.value(QStringLiteral("date")).toDateTime();
            p.id = QUuid::createUuid();
        } else {
            p.value = v.toDouble();
            p.id = QUuid::createUuid();
        }
        list.append(p);
    }
    setPoints(list);
}

void GlucoseLineChart::setDrawEveryPoint(bool every)
{
    if (m_drawEveryPoint == every)
        return;
    m_drawEveryPoint = every;
    redraw();
}

void GlucoseLineChart::setTargetLow(double value)
{
    if (m_targetLow == value)
        return;
    m_targetLow = value;
    emit targetLowChanged();
    redraw();
}

void GlucoseLineChart::setTargetHigh(double value)
{
    if (m_targetHigh == value)
        return;
    m_targetHigh = value;
    emit targetHighChanged();
    redraw();
}

void GlucoseLineChart::setAnimate(bool animate)
{
    if (m_animate == animate)
        return;
    m_animate = animate;
    emit animateChanged();
    startRevealIfShown();
    redraw();
}

void GlucoseLineChart::setProgress(double progress)
{
    progress = std::clamp(progress, 0.0, 1.0);
    if (m_progress == progress)
        return;
    m_progress = progress;
    emit progressChanged();
    if (m_plot)
        m_plot->update();
}

void GlucoseLineChart::setRingColor(const QColor &color)
{
    if (m_ringColor == color)
        return;
    m_ringColor = color;
    emit ringColorChanged();
    redraw();
}

QList<double> GlucoseLineChart::values() const
{
    QList<double> out;
    out.reserve(m_points.size());
    for (const Point &p : m_points)
        out.append(p.value);
    return out;
}

QList<QPointF> GlucoseLineChart::plotPositions() const
{
    return plotPositions(values());
}

QList<QPointF> GlucoseLineChart::plotPositions(const QList<double> &values) const
{
    QList<QPointF> positions = ChartGeometry::plotPositions(values, width(), height());
    if (m_changeProgress >= 1 || m_changeFrom.size() != positions.size())
        return positions;
    const double t = m_changeProgress;
    for (qsizetype i = 0; i < positions.size(); ++i) {
        const QPointF from(m_changeFrom[i].x() * width(), m_changeFrom[i].y() * height());
        positions[i] = from + (positions[i] - from) * t;
    }
    return positions;
}

QRectF GlucoseLineChart::targetBandRect() const
{
    const auto d = ChartGeometry::domain(values(), m_targetLow, m_targetHigh);
    const QRectF band = ChartGeometry::targetBand(d, m_targetLow, m_targetHigh, width(), height());
    if (m_changeProgress >= 1 || m_bandFrom.isNull())
        return band;
    const QRectF from(m_bandFrom.x() * width(), m_bandFrom.y() * height(), m_bandFrom.width() * width(),
        m_bandFrom.height() * height());
    const double t = m_changeProgress;
    return QRectF(from.topLeft() + (band.topLeft() - from.topLeft()) * t,
        from.size() + (band.size() - from.size()) * t);
}

void GlucoseLineChart::startChange(const QList<Point> &next)
{
    const bool shown = isComponentComplete() && window() && window()->isVisible() && isVisible();
    if (!m_springChanges || !shown || width() <= 0 || height() <= 0 || m_points.isEmpty() || next.isEmpty()) {
        m_change->stop();
        m_changeFrom.clear();
        m_bandFrom = QRectF();
        setChangeProgress(1);
        return;
    }
    // From where everything is drawn now, a running change included.
    const QList<QPointF> now = plotPositions();
    const QRectF band = targetBandRect();
    QHash<QUuid, QPointF> byId;
    for (qsizetype i = 0; i < m_points.size(); ++i)
        byId.insert(m_points[i].id, now[i]);
    const QPointF grow = now.last();
    m_changeFrom.clear();
    m_changeFrom.reserve(next.size());
    for (const Point &p : next) {
        const QPointF from = byId.value(p.id, grow);
        m_changeFrom.append(QPointF(from.x() / width(), from.y() / height()));
    }
    m_bandFrom
        = QRectF(band.x() / width(), band.y() / height(), band.width() / width(), band.height() / height());
    m_change->stop();
    setChangeProgress(0);
    m_change->start();
}

void GlucoseLineChart::setChangeProgress(double progress)
{
    progress = std::clamp(progress, 0.0, 1.0);
    if (m_changeProgress == progress)
        return;
    m_changeProgress = progress;
    emit changeProgressChanged();
    redraw();
}

bool GlucoseLineChart::isChangeRunning() const
{
    return m_change->state() == QAbstractAnimation::Running;
}

void GlucoseLineChart::setSpringChanges(bool spring)
{
    if (m_springChanges == spring)
        return;
    m_springChanges = spring;
    emit springChangesChanged();
}

QPainterPath GlucoseLineChart::linePath() const
{
    return ChartGeometry::linePath(plotPositions());
}

QPainterPath GlucoseLineChart::strokedLinePath() const
{
    return revealed(linePath());
}

QPainterPath GlucoseLineChart::revealed(const QPainterPath &line) const
{
    return m_animate ? ChartGeometry::trimmed(line, m_progress) : line;
}

double GlucoseLineChart::dotOpacity() const
{
    return m_animate ? m_progress : 1.0;
}

bool GlucoseLineChart::isRevealRunning() const
{
    return m_reveal->state() == QAbstractAnimation::Running;
}

QColor GlucoseLineChart::dotColor(double value) const
{
    switch (classify(value, m_targetLow, m_targetHigh)) {
    case RangeStatus::low:
        return lowColor;
    case RangeStatus::high:
        return highColor;
    case RangeStatus::inRange:
        break;
    }
    return inRangeColor;
}

void GlucoseLineChart::componentComplete()
{
    QQuickItem::componentComplete();
    startRevealIfShown();
}

void GlucoseLineChart::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange || change == ItemVisibleHasChanged)
        startRevealIfShown();
}

void GlucoseLineChart::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    m_plot->setSize(QSizeF(newGeometry.width() + 2 * GlucoseChartPlot::margin,
        newGeometry.height() + 2 * GlucoseChartPlot::margin));
    redraw();
}

void GlucoseLineChart::startRevealIfShown()
{
    // The reveal plays once, the first time the chart is on screen.
    if (!m_animate || m_revealStarted || !isComponentComplete() || !window() || !isVisible())
        return;
    if (!window()->isVisible()) {
        // Not on screen until its window is: try again when it shows.
        connect(window(), &QWindow::visibleChanged, this, &GlucoseLineChart::startRevealIfShown,
            Qt::UniqueConnection);
        return;
    }
    m_revealStarted = true;
    m_reveal->setStartValue(m_progress);
    m_reveal->start();
}

void GlucoseLineChart::redraw()
{
    update();
    if (m_plot)
        m_plot->update();
}

QSGNode *GlucoseLineChart::updatePaintNode(QSGNode *node, UpdatePaintNodeData *)
{
    // The band is a node of this item rather than part of the painted plot: it is not clamped
    // to the chart, and a node can reach past the item's edges.
    auto *band = static_cast<QSGRectangleNode *>(node);
    if (!band)
        band = window()->createRectangleNode();
    QColor fill = inRangeColor;
    fill.setAlphaF(0.08f);
    band->setColor(fill);
    band->setRect(targetBandRect());
    return band;
}
