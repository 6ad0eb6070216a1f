// The first-launch flow's model: the pages and the button, what the setup page writes, and the
// taste page's demo series.

#include "insights/glucoselinechart.h"
#include "onboarding/onboardingmodel.h"
#include "testservices.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

namespace {

// A fixed afternoon instant in New York's zone that is shared by the services' clock and the
// model's own clock, so the demo series lines up with it: the taste-page case expects seeded
// points exactly two hours and one hour before it, and the tapped point at it.
const QDateTime now(QDate(2026, 3, 12), QTime(14, 41), QTimeZone("America/New_York"));

// Test services pinned to the fixed instant, with a context built over them and handed to the
// model along with the same clock. `context` is declared before `model`, and both exist before the
// constructor body runs, so `setContext` always gets a fully built context.
struct Fixture : TestServices {
    Fixture()
        : TestServices(now)
    {
        model.setNow(now);
        model.setContext(&context);
    }
    AppContext context { contextServices() };
    OnboardingModel model;

    // Unwraps the model's QVariant list of demo points into GlucoseChartPoint values, so cases can
    // compare value, date and id directly.
    QList<GlucoseChartPoint> points() const
    {
        QList<GlucoseChartPoint> list;
        for (const QVariant &v : model.demoPoints())
            list.append(v.value<GlucoseChartPoint>());
        return list;
    }
};

} // namespace

