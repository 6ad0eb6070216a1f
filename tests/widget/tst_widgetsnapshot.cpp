/*
 * Tests decoding of the JSON snapshot record the app writes, and the helpers that turn a snapshot
 * into a status and display text. decode gives a snapshot only when every required key has the
 * right type and range. It accepts missing or null optional values, any key order, unknown keys
 * and whole numbers written with a fraction; anything else gives nothing, which decodeOrEmpty
 * turns into the empty snapshot. Dates are seconds from a reference instant. Further tests fix the
 * empty and sample snapshots, the inclusive target bounds, and value text that rounds per unit and
 * ignores the locale.
 */
#include "widget/tivanelsnapshot.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTest>
#include <clocale>

using namespace WidgetExt;

namespace {

// What the app writes for a day with two readings, in the app's key order.
const char *const fullJson
    = R"({"latestMgdl":109.91102,"latestDate":737000000.5,"useMmol":true,"targetLow":70,"targetHigh":180,)"
      R"("timeInRangePct":67,"readingsToday":3,"recent":[{"t":736990000,"v":96},{"t":737000000.5,"v":109.91102}]})";

// Converts seconds after the reference instant to a UTC date. Seconds are scaled to milliseconds
// and truncated by the qint64 cast, so 737000000.5 becomes 737000000500 ms past the reference.
QDateTime fromReference(double seconds)
{
    return QDateTime::fromMSecsSinceEpoch(referenceDateMSecsSinceEpoch + qint64(seconds * 1000), Qt::UTC);
}

// Parses the full record again, sets or replaces one key with any JSON value and writes it out
// compactly, so each bad row differs from a valid record in that one key.
QByteArray withKey(const char *key, const QJsonValue &value)
{
    QJsonObject object = QJsonDocument::fromJson(fullJson).object();
    object.insert(QLatin1String(key), value);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Like withKey but removes the key, so rows can show which keys are required.
QByteArray withoutKey(const char *key)
{
    QJsonObject object = QJsonDocument::fromJson(fullJson).object();
    object.remove(QLatin1String(key));
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

class TestWidgetSnapshot : public QObject
{
    Q_OBJECT

private slots:
    void decodesWhatTheAppWrites()
    {
        const auto snap = TivanelSnapshot::decode(fullJson);
        QVERIFY(snap);
        QCOMPARE(snap->latestMgdl, std::optional<double>(109.91102));
        QCOMPARE(snap->latestDate, std::optional<QDateTime>(fromReference(737000000.5)));
        // The absolute milliseconds fix the reference instant at 978307200000 ms since the Unix
        // epoch, checked independently of fromReference.
        QCOMPARE(snap->latestDate->toMSecsSinceEpoch(), 978307200000LL + 737000000500LL);
        QCOMPARE(snap->useMmol, true);
        QCOMPARE(snap->targetLow, 70.0);
        QCOMPARE(snap->targetHigh, 180.0);
        QCOMPARE(snap->timeInRangePct, 67);
        QCOMPARE(snap->readingsToday, 3);
        const QList<TivanelSnapshot::Point> recent { { fromReference(736990000), 96 },
            { fromReference(737000000.5), 109.91102 } };
        QCOMPARE(snap->recent, recent);
    }

    void acceptsTheOptionalAndOrderFreeForms_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("hasLatest");

        // A shared tail of valid required keys; rows put optional keys in front of it.
        const QByteArray rest = R"("useMmol":false,"targetLow":70,"targetHigh":180,"timeInRangePct":0,)"
                                R"("readingsToday":0,"recent":[])";
        QTest::newRow("optional keys missing") << "{" + rest + "}" << false;
        QTest::newRow("optional keys null")
            << R"({"latestMgdl":null,"latestDate":null,)" + rest + "}" << false;
        // latestMgdl without latestDate still counts as a reading.
        QTest::newRow("value without date") << R"({"latestMgdl":100,)" + rest + "}" << true;
        QTest::newRow("keys in reverse order")
            << QByteArray(R"({"recent":[],"readingsToday":0,"timeInRangePct":0,"targetHigh":180,)"
                          R"("targetLow":70,"useMmol":false,"latestDate":1,"latestMgdl":100})")
            << true;
        QTest::newRow("unknown key ignored") << R"({"latestMgdl":100,"trend":"up",)" + rest + "}" << true;
        // Whitespace around keys, colons and commas must be accepted.
        QTest::newRow("pretty printed") << "{\n  \"latestMgdl\" : 100 ,\n" + rest + "\n}\n" << true;
        // 50.0 and 2.0 go into integer fields and are accepted because they have no fractional
        // part, unlike 66.5 below.
        QTest::newRow("whole number written with a fraction") << QByteArray(
            R"({"useMmol":false,"targetLow":70,"targetHigh":180,"timeInRangePct":50.0,)"
            R"("readingsToday":2.0,"recent":[]})") << false;
    }

    void acceptsTheOptionalAndOrderFreeForms()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, hasLatest);
        const auto snap = TivanelSnapshot::decode(json);
        QVERIFY(snap);
        QCOMPARE(snap->latestMgdl.has_value(), hasLatest);
    }

