/*
 * Exercises the startup task that runs when the main screen opens: it reads the demo and
 * screenshot environment variables, seeds demo readings, stores demo reminders, writes the widget
 * snapshot and reschedules reminder notifications. Most tests build a Fixture of faked services
 * with a pinned clock and a midpoint random source, call runStartupTask with a chosen environment,
 * and check the returned StartupOutcome against the store, the settings, the notification center
 * and the snapshot writer. Other tests drive MainTabController, which runs the task itself from
 * the real process environment and must apply its outcome once per screen. One test uses the real
 * AppServices on the scratch profile to see the snapshot and reload marker reach disk when the
 * services are destroyed.
 */
#include "app/appservices.h"
#include "app/maintabcontroller.h"
#include "app/startuptask.h"
#include "data/appsettings.h"
#include "data/demoseed.h"
#include "data/readingsmodel.h"
#include "data/readingstore.h"
#include "fixedappearance.h"
#include "platform/calendarservice.h"
#include "platform/haptics.h"
#include "platform/keyvaluesuite.h"
#include "platform/notificationcenter.h"
#include "platform/paths.h"
#include "readings.h"
#include "reminders/reminderscheduler.h"
#include "testservices.h"
#include "ui/appcontext.h"
#include "widgetbridge/tivanelsnapshot.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

namespace {

// The middle of every range: demo data that is the same at every run.
class MiddleRandom final : public RandomSource
{
public:
    // Worked example: uniformReal(60, 180) gives 120.0, so every demo value lands on the same
    // number each run.
    double uniformReal(double low, double high) override { return (low + high) / 2; }
    // Integer division truncates toward zero: uniformInt(1, 4) gives 2, and uniformInt(-3, 0)
    // gives -1.
    int uniformInt(int low, int high) override { return (low + high) / 2; }
};

// Starts from an empty environment, not the system one, so variables set in the shell that runs
// the tests cannot leak into a case; a test names only the variables it needs.
QProcessEnvironment environment(std::initializer_list<std::pair<QString, QString>> values)
{
    QProcessEnvironment env;
    // insert replaces an existing key, so a repeated key keeps its last value.
    for (const auto &[key, value] : values)
        env.insert(key, value);
    return env;
}

// Only label and hour are set; id, minute, weekdays and the enabled flag keep what
// Reminder::makeNew gives, and the tests counting seven weekly requests rely on that weekday
// default meaning every day.
Reminder reminder(const QString &label, int hour)
{
    Reminder r = Reminder::makeNew();
    r.label = label;
    r.hour = hour;
    return r;
}

} // namespace

// Everything the task touches, faked or on scratch files.
struct Fixture : TestServices {
    // A fixed instant in a named time zone, so weekday-based reminder scheduling and time-based
    // seeding give the same result on any machine and at any time.
    Fixture()
        : TestServices(QDateTime(QDate(2024, 5, 14), QTime(9, 30), QTimeZone("America/New_York")))
    { }

    // A fixture member so it outlives both the StartupServices built from it and the controller
    // that takes its address in controllerAppliesTheOutcomeOnce.
    MiddleRandom random;

    // Only the environment varies between calls; every other service is the fixture's own fake, so
    // state set on them before the call is what the task sees.
    StartupServices services(const QProcessEnvironment &env)
    {
        return { readings, settings, calendar, random, writer, notifications, env };
    }

    // The snapshot as stored once the writer has caught up.
    [[nodiscard]] QJsonObject snapshot()
    {
        // Flushing first makes the stored bytes reflect every write the task queued, rather than
        // whatever was there before.
        writer.flush();
        // A missing key gives an invalid QVariant, whose byte array is empty.
        const QVariant stored = group.value(QString::fromLatin1(TivanelSnapshot::storageKey));
        // Empty or malformed bytes parse to a null document whose object() is empty, so a missing
        // snapshot makes contains() false instead of failing here.
        return QJsonDocument::fromJson(stored.toByteArray()).object();
    }
};

