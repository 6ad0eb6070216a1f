/*
 * Unit and on-screen tests for the glucose line chart, checked against worked geometry numbers.
 * The pure ChartGeometry functions are tested directly: a padded value domain maps readings to
 * evenly spaced x positions and flipped y positions. Those positions become a curved line path
 * through midpoints, an area closed along the bottom, a target band, trimmed paths, and per-column
 * envelopes for dense data. The GlucoseLineChart item is then driven through setSize, setPoints
 * and the animation switches, both off screen and inside a shown QQuickWindow. Its reveal, spring
 * and pixel output are compared with what the geometry predicts, and drawing in strips must match
 * drawing whole exactly.
 */
#include "insights/chartstrips.h"
#include "insights/glucoselinechart.h"

#include <QPainterPath>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <algorithm>
#include <memory>

// Statically linked QML modules must be imported here so the QML test at the end can resolve its
// module import.
Q_IMPORT_QML_PLUGIN(Tivanel_InsightsPlugin)
Q_IMPORT_QML_PLUGIN(Tivanel_UiPlugin)

namespace {

// Wraps raw values as chart points with fresh ids and null dates, since the geometry under test
// uses only the value.
QList<GlucoseLineChart::Point> pointsOf(std::initializer_list<double> values)
{
    QList<GlucoseLineChart::Point> points;
    for (double v : values)
        points.append({ QUuid::createUuid(), QDateTime(), v });
    return points;
}

// Every on-curve node of a path (the move and the end of each curve), in order.
QList<QPointF> nodes(const QPainterPath &path)
{
    // An element counts as a node if it is a move or line end, or the last CurveToData of a run. A
    // cubic is stored as CurveTo (first control) followed by two CurveToData (second control, then
    // end point), so only the last of the run is on the curve.
    QList<QPointF> out;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const bool curveEnd = e.type == QPainterPath::CurveToDataElement
            && (i + 1 == path.elementCount()
                || path.elementAt(i + 1).type != QPainterPath::CurveToDataElement);
        if (e.type == QPainterPath::MoveToElement || e.type == QPainterPath::LineToElement || curveEnd)
            out.append(QPointF(e.x, e.y));
    }
    return out;
}

// Compares each axis separately within 0.01, so the expected positions can be written to four
// decimals.
bool fuzzyEqual(const QPointF &a, const QPointF &b, double tolerance = 0.01)
{
    return std::abs(a.x() - b.x()) <= tolerance && std::abs(a.y() - b.y()) <= tolerance;
}

} // namespace

class TestGlucoseLineChart : public QObject
{
    Q_OBJECT

private slots:
    // Each row derives its expected numbers from a domain padded by 20 around the values, as
    // domainPadsValuesNotTargets asserts. For example, 100 and 150 in 300x170 give the domain
    // 80..170 (span 90), so y(100) = 170*(1 - 20/90) = 132.2222 and y(150) = 170*(1 - 70/90) =
    // 37.7778, at x 0 and 300.
    void plotPositions_data()
    {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<QList<QPointF>>("expected");
        QTest::newRow("two points") << QList<double> { 100, 150 } << QSizeF(300, 170)
                                    << QList<QPointF> { { 0, 132.2222 }, { 300, 37.7778 } };
        // Equal values pad to 100..140, so 120 sits at the exact middle: 170/2 = 85. The x
        // positions split the width in halves.
        QTest::newRow("all equal: flat across the middle") << QList<double> { 120, 120,
            120 } << QSizeF(300, 170) << QList<QPointF> { { 0, 85 }, { 150, 85 }, { 300, 85 } };
        // A lone value is placed at the centre of the plot, not at x 0.
        QTest::newRow("one point in the centre")
            << QList<double> { 250 } << QSizeF(300, 170) << QList<QPointF> { { 150, 85 } };
        // Domain 60..220 (span 160) over height 100: y(80) = 100*(1 - 20/160) = 87.5 and y(200) =
        // 12.5. The x step is 330/3 = 110 regardless of the values.
        QTest::newRow("evenly spaced whatever the values")
            << QList<double> { 80, 200, 140, 100 } << QSizeF(330, 100)
            << QList<QPointF> { { 0, 87.5 }, { 110, 12.5 }, { 220, 50 }, { 330, 75 } };
        // An empty value list must yield an empty position list, not a default point.
        QTest::newRow("none") << QList<double> {} << QSizeF(300, 170) << QList<QPointF> {};
    }
    void plotPositions()
    {
        QFETCH(QList<double>, values);
        QFETCH(QSizeF, size);
        QFETCH(QList<QPointF>, expected);
        const QList<QPointF> got = ChartGeometry::plotPositions(values, size.width(), size.height());
        // Checking the size first keeps the indexed loop below in bounds.
        QCOMPARE(got.size(), expected.size());
        for (qsizetype i = 0; i < got.size(); ++i)
            QVERIFY2(fuzzyEqual(got[i], expected[i]),
                qPrintable(QStringLiteral("point %1: (%2, %3)").arg(i).arg(got[i].x()).arg(got[i].y())));
    }

