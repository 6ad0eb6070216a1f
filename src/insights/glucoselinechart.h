#pragma once

#include "data/glucose.h"

#include <QColor>
#include <QDateTime>
#include <QEasingCurve>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QQuickItem>
#include <QRectF>
#include <QUuid>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QVariantAnimation;
class GlucoseChartPlot;

// One value of the line chart; `date` rides along for the caller and plays no part in layout.
struct GlucoseChartPoint {
    Q_GADGET
    QML_VALUE_TYPE(glucoseChartPoint)
    Q_PROPERTY(QUuid id MEMBER id)
    Q_PROPERTY(QDateTime date MEMBER date)
    Q_PROPERTY(double value MEMBER value)

public:
    QUuid id;
    QDateTime date;
    double value = 0; // mg/dL

    friend bool operator==(const GlucoseChartPoint &, const GlucoseChartPoint &) = default;
};

// The chart's geometry as pure functions of the values and the size, so it can be checked
// without drawing. Everything is in mg/dL and in the chart's own coordinates (y grows down).
namespace ChartGeometry {

struct Domain {
    double bottom = 0; // value drawn on the bottom edge
    double top = 0; // value drawn on the top edge
    double span = 1;
};

// Padded by 20 mg/dL on both sides of the values; the targets are used only when there are none.
[[nodiscard]] Domain domain(const QList<double> &values, double targetLow, double targetHigh);
[[nodiscard]] double y(double value, const Domain &domain, double height);
// Evenly spaced across the width, one per value; a single value sits in the centre.
[[nodiscard]] QList<QPointF> plotPositions(const QList<double> &values, double width, double height);
// Full width, between the two targets, never clamped to the chart.
[[nodiscard]] QRectF targetBand(
    const Domain &domain, double targetLow, double targetHigh, double width, double height);
// Quadratic segments through each midpoint; the controls sit on the segment ends, so it runs straight.
[[nodiscard]] QPainterPath linePath(const QList<QPointF> &positions);
[[nodiscard]] QPainterPath areaPath(const QList<QPointF> &positions, double height);
// The part of `path` from its start to `fraction` of its length.
[[nodiscard]] QPainterPath trimmed(const QPainterPath &path, double fraction);
[[nodiscard]] double length(const QPainterPath &path);

// The positions of a line cut at `fraction` of its length, the cut point last: the same part as
// trimmed() keeps of linePath(), whose segments are straight.
[[nodiscard]] QList<QPointF> trimmedPositions(const QList<QPointF> &positions, double fraction);

// A line with more points than pixel columns (`pixel` is a device pixel in chart units) is drawn
// from its envelope: within a column its stroke covers everything between the highest and the
// lowest point there, so the band between the two, widened by half the line width, draws the
// same pixels from a few hundred vertices, where stroking thousands of segments takes far longer
// than a frame.
[[nodiscard]] bool isDense(qsizetype count, double width, double pixel);
struct Envelope {
    QList<double> x; // column centres, left to right
    QList<double> top; // smallest y in each column, the neighbours' ends included
    QList<double> bottom; // largest y
};
[[nodiscard]] Envelope envelope(const QList<QPointF> &positions, double pixel);
// The line's band, closed; `halfWidth` is half the line width, also the reach of its round caps.
[[nodiscard]] QPolygonF denseLine(const Envelope &envelope, double halfWidth);
// The area under a dense line, closed along the bottom: its top edge runs along the lowest point
// of each column, which the band drawn over it covers.
[[nodiscard]] QPolygonF denseArea(const Envelope &envelope, double height);

} // namespace ChartGeometry

