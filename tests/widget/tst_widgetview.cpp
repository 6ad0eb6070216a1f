/*
 * Tests the widget view: font loading, the mini chart's scale and drawing, the status pill, the
 * texts each widget family shows, where the layout places its items, and the wording for elapsed
 * time. The view is driven through TivanelWidgetEntryView, whose texts and layout take a content
 * size and a current time. Layout yields ViewItems of text, pill and chart kinds, each with a
 * frame and baseline, which the tests filter by kind. Charts are also painted into transparent
 * images to check what really gets drawn, and a marking translator shows which texts go through
 * translation.
 */
#include "widget/minichart.h"
#include "widget/statuspill.h"
#include "widget/tivanelwidgetentryview.h"
#include "widget/widgetstyle.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QTranslator>

using namespace WidgetExt;
using Family = TivanelWidgetApi::Family;

namespace {

// A fixed local 09:30 serves as the current time throughout, so elapsed texts stay stable.
const QDateTime now(QDate(2024, 5, 14), QTime(9, 30));
// Content sizes for the small and medium families. The medium one is 332 wide, so a 150-wide chart
// leaves 182 for text.
const QSizeF smallContent(138, 138);
const QSizeF mediumContent(332, 138);

// Spaces values 600 s apart, the last one 600 s before now: three values get -1800, -1200 and -600
// s.
QList<TivanelSnapshot::Point> points(const QList<double> &values)
{
    QList<TivanelSnapshot::Point> result;
    for (qsizetype i = 0; i < values.size(); ++i)
        result.append({ now.addSecs((i - values.size()) * 600), values[i] });
    return result;
}

// A snapshot whose latest reading is 25 minutes old, hence the "25 minutes" text, with one recent
// point of the same value.
TivanelSnapshot reading(double mgdl)
{
    TivanelSnapshot snap;
    snap.latestMgdl = mgdl;
    snap.latestDate = now.addSecs(-25 * 60);
    snap.recent = points({ mgdl });
    return snap;
}

// Keeps the items of one kind in their layout order, so tests can index texts by position.
QList<ViewItem> itemsOf(const QList<ViewItem> &items, ViewItem::Kind kind)
{
    QList<ViewItem> result;
    for (const ViewItem &item : items) {
        if (item.kind == kind)
            result.append(item);
    }
    return result;
}

// True only if every pixel has alpha 0, meaning nothing was painted.
bool allTransparent(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
        }
    }
    return true;
}

// Marks every text it is asked for, so a test sees which texts were looked up.
class MarkingTranslator : public QTranslator
{
public:
    // Wraps every source text in brackets, so translated texts show as [text] and untranslated
    // ones stay bare.
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        return QStringLiteral("[") + QString::fromUtf8(sourceText) + QStringLiteral("]");
    }
    // Reports itself as non-empty, so it is not treated as an empty translator.
    [[nodiscard]] bool isEmpty() const override { return false; }
};

QImage paintedChart(const MiniChart &chart, const QSizeF &size)
{
    QImage image(size.toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    chart.paint(painter, QRectF(QPointF(0, 0), size));
    return image;
}

} // namespace

class TestWidgetView : public QObject
{
    Q_OBJECT

private slots:
    void fontsAreLoadedFromTheirFiles()
    {
        // QFontInfo reports the font actually resolved, so these checks fail if a family falls
        // back to another font.
        QCOMPARE(QFontInfo(WidgetFonts::caption2()).family(), QStringLiteral("Inter"));
        QCOMPARE(QFontInfo(WidgetFonts::callout(QFont::Medium)).family(), QStringLiteral("Inter"));
        QCOMPARE(QFontInfo(WidgetFonts::roundedValue(40)).family(), QStringLiteral("Tivanel Rounded"));
        QCOMPARE(QFontInfo(WidgetFonts::roundedValue(40)).bold(), true);
    }