    void nullLatestValueShowsNoData()
    {
        // Null for latestMgdl is allowed and means no reading: the status is none while the other
        // fields decode normally.
        const auto snap = TivanelSnapshot::decode(withKey("latestMgdl", QJsonValue::Null));
        QVERIFY(snap);
        QVERIFY(!snap->latestMgdl);
        QCOMPARE(snapshotStatus(*snap), SnapshotStatus::none);
        QCOMPARE(snap->readingsToday, 3); // the rest of the record is kept
    }

    void anythingElseGivesTheEmptySnapshot_data()
    {
        QTest::addColumn<QByteArray>("json");

        // Each required key is removed in turn; missing any one of them rejects the whole record.
        for (const char *key :
            { "useMmol", "targetLow", "targetHigh", "timeInRangePct", "readingsToday", "recent" })
            QTest::addRow("missing %s", key) << withoutKey(key);

        // useMmol must be a JSON boolean, so both 1 and the string "true" are rejected.
        QTest::newRow("useMmol as number") << withKey("useMmol", 1);
        QTest::newRow("useMmol as text") << withKey("useMmol", QStringLiteral("true"));
        QTest::newRow("targetLow as text") << withKey("targetLow", QStringLiteral("70"));
        QTest::newRow("targetHigh null") << withKey("targetHigh", QJsonValue::Null);
        QTest::newRow("timeInRangePct with a fraction") << withKey("timeInRangePct", 66.5);
        QTest::newRow("readingsToday as text") << withKey("readingsToday", QStringLiteral("3"));
        // 1e12 is a whole number but does not fit an int, so it is rejected rather than clamped.
        QTest::newRow("readingsToday beyond an int") << withKey("readingsToday", 1e12);
        QTest::newRow("latestMgdl as text") << withKey("latestMgdl", QStringLiteral("116"));
        QTest::newRow("latestMgdl as boolean") << withKey("latestMgdl", true);
        QTest::newRow("latestDate as text") << withKey("latestDate", QStringLiteral("2024-05-14T09:30:00Z"));
        // 1e300 seconds is a valid number but no date can represent it, so the record is rejected.
        QTest::newRow("latestDate beyond any calendar") << withKey("latestDate", 1e300);
        QTest::newRow("recent as object") << withKey("recent", QJsonObject());
        QTest::newRow("recent element a number") << withKey("recent", QJsonArray { 1 });
        QTest::newRow("recent element without v")
            << withKey("recent", QJsonArray { QJsonObject { { "t", 1 } } });
        QTest::newRow("recent element without t")
            << withKey("recent", QJsonArray { QJsonObject { { "v", 100 } } });
        QTest::newRow("recent element t as text")
            << withKey("recent", QJsonArray { QJsonObject { { "t", "now" }, { "v", 100 } } });
        // Unlike the top-level latestMgdl, a point's v may not be null.
        QTest::newRow("recent element v null")
            << withKey("recent", QJsonArray { QJsonObject { { "t", 1 }, { "v", QJsonValue::Null } } });

        QTest::newRow("no bytes") << QByteArray();
        QTest::newRow("truncated") << QByteArray(fullJson).left(40);
        // chopped(1) removes the closing brace before ",}" is appended, leaving a trailing comma
        // in the object.
        QTest::newRow("trailing comma") << QByteArray(fullJson).chopped(1) + ",}";
        QTest::newRow("garbage after the object") << QByteArray(fullJson) + "x";
        // A valid object wrapped in an array: only an object at the top level is accepted.
        QTest::newRow("array at the top") << QByteArray("[") + fullJson + "]";
        QTest::newRow("null at the top") << QByteArray("null");
        QTest::newRow("number at the top") << QByteArray("116");
        QTest::newRow("not UTF-8") << QByteArray("\xff\xfe{\x00");
        // 100000 open brackets must be rejected without yielding a snapshot.
        QTest::newRow("deep nesting") << QByteArray(100000, '[');
        // QJsonValue cannot hold 1e999, so the number is put in by replacing text after a 0 has
        // been written.
        QTest::newRow("number out of range")
            << withKey("targetLow", 0).replace("\"targetLow\":0", "\"targetLow\":1e999");
    }

