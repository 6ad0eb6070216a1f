// The History tab as drawn in the main tabs, on a fixed clock: its measures, and with
// TIVANEL_SCREENS_DIR set, every state written there as a PNG to look at, light and dark: the
// readings, a row mid-swipe, a pinned day header, filtered to nothing, and no readings at all.

#include "app/qmlmodules.h"
#include "data/appsettings.h"
#include "data/readingsmodel.h"
#include "fixedappearance.h"
#include "health/healthkitmanager.h"
#include "logging/historymodel.h"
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

QRectF rectIn(QQuickItem *item, QQuickItem *reference)
{
    return item->mapRectToItem(reference, QRectF(0, 0, item->width(), item->height()));
}

} // namespace

class TestHistoryScreen : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestServices> m_services;
    UnavailableHealthStore m_healthStore;
    HealthKitManager m_health { m_healthStore };
    FixedAppearance m_appearance { false };
    std::unique_ptr<AppContext> m_context;
    std::unique_ptr<Theme> m_theme;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    QQuickItem *m_main = nullptr;

    [[nodiscard]] QQuickItem *history() const { return m_main->property("tabContent").value<QQuickItem *>(); }
    [[nodiscard]] QQuickItem *item(const char *name) const
    {
        return findItem(history(), QLatin1String(name));
    }
    [[nodiscard]] HistoryModel *model() const { return history()->property("model").value<HistoryModel *>(); }
    [[nodiscard]] QQuickItem *list() const { return item("historyList"); }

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

    void shootBoth(const QString &name)
    {
        for (const bool dark : { false, true }) {
            m_appearance.setPrefersDark(dark);
            QVERIFY(settle());
            shoot(name + (dark ? QStringLiteral("-dark") : QStringLiteral("-light")));
        }
        m_appearance.setPrefersDark(false);
    }

    void showHistory()
    {
        m_main->property("controller").value<QObject *>()->setProperty("tab", 1);
        QVERIFY(QTest::qWaitFor([&] { return history() && item("historyHeader"); }));
        QVERIFY(settle());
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
        showHistory();
    }

    void cleanupTestCase()
    {
        delete m_main;
        m_window.reset();
        m_engine.reset();
    }

    // Order matters: first no readings, then a few days of them.
    void noReadings()
    {
        QVERIFY(item("historyEmpty")->isVisible());
        QVERIFY(!list()->isVisible());
        QCOMPARE(
            item("historyEmpty")->property("message").toString(), "Your logged readings will appear here.");
        QVERIFY(!findItem(item("historyEmpty"), QStringLiteral("emptyStateButton"))->isVisible());
        // The header stays, 16 in from the sides and the top.
        QVERIFY(item("searchField")->isVisible());
        const QRectF header = rectIn(item("historyHeader"), history());
        QCOMPARE(header.left(), 16.0);
        QCOMPARE(header.top(), 16.0);
        QCOMPARE(header.right(), history()->width() - 16);
        QVERIFY(findItem(item("searchField"), QStringLiteral("placeholder"))->isVisible());
        // The chips keep the header's inset (their strip stops a focus ring's width outside it,
        // never at the window's edges), 12 points under the search field and over the body.
        const QRectF search = rectIn(item("searchBox"), history());
        const QRectF chip = rectIn(item("chip0"), history());
        const QRectF strip = rectIn(item("chipStrip"), history());
        QCOMPARE(chip.left(), 16.0);
        QCOMPARE(strip.left(), 11.0);
        QCOMPARE(strip.right(), history()->width() - 11);
        QCOMPARE(chip.top() - search.bottom(), 12.0);
        const QRectF body = rectIn(item("historyBody"), history());
        QCOMPARE(body.top() - chip.bottom(), 12.0);
        // The empty state is centred in the whole body.
        QCOMPARE(rectIn(item("historyEmpty"), history()), body);
        shootBoth(QStringLiteral("history-empty"));
    }

    void withReadings()
    {
        const QDateTime now = m_services->calendar.now();
        QList<GlucoseReading> readings;
        const double values[] = { 96, 184, 131, 63, 142, 118, 201, 105, 88, 157, 124, 139, 176, 92, 110 };
        const MealContext meals[] = { MealContext::beforeMeal, MealContext::afterMeal, MealContext::fasting };
        for (int i = 0; i < 15; ++i) {
            GlucoseReading r = makeReading(values[i], now.addSecs(-qint64(i) * 4 * 3600 - 900));
            if (i % 2 == 0)
                r.setMealContext(meals[i % 3]);
            readings.append(r);
        }
        QVERIFY(m_services->readings.insert(readings));
        QVERIFY(settle());
        QVERIFY(list()->isVisible());
        QVERIFY(!item("historyEmpty")->isVisible());
        QCOMPARE(model()->sections().size(), 3);
        QCOMPARE(item("sectionTitle")->property("text").toString(), "March 12, 2024");
        QCOMPARE(item("sectionSummary")->property("text").toString(),
            model()->summary(model()->sections().first()));
        shootBoth(QStringLiteral("history"));
    }

    void rowMidSwipe()
    {
        QQuickItem *row = qobject_cast<QQuickItem *>(
            list()->property("contentItem").value<QQuickItem *>()->childItems().value(1));
        QVERIFY(
            QMetaObject::invokeMethod(list(), "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, 1)));
        QVERIFY(row);
        row->setProperty("revealed", true);
        QVERIFY(findItem(row, QStringLiteral("deleteAction"))->isVisible());
        shootBoth(QStringLiteral("history-swipe"));
        row->setProperty("revealed", false);
    }

    void pinnedHeader()
    {
        // Part way into the second day: its header holds the top while its rows pass under it.
        const int first = model()->sections().at(1).first;
        QVERIFY(
            QMetaObject::invokeMethod(list(), "positionViewAtIndex", Q_ARG(int, first + 1), Q_ARG(int, 0)));
        list()->setProperty("contentY", list()->property("contentY").toReal() + 30);
        QVERIFY(settle());
        bool pinned = false;
        const QString secondTitle = model()->sections().at(1).title;
        for (QQuickItem *child : list()->property("contentItem").value<QQuickItem *>()->childItems()) {
            if (child->objectName() != QLatin1String("sectionHeader") || !child->isVisible())
                continue;
            const QRectF r = rectIn(child, list());
            if (qAbs(r.top()) < 0.5
                && findItem(child, QStringLiteral("sectionTitle"))->property("text") == secondTitle)
                pinned = true;
        }
        QVERIFY(pinned);
        shootBoth(QStringLiteral("history-pinned"));
        list()->setProperty("contentY", 0);
    }

    void filteredToNothing()
    {
        model()->setSearch(QStringLiteral("zzz"));
        QVERIFY(settle());
        QVERIFY(item("historyEmpty")->isVisible());
        QCOMPARE(item("historyEmpty")->property("message").toString(), "No readings match these filters.");
        QVERIFY(findItem(item("historyEmpty"), QStringLiteral("emptyStateButton"))->isVisible());
        QCOMPARE(item("searchField")->property("text").toString(), "zzz");
        shootBoth(QStringLiteral("history-nomatch"));
        model()->clearFilters();
        QCOMPARE(item("searchField")->property("text").toString(), QString());
    }
};

QTEST_MAIN(TestHistoryScreen)

#include "tst_historyscreen.moc"