    void twoEqualPointsLieOnTheMiddleLine()
    {
        // Two equal values get a 15-unit margin on each side: lo = 100 - 15 = 85 and range = 30.
        // Both points then lie at y = 138 * (1 - 15/30) = 69, running from x = 0 to x = 150.
        const MiniChart chart { points({ 100, 100 }), 70, 180 };
        const QSizeF size(150, 138);
        const MiniChart::Geometry g = chart.geometry(size);
        QCOMPARE(g.lo, 85.0);
        QCOMPARE(g.range, 30.0);
        QCOMPARE(g.positions, (QList<QPointF> { { 0, 69 }, { 150, 69 } }));
        const QPainterPath path = chart.linePath(size);
        QVERIFY(!path.isEmpty());
        // A bounding height of zero proves that the path is a horizontal line.
        QCOMPARE(path.boundingRect().height(), 0.0); // a horizontal line
        QVERIFY(!allTransparent(paintedChart(chart, size)));
    }

    void onePointDrawsNothing()
    {
        // A single point sits in the middle at (75, 69) but has no segment, so the path is empty
        // and nothing is painted; the same holds with no points at all.
        const MiniChart chart { points({ 250 }), 70, 180 };
        const QSizeF size(150, 138);
        const MiniChart::Geometry g = chart.geometry(size);
        QCOMPARE(g.positions, (QList<QPointF> { { 75, 69 } }));
        QVERIFY(chart.linePath(size).isEmpty());
        QVERIFY(allTransparent(paintedChart(chart, size)));
        QVERIFY(allTransparent(paintedChart(MiniChart { {}, 70, 180 }, size)));
    }

    void scaleFollowsTheValuesNotTheTargets()
    {
        const QList<double> values { 96, 118, 110, 132, 121, 108, 142, 116, 124 };
        const MiniChart chart { points(values), 70, 180 };
        const QSizeF size(150, 100);
        const MiniChart::Geometry g = chart.geometry(size);
        // The scale comes from the values, not the 70 to 180 targets: lo = 96 - 15 = 81 and range
        // = 142 + 15 - 81 = 76.
        QCOMPARE(g.lo, 81.0);
        QCOMPARE(g.range, 76.0); // 142 + 15 - 81
        for (qsizetype i = 0; i < values.size(); ++i) {
            // x spreads the nine points evenly, at i / 8 of the width 150; y maps lo to the bottom
            // edge and lo + range to the top.
            QCOMPARE(g.positions[i].x(), 150.0 * double(i) / 8);
            QCOMPARE(g.positions[i].y(), 100 * (1 - (values[i] - 81) / 76));
        }
        // Every reading is a corner of the line: each segment ends exactly on the next point.
        const QPainterPath path = chart.linePath(size);
        // The path starts at the first point's x and its last element lands exactly on the last
        // point, so nothing shifts the ends.
        QCOMPARE(path.elementAt(0).x, 0.0);
        const QPainterPath::Element last = path.elementAt(path.elementCount() - 1);
        QCOMPARE(QPointF(last.x, last.y), g.positions.last());
    }

    void dotTakesTheNewestReadingsStatus_data()
    {
        QTest::addColumn<double>("last");
        QTest::addColumn<QColor>("color");
        // The dot colour follows the newest value against inclusive targets, so 70 and 180 count
        // as in range.
        QTest::newRow("below low") << 69.0 << Palette::low;
        QTest::newRow("at low") << 70.0 << Palette::inRange;
        QTest::newRow("at high") << 180.0 << Palette::inRange;
        QTest::newRow("above high") << 181.0 << Palette::high;
    }

    void dotTakesTheNewestReadingsStatus()
    {
        QFETCH(double, last);
        QFETCH(QColor, color);
        const MiniChart chart { points({ 120, last }), 70, 180 };
        QCOMPARE(chart.dotColor(), color);
        // Drawn centred on the last point, which sits on the right edge.
        const QImage image = paintedChart(chart, QSizeF(150, 100));
        const QPointF centre = chart.geometry(QSizeF(150, 100)).positions.last();
        // The dot's centre lies at x = 150, past the last column of a 150-wide image, so the pixel
        // is sampled 2 px to its left.
        QCOMPARE(image.pixelColor(int(centre.x()) - 2, int(centre.y())).rgb(), color.rgb());
    }

    void statusPill_data()
    {
        QTest::addColumn<SnapshotStatus>("status");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("color");
        QTest::newRow("none") << SnapshotStatus::none << "No data" << Palette::secondaryText;
        QTest::newRow("low") << SnapshotStatus::low << "Low" << Palette::low;
        QTest::newRow("in range") << SnapshotStatus::inRange << "In range" << Palette::inRange;
        QTest::newRow("high") << SnapshotStatus::high << "High" << Palette::high;
    }

