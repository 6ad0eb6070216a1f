// The onboarding pages as drawn, light and dark: the measures that give them their look (the
// dots, the button, the page frame) and, with TIVANEL_SCREENS_DIR set, every page as a PNG,
// the taste page before and after its try-it button.

#include "app/qmlmodules.h"
#include "data/appsettings.h"
#include "fixedappearance.h"
#include "health/healthkitmanager.h"
#include "platform/fonts.h"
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

const char *const pageNames[] = { "welcome", "setup", "taste", "insights", "permissions" };

} // namespace

class TestOnboardingScreens : public QObject
{
    Q_OBJECT

private:
    TestServices m_services { QDateTime(QDate(2024, 3, 12), QTime(14, 41), QTimeZone("America/New_York")) };
    UnavailableHealthStore m_healthStore;
    HealthKitManager m_health { m_healthStore };
    FixedAppearance m_appearance { false };
    std::unique_ptr<AppContext> m_context;
    std::unique_ptr<Theme> m_theme;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    QQuickItem *m_flow = nullptr;

    QObject *model() const { return m_flow->property("model").value<QObject *>(); }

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

    // A fresh flow, as the root view builds it on a first launch.
    void build()
    {
        delete m_flow;
        QQmlComponent component(m_engine.get());
        component.setData(
            "import QtQuick\nimport Tivanel.Onboarding\nOnboardingFlow { width: 390; height: 844 }", QUrl());
        m_flow = qobject_cast<QQuickItem *>(component.create());
        QVERIFY2(m_flow, qPrintable(component.errorString()));
        m_flow->setParentItem(m_window->contentItem());
    }

private slots:
    void initTestCase()
    {
        QQuickStyle::setStyle(QStringLiteral("Basic"));
        Fonts::load();
        m_context = std::make_unique<AppContext>(m_services.contextServices(&m_health));
        m_theme = std::make_unique<Theme>(&m_services.settings, &m_appearance);
        registerAppSingletons(m_context.get(), m_theme.get());
        m_engine = std::make_unique<QQmlEngine>();
        addTivanelImportPath(*m_engine);
        m_window = std::make_unique<QQuickWindow>();
        m_window->resize(390, 844);
        m_window->setColor(Qt::black);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanupTestCase()
    {
        delete m_flow;
        m_window.reset();
        m_engine.reset();
    }

    void pages_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void pages()
    {
        QFETCH(bool, dark);
        m_appearance.setPrefersDark(dark);
        m_services.settings.setDiabetesType(std::nullopt);
        m_services.settings.setUnit(GlucoseUnit::mgdL);
        build();
        const QString suffix = dark ? QStringLiteral("-dark") : QStringLiteral("-light");

        QQuickItem *dots = findItem(m_flow, QStringLiteral("progressDots"));
        QQuickItem *button = findItem(m_flow, QStringLiteral("onboardingButton"));
        QVERIFY(dots && button);
        for (int step = 0; step < 5; ++step) {
            model()->setProperty("step", step);
            QVERIFY(settle());
            // Dots centred 16 below the top; the button 16 in from the sides and 20 above the bottom.
            const QRectF d = rectIn(dots, m_flow);
            QCOMPARE(d.top(), 16.0);
            QCOMPARE(d.center().x(), 195.0);
            const QRectF b = rectIn(button, m_flow);
            QCOMPARE(b.left(), 16.0);
            QCOMPARE(b.right(), 390.0 - 16);
            QCOMPARE(b.bottom(), 844.0 - 20);
            // The page shown is the step's, its title 20 in and above the button.
            QQuickItem *pager = findItem(m_flow, QStringLiteral("onboardingPager"));
            QCOMPARE(pager->property("currentIndex").toInt(), step);
            QQuickItem *page = findItem(m_flow, QLatin1String(pageNames[step]) + QStringLiteral("Step"));
            QVERIFY(page);
            QQuickItem *title = findItem(page, QStringLiteral("stepTitle"));
            QCOMPARE(rectIn(title, m_flow).left(), 20.0);
            QVERIFY(rectIn(title, m_flow).bottom() < b.top());
            if (step == 1) {
                // Chosen as the test's user would: mmol/L and Type 1.
                model()->setProperty("unitIndex", 1);
                QMetaObject::invokeMethod(model(), "toggleChip", Q_ARG(int, 0));
                QVERIFY(settle());
            }
            shoot(QStringLiteral("onboarding-") + QLatin1String(pageNames[step]) + suffix);
            if (step == 2) {
                QQuickItem *chart = findItem(page, QStringLiteral("demoChart"));
                QMetaObject::invokeMethod(model(), "tryIt");
                // The reading lands on the spring, not at once.
                QVERIFY(chart->property("changeProgress").toDouble() < 1);
                QVERIFY(settle());
                QCOMPARE(chart->property("changeProgress").toDouble(), 1.0);
                QCOMPARE(chart->property("count").toInt(), 3);
                QVERIFY(findItem(page, QStringLiteral("demoPill"))->isVisible());
                shoot(QStringLiteral("onboarding-taste-tried") + suffix);
            }
        }
    }
};

QTEST_MAIN(TestOnboardingScreens)
#include "tst_onboardingscreens.moc"
