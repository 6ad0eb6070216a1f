// The Home screen as drawn, on a fixed clock: the measures that give it its look, with data and on
// first run, at the usual width and at the narrowest. With TIVANEL_SCREENS_DIR set, every state is
// also written there as a PNG to look at (light and dark, scrolled to the top and to the bottom).

#include "data/appsettings.h"
#include "data/readingsmodel.h"
#include "readings.h"
#include "screenfixture.h"

#include <QGuiApplication>
#include <QTest>

class TestHomeScreen : public QObject
{
    Q_OBJECT

private:
    ScreenFixture m_f;
    QQuickItem *m_main = nullptr;

    [[nodiscard]] QQuickItem *home() const { return m_main->property("tabContent").value<QQuickItem *>(); }
    [[nodiscard]] QQuickItem *item(const char *name) const { return findItem(home(), QLatin1String(name)); }
    [[nodiscard]] QRectF rect(const char *name) const
    {
        return rectIn(item(name), home()->property("contentItem").value<QQuickItem *>());
    }

    // Light and dark, at the top and scrolled to the bottom.
    void shootBoth(const QString &name)
    {
        for (const bool dark : { false, true }) {
            m_f.appearance.setPrefersDark(dark);
            const QString scheme = dark ? QStringLiteral("-dark") : QStringLiteral("-light");
            home()->setProperty("contentY", 0);
            QVERIFY(m_f.settle());
            m_f.shoot(name + scheme);
            const qreal end = home()->property("contentHeight").toReal() - home()->height();
            if (end > 0) {
                home()->setProperty("contentY", end);
                QVERIFY(m_f.settle());
                m_f.shoot(name + QStringLiteral("-bottom") + scheme);
            }
        }
        m_f.appearance.setPrefersDark(false);
        home()->setProperty("contentY", 0);
    }

    void resize(int width)
    {
        m_f.window->resize(width, 844);
        m_main->setSize(QSizeF(width, 844));
        QVERIFY(m_f.settle());
    }

    // Sections 16 apart, 16 in from both sides; the tab bar's 90 points of room at the end.
    void checkColumn(const QList<const char *> &sections)
    {
        const qreal width = home()->width();
        for (const char *name : sections) {
            const QRectF r = rect(name);
            QCOMPARE(r.left(), 16.0);
            QCOMPARE(r.right(), width - 16);
        }
        for (qsizetype i = 1; i < sections.size(); ++i)
            QCOMPARE(rect(sections[i]).top() - rect(sections[i - 1]).bottom(), 16.0);
        QCOMPARE(rect(sections.first()).top(), 16.0);
        QCOMPARE(home()->property("contentHeight").toReal() - rect(sections.last()).bottom(), 16.0 + 90.0);
    }

private slots:
    void initTestCase()
    {
        ScreenFixture::setUpQuick();
        m_main = m_f.showMainTabs();
        QVERIFY2(m_main, qPrintable(m_f.error));
        QVERIFY(QTest::qWaitFor([&] { return home() && item("homeEmpty"); }));
    }

    void cleanupTestCase() { m_f.tearDown(m_main); }

    // Order matters from here on: first run, then the readings of a few days.
    void firstRun()
    {
        QVERIFY(m_f.settle());
        QVERIFY(item("homeEmpty")->isVisible());
        QVERIFY(!item("latestCard")->isVisible());
        QVERIFY(!item("streakChip")->isVisible());
        QVERIFY(!item("recentSection")->isVisible());
        checkColumn({ "homeHeader", "homeEmpty", "homeChartCard", "todayTiles" });
        QCOMPARE(item("greeting")->property("text").toString(), "Good afternoon");
        QCOMPARE(item("dateLine")->property("text").toString(), "Tuesday, Mar 12");
        QVERIFY(findItem(item("homeEmpty"), QStringLiteral("emptyStateButton"))->isVisible());
        shootBoth(QStringLiteral("home-empty"));
    }

