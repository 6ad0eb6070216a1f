// The target range sheet's model over a real store: what it shows in each unit, the steps, the
// reset, the rules it refuses with, what Save stores, and every screen's model following a change.

#include "data/targetrange.h"
#include "insights/homemodel.h"
#include "insights/insightsmodel.h"
#include "logging/historymodel.h"
#include "readings.h"
#include "settings/settingsmodel.h"
#include "settings/targetrangemodel.h"
#include "testservices.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

namespace {

// A wall-clock time on the given day and hour in New York's zone, so every test sees the same
// local day and offsets.
QDateTime ny(int day, int hour, int minute)
{
    return QDateTime(QDate(2026, 3, day), QTime(hour, minute), QTimeZone("America/New_York"));
}

// The unit is set before the context and the model are made, so the sheet reads its texts in that
// unit from its first setContext.
struct Fixture : TestServices {
    explicit Fixture(GlucoseUnit unit = GlucoseUnit::mgdL)
        : TestServices(ny(12, 14, 41))
    {
        settings.setUnit(unit);
        context = std::make_unique<AppContext>(contextServices());
        model.setContext(context.get());
    }

    // Flushes the writer first, so that the stored snapshot reflects the last save; gives an empty
    // object when no snapshot is stored.
    QJsonObject snapshot()
    {
        writer.flush();
        const auto data = group.data(QStringLiteral("tivanel.snapshot"));
        return data ? QJsonDocument::fromJson(*data).object() : QJsonObject();
    }

    // Declared before the model, so the model is destroyed first and never outlives the context it
    // points at.
    std::unique_ptr<AppContext> context;
    TargetRangeModel model;
};

} // namespace

class TestTargetRangeModel : public QObject
{
    Q_OBJECT

private slots:
    // Each row holds the default range as shown in one unit: whole numbers in mg/dL, one decimal
    // in mmol/L, even for "10.0".
    void showsTheRangeInTheUserUnit_data()
    {
        QTest::addColumn<GlucoseUnit>("unit");
        QTest::addColumn<QString>("low");
        QTest::addColumn<QString>("high");
        QTest::addColumn<QString>("reset");
        QTest::newRow("mg/dL") << GlucoseUnit::mgdL << "70"
                               << "180" << QStringLiteral("Reset to 70–180 mg/dL");
        QTest::newRow("mmol/L") << GlucoseUnit::mmolL << "3.9"
                                << "10.0" << QStringLiteral("Reset to 3.9–10.0 mmol/L");
    }

    // Nothing is typed, so the texts come from the stored defaults, and those pass every rule,
    // which leaves problem empty.
    void showsTheRangeInTheUserUnit()
    {
        QFETCH(GlucoseUnit, unit);
        QFETCH(QString, low);
        QFETCH(QString, high);
        QFETCH(QString, reset);
        Fixture f(unit);
        QCOMPARE(f.model.lowText(), low);
        QCOMPARE(f.model.highText(), high);
        QCOMPARE(f.model.resetTitle(), reset);
        QCOMPARE(f.model.unitLabel(), label(unit));
        QCOMPARE(f.model.problem(), QString());
    }

    // A step moves the text by one shown digit: 1 in mg/dL and 0.1 in mmol/L, so 3.9 stepped up
    // gives 4.0.
    void stepsByOneShownDigit()
    {
        Fixture mg;
        mg.model.stepLow(1);
        mg.model.stepHigh(-1);
        QCOMPARE(mg.model.lowText(), QStringLiteral("71"));
        QCOMPARE(mg.model.highText(), QStringLiteral("179"));
        Fixture mmol(GlucoseUnit::mmolL);
        mmol.model.stepLow(1);
        QCOMPARE(mmol.model.lowText(), QStringLiteral("4.0"));
        // 7.85 lies between two shown steps: stepping down lands on 7.8, the step below, not on
        // 7.75; from there each step moves by a tenth.
        mmol.model.setHighText(QStringLiteral("7.85"));
        mmol.model.stepHigh(-1);
        QCOMPARE(mmol.model.highText(), QStringLiteral("7.8"));
        mmol.model.stepHigh(1);
        QCOMPARE(mmol.model.highText(), QStringLiteral("7.9"));
        mmol.model.stepHigh(-1);
        QCOMPARE(mmol.model.highText(), QStringLiteral("7.8"));
        mmol.model.stepHigh(-1);
        QCOMPARE(mmol.model.highText(), QStringLiteral("7.7"));
    }

