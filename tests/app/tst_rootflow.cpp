/*
 * Tests RootFlow, which chooses between the splash, onboarding and the main tabs.
 * RootFlow::resolve puts the splash first while it is showing. After that, onboarding is chosen
 * only for a user who is neither onboarded nor in demo mode. Demo mode is read from SEED_DEMO when
 * a RootFlow is built. Ending the splash, whether by its timer or by finishSplash, happens only
 * once and moves screen() to the next screen. Once a context is set, completing onboarding in the
 * settings switches the screen without any further call.
 */
#include "app/rootflow.h"
#include "data/appsettings.h"
#include "platform/keyvaluesuite.h"
#include "platform/notificationcenter.h"
#include "ui/appcontext.h"

#include <QSignalSpy>
#include <QTest>

using Screen = RootFlow::Screen;
// QTest columns need the enum registered as a metatype before rows of type Screen can be added.
Q_DECLARE_METATYPE(RootFlow::Screen)

class TestRootFlow : public QObject
{
    Q_OBJECT

private slots:
    void rule_data();
    void rule();
    void demoModeFromTheEnvironment_data();
    void demoModeFromTheEnvironment();
    void splashEndsOnceAfterItsTime();
    void finishingOnboardingSwitchesToTheMainTabs();
};

void TestRootFlow::rule_data()
{
    QTest::addColumn<bool>("showSplash");
    QTest::addColumn<bool>("onboarded");
    QTest::addColumn<bool>("demo");
    QTest::addColumn<Screen>("screen");
    // The splash wins even over onboarded and demo.
    QTest::newRow("splash first, whatever follows") << true << true << true << RootFlow::Splash;
    QTest::newRow("first launch") << false << false << false << RootFlow::Onboarding;
    QTest::newRow("onboarded") << false << true << false << RootFlow::MainTabs;
    QTest::newRow("demo skips onboarding") << false << false << true << RootFlow::MainTabs;
    QTest::newRow("onboarded and demo") << false << true << true << RootFlow::MainTabs;
}

void TestRootFlow::rule()
{
    QFETCH(bool, showSplash);
    QFETCH(bool, onboarded);
    QFETCH(bool, demo);
    QFETCH(Screen, screen);
    QCOMPARE(RootFlow::resolve(showSplash, onboarded, demo), screen);
}

void TestRootFlow::demoModeFromTheEnvironment_data()
{
    QTest::addColumn<QByteArray>("value"); // null: unset
    QTest::addColumn<bool>("demo");
    QTest::newRow("unset") << QByteArray() << false;
    QTest::newRow("1") << QByteArray("1") << true;
    // Only the exact text "1" turns on demo mode. "true" does not.
    QTest::newRow("true") << QByteArray("true") << false;
    QTest::newRow("0") << QByteArray("0") << false;
    QTest::newRow("empty") << QByteArray("") << false;
}

void TestRootFlow::demoModeFromTheEnvironment()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, demo);
    if (value.isNull())
        qunsetenv("SEED_DEMO");
    else
        qputenv("SEED_DEMO", value);
    RootFlow flow;
    // The variable is unset right after construction, yet demoMode() must still report it, so it
    // is read only when the RootFlow is built. Unsetting here also keeps it from leaking into
    // other tests.
    qunsetenv("SEED_DEMO");
    QCOMPARE(flow.demoMode(), demo);
    flow.finishSplash();
    QCOMPARE(flow.screen(), demo ? RootFlow::MainTabs : RootFlow::Onboarding);
}

void TestRootFlow::splashEndsOnceAfterItsTime()
{
    RootFlow flow;
    // 1150 ms is the default splash time. It is shortened to 20 ms below so the test runs fast.
    QCOMPARE(flow.splashMilliseconds(), 1150);
    QVERIFY(flow.showSplash());
    QCOMPARE(flow.screen(), RootFlow::Splash);

    flow.setSplashMilliseconds(20);
    QSignalSpy ended(&flow, &RootFlow::showSplashChanged);
    flow.start();
    // start() does not end the splash straight away. The spy then waits up to 5 s for the timer.
    QVERIFY(flow.showSplash()); // not before its time
    QVERIFY(ended.wait(5000));
    QVERIFY(!flow.showSplash());

    // Never comes back: neither a second start nor a second finish.
    flow.start();
    flow.finishSplash();
    QTest::qWait(50);
    // A second start() and a later finishSplash() emit nothing more, so the splash never comes
    // back.
    QCOMPARE(ended.count(), 1);
    QVERIFY(!flow.showSplash());
}

void TestRootFlow::finishingOnboardingSwitchesToTheMainTabs()
{
    InMemoryKeyValueSuite defaults;
    AppSettings settings(defaults);
    AppContext::Services services;
    services.settings = &settings;
    AppContext context(services);

    RootFlow flow;
    flow.setDemoMode(false);
    flow.setContext(&context);
    // Before the splash ends, nextScreen() already names where it will go.
    QCOMPARE(flow.nextScreen(), RootFlow::Onboarding);
    flow.finishSplash();
    QCOMPARE(flow.screen(), RootFlow::Onboarding);

    QSignalSpy changed(&flow, &RootFlow::screenChanged);
    settings.setHasCompletedOnboarding(true);
    // Only the change to the settings, with no call on the flow, emits one screenChanged and moves
    // the flow to the main tabs.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(flow.screen(), RootFlow::MainTabs);
}

QTEST_GUILESS_MAIN(TestRootFlow)
#include "tst_rootflow.moc"
