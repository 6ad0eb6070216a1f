// History's model on a fixed clock, zone and locale, over a real store on a scratch file: the
// filter test, the sections with their counts and averages, the chips, the body states, and the
// rows kept in step with the store, all under QAbstractItemModelTester.

#include "data/appsettings.h"
#include "data/readingsmodel.h"
#include "health/healthkitmanager.h"
#include "logging/historymodel.h"
#include "readings.h"
#include "testservices.h"
#include "ui/appcontext.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {

const QTimeZone newYork("America/New_York");

QDateTime ny(int month, int day, int hour, int minute)
{
    return QDateTime(QDate(2024, month, day), QTime(hour, minute), newYork);
}

// A reading as a table row gives it.
struct Logged {
    double mgdl = 0;
    QDateTime when;
    std::optional<QString> meal; // the raw text as stored
    std::optional<QString> notes;
    std::optional<QString> medication;
};
using LoggedList = QList<Logged>;

// A tester that fails the test on the first broken rule of the model contract.
std::unique_ptr<QAbstractItemModelTester> tester(HistoryModel &m)
{
    return std::make_unique<QAbstractItemModelTester>(
        &m, QAbstractItemModelTester::FailureReportingMode::QtTest);
}

struct Fixture : TestServices {
    // A Tuesday afternoon in New York.
    explicit Fixture(const QString &locale = QStringLiteral("en_US"))
        : TestServices(ny(3, 12, 14, 41), locale)
    { }

    UnavailableHealthStore healthStore;
    HealthKitManager health { healthStore };
    std::unique_ptr<AppContext> context = std::make_unique<AppContext>(contextServices(&health));
    HistoryModel model;
    std::unique_ptr<QAbstractItemModelTester> check;

    // Stores the readings, then opens History on them.
    void open(const LoggedList &list)
    {
        QList<GlucoseReading> batch;
        for (const Logged &l : list) {
            GlucoseReading r = makeReading(l.mgdl, l.when.isValid() ? l.when : ny(3, 12, 9, 0));
            r.mealContextRaw = l.meal;
            r.notes = l.notes;
            r.medication = l.medication;
            batch.append(r);
        }
        QVERIFY(readings.insert(batch));
        check = tester(model);
        model.setContext(context.get());
    }

    [[nodiscard]] QStringList values() const
    {
        QStringList out;
        for (int row = 0; row < model.rowCount(); ++row)
            out.append(model.data(model.index(row), LogEntryListModel::ValueTextRole).toString());
        return out;
    }

    // "title: summary" per section.
    [[nodiscard]] QStringList sections() const
    {
        QStringList out;
        for (const HistoryModel::Section &s : model.sections())
            out.append(s.title + QStringLiteral(": ") + model.summary(s));
        return out;
    }

    [[nodiscard]] int rowOf(const QString &valueText) const { return int(values().indexOf(valueText)); }
};

// Readings at distinct minutes of one morning, newest first as listed.
LoggedList morning(LoggedList list)
{
    for (int i = 0; i < list.size(); ++i)
        list[i].when = ny(3, 12, 11, 0).addSecs(-60 * i);
    return list;
}

} // namespace