// Each slot builds its own Fixture, so the only state shared between tests is the process
// environment, which controllerAppliesTheOutcomeOnce sets and clears around its single call.
class TestStartupTask : public QObject
{
    Q_OBJECT

private slots:
    void screenshotTable_data();
    void screenshotTable();
    void withoutDemoModeRefreshesOnly_data();
    void withoutDemoModeRefreshesOnly();
    void demoModeSeedsAndOpensTheScreen_data();
    void demoModeSeedsAndOpensTheScreen();
    void remindersScreenKeepsExistingReminders();
    void remindersScreenStoresDemoRemindersWhenEmpty();
    void demoSeedingLeavesAFilledStoreAlone();
    void controllerAppliesTheOutcomeOnce();
    void servicesLeaveTheSnapshotOnDiskWhenTheyGo();
    void tabTaps();
};

void TestStartupTask::screenshotTable_data()
{
    // Columns: the SCREENSHOT_TAB value, then the tab, report flag and reminders flag the
    // resulting target must carry; the tab is an int so the enum fits a table column.
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("report");
    QTest::addColumn<bool>("reminders");
    using Tab = MainTabController::Tab;
    QTest::newRow("home") << "home" << int(Tab::Home) << false << false;
    QTest::newRow("history") << "history" << int(Tab::History) << false << false;
    QTest::newRow("insights") << "insights" << int(Tab::Insights) << false << false;
    QTest::newRow("settings") << "settings" << int(Tab::Settings) << false << false;
    // report and reminders are not tabs of their own: report opens Insights with the report flag,
    // reminders opens Settings with the reminders flag.
    QTest::newRow("report") << "report" << int(Tab::Insights) << true << false;
    QTest::newRow("reminders") << "reminders" << int(Tab::Settings) << false << true;
    // Matching is exact: a different case, surrounding whitespace, an empty value or an unknown
    // name all fall back to Home with both flags off rather than being trimmed or lower-cased.
    QTest::newRow("capital H") << "History" << int(Tab::Home) << false << false;
    QTest::newRow("padded") << " history" << int(Tab::Home) << false << false;
    QTest::newRow("empty") << "" << int(Tab::Home) << false << false;
    QTest::newRow("unknown") << "onboarding" << int(Tab::Home) << false << false;
}

void TestStartupTask::screenshotTable()
{
    QFETCH(QString, value);
    QFETCH(int, tab);
    QFETCH(bool, report);
    QFETCH(bool, reminders);
    QCOMPARE(screenshotTarget(value), (ScreenshotTarget { tab, report, reminders }));
}

void TestStartupTask::withoutDemoModeRefreshesOnly_data()
{
    // Each row is an environment that must not count as demo mode.
    QTest::addColumn<QProcessEnvironment>("env");
    QTest::newRow("no variables") << QProcessEnvironment();
    // true, 0 and 1 with a trailing space are all refused; the first row also sets SCREENSHOT_TAB
    // to show that a screen is not chosen outside demo mode.
    QTest::newRow("SEED_DEMO=true") << environment(
        { { "SEED_DEMO", "true" }, { "SCREENSHOT_TAB", "report" } });
    QTest::newRow("SEED_DEMO=0") << environment({ { "SEED_DEMO", "0" } });
    QTest::newRow("SEED_DEMO=1 with a space") << environment({ { "SEED_DEMO", "1 " } });
}

void TestStartupTask::withoutDemoModeRefreshesOnly()
{
    QFETCH(QProcessEnvironment, env);
    Fixture f;
    // The fixture's store must have opened, or the zero counts below would say nothing.
    QVERIFY(f.store);
    f.settings.setReminders({ reminder(QStringLiteral("Morning"), 7) });
    // Clears anything setReminders may have queued, so the final count of seven can only come from
    // the task rescheduling the stored reminder.
    f.notifications.removeAllPendingRequests();

    const StartupOutcome outcome = runStartupTask(f.services(env));
    QVERIFY(!outcome.demoMode);
    QVERIFY(!outcome.target);
    QCOMPARE(outcome.seeded, 0);
    QCOMPARE(f.readings.count(), 0);
    // The snapshot is written (empty) and the widget asked to reload.
    QVERIFY(f.snapshot().contains(QStringLiteral("targetLow")));
    QCOMPARE(f.flushedReloads(), 1);
    // One weekly request per weekday of the every-day reminder.
    QCOMPARE(f.notifications.pendingRequests().size(), 7);
}