    // With readings, the domain pads their min and max by 20 and ignores the targets 70 and 180.
    // Only with no readings do the targets set the domain: 70 - 20 to 180 + 20.
    void domainPadsValuesNotTargets()
    {
        const auto d = ChartGeometry::domain({ 100, 150 }, 70, 180);
        QCOMPARE(d.bottom, 80.0);
        QCOMPARE(d.top, 170.0);
        QCOMPARE(d.span, 90.0);
        // Zero spread still gets a 40-wide span, so the mapping never divides by zero.
        const auto equal = ChartGeometry::domain({ 120, 120, 120 }, 70, 180);
        QCOMPARE(equal.span, 40.0);
        const auto empty = ChartGeometry::domain({}, 70, 180);
        QCOMPARE(empty.bottom, 50.0);
        QCOMPARE(empty.top, 200.0);
    }

    // For two positions the smoothed line has exactly three nodes: start, midpoint and end. Its
    // curve must still lie on the straight segment between them.
    void lineRunsStraightThroughMidpoints()
    {
        const QList<QPointF> positions = ChartGeometry::plotPositions({ 100, 150 }, 300, 170);
        const QPainterPath path = ChartGeometry::linePath(positions);
        const QList<QPointF> n = nodes(path);
        QCOMPARE(n.size(), 3);
        QVERIFY(fuzzyEqual(n[0], positions[0]));
        // The midpoint of (0, 132.22) and (300, 37.78) is (150, 85).
        QVERIFY(fuzzyEqual(n[1], QPointF(150, 85)));
        QVERIFY(fuzzyEqual(n[2], positions[1]));
        // Every point of the path lies on the straight segment between the two positions.
        const QLineF straight(positions[0], positions[1]);
        // Samples the path every 5 % of its length and compares y with the straight line's y at
        // the same x, using the plot width of 300 as the x scale.
        for (double t = 0; t <= 1.0; t += 0.05) {
            const QPointF p = path.pointAtPercent(t);
            const double expectedY
                = straight.p1().y() + (p.x() / 300) * (straight.p2().y() - straight.p1().y());
            QVERIFY2(std::abs(p.y() - expectedY) < 0.01, qPrintable(QString::number(t)));
        }
        // The length helper must agree with the straight distance, which also rules out any bulge
        // in the curve.
        QVERIFY(std::abs(ChartGeometry::length(path) - straight.length()) < 0.01);
    }

    void areaClosesAlongTheBottom()
    {
        // Three values in 200x100 give nodes at x 0, 100 and 200, with midpoints at 50 and 150.
        const QList<QPointF> positions = ChartGeometry::plotPositions({ 100, 150, 120 }, 200, 100);
        const QPainterPath area = ChartGeometry::areaPath(positions, 100);
        const QList<QPointF> n = nodes(area);
        // line nodes (3 positions + 2 midpoints), then down to the bottom and back to the start
        QCOMPARE(n.size(), 5 + 3);
        QVERIFY(fuzzyEqual(n[5], QPointF(200, 100)));
        QVERIFY(fuzzyEqual(n[6], QPointF(0, 100)));
        QVERIFY(fuzzyEqual(n[7], positions[0]));
    }

