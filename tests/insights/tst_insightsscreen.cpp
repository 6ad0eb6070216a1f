// The Insights tab as drawn inside the main tabs, over the demo readings on a fixed clock: the
// measures that give it its look in light and dark, the empty state, and the keyboard. With
// TIVANEL_SCREENS_DIR set, every state is also written there as a PNG to look at.

#include "data/appsettings.h"
#include "data/demoseed.h"
#include "data/readingsmodel.h"
#include "readings.h"
#include "screenfixture.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

// The same demo readings on every run.
class SeededRandom final : public RandomSource
{
public:
    double uniformReal(double low, double high) override
    {
        return low + m_random.generateDouble() * (high - low);
    }
    int uniformInt(int low, int high) override
    {
        return int(m_random.bounded(qint64(low), qint64(high) + 1));
    }

private:
    QRandomGenerator m_random { 14 };
};

} // namespace

class TestInsightsScreen : public QObject
{
    Q_OBJECT

private:
    ScreenFixture m_f;
    QQuickItem *m_main = nullptr;
    QList<GlucoseReading> m_demo;

    QObject *controller() const { return m_main->property("controller").value<QObject *>(); }
    QQuickItem *view() const { return m_main->property("tabContent").value<QQuickItem *>(); }
    QObject *model() const { return view()->property("model").value<QObject *>(); }
    QQuickItem *item(const char *name) const { return findItem(view(), QLatin1String(name)); }

    // The Insights tab built anew, as a tap on its tab item does.
    void showInsights()
    {
        QMetaObject::invokeMethod(controller(), "selectTab", Q_ARG(int, 0));
        QMetaObject::invokeMethod(controller(), "selectTab", Q_ARG(int, 2));
        QVERIFY(view());
        QCOMPARE(view()->objectName(), QStringLiteral("insightsView"));
    }

private slots:
    void initTestCase()
    {
        ScreenFixture::setUpQuick();
        QVERIFY(m_f.services.store);
        SeededRandom random;
        QProcessEnvironment demo;
        demo.insert(QStringLiteral("SEED_DEMO"), QStringLiteral("1"));
        QVERIFY(seedDemoData(m_f.services.readings, m_f.services.calendar, random, demo) > 100);
        m_demo = m_f.services.readings.readings();

        m_main = m_f.showMainTabs();
        QVERIFY2(m_main, qPrintable(m_f.error));
    }

    void cleanupTestCase() { m_f.tearDown(m_main); }