class TestHistoryModel : public QObject
{
    Q_OBJECT

private slots:
    // Right after start only the recent readings are in. Until the older ones are too, History
    // never says that nothing matches (the loading line shows instead), and the oldest loaded
    // day, which may have readings still to come, is held back rather than counted in part.
    void whileOlderReadingsLoad()
    {
        Fixture f;
        QList<GlucoseReading> batch;
        for (int i = 0; i < 110; ++i) // Monday and Tuesday, every 20 minutes: the recent part
            batch.append(makeReading(120, ny(3, 12, 14, 0).addSecs(-1200LL * i)));
        batch.append(makeReading(200, ny(3, 10, 13, 0))); // Sunday, after the recent part starts
        batch.append(makeReading(100, ny(3, 10, 9, 0))); // Sunday, before it
        GlucoseReading fasting = makeReading(300, ny(3, 5, 7, 0));
        fasting.setMealContext(MealContext::fasting);
        batch.append(fasting);
        QVERIFY(f.readings.insert(batch));

        ReadingsModel staged(*f.store, ny(3, 10, 12, 0));
        QVERIFY(!staged.olderLoaded());
        QCOMPARE(staged.count(), 111);
        AppContext::Services services = f.contextServices(&f.health);
        services.readings = &staged;
        AppContext context(services);
        HistoryModel model;
        const auto check = tester(model);
        model.setContext(&context);
        const auto titles = [&] {
            QStringList out;
            for (const HistoryModel::Section &s : model.sections())
                out.append(s.title + QStringLiteral(": ") + model.summary(s));
            return out;
        };
        QVERIFY(!model.complete());
        QCOMPARE(model.bodyState(), HistoryModel::BodyState::List);
        QCOMPARE(model.count(), 110); // Sunday's 200 waits for its day to be whole
        QVERIFY(!titles().join(u'|').contains(QStringLiteral("March 10")));

        // No loaded reading is a fasting one: the list stays, with only its loading line.
        model.toggleMeal(MealContext::fasting);
        QCOMPARE(model.count(), 0);
        QCOMPARE(model.bodyState(), HistoryModel::BodyState::List);
        QVERIFY(model.emptyMessage().isEmpty());

        QSignalSpy complete(&model, &HistoryModel::completeChanged);
        staged.loadOlder(1);
        QVERIFY(complete.wait(20000));
        QVERIFY(model.complete());
        QCOMPARE(titles(), QStringList { QStringLiteral("March 5, 2024: 1 · avg 300") });
        model.toggleMeal(MealContext::fasting);
        QCOMPARE(model.count(), 113);
        QVERIFY(titles().contains(QStringLiteral("March 10, 2024: 2 · avg 150")));

        // Once every reading is in, an empty result is an empty result.
        model.setSearch(QStringLiteral("no such note"));
        QCOMPARE(model.bodyState(), HistoryModel::BodyState::NothingMatches);
    }

    void filter_data();
    void filter();
    void searchThatGrowsNarrowsTheSameAsAFreshSearch_data();
    void searchThatGrowsNarrowsTheSameAsAFreshSearch();
    void sections_data();
    void sections();
    void chipsToggleAndAllClearsTheSearchToo();
    void bodyStates();
    void storeChangesMoveOnlyTheRowsThatChanged();
    void deletingASectionsLastReadingRemovesTheSection();
    void settingsChangeTextsAndStatuses();
    void aNewZoneMovesReadingsBetweenDays();
    void aLongListIsWorkedOutInSlices();
};

