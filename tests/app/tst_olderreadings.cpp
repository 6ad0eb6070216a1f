// The screens that wait for the older readings (History, Home's Month chart, a long streak's
// chip), when those cannot be read: after the retries each says "Couldn't load older readings."
// where its loading line was, with "Try again", which loads them once the store reads again.
// With TIVANEL_SCREENS_DIR set, History and Home in that state are written there as PNGs.

#include "app/qmlmodules.h"
#include "data/appsettings.h"
#include "data/readingsmodel.h"
#include "fixedappearance.h"
#include "health/healthkitmanager.h"
#include "platform/fonts.h"
#include "readings.h"
#include "readingsfault.h"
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
#include <QRegularExpression>
#include <QTest>
#include <memory>

using namespace std::chrono_literals;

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

} // namespace

class TestOlderReadings : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestServices> m_services;
    std::unique_ptr<ReadingsModel> m_staged;
    UnavailableHealthStore m_healthStore;
    HealthKitManager m_health { m_healthStore };
    FixedAppearance m_appearance { false };
    std::unique_ptr<AppContext> m_context;
    std::unique_ptr<Theme> m_theme;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    QQuickItem *m_main = nullptr;

    [[nodiscard]] QQuickItem *tab() const { return m_main->property("tabContent").value<QQuickItem *>(); }
    [[nodiscard]] QQuickItem *item(const char *name) const { return findItem(tab(), QLatin1String(name)); }

    void showTab(int index)
    {
        m_main->property("controller").value<QObject *>()->setProperty("tab", index);
        QVERIFY(QTest::qWaitFor([&] { return tab() != nullptr; }));
        QVERIFY(settle());
    }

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

    void shootBoth(const QString &name)
    {
        const QString dir = qEnvironmentVariable("TIVANEL_SCREENS_DIR");
        for (const bool dark : { false, true }) {
            m_appearance.setPrefersDark(dark);
            QVERIFY(settle());
            const QImage image = m_window->grabWindow();
            QVERIFY(!image.isNull());
            if (!dir.isEmpty()) {
                QDir().mkpath(dir);
                QVERIFY(image.save(dir + QLatin1Char('/') + name + (dark ? "-dark" : "-light") + ".png"));
            }
        }
        m_appearance.setPrefersDark(false);
    }

    // The note inside `holder` says it failed and offers to try again.
    void expectFailure(QQuickItem *holder)
    {
        QVERIFY(holder);
        QTRY_VERIFY(holder->isVisible());
        QQuickItem *text = findItem(holder, QStringLiteral("olderReadingsText"));
        QQuickItem *retry = findItem(holder, QStringLiteral("olderReadingsRetry"));
        QVERIFY(text && retry);
        QCOMPARE(text->property("text").toString(), "Couldn't load older readings.");
        QVERIFY(retry->isVisible());
        QCOMPARE(retry->property("title").toString(), "Try again");
    }

private slots:
    void initTestCase()
    {
        QQuickStyle::setStyle(QStringLiteral("Basic"));
        Fonts::load();
        m_services = std::make_unique<TestServices>(QDateTime(QDate(2024, 3, 12), QTime(14, 41), newYork));
        QVERIFY(m_services->store);
        m_services->settings.setHasCompletedOnboarding(true);
        // Five readings a day for 60 days: a 60-day streak, of which only the last 20 days are
        // loaded at start (the week asked for, topped up to the minimum of readings).
        const QDateTime now = m_services->calendar.now();
        QList<GlucoseReading> readings;
        for (int day = 0; day < 60; ++day) {
            for (int hour : { 1, 3, 5, 7, 9 })
                readings.append(
                    makeReading(90 + (day * 13 + hour) % 90, now.addDays(-day).addSecs(-hour * 3600)));
        }
        QVERIFY(m_services->readings.insert(readings));
        m_staged = std::make_unique<ReadingsModel>(*m_services->store, now.addDays(-7));
        QVERIFY(!m_staged->olderLoaded());
        m_staged->setOlderRetryDelays({ 10ms, 10ms, 10ms });

        AppContext::Services services = m_services->contextServices(&m_health);
        services.readings = m_staged.get();
        m_context = std::make_unique<AppContext>(services);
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

        // The store cannot be read when the older readings are asked for, nor on any retry.
        QVERIFY(setReadingsReadable(m_services->dir.filePath(QStringLiteral("readings.sqlite")), false));
        for (int attempt = 0; attempt < 4; ++attempt)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("older readings could not be loaded"));
        m_staged->loadOlder(50);
        QTRY_VERIFY_WITH_TIMEOUT(m_staged->olderLoadFailed(), 10000);
    }

    void cleanupTestCase()
    {
        delete m_main;
        m_window.reset();
        m_engine.reset();
        m_context.reset();
        m_staged.reset();
    }

    void home()
    {
        showTab(0);
        // The streak reaches past the loaded week: no chip, but the failure where it would be.
        QVERIFY(!item("streakChip")->isVisible());
        expectFailure(item("streakLoading"));
        // The Month chart reaches past it too.
        QQuickItem *chart = item("homeChartCard");
        chart->property("model").value<QObject *>()->setProperty("range", 2);
        expectFailure(item("homeChartLoading"));
        shootBoth(QStringLiteral("home-older-failed"));
    }

    void history()
    {
        showTab(1);
        expectFailure(item("loadingOlder"));
        QVERIFY(QMetaObject::invokeMethod(item("historyList"), "positionViewAtEnd"));
        shootBoth(QStringLiteral("history-older-failed"));
    }

    // "Try again" once the store reads again: everything loads, and every note goes.
    void tryAgain()
    {
        QVERIFY(setReadingsReadable(m_services->dir.filePath(QStringLiteral("readings.sqlite")), true));
        QQuickItem *retry = findItem(item("loadingOlder"), QStringLiteral("olderReadingsRetry"));
        QVERIFY(QMetaObject::invokeMethod(retry, "tapped"));
        QTRY_VERIFY_WITH_TIMEOUT(m_staged->olderLoaded(), 20000);
        QTRY_VERIFY(!item("loadingOlder")->isVisible());
        showTab(0);
        QVERIFY(item("streakChip")->isVisible());
        QCOMPARE(findItem(item("streakChip"), QStringLiteral("streakText"))->property("text").toString(),
            "60 days");
        QVERIFY(!item("streakLoading")->isVisible());
        QVERIFY(!item("homeChartLoading")->isVisible());
    }
};

QTEST_MAIN(TestOlderReadings)

#include "tst_olderreadings.moc"