    // A broken rule is said, in the unit typed, and Save stores nothing.
    void refusesWithTheRuleBroken_data()
    {
        QTest::addColumn<GlucoseUnit>("unit");
        QTest::addColumn<QString>("low");
        QTest::addColumn<QString>("high");
        QTest::addColumn<QString>("problem");
        // 53 mg/dL is one under the lowest allowed low.
        QTest::newRow("low below 54") << GlucoseUnit::mgdL << "53"
                                      << "180"
                                      << "The low target must be at least 54 mg/dL.";
        // 22.3 mmol/L is a tenth over the highest allowed high.
        QTest::newRow("high above 22.2") << GlucoseUnit::mmolL << "3.9"
                                         << "22.3"
                                         << "The high target must be at most 22.2 mmol/L.";
        // 6.5 − 6.0 = 0.5 mmol/L, short of the 0.6 gap the rule needs.
        QTest::newRow("too narrow") << GlucoseUnit::mmolL << "6.0"
                                    << "6.5"
                                    << "The high target must be at least 0.6 mmol/L above the low one.";
        // "7o" ends in a letter, so it does not parse as a number.
        QTest::newRow("no number") << GlucoseUnit::mgdL << "7o"
                                   << "180"
                                   << "Type a number for the low target.";
        QTest::newRow("empty high") << GlucoseUnit::mgdL << "70"
                                    << ""
                                    << "Type a number for the high target.";
    }

    // Besides the message, nothing may reach the store: neither key exists afterwards and no
    // widget reload was flushed.
    void refusesWithTheRuleBroken()
    {
        QFETCH(GlucoseUnit, unit);
        QFETCH(QString, low);
        QFETCH(QString, high);
        QFETCH(QString, problem);
        Fixture f(unit);
        f.model.setLowText(low);
        f.model.setHighText(high);
        QCOMPARE(f.model.problem(), problem);
        QVERIFY(!f.model.save());
        QCOMPARE(f.defaults.number(QStringLiteral("targetLow")), std::nullopt);
        QCOMPARE(f.defaults.number(QStringLiteral("targetHigh")), std::nullopt);
        QCOMPARE(f.flushedReloads(), 0);
    }

    void savesTypedValuesConvertedAndRefreshesTheWidget()
    {
        Fixture f(GlucoseUnit::mmolL);
        // One reading earlier the same day gives the snapshot's time in range something to count.
        QVERIFY(f.readings.insert(makeReading(75, ny(12, 9, 0))));
        f.model.setLowText(QStringLiteral("4.4"));
        f.model.setHighText(QStringLiteral("7.8"));
        QVERIFY(f.model.save());
        QCOMPARE(f.settings.targetLow(), 4.4 * mgdlPerMmol);
        QCOMPARE(f.settings.targetHigh(), 7.8 * mgdlPerMmol);
        const QJsonObject snapshot = f.snapshot();
        QCOMPARE(snapshot.value(QStringLiteral("targetLow")).toDouble(), 4.4 * mgdlPerMmol);
        QCOMPARE(snapshot.value(QStringLiteral("targetHigh")).toDouble(), 7.8 * mgdlPerMmol);
        QCOMPARE(snapshot.value(QStringLiteral("timeInRangePct")).toInt(), 0); // 75 is below 79.3
        // A new sheet reads them back as typed.
        TargetRangeModel again;
        again.setContext(f.context.get());
        QCOMPARE(again.lowText(), QStringLiteral("4.4"));
        QCOMPARE(again.highText(), QStringLiteral("7.8"));
    }

    // A target left as shown keeps its stored value: 3.9 mmol/L stays 70.27…, not 70.
    void anUntouchedTargetKeepsItsStoredValue()
    {
        Fixture f;
        QVERIFY(f.settings.setTargetRange(3.9 * mgdlPerMmol, 180));
        TargetRangeModel model;
        model.setContext(f.context.get());
        QCOMPARE(model.lowText(), QStringLiteral("70"));
        // Only the high is typed; the low's text stays at its rounded "70".
        model.setHighText(QStringLiteral("160"));
        QVERIFY(model.save());
        QCOMPARE(f.settings.targetLow(), 3.9 * mgdlPerMmol);
        QCOMPARE(f.settings.targetHigh(), 160.0);
    }