void TestHistoryModel::filter_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<GlucoseUnit>("unit");
    QTest::addColumn<LoggedList>("readings");
    QTest::addColumn<QString>("search");
    QTest::addColumn<int>("status"); // RangeStatus, -1 for none
    QTest::addColumn<int>("meal"); // MealContext, -1 for none
    QTest::addColumn<QStringList>("expected"); // value texts, in order

    const QString en = QStringLiteral("en_US");
    const LoggedList twelves
        = morning({ { 120 }, { 112 }, { 212 }, { 130, {}, {}, QStringLiteral("ate 12 g") },
            { 140, {}, {}, {}, QStringLiteral("Dose 12u") }, { 150 }, { 21 } });
    QTest::newRow("12 finds 120, 112, 212 and notes and medication with 12")
        << en << GlucoseUnit::mgdL << twelves << "12" << -1 << -1
        << QStringList { "120", "112", "212", "130", "140" };
    QTest::newRow("a trailing space only where a space follows")
        << en << GlucoseUnit::mgdL << twelves << "12 " << -1 << -1 << QStringList { "130" };
    QTest::newRow("no trimming of a leading space either")
        << en << GlucoseUnit::mgdL << twelves << " 12" << -1 << -1 << QStringList { "130", "140" };

    const LoggedList drugs = morning({ { 100, {}, {}, {}, QStringLiteral("metformin") },
        { 110, {}, {}, QStringLiteral("took metformin late") }, { 120, {}, {}, QStringLiteral("none") } });
    QTest::newRow("MET finds metformin as medication")
        << en << GlucoseUnit::mgdL << drugs << "MET" << -1 << -1 << QStringList { "100", "110" };
    QTest::newRow("Metformin finds a note saying metformin")
        << en << GlucoseUnit::mgdL << drugs << "Metformin" << -1 << -1 << QStringList { "100", "110" };
    QTest::newRow("meal labels and dates are not searched")
        << en << GlucoseUnit::mgdL << morning({ { 100, {}, QStringLiteral("fasting") } }) << "Fasting" << -1
        << -1 << QStringList {};

    const LoggedList mmol = morning({ { 129.7 }, { 72 }, { 110 } }); // 7.2, 4.0, 6.1
    QTest::newRow("mmol/L values as shown, one decimal")
        << en << GlucoseUnit::mmolL << mmol << "7.2" << -1 << -1 << QStringList { "7.2" };
    QTest::newRow("mmol/L: 4.0 keeps its zero")
        << en << GlucoseUnit::mmolL << mmol << ".0" << -1 << -1 << QStringList { "4.0" };

    const QString t = QStringLiteral("turkish");
    const LoggedList heat = morning({ { 100, {}, {}, QStringLiteral("ısı yüksek") },
        { 110, {}, {}, QStringLiteral("isim") }, { 120, {}, {}, QStringLiteral("İstanbul") } });
    QTest::newRow("Turkish: I is the capital of dotless ı")
        << QStringLiteral("tr_TR") << GlucoseUnit::mgdL << heat << "ISI" << -1 << -1 << QStringList { "100" };
    QTest::newRow("Turkish: İ is the capital of i") << QStringLiteral("tr_TR") << GlucoseUnit::mgdL << heat
                                                    << "İS" << -1 << -1 << QStringList { "110", "120" };
    QTest::newRow("English: I is the capital of i")
        << en << GlucoseUnit::mgdL << heat << "ISI" << -1 << -1 << QStringList { "110" };
    QTest::newRow("full folding: SS meets ß")
        << QStringLiteral("de_DE") << GlucoseUnit::mgdL
        << morning({ { 100, {}, {}, QStringLiteral("Straße gelaufen") }, { 110 } }) << "STRASSE" << -1 << -1
        << QStringList { "100" };
    QTest::newRow("an accent typed after its letter meets the composed letter")
        << en << GlucoseUnit::mgdL
        << morning({ { 100, {}, {}, QStringLiteral("Café") }, { 110, {}, {}, QStringLiteral("cafe") } })
        << QStringLiteral("cafe\u0301") << -1 << -1 << QStringList { "100" };

    // Targets 70 to 180: 69 low, 70 and 180 in range, 181 high.
    const LoggedList mixed = morning({ { 69, {}, QStringLiteral("fasting") },
        { 70, {}, QStringLiteral("fasting") }, { 180, {}, QStringLiteral("afterMeal") },
        { 181, {}, QStringLiteral("fasting") }, { 100, {}, QStringLiteral("Fasting") }, { 110 } });
    QTest::newRow("in range and fasting")
        << en << GlucoseUnit::mgdL << mixed << "" << int(RangeStatus::inRange) << int(MealContext::fasting)
        << QStringList { "70" };
    QTest::newRow("low") << en << GlucoseUnit::mgdL << mixed << "" << int(RangeStatus::low) << -1
                         << QStringList { "69" };
    QTest::newRow("high") << en << GlucoseUnit::mgdL << mixed << "" << int(RangeStatus::high) << -1
                          << QStringList { "181" };
    QTest::newRow("a meal filter passes no unrecognised raw text and no meal")
        << en << GlucoseUnit::mgdL << mixed << "" << -1 << int(MealContext::fasting)
        << QStringList { "69", "70", "181" };
    QTest::newRow("search and both filters together")
        << en << GlucoseUnit::mgdL << mixed << "8" << int(RangeStatus::high) << int(MealContext::fasting)
        << QStringList { "181" };
}

void TestHistoryModel::filter()
{
    QFETCH(QString, locale);
    QFETCH(GlucoseUnit, unit);
    QFETCH(LoggedList, readings);
    QFETCH(QString, search);
    QFETCH(int, status);
    QFETCH(int, meal);
    QFETCH(QStringList, expected);

    Fixture f(locale);
    f.settings.setUnit(unit);
    f.open(readings);
    if (status >= 0)
        f.model.toggleStatus(RangeStatus(status));
    if (meal >= 0)
        f.model.toggleMeal(MealContext(meal));
    f.model.setSearch(search);
    QCOMPARE(f.values(), expected);
}