void TestStartupTask::demoModeSeedsAndOpensTheScreen_data()
{
    // A null screen means the variable is left unset, not set to an empty string.
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("report");
    QTest::newRow("absent means home") << QString() << int(MainTabController::Home) << false;
    QTest::newRow("report") << "report" << int(MainTabController::Insights) << true;
    QTest::newRow("History is not history") << "History" << int(MainTabController::Home) << false;
}

void TestStartupTask::demoModeSeedsAndOpensTheScreen()
{
    QFETCH(QString, screen);
    QFETCH(int, tab);
    QFETCH(bool, report);
    Fixture f;
    QProcessEnvironment env = environment({ { "SEED_DEMO", "1" } });
    // isNull rather than isEmpty, so only the absent row skips the variable.
    if (!screen.isNull())
        env.insert(QStringLiteral("SCREENSHOT_TAB"), screen);

    const StartupOutcome outcome = runStartupTask(f.services(env));
    QVERIFY(outcome.demoMode);
    // Starting from an empty store, the seeded count the outcome reports must equal what the store
    // now holds.
    QVERIFY(outcome.seeded > 0);
    QCOMPARE(f.readings.count(), outcome.seeded);
    QVERIFY(outcome.target);
    QCOMPARE(outcome.target->tab, tab);
    QCOMPARE(outcome.target->showReport, report);
    // Seeding happens before the snapshot, so the widget sees the newest demo reading.
    QCOMPARE(
        f.snapshot().value(QStringLiteral("latestMgdl")).toDouble(), f.readings.readings().first().valueMgdl);
    // One widget reload per run, issued after the snapshot already holds the seeded data.
    QCOMPARE(f.flushedReloads(), 1);
}

// Demo mode with the reminders screen keeps reminders the user already has instead of replacing
// them with the demo set.
void TestStartupTask::remindersScreenKeepsExistingReminders()
{
    Fixture f;
    const QList<Reminder> mine { reminder(QStringLiteral("Mine"), 6) };
    f.settings.setReminders(mine);

    const StartupOutcome outcome = runStartupTask(
        f.services(environment({ { "SEED_DEMO", "1" }, { "SCREENSHOT_TAB", "reminders" } })));
    // The reminders screen resolves to the Settings tab with no report and the reminders flag on.
    QCOMPARE(outcome.target, (ScreenshotTarget { MainTabController::Settings, false, true }));
    QCOMPARE(f.settings.reminders(), mine);
    // Seven requests: the one reminder has no weekdays set, so it is scheduled on all seven.
    QCOMPARE(f.notifications.pendingRequests().size(), 7);
}

void TestStartupTask::remindersScreenStoresDemoRemindersWhenEmpty()
{
    Fixture f;
    const StartupOutcome outcome = runStartupTask(
        f.services(environment({ { "SEED_DEMO", "1" }, { "SCREENSHOT_TAB", "reminders" } })));
    // && short-circuits, so showReminders is read only when the optional holds a target.
    QVERIFY(outcome.target && outcome.target->showReminders);

    const QList<Reminder> stored = f.settings.reminders();
    // The demo set is three reminders in a fixed order; each one's label, time and weekdays are
    // pinned so any change to the set shows up here.
    QCOMPARE(stored.size(), 3);
    QCOMPARE(stored[0].label, QStringLiteral("Fasting check"));
    QCOMPARE(stored[0].hour, 7);
    QCOMPARE(stored[0].minute, 30);
    // An empty weekday set means every day, which is why this reminder counts for seven requests
    // below.
    QVERIFY(stored[0].weekdays.isEmpty());
    QCOMPARE(stored[1].label, QStringLiteral("After lunch"));
    QCOMPARE(stored[1].hour, 13);
    QCOMPARE(stored[1].minute, 0);
    // Five weekdays give five weekly requests toward the total below.
    QCOMPARE(stored[1].weekdays, (QSet<int> { 2, 3, 4, 5, 6 }));
    QCOMPARE(stored[2].label, QStringLiteral("Bedtime"));
    QCOMPARE(stored[2].hour, 22);
    QCOMPARE(stored[2].minute, 30);
    for (const Reminder &r : stored)
        QVERIFY(r.isEnabled && !r.id.isNull());
    // Ids are compared with their neighbours only; the first and third are not compared directly.
    QVERIFY(stored[0].id != stored[1].id && stored[1].id != stored[2].id);
    // Stored in the preferences and scheduled: 7 + 5 + 7 weekly requests.
    QVERIFY(f.defaults.value(QStringLiteral("reminders")).isValid());
    QCOMPARE(f.notifications.pendingRequests().size(), 19);
}