    void resetStoresTheDefaultsThemselves()
    {
        Fixture f(GlucoseUnit::mmolL);
        QVERIFY(f.settings.setTargetRange(80, 140));
        TargetRangeModel model;
        model.setContext(f.context.get());
        // reset() only changes the texts; nothing is stored before save().
        model.reset();
        QCOMPARE(model.lowText(), QStringLiteral("3.9"));
        QCOMPARE(model.highText(), QStringLiteral("10.0"));
        QCOMPARE(f.settings.targetLow(), 80.0); // nothing stored before Save
        QVERIFY(model.save());
        // Exact equality: the defaults themselves are stored, not 3.9 mmol/L converted back from
        // the shown text.
        QCOMPARE(f.settings.targetLow(), defaultTargetLow);
        QCOMPARE(f.settings.targetHigh(), defaultTargetHigh);
    }

    void aRefusingStoreSaysSoAndChangesNothing()
    {
        Fixture f;
        // Every write to the defaults store now fails, so save() must report it and leave the
        // stored range and the widget alone.
        f.defaults.setFailWrites(true);
        f.model.setLowText(QStringLiteral("80"));
        QVERIFY(!f.model.save());
        QCOMPARE(f.model.saveProblem(), QStringLiteral("Couldn't save your target range. Please try again."));
        // 70 is the default low, so the refused 80 never reached settings.
        QCOMPARE(f.settings.targetLow(), 70.0);
        QCOMPARE(f.flushedReloads(), 0);
    }

    // Every screen classifies the same stored readings by the new range at once.
    void everyScreenFollowsTheNewRange()
    {
        Fixture f;
        // Against the default 70–180 mg/dL: 65 is low, 150 and 170 are in range, so 2 of 3 are in
        // range, shown as "66%", with one low and no highs.
        QVERIFY(f.readings.insert({ makeReading(65, ny(12, 8, 0)), makeReading(150, ny(12, 11, 0)),
            makeReading(170, ny(12, 13, 0)) }));
        SettingsModel settingsModel;
        settingsModel.setContext(f.context.get());
        HomeModel home;
        home.setContext(f.context.get());
        InsightsModel insights;
        insights.setContext(f.context.get());
        HistoryModel history;
        history.setContext(f.context.get());
        // Insights loads in the background, so the test waits until it is done before reading it.
        QTRY_VERIFY(!insights.loading());
        QCOMPARE(home.timeInRangeText(), QStringLiteral("66%"));
        QCOMPARE(insights.lows(), QStringLiteral("1"));
        // The chip is found by its title, so the test does not depend on the chips' order.
        const int highChip = int(history.chipTitles().indexOf(QStringLiteral("High")));
        QVERIFY(highChip >= 0);
        history.tapChip(highChip);
        QTRY_VERIFY(history.complete());
        QCOMPARE(history.count(), 0);

        f.model.setLowText(QStringLiteral("60"));
        f.model.setHighText(QStringLiteral("140"));
        // Against 60–140 mg/dL: 65 is now in range and 150 and 170 are high, so 1 of 3 is in range
        // ("33%"), with two highs and no lows.
        QVERIFY(f.model.save());

        // Settings and home are checked at once, while insights and history are polled with QTRY
        // because they reload in the background.
        QCOMPARE(settingsModel.targetRangeText(), QStringLiteral("60–140 mg/dL"));
        QCOMPARE(home.timeInRangeText(), QStringLiteral("33%"));
        QTRY_COMPARE(insights.highs(), QStringLiteral("2"));
        QCOMPARE(insights.lows(), QStringLiteral("0"));
        QTRY_COMPARE(history.count(), 2);
        // The readings themselves are as they were.
        QCOMPARE(f.readings.readings().front().valueMgdl, 170.0);
    }
};

// QTEST_MAIN makes the application object and runs every private slot; the .moc include holds the
// meta-object code for this file's Q_OBJECT class.
QTEST_MAIN(TestTargetRangeModel)
#include "tst_targetrangemodel.moc"