    void anythingElseGivesTheEmptySnapshot()
    {
        QFETCH(QByteArray, json);
        QVERIFY(!TivanelSnapshot::decode(json));
        // decodeOrEmpty must give exactly the empty snapshot whenever decode gives nothing.
        QCOMPARE(TivanelSnapshot::decodeOrEmpty(json), TivanelSnapshot::empty());
    }

    void emptySnapshot()
    {
        const TivanelSnapshot empty = TivanelSnapshot::empty();
        QVERIFY(!empty.latestMgdl);
        QVERIFY(!empty.latestDate);
        QCOMPARE(empty.useMmol, false);
        // The empty snapshot still has the default targets 70 and 180, so status and chart code
        // have a range to work with.
        QCOMPARE(empty.targetLow, 70.0);
        QCOMPARE(empty.targetHigh, 180.0);
        QCOMPARE(empty.timeInRangePct, 0);
        QCOMPARE(empty.readingsToday, 0);
        QVERIFY(empty.recent.isEmpty());
    }

    void sampleSnapshot()
    {
        const QDateTime now(QDate(2024, 5, 14), QTime(9, 30));
        const TivanelSnapshot sample = TivanelSnapshot::sample(now);
        QCOMPARE(sample.latestMgdl, std::optional<double>(116));
        // The sample's latest reading is ten minutes before the given time.
        QCOMPARE(sample.latestDate, std::optional<QDateTime>(now.addSecs(-600)));
        QCOMPARE(sample.useMmol, false);
        QCOMPARE(sample.targetLow, 70.0);
        QCOMPARE(sample.targetHigh, 180.0);
        QCOMPARE(sample.timeInRangePct, 100);
        QCOMPARE(sample.readingsToday, 4);
        const QList<double> values { 96, 118, 110, 132, 121, 108, 142, 116, 124 };
        QCOMPARE(sample.recent.size(), values.size());
        for (qsizetype i = 0; i < values.size(); ++i) {
            QCOMPARE(sample.recent[i].v, values[i]);
            // Nine hourly points: (i - 9) * 3600 runs from -32400 to -3600 s, so index 0 lies 9 h
            // before now and index 8 lies 1 h before.
            QCOMPARE(now.secsTo(sample.recent[i].t), (i - 9) * 3600);
        }
    }

    void status_data()
    {
        QTest::addColumn<std::optional<double>>("latest");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<SnapshotStatus>("status");

        // The rows at exactly 70 and 180 show that both bounds are inclusive; 69.99 and 180.01
        // fall outside.
        QTest::newRow("no reading") << std::optional<double>() << 70.0 << 180.0 << SnapshotStatus::none;
        QTest::newRow("just below low")
            << std::optional<double>(69.99) << 70.0 << 180.0 << SnapshotStatus::low;
        QTest::newRow("at low") << std::optional<double>(70) << 70.0 << 180.0 << SnapshotStatus::inRange;
        QTest::newRow("at high") << std::optional<double>(180) << 70.0 << 180.0 << SnapshotStatus::inRange;
        QTest::newRow("just above high")
            << std::optional<double>(180.01) << 70.0 << 180.0 << SnapshotStatus::high;
        // With targets 80 to 140, 150 is high although it lies inside the default range, so the
        // status uses the snapshot's own targets.
        QTest::newRow("the snapshot's own targets")
            << std::optional<double>(150) << 80.0 << 140.0 << SnapshotStatus::high;
    }

