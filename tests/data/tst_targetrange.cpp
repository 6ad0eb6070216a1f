/*
 * Tests TargetRange's rules, messages and conversions together with AppSettings and the key-value
 * suites that store the glucose target range. check takes a low and a high value in the unit typed
 * and returns a Problem, or an empty optional when the pair is accepted. message turns a Problem
 * into text, storedValue converts a typed value to the mg/dL figure that is stored, and text
 * formats stored values back in a chosen unit. AppSettings::setTargetRange writes both ends
 * through the suite together, and the SQLite runs reopen the database to show what reached the
 * file.
 */
#include "data/appsettings.h"
#include "data/targetrange.h"
#include "platform/keyvaluesuite.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <limits>

using TargetRange::Problem;

Q_DECLARE_METATYPE(GlucoseUnit)
Q_DECLARE_METATYPE(std::optional<Problem>)

class TestTargetRange : public QObject
{
    Q_OBJECT

private:
    // The directory is made under HOME with XXXXXX replaced by random characters, and it is
    // removed along with the test object. initTestCase stops the whole run if the directory could
    // not be made.
    QTemporaryDir m_dir { qEnvironmentVariable("HOME") + QStringLiteral("/targets-XXXXXX") };

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void rules_data()
    {
        QTest::addColumn<GlucoseUnit>("unit");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<std::optional<Problem>>("problem");
        const auto mg = GlucoseUnit::mgdL;
        const auto mmol = GlucoseUnit::mmolL;
        const std::optional<Problem> ok;
        // The rows probe each rule at its edge and just past it. In mg/dL the low end may not go
        // under 54, the high end may not go over 400, and the gap may not be under 10.
        QTest::newRow("mg/dL defaults") << mg << 70.0 << 180.0 << ok;
        QTest::newRow("mg/dL lowest low") << mg << 54.0 << 180.0 << ok;
        QTest::newRow("mg/dL below lowest") << mg << 53.9 << 180.0 << std::optional(Problem::lowTooLow);
        QTest::newRow("mg/dL highest high") << mg << 70.0 << 400.0 << ok;
        QTest::newRow("mg/dL above highest") << mg << 70.0 << 400.1 << std::optional(Problem::highTooHigh);
        QTest::newRow("mg/dL narrowest") << mg << 100.0 << 110.0 << ok;
        QTest::newRow("mg/dL too narrow") << mg << 100.0 << 109.0 << std::optional(Problem::tooNarrow);
        // A reversed pair has a negative gap, so it is reported as tooNarrow rather than with a
        // problem of its own.
        QTest::newRow("mg/dL reversed") << mg << 180.0 << 70.0 << std::optional(Problem::tooNarrow);
        QTest::newRow("mg/dL both at the limits") << mg << 54.0 << 400.0 << ok;
        // The mmol/L edges are 3.0, 22.2 and a gap of 0.6, and they are checked in that unit, not
        // after conversion.
        QTest::newRow("mmol/L defaults") << mmol << 3.9 << 10.0 << ok;
        QTest::newRow("mmol/L lowest low") << mmol << 3.0 << 10.0 << ok;
        QTest::newRow("mmol/L below lowest") << mmol << 2.9 << 10.0 << std::optional(Problem::lowTooLow);
        QTest::newRow("mmol/L highest high") << mmol << 3.9 << 22.2 << ok;
        QTest::newRow("mmol/L above highest") << mmol << 3.9 << 22.3 << std::optional(Problem::highTooHigh);
        // 10.0 − 9.4 is 0.5999… in doubles: still the 0.6 typed.
        QTest::newRow("mmol/L narrowest") << mmol << 9.4 << 10.0 << ok;
        // The narrowest accepted gap also holds at the bottom of the range.
        QTest::newRow("mmol/L narrowest low") << mmol << 3.0 << 3.6 << ok;
        QTest::newRow("mmol/L too narrow") << mmol << 9.5 << 10.0 << std::optional(Problem::tooNarrow);
        // 3.0 mmol/L is 54.05 mg/dL and 22.2 is 400.0 mg/dL: the limits hold in the unit typed.
        QTest::newRow("mmol/L both at the limits") << mmol << 3.0 << 22.2 << ok;
        // A NaN low and an infinite high are both reported as notNumbers, in either unit.
        QTest::newRow("not a number")
            << mg << std::numeric_limits<double>::quiet_NaN() << 180.0 << std::optional(Problem::notNumbers);
        QTest::newRow("infinite") << mmol << 3.9 << std::numeric_limits<double>::infinity()
                                  << std::optional(Problem::notNumbers);
    }

    void rules()
    {
        QFETCH(GlucoseUnit, unit);
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(std::optional<Problem>, problem);
        // Comparing the whole optional fails a wrong Problem, a missed problem and a problem
        // reported for an accepted pair alike.
        QCOMPARE(TargetRange::check(low, high, unit), problem);
    }

    void messagesNameTheRule()
    {
        // Each limit is written in the unit passed: mmol/L figures with one decimal, mg/dL figures
        // with none.
        QCOMPARE(TargetRange::message(Problem::lowTooLow, GlucoseUnit::mgdL),
            QStringLiteral("The low target must be at least 54 mg/dL."));
        QCOMPARE(TargetRange::message(Problem::lowTooLow, GlucoseUnit::mmolL),
            QStringLiteral("The low target must be at least 3.0 mmol/L."));
        QCOMPARE(TargetRange::message(Problem::highTooHigh, GlucoseUnit::mmolL),
            QStringLiteral("The high target must be at most 22.2 mmol/L."));
        QCOMPARE(TargetRange::message(Problem::tooNarrow, GlucoseUnit::mgdL),
            QStringLiteral("The high target must be at least 10 mg/dL above the low one."));
        QCOMPARE(TargetRange::message(Problem::tooNarrow, GlucoseUnit::mmolL),
            QStringLiteral("The high target must be at least 0.6 mmol/L above the low one."));
    }