// A store that already holds a reading is not seeded, even with SEED_DEMO set.
void TestStartupTask::demoSeedingLeavesAFilledStoreAlone()
{
    Fixture f;
    GlucoseReading mine;
    mine.id = QUuid::createUuid();
    mine.valueMgdl = 123;
    // One hour before the pinned clock, so it is the newest reading and the one the snapshot must
    // show.
    mine.date = f.calendar.now().addSecs(-3600);
    // If this insert failed the store would stay empty and demo seeding would then run, so it is
    // checked first.
    QVERIFY(f.readings.insert(mine));

    const StartupOutcome outcome = runStartupTask(f.services(environment({ { "SEED_DEMO", "1" } })));
    QCOMPARE(outcome.seeded, 0);
    QCOMPARE(f.readings.count(), 1);
    // The snapshot shows the user's own 123, so the refresh part of the task still runs when
    // seeding is skipped.
    QCOMPARE(f.snapshot().value(QStringLiteral("latestMgdl")).toDouble(), 123.0);
}

void TestStartupTask::controllerAppliesTheOutcomeOnce()
{
    Fixture f;
    // The controller reaches its services through an AppContext built on the fixture's fakes, so
    // the readings and reloads checked below are the fixture's.
    AppContext context(f.contextServices());
    MainTabController controller;
    controller.setContext(&context);
    // Gives the controller the midpoint source, so its seeding is as repeatable as the direct task
    // calls above.
    controller.setRandomSource(&f.random);

    // The controller reads the real process environment, so the variables are set just for this
    // call and unset before any check can return early and leave them set for later tests.
    qputenv("SEED_DEMO", "1");
    qputenv("SCREENSHOT_TAB", "report");
    controller.runStartupTask();
    qunsetenv("SEED_DEMO");
    qunsetenv("SCREENSHOT_TAB");

    // Besides the tab and the report flag, the other presentation states stay off: no quick log,
    // no reminders demo and no reading being edited.
    QVERIFY(controller.startupTaskDone());
    QCOMPARE(controller.tab(), int(MainTabController::Insights));
    QVERIFY(controller.showReport());
    QVERIFY(!controller.showQuickLog());
    QVERIFY(!controller.showRemindersDemo());
    QVERIFY(controller.editingId().isEmpty());
    const int seeded = f.readings.count();
    QVERIFY(seeded > 0);

    // A second call in the same screen's life does nothing.
    controller.runStartupTask();
    // The reload count is still one after the second call, so the task did not run again.
    QCOMPARE(f.flushedReloads(), 1);
}

