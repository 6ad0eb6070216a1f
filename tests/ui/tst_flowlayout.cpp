/*
 * Checks FlowAlgorithm as plain functions: measure sizes items wrapped into rows with a spacing
 * for an optional proposed width, and place gives each item's top-left point inside a bounds
 * rectangle. measureAndPlaceAgree ties the two together, so a change to one must keep the other in
 * step.
 */
#include "ui/flowlayout.h"

#include <QTest>

using Sizes = QList<QSizeF>;
using Points = QList<QPointF>;

class TestFlowLayout : public QObject
{
    Q_OBJECT

private slots:
    void measure_data();
    void measure();
    void place_data();
    void place();
    void measureAndPlaceAgree();
};

void TestFlowLayout::measure_data()
{
    QTest::addColumn<Sizes>("sizes");
    QTest::addColumn<qreal>("spacing");
    QTest::addColumn<qreal>("width"); // negative: no width proposed
    QTest::addColumn<QSizeF>("expected");

    const Sizes three(3, QSizeF(40, 32));
    // Two 40-wide chips take 40+8+40=88; a third would need 136, so it wraps, giving height
    // 32+8+32=72 and the proposed width.
    QTest::newRow("three chips in 100") << three << 8.0 << 100.0 << QSizeF(100, 72);
    // With no width all three stay on one row: 3×40 plus 3×8 spacing, the trailing one included,
    // is 144.
    QTest::newRow("no proposal keeps one row and the trailing spacing")
        << three << 8.0 << -1.0 << QSizeF(144, 32);
    QTest::newRow("empty") << Sizes {} << 8.0 << 100.0 << QSizeF(100, 0);
    QTest::newRow("tallest item sets the row height")
        << Sizes { { 40, 20 }, { 40, 44 }, { 40, 10 } } << 8.0 << 100.0 << QSizeF(100, 44 + 8 + 10);
    // A first item wider than the width starts a row of its own below an empty first row.
    QTest::newRow("too wide first item") << Sizes { { 120, 30 } } << 8.0 << 100.0 << QSizeF(100, 38);
    // 46+8+46 is exactly 100, so a row may fill the width, not only fall short of it.
    QTest::newRow("exact fit stays on the row")
        << Sizes { { 46, 30 }, { 46, 30 } } << 8.0 << 100.0 << QSizeF(100, 30);
}

void TestFlowLayout::measure()
{
    QFETCH(Sizes, sizes);
    QFETCH(qreal, spacing);
    QFETCH(qreal, width);
    QFETCH(QSizeF, expected);
    // A negative value in the width column becomes no proposal at all.
    const std::optional<qreal> proposed = width < 0 ? std::nullopt : std::optional<qreal>(width);
    QCOMPARE(FlowAlgorithm::measure(sizes, spacing, proposed), expected);
}

void TestFlowLayout::place_data()
{
    QTest::addColumn<Sizes>("sizes");
    QTest::addColumn<QRectF>("bounds");
    QTest::addColumn<Points>("expected");

    QTest::newRow("three chips in 100")
        << Sizes(3, QSizeF(40, 32)) << QRectF(0, 0, 100, 72) << Points { { 0, 0 }, { 48, 0 }, { 0, 40 } };
    QTest::newRow("offset bounds") << Sizes(3, QSizeF(40, 32)) << QRectF(10, 20, 100, 72)
                                   << Points { { 10, 20 }, { 58, 20 }, { 10, 60 } };
    // The wide item sits below the empty first row and its spacing, at y 8; the next wraps to
    // 8+30+8=46.
    QTest::newRow("too wide first item")
        << Sizes { { 120, 30 }, { 20, 30 } } << QRectF(0, 0, 100, 100) << Points { { 0, 8 }, { 0, 46 } };
    // 60+8+60 overflows, so the second item wraps to 20+8=28; a 30 fits at 68; the last wraps to
    // 28+40+8=76.
    QTest::newRow("rows of mixed heights")
        << Sizes { { 60, 20 }, { 60, 40 }, { 30, 10 }, { 30, 10 } } << QRectF(0, 0, 100, 100)
        << Points { { 0, 0 }, { 0, 28 }, { 68, 28 }, { 0, 76 } };
}

void TestFlowLayout::place()
{
    QFETCH(Sizes, sizes);
    QFETCH(QRectF, bounds);
    QFETCH(Points, expected);
    QCOMPARE(FlowAlgorithm::place(sizes, 8, bounds), expected);
}

void TestFlowLayout::measureAndPlaceAgree()
{
    // The measured height is where the last row ends when the items are placed in that width.
    const Sizes sizes { { 30, 32 }, { 52, 32 }, { 71, 32 }, { 18, 32 }, { 44, 32 }, { 90, 32 }, { 12, 32 } };
    // The narrower widths are below the 71- and 90-wide items, so items wider than the row are
    // among the cases.
    for (qreal width : { 60.0, 100.0, 150.0, 330.0 }) {
        const QSizeF size = FlowAlgorithm::measure(sizes, 8, width);
        const Points points = FlowAlgorithm::place(sizes, 8, QRectF(0, 0, width, size.height()));
        qreal bottom = 0;
        for (qsizetype i = 0; i < sizes.size(); ++i)
            bottom = std::max(bottom, points[i].y() + sizes[i].height());
        QCOMPARE(bottom, size.height());
    }
}

QTEST_GUILESS_MAIN(TestFlowLayout)
#include "tst_flowlayout.moc"