    // The band rows are worked from the padded domain. Values 100..110 give 80..130 (span 50), so
    // y(70) = 170*1.2 = 204 and y(180) = 170*(1 - 100/50) = -170. The band therefore runs past
    // both chart edges with height 374.
    void bandIsNotClamped_data()
    {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QRectF>("band");
        // Values 100 to 110, targets 70 and 180, 170 high: yLow 204, yHigh -170.
        QTest::newRow("past both edges") << QList<double> { 100, 105, 110 } << QRectF(0, -170, 300, 374);
        // No points: the domain comes from the targets (50 to 200).
        QTest::newRow("no points") << QList<double> {} << QRectF(0, 170.0 * 20 / 150, 300, 170.0 * 110 / 150);
        // Values far above the range: the band lies below the chart.
        QTest::newRow("below the chart")
            << QList<double> { 300, 320 } << QRectF(0, 170 * (1 + 100.0 / 60), 300, 170 * 110.0 / 60);
    }
    void bandIsNotClamped()
    {
        QFETCH(QList<double>, values);
        QFETCH(QRectF, band);
        // The domain is built from the values first because targetBand maps the targets through
        // it.
        const auto d = ChartGeometry::domain(values, 70, 180);
        const QRectF got = ChartGeometry::targetBand(d, 70, 180, 300, 170);
        // Top and height are compared within tolerance, while left and width must be exact: the
        // band always spans the full width.
        QVERIFY2(std::abs(got.top() - band.top()) < 0.01 && std::abs(got.height() - band.height()) < 0.01
                && got.left() == 0 && got.width() == 300,
            qPrintable(QStringLiteral("%1 %2").arg(got.top()).arg(got.height())));
    }

    // With targets swapped (low above high) the band collapses to zero height rather than turning
    // negative.
    void bandOfInvertedTargetsIsEmpty()
    {
        const auto d = ChartGeometry::domain({ 100 }, 180, 70);
        QCOMPARE(ChartGeometry::targetBand(d, 180, 70, 300, 170).height(), 0.0);
    }