void TestHistoryModel::searchThatGrowsNarrowsTheSameAsAFreshSearch_data()
{
    QTest::addColumn<QStringList>("typed"); // the search after each key
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("digits") << QStringList { "1", "12", "120" } << QStringList { "120" };
    QTest::newRow("letters then more letters")
        << QStringList { "m", "me", "met" } << QStringList { "130", "140" };
    QTest::newRow("an accent joining the letter before it")
        << QStringList { "c", "caf", "cafe", QStringLiteral("cafe\u0301") } << QStringList { "150" };
    QTest::newRow("a deleted character widens again")
        << QStringList { "120", "12" } << QStringList { "120", "112" };
}

void TestHistoryModel::searchThatGrowsNarrowsTheSameAsAFreshSearch()
{
    QFETCH(QStringList, typed);
    QFETCH(QStringList, expected);

    Fixture f;
    f.open(morning({ { 120 }, { 112 }, { 130, {}, {}, QStringLiteral("Metformin") },
        { 140, {}, {}, {}, QStringLiteral("metoprolol") }, { 150, {}, {}, QStringLiteral("café") },
        { 160, {}, {}, QStringLiteral("cafe") } }));
    QSignalSpy restarts(&f.model, &HistoryModel::restarted);
    for (const QString &text : typed)
        f.model.setSearch(text);
    QCOMPARE(f.values(), expected);
    QCOMPARE(restarts.size(), typed.size());
}

void TestHistoryModel::sections_data()
{
    QTest::addColumn<GlucoseUnit>("unit");
    QTest::addColumn<LoggedList>("readings");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("23:59 and 00:01 on consecutive days: two sections, the later first")
        << GlucoseUnit::mgdL << LoggedList { { 100, ny(3, 11, 23, 59) }, { 110, ny(3, 12, 0, 1) } } << -1
        << QStringList { "March 12, 2024: 1 · avg 110", "March 11, 2024: 1 · avg 100" };
    QTest::newRow("100 and 151 in mg/dL: the mean's half rounds away from zero")
        << GlucoseUnit::mgdL << LoggedList { { 100, ny(3, 12, 8, 0) }, { 151, ny(3, 12, 9, 0) } } << -1
        << QStringList { "March 12, 2024: 2 · avg 126" };
    QTest::newRow("100 and 151 in mmol/L")
        << GlucoseUnit::mmolL << LoggedList { { 100, ny(3, 12, 8, 0) }, { 151, ny(3, 12, 9, 0) } } << -1
        << QStringList { "March 12, 2024: 2 · avg 7.0" };
    QTest::newRow("a status filter narrows the average")
        << GlucoseUnit::mgdL
        << LoggedList { { 60, ny(3, 12, 7, 0) }, { 100, ny(3, 12, 8, 0) }, { 151, ny(3, 12, 9, 0) } }
        << int(RangeStatus::inRange) << QStringList { "March 12, 2024: 2 · avg 126" };
    // New York springs forward at 02:00 on March 10: a day of 23 hours is still one day.
    QTest::newRow("the short day of a clock change is one section")
        << GlucoseUnit::mgdL
        << LoggedList { { 90, ny(3, 10, 0, 30) }, { 110, ny(3, 10, 23, 30) }, { 130, ny(3, 11, 0, 10) },
               { 150, ny(3, 9, 23, 50) } }
        << -1
        << QStringList { "March 11, 2024: 1 · avg 130", "March 10, 2024: 2 · avg 100",
               "March 9, 2024: 1 · avg 150" };
    QTest::newRow("years apart, the same day of the month")
        << GlucoseUnit::mgdL << LoggedList { { 100, ny(3, 12, 8, 0) }, { 200, ny(3, 12, 8, 0).addYears(-1) } }
        << -1 << QStringList { "March 12, 2024: 1 · avg 100", "March 12, 2023: 1 · avg 200" };
}