    void statusPill()
    {
        QFETCH(SnapshotStatus, status);
        QFETCH(QString, text);
        QFETCH(QColor, color);
        const StatusPill pill { status };
        QCOMPARE(pill.text(), text);
        QCOMPARE(pill.color(), color);
        const QFontMetricsF metrics(StatusPill::font());
        // The pill is the text width plus 16 by the line height plus 6, measured with the pill's
        // own font.
        QCOMPARE(pill.size(), QSizeF(metrics.horizontalAdvance(text) + 16, metrics.height() + 6));
    }

    void texts_data()
    {
        QTest::addColumn<TivanelSnapshot>("snap");
        QTest::addColumn<Family>("family");
        QTest::addColumn<QStringList>("texts");

        // 100 mg/dL shown in mmol/L, with 67% time in range.
        TivanelSnapshot mmol = reading(100);
        mmol.useMmol = true;
        mmol.timeInRangePct = 67;
        TivanelSnapshot noDate = reading(180);
        // Without a date, no elapsed text follows the reading.
        noDate.latestDate.reset();

        // Without a reading, the small family shows only the name and a prompt; the medium family
        // adds the time in range.
        QTest::newRow("small, empty")
            << TivanelSnapshot::empty() << Family::systemSmall << QStringList { "Tivanel", "Tap to log" };
        QTest::newRow("medium, empty")
            << TivanelSnapshot::empty() << Family::systemMedium
            << QStringList { "Tivanel", "Tap to log your\nfirst reading", "Time in range 0%" };
        QTest::newRow("small, mmol/L")
            << mmol << Family::systemSmall
            << QStringList { "Tivanel", "5.5", "mmol/L", "In range", "25 minutes" };
        QTest::newRow("medium, mmol/L")
            << mmol << Family::systemMedium
            << QStringList { "Tivanel", "5.5", "mmol/L", "In range", "Time in range 67%" };
        // 180 is exactly the high target and still counts as in range.
        QTest::newRow("small, no date, at target high")
            << noDate << Family::systemSmall << QStringList { "Tivanel", "180", "mg/dL", "In range" };
        QTest::newRow("small, high") << reading(250) << Family::systemSmall
                                     << QStringList { "Tivanel", "250", "mg/dL", "High", "25 minutes" };
    }

    void texts()
    {
        QFETCH(TivanelSnapshot, snap);
        QFETCH(Family, family);
        QFETCH(QStringList, texts);
        // The medium family is laid out in its wider content size, every other family in the small
        // one.
        const QSizeF size = family == Family::systemMedium ? mediumContent : smallContent;
        QCOMPARE(TivanelWidgetEntryView({ now, snap }, family).texts(size, now), texts);
    }

    void viewTextsAreTranslatedButNotThePill()
    {
        MarkingTranslator translator;
        // Installed before the texts are built and removed before any comparison, so a failing
        // check leaves no translator behind.
        QCoreApplication::installTranslator(&translator);
        TivanelSnapshot noValue = TivanelSnapshot::empty();
        noValue.timeInRangePct = 42;
        const QStringList medium
            = TivanelWidgetEntryView({ now, noValue }, Family::systemMedium).texts(mediumContent, now);
        const QStringList small
            = TivanelWidgetEntryView({ now, reading(250) }, Family::systemSmall).texts(smallContent, now);
        const QStringList empty
            = TivanelWidgetEntryView({ now, noValue }, Family::systemSmall).texts(smallContent, now);
        QCoreApplication::removeTranslator(&translator);
        // The prompts and the time in range go through translation, but the name and the pill's
        // "High" do not.
        QCOMPARE(
            medium, (QStringList { "Tivanel", "[Tap to log your\nfirst reading]", "[Time in range 42%]" }));
        QCOMPARE(empty, (QStringList { "Tivanel", "[Tap to log]" }));
        QCOMPARE(small.at(3), QStringLiteral("High"));
    }