    // The Part's measures: 16 points in from the sides and between the blocks, the title 16
    // points down, the bar 14 high, four equal tiles 12 apart, dividers 40 high.
    void cards_data()
    {
        QTest::addColumn<int>("range");
        QTest::addColumn<bool>("dark");
        QTest::newRow("week-light") << 0 << false;
        QTest::newRow("week-dark") << 0 << true;
        QTest::newRow("month-light") << 1 << false;
        QTest::newRow("month-dark") << 1 << true;
        QTest::newRow("90days-light") << 2 << false;
        QTest::newRow("90days-dark") << 2 << true;
    }
    void cards()
    {
        QFETCH(int, range);
        QFETCH(bool, dark);
        m_f.setDark(dark);
        showInsights();
        QCOMPARE(model()->property("range").toInt(), 0); // a fresh screen starts at Week
        QVERIFY(m_f.settle()); // laid out before a segment is clicked
        if (range > 0) {
            QQuickItem *segment = item(range == 1 ? "rangeMonth" : "range90 days");
            QVERIFY(segment);
            QTest::mouseClick(m_f.window.get(), Qt::LeftButton, {},
                segment->mapToScene(QPointF(segment->width() / 2, segment->height() / 2)).toPoint());
        }
        QCOMPARE(model()->property("range").toInt(), range);
        QVERIFY(m_f.settle());
        QVERIFY(model()->property("hasFigures").toBool());

        const qreal width = view()->width();
        QQuickItem *title = item("insightsTitle");
        QCOMPARE(rectIn(title, view()).topLeft(), QPointF(16, 16));
        QCOMPARE(title->property("font").value<QFont>().pixelSize(), 28);
        QCOMPARE(title->property("text").toString(), QStringLiteral("Insights"));

        QQuickItem *previous = item("rangeSwitch");
        QCOMPARE(rectIn(previous, view()).top(), rectIn(title, view()).bottom() + 16);
        for (const char *name :
            { "timeInRangeCard", "dayPartsCard", "mealImpactCard", "summaryCard", "reportRow" }) {
            QQuickItem *block = item(name);
            QVERIFY2(block && block->isVisible(), name);
            const QRectF r = rectIn(block, view());
            QCOMPARE(r.left(), 16.0);
            QCOMPARE(r.width(), width - 32);
            QCOMPARE(r.top(), rectIn(previous, view()).bottom() + 16);
            previous = block;
        }
        QVERIFY(!item("insightsEmpty")->isVisible());
        QVERIFY(!item("insightsLoading")->isVisible());

        // The bar spans the card inside its padding.
        const QRectF bar = rectIn(item("rangeBar"), view());
        QCOMPARE(bar.height(), 14.0);
        QCOMPARE(bar.width(), width - 32 - 40);

        const QList<QQuickItem *> tiles = findItems(item("dayPartTiles"), QStringLiteral("dayPart"));
        QCOMPARE(tiles.size(), 5); // the row and its four tiles
        QList<QRectF> tileRects;
        for (QQuickItem *tile : tiles) {
            if (tile != item("dayPartTiles"))
                tileRects.append(rectIn(tile, view()));
        }
        QCOMPARE(tileRects.size(), 4);
        // The layout snaps to whole points, so equal shares may differ by one.
        for (qsizetype i = 1; i < 4; ++i) {
            QVERIFY(std::abs(tileRects[i].width() - tileRects[0].width()) <= 1);
            QCOMPARE(tileRects[i].left(), tileRects[i - 1].right() + 12);
        }
        QCOMPARE(tileRects[3].right(), bar.right());

        QQuickItem *mealValue = item("mealImpactValue");
        QCOMPARE(mealValue->isVisible(), model()->property("hasMealImpact").toBool());
        QCOMPARE(mealValue->property("color").value<QColor>(),
            model()->property("mealImpactHigh").toBool() ? m_f.theme->statusHigh()
                                                         : m_f.theme->textPrimary());
        QCOMPARE(mealValue->property("font").value<QFont>().pixelSize(), 22);

        // The report row: named by its text, 16 points of padding around its content.
        QQuickItem *report = item("reportRow");
        QCOMPARE(accessibleName(report), QStringLiteral("Export doctor report"));
        QCOMPARE(report->property("padding").toReal(), 16.0);
        QCOMPARE(report->height(), report->property("implicitContentHeight").toReal() + 32);
        QVERIFY(report->height() >= 44);
        // The chevron at the trailing edge, 16 points in.
        QQuickItem *chevron = item("reportChevron");
        QCOMPARE(rectIn(chevron, report).right(), report->width() - 16);

        m_f.shoot(QStringLiteral("insights-") + QTest::currentDataTag());
    }

