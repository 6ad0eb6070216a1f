/*
 * Table-driven Qt tests for the glucose helpers: formatting a stored mg/dL value in either unit,
 * classifying it against a low and a high bound, converting mmol/L input to mg/dL and back, and
 * reading enum values from their raw text. Each formatting row is checked three ways: as plain
 * text, with the unit suffix, and through formatGlucoseValue on a value already converted. All
 * three paths must therefore round the same way.
 */
#include "data/glucose.h"

#include <QTest>
#include <clocale>

class TestGlucose : public QObject
{
    Q_OBJECT

private slots:
    void formatting_data()
    {
        QTest::addColumn<double>("mgdl");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("withUnit");
        // Units travel through the data table as int, because the column type is int, and
        // formatting() casts them back to GlucoseUnit.
        const int mmol = int(GlucoseUnit::mmolL), mgdl = int(GlucoseUnit::mgdL);
        QTest::newRow("70 in mmol") << 70.0 << mmol << "3.9"
                                    << "3.9 mmol/L";
        // With the 18.0182 factor that mmolInputRoundTrips pins, 180 mg/dL is about 9.990 mmol/L,
        // which rounds up to 10.0; the row checks that the one-decimal form keeps its trailing
        // zero instead of printing 10.
        QTest::newRow("180 keeps trailing zero") << 180.0 << mmol << "10.0"
                                                 << "10.0 mmol/L";
        // 100 / 18.0182 is about 5.5499, just under the 5.55 midpoint, so it must print 5.5 and
        // not 5.6.
        QTest::newRow("100 in mmol") << 100.0 << mmol << "5.5"
                                     << "5.5 mmol/L";
        QTest::newRow("110 in mmol") << 110.0 << mmol << "6.1"
                                     << "6.1 mmol/L";
        QTest::newRow("54 in mmol") << 54.0 << mmol << "3.0"
                                    << "3.0 mmol/L";
        // 5.25 and 5.75 mmol/L come back from mg/dL as exact binary ties: "%.1f" takes the even digit.
        QTest::newRow("tie 5.25 to even") << toMgdl(GlucoseUnit::mmolL, 5.25) << mmol << "5.2"
                                          << "5.2 mmol/L";
        QTest::newRow("tie 5.75 to even") << toMgdl(GlucoseUnit::mmolL, 5.75) << mmol << "5.8"
                                          << "5.8 mmol/L";
        // In mg/dL the rule is whole numbers with halves rounded away from zero: 99.5, which is
        // exactly representable, gives 100, unlike the even-digit ties of the mmol/L rows above.
        QTest::newRow("half rounds away from zero") << 99.5 << mgdl << "100"
                                                    << "100 mg/dL";
        QTest::newRow("below half rounds down") << 99.49 << mgdl << "99"
                                                << "99 mg/dL";
        QTest::newRow("102.4") << 102.4 << mgdl << "102"
                               << "102 mg/dL";
        // No thousands separator may appear: 12345 stays 12345, not 12,345.
        QTest::newRow("no grouping") << 12345.0 << mgdl << "12345"
                                     << "12345 mg/dL";
    }
    void formatting()
    {
        QFETCH(double, mgdl);
        QFETCH(int, unit);
        QFETCH(QString, plain);
        QFETCH(QString, withUnit);
        QCOMPARE(formatGlucose(mgdl, GlucoseUnit(unit), false), plain);
        QCOMPARE(formatGlucose(mgdl, GlucoseUnit(unit), true), withUnit);
        // A value already in the unit follows the very same rule.
        QCOMPARE(formatGlucoseValue(fromMgdl(GlucoseUnit(unit), mgdl), GlucoseUnit(unit)), plain);
    }

    void formattingIgnoresProcessLocale()
    {
        // If de_DE.UTF-8 is not installed, setlocale returns null and the check still runs under
        // the current locale; if it is installed, a formatter that followed the locale would write
        // 6,1.
        const char *old = setlocale(LC_NUMERIC, "de_DE.UTF-8");
        QCOMPARE(formatGlucose(110, GlucoseUnit::mmolL, false), QStringLiteral("6.1"));
        setlocale(LC_NUMERIC, old ? old : "C");
    }

    void classification_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<RangeStatus>("expected");
        QTest::newRow("just below low") << 69.99 << RangeStatus::low;
        QTest::newRow("low bound") << 70.0 << RangeStatus::inRange;
        QTest::newRow("high bound") << 180.0 << RangeStatus::inRange;
        QTest::newRow("just above high") << 180.01 << RangeStatus::high;
    }
    void classification()
    {
        QFETCH(double, value);
        QFETCH(RangeStatus, expected);
        // Both bounds are inclusive: 70.0 and 180.0 are in range, while 69.99 is low and 180.01 is
        // high.
        QCOMPARE(classify(value, 70, 180), expected);
    }

    void mmolInputRoundTrips()
    {
        const double stored = toMgdl(GlucoseUnit::mmolL, 6.1);
        // 6.1 mmol/L is stored as 6.1 × 18.0182, about 109.911 mg/dL; the next check pins the same
        // value with an absolute tolerance.
        QCOMPARE(stored, 6.1 * 18.0182);
        QVERIFY(qAbs(stored - 109.91102) < 1e-9);
        QCOMPARE(formatGlucose(stored, GlucoseUnit::mmolL, false), QStringLiteral("6.1"));
        // The stored 109.911 rounds to 110 when shown in mg/dL, while in mmol/L it returns to the
        // 6.1 that was typed.
        QCOMPARE(formatGlucose(stored, GlucoseUnit::mgdL, false), QStringLiteral("110"));
        // Converting to mg/dL from mg/dL must hand the value back unchanged.
        QCOMPARE(fromMgdl(GlucoseUnit::mgdL, stored), stored);
        QCOMPARE(classify(stored, 70, 180), RangeStatus::inRange);
    }

    void rawValuesParseExactly()
    {
        for (MealContext meal : allMealContexts) {
            // Every meal context must read back from its raw value, while its display label must
            // not parse as raw text.
            QCOMPARE(mealContextFromRaw(rawValue(meal)), meal);
            QVERIFY(!mealContextFromRaw(label(meal)).has_value());
        }
        // Raw parsing is exact and case-sensitive: a capitalised name, an empty string, a unit's
        // display text and "Type1" all give nullopt.
        QCOMPARE(mealContextFromRaw(QStringLiteral("Fasting")), std::nullopt);
        QCOMPARE(mealContextFromRaw(QString()), std::nullopt);
        QCOMPARE(glucoseUnitFromRaw(QStringLiteral("mmol/L")), std::nullopt);
        QCOMPARE(diabetesTypeFromRaw(QStringLiteral("tracking")), DiabetesType::tracking);
        QCOMPARE(diabetesTypeFromRaw(QStringLiteral("Type1")), std::nullopt);
        QCOMPARE(appearanceModeFromRaw(QStringLiteral("dark")), AppearanceMode::dark);
        QCOMPARE(label(DiabetesType::tracking), QStringLiteral("Just tracking"));
        QCOMPARE(icon(MealContext::afterMeal), QStringLiteral("fork.knife.circle"));
    }
};

// The GUI-less main creates a QCoreApplication without widgets before it runs the slots.
QTEST_GUILESS_MAIN(TestGlucose)
#include "tst_glucose.moc"
