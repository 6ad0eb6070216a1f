// The onboarding pages as drawn, light and dark: the measures that give them their look (the
// dots, the button, the page frame) and, with TIVANEL_SCREENS_DIR set, every page as a PNG,
// the taste page before and after its try-it button.

#include "data/appsettings.h"
#include "screenfixture.h"

#include <QTest>

namespace {

const char *const pageNames[] = { "welcome", "setup", "taste", "insights", "permissions" };

} // namespace

class TestOnboardingScreens : public QObject
{
    Q_OBJECT

private:
    ScreenFixture m_f;
    QQuickItem *m_flow = nullptr;

    QObject *model() const { return m_flow->property("model").value<QObject *>(); }

    // A fresh flow, as the root view builds it on a first launch.
    void build()
    {
        delete m_flow;
        m_flow = m_f.create(
            "import QtQuick\nimport Tivanel.Onboarding\nOnboardingFlow { width: 390; height: 844 }");
        QVERIFY2(m_flow, qPrintable(m_f.error));
        m_flow->setParentItem(m_f.window->contentItem());
    }

private slots:
    void initTestCase()
    {
        ScreenFixture::setUpQuick();
        m_f.start();
        QVERIFY(m_f.openWindow());
    }

    void cleanupTestCase() { m_f.tearDown(m_flow); }

    void pages_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void pages()
    {
        QFETCH(bool, dark);
        m_f.appearance.setPrefersDark(dark);
        m_f.services.settings.setDiabetesType(std::nullopt);
        m_f.services.settings.setUnit(GlucoseUnit::mgdL);
        build();
        const QString suffix = dark ? QStringLiteral("-dark") : QStringLiteral("-light");

        QQuickItem *dots = findItem(m_flow, QStringLiteral("progressDots"));
        QQuickItem *button = findItem(m_flow, QStringLiteral("onboardingButton"));
        QVERIFY(dots && button);
        for (int step = 0; step < 5; ++step) {
            model()->setProperty("step", step);
            QVERIFY(m_f.settle());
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
                QVERIFY(m_f.settle());
            }
            m_f.shoot(QStringLiteral("onboarding-") + QLatin1String(pageNames[step]) + suffix);
            if (step == 2) {
                QQuickItem *chart = findItem(page, QStringLiteral("demoChart"));
                QMetaObject::invokeMethod(model(), "tryIt");
                // The reading lands on the spring, not at once.
                QVERIFY(chart->property("changeProgress").toDouble() < 1);
                QVERIFY(m_f.settle());
                QCOMPARE(chart->property("changeProgress").toDouble(), 1.0);
                QCOMPARE(chart->property("count").toInt(), 3);
                QVERIFY(findItem(page, QStringLiteral("demoPill"))->isVisible());
                m_f.shoot(QStringLiteral("onboarding-taste-tried") + suffix);
            }
        }
    }
};

QTEST_MAIN(TestOnboardingScreens)
#include "tst_onboardingscreens.moc"