// The app's glucose line: the target band, the area, the gradient line and a ringed dot per
// reading, revealed over 0.6 s the first time it is shown when `animate` is on.
class GlucoseLineChart : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList points READ pointsVariant WRITE setPointsVariant NOTIFY pointsChanged)
    // The same points as one shared list: a model with thousands of them hands them over without
    // wrapping each in a variant.
    Q_PROPERTY(QList<GlucoseChartPoint> series READ points WRITE setPoints NOTIFY pointsChanged)
    Q_PROPERTY(int count READ count NOTIFY pointsChanged)
    Q_PROPERTY(double targetLow READ targetLow WRITE setTargetLow NOTIFY targetLowChanged)
    Q_PROPERTY(double targetHigh READ targetHigh WRITE setTargetHigh NOTIFY targetHighChanged)
    Q_PROPERTY(bool animate READ animate WRITE setAnimate NOTIFY animateChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    // The dots' ring takes the app background, which follows the appearance.
    Q_PROPERTY(QColor ringColor READ ringColor WRITE setRingColor NOTIFY ringColorChanged)
    // When on, a change of points on screen glides over the app's spring instead of jumping:
    // points kept (by identifier) move to their new places, new ones grow out of the line's last
    // point, and the target band follows.
    Q_PROPERTY(bool springChanges READ springChanges WRITE setSpringChanges NOTIFY springChangesChanged)
    // How far the running change has come, 0 to 1 along the spring's curve; 1 at rest.
    Q_PROPERTY(double changeProgress READ changeProgress NOTIFY changeProgressChanged)

public:
    using Point = GlucoseChartPoint;

    static constexpr int revealMilliseconds = 600;
    // The app's spring (response 0.5 s, full damping) is within 0.1 % of its target by then.
    static constexpr int springMilliseconds = 750;
    static constexpr double dotDiameter = 7;
    static constexpr double singleDotDiameter = 9;
    static constexpr double ringWidth = 1.5;
    static constexpr double lineWidth = 3;

    explicit GlucoseLineChart(QQuickItem *parent = nullptr);
    ~GlucoseLineChart() override;

    [[nodiscard]] const QList<Point> &points() const { return m_points; }
    void setPoints(const QList<Point> &points);
    // Accepts glucoseChartPoint values, objects with `value` (and `date`), or plain numbers.
    [[nodiscard]] QVariantList pointsVariant() const;
    void setPointsVariant(const QVariantList &points);
    [[nodiscard]] int count() const { return int(m_points.size()); }

    [[nodiscard]] double targetLow() const { return m_targetLow; }
    void setTargetLow(double value);
    [[nodiscard]] double targetHigh() const { return m_targetHigh; }
    void setTargetHigh(double value);
    [[nodiscard]] bool animate() const { return m_animate; }
    void setAnimate(bool animate);
    [[nodiscard]] double progress() const { return m_progress; }
    // Drives the reveal by hand (tests, or a caller that owns the timing).
    void setProgress(double progress);
    [[nodiscard]] QColor ringColor() const { return m_ringColor; }
    void setRingColor(const QColor &color);
    [[nodiscard]] bool springChanges() const { return m_springChanges; }
    void setSpringChanges(bool spring);
    [[nodiscard]] double changeProgress() const { return m_changeProgress; }
    // Drives a change by hand (tests): 0 shows the points where the change started, 1 at rest.
    void setChangeProgress(double progress);
    [[nodiscard]] bool isChangeRunning() const;
    [[nodiscard]] static QEasingCurve springEasing();
    // A series with more points than pixel columns is drawn from its envelope (see
    // ChartGeometry::isDense); this draws every segment and dot instead, to compare (slow).
    [[nodiscard]] bool drawsEveryPoint() const { return m_drawEveryPoint; }
    void setDrawEveryPoint(bool every);

    // What is drawn, in the chart's coordinates, at the current size and progress.
    [[nodiscard]] QList<double> values() const;
    [[nodiscard]] QList<QPointF> plotPositions() const;
    // The same for the given values (this chart's own, already at hand).
    [[nodiscard]] QList<QPointF> plotPositions(const QList<double> &values) const;
    [[nodiscard]] QRectF targetBandRect() const;
    [[nodiscard]] QPainterPath linePath() const;
    [[nodiscard]] QPainterPath strokedLinePath() const; // trimmed to the reveal
    // A line already built at the current size, trimmed to the reveal (paints build it once).
    [[nodiscard]] QPainterPath revealed(const QPainterPath &line) const;
    [[nodiscard]] double dotOpacity() const;
    [[nodiscard]] bool isRevealRunning() const;
    [[nodiscard]] static QEasingCurve revealEasing();
    [[nodiscard]] QColor dotColor(double value) const;

    static const QColor lowColor;
    static const QColor inRangeColor;
    static const QColor highColor;
    static const QColor accentColor;
    static const QColor gradientStart;
    static const QColor gradientEnd;

signals:
    void pointsChanged();
    void targetLowChanged();
    void targetHighChanged();
    void animateChanged();
    void progressChanged();
    void ringColorChanged();
    void springChangesChanged();
    void changeProgressChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *) override;

private:
    void startRevealIfShown();
    void startChange(const QList<Point> &next);
    void redraw();

    QList<Point> m_points;
    double m_targetLow = defaultTargetLow;
    double m_targetHigh = defaultTargetHigh;
    bool m_animate = false;
    double m_progress = 0;
    bool m_revealStarted = false;
    QColor m_ringColor = QColor(0xF5, 0xF7, 0xFB);
    bool m_drawEveryPoint = false;
    QVariantAnimation *m_reveal = nullptr;
    bool m_springChanges = false;
    double m_changeProgress = 1;
    // Where a running change started, as fractions of the size: one place per current point, and
    // the band.
    QList<QPointF> m_changeFrom;
    QRectF m_bandFrom;
    QVariantAnimation *m_change = nullptr;
    GlucoseChartPlot *m_plot = nullptr;
};