void TestHistoryModel::sections()
{
    QFETCH(GlucoseUnit, unit);
    QFETCH(LoggedList, readings);
    QFETCH(int, status);
    QFETCH(QStringList, expected);

    Fixture f;
    f.settings.setUnit(unit);
    f.open(readings);
    if (status >= 0)
        f.model.toggleStatus(RangeStatus(status));
    QCOMPARE(f.sections(), expected);
    // Every row carries its section's title, and the header finds the summary by it.
    for (const HistoryModel::Section &s : f.model.sections()) {
        for (int row = s.first; row < s.first + s.count; ++row)
            QCOMPARE(f.model.data(f.model.index(row), HistoryModel::DayTitleRole).toString(), s.title);
        QCOMPARE(f.model.sectionSummary(s.title), f.model.summary(s));
    }
}

void TestHistoryModel::chipsToggleAndAllClearsTheSearchToo()
{
    Fixture f;
    f.open(
        morning({ { 100, {}, QStringLiteral("fasting") }, { 200, {}, QStringLiteral("fasting") }, { 110 } }));
    const QStringList titles = HistoryModel::chipTitles();
    QCOMPARE(titles,
        QStringList({ "All", "Low", "In range", "High", "Fasting", "Before meal", "After meal", "Bedtime",
            "Exercise", "Other" }));
    QCOMPARE(HistoryModel::chipSymbols().first(4), QStringList(4));
    QVERIFY(!HistoryModel::chipSymbols().at(4).isEmpty());
    const auto selected = [&](std::initializer_list<int> chips) {
        QList<bool> out(titles.size(), false);
        for (int chip : chips)
            out[chip] = true;
        return out;
    };
    QCOMPARE(f.model.chipSelection(), selected({ 0 }));

    f.model.tapChip(2); // In range
    f.model.tapChip(4); // Fasting
    QCOMPARE(f.model.chipSelection(), selected({ 2, 4 }));
    QCOMPARE(f.values(), QStringList { "100" });
    f.model.tapChip(2); // In range again: only the status goes
    QCOMPARE(f.model.chipSelection(), selected({ 4 }));
    QCOMPARE(f.values(), QStringList({ "100", "200" }));
    f.model.tapChip(5); // another meal replaces the first
    QCOMPARE(f.model.filterMeal(), MealContext::beforeMeal);

    f.model.setSearch(QStringLiteral("1"));
    QSignalSpy searchChanged(&f.model, &HistoryModel::searchChanged);
    f.model.tapChip(0); // All
    QCOMPARE(f.model.search(), QString());
    QCOMPARE(searchChanged.size(), 1);
    QVERIFY(!f.model.filterMeal() && !f.model.filterStatus());
    QCOMPARE(f.model.chipSelection(), selected({ 0 }));
    QCOMPARE(f.values(), QStringList({ "100", "200", "110" }));

    // All with a search alone clears it too.
    f.model.setSearch(QStringLiteral("2"));
    f.model.clearFilters();
    QCOMPARE(f.model.search(), QString());
}

void TestHistoryModel::bodyStates()
{
    Fixture f;
    f.open({});
    QCOMPARE(f.model.bodyState(), HistoryModel::BodyState::NoReadings);
    QCOMPARE(f.model.emptyMessage(), "Your logged readings will appear here.");
    QCOMPARE(f.model.emptyAction(), QString()); // no button
    f.model.setSearch(QStringLiteral("x"));
    QCOMPARE(f.model.bodyState(), HistoryModel::BodyState::NoReadings);

    QVERIFY(f.readings.insert(makeReading(100, ny(3, 12, 9, 0))));
    QCOMPARE(f.model.bodyState(), HistoryModel::BodyState::NothingMatches);
    QCOMPARE(f.model.emptyMessage(), "No readings match these filters.");
    QCOMPARE(f.model.emptyAction(), "Clear filters");
    f.model.clearFilters();
    QCOMPARE(f.model.bodyState(), HistoryModel::BodyState::List);
    QCOMPARE(f.model.emptyMessage(), QString());
    QCOMPARE(f.model.count(), 1);

    // Deleting the last reading of all shows the first state again.
    QVERIFY(f.model.deleteRow(0));
    QCOMPARE(f.model.bodyState(), HistoryModel::BodyState::NoReadings);
    QCOMPARE(f.readings.count(), 0);
}

