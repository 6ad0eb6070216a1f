/*
 * Drives QuickLogModel, the sheet that adds a glucose reading or edits a stored one, through its
 * public calls and checks both what it shows and what reaches the store. Each test builds a
 * Fixture with a fixed "now" of 14:30 in New York, opens a sheet with sheet(), drives setters and
 * then save, deleteReading or cancel. Results are read back through signal spies, the recorded
 * haptics and health-store attempts, a second store connection (onDisk) and the widget snapshot
 * after a flush. Data-driven tests pair a _data table with a slot of the same name, and unit
 * columns carry GlucoseUnit as int.
 */
#include "data/appsettings.h"
#include "data/readingsmodel.h"
#include "data/readingstore.h"
#include "health/healthkitmanager.h"
#include "logging/quicklogmodel.h"
#include "platform/calendarservice.h"
#include "platform/haptics.h"
#include "platform/keyvaluesuite.h"
#include "platform/notificationcenter.h"
#include "platform/sqlitedb.h"
#include "readings.h"
#include "recordinghealthstore.h"
#include "testservices.h"
#include "ui/appcontext.h"
#include "widgetbridge/tivanelsnapshot.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <chrono>
#include <memory>
#include <thread>

using Feedback = Haptics::Feedback;

namespace {

// Real store and readings model over a scratch file; every other service a test double.
struct Fixture : TestServices {
    // Declared before health because health is built with a reference to it, and members are
    // initialised in declaration order. The tests read its attempted and saved lists, and its
    // deferred flag holds back answers.
    RecordingHealthStore healthStore;
    HealthKitManager health { healthStore };
    // Built in the constructor body so the unit is set first; being the last member, it is
    // destroyed first, before the health manager it was given.
    std::unique_ptr<AppContext> context;

    // Defaults to mg/dL and en_US. The base gets a fixed date, time and named zone, so date texts,
    // wheel positions and "future" checks give the same results on every run and machine.
    explicit Fixture(GlucoseUnit unit = GlucoseUnit::mgdL, const QString &locale = QStringLiteral("en_US"))
        : TestServices(QDateTime(QDate(2024, 3, 12), QTime(14, 30), QTimeZone("America/New_York")), locale)
    {
        // Set before any sheet loads, so a new sheet's preset, range and step follow this unit.
        settings.setUnit(unit);
        context = std::make_unique<AppContext>(contextServices(&health));
    }

    // Inserts one reading through the readings model, after the optional tweak has set extra
    // fields, and returns it as built so callers can open an edit sheet on its id.
    GlucoseReading add(double mgdl, std::function<void(GlucoseReading &)> tweak = {})
    {
        // One hour before the fixture's now, so a stored reading's date differs from a new sheet's
        // preset date and editing tests can tell the two apart.
        GlucoseReading r = makeReading(mgdl, calendar.now().addSecs(-3600));
        if (tweak)
            tweak(r);
        // qFatal ends the run, because QVERIFY returns without a value and so cannot be used in a
        // function that returns a reading.
        if (!readings.insert(r))
            qFatal("fixture insert failed");
        return r;
    }

    // The order matters: context and editing id are set before load(), which reads them. An empty
    // id gives a new-reading sheet; a reading's id gives an edit sheet filled from the store.
    std::unique_ptr<QuickLogModel> sheet(const QString &editingId = {})
    {
        auto m = std::make_unique<QuickLogModel>();
        m->setContext(context.get());
        m->setEditingId(editingId);
        m->load();
        return m;
    }

    // The stored reading as a fresh store reads it back from disk.
    std::optional<GlucoseReading> onDisk(const QUuid &id) const
    {
        // A separate store on the same path sees only committed rows, never what the readings
        // model holds in memory. It scans every row for the id.
        auto again = ReadingStore::open(store->path());
        const auto all = again->fetchAll();
        for (const GlucoseReading &r : *all) {
            if (r.id == id)
                return r;
        }
        // nullopt means the row is gone, which the delete tests check with !onDisk(id).
        return std::nullopt;
    }

    // The snapshot as stored once the writer has caught up.
    QJsonObject snapshot()
    {
        // Flushing first means the key holds the latest snapshot and not one from an earlier save.
        writer.flush();
        const auto data = group.data(QStringLiteral("tivanel.snapshot"));
        // A missing key yields an empty object, so contains() is false and value() reads give zero
        // or false.
        return data ? QJsonDocument::fromJson(*data).object() : QJsonObject();
    }

    // A second connection makes every write to the readings table fail, as a full disk would.
    void breakWrites(bool broken)
    {
        // Triggers are stored in the database file, so writes through the store's own connection
        // hit them too. QVERIFY here returns only from this helper: a failure is recorded, but the
        // calling test goes on.
        SqliteDatabase db;
        QVERIFY(db.open(store->path(), SqliteDatabase::Mode::ReadWrite));
        if (broken) {
            // RAISE(ABORT) fails the statement, so inserting a new reading, updating an edited one
            // and deleting one all fail.
            QVERIFY(db.exec("CREATE TRIGGER no_insert BEFORE INSERT ON readings BEGIN SELECT RAISE(ABORT, "
                            "'disk full'); END;"
                            "CREATE TRIGGER no_update BEFORE UPDATE ON readings BEGIN SELECT RAISE(ABORT, "
                            "'disk full'); END;"
                            "CREATE TRIGGER no_delete BEFORE DELETE ON readings BEGIN SELECT RAISE(ABORT, "
                            "'disk full'); END;"));
        } else {
            // Each DROP fails if its trigger is absent, so breakWrites(false) must follow a
            // breakWrites(true).
            QVERIFY(db.exec("DROP TRIGGER no_insert; DROP TRIGGER no_update; DROP TRIGGER no_delete;"));
        }
    }
};

} // namespace