// The app's own services on the scratch profile: the task hands the snapshot to the writer thread,
// and once the services are gone (as at quit) it is in the shared suite and the marker is written.
void TestStartupTask::servicesLeaveTheSnapshotOnDiskWhenTheyGo()
{
    // Removed first, so the existence check at the end passes only if this run wrote the marker.
    const QString marker = Paths::widgetReloadMarkerPath();
    QFile::remove(marker);
    FixedAppearance light;
    {
        // Scoped so the services and the controller are destroyed at the closing brace; the reads
        // below see only what that teardown left on disk.
        AppServices services(AppServices::standardPaths(), &light);
        QVERIFY(services.storeOpened());
        // A reading from a minute ago gives the snapshot a latest value of 123 to look for.
        QVERIFY(services.context()->readings()->insert(
            makeReading(123, QDateTime::currentDateTimeUtc().addSecs(-60))));
        // Declared after services, so it is destroyed first and never outlives the context it
        // points to.
        MainTabController controller;
        controller.setContext(services.context());
        controller.runStartupTask();
        QVERIFY(controller.startupTaskDone());
    }
    // Opened read-only from outside the services, so nothing in this read can create or change the
    // suite.
    auto reader
        = SqliteKeyValueSuite::openReadOnly(Paths::suitePath(QString::fromLatin1(Paths::appGroupSuiteName)));
    QVERIFY(reader);
    // data returns an empty optional when the key is absent, which the next check catches before
    // the dereference.
    const std::optional<QByteArray> stored = reader->data(QString::fromLatin1(TivanelSnapshot::storageKey));
    QVERIFY(stored);
    const QJsonObject json = QJsonDocument::fromJson(*stored).object();
    QCOMPARE(json.value(QStringLiteral("latestMgdl")).toDouble(), 123.0);
    QVERIFY(QFile::exists(marker));
}

void TestStartupTask::tabTaps()
{
    Fixture f;
    AppContext context(f.contextServices());
    MainTabController controller;
    controller.setContext(&context);
    // Counts tabChanged emissions, so reselecting the current tab can be shown to emit nothing.
    QSignalSpy tabChanged(&controller, &MainTabController::tabChanged);

    // A fresh controller starts on Home.
    QCOMPARE(controller.tab(), int(MainTabController::Home));
    controller.selectTab(MainTabController::History);
    QCOMPARE(controller.tab(), int(MainTabController::History));
    QCOMPARE(tabChanged.count(), 1);

    // The selected tab again: the tick plays and nothing else changes.
    controller.selectTab(MainTabController::History);
    QCOMPARE(tabChanged.count(), 1);
    // Both taps played the selection tick, including the one on the tab already shown.
    QCOMPARE(f.haptics.played,
        (QList<Haptics::Feedback> { Haptics::Feedback::Selection, Haptics::Feedback::Selection }));

    // A raw value of 4 or more gives no tab.
    QVERIFY(!MainTabController::tabFromRaw(4));
    // Negative values are refused as well, so the valid raw range is 0 to 3, with 3 giving
    // Settings.
    QVERIFY(!MainTabController::tabFromRaw(-1));
    QCOMPARE(MainTabController::tabFromRaw(3), std::optional(MainTabController::Settings));
    // An out-of-range int passed to selectTab is ignored, and the current tab stays History.
    controller.selectTab(4);
    QCOMPARE(controller.tab(), int(MainTabController::History));

    // Titles and symbols take the same raw index that tabFromRaw accepts.
    QCOMPARE(controller.tabTitle(2), QStringLiteral("Insights"));
    QCOMPARE(controller.tabSymbol(0), QStringLiteral("house.fill"));
    QCOMPARE(controller.tabSymbol(1), QStringLiteral("list.bullet"));
    QCOMPARE(controller.tabSymbol(2), QStringLiteral("chart.line.uptrend.xyaxis"));
    QCOMPARE(controller.tabSymbol(3), QStringLiteral("gearshape.fill"));

    // Editing the same reading again after closing opens it again.
    controller.edit(QStringLiteral("A"));
    QCOMPARE(controller.editingId(), QStringLiteral("A"));
    // Closing the editor clears the id; the spy is created only afterwards, so it counts just the
    // reopening.
    controller.setEditingId(QString());
    QSignalSpy editing(&controller, &MainTabController::editingIdChanged);
    controller.edit(QStringLiteral("A"));
    // Reopening the same id emits a change because the id went through empty in between.
    QCOMPARE(editing.count(), 1);
}

QTEST_GUILESS_MAIN(TestStartupTask)
#include "tst_startuptask.moc"