    // A typed value is stored converted and unrounded, and reads back as it was typed.
    void typedValuesRoundTrip_data()
    {
        QTest::addColumn<GlucoseUnit>("unit");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<QString>("text");
        QTest::newRow("mg/dL") << GlucoseUnit::mgdL << 80.0 << 140.0 << QStringLiteral("80–140 mg/dL");
        QTest::newRow("mmol/L") << GlucoseUnit::mmolL << 3.9 << 7.8 << QStringLiteral("3.9–7.8 mmol/L");
        QTest::newRow("mmol/L limits")
            << GlucoseUnit::mmolL << 3.0 << 22.2 << QStringLiteral("3.0–22.2 mmol/L");
        QTest::newRow("mmol/L narrow")
            << GlucoseUnit::mmolL << 6.1 << 6.7 << QStringLiteral("6.1–6.7 mmol/L");
    }

    void typedValuesRoundTrip()
    {
        QFETCH(GlucoseUnit, unit);
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(QString, text);
        // Each data row gets its own database file named after its tag, so one row's values never
        // show up in another row's reopen.
        const QString path = m_dir.filePath(QStringLiteral("round-trip-%1.db").arg(QTest::currentDataTag()));
        {
            // This suite is destroyed when the block ends, so the reopen below reads the values
            // back from the file.
            std::unique_ptr<SqliteKeyValueSuite> suite = SqliteKeyValueSuite::open(path);
            QVERIFY(suite);
            AppSettings settings(*suite);
            QVERIFY(settings.setTargetRange(
                TargetRange::storedValue(low, unit), TargetRange::storedValue(high, unit)));
        }
        std::unique_ptr<SqliteKeyValueSuite> suite = SqliteKeyValueSuite::open(path);
        AppSettings settings(*suite);
        // Stored values are in mg/dL. An mmol/L entry is multiplied by mgdlPerMmol with no
        // rounding, and an mg/dL entry is kept as typed. QCOMPARE compares the doubles fuzzily.
        QCOMPARE(settings.targetLow(), low * (unit == GlucoseUnit::mmolL ? mgdlPerMmol : 1.0));
        QCOMPARE(settings.targetHigh(), high * (unit == GlucoseUnit::mmolL ? mgdlPerMmol : 1.0));
        // text converts the stored mg/dL back to the typed unit, so 3.9–7.8 mmol/L comes out as it
        // went in, with an en dash between the ends.
        QCOMPARE(TargetRange::text(settings.targetLow(), settings.targetHigh(), unit), text);
    }

    void bothTargetsChangeTogether()
    {
        InMemoryKeyValueSuite suite;
        AppSettings settings(suite);
        QSignalSpy low(&settings, &AppSettings::targetLowChanged);
        QSignalSpy high(&settings, &AppSettings::targetHighChanged);
        // Both ends move off the defaults here, so each signal fires once. The next call moves
        // only the high end, so only targetHighChanged fires again.
        QVERIFY(settings.setTargetRange(80, 140));
        QCOMPARE(suite.number(QStringLiteral("targetLow")), 80.0);
        QCOMPARE(suite.number(QStringLiteral("targetHigh")), 140.0);
        QCOMPARE(low.size(), 1);
        QCOMPARE(high.size(), 1);
        QVERIFY(settings.setTargetRange(80, 150));
        QCOMPARE(low.size(), 1);
        QCOMPARE(high.size(), 2);
    }

    void aRefusedWriteChangesNothing()
    {
        InMemoryKeyValueSuite suite;
        AppSettings settings(suite);
        suite.setFailWrites(true);
        QSignalSpy low(&settings, &AppSettings::targetLowChanged);
        QVERIFY(!settings.setTargetRange(80, 140));
        // With the write refused, the getters still return the defaults 70 and 180, and no change
        // signal is sent.
        QCOMPARE(settings.targetLow(), 70.0);
        QCOMPARE(settings.targetHigh(), 180.0);
        QCOMPARE(low.size(), 0);
    }

    // Another connection never sees one end of the range changed without the other.
    void sqliteStoresBothOrNeither()
    {
        const QString path = m_dir.filePath(QStringLiteral("both.db"));
        std::unique_ptr<SqliteKeyValueSuite> suite = SqliteKeyValueSuite::open(path);
        QVERIFY(suite);
        // A NaN high end makes the whole batch fail, and the low end, valid on its own, is not
        // stored either.
        QVERIFY(!suite->setNumbers({ { QStringLiteral("targetLow"), 80 },
            { QStringLiteral("targetHigh"), std::numeric_limits<double>::quiet_NaN() } }));
        QCOMPARE(suite->number(QStringLiteral("targetLow")), std::nullopt);
        QVERIFY(suite->setNumbers(
            { { QStringLiteral("targetLow"), 80 }, { QStringLiteral("targetHigh"), 140 } }));
        // A second connection, opened read-only, sees both values once the batch has succeeded.
        std::unique_ptr<SqliteKeyValueSuite> other = SqliteKeyValueSuite::openReadOnly(path);
        QCOMPARE(other->number(QStringLiteral("targetLow")), 80.0);
        QCOMPARE(other->number(QStringLiteral("targetHigh")), 140.0);
    }
};

QTEST_GUILESS_MAIN(TestTargetRange)
#include "tst_targetrange.moc"