void TestHistoryModel::storeChangesMoveOnlyTheRowsThatChanged()
{
    Fixture f;
    f.open(morning({ { 100 }, { 110 }, { 120 }, { 130 } }));
    QSignalSpy resets(&f.model, &QAbstractItemModel::modelReset);
    QSignalSpy removed(&f.model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&f.model, &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(&f.model, &QAbstractItemModel::dataChanged);

    // A new reading at the top: one row inserted.
    QVERIFY(f.readings.insert(makeReading(140, ny(3, 12, 12, 0))));
    QCOMPARE(f.values(), QStringList({ "140", "100", "110", "120", "130" }));
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(inserted.first().at(1).toInt(), 0);
    QCOMPARE(inserted.first().at(2).toInt(), 0);

    // A value corrected in place: that row's data changes, nothing moves.
    GlucoseReading edited = *f.readings.reading(QUuid::fromString(f.model.readingId(2)));
    edited.valueMgdl = 111;
    QVERIFY(f.readings.update(edited));
    QCOMPARE(f.values(), QStringList({ "140", "100", "111", "120", "130" }));
    QCOMPARE(removed.size(), 0);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().at(0).toModelIndex().row(), 2);

    // A reading moved to another time: out of its place and into the new one.
    edited.date = ny(3, 12, 10, 57).addSecs(30); // between 120 and 130
    QVERIFY(f.readings.update(edited));
    QCOMPARE(f.values(), QStringList({ "140", "100", "120", "111", "130" }));

    // One deleted from the middle: one row removed.
    removed.clear();
    QVERIFY(f.model.deleteRow(f.rowOf(QStringLiteral("120"))));
    QCOMPARE(f.values(), QStringList({ "140", "100", "111", "130" }));
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed.first().at(1).toInt(), 2);
    QCOMPARE(removed.first().at(2).toInt(), 2);
    QCOMPARE(resets.size(), 0);

    // Under a filter the changes keep to the filtered rows.
    f.model.setSearch(QStringLiteral("1"));
    QVERIFY(f.readings.insert(makeReading(155, ny(3, 12, 13, 0))));
    QVERIFY(f.readings.insert(makeReading(99, ny(3, 12, 13, 1))));
    QCOMPARE(f.values(), QStringList({ "155", "140", "100", "111", "130" }));
}

void TestHistoryModel::deletingASectionsLastReadingRemovesTheSection()
{
    Fixture f;
    f.open({ { 100, ny(3, 12, 9, 0) }, { 110, ny(3, 11, 9, 0) }, { 120, ny(3, 11, 8, 0) },
        { 130, ny(3, 10, 9, 0) } });
    QCOMPARE(f.sections(),
        QStringList(
            { "March 12, 2024: 1 · avg 100", "March 11, 2024: 2 · avg 115", "March 10, 2024: 1 · avg 130" }));
    QSignalSpy sectionsChanged(&f.model, &HistoryModel::sectionsChanged);
    QVERIFY(f.model.deleteRow(0));
    QCOMPARE(f.sections(), QStringList({ "March 11, 2024: 2 · avg 115", "March 10, 2024: 1 · avg 130" }));
    QVERIFY(f.model.deleteRow(1)); // 120 of March 11
    QCOMPARE(f.sections(), QStringList({ "March 11, 2024: 1 · avg 110", "March 10, 2024: 1 · avg 130" }));
    QCOMPARE(f.model.sectionSummary(QStringLiteral("March 12, 2024")), QString());
    QCOMPARE(sectionsChanged.size(), 2);
    QCOMPARE(f.readings.count(), 2);
    QVERIFY(!f.model.deleteRow(5));
}

void TestHistoryModel::settingsChangeTextsAndStatuses()
{
    Fixture f;
    f.open(morning({ { 129.7 }, { 72 }, { 200 } }));
    f.model.setSearch(QStringLiteral("7"));
    QCOMPARE(f.values(), QStringList({ "72" }));
    QSignalSpy changed(&f.model, &QAbstractItemModel::dataChanged);

    f.settings.setUnit(GlucoseUnit::mmolL); // 7.2, 4.0, 11.1
    QCOMPARE(f.values(), QStringList({ "7.2" }));
    QCOMPARE(f.model.data(f.model.index(0), LogEntryListModel::UnitTextRole).toString(), "mmol/L");
    QCOMPARE(f.model.summary(f.model.sections().first()), "1 · avg 7.2");

    f.model.clearFilters();
    f.model.toggleStatus(RangeStatus::high);
    QCOMPARE(f.values(), QStringList({ "11.1" }));
    changed.clear();
    f.settings.setTargetHigh(250); // 200 is in range now
    QCOMPARE(f.values(), QStringList {});
    f.settings.setTargetHigh(120);
    QCOMPARE(f.values(), QStringList({ "7.2", "11.1" }));
    QCOMPARE(
        f.model.data(f.model.index(0), LogEntryListModel::StatusRole).toInt(), int(Glucose::Status::High));
    QVERIFY(!changed.isEmpty());
}

