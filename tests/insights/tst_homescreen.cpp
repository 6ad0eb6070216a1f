// The Home screen as drawn, on a fixed clock: the measures that give it its look, with data and on
// first run, at the usual width and at the narrowest. With TIVANEL_SCREENS_DIR set, every state is
// also written there as a PNG to look at (light and dark, scrolled to the top and to the bottom).

#include "app/qmlmodules.h"
#include "data/appsettings.h"
#include "data/readingsmodel.h"
#include "fixedappearance.h"
#include "health/healthkitmanager.h"
#include "platform/fonts.h"
#include "readings.h"
#include "testservices.h"
#include "ui/appcontext.h"
#include "ui/appqml.h"
#include "ui/theme.h"

#include <QDir>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <memory>

namespace {

const QTimeZone newYork("America/New_York");

QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

QList<QQuickItem *> findAll(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> out;
    if (!root)
        return out;
    if (root->objectName() == name)
        out.append(root);
    for (QQuickItem *child : root->childItems())
        out.append(findAll(child, name));
    return out;
}

QRectF rectIn(QQuickItem *item, QQuickItem *reference)
{
    return item->mapRectToItem(reference, QRectF(0, 0, item->width(), item->height()));
}

} // namespace

class TestHomeScreen : public QObject
{
    Q_OBJECT

private:
    // A Tuesday afternoon, so that the pictures never change.
    std::unique_ptr<TestServices> m_services;
    UnavailableHealthStore m_healthStore;
    HealthKitManager m_health { m_healthStore };
    FixedAppearance m_appearance { false };
    std::unique_ptr<AppContext> m_context;
    std::unique_ptr<Theme> m_theme;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    QQuickItem *m_main = nullptr;

    [[nodiscard]] QQuickItem *home() const { return m_main->property("tabContent").value<QQuickItem *>(); }
    [[nodiscard]] QQuickItem *item(const char *name) const { return findItem(home(), QLatin1String(name)); }
    [[nodiscard]] QRectF rect(const char *name) const
    {
        return rectIn(item(name), home()->property("contentItem").value<QQuickItem *>());
    }

    // Waits until animations are over: the window draws the same picture for 150 ms on end.
    bool settle()
    {
        QImage last = m_window->grabWindow();
        QElapsedTimer sameSince;
        sameSince.start();
        return QTest::qWaitFor(
            [&] {
                const QImage now = m_window->grabWindow();
                if (now != last) {
                    last = now;
                    sameSince.restart();
                }
                return sameSince.elapsed() >= 150;
            },
            10000);
    }

    void shoot(const QString &name)
    {
        const QImage image = m_window->grabWindow();
        QVERIFY(!image.isNull());
        const QString dir = qEnvironmentVariable("TIVANEL_SCREENS_DIR");
        if (!dir.isEmpty()) {
            QDir().mkpath(dir);
            QVERIFY(image.save(dir + QLatin1Char('/') + name + QStringLiteral(".png")));
        }
    }

    // Light and dark, at the top and scrolled to the bottom.
    void shootBoth(const QString &name)
    {
        for (const bool dark : { false, true }) {
            m_appearance.setPrefersDark(dark);
            const QString scheme = dark ? QStringLiteral("-dark") : QStringLiteral("-light");
            home()->setProperty("contentY", 0);
            QVERIFY(settle());
            shoot(name + scheme);
            const qreal end = home()->property("contentHeight").toReal() - home()->height();
            if (end > 0) {
                home()->setProperty("contentY", end);
                QVERIFY(settle());
                shoot(name + QStringLiteral("-bottom") + scheme);
            }
        }
        m_appearance.setPrefersDark(false);
        home()->setProperty("contentY", 0);
    }

    void resize(int width)
    {
        m_window->resize(width, 844);
        m_main->setSize(QSizeF(width, 844));
        QVERIFY(settle());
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
        QQuickStyle::setStyle(QStringLiteral("Basic"));
        Fonts::load();
        m_services = std::make_unique<TestServices>(QDateTime(QDate(2024, 3, 12), QTime(14, 41), newYork));
        QVERIFY(m_services->store);
        m_services->settings.setHasCompletedOnboarding(true);
        m_context = std::make_unique<AppContext>(m_services->contextServices(&m_health));
        m_theme = std::make_unique<Theme>(&m_services->settings, &m_appearance);
        registerAppSingletons(m_context.get(), m_theme.get());

        m_engine = std::make_unique<QQmlEngine>();
        addTivanelImportPath(*m_engine);
        QQmlComponent component(m_engine.get());
        component.setData(
            "import QtQuick\nimport Tivanel.App\nMainTabView { width: 390; height: 844; shown: true }",
            QUrl());
        m_main = qobject_cast<QQuickItem *>(component.create());
        QVERIFY2(m_main, qPrintable(component.errorString()));
        m_window = std::make_unique<QQuickWindow>();
        m_window->resize(390, 844);
        m_main->setParentItem(m_window->contentItem());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QVERIFY(QTest::qWaitFor([&] { return home() && item("homeEmpty"); }));
    }

    void cleanupTestCase()
    {
        delete m_main;
        m_window.reset();
        m_engine.reset();
    }

    // Order matters from here on: first run, then the readings of a few days.
    void firstRun()
    {
        QVERIFY(settle());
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
        const QDateTime now = m_services->calendar.now();
        QList<GlucoseReading> readings;
        const double today[] = { 96, 184, 131, 63, 142 };
        for (int i = 0; i < 5; ++i)
            readings.append(makeReading(today[i], now.addSecs(-qint64(5 - i) * 7200 - 600)));
        for (int day = 1; day <= 5; ++day)
            readings.append(makeReading(110 + day * 7, now.addDays(-day)));
        readings.last().setMealContext(MealContext::beforeMeal);
        readings[3].setMealContext(MealContext::afterMeal);
        QVERIFY(m_services->readings.insert(readings));
        QVERIFY(settle());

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
        QCOMPARE(item("streakChip")->property("color").value<QColor>(), m_theme->cardFill());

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