    void withReadings()
    {
        // Today, and one a day for the five days before: a streak of six.
        const QDateTime now = m_f.services.calendar.now();
        QList<GlucoseReading> readings;
        const double today[] = { 96, 184, 131, 63, 142 };
        for (int i = 0; i < 5; ++i)
            readings.append(makeReading(today[i], now.addSecs(-qint64(5 - i) * 7200 - 600)));
        for (int day = 1; day <= 5; ++day)
            readings.append(makeReading(110 + day * 7, now.addDays(-day)));
        readings.last().setMealContext(MealContext::beforeMeal);
        readings[3].setMealContext(MealContext::afterMeal);
        QVERIFY(m_f.services.readings.insert(readings));
        QVERIFY(m_f.settle());

        QVERIFY(!item("homeEmpty")->isVisible());
        checkColumn({ "homeHeader", "latestCard", "homeChartCard", "todayTiles", "recentSection" });

        // Header: the greeting over the date, 2 apart, in their fonts; the chip at the right edge.
        QCOMPARE(item("greeting")->property("font").value<QFont>().pixelSize(), 28);
        QCOMPARE(item("greeting")->property("font").value<QFont>().weight(), int(QFont::Bold));
        QCOMPARE(item("dateLine")->property("font").value<QFont>().pixelSize(), 14);
        QCOMPARE(rect("dateLine").top() - rect("greeting").bottom(), 2.0);
        QVERIFY(item("streakChip")->isVisible());
        QCOMPARE(item("streakText")->property("text").toString(), "6 days");
        const QRectF chip = rect("streakChip");
        QCOMPARE(chip.right(), home()->width() - 16);
        QCOMPARE(chip.top(), 16.0);
        QCOMPARE(chip.height(), rect("streakText").height() + 14);
        QCOMPARE(item("streakChip")->property("color").value<QColor>(), m_f.theme->cardFill());

        // The latest value and its unit on one baseline, 6 apart; the pill top right.
        QCOMPARE(item("latestValue")->property("text").toString(), "142");
        QCOMPARE(item("latestValue")->property("font").value<QFont>().pixelSize(), 52);
        const QRectF value = rect("latestValue");
        const QRectF unit = rect("latestUnit");
        QCOMPARE(unit.left() - value.right(), 6.0);
        QCOMPARE(value.top() + item("latestValue")->baselineOffset(),
            unit.top() + item("latestUnit")->baselineOffset());
        QCOMPARE(item("latestRelative")->property("text").toString(), "2 hours ago");
        QCOMPARE(rect("latestPill").right(), rect("latestCard").right() - 20);
        QCOMPARE(rect("latestPill").top(), rect("latestCard").top() + 20);

        // Four equal tiles, two by two, 12 apart.
        const QRectF tir = rect("tileTimeInRange");
        const QRectF average = rect("tileAverage");
        const QRectF out = rect("tileOutOfRange");
        const QRectF count = rect("tileReadingsToday");
        QCOMPARE(tir.width(), average.width());
        QCOMPARE(out.size(), count.size());
        QCOMPARE(average.left() - tir.right(), 12.0);
        QCOMPARE(out.top() - tir.bottom(), 12.0);
        QCOMPARE(findItem(item("tileTimeInRange"), QStringLiteral("tileValue"))->property("text").toString(),
            "60%");
        QCOMPARE(
            findItem(item("tileReadingsToday"), QStringLiteral("tileValue"))->property("text").toString(),
            "5");

        // Recent: three rows 12 apart under the header, each 16 in.
        const QList<QQuickItem *> values = findAll(item("recentSection"), QStringLiteral("rowValue"));
        QCOMPARE(values.size(), 3);
        QCOMPARE(values[0]->property("text").toString(), "142");
        QCOMPARE(values[2]->property("text").toString(), "131");
        const QList<QQuickItem *> dots = findAll(item("recentSection"), QStringLiteral("statusDot"));
        QCOMPARE(dots[1]->property("color").value<QColor>(), Theme::statusColor(RangeStatus::low));
        QCOMPARE(rectIn(dots[0], home()).width(), 12.0);
        QQuickItem *firstRow = dots[0]->parentItem()->parentItem();
        QQuickItem *secondRow = dots[1]->parentItem()->parentItem();
        QCOMPARE(rectIn(secondRow, home()).top() - rectIn(firstRow, home()).bottom(), 12.0);
        QCOMPARE(rectIn(dots[0], firstRow).left(), 16.0);
        // The value sits 16 after the dot, with or without a meal beside it.
        for (qsizetype i = 0; i < 3; ++i)
            QCOMPARE(rectIn(values[i], home()).left() - rectIn(dots[i], home()).right(), 16.0);
        shootBoth(QStringLiteral("home"));
    }

    // At the narrowest window nothing overlaps and nothing leaves the screen.
    void narrowest()
    {
        resize(320);
        checkColumn({ "homeHeader", "latestCard", "homeChartCard", "todayTiles", "recentSection" });
        QVERIFY(rect("greeting").right() <= rect("streakChip").left());
        QVERIFY(rect("latestUnit").right() <= rect("latestPill").left());
        QVERIFY(rect("tileTimeInRange").width() >= 10);
        // Every tile label stays whole, on a second line where it must.
        for (const char *tile : { "tileTimeInRange", "tileAverage", "tileOutOfRange", "tileReadingsToday" }) {
            for (QQuickItem *child : item(tile)->childItems().first()->childItems()) {
                if (child->property("truncated").isValid())
                    QVERIFY2(!child->property("truncated").toBool(), tile);
            }
        }
        shootBoth(QStringLiteral("home-320"));
        resize(390);
    }
};

int main(int argc, char **argv)
{
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    TestHomeScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_homescreen.moc"
