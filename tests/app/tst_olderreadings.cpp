// The screens that wait for the older readings (History, Home's Month chart, a long streak's
// chip), when those cannot be read: after the retries each says "Couldn't load older readings."
// where its loading line was, with "Try again", which loads them once the store reads again.
// With TIVANEL_SCREENS_DIR set, History and Home in that state are written there as PNGs.

#include "data/appsettings.h"
#include "data/readingsmodel.h"
#include "readings.h"
#include "readingsfault.h"
#include "screenfixture.h"

#include <QRegularExpression>
#include <QTest>
#include <memory>

using namespace std::chrono_literals;

class TestOlderReadings : public QObject
{
    Q_OBJECT

private:
    ScreenFixture m_f;
    std::unique_ptr<ReadingsModel> m_staged;
    QQuickItem *m_main = nullptr;

    [[nodiscard]] QQuickItem *tab() const { return m_main->property("tabContent").value<QQuickItem *>(); }
    [[nodiscard]] QQuickItem *item(const char *name) const { return findItem(tab(), QLatin1String(name)); }

    void showTab(int index)
    {
        m_main->property("controller").value<QObject *>()->setProperty("tab", index);
        QVERIFY(QTest::qWaitFor([&] { return tab() != nullptr; }));
        QVERIFY(m_f.settle());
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
        ScreenFixture::setUpQuick();
        TestServices &services = m_f.services;
        QVERIFY(services.store);
        services.settings.setHasCompletedOnboarding(true);
        // Five readings a day for 60 days: a 60-day streak, of which only the last 20 days are
        // loaded at start (the week asked for, topped up to the minimum of readings).
        const QDateTime now = services.calendar.now();
        QList<GlucoseReading> readings;
        for (int day = 0; day < 60; ++day) {
            for (int hour : { 1, 3, 5, 7, 9 })
                readings.append(
                    makeReading(90 + (day * 13 + hour) % 90, now.addDays(-day).addSecs(-hour * 3600)));
        }
        QVERIFY(services.readings.insert(readings));
        m_staged = std::make_unique<ReadingsModel>(*services.store, now.addDays(-7));
        QVERIFY(!m_staged->olderLoaded());
        m_staged->setOlderRetryDelays({ 10ms, 10ms, 10ms });

        AppContext::Services staged = services.contextServices(&m_f.health);
        staged.readings = m_staged.get();
        m_f.start(staged);
        m_main = m_f.show(ScreenFixture::mainTabs);
        QVERIFY2(m_main, qPrintable(m_f.error));

        // The store cannot be read when the older readings are asked for, nor on any retry.
        QVERIFY(setReadingsReadable(services.dir.filePath(QStringLiteral("readings.sqlite")), false));
        for (int attempt = 0; attempt < 4; ++attempt)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("older readings could not be loaded"));
        m_staged->loadOlder(50);
        QTRY_VERIFY_WITH_TIMEOUT(m_staged->olderLoadFailed(), 10000);
    }

    void cleanupTestCase()
    {
        m_f.tearDown(m_main);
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
        m_f.shootBoth(QStringLiteral("home-older-failed"));
    }

    void history()
    {
        showTab(1);
        expectFailure(item("loadingOlder"));
        QVERIFY(QMetaObject::invokeMethod(item("historyList"), "positionViewAtEnd"));
        m_f.shootBoth(QStringLiteral("history-older-failed"));
    }

    // "Try again" once the store reads again: everything loads, and every note goes.
    void tryAgain()
    {
        QVERIFY(setReadingsReadable(m_f.services.dir.filePath(QStringLiteral("readings.sqlite")), true));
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