class TestOnboardingModel : public QObject
{
    Q_OBJECT

private slots:
    void buttonTitles_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("title");
        QTest::newRow("welcome") << 0 << "Get Started";
        QTest::newRow("setup") << 1 << "Continue";
        QTest::newRow("taste") << 2 << "Love it, continue";
        QTest::newRow("insights") << 3 << "Continue";
        QTest::newRow("last") << 4 << "Continue";
    }
    // Each row jumps straight to a step in 0..4, checks that the step is kept as given, then
    // checks the button text for that page. Only the welcome page and the taste page differ from
    // "Continue".
    void buttonTitles()
    {
        QFETCH(int, step);
        QFETCH(QString, title);
        Fixture f;
        f.model.setStep(step);
        QCOMPARE(f.model.step(), step);
        QCOMPARE(f.model.buttonTitle(), title);
    }

    // The button moves one page at a time and only the last page finishes.
    void buttonWalksThenFinishes()
    {
        // From step 0, four advances reach step 4, and each one emits stepChanged without
        // finishing. The fifth advance, taken on the last page, keeps the step at 4. It marks
        // onboarding done in the settings and under the raw "onboarded" key, and emits finished
        // exactly once.
        Fixture f;
        QSignalSpy finished(&f.model, &OnboardingModel::finished);
        QSignalSpy steps(&f.model, &OnboardingModel::stepChanged);
        for (int expected = 1; expected <= 4; ++expected) {
            f.model.advance();
            QCOMPARE(f.model.step(), expected);
            QVERIFY(!f.settings.hasCompletedOnboarding());
        }
        QCOMPARE(steps.count(), 4);
        QCOMPARE(finished.count(), 0);
        f.model.advance();
        QCOMPARE(f.model.step(), 4);
        QVERIFY(f.settings.hasCompletedOnboarding());
        QCOMPARE(f.defaults.value(QStringLiteral("onboarded")).toBool(), true);
        QCOMPARE(finished.count(), 1);
    }

    // A swipe sets the step either way, never past the ends.
    void stepIsClamped_data()
    {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("step");
        QTest::newRow("before the first") << -1 << 0;
        QTest::newRow("back") << 2 << 2;
        QTest::newRow("past the last") << 7 << 4;
    }
    // Starting from step 3, a request of -1 lands on 0 and 7 lands on 4, while 2 simply moves
    // back. No setStep call, clamped or not, completes onboarding.
    void stepIsClamped()
    {
        QFETCH(int, asked);
        QFETCH(int, step);
        Fixture f;
        f.model.setStep(3);
        f.model.setStep(asked);
        QCOMPARE(f.model.step(), step);
        QVERIFY(!f.settings.hasCompletedOnboarding());
    }

    void chips_data()
    {
        QTest::addColumn<QList<int>>("taps");
        QTest::addColumn<QString>("stored"); // raw, "" for none
        QTest::newRow("nothing tapped") << QList<int> {} << "";
        QTest::newRow("type 1") << QList<int> { 0 } << "type1";
        QTest::newRow("tapped again clears") << QList<int> { 0, 0 } << "";
        QTest::newRow("another moves the choice") << QList<int> { 0, 3 } << "gestational";
        QTest::newRow("cleared then chosen") << QList<int> { 4, 4, 1 } << "type2";
    }
    // Taps are chip indices in display order, Type 1 through Just tracking. Tapping the chosen
    // chip clears it and tapping another replaces it. For example, {4, 4, 1} picks Just tracking,
    // clears it, then picks Type 2, which is stored as "type2".
    void chips()
    {
        QFETCH(QList<int>, taps);
        QFETCH(QString, stored);
        Fixture f;
        for (int tap : taps)
            f.model.toggleChip(tap);
        QCOMPARE(f.settings.diabetesTypeRaw(), stored);
        const QVariantList chips = f.model.chips();
        QCOMPARE(chips.size(), 5);
        int selected = 0;
        for (const QVariant &chip : chips)
            selected += chip.toMap().value(QStringLiteral("selected")).toBool() ? 1 : 0;
        // At most one chip is ever selected, and it agrees with what the settings hold: none when
        // the stored value is empty.
        QCOMPARE(selected, stored.isEmpty() ? 0 : 1);
        QStringList titles;
        for (const QVariant &chip : chips)
            titles.append(chip.toMap().value(QStringLiteral("title")).toString());
        QCOMPARE(titles, (QStringList { "Type 1", "Type 2", "Prediabetes", "Gestational", "Just tracking" }));
    }

    void unitWritesThrough()
    {
        Fixture f;
        QSignalSpy changed(&f.model, &OnboardingModel::unitIndexChanged);
        QCOMPARE(f.model.unitLabels(), (QStringList { "mg/dL", "mmol/L" }));
        // Index 1 is the second unit label, mmol/L. The choice goes straight to the settings and
        // to the raw "unit" key as "mmolL", emitting unitIndexChanged once.
        f.model.setUnitIndex(1);
        QCOMPARE(f.settings.unit(), GlucoseUnit::mmolL);
        QCOMPARE(f.defaults.value(QStringLiteral("unit")).toString(), QStringLiteral("mmolL"));
        QCOMPARE(f.model.unitIndex(), 1);
        QCOMPARE(changed.count(), 1);
        // Nothing else is written: the targets keep their values.
        QCOMPARE(f.settings.targetLow(), 70.0);
        QCOMPARE(f.settings.targetHigh(), 180.0);
    }

    void tryItOnce()
    {
        Fixture f;
        QCOMPARE(f.model.tryTitle(), QStringLiteral("Try it →"));
        auto before = f.points();
        QCOMPARE(before.size(), 2);
        QCOMPARE(before[0].value, 96.0);
        QCOMPARE(before[0].date, now.addSecs(-7200));
        QCOMPARE(before[1].value, 120.0);
        QCOMPARE(before[1].date, now.addSecs(-3600));
        QVERIFY(before[0].id != before[1].id);

        // Only the first tryIt counts: it appends 142 at the current instant, sets tapped, changes
        // the button text and plays one success haptic. The second call adds no point and plays no
        // second haptic.
        f.model.tryIt();
        f.model.tryIt();
        const auto after = f.points();
        QCOMPARE(after.size(), 3);
        QCOMPARE(after[2].value, 142.0);
        QCOMPARE(after[2].date, now);
        QVERIFY(f.model.tapped());
        QCOMPARE(f.model.tryTitle(), QStringLiteral("142 — nice!"));
        QCOMPARE(f.haptics.played, QList<Haptics::Feedback> { Haptics::Feedback::Success });
    }

    // The texts that would name the phone's platform read as on this system.
    void pageTexts()
    {
        Fixture f;
        QCOMPARE(f.model.titles().size(), 5);
        QCOMPARE(f.model.subtitles().size(), 5);
        // Index 4 is the last page, the permissions page.
        QCOMPARE(f.model.titles().at(4), QStringLiteral("Reminders & health sync, optional."));
        const QVariantList insights = f.model.insightRows();
        QCOMPARE(insights.size(), 2);
        QCOMPARE(insights.at(0).toMap().value(QStringLiteral("text")).toString(),
            QStringLiteral("Time-in-range and time-of-day patterns, computed on your computer."));
        const QVariantList explainers = f.model.explainerRows();
        QCOMPARE(
            explainers.at(1).toMap().value(QStringLiteral("title")).toString(), QStringLiteral("Health"));
        // Every title and subtitle is scanned for phone-maker names, and a failure prints the
        // offending text.
        for (const QString &text : f.model.titles() + f.model.subtitles())
            QVERIFY2(!text.contains(QStringLiteral("Apple")) && !text.contains(QStringLiteral("iPhone")),
                qPrintable(text));
    }
};

QTEST_GUILESS_MAIN(TestOnboardingModel)
#include "tst_onboardingmodel.moc"