    void status()
    {
        QFETCH(std::optional<double>, latest);
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(SnapshotStatus, status);
        // Only latestMgdl and the targets are set; the other fields keep their defaults.
        TivanelSnapshot snap;
        snap.latestMgdl = latest;
        snap.targetLow = low;
        snap.targetHigh = high;
        QCOMPARE(snapshotStatus(snap), status);
    }

    void valueText_data()
    {
        QTest::addColumn<double>("mgdl");
        QTest::addColumn<bool>("useMmol");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("unit");

        // Text in mmol/L keeps one decimal, while text in mg/dL is a whole number.
        QTest::newRow("100 in mmol/L") << 100.0 << true << "5.5"
                                       << "mmol/L";
        QTest::newRow("100 in mg/dL") << 100.0 << false << "100"
                                      << "mg/dL";
        QTest::newRow("70 in mmol/L") << 70.0 << true << "3.9"
                                      << "mmol/L";
        // 180 gives "10.0", not "10": the trailing zero is kept.
        QTest::newRow("180 keeps its zero") << 180.0 << true << "10.0"
                                            << "mmol/L";
        QTest::newRow("110 in mmol/L") << 110.0 << true << "6.1"
                                       << "mmol/L";
        QTest::newRow("54 in mmol/L") << 54.0 << true << "3.0"
                                      << "mmol/L";
        // 109.91102 is the mg/dL value stored for an entered 6.1 mmol/L. It shows as 6.1 in mmol/L
        // and as 110 in mg/dL.
        QTest::newRow("6.1 mmol/L entered") << 109.91102 << true << "6.1"
                                            << "mmol/L";
        QTest::newRow("6.1 mmol/L entered, in mg/dL") << 109.91102 << false << "110"
                                                      << "mg/dL";
        // Halves round away from zero: 99.5 gives 100, while 99.49 gives 99.
        QTest::newRow("half rounds away from zero") << 99.5 << false << "100"
                                                    << "mg/dL";
        QTest::newRow("below half rounds down") << 99.49 << false << "99"
                                                << "mg/dL";
        QTest::newRow("102.4") << 102.4 << false << "102"
                               << "mg/dL";
    }

    void valueText()
    {
        QFETCH(double, mgdl);
        QFETCH(bool, useMmol);
        QFETCH(QString, text);
        QFETCH(QString, unit);
        TivanelSnapshot snap;
        snap.latestMgdl = mgdl;
        snap.useMmol = useMmol;
        QCOMPARE(WidgetExt::valueText(snap), text);
        QCOMPARE(unitText(snap), unit);
    }

    void valueTextIgnoresTheLocale()
    {
        // A comma-decimal locale, both Qt's and the C library's, must not change the full stop.
        const QLocale saved;
        // Both Qt's default locale and the C library's numeric locale are switched, since either
        // could make formatting use a decimal comma.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const char *cLocale = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
        TivanelSnapshot snap;
        snap.latestMgdl = 100;
        snap.useMmol = true;
        const QString text = WidgetExt::valueText(snap);
        // Both locales are restored before the comparison, so a failing check cannot leave them
        // changed for later tests.
        std::setlocale(LC_NUMERIC, "C");
        QLocale::setDefault(saved);
        // setlocale returns null when the locale is not installed; the test still runs, with only
        // Qt's locale changed.
        if (!cLocale)
            qWarning("de_DE.UTF-8 is not installed; only Qt's locale was changed");
        QCOMPARE(text, QStringLiteral("5.5"));
    }

    // With no latest reading, the value text is an empty string.
    void noValueNoText() { QCOMPARE(WidgetExt::valueText(TivanelSnapshot::empty()), QString()); }
};

QTEST_GUILESS_MAIN(TestWidgetSnapshot)
#include "tst_widgetsnapshot.moc"