    // Both target bounds are inclusive: exactly 70 and exactly 180 count as in range, and 0.01
    // beyond either changes the colour.
    void dotColours_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("at targetHigh") << 180.0 << GlucoseLineChart::inRangeColor;
        QTest::newRow("just above") << 180.01 << GlucoseLineChart::highColor;
        QTest::newRow("at targetLow") << 70.0 << GlucoseLineChart::inRangeColor;
        QTest::newRow("just below") << 69.99 << GlucoseLineChart::lowColor;
    }
    void dotColours()
    {
        QFETCH(double, value);
        QFETCH(QColor, colour);
        // dotColor is called on a default chart, so these rows also pin the default targets at 70
        // and 180.
        GlucoseLineChart chart;
        QCOMPARE(chart.dotColor(value), colour);
    }

    // With animation on, progress drives both the visible share of the line and the dot fade-in,
    // from 0 to 1.
    void trimFollowsProgress()
    {
        GlucoseLineChart chart;
        chart.setSize(QSizeF(300, 170));
        chart.setPoints(pointsOf({ 100, 150, 90, 130, 120 }));
        // The whole line is measured after setAnimate, so the trimmed path is compared with the
        // full length.
        chart.setAnimate(true);
        const double whole = ChartGeometry::length(chart.linePath());
        // Progress starts at 0 with nothing stroked and the dots hidden until the reveal runs.
        QCOMPARE(chart.progress(), 0.0);
        QVERIFY(chart.strokedLinePath().isEmpty());
        QCOMPARE(chart.dotOpacity(), 0.0);

        // Half progress keeps half the length (within 0.05) and gives dots at half opacity.
        chart.setProgress(0.5);
        QVERIFY(std::abs(ChartGeometry::length(chart.strokedLinePath()) - whole / 2) < 0.05);
        QCOMPARE(chart.dotOpacity(), 0.5);
        // The trimmed part is the start of the line.
        QVERIFY(fuzzyEqual(chart.strokedLinePath().pointAtPercent(0), chart.plotPositions().first()));

        // At full progress the stroked path must equal the untrimmed path exactly, not just
        // approximately.
        chart.setProgress(1);
        QCOMPARE(chart.strokedLinePath(), chart.linePath());
        QCOMPARE(chart.dotOpacity(), 1.0);
    }

    // Without animation progress stays at 0 but is ignored: the line and dots are drawn whole
    // straight away.
    void withoutAnimationDrawnWhole()
    {
        GlucoseLineChart chart;
        chart.setSize(QSizeF(300, 170));
        chart.setPoints(pointsOf({ 100, 150, 90 }));
        QCOMPARE(chart.progress(), 0.0);
        QCOMPARE(chart.strokedLinePath(), chart.linePath());
        QCOMPARE(chart.dotOpacity(), 1.0);
    }

    // The reveal easing is symmetric, slow at both ends and exactly 0.5 at the midpoint, and it
    // lands exactly on 1.
    void easingIsInOut()
    {
        const QEasingCurve curve = GlucoseLineChart::revealEasing();
        QVERIFY(std::abs(curve.valueForProgress(0.5) - 0.5) < 1e-3);
        QVERIFY(curve.valueForProgress(0.1) < 0.05);
        QVERIFY(curve.valueForProgress(0.9) > 0.95);
        QCOMPARE(curve.valueForProgress(1), 1.0);
    }

    // The real item in a window: the reveal starts when shown, runs once, and the pixels hold
    // the band, the line and the dots where the geometry says.
    void revealPlaysOnceWhenShown()
    {
        // A real window is needed because the reveal only starts once the item is shown.
        QQuickWindow window;
        window.resize(320, 190);
        GlucoseLineChart chart(window.contentItem());
        chart.setPosition(QPointF(10, 10));
        chart.setSize(QSizeF(300, 170));
        chart.setAnimate(true);
        chart.setPoints(pointsOf({ 100, 150, 90, 130, 120 }));
        // Setting points before the window is shown must not start the reveal.
        QVERIFY(!chart.isRevealRunning());
        window.show();
        // Showing the window starts the reveal straight away, before any event processing.
        QVERIFY(chart.isRevealRunning());
        // QTRY_COMPARE spins the event loop until the animation reaches 1, which also shows that
        // it finishes on its own.
        QTRY_COMPARE(chart.progress(), 1.0);
        QVERIFY(!chart.isRevealRunning());

        // After the reveal has played once, new points and a hide and show must not replay it;
        // progress stays at 1.
        chart.setPoints(pointsOf({ 110, 140 }));
        chart.setVisible(false);
        chart.setVisible(true);
        QVERIFY(!chart.isRevealRunning());
        QCOMPARE(chart.progress(), 1.0);
    }

    // Without setAnimate, showing the chart starts no reveal and progress stays at 0.
    void staticChartDoesNotAnimate()
    {
        QQuickWindow window;
        window.resize(320, 190);
        GlucoseLineChart chart(window.contentItem());
        chart.setSize(QSizeF(300, 170));
        chart.setPoints(pointsOf({ 100, 150 }));
        window.show();
        QVERIFY(!chart.isRevealRunning());
        QCOMPARE(chart.progress(), 0.0);
    }

    // A reading landing on a springy chart on screen: the kept points glide from where they were
    // to their new places, the new one grows out of the old line's end, the band follows, and at
    // rest everything stands where a chart drawn at once would put it. Off screen, or without the
    // spring, a change is drawn at once.
    void springChangesGlide()
    {
        // Spring changes only glide while the chart is on screen, so the window is exposed before
        // the change is made.
        QQuickWindow window;
        window.resize(320, 190);
        GlucoseLineChart chart(window.contentItem());
        chart.setSize(QSizeF(300, 170));
        chart.setSpringChanges(true);
        QList<GlucoseLineChart::Point> points = pointsOf({ 96, 120 });
        chart.setPoints(points);
        // The first set of points on a springy chart is drawn at once; only later changes glide.
        QVERIFY(!chart.isChangeRunning());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QList<QPointF> before = chart.plotPositions();
        const QRectF bandBefore = chart.targetBandRect();

        // The same list plus one reading is set, so the first two points are kept and the third is
        // new.
        points.append({ QUuid::createUuid(), QDateTime(), 142 });
        chart.setPoints(points);
        QVERIFY(chart.isChangeRunning());
        // Pinning changeProgress at 0 freezes the change at its start. Kept points stand at their
        // old places, and the new point sits on the old line's end.
        chart.setChangeProgress(0);
        QList<QPointF> drawn = chart.plotPositions();
        QCOMPARE(drawn.size(), 3);
        QVERIFY(fuzzyEqual(drawn[0], before[0]));
        QVERIFY(fuzzyEqual(drawn[1], before[1]));
        QVERIFY(fuzzyEqual(drawn[2], before[1]));
        // At the start of the change the band still uses the old domain.
        QCOMPARE(chart.targetBandRect(), bandBefore);

        const QList<QPointF> after = ChartGeometry::plotPositions({ 96, 120, 142 }, 300, 170);
        // At halfway each drawn point is the straight average of its start and its rest position.
        // So the easing is applied to what drives changeProgress, not inside the interpolation.
        chart.setChangeProgress(0.5);
        drawn = chart.plotPositions();
        for (int i = 0; i < 3; ++i)
            QVERIFY(fuzzyEqual(drawn[i], (i < 2 ? before[i] : before[1]) * 0.5 + after[i] * 0.5));

        // Letting the change run on its own, it must end with changeProgress at exactly 1.
        QTRY_VERIFY(!chart.isChangeRunning());
        QCOMPARE(chart.changeProgress(), 1.0);
        drawn = chart.plotPositions();
        for (int i = 0; i < 3; ++i)
            QVERIFY(fuzzyEqual(drawn[i], after[i]));
        // The third reading widens the domain, so the band must move.
        QVERIFY(chart.targetBandRect() != bandBefore);

        // Hidden: at once.
        chart.setVisible(false);
        // While hidden, a change applies at once with changeProgress already at 1.
        chart.setPoints(pointsOf({ 100, 110 }));
        QVERIFY(!chart.isChangeRunning());
        QCOMPARE(chart.changeProgress(), 1.0);
        chart.setVisible(true);
        // Without the spring: at once.
        chart.setSpringChanges(false);
        // With the spring off, even a visible chart jumps straight to the new positions.
        chart.setPoints(pointsOf({ 100, 110, 180 }));
        QVERIFY(!chart.isChangeRunning());
        QVERIFY(fuzzyEqual(
            chart.plotPositions().last(), ChartGeometry::plotPositions({ 100, 110, 180 }, 300, 170).last()));
    }

    // The spring easing rises quickly, past 0.7 by 30 % of the time, and starts and ends exactly
    // at 0 and 1.
    void springEasingSettles()
    {
        const QEasingCurve curve = GlucoseLineChart::springEasing();
        QCOMPARE(curve.valueForProgress(0), 0.0);
        QVERIFY(curve.valueForProgress(0.3) > 0.7);
        QCOMPARE(curve.valueForProgress(1), 1.0);
    }

    // The window background and the dot ring are both white, so ring pixels can be told apart from
    // dot pixels.
    void pixels()
    {
        QQuickWindow window;
        window.setColor(Qt::white);
        window.resize(320, 190);
        GlucoseLineChart chart(window.contentItem());
        chart.setPosition(QPointF(10, 10));
        chart.setSize(QSizeF(300, 170));
        chart.setRingColor(Qt::white);
        // 60 is below the low target, 100 is in range and 200 is above the high target, which
        // gives one dot of each colour.
        chart.setPoints(pointsOf({ 60, 100, 200 }));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage image = window.grabWindow();
        QVERIFY(!image.isNull());
        const QList<QPointF> p = chart.plotPositions();
        // The chart sits at (10, 10) in the window, so chart coordinates are shifted by that
        // offset before sampling.
        auto at = [&](QPointF local) { return image.pixelColor((local + QPointF(10, 10)).toPoint()); };
        auto near = [](QColor a, QColor b) {
            return std::abs(a.red() - b.red()) < 12 && std::abs(a.green() - b.green()) < 12
                && std::abs(a.blue() - b.blue()) < 12;
        };
        // Dots: low on the left edge, in range in the middle, high on the right edge, not cut off.
        QVERIFY(near(at(p[0]), GlucoseLineChart::lowColor));
        QVERIFY(near(at(p[1]), GlucoseLineChart::inRangeColor));
        QVERIFY(near(at(p[2]), GlucoseLineChart::highColor));
        // Two pixels left of the chart's left edge must still show the low dot, so dots are not
        // clipped to the item's bounds.
        QVERIFY(near(image.pixelColor(QPoint(10 - 2, int(p[0].y()) + 10)), GlucoseLineChart::lowColor));
        // The ring in the background colour around a dot.
        const QPointF below = p[1] + QPointF(10, 10 + 3.5);
        // 3.5 below the centre of the middle dot lies in its ring, which is drawn in the ring
        // colour.
        QVERIFY(near(image.pixelColor(int(below.x()), int(below.y())), Qt::white));
        // The band: 8 % in-range green over white, away from the line and its area.
        const QRectF band = chart.targetBandRect();
        // The band is sampled two pixels into the chart at its vertical centre.
        const QColor bandPixel = image.pixelColor(QPoint(12, 10 + int(band.center().y())));
        QVERIFY2(bandPixel != QColor(Qt::white), qPrintable(bandPixel.name()));
        // Green outweighing red confirms the tint comes from the in-range colour rather than from
        // antialiasing grey.
        QVERIFY(bandPixel.green() > bandPixel.red());
    }

    // The reveal's cut, on the positions, falls where it falls on the line path.
    void trimmedPositionsMatchTheTrimmedPath_data()
    {
        // The fractions include both ends. At 0 nothing is kept, and 0.99 lands inside the last
        // segment.
        QTest::addColumn<double>("fraction");
        QTest::newRow("none") << 0.0;
        QTest::newRow("a quarter") << 0.25;
        QTest::newRow("half") << 0.5;
        QTest::newRow("nearly all") << 0.99;
        QTest::newRow("all") << 1.0;
    }
    // Rebuilding a polyline from the trimmed positions must reproduce the trimmed path's length
    // and end point.
    void trimmedPositionsMatchTheTrimmedPath()
    {
        QFETCH(double, fraction);
        const QList<QPointF> positions
            = ChartGeometry::plotPositions({ 100, 150, 90, 130, 120, 200 }, 300, 170);
        const QPainterPath cut = ChartGeometry::trimmed(ChartGeometry::linePath(positions), fraction);
        const QList<QPointF> kept = ChartGeometry::trimmedPositions(positions, fraction);
        // At fraction 0 an empty list is expected, and the polyline below needs at least one
        // point.
        if (fraction == 0) {
            QVERIFY(kept.isEmpty());
            return;
        }
        QPainterPath polyline(kept.first());
        for (qsizetype i = 1; i < kept.size(); ++i)
            polyline.lineTo(kept[i]);
        QVERIFY(std::abs(polyline.length() - cut.length()) < 0.01);
        // The last kept position is the cut point itself, not the nearest whole position.
        QVERIFY(QLineF(kept.last(), cut.currentPosition()).length() < 0.01);
    }

    // Within each pixel column the envelope spans every point there and the ends of the segments
    // that arrive from the column before.
    void envelopeOfADenseLine()
    {
        // Judging from these cases, density depends on points per device-pixel column. About one
        // point per column is not dense, while about two per column is.
        QVERIFY(!ChartGeometry::isDense(301, 300, 1)); // one point to a column
        QVERIFY(ChartGeometry::isDense(602, 300, 1));
        QVERIFY(!ChartGeometry::isDense(602, 300, 0.5)); // twice the columns at a ratio of 2
        // Column 0 holds the first three points, and column 1 holds two points plus the segment
        // arriving from (0.9, 60). Column 2 is empty, and column 3 holds the last point plus the
        // segment arriving from (1.7, 20).
        const QList<QPointF> positions { { 0.1, 50 }, { 0.5, 40 }, { 0.9, 60 }, { 1.2, 10 }, { 1.7, 20 },
            { 3.4, 30 } };
        const ChartGeometry::Envelope e = ChartGeometry::envelope(positions, 1);
        // Inner columns use the column centre (1.5) for x, while the first and last entries keep
        // the line's actual end x. The empty column gets no entry.
        QCOMPARE(e.x, (QList<double> { 0.1, 1.5, 3.4 })); // the ends at the line's ends
        QCOMPARE(e.top, (QList<double> { 40, 10, 20 }));
        // Column 1's bottom of 60 comes from the arriving segment's start, and column 3's top of
        // 20 likewise. This is how the envelope stays joined across columns.
        QCOMPARE(e.bottom, (QList<double> { 60, 60, 30 }));
        const QPolygonF band = ChartGeometry::denseLine(e, 1.5);
        // The dense line band is the envelope grown by the half stroke width 1.5 on every side.
        QCOMPARE(band.boundingRect(), QRectF(QPointF(0.1 - 1.5, 10 - 1.5), QPointF(3.4 + 1.5, 60 + 1.5)));
        const QPolygonF area = ChartGeometry::denseArea(e, 100);
        // The area's upper edge follows each column's bottom values (60, 60, 30), so its bounding
        // box begins at 30 and runs down to 100.
        QCOMPARE(area.boundingRect(), QRectF(QPointF(0.1, 30), QPointF(3.4, 100)));
    }

    // Drawn the fast way (sprites for dots, a polyline, or envelopes where points outnumber pixel
    // columns, as with a month of a sensor's readings), the chart looks as it does drawn point by
    // point, in light and dark.
    void fastDrawingLooksTheSame_data()
    {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("jagged");
        // Light and dark backgrounds are both tried, since antialiased edges blend differently
        // against each.
        const QColor light(0xF5, 0xF7, 0xFB);
        const QColor dark(0x0A, 0x0E, 0x17);
        // 8640 points over a 318-wide chart puts many points in each column, which exercises the
        // envelope path. The 40-point row stays with sprites and a polyline.
        QTest::newRow("a month of a sensor, light") << light << 8640 << false;
        QTest::newRow("a month of a sensor, dark") << dark << 8640 << false;
        QTest::newRow("a day of a sensor, light") << light << 288 << false;
        QTest::newRow("a week by hand, dark") << dark << 40 << false;
        // Every reading far from the one before: outlines that cross each pixel row hundreds of
        // times, drawn in strips.
        QTest::newRow("a jagged day, light") << light << 288 << true;
    }
    void fastDrawingLooksTheSame()
    {
        QFETCH(QColor, background);
        QFETCH(int, count);
        QFETCH(bool, jagged);
        QList<GlucoseLineChart::Point> points;
        double value = 120;
        quint32 seed = 7;
        for (int i = 0; i < count; ++i) {
            // A linear congruential step gives the same sequence on every run. The walk adds a
            // top-nibble step from -7.5 to 7.5, clamped to 45..260. The jagged mode maps the top
            // byte 0..255 onto 45..260.
            seed = seed * 1664525u + 1013904223u; // a steady walk between 45 and 260, or leaps
            value = jagged ? 45 + double(seed >> 24) * 215 / 255
                           : std::clamp(value + double(seed >> 28) - 7.5, 45.0, 260.0);
            points.append({ QUuid::createUuid(), QDateTime(), value });
        }
        // Each drawing gets its own window and chart so that nothing is shared between the fast
        // and the per-point rendering.
        auto draw = [&](bool every) {
            QQuickWindow window;
            window.setColor(background);
            window.resize(340, 190);
            GlucoseLineChart chart(window.contentItem());
            chart.setPosition(QPointF(10, 10));
            chart.setSize(QSizeF(318, 170));
            chart.setRingColor(background);
            chart.setDrawEveryPoint(every);
            chart.setPoints(points);
            window.show();
            // An unexposed window yields a null image, which the check below reports.
            if (!QTest::qWaitForWindowExposed(&window))
                return QImage();
            return window.grabWindow();
        };
        const QImage fast = draw(false);
        const QImage every = draw(true);
        QVERIFY(!fast.isNull() && fast.size() == every.size());
        const QString dir = qEnvironmentVariable("TIVANEL_SCREENS_DIR");
        // When the variable is set, both renders are saved for inspection. The data tag becomes a
        // file name, so "a day of a sensor, light" turns into "a-day-of-a-sensor-light".
        if (!dir.isEmpty()) {
            const QString tag = QString::fromLatin1(QTest::currentDataTag())
                                    .replace(QLatin1String(", "), QLatin1String("-"))
                                    .replace(QLatin1Char(' '), QLatin1Char('-'));
            fast.save(dir + QStringLiteral("/chart-fast-") + tag + QStringLiteral(".png"));
            every.save(dir + QStringLiteral("/chart-every-") + tag + QStringLiteral(".png"));
        }
        // A pixel counts as different when the summed channel difference exceeds 48. The test then
        // allows fewer than 1 % of all pixels to differ.
        int differ = 0;
        for (int y = 0; y < fast.height(); ++y) {
            for (int x = 0; x < fast.width(); ++x) {
                const QColor a = fast.pixelColor(x, y);
                const QColor b = every.pixelColor(x, y);
                if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green())
                        + std::abs(a.blue() - b.blue())
                    > 48)
                    ++differ;
            }
        }
        // Only edge pixels may differ, and few of them.
        QVERIFY2(differ < fast.width() * fast.height() / 100, qPrintable(QString::number(differ)));
    }

    // A figure drawn in strips gives exactly the pixels of the figure drawn whole, at whole and
    // fractional pixel ratios: no seam where two strips meet, nothing missing at a strip's edge.
    void stripsDrawTheSamePixels_data()
    {
        // A ratio of 1.25 puts strip borders on fractional device pixels, where seams would show
        // first.
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<bool>("stroked");
        for (const qreal ratio : { 1.0, 1.25, 2.0 }) {
            QTest::addRow("area at %g", ratio) << ratio << false;
            QTest::addRow("line at %g", ratio) << ratio << true;
        }
    }
    void stripsDrawTheSamePixels()
    {
        QFETCH(qreal, ratio);
        QFETCH(bool, stroked);
        QList<QPointF> points;
        QList<double> xs;
        quint32 seed = 11;
        // 288 points spread evenly over x 0..318, with seeded random y between 8 and 158.
        for (int i = 0; i < 288; ++i) {
            seed = seed * 1664525u + 1013904223u;
            points.append({ i * 318.0 / 287, 8 + double(seed >> 24) * 150 / 255 });
            xs.append(points.last().x());
        }
        const double bottom = 170;
        // The callback receives inclusive indices, so the part is to - from + 1 points long. The
        // area version closes each part down to the bottom.
        const auto figure = [&](QPainter &painter, qsizetype from, qsizetype to) {
            const QList<QPointF> part = points.mid(from, to - from + 1);
            if (stroked) {
                painter.drawPolyline(QPolygonF(part));
                return;
            }
            QPolygonF area(part);
            area << QPointF(part.last().x(), bottom) << QPointF(part.first().x(), bottom);
            painter.drawPolygon(area);
        };
        const auto draw = [&](bool inStrips) {
            // The image is sized in device pixels and given the ratio, so painting stays in
            // logical coordinates.
            QImage image(QSize(340, 190) * ratio, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.translate(6, 6);
            // A translucent gradient fill makes any overlap or gap between strips change pixel
            // values.
            QLinearGradient fill(0, 0, 0, bottom);
            fill.setColorAt(0, QColor(52, 224, 196, 72));
            fill.setColorAt(1, QColor(52, 224, 196, 0));
            if (stroked) {
                painter.setPen(QPen(QBrush(fill), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            } else {
                painter.setPen(Qt::NoPen);
                painter.setBrush(fill);
            }
            // drawInStrips gets the x positions and calls back with index ranges, and the figure
            // draws only that range.
            if (inStrips)
                drawInStrips(&painter, xs, jaggedCrossings, 2.5,
                    [&](qsizetype from, qsizetype to) { figure(painter, from, to); });
            else
                figure(painter, 0, points.size() - 1);
            return image;
        };
        const QImage whole = draw(false);
        const QImage strips = draw(true);
        QCOMPARE(strips.size(), whole.size());
        int differ = 0;
        for (int y = 0; y < whole.height(); ++y) {
            for (int x = 0; x < whole.width(); ++x)
                differ += whole.pixel(x, y) != strips.pixel(x, y);
        }
        // Every pixel must match exactly; no tolerance is given.
        QCOMPARE(differ, 0);
    }

    void singlePointIsOneBigDot()
    {
        QQuickWindow window;
        window.setColor(Qt::white);
        window.resize(300, 170);
        GlucoseLineChart chart(window.contentItem());
        chart.setSize(QSizeF(300, 170));
        // Animation is on, yet a single point is expected fully drawn at once.
        chart.setAnimate(true);
        chart.setPoints(pointsOf({ 250 }));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage image = window.grabWindow();
        // A pixel matches the high colour when each channel is within 12 of it.
        auto isHigh = [&](int x, int y) {
            const QColor c = image.pixelColor(x, y);
            return std::abs(c.red() - 0xFB) < 12 && std::abs(c.green() - 0x71) < 12
                && std::abs(c.blue() - 0x85) < 12;
        };
        // Fully drawn at once (no reveal for one point), 9 across, no ring.
        QVERIFY(isHigh(150, 85));
        // Three pixels right of the centre is still dot and six is not, which bounds the dot's
        // radius.
        QVERIFY(isHigh(150 + 3, 85));
        QVERIFY(!isHigh(150 + 6, 85));
        // A single point produces no line path, only the dot.
        QVERIFY(chart.linePath().isEmpty());
    }

    void pointsFromQml()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // Points come from QML as plain objects. A missing date is allowed, as in the second
        // entry.
        component.setData("import Tivanel.Insights\n"
                          "GlucoseLineChart { width: 300; height: 170;"
                          " points: [{ value: 100, date: new Date(2024, 0, 1) }, { value: 150 }] }",
            QUrl());
        // The created object is owned here and freed by the unique_ptr at the end of the test.
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        auto *chart = qobject_cast<GlucoseLineChart *>(object.get());
        QVERIFY(chart);
        QCOMPARE(chart->count(), 2);
        QCOMPARE(chart->points().at(1).value, 150.0);
        QCOMPARE(chart->points().at(0).date.date(), QDate(2024, 1, 1));
        // The same values and size as the "two points" row must give the same first position,
        // 132.2222.
        QVERIFY(fuzzyEqual(chart->plotPositions().at(0), QPointF(0, 132.2222)));
    }
};

// A custom main is needed so the backend variable is set before the application and the scene
// graph start.
int main(int argc, char **argv)
{
    // The software scene graph renders the same on every machine, without a GPU.
    qputenv("QT_QUICK_BACKEND", "software");
    // QGuiApplication rather than QCoreApplication, because the tests create windows and grab
    // pixels.
    QGuiApplication app(argc, argv);
    TestGlucoseLineChart test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_glucoselinechart.moc"