    // Two readings in the window: the empty state 24 points below the usual gap, no cards and no
    // report row; a third brings every card back.
    void emptyState_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void emptyState()
    {
        QFETCH(bool, dark);
        m_f.setDark(dark);
        QVERIFY(m_f.services.readings.removeAll());
        const QDateTime now = m_f.services.calendar.now();
        QVERIFY(m_f.services.readings.insert(makeReading(112, now.addSecs(-3600))));
        QVERIFY(m_f.services.readings.insert(makeReading(164, now.addDays(-2))));
        showInsights();
        QVERIFY(m_f.settle());

        QQuickItem *empty = item("insightsEmpty");
        QVERIFY(empty->isVisible());
        QCOMPARE(rectIn(empty, view()).top(), rectIn(item("rangeSwitch"), view()).bottom() + 16 + 24);
        QCOMPARE(empty->property("message").toString(),
            QStringLiteral(
                "Log a few more readings and your patterns will appear here (we need at least 3)."));
        QVERIFY(!empty->property("showsButton").toBool());
        for (const char *name :
            { "timeInRangeCard", "dayPartsCard", "mealImpactCard", "summaryCard", "reportRow" })
            QVERIFY2(!item(name)->isVisible(), name);
        m_f.shoot(QStringLiteral("insights-empty-") + QTest::currentDataTag());

        QVERIFY(m_f.services.readings.insert(makeReading(98, now.addDays(-3))));
        QVERIFY(item("reportRow")->isVisible());
        QVERIFY(!empty->isVisible());

        QVERIFY(m_f.services.readings.removeAll());
        QVERIFY(m_f.services.readings.insert(m_demo));
    }

    // The segments are one Tab stop, the chosen one, with Left and Right choosing inside; then the
    // report row, then the tab bar (one stop, the selected tab) and the log button. Enter on the
    // report row opens the report sheet, and focus comes back to the row when it closes. In a
    // short window the row scrolls clear of the tab bar first.
    void keyboard()
    {
        m_f.setDark(false);
        m_f.window->resize(390, 600);
        m_main->setSize(QSizeF(390, 600));
        showInsights();
        QVERIFY(m_f.settle());
        auto *flick = view();
        QCOMPARE(flick->property("contentY").toReal(), 0.0);
        QCOMPARE(accessibleName(item("rangeSwitch")), QStringLiteral("Time window"));
        QVERIFY(accessibleName(item("rangeBar")).startsWith(QStringLiteral("Time in range: Low ")));

        m_f.window->contentItem()->forceActiveFocus();
        QStringList order;
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(m_f.window.get(), Qt::Key_Tab);
            order.append(m_f.window->activeFocusItem()->objectName());
        }
        QCOMPARE(order, (QStringList { "rangeWeek", "reportRow", "tab2", "logButton" }));

        for (int i = 0; i < 3; ++i)
            QTest::keyClick(m_f.window.get(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(m_f.window->activeFocusItem()->objectName(), QStringLiteral("rangeWeek"));
        QTest::keyClick(m_f.window.get(), Qt::Key_Right);
        QTest::keyClick(m_f.window.get(), Qt::Key_Right);
        QCOMPARE(model()->property("range").toInt(), 2);
        QCOMPARE(m_f.window->activeFocusItem()->objectName(), QStringLiteral("range90 days"));
        QTest::keyClick(m_f.window.get(), Qt::Key_Left);
        QCOMPARE(model()->property("range").toInt(), 1);
        QCOMPARE(m_f.window->activeFocusItem()->objectName(), QStringLiteral("rangeMonth"));

        QTest::keyClick(m_f.window.get(), Qt::Key_Tab);
        QQuickItem *report = item("reportRow");
        QCOMPARE(m_f.window->activeFocusItem(), report);
        QVERIFY(report->property("visualFocus").toBool());
        // Scrolled at once so that the row sits above the tab bar's room.
        QVERIFY(rectIn(report, flick).bottom() <= flick->height() - 90);
        QVERIFY(flick->property("contentY").toReal() > 0);
        QVERIFY(rectIn(report, flick).top() >= 0);

        QTest::keyClick(m_f.window.get(), Qt::Key_Return);
        QVERIFY(controller()->property("showReport").toBool());
        auto *sheet = findItem(m_main, QStringLiteral("reportSheet"));
        QTRY_VERIFY(sheet->property("content").value<QQuickItem *>());
        QTest::keyClick(m_f.window.get(), Qt::Key_Escape);
        QVERIFY(!controller()->property("showReport").toBool());
        QTRY_COMPARE(m_f.window->activeFocusItem(), report);

        m_f.window->resize(390, 844);
        m_main->setSize(QSizeF(390, 844));
    }
};

QTEST_MAIN(TestInsightsScreen)
#include "tst_insightsscreen.moc"