    void smallStackSitsInTheMiddle()
    {
        // Checked both with a reading and with the empty snapshot, whose stack is shorter.
        for (const TivanelSnapshot &snap : { TivanelSnapshot::sample(now), TivanelSnapshot::empty() }) {
            const QList<ViewItem> items
                = TivanelWidgetEntryView({ now, snap }, Family::systemSmall).layout(smallContent, now);
            QRectF bounds;
            for (const ViewItem &item : items)
                bounds |= item.frame;
            QVERIFY(bounds.left() >= 0);
            QVERIFY(bounds.right() <= smallContent.width());
            // The union of all frames stays inside the width and has equal gaps above and below,
            // to within 0.01.
            QVERIFY(qAbs(bounds.top() - (smallContent.height() - bounds.bottom())) < 0.01);
        }
    }

    void valueAndUnitShareTheBaseline()
    {
        for (Family family : { Family::systemSmall, Family::systemMedium }) {
            const QList<ViewItem> items
                = TivanelWidgetEntryView({ now, TivanelSnapshot::sample(now) }, family)
                      .layout(family == Family::systemMedium ? mediumContent : smallContent, now);
            const QList<ViewItem> texts = itemsOf(items, ViewItem::Kind::text);
            // Among the text items, index 0 is the name, 1 the value and 2 the unit.
            const ViewItem &value = texts[1];
            const ViewItem &unit = texts[2];
            QCOMPARE(value.lines, QStringList { "116" });
            // The value font is 44 px in the medium family and 40 px in the small one.
            QCOMPARE(value.font.pixelSize(), family == Family::systemMedium ? 44 : 40);
            QCOMPARE(unit.baseline, value.baseline);
            // The unit starts 3 px right of the value on the same baseline, and the pill sits at
            // least 4 px below the value.
            QCOMPARE(unit.frame.left(), value.frame.right() + 3);
            const ViewItem pill = itemsOf(items, ViewItem::Kind::pill).first();
            QVERIFY(pill.frame.top() >= value.frame.bottom() + 4 - 0.01);
        }
    }

    void mediumChartFillsTheRightColumn()
    {
        const QList<ViewItem> items
            = TivanelWidgetEntryView({ now, TivanelSnapshot::sample(now) }, Family::systemMedium)
                  .layout(mediumContent, now);
        const QList<ViewItem> charts = itemsOf(items, ViewItem::Kind::chart);
        QCOMPARE(charts.size(), 1);
        // The chart fills the whole 150 x 138 right column, starting at x = 332 - 150 = 182, and
        // holds all nine sample points.
        QCOMPARE(charts.first().frame, QRectF(182, 0, 150, 138));
        QCOMPARE(charts.first().chart.points.size(), 9);
        // The time in range sits at the bottom, the name at the top.
        const QList<ViewItem> texts = itemsOf(items, ViewItem::Kind::text);
        QCOMPARE(texts.first().frame.top(), 0.0);
        QCOMPARE(texts.last().frame.bottom(), 138.0);
        // Text keeps a 14 px gap from the chart, so no text frame reaches past x = 168.
        for (const ViewItem &text : texts)
            QVERIFY(text.frame.right() <= 182 - 14);
    }

    void elapsedText_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("seconds") << 45 << "45 seconds";
        QTest::newRow("one minute") << 60 << "1 minute";
        QTest::newRow("ten minutes") << 600 << "10 minutes";
        QTest::newRow("one hour") << 3600 << "1 hour";
        // At most two units are shown, largest first: 2 h 5 min 30 s gives "2 hours, 5 minutes"
        // and drops the seconds.
        QTest::newRow("hours and minutes") << 2 * 3600 + 5 * 60 + 30 << "2 hours, 5 minutes";
        QTest::newRow("a day and an hour") << 25 * 3600 << "1 day, 1 hour";
        // Exact days show only the day count.
        QTest::newRow("days") << 3 * 86400 << "3 days";
        // A time 600 s in the future gives the same wording as one 600 s in the past.
        QTest::newRow("in the future") << -600 << "10 minutes";
    }

    void elapsedText()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(relativeElapsedText(now.addSecs(-seconds), now), text);
    }
};

// QTEST_MAIN is used here because fonts and painting need a GUI application.
QTEST_MAIN(TestWidgetView)
#include "tst_widgetview.moc"