// Every private slot runs as a test; a slot with a matching _data slot runs once per row, and
// QFETCH and QTEST read that row's columns by name.
class TestQuickLogModel : public QObject
{
    Q_OBJECT

private slots:
    // The preset is 110 mg/dL, or 6.1 in mmol/L; the range is 10 to 600 mg/dL, or 0.6 to 33.3
    // mmol/L, with steps of 1 and 0.1.
    void newReadingPreset_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("unitText");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("step");
        QTest::newRow("mg/dL") << int(GlucoseUnit::mgdL) << 110.0 << "110"
                               << "mg/dL" << 10.0 << 600.0 << 1.0;
        QTest::newRow("mmol/L") << int(GlucoseUnit::mmolL) << 6.1 << "6.1"
                                << "mmol/L" << 0.6 << 33.3 << 0.1;
    }
    // A fresh sheet: preset value and its text, the unit's range and step, "In range" status, no
    // unusual-value warning, date at now, no meal, details closed and able to save.
    void newReadingPreset()
    {
        QFETCH(int, unit);
        // One braced argument uses the explicit constructor with the en_US default locale.
        Fixture f { GlucoseUnit(unit) };
        auto m = f.sheet();
        QVERIFY(m->loaded());
        QVERIFY(!m->isEditing());
        QCOMPARE(m->title(), QStringLiteral("New reading"));
        QTEST(m->value(), "value");
        QTEST(m->valueText(), "text");
        QTEST(m->unitText(), "unitText");
        QTEST(m->minimum(), "minimum");
        QTEST(m->maximum(), "maximum");
        QTEST(m->step(), "step");
        QCOMPARE(m->qmlStatus(), Glucose::Status::InRange);
        QCOMPARE(m->statusText(), QStringLiteral("In range"));
        QVERIFY(!m->showUnusualWarning());
        QCOMPARE(m->date(), f.calendar.now());
        QCOMPARE(m->meal(), QString());
        QVERIFY(!m->showOptional());
        QVERIFY(m->canSave());
    }

    // The 6.1 mmol/L preset is converted and stored unrounded: 6.1 × 18.0182 = 109.91102 mg/dL,
    // not 110. The store and the model hold the same double.
    void presetMmolSavesUnrounded()
    {
        Fixture f { GlucoseUnit::mmolL };
        auto m = f.sheet();
        QSignalSpy closed(m.get(), &QuickLogModel::closeRequested);
        QVERIFY(m->save());
        QCOMPARE(closed.count(), 1);
        const GlucoseReading &r = f.readings.readings().first();
        // Compared within 1e-9 because the product is not exact in binary floating point.
        QVERIFY(std::abs(r.valueMgdl - 109.91102) < 1e-9);
        QCOMPARE(f.onDisk(r.id)->valueMgdl, r.valueMgdl);
        QCOMPARE(r.date, f.calendar.now());
        QVERIFY(!r.fromHealthKit);
        // Untouched optional fields are stored as absent, not as zero or empty text.
        QVERIFY(!r.mealContextRaw && !r.carbs && !r.insulin && !r.medication && !r.notes);
    }

    // A stored 126 mg/dL shows as "7.0" in mmol/L (126 / 18.0182 ≈ 6.993). Saving it untouched
    // writes back 126 exactly and not 7.0 × 18.0182 = 126.1274. The update keeps fromHealthKit and
    // adds no second row.
    void editingHoldsTheValueUnrounded()
    {
        Fixture f { GlucoseUnit::mmolL };
        const GlucoseReading stored = f.add(126, [](GlucoseReading &r) { r.fromHealthKit = true; });
        auto m = f.sheet(stored.id.toString());
        QVERIFY(m->isEditing());
        QCOMPARE(m->title(), QStringLiteral("Edit reading"));
        QCOMPARE(m->valueText(), QStringLiteral("7.0"));
        QCOMPARE(m->date(), stored.date);
        QVERIFY(m->save());
        const auto back = f.onDisk(stored.id);
        QVERIFY(std::abs(back->valueMgdl - 126) < 1e-9);
        QVERIFY(back->fromHealthKit);
        QCOMPARE(f.readings.count(), 1);
    }

    // The large number follows the app's one value text, ties and all.
    void valueTextMatchesTheAppWide_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<double>("mgdl");
        QTest::addColumn<QString>("text");
        const int mmol = int(GlucoseUnit::mmolL), mgdl = int(GlucoseUnit::mgdL);
        // Rows give a value in mg/dL built from mmol/L, so the sheet converts back. The mmol ties
        // round half to even (5.25 to 5.2, 5.75 to 5.8), while mg/dL rounds 99.5 away from zero to
        // 100.
        QTest::newRow("mmol tie 5.25 goes to even") << mmol << toMgdl(GlucoseUnit::mmolL, 5.25) << "5.2";
        QTest::newRow("mmol tie 5.75 goes to even") << mmol << toMgdl(GlucoseUnit::mmolL, 5.75) << "5.8";
        // 180 mg/dL is about 9.99 mmol/L, which rounds up and keeps its trailing zero as "10.0".
        QTest::newRow("mmol keeps its zero") << mmol << 180.0 << "10.0";
        QTest::newRow("mg/dL half away from zero") << mgdl << 99.5 << "100";
    }
    // The sheet's text must equal formatGlucose for the same value and unit, so the two stay in
    // step if either changes.
    void valueTextMatchesTheAppWide()
    {
        QFETCH(int, unit);
        QFETCH(double, mgdl);
        Fixture f { GlucoseUnit(unit) };
        auto m = f.sheet(f.add(mgdl).id.toString());
        QTEST(m->valueText(), "text");
        QCOMPARE(m->valueText(), formatGlucose(mgdl, GlucoseUnit(unit), false));
    }

    // The warning shows for stored values outside 10 to 600 mg/dL, with both bounds counted as
    // normal. The text shows the stored value, rounded but not clamped.
    void unusualWarning_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<double>("storedMgdl");
        QTest::addColumn<bool>("warning");
        QTest::addColumn<QString>("text");
        QTest::newRow("650 mg/dL") << int(GlucoseUnit::mgdL) << 650.0 << true << "650";
        // 33.3 × 18.0182 = 600.006 mg/dL: just over the maximum, so it warns, yet its text rounds
        // to "600".
        QTest::newRow("33.3 mmol/L seen in mg/dL")
            << int(GlucoseUnit::mgdL) << 33.3 * 18.0182 << true << "600";
        QTest::newRow("exactly 600") << int(GlucoseUnit::mgdL) << 600.0 << false << "600";
        QTest::newRow("exactly 10") << int(GlucoseUnit::mgdL) << 10.0 << false << "10";
        QTest::newRow("5 mg/dL") << int(GlucoseUnit::mgdL) << 5.0 << true << "5";
        // 9 / 18.0182 ≈ 0.4995 shows as "0.5", below the 0.6 minimum; 700 mg/dL ≈ 38.85 shows as
        // "38.8".
        QTest::newRow("9 mg/dL in mmol/L") << int(GlucoseUnit::mmolL) << 9.0 << true << "0.5";
        QTest::newRow("700 mg/dL in mmol/L") << int(GlucoseUnit::mmolL) << 700.0 << true << "38.8";
    }
    void unusualWarning()
    {
        QFETCH(int, unit);
        QFETCH(double, storedMgdl);
        Fixture f { GlucoseUnit(unit) };
        const GlucoseReading stored = f.add(storedMgdl);
        auto m = f.sheet(stored.id.toString());
        QTEST(m->showUnusualWarning(), "warning");
        QTEST(m->valueText(), "text");
    }

    // Stepping down from 650 lands on the 600 maximum, not 649, so one tap clears the warning; it
    // emits valueChanged once and plays one Selection haptic.
    void oneTapBringsAnUnusualValueBack()
    {
        Fixture f;
        const GlucoseReading stored = f.add(650);
        auto m = f.sheet(stored.id.toString());
        QSignalSpy changed(m.get(), &QuickLogModel::valueChanged);
        m->stepDown();
        QCOMPARE(m->value(), 600.0);
        QVERIFY(!m->showUnusualWarning());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(f.haptics.played, QList<Feedback> { Feedback::Selection });
    }

    // setValue keeps out-of-range values, and a step moves them to the nearer bound whatever its
    // direction: 700 goes to 600 for plus or minus, and 5 plus goes to 10. At a bound the value
    // stays.
    void stepButtonsClamp_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<double>("start");
        QTest::addColumn<bool>("plus");
        QTest::addColumn<double>("result");
        const int mg = int(GlucoseUnit::mgdL), mmol = int(GlucoseUnit::mmolL);
        QTest::newRow("110 plus") << mg << 110.0 << true << 111.0;
        QTest::newRow("110 minus") << mg << 110.0 << false << 109.0;
        QTest::newRow("600 plus stays") << mg << 600.0 << true << 600.0;
        QTest::newRow("10 minus stays") << mg << 10.0 << false << 10.0;
        QTest::newRow("700 plus") << mg << 700.0 << true << 600.0;
        QTest::newRow("700 minus") << mg << 700.0 << false << 600.0;
        QTest::newRow("5 plus") << mg << 5.0 << true << 10.0;
        QTest::newRow("33.3 plus stays") << mmol << 33.3 << true << 33.3;
        QTest::newRow("0.6 minus stays") << mmol << 0.6 << false << 0.6;
        // The expected value is written as 6.1 + 0.1, the same double sum, rather than the literal
        // 6.2.
        QTest::newRow("6.1 plus") << mmol << 6.1 << true << 6.1 + 0.1;
    }
    void stepButtonsClamp()
    {
        QFETCH(int, unit);
        QFETCH(double, start);
        QFETCH(bool, plus);
        Fixture f { GlucoseUnit(unit) };
        auto m = f.sheet();
        m->setValue(start);
        plus ? m->stepUp() : m->stepDown();
        QTEST(m->value(), "result");
        // Exactly one Selection haptic per step, even when the value stays at a bound.
        QCOMPARE(f.haptics.played, QList<Feedback> { Feedback::Selection });
    }

    void sliderSnapsToTheGrid_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<double>("slider");
        QTest::addColumn<double>("value");
        // The slider snaps to the step grid and clamps: 0.6 + 55 × 0.1 carries float noise and
        // must come out as exactly 6.1, 40 clamps to 33.3, 123.4999 rounds to 123 and 2 rises to
        // 10.
        QTest::newRow("float noise") << int(GlucoseUnit::mmolL) << 0.6 + 55 * 0.1 << 6.1;
        QTest::newRow("mmol within bounds") << int(GlucoseUnit::mmolL) << 40.0 << 33.3;
        QTest::newRow("mg/dL whole") << int(GlucoseUnit::mgdL) << 123.4999 << 123.0;
        QTest::newRow("mg/dL low end") << int(GlucoseUnit::mgdL) << 2.0 << 10.0;
    }
    void sliderSnapsToTheGrid()
    {
        QFETCH(int, unit);
        QFETCH(double, slider);
        Fixture f { GlucoseUnit(unit) };
        auto m = f.sheet();
        m->setSliderValue(slider);
        QTEST(m->value(), "value");
    }

    // Zero counts as no value: no status, no warning, and save returns false with no close,
    // haptic, row or widget reload.
    void noValueNoSave()
    {
        Fixture f;
        auto m = f.sheet();
        m->setValue(0);
        QVERIFY(!m->canSave());
        QVERIFY(!m->hasStatus());
        QCOMPARE(m->qmlStatus(), Glucose::Status::None);
        QVERIFY(!m->showUnusualWarning());
        QSignalSpy closed(m.get(), &QuickLogModel::closeRequested);
        QVERIFY(!m->save());
        QCOMPARE(closed.count(), 0);
        QVERIFY(f.haptics.played.isEmpty());
        QCOMPARE(f.readings.count(), 0);
        QCOMPARE(f.flushedReloads(), 0);
    }

    // Every optional field loads into the sheet. Carbs 45 shows as "45.0" while insulin 4.5 shows
    // "4.5", the raw meal value is kept, and the details open. Saving untouched writes each field
    // back unchanged.
    void editLoadsEveryField()
    {
        Fixture f;
        const GlucoseReading stored = f.add(140, [](GlucoseReading &r) {
            r.mealContextRaw = QStringLiteral("afterMeal");
            r.carbs = 45;
            r.insulin = 4.5;
            r.medication = QStringLiteral("Metformin");
            r.notes = QStringLiteral("pasta");
        });
        auto m = f.sheet(stored.id.toString());
        QCOMPARE(m->meal(), QStringLiteral("afterMeal"));
        QCOMPARE(m->carbs(), QStringLiteral("45.0"));
        QCOMPARE(m->insulin(), QStringLiteral("4.5"));
        QCOMPARE(m->medication(), QStringLiteral("Metformin"));
        QCOMPARE(m->notes(), QStringLiteral("pasta"));
        QVERIFY(m->showOptional());
        QVERIFY(m->save());
        const auto back = f.onDisk(stored.id);
        QCOMPARE(back->carbs, std::optional<double>(45));
        QCOMPARE(back->insulin, std::optional<double>(4.5));
        QCOMPARE(back->mealContextRaw, std::optional<QString>(QStringLiteral("afterMeal")));
        QCOMPARE(back->medication, stored.medication);
        QCOMPARE(back->notes, stored.notes);
    }

    // The fields show a stored number in plain digits, so that saving untouched gives it back.
    void editShowsStoredNumbersInFull_data()
    {
        // Each text must parse back to the exact stored double, since the check after saving
        // compares with exact equality.
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("text");
        QTest::newRow("large whole number") << 100000.0 << "100000.0";
        QTest::newRow("shortest fraction") << 0.1 << "0.1";
        QTest::newRow("many digits") << 0.1 + 0.2 << "0.30000000000000004";
        // Very small amounts come out in exponent form.
        QTest::newRow("tiny") << 1e-7 << "1e-07";
    }
    void editShowsStoredNumbersInFull()
    {
        QFETCH(double, stored);
        Fixture f;
        const GlucoseReading reading = f.add(140, [&](GlucoseReading &r) {
            r.carbs = stored;
            r.insulin = stored;
        });
        auto m = f.sheet(reading.id.toString());
        QTEST(m->carbs(), "text");
        QTEST(m->insulin(), "text");
        QVERIFY(m->save());
        const auto back = f.onDisk(reading.id);
        QCOMPARE(back->carbs, std::optional<double>(stored));
        QCOMPARE(back->insulin, std::optional<double>(stored));
    }

    // Details open for a meal or carbs but not for notes alone. A meal string that is a title and
    // not a raw value, such as "Bedtime", is not taken as a meal, so meal() stays empty.
    void detailsOpenOnlyForMealCarbsOrInsulin_data()
    {
        QTest::addColumn<QString>("meal");
        QTest::addColumn<bool>("carbs");
        QTest::addColumn<bool>("notes");
        QTest::addColumn<bool>("open");
        QTest::newRow("only notes") << QString() << false << true << false;
        QTest::newRow("nothing") << QString() << false << false << false;
        QTest::newRow("carbs") << QString() << true << false << true;
        QTest::newRow("meal") << "bedtime" << false << false << true;
        QTest::newRow("label text is no meal") << "Bedtime" << false << true << false;
    }
    void detailsOpenOnlyForMealCarbsOrInsulin()
    {
        QFETCH(QString, meal);
        QFETCH(bool, carbs);
        QFETCH(bool, notes);
        Fixture f;
        const GlucoseReading stored = f.add(100, [&](GlucoseReading &r) {
            if (!meal.isEmpty())
                r.mealContextRaw = meal;
            if (carbs)
                r.carbs = 10;
            if (notes)
                r.notes = QStringLiteral("n");
        });
        auto m = f.sheet(stored.id.toString());
        QTEST(m->showOptional(), "open");
        // Only that row checks meal(), because the other rows either have no meal or a valid raw
        // one.
        if (meal == QStringLiteral("Bedtime"))
            QCOMPARE(m->meal(), QString());
    }

    // At save, amounts parse as C-style numbers: "0x1p4" is 1 × 2^4 = 16 and "25e-1" is 2.5.
    // Commas, surrounding spaces, infinities, NaN, overflow and negatives are stored as absent,
    // zero is stored, and medication and notes are stored as typed, spaces included.
    void textFieldsAtSave_data()
    {
        QTest::addColumn<QString>("carbs");
        QTest::addColumn<QString>("insulin");
        QTest::addColumn<QString>("medication");
        QTest::addColumn<QString>("notes");
        QTest::addColumn<std::optional<double>>("storedCarbs");
        QTest::addColumn<std::optional<double>>("storedInsulin");
        QTest::addColumn<std::optional<QString>>("storedMedication");
        QTest::addColumn<std::optional<QString>>("storedNotes");
        // Empty optionals stand for fields the save leaves absent; empty medication and notes
        // texts map to them too.
        const std::optional<double> none;
        const std::optional<QString> noText;
        QTest::newRow("numbers") << "42"
                                 << "3.5"
                                 << ""
                                 << "" << std::optional<double>(42) << std::optional<double>(3.5) << noText
                                 << noText;
        QTest::newRow("hexadecimal and exponent")
            << "0x1p4"
            << "25e-1"
            << ""
            << "" << std::optional<double>(16) << std::optional<double>(2.5) << noText << noText;
        QTest::newRow("comma and space") << "4,5"
                                         << " 12"
                                         << ""
                                         << "" << none << none << noText << noText;
        // "1e999" overflows to infinity and is refused like "inf".
        QTest::newRow("not finite") << "inf"
                                    << "1e999"
                                    << ""
                                    << "" << none << none << noText << noText;
        QTest::newRow("nan") << "nan"
                             << "-nan"
                             << ""
                             << "" << none << none << noText << noText;
        QTest::newRow("negative amounts") << "-5"
                                          << "-0.5"
                                          << ""
                                          << "" << none << none << noText << noText;
        QTest::newRow("zero is an amount")
            << "0"
            << "-0"
            << ""
            << "" << std::optional<double>(0) << std::optional<double>(-0.0) << noText << noText;
        QTest::newRow("spaces kept as text")
            << ""
            << ""
            << "   "
            << " x " << none << none << std::optional<QString>(QStringLiteral("   "))
            << std::optional<QString>(QStringLiteral(" x "));
    }
    // Each row saves a new reading and reads it back from disk.
    void textFieldsAtSave()
    {
        Fixture f;
        auto m = f.sheet();
        QFETCH(QString, carbs);
        QFETCH(QString, insulin);
        QFETCH(QString, medication);
        QFETCH(QString, notes);
        m->setCarbs(carbs);
        m->setInsulin(insulin);
        m->setMedication(medication);
        m->setNotes(notes);
        QVERIFY(m->save());
        const auto back = f.onDisk(f.readings.readings().first().id);
        QTEST(back->carbs, "storedCarbs");
        QTEST(back->insulin, "storedInsulin");
        QTEST(back->medication, "storedMedication");
        QTEST(back->notes, "storedNotes");
    }

    // The hints match the save rules: texts that a save drops get a hint, while empty, valid and
    // zero texts get none. Carbs and insulin share the same rules.
    void amountHints_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hint");
        const QString notANumber = QStringLiteral("Not a number \u2014 it won't be saved.");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("number") << "42.5"
                                << "";
        QTest::newRow("zero") << "0"
                              << "";
        QTest::newRow("words") << "some" << notANumber;
        QTest::newRow("comma") << "4,5" << notANumber;
        QTest::newRow("negative") << "-5"
                                  << "Use 0 or more.";
    }
    void amountHints()
    {
        QFETCH(QString, text);
        Fixture f;
        auto m = f.sheet();
        m->setCarbs(text);
        m->setInsulin(text);
        QTEST(m->carbsHint(), "hint");
        QTEST(m->insulinHint(), "hint");
    }

    // Typed text is trimmed, parsed, snapped to the grid and accepted only inside the range:
    // "99.6" gives 100 and "6.14" gives 6.1. A refused text keeps the earlier value and sets a
    // range message, and a mmol comma is refused too.
    void typedValue_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("valueText");
        QTest::addColumn<QString>("error");
        const QString mgdlRange = QStringLiteral("Enter a value from 10 to 600.");
        const QString mmolRange = QStringLiteral("Enter a value from 0.6 to 33.3.");
        const int mgdl = int(GlucoseUnit::mgdL);
        const int mmol = int(GlucoseUnit::mmolL);
        QTest::newRow("whole") << mgdl << "142" << true << "142"
                               << "";
        QTest::newRow("surrounding spaces") << mgdl << " 98 " << true << "98"
                                            << "";
        QTest::newRow("fraction snaps to the grid") << mgdl << "99.6" << true << "100"
                                                    << "";
        QTest::newRow("lowest") << mgdl << "10" << true << "10"
                                << "";
        QTest::newRow("below the range") << mgdl << "9" << false << "110" << mgdlRange;
        QTest::newRow("above the range") << mgdl << "601" << false << "110" << mgdlRange;
        QTest::newRow("not a number") << mgdl << "12a" << false << "110" << mgdlRange;
        QTest::newRow("empty") << mgdl << "" << false << "110" << mgdlRange;
        QTest::newRow("mmol") << mmol << "6.14" << true << "6.1"
                              << "";
        QTest::newRow("mmol comma") << mmol << "6,1" << false << "6.1" << mmolRange;
        QTest::newRow("mmol above") << mmol << "40" << false << "6.1" << mmolRange;
    }
    void typedValue()
    {
        QFETCH(int, unit);
        QFETCH(QString, text);
        Fixture f { GlucoseUnit(unit) };
        auto m = f.sheet();
        // setTypedValue returns whether the text was taken.
        QTEST(m->setTypedValue(text), "taken");
        QTEST(m->valueText(), "valueText");
        QTEST(m->valueError(), "error");
        // A good value afterwards clears the line.
        QVERIFY(m->setTypedValue(
            GlucoseUnit(unit) == GlucoseUnit::mgdL ? QStringLiteral("110") : QStringLiteral("5.5")));
        QCOMPARE(m->valueError(), QString());
    }

    // stepBy(n) moves n grid steps and clamps, so 595 + 10 steps stops at 600.
    void pageKeysMoveTenSteps()
    {
        Fixture f;
        auto m = f.sheet();
        QVERIFY(m->setTypedValue(QStringLiteral("100")));
        m->stepBy(10);
        QCOMPARE(m->valueText(), QStringLiteral("110"));
        m->stepBy(-10);
        m->stepBy(-10);
        QCOMPARE(m->valueText(), QStringLiteral("90"));
        QVERIFY(m->setTypedValue(QStringLiteral("595")));
        m->stepBy(10);
        QCOMPARE(m->valueText(), QStringLiteral("600"));
    }

    // The meal chips come in a fixed order, each a map with raw, title, icon and meal. Toggling
    // the chosen meal clears it, and toggling None leaves no meal.
    void mealChips()
    {
        Fixture f;
        auto m = f.sheet();
        const QVariantList options = m->mealOptions();
        QStringList raws, titles, icons;
        for (const QVariant &o : options) {
            raws << o.toMap().value(QStringLiteral("raw")).toString();
            titles << o.toMap().value(QStringLiteral("title")).toString();
            icons << o.toMap().value(QStringLiteral("icon")).toString();
        }
        QCOMPARE(
            raws, (QStringList { "fasting", "beforeMeal", "afterMeal", "bedtime", "exercise", "other" }));
        QCOMPARE(
            titles, (QStringList { "Fasting", "Before meal", "After meal", "Bedtime", "Exercise", "Other" }));
        QCOMPARE(icons,
            (QStringList {
                "sunrise", "fork.knife", "fork.knife.circle", "moon.stars", "figure.run", "tag" }));

        // Each chip's QML enum must match what mealContextFromRaw gives for its raw string, tying
        // the two lists together.
        for (const QVariant &option : options)
            QCOMPARE(option.toMap().value("meal").value<Glucose::Meal>(),
                Glucose::toQml(mealContextFromRaw(option.toMap().value("raw").toString())));
        m->toggleMeal(Glucose::Meal::Bedtime);
        QCOMPARE(m->meal(), QStringLiteral("bedtime"));
        QCOMPARE(m->qmlMeal(), Glucose::Meal::Bedtime);
        m->toggleMeal(Glucose::Meal::Exercise);
        QCOMPARE(m->meal(), QStringLiteral("exercise"));
        m->toggleMeal(Glucose::Meal::Exercise);
        QCOMPARE(m->meal(), QString());
        QCOMPARE(m->qmlMeal(), Glucose::Meal::None);
        m->toggleMeal(Glucose::Meal::None);
        QCOMPARE(m->meal(), QString());
    }

    // One save haptic: Success inside the target range and Warning outside it; 70 counts as in
    // range, while 69 and 181 do not.
    void saveHaptic_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<Feedback>("feedback");
        QTest::newRow("in range") << 120.0 << Feedback::Success;
        QTest::newRow("at targetLow") << 70.0 << Feedback::Success;
        QTest::newRow("low") << 69.0 << Feedback::Warning;
        QTest::newRow("high") << 181.0 << Feedback::Warning;
    }
    void saveHaptic()
    {
        QFETCH(double, value);
        Fixture f;
        auto m = f.sheet();
        m->setValue(value);
        QVERIFY(m->save());
        QTEST(f.haptics.played.value(0), "feedback");
        QCOMPARE(f.haptics.played.size(), 1);
    }

    // A review prompt is asked for on the session's third new save, and only if that reading is in
    // range. A later in-range save does not make up for a high third one.
    void reviewOnTheThirdInRangeSave_data()
    {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<bool>("requested");
        QTest::newRow("third in range") << QList<double> { 120, 120, 120 } << true;
        QTest::newRow("third high") << QList<double> { 120, 120, 250 } << false;
        QTest::newRow("fourth in range") << QList<double> { 120, 120, 250, 120 } << false;
        QTest::newRow("two") << QList<double> { 120, 120 } << false;
    }
    void reviewOnTheThirdInRangeSave()
    {
        QFETCH(QList<double>, values);
        Fixture f;
        // Spied on the context, which outlives each sheet and sends the prompt.
        QSignalSpy prompt(f.context.get(), &AppContext::reviewPromptRequested);
        for (double v : values) {
            // A new sheet per reading, each starting from the preset before setValue.
            auto m = f.sheet();
            m->setValue(v);
            QVERIFY(m->save());
        }
        QCOMPARE(f.settings.savedThisSession(), int(values.size()));
        // Both checks read the same requested column: the version stored in defaults and exactly
        // one prompt.
        QTEST(f.defaults.text(QStringLiteral("lastReviewVersion")).has_value(), "requested");
        QTEST(prompt.count() == 1, "requested");
        // Once per version: a later launch's third in-range reading asks only if none was asked yet.
        f.settings.setSavedThisSession(0);
        // The sheets from the first pass are gone, so only prompts from this pass are counted.
        prompt.clear();
        for (int i = 0; i < 3; ++i) {
            auto m = f.sheet();
            m->setValue(120);
            QVERIFY(m->save());
        }
        QFETCH(bool, requested);
        QCOMPARE(prompt.count(), requested ? 0 : 1);
    }

    // Re-saving an edited reading adds nothing to the session count, writes nothing to the health
    // store even with sync on, and stores no review version.
    void editsNeitherCountNorSync()
    {
        Fixture f;
        f.settings.setHealthSyncEnabled(true);
        const GlucoseReading stored = f.add(100);
        for (int i = 0; i < 3; ++i) {
            auto m = f.sheet(stored.id.toString());
            QVERIFY(m->save());
        }
        QCOMPARE(f.settings.savedThisSession(), 0);
        QVERIFY(f.healthStore.attempted.isEmpty());
        QVERIFY(!f.defaults.text(QStringLiteral("lastReviewVersion")));
    }

    // With sync on, save starts the health write and closes at once without waiting for its
    // answer. The sample carries the unrounded mg/dL and the sheet's date as both start and end.
    void healthWriteStartedNotAwaited()
    {
        Fixture f { GlucoseUnit::mmolL };
        f.settings.setHealthSyncEnabled(true);
        f.healthStore.deferred = true; // the store answers later, as a real one does
        auto m = f.sheet();
        // Moving the day off today shows that the sample takes the sheet's date and not now.
        m->setDay(2024, 3, 10);
        QSignalSpy closed(m.get(), &QuickLogModel::closeRequested);
        QVERIFY(m->save());
        QCOMPARE(closed.count(), 1);
        QCOMPARE(f.healthStore.attempted.size(), 1);
        const HealthSample sample = f.healthStore.attempted.first();
        QVERIFY(std::abs(sample.valueMgdl - 109.91102) < 1e-9);
        QCOMPARE(sample.start, m->date());
        QCOMPARE(sample.end, m->date());
        m.reset(); // the sheet is gone before the store answers
        // Lets any queued answer from the health store run after the sheet is destroyed; the
        // stored reading must stay.
        QCoreApplication::processEvents();
        QCOMPARE(f.readings.count(), 1);
    }

    // Sync is off unless a test turns it on, so no sample is attempted.
    void noHealthWriteWhenSyncIsOff()
    {
        Fixture f;
        auto m = f.sheet();
        QVERIFY(m->save());
        QVERIFY(f.healthStore.attempted.isEmpty());
    }

    // Each successful save, edit or delete reloads the widget once, and the snapshot follows: the
    // latest value in mg/dL, today's count and the unit flag. After the delete the latest value is
    // gone and the count is zero.
    void snapshotFollowsSaveAndDelete()
    {
        Fixture f { GlucoseUnit::mmolL };
        auto m = f.sheet();
        QVERIFY(m->save());
        QCOMPARE(f.flushedReloads(), 1);
        QJsonObject snap = f.snapshot();
        QVERIFY(std::abs(snap.value(QStringLiteral("latestMgdl")).toDouble() - 109.91102) < 1e-9);
        QCOMPARE(snap.value(QStringLiteral("readingsToday")).toInt(), 1);
        QCOMPARE(snap.value(QStringLiteral("useMmol")).toBool(), true);

        const QUuid id = f.readings.readings().first().id;
        auto edit = f.sheet(id.toString());
        // In this fixture 7.0 means mmol/L, stored as 7.0 × 18.0182 = 126.1274 mg/dL.
        edit->setValue(7.0);
        QVERIFY(edit->save());
        QCOMPARE(f.flushedReloads(), 2);
        QVERIFY(std::abs(f.snapshot().value(QStringLiteral("latestMgdl")).toDouble() - 7.0 * 18.0182) < 1e-9);

        auto del = f.sheet(id.toString());
        QSignalSpy closed(del.get(), &QuickLogModel::closeRequested);
        // Cleared so only the delete's own haptic, RigidImpact, is checked.
        f.haptics.played.clear();
        QVERIFY(del->deleteReading());
        QCOMPARE(closed.count(), 1);
        QCOMPARE(f.haptics.played, QList<Feedback> { Feedback::RigidImpact });
        QCOMPARE(f.readings.count(), 0);
        QVERIFY(!f.onDisk(id));
        QCOMPARE(f.flushedReloads(), 3);
        snap = f.snapshot();
        QVERIFY(!snap.contains(QStringLiteral("latestMgdl")));
        QCOMPARE(snap.value(QStringLiteral("readingsToday")).toInt(), 0);
    }

    // A new-reading sheet has nothing to delete: it returns false and plays no haptic.
    void deleteOnlyWhenEditing()
    {
        Fixture f;
        auto m = f.sheet();
        QVERIFY(!m->deleteReading());
        QVERIFY(f.haptics.played.isEmpty());
    }

    // Deleting removes the reading from the app only; the sample the health store saved stays
    // there.
    void deleteLeavesTheHealthStoreAlone()
    {
        Fixture f;
        f.settings.setHealthSyncEnabled(true);
        auto m = f.sheet();
        QVERIFY(m->save());
        auto del = f.sheet(f.readings.readings().first().id.toString());
        QVERIFY(del->deleteReading());
        QCOMPARE(f.healthStore.saved.size(), 1);
    }

    // A failed insert keeps the sheet open with everything typed, sets one save error, and leaves
    // the count, health store and widget alone. After writes work again, the same sheet saves,
    // clears the error and stores the carbs.
    void failedInsertKeepsTheSheetOpen()
    {
        Fixture f;
        f.settings.setHealthSyncEnabled(true);
        auto m = f.sheet();
        m->setValue(142);
        m->setCarbs(QStringLiteral("30"));
        m->toggleMeal(Glucose::Meal::AfterMeal);
        f.breakWrites(true);
        QSignalSpy closed(m.get(), &QuickLogModel::closeRequested);
        QSignalSpy errorChanged(m.get(), &QuickLogModel::saveErrorChanged);

        QVERIFY(!m->save());
        QCOMPARE(closed.count(), 0);
        QCOMPARE(m->saveError(), QStringLiteral("Couldn't save this reading. Please try again."));
        QCOMPARE(errorChanged.count(), 1);
        QCOMPARE(m->value(), 142.0);
        QCOMPARE(m->carbs(), QStringLiteral("30"));
        QCOMPARE(m->meal(), QStringLiteral("afterMeal"));
        QCOMPARE(f.readings.count(), 0);
        QCOMPARE(f.settings.savedThisSession(), 0);
        // The health write is attempted only after the row is stored.
        QVERIFY(f.healthStore.attempted.isEmpty());
        QCOMPARE(f.flushedReloads(), 0);

        f.breakWrites(false);
        QVERIFY(m->save());
        QCOMPARE(closed.count(), 1);
        QCOMPARE(m->saveError(), QString());
        QCOMPARE(f.readings.count(), 1);
        QCOMPARE(f.onDisk(f.readings.readings().first().id)->carbs, std::optional<double>(30));
        QCOMPARE(f.settings.savedThisSession(), 1);
    }

    // Another writer (an import committing) holds the store's write lock: the sheet first says it
    // is saving, then the save waits for the lock and goes in, never failing while the lock is
    // held for less than the busy timeout.
    void saveWaitsForAnotherWritersLock()
    {
        Fixture f;
        auto m = f.sheet();
        m->setValue(131);
        SqliteDatabase other;
        QVERIFY(other.open(f.store->path(), SqliteDatabase::Mode::ReadWrite));
        QVERIFY(other.begin());
        // Static so the release thread's lambda can read it without capturing it.
        static constexpr int holdMs = 400;
        // The commit comes from another thread, because the test thread must stay free to run the
        // event loop that finishes the waiting save.
        std::thread release([&other] {
            std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
            other.commit();
        });
        QSignalSpy closed(m.get(), &QuickLogModel::closeRequested);
        QSignalSpy saving(m.get(), &QuickLogModel::savingChanged);
        QElapsedTimer waited;
        waited.start();
        // Here true means the save was accepted and is waiting, not finished: saving() is on and
        // the sheet is still open.
        QVERIFY(m->save());
        QVERIFY(m->saving());
        QCOMPARE(closed.count(), 0);
        QVERIFY(!m->save()); // a second tap while it waits saves nothing more
        // QTRY_COMPARE_WITH_TIMEOUT runs events while it polls, up to 10 seconds, which lets the
        // waiting save complete.
        QTRY_COMPARE_WITH_TIMEOUT(closed.count(), 1, 10000);
        const qint64 elapsed = waited.elapsed();
        // Joined before other goes out of scope, since the thread commits through a reference to
        // it.
        release.join();
        QVERIFY(!m->saving());
        // savingChanged fires twice, once on and once off.
        QCOMPARE(saving.count(), 2);
        // Allows 50 ms less than holdMs, so timer granularity cannot fail a save that did wait.
        QVERIFY2(elapsed >= holdMs - 50, qPrintable(QString::number(elapsed))); // it did wait
        QCOMPARE(m->saveError(), QString());
        QCOMPARE(f.readings.count(), 1);
        QCOMPARE(f.onDisk(f.readings.readings().first().id)->valueMgdl, 131.0);
    }

    // With nobody else writing, a save is done when save() returns, and never shows "saving".
    void saveWithoutAnotherWriterIsImmediate()
    {
        Fixture f;
        auto m = f.sheet();
        m->setValue(131);
        QSignalSpy saving(m.get(), &QuickLogModel::savingChanged);
        QVERIFY(m->save());
        QCOMPARE(f.readings.count(), 1);
        // No savingChanged at all, so the sheet never flickers into "saving".
        QCOMPARE(saving.count(), 0);
    }

    // A failed update leaves both the disk and the model at 100 while the sheet keeps the typed
    // 150.
    void failedUpdateKeepsTheSheetOpen()
    {
        Fixture f;
        const GlucoseReading stored = f.add(100);
        auto m = f.sheet(stored.id.toString());
        m->setValue(150);
        f.breakWrites(true);
        QSignalSpy closed(m.get(), &QuickLogModel::closeRequested);
        QVERIFY(!m->save());
        QCOMPARE(closed.count(), 0);
        QCOMPARE(m->saveError(), QStringLiteral("Couldn't save this reading. Please try again."));
        QCOMPARE(f.onDisk(stored.id)->valueMgdl, 100.0);
        QCOMPARE(f.readings.readings().first().valueMgdl, 100.0);
        QCOMPARE(m->value(), 150.0);
    }

    // A failed delete still plays its haptic but keeps the row, the typed notes and the widget. A
    // later failed save replaces the delete error with its own, and a working delete clears both
    // errors.
    void failedDeleteKeepsTheSheetOpen()
    {
        Fixture f;
        const GlucoseReading stored = f.add(100, [](GlucoseReading &r) { r.notes = QStringLiteral("kept"); });
        auto m = f.sheet(stored.id.toString());
        // An untouched save reloads the widget, so the later snapshot check has a value to compare
        // with.
        QVERIFY(m->save()); // the snapshot now counts the reading
        QCOMPARE(f.flushedReloads(), 1);
        // Replacing m destroys the first sheet; the new one loads the stored reading again.
        m = f.sheet(stored.id.toString());
        m->setNotes(QStringLiteral("typed"));
        f.breakWrites(true);
        QSignalSpy closed(m.get(), &QuickLogModel::closeRequested);
        QSignalSpy errorChanged(m.get(), &QuickLogModel::deleteErrorChanged);
        f.haptics.played.clear();

        QVERIFY(!m->deleteReading());
        QCOMPARE(closed.count(), 0);
        QCOMPARE(m->deleteError(), QStringLiteral("Couldn't delete this reading. Please try again."));
        QCOMPARE(errorChanged.count(), 1);
        QCOMPARE(m->saveError(), QString());
        QCOMPARE(f.haptics.played, QList<Feedback> { Feedback::RigidImpact });
        // Still stored and listed; the sheet keeps what was typed; the widget was not told.
        QVERIFY(f.onDisk(stored.id));
        QVERIFY(f.readings.reading(stored.id));
        QCOMPARE(m->notes(), QStringLiteral("typed"));
        QCOMPARE(f.flushedReloads(), 1);
        // Still the 100 from the earlier save: the failed delete sent nothing to the widget.
        QCOMPARE(f.snapshot().value(QStringLiteral("latestMgdl")).toDouble(), 100.0);

        // A failed save after it shows only its own message.
        QVERIFY(!m->save());
        QCOMPARE(m->deleteError(), QString());
        QVERIFY(!m->saveError().isEmpty());

        f.breakWrites(false);
        QVERIFY(m->deleteReading());
        QCOMPARE(closed.count(), 1);
        QCOMPARE(m->deleteError(), QString());
        QCOMPARE(m->saveError(), QString());
        QVERIFY(!f.onDisk(stored.id));
        QCOMPARE(f.flushedReloads(), 2);
        QVERIFY(!f.snapshot().contains(QStringLiteral("latestMgdl")));
    }

    // Cancel closes the sheet but writes nothing: the stored reading equals the original field by
    // field, and the widget is not reloaded.
    void cancelChangesNothing()
    {
        Fixture f;
        const GlucoseReading stored = f.add(100);
        auto m = f.sheet(stored.id.toString());
        m->setValue(300);
        m->setNotes(QStringLiteral("typed"));
        QSignalSpy closed(m.get(), &QuickLogModel::closeRequested);
        m->cancel();
        QCOMPARE(closed.count(), 1);
        QCOMPARE(*f.onDisk(stored.id), stored);
        QCOMPARE(f.flushedReloads(), 0);
    }

    // A second load() keeps the edited 200 and does not reset it to the 110 preset.
    void loadRunsOnce()
    {
        Fixture f;
        auto m = f.sheet();
        m->setValue(200);
        m->load();
        QCOMPARE(m->value(), 200.0);
    }

    // A future date is clamped to now. setClock keeps the day, setDay keeps the clock, and a
    // future day also clamps to now. isFutureDay compares with today.
    void dateNeverInTheFuture()
    {
        Fixture f;
        auto m = f.sheet();
        m->setDate(f.calendar.now().addSecs(3600));
        QCOMPARE(m->date(), f.calendar.now());
        // 9:05 today is before the 14:30 now, so it is kept.
        m->setClock(9, 5);
        QCOMPARE(m->hour(), 9);
        QCOMPARE(m->minute(), 5);
        // The en_US time format puts a narrow no-break space (U+202F) before AM.
        QCOMPARE(m->timeText(), QStringLiteral("9:05\u202fAM"));
        m->setDay(2024, 3, 1);
        QCOMPARE(m->day(), 1);
        QCOMPARE(m->hour(), 9);
        QCOMPARE(m->dateText(), QStringLiteral("Mar 1, 2024"));
        QVERIFY(m->isFutureDay(2024, 3, 13));
        QVERIFY(!m->isFutureDay(2024, 3, 12));
        m->setDay(2024, 3, 20);
        QCOMPARE(m->date(), f.calendar.now());
        QVERIFY(!m->uses24HourClock());
    }

    // The time picker's wheels: texts from the locale's clock, positions from the date, and back.
    void timeWheels_data()
    {
        // On a 12-hour clock the index is hour mod 12 and index 0 shows "12", so 23 gives index 11
        // with text "11". On a 24-hour clock the index is the hour. The period index is 1 from
        // noon on in both cases.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("hourIndex");
        QTest::addColumn<QString>("hourText");
        QTest::addColumn<int>("periodIndex");
        QTest::newRow("en_US midnight is 12 AM") << "en_US" << 0 << 0 << "12" << 0;
        QTest::newRow("en_US morning") << "en_US" << 9 << 9 << "9" << 0;
        QTest::newRow("en_US noon is 12 PM") << "en_US" << 12 << 0 << "12" << 1;
        QTest::newRow("en_US last hour") << "en_US" << 23 << 11 << "11" << 1;
        // de_DE pads hours to two digits, while ja_JP does not.
        QTest::newRow("de_DE midnight") << "de_DE" << 0 << 0 << "00" << 0;
        QTest::newRow("de_DE afternoon") << "de_DE" << 13 << 13 << "13" << 1;
        QTest::newRow("ja_JP unpadded") << "ja_JP" << 7 << 7 << "7" << 0;
    }
    void timeWheels()
    {
        QFETCH(QString, locale);
        QFETCH(int, hour);
        QFETCH(int, hourIndex);
        QFETCH(int, periodIndex);
        Fixture f(GlucoseUnit::mgdL, locale);
        auto m = f.sheet();
        m->setDay(2024, 3, 11); // yesterday, so that every clock time is in the past
        m->setClock(hour, 5);
        QCOMPARE(m->hour(), hour);
        QCOMPARE(m->hourIndex(), hourIndex);
        QTEST(m->hourTexts().at(m->hourIndex()), "hourText");
        QCOMPARE(m->minuteIndex(), 5);
        QCOMPARE(m->minuteTexts().at(m->minuteIndex()), QStringLiteral("05"));
        QCOMPARE(m->periodIndex(), periodIndex);

        // Wheels left as they are give back the same clock time; another minute keeps the hour.
        QSignalSpy changed(m.get(), &QuickLogModel::dateChanged);
        // Setting the same positions emits no dateChanged.
        m->setClockFromWheels(m->hourIndex(), 5, m->periodIndex());
        QCOMPARE(changed.count(), 0);
        // A new minute keeps the hour and the day.
        m->setClockFromWheels(m->hourIndex(), 59, m->periodIndex());
        QCOMPARE(m->hour(), hour);
        QCOMPARE(m->minute(), 59);
        QCOMPARE(m->day(), 11);
    }

    // In 12-hour wheels, index 0 is 12, so with PM it gives hour 12 and with AM hour 0; index 11
    // with PM gives 23.
    void twelveHourWheelsCrossNoon()
    {
        Fixture f;
        auto m = f.sheet();
        QVERIFY(!m->uses24HourClock());
        QCOMPARE(m->periodTexts(), QStringList({ "AM", "PM" }));
        QCOMPARE(m->hourTexts().size(), 12);
        QCOMPARE(m->hourTexts().first(), QStringLiteral("12"));
        m->setDay(2024, 3, 11);
        m->setClockFromWheels(0, 30, 1); // 12:30 PM
        QCOMPARE(m->hour(), 12);
        m->setClockFromWheels(0, 30, 0); // 12:30 AM
        QCOMPARE(m->hour(), 0);
        m->setClockFromWheels(11, 0, 1); // 11 PM
        QCOMPARE(m->hour(), 23);
        // A position outside the wheels changes nothing.
        m->setClockFromWheels(12, 0, 0);
        m->setClockFromWheels(3, 60, 0);
        QCOMPARE(m->hour(), 23);
        QCOMPARE(m->minute(), 0);
        // Today, a clock time after now stops at now.
        m->setDay(2024, 3, 12);
        // 11 PM today is after the 14:30 now, so the date clamps to now.
        m->setClockFromWheels(11, 0, 1);
        QCOMPARE(m->date(), f.calendar.now());
    }

    // de_DE uses 24 hour texts "00" to "23", no AM or PM texts, and a time text with no period.
    void twentyFourHourWheels()
    {
        Fixture f(GlucoseUnit::mgdL, QStringLiteral("de_DE"));
        auto m = f.sheet();
        QVERIFY(m->uses24HourClock());
        QCOMPARE(m->periodTexts(), QStringList());
        QCOMPARE(m->hourTexts().size(), 24);
        QCOMPARE(m->hourTexts().last(), QStringLiteral("23"));
        QCOMPARE(m->timeText(), QStringLiteral("14:30"));
    }

    // The date picker: its month pages without touching the date, and opens on the date's month.
    void datePickerPaging()
    {
        // Paging emits pickerChanged per step but never dateChanged, and month() stays the
        // reading's.
        Fixture f;
        auto m = f.sheet();
        QCOMPARE(m->pickerTitle(), QStringLiteral("March 2024"));
        QSignalSpy picker(m.get(), &QuickLogModel::pickerChanged);
        QSignalSpy date(m.get(), &QuickLogModel::dateChanged);

        m->showPreviousMonth();
        m->showPreviousMonth();
        m->showPreviousMonth();
        QCOMPARE(m->pickerTitle(), QStringLiteral("December 2023"));
        QCOMPARE(picker.count(), 3);
        QCOMPARE(date.count(), 0);
        QCOMPARE(m->month(), 3); // the reading's date is untouched

        m->setDay(2023, 12, 24);
        QCOMPARE(m->dateText(), QStringLiteral("Dec 24, 2023"));
        m->showNextMonth();
        m->showNextMonth();
        QCOMPARE(m->pickerTitle(), QStringLiteral("February 2024"));
        // showDateMonth brings the picker back to the month of the reading's date.
        m->showDateMonth();
        QCOMPARE(m->pickerTitle(), QStringLiteral("December 2023"));

        // Months after today hold only future days: the picker stops at today's month.
        m->showNextMonth();
        // From December three steps reach today's month; canShowNextMonth turns false only there,
        // and a further step is ignored.
        m->showNextMonth();
        QVERIFY(m->canShowNextMonth());
        m->showNextMonth();
        QCOMPARE(m->pickerTitle(), QStringLiteral("March 2024"));
        QVERIFY(!m->canShowNextMonth());
        m->showNextMonth();
        QCOMPARE(m->pickerTitle(), QStringLiteral("March 2024"));
    }

    // The grid has 42 cells, six rows of seven. Here the 1st sits at index 5, after five leading
    // cells, so day d is at index 4 + d and day 12 is at 16. Cells outside the month are not
    // selectable, and only one cell is chosen.
    void datePickerDays()
    {
        Fixture f;
        auto m = f.sheet(); // Tuesday 12 March 2024
        QCOMPARE(m->pickerWeekdays(), QStringList({ "Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat" }));
        const QVariantList days = m->pickerDays();
        // Each cell is a map with year, month, day, text, inMonth, future, selectable and chosen.
        QCOMPARE(days.size(), 42);
        const auto at = [&](int i) { return days.at(i).toMap(); };
        // March 2024 starts on a Friday: the grid opens on Sunday 25 February.
        QCOMPARE(at(0).value("month").toInt(), 2);
        QCOMPARE(at(0).value("day").toInt(), 25);
        QVERIFY(!at(0).value("inMonth").toBool());
        QVERIFY(!at(0).value("selectable").toBool());
        QCOMPARE(at(5).value("day").toInt(), 1);
        QCOMPARE(at(5).value("text").toString(), QStringLiteral("1"));
        QVERIFY(at(5).value("selectable").toBool());
        // Today is chosen and selectable; tomorrow is future; the last cell is in April.
        QCOMPARE(at(16).value("day").toInt(), 12);
        QVERIFY(at(16).value("chosen").toBool());
        QVERIFY(at(16).value("selectable").toBool());
        QCOMPARE(at(17).value("day").toInt(), 13);
        QVERIFY(at(17).value("future").toBool());
        QVERIFY(!at(17).value("selectable").toBool());
        QCOMPARE(at(41).value("month").toInt(), 4);
        int chosen = 0;
        for (const QVariant &d : days)
            chosen += d.toMap().value("chosen").toBool() ? 1 : 0;
        QCOMPARE(chosen, 1);

        // The chosen mark follows the date; a month without it has none.
        m->setDay(2024, 3, 1);
        QVERIFY(m->pickerDays().at(5).toMap().value("chosen").toBool());
        // The previous month's grid ends with the first days of the next month, the chosen day
        // among them, yet no cell is marked: chosen is set only inside the shown month.
        m->showPreviousMonth();
        for (const QVariant &d : m->pickerDays())
            QVERIFY(!d.toMap().value("chosen").toBool());
    }

    // Where the grid starts: the locale's first weekday, and never on the 1st itself.
    void datePickerGridStart_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("month"); // of 2024
        QTest::addColumn<QDate>("firstCell");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("firstWeekday");
        // When the 1st falls on the locale's first weekday, a whole week before it is shown. en_US
        // starts weeks on Sunday and de_DE on Monday, which moves the first cell of the same month
        // by one day.
        QTest::newRow("en_US, starts on a Sunday") << "en_US" << 9 << QDate(2024, 8, 25) << "September 2024"
                                                   << "Sun";
        QTest::newRow("de_DE, same month from Monday")
            << "de_DE" << 9 << QDate(2024, 8, 26) << "September 2024"
            << "Mo.";
        QTest::newRow("de_DE, starts on a Monday") << "de_DE" << 4 << QDate(2024, 3, 25) << "April 2024"
                                                   << "Mo.";
        // Month names and weekday labels follow the locale.
        QTest::newRow("de_DE, month name") << "de_DE" << 3 << QDate(2024, 2, 26) << "März 2024"
                                           << "Mo.";
    }
    void datePickerGridStart()
    {
        QFETCH(QString, locale);
        QFETCH(int, month);
        QFETCH(QDate, firstCell);
        Fixture f(GlucoseUnit::mgdL, locale);
        // Today late in the year, so that every month of the table lies behind it.
        f.calendar.setNow(QDateTime(QDate(2024, 12, 12), QTime(14, 30), QTimeZone("America/New_York")));
        auto m = f.sheet();
        // Pages back 12 − month times, from the December page to the table's month.
        for (int i = month; i < 12; ++i)
            m->showPreviousMonth();
        QTEST(m->pickerTitle(), "title");
        QTEST(m->pickerWeekdays().first(), "firstWeekday");
        const QVariantMap first = m->pickerDays().first().toMap();
        QCOMPARE(QDate(first.value("year").toInt(), first.value("month").toInt(), first.value("day").toInt()),
            firstCell);
    }
};

// Runs with a QCoreApplication and no GUI, which the event processing and QTRY waits above need.
QTEST_GUILESS_MAIN(TestQuickLogModel)
#include "tst_quicklogmodel.moc"