void TestHistoryModel::aNewZoneMovesReadingsBetweenDays()
{
    Fixture f;
    // 23:30 in New York is 04:30 the next day in London.
    f.open({ { 100, ny(3, 11, 23, 30) }, { 110, ny(3, 11, 9, 0) } });
    QCOMPARE(f.sections(), QStringList({ "March 11, 2024: 2 · avg 105" }));
    f.timeZones.change("Europe/London");
    QCOMPARE(f.sections(), QStringList({ "March 12, 2024: 1 · avg 100", "March 11, 2024: 1 · avg 110" }));
}

// A long list opens with its newest days and works out the rest between turns of the event loop.
// Meanwhile the list ends with the loading note and shows no empty state, no day is shown in part,
// and filters and store changes are followed; once done, the result is the one worked out at once.
void TestHistoryModel::aLongListIsWorkedOutInSlices()
{
    Fixture f;
    LoggedList list; // ten days, six readings a day, newest first
    for (int day = 0; day < 10; ++day) {
        for (int i = 0; i < 6; ++i) {
            Logged l { double(60 + (day * 37 + i * 11) % 200),
                ny(3, 12, 20, 0).addDays(-day).addSecs(-7200 * i) };
            if (i == 2)
                l.notes = QStringLiteral("note %1").arg(day);
            list.append(l);
        }
    }
    f.model.setSlices(4, 7);
    f.open(list);

    // The first slice ran on to the end of its day.
    QVERIFY(!f.model.complete());
    QCOMPARE(f.model.count(), 6);
    QCOMPARE(f.model.sections().size(), 1);
    f.model.setSearch(QStringLiteral("note 9")); // only the oldest day has it: not there yet
    QCOMPARE(f.model.count(), 0);
    QCOMPARE(f.model.bodyState(), HistoryModel::BodyState::List);
    f.model.setSearch(QStringLiteral("1"));

    // Changes while the rest is worked out: a new reading at the top, one on the oldest day, one
    // moved from the newest day to the oldest, one deleted.
    QVERIFY(f.readings.insert(makeReading(141, ny(3, 12, 21, 0))));
    QVERIFY(f.readings.insert(makeReading(171, ny(3, 3, 6, 0))));
    GlucoseReading moved = *f.readings.reading(QUuid::fromString(f.model.readingId(1)));
    moved.date = ny(3, 3, 5, 0);
    QVERIFY(f.readings.update(moved));
    QVERIFY(f.model.deleteRow(0));
    for (const HistoryModel::Section &s : f.model.sections())
        QVERIFY(s.first + s.count <= f.model.count());

    QTRY_VERIFY(f.model.complete());
    HistoryModel atOnce;
    const auto check = tester(atOnce);
    atOnce.setContext(f.context.get());
    QVERIFY(atOnce.complete());
    atOnce.setSearch(QStringLiteral("1"));
    QStringList expected;
    for (int row = 0; row < atOnce.rowCount(); ++row)
        expected.append(atOnce.data(atOnce.index(row), LogEntryListModel::ValueTextRole).toString());
    QCOMPARE(f.values(), expected);
    QStringList expectedSections;
    for (const HistoryModel::Section &s : atOnce.sections())
        expectedSections.append(s.title + QStringLiteral(": ") + atOnce.summary(s));
    QCOMPARE(f.sections(), expectedSections);
    QVERIFY(f.sections().contains(QStringLiteral("March 3, 2024: 4 · avg 163")));
}

QTEST_GUILESS_MAIN(TestHistoryModel)

#include "tst_historymodel.moc"
