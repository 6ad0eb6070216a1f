// The importer: each format read from small fixtures, the time rules, duplicates, joining events,
// the import record and its undo, and bad input.
#include "data/readingstore.h"
#include "fixedcalendar.h"
#include "imports/importer.h"
#include "platform/sqlitedb.h"
#include "reports/csvexport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <cmath>

namespace {

// Drives Importer through its read, plan, commit and undo steps against a fresh SQLite reading
// store in each test, using fixture files and Clarity tables built in memory. read or readData
// loads a file and fails on bad input. plan works out readings, joined events, duplicates and
// skipped rows for a zone and an optional date order, and puts them in summary(). commit writes
// them in one go and returns an import id, 0 when nothing was added, or no value on failure or
// cancellation. undo removes an import's readings by that id. Fixtures are found under the
// directory named by TIVANEL_SOURCE_DIR.
QString fixture(const QString &name)
{
    return QString::fromLocal8Bit(qgetenv("TIVANEL_SOURCE_DIR")) + QStringLiteral("/tests/imports/fixtures/")
        + name;
}

// qFatal ends the run when a fixture cannot be opened, so a missing fixture cannot pass for an
// empty file.
QByteArray fixtureBytes(const QString &name)
{
    QFile file(fixture(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

QDateTime utc(const char *iso)
{
    // Parses an ISO date with optional milliseconds and converts it to UTC. Every string passed
    // here ends in Z.
    return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODateWithMs).toUTC();
}

GlucoseReading reading(double mgdl, const QDateTime &date)
{
    GlucoseReading r;
    // Each reading gets a fresh random id, so readings inserted straight into the store never
    // share an id.
    r.id = QUuid::createUuid();
    r.valueMgdl = mgdl;
    r.date = date;
    return r;
}

// The fourteen-column Clarity header. Rows built by clarity() fill the same columns.
const QByteArray clarityHeader
    = "Index,Timestamp (YYYY-MM-DDThh:mm:ss),Event Type,Event Subtype,Patient Info,"
      "Device Info,Source Device ID,Glucose Value (mg/dL),Insulin Value (u),"
      "Carb Value (grams),Duration (hh:mm:ss),Glucose Rate of Change (mg/dL/min),"
      "Transmitter Time (Long Integer),Transmitter ID\n";

// Clarity rows "TIME VALUE" (EGV) joined to a file.
QByteArray clarity(const QList<QByteArray> &rows, const QByteArray &type = "EGV")
{
    QByteArray out = clarityHeader;
    int index = 1;
    for (const QByteArray &row : rows) {
        const QList<QByteArray> parts = row.split(' ');
        // Each row becomes an index, the timestamp, the event type, three empty columns, dev as
        // the source device, the value, and six empty columns from insulin to transmitter id. A
        // row must contain a space, and the value after it is copied unchanged, so 120.4 or 6.7
        // pass through as written.
        out += QByteArray::number(index++) + ',' + parts.at(0) + ',' + type + ",,,,dev," + parts.at(1)
            + ",,,,,,\n";
    }
    return out;
}

struct Store {
    QTemporaryDir dir;
    // Members are built in declaration order, so dir exists before path and store use it, and the
    // store file lives in the temporary directory and goes away with it.
    QString path = dir.path() + QStringLiteral("/readings.sqlite");
    std::unique_ptr<ReadingStore> store = ReadingStore::open(path);
    // An unreadable store reads as empty. The tests rely on the newest-first order it returns.
    QList<GlucoseReading> all() { return store->fetchAll().value_or(QList<GlucoseReading>()); }
};

ImportChoices in(const char *zone, std::optional<DateOrder> order = std::nullopt)
{
    ImportChoices c;
    // The zone in which wall times without an offset are read. With no order given, plan decides
    // the day-month order itself.
    c.zone = QTimeZone(zone);
    c.dateOrder = order;
    return c;
}

} // namespace

class TestImporter : public QObject
{
    Q_OBJECT

private slots:
    // ---- every format from its fixture ----------------------------------------------------------

    void formats_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("unit"); // GlucoseUnit, -1 none
        QTest::addColumn<QList<qint64>>("counts"); // readings, events, added, merged, duplicates, skipped
        QTest::addColumn<QString>("first"); // UTC ISO
        QTest::addColumn<QString>("last");
        // Here six readings become five added and one duplicate, and two of the four events are
        // merged into readings.
        QTest::newRow("Clarity mg/dL, BOM, CRLF")
            << "clarity_mgdl.csv"
            << "clarity" << int(GlucoseUnit::mgdL) << QList<qint64> { 6, 4, 5, 2, 1, 8 }
            << "2024-03-01T13:00:12Z"
            << "2024-03-01T13:15:12Z";
        QTest::newRow("Clarity mmol/L, decimal comma")
            << "clarity_mmol.csv"
            << "clarity" << int(GlucoseUnit::mmolL) << QList<qint64> { 3, 0, 3, 0, 0, 5 }
            << "2024-03-01T13:00:12Z"
            << "2024-03-01T13:10:12Z";
        QTest::newRow("LibreView US, AM/PM, notes across lines")
            << "libreview_us_mgdl.csv"
            << "libreview" << int(GlucoseUnit::mgdL) << QList<qint64> { 7, 4, 7, 3, 0, 4 }
            << "2024-03-02T00:59:00Z"
            << "2024-03-14T12:00:00Z";
        QTest::newRow("LibreView mmol/L, day first from the title line")
            << "libreview_eu_mmol.csv"
            << "libreview" << int(GlucoseUnit::mmolL) << QList<qint64> { 3, 0, 3, 0, 0, 0 }
            << "2024-03-02T01:14:00Z"
            << "2024-03-02T12:00:00Z";
        QTest::newRow("Libre desktop, UTF-16 with tabs")
            << "libre_desktop_utf16.txt"
            << "libre-desktop" << int(GlucoseUnit::mmolL) << QList<qint64> { 3, 1, 3, 1, 0, 0 }
            << "2016-04-13T11:32:00Z"
            << "2016-04-13T11:51:00Z";
        QTest::newRow("Nightscout entries, array")
            << "nightscout_entries.json"
            << "nightscout" << int(GlucoseUnit::mgdL) << QList<qint64> { 4, 0, 3, 0, 0, 2 }
            << "2024-03-01T13:00:00Z"
            << "2024-03-01T13:06:40Z";
        QTest::newRow("Nightscout entries, JSON lines")
            << "nightscout_entries.jsonl"
            << "nightscout" << int(GlucoseUnit::mgdL) << QList<qint64> { 3, 0, 3, 0, 0, 1 }
            << "2024-03-01T13:00:00Z"
            << "2024-03-01T13:10:00Z";
        // Treatments alone carry no glucose unit, so their unit column is -1.
        QTest::newRow("Nightscout treatments")
            << "nightscout_treatments.json"
            << "nightscout" << -1 << QList<qint64> { 1, 2, 1, 2, 0, 1 } << "2024-03-01T13:00:00Z"
            << "2024-03-01T13:05:00Z";
        QTest::newRow("Tidepool") << "tidepool.json"
                                  << "tidepool" << int(GlucoseUnit::mmolL)
                                  << QList<qint64> { 2, 2, 2, 2, 0, 1 } << "2024-03-01T13:00:00Z"
                                  << "2024-03-01T13:04:00Z";
        QTest::newRow("mySugr") << "mysugr.csv"
                                << "mysugr" << int(GlucoseUnit::mgdL) << QList<qint64> { 2, 1, 2, 0, 0, 1 }
                                << "2017-08-07T16:02:00Z"
                                << "2017-08-08T01:42:20Z";
        // German headers: a day-first date, decimal commas, carbs in bread units.
        QTest::newRow("mySugr, German") << "mysugr_de.csv"
                                        << "mysugr" << int(GlucoseUnit::mgdL)
                                        << QList<qint64> { 3, 1, 3, 1, 0, 0 } << "2017-08-07T11:15:00Z"
                                        << "2017-08-08T01:42:20Z";
        QTest::newRow("CareLink") << "carelink.csv"
                                  << "carelink" << int(GlucoseUnit::mgdL)
                                  << QList<qint64> { 5, 3, 5, 3, 0, 2 } << "2024-03-01T16:58:00Z"
                                  << "2024-03-01T19:31:00Z";
        QTest::newRow("Glooko") << "glooko.csv"
                                << "glooko" << int(GlucoseUnit::mgdL) << QList<qint64> { 3, 0, 3, 0, 0, 0 }
                                << "2024-03-01T13:00:00Z"
                                << "2024-03-01T13:10:00Z";
    }
    void formats()
    {
        QFETCH(QString, file);
        QFETCH(QString, format);
        QFETCH(int, unit);
        QFETCH(QList<qint64>, counts);
        QFETCH(QString, first);
        QFETCH(QString, last);
        Store s;
        auto importer = Importer::open(s.path);
        QVERIFY(importer);
        // read takes the fixture's path, and on failure lastError holds the reason.
        QVERIFY2(importer->read(fixture(file)), qPrintable(importer->lastError()));
        // Every fixture is planned with New York as the zone for wall times.
        QVERIFY2(importer->plan(in("America/New_York")), qPrintable(importer->lastError()));
        const ImportSummary &sum = importer->summary();
        QCOMPARE(sum.format, format);
        // No unit reads as -1, to match the data column.
        QCOMPARE(sum.unit ? int(*sum.unit) : -1, unit);
        const ImportCounts &c = sum.counts;
        // Each skipped row's line and reason go into the failure message, so a count mismatch
        // shows why rows were dropped.
        QString reasons;
        for (const SkippedRow &row : sum.skipped)
            reasons += QStringLiteral("\n  line %1: %2").arg(row.line).arg(row.reason);
        QVERIFY2(
            (QList<qint64> { c.readings, c.events, c.added, c.merged, c.duplicates, c.skipped }) == counts,
            qPrintable(QStringLiteral("%1 %2 %3 %4 %5 %6%7")
                           .arg(c.readings)
                           .arg(c.events)
                           .arg(c.added)
                           .arg(c.merged)
                           .arg(c.duplicates)
                           .arg(c.skipped)
                           .arg(reasons)));
        // first and last are the span of the planned readings, in UTC.
        QCOMPARE(sum.first, utc(first.toLatin1()));
        QCOMPARE(sum.last, utc(last.toLatin1()));
        for (const SkippedRow &row : sum.skipped)
            QVERIFY2(row.line > 0 && !row.reason.isEmpty(), qPrintable(row.reason));
        // Stored in one go; importing again adds nothing.
        const std::optional<qint64> id = importer->commit();
        QVERIFY2(id && *id > 0, qPrintable(importer->lastError()));
        // The store holds exactly the added count, since every test starts from an empty store.
        QCOMPARE(s.all().size(), counts.at(2));
        // Reading and planning the same file again finds everything already stored, so nothing is
        // added and commit returns 0 instead of a new id.
        QVERIFY(importer->read(fixture(file)));
        QVERIFY(importer->plan(in("America/New_York")));
        QCOMPARE(importer->summary().counts.added, 0);
        QCOMPARE(importer->commit(), qint64(0));
        QCOMPARE(s.all().size(), counts.at(2));
    }

    // What each format's rows became: sensor texts, joined events, long-acting insulin.
    void clarityRowsInDetail()
    {
        Store s;
        auto importer = Importer::open(s.path);
        QVERIFY(importer->read(fixture(QStringLiteral("clarity_mgdl.csv"))));
        QVERIFY(importer->plan(in("America/New_York")));
        QVERIFY(importer->commit());
        const QList<GlucoseReading> all = s.all(); // newest first
        QCOMPARE(all.size(), 5);
        // Of the fixture's six readings, five are stored, and they are checked newest first.
        QCOMPARE(all.at(0).valueMgdl, 118.0);
        QCOMPARE(all.at(1).valueMgdl, 131.0); // calibration
        const GlucoseReading &high = all.at(2);
        QCOMPARE(high.valueMgdl, 401.0);
        QCOMPARE(high.date, utc("2024-03-01T13:10:12Z"));
        // Carbs and insulin from joined events land on the reading they were merged into.
        QCOMPARE(high.carbs, 45.0);
        QCOMPARE(high.insulin, 4.5);
        QVERIFY(high.notes && high.notes->contains(QLatin1String("High")));
        QCOMPARE(all.at(3).valueMgdl, 39.0);
        QVERIFY(all.at(3).notes && all.at(3).notes->contains(QLatin1String("Low")));
        QCOMPARE(all.at(4).valueMgdl, 120.0);
        QVERIFY(!all.at(4).carbs && !all.at(4).notes);
        // Imported readings are not marked as coming from HealthKit.
        QVERIFY(!high.fromHealthKit);
        const QList<SkippedRow> &skipped = importer->summary().skipped;
        // The fixture's dropped rows are reported in the summary.
        QVERIFY(!skipped.isEmpty());
    }

    void libreViewRowsInDetail()
    {
        Store s;
        auto importer = Importer::open(s.path);
        QVERIFY(importer->read(fixture(QStringLiteral("libreview_us_mgdl.csv"))));
        QVERIFY(importer->plan(in("America/New_York")));
        // This file has a day above 12, which settles the month-first order with no doubt.
        QCOMPARE(importer->summary().dateOrder, DateOrder::mdy);
        QVERIFY(!importer->summary().dateOrderAmbiguous);
        bool servings = false;
        bool longActing = false;
        for (const SkippedRow &row : importer->summary().skipped) {
            servings = servings || row.reason.contains(QLatin1String("servings"));
            // The long-acting insulin row is recognised by its line in the fixture.
            longActing = longActing || row.line == 10;
        }
        QVERIFY(servings);
        QVERIFY(longActing); // long-acting insulin with no reading near it: never added to a dose
        QVERIFY(importer->commit());
        // Readings are looked up by value, and each checked value names one stored reading.
        QHash<double, GlucoseReading> byValue;
        for (const GlucoseReading &r : s.all())
            byValue.insert(r.valueMgdl, r);
        QCOMPARE(byValue.value(39).notes.value_or(QString()).contains(QLatin1String("LO")), true);
        QVERIFY(byValue.contains(501));
        QCOMPARE(byValue.value(110).insulin, 6.0); // the scan at the same minute
        QCOMPARE(byValue.value(110).carbs, 40.0); // a minute later, the nearest without carbs
        // A note that spans lines and holds quotes comes back with its newline and quotes intact.
        QCOMPARE(byValue.value(131).notes, QStringLiteral("walked home, then\nfelt \"fine\""));
        // No insulin is joined to 104.
        QCOMPARE(byValue.value(104).insulin, std::nullopt);
    }

    // The pump's free-text event markers join the sensor readings beside them.
    void careLinkEventMarkers()
    {
        Store s;
        auto importer = Importer::open(s.path);
        QVERIFY(importer->read(fixture(QStringLiteral("carelink.csv"))));
        QVERIFY(importer->plan(in("America/New_York")));
        QVERIFY(importer->commit());
        QHash<double, GlucoseReading> byValue;
        for (const GlucoseReading &r : s.all())
            byValue.insert(r.valueMgdl, r);
        // Carbs and insulin markers join different readings: 150 takes only the carbs, and 160
        // only the insulin.
        QCOMPARE(byValue.value(150).carbs, 30.0);
        QCOMPARE(byValue.value(150).insulin, std::nullopt);
        QCOMPARE(byValue.value(160).insulin, 4.0);
        QCOMPARE(byValue.value(160).carbs, std::nullopt);
    }

    void mySugrAndLongActing()
    {
        Store s;
        auto importer = Importer::open(s.path);
        QVERIFY(importer->read(fixture(QStringLiteral("mysugr.csv"))));
        QVERIFY(importer->plan(in("America/New_York")));
        QVERIFY(importer->commit());
        const QList<GlucoseReading> all = s.all();
        // Long-acting insulin becomes medication text on the newest reading instead of an insulin
        // dose.
        QCOMPARE(all.at(0).medication, QStringLiteral("Long-acting insulin 10 u"));
        QCOMPARE(all.at(0).insulin, std::nullopt);
        QCOMPARE(all.at(1).insulin, 5.0);
        QCOMPARE(all.at(1).carbs, 50.0);
        QCOMPARE(all.at(1).notes, QStringLiteral("Pasta; after walk, fine"));
    }

    // A German file: its headers, decimal commas, day-first dates by the language's convention,
    // carbohydrates in bread units (factor 12) as grams.
    void mySugrInGerman()
    {
        Store s;
        auto importer = Importer::open(s.path);
        QVERIFY(importer->read(fixture(QStringLiteral("mysugr_de.csv"))));
        QVERIFY(importer->plan(in("Europe/Berlin")));
        // The German convention decides day first, and no ambiguity is flagged.
        QCOMPARE(importer->summary().dateOrderAmbiguous, false);
        QCOMPARE(importer->summary().dateOrder, DateOrder::dmy);
        QVERIFY(importer->commit());
        QMap<double, GlucoseReading> byValue;
        for (const GlucoseReading &r : s.all())
            byValue.insert(r.valueMgdl, r);
        QCOMPARE(byValue.keys(), (QList<double> { 98.5, 112, 140 }));
        // The stored date is in UTC; in Berlin's summer time, two hours ahead, it reads 21:42:20.
        QCOMPARE(byValue.value(140).date, utc("2017-08-07T19:42:20Z"));
        QCOMPARE(byValue.value(140).medication, QStringLiteral("Long-acting insulin 10.5 u"));
        QCOMPARE(byValue.value(112).insulin, 5.5);
        // 30 grams is 2.5 bread units at 12 grams each.
        QCOMPARE(byValue.value(112).carbs, 30.0);
        QCOMPARE(byValue.value(112).notes, QStringLiteral("Nudeln; nach dem Spaziergang"));
        QCOMPARE(byValue.value(98.5).notes, QStringLiteral("schwindelig"));

        // In mmol/L, with a decimal comma in the value; a day past 12 decides the order even
        // against the language's convention.
        Store t;
        auto mmol = Importer::open(t.path);
        // readData takes raw bytes together with a file name.
        QVERIFY(mmol->readData("Datum,Zeit,Blutzuckermessung (mmol/L),Notiz\n"
                               "\"08.13.2017\",\"08:00:00\",\"5,5\",\n",
            QStringLiteral("export.csv")));
        QVERIFY(mmol->plan(in("UTC")));
        QCOMPARE(mmol->summary().unit, GlucoseUnit::mmolL);
        // 08.13.2017 can only be month first, since 13 cannot be a month, so mdy wins over the
        // German headers.
        QCOMPARE(mmol->summary().dateOrder, DateOrder::mdy);
        QVERIFY(mmol->commit());
        QCOMPARE(t.all().size(), 1);
        QCOMPARE(t.all().at(0).date, utc("2017-08-13T08:00:00Z"));
        // Values are stored in mg/dL, so 5,5 mmol/L is compared after the same conversion toMgdl
        // performs.
        QVERIFY(std::abs(t.all().at(0).valueMgdl - toMgdl(GlucoseUnit::mmolL, 5.5)) < 1e-9);
    }

    // ---- time rules --------------------------------------------------------------------------------

    void wallTimes_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QStringList>("expected"); // UTC, by value (100, 101, ...)
        // On 3 November 2024 New York repeats 01:00 to 01:59, first in EDT (UTC-4) and then in EST
        // (UTC-5). A step back from 01:55 to 01:00 marks the second pass, so 101 at 01:00 is
        // 05:00Z while 104 at 01:00 is 06:00Z.
        const QList<QByteArray> fallBackNy = { "2024-11-03T00:55:00 100", "2024-11-03T01:00:00 101",
            "2024-11-03T01:30:00 102", "2024-11-03T01:55:00 103", "2024-11-03T01:00:00 104",
            "2024-11-03T01:30:00 105", "2024-11-03T02:00:00 106" };
        const QStringList fallBackNyUtc = { "2024-11-03T04:55:00Z", "2024-11-03T05:00:00Z",
            "2024-11-03T05:30:00Z", "2024-11-03T05:55:00Z", "2024-11-03T06:00:00Z", "2024-11-03T06:30:00Z",
            "2024-11-03T07:00:00Z" };
        QTest::newRow("New York fall-back, oldest first")
            << clarity(fallBackNy) << "America/New_York" << fallBackNyUtc;
        // The same rows in reverse order. The repeated hour must still be split by the pass each
        // row belongs to.
        QList<QByteArray> reversed(fallBackNy.rbegin(), fallBackNy.rend());
        // Values travel with their rows: the same moments per value.
        QTest::newRow("New York fall-back, newest first")
            << clarity(reversed) << "America/New_York" << fallBackNyUtc;
        // Two rows at the same wall time inside the repeated hour are read as one in each pass, an
        // hour apart: 05:02:18Z and 06:02:18Z.
        QTest::newRow("New York fall-back, two at one wall time")
            << clarity({ "2024-11-03T01:02:18 120", "2024-11-03T01:02:18 125" }) << "America/New_York"
            << QStringList { "2024-11-03T05:02:18Z", "2024-11-03T06:02:18Z" };
        // 02:30 does not exist in New York on 10 March 2024. It is read with the offset from
        // before the gap, UTC-5, which gives 07:30Z, later than 03:05 EDT at 07:05Z.
        QTest::newRow("New York spring-forward gap")
            << clarity({ "2024-03-10T01:55:00 100", "2024-03-10T02:30:00 101", "2024-03-10T03:05:00 102" })
            << "America/New_York"
            << QStringList { "2024-03-10T06:55:00Z", "2024-03-10T07:30:00Z", "2024-03-10T07:05:00Z" };
        // Berlin repeats 02:00 to 02:59 on 27 October 2024. The first 02:30 is CEST (+2, 00:30Z),
        // and the return to 02:30 after 02:45 is CET (+1, 01:30Z).
        QTest::newRow("Berlin fall-back") << clarity({ "2024-10-27T02:30:00 100", "2024-10-27T02:45:00 101",
            "2024-10-27T02:30:00 102", "2024-10-27T03:00:00 103" })
                                          << "Europe/Berlin"
                                          << QStringList { "2024-10-27T00:30:00Z", "2024-10-27T00:45:00Z",
                                                 "2024-10-27T01:30:00Z", "2024-10-27T02:00:00Z" };
        // 02:30 falls in Berlin's gap on 31 March 2024 and takes the offset from before it, +1,
        // giving 01:30Z.
        QTest::newRow("Berlin spring-forward gap")
            << clarity({ "2024-03-31T02:30:00 100" }) << "Europe/Berlin"
            << QStringList { "2024-03-31T01:30:00Z" };
        // Kolkata stays at +5:30 all year, so times that are gaps or repeats elsewhere convert
        // plainly: 02:30 becomes 21:00Z on the day before.
        QTest::newRow("Kolkata, no daylight saving")
            << clarity({ "2024-03-10T02:30:00 100", "2024-11-03T01:30:00 101" }) << "Asia/Kolkata"
            << QStringList { "2024-03-09T21:00:00Z", "2024-11-02T20:00:00Z" };
        // A dateString with its own offset, here +05:30, is exact whatever zone is chosen, and the
        // numeric date is likewise taken as a fixed instant rather than a Berlin wall time.
        QTest::newRow("an offset is exact whatever the zone")
            << QByteArray("[{\"type\":\"sgv\",\"sgv\":100,\"dateString\":\"2024-03-10T02:30:00+05:30\"},"
                          "{\"type\":\"sgv\",\"sgv\":101,\"date\":1710037800000}]")
            << "Europe/Berlin" << QStringList { "2024-03-09T21:00:00Z", "2024-03-10T02:30:00Z" };
    }
    void wallTimes()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, zone);
        QFETCH(QStringList, expected);
        Store s;
        auto importer = Importer::open(s.path);
        // The bytes are read under the file name f.
        QVERIFY2(importer->readData(file, QStringLiteral("f")), qPrintable(importer->lastError()));
        QVERIFY(importer->plan(in(zone.toLatin1())));
        // None of these rows is a duplicate, so every one is added.
        QCOMPARE(importer->summary().counts.added, expected.size());
        QVERIFY(importer->commit());
        // Values 100, 101, ... follow the file order.
        QHash<int, QDateTime> byValue;
        // Keyed by the integer value, which is distinct within each row's file.
        for (const GlucoseReading &r : s.all())
            byValue.insert(int(r.valueMgdl), r.date);
        QStringList got;
        QList<int> values = byValue.keys();
        std::sort(values.begin(), values.end());
        for (const int v : values)
            got.append(byValue.value(v).toString(Qt::ISODate));
        QCOMPARE(got, expected);
    }

    void dayMonthOrder_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<std::optional<DateOrder>>("given");
        QTest::addColumn<int>("order");
        QTest::addColumn<bool>("ambiguous");
        QTest::newRow("decided by a day above 12")
            << "libreview_us_mgdl.csv" << std::optional<DateOrder>() << int(DateOrder::mdy) << false;
        QTest::newRow("decided by the title line")
            << "libreview_eu_mmol.csv" << std::optional<DateOrder>() << int(DateOrder::dmy) << false;
        // When nothing decides the order, it defaults to day first and is reported as ambiguous.
        QTest::newRow("undecided: reported, day first chosen")
            << "libreview_ambiguous.csv" << std::optional<DateOrder>() << int(DateOrder::dmy) << true;
        // An order given in the choices is used, and no ambiguity is reported.
        QTest::newRow("undecided, given")
            << "libreview_ambiguous.csv" << std::optional<DateOrder>(DateOrder::mdy) << int(DateOrder::mdy)
            << false;
    }
    void dayMonthOrder()
    {
        QFETCH(QString, file);
        QFETCH(std::optional<DateOrder>, given);
        QFETCH(int, order);
        QFETCH(bool, ambiguous);
        Store s;
        auto importer = Importer::open(s.path);
        QVERIFY(importer->read(fixture(file)));
        QVERIFY(importer->plan(in("Europe/Berlin", given)));
        // Every file here has dates whose order needs deciding, so dateOrderInQuestion is set in
        // every row.
        QVERIFY(importer->summary().dateOrderInQuestion);
        QCOMPARE(int(importer->summary().dateOrder), order);
        QCOMPARE(importer->summary().dateOrderAmbiguous, ambiguous);
    }

    // ---- duplicates ----------------------------------------------------------------------------------

    void duplicatesAgainstTheStore_data()
    {
        QTest::addColumn<QList<double>>("stored"); // mg/dL at 2024-03-01 08:00:30 New York
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<qint64>("added");
        QTest::addColumn<qint64>("duplicates");
        // 08:00:12 falls in the same minute as the stored 08:00:30, and the value matches.
        QTest::newRow("same minute, same value")
            << QList<double> { 120 } << clarity({ "2024-03-01T08:00:12 120" }) << qint64(0) << qint64(1);
        // A value 0.4 mg/dL away still counts as the same reading; 0.6 away does not.
        QTest::newRow("within half a mg/dL")
            << QList<double> { 120 } << clarity({ "2024-03-01T08:00:12 120.4" }) << qint64(0) << qint64(1);
        QTest::newRow("beyond half a mg/dL")
            << QList<double> { 120 } << clarity({ "2024-03-01T08:00:12 120.6" }) << qint64(1) << qint64(0);
        // 08:01:00 is another minute, so the same value is added.
        QTest::newRow("another minute")
            << QList<double> { 120 } << clarity({ "2024-03-01T08:01:00 120" }) << qint64(1) << qint64(0);
        // Switching the header's unit makes 6.7 read as mmol/L. The stored 120.9 mg/dL matches it
        // within half of the 0.1 mmol/L step the file can show.
        QByteArray mmol = clarity({ "2024-03-01T08:00:12 6.7" });
        mmol.replace("(mg/dL)", "(mmol/L)");
        QTest::newRow("within half of 0.1 mmol/L")
            << QList<double> { 120.9 } << mmol << qint64(0) << qint64(1);
        // Each stored reading matches at most one file row, so the two stored 120s absorb two of
        // the three rows and the third is added.
        QTest::newRow("one to one") << QList<double> { 120, 120 }
                                    << clarity({ "2024-03-01T08:00:05 120", "2024-03-01T08:00:20 120",
                                           "2024-03-01T08:00:40 120" })
                                    << qint64(1) << qint64(2);
        // Calibration fingersticks in the same minute are not merged with each other, so both are
        // added.
        QTest::newRow("two fingersticks seconds apart are two")
            << QList<double> {}
            << clarity({ "2024-03-01T08:00:05 120", "2024-03-01T08:00:20 120" }, "Calibration") << qint64(2)
            << qint64(0);
        // Rows equal in time and value within one file count once; the second is a duplicate.
        QTest::newRow("identical rows are one")
            << QList<double> {} << clarity({ "2024-03-01T08:00:05 120", "2024-03-01T08:00:05 120" })
            << qint64(1) << qint64(1);
    }
    void duplicatesAgainstTheStore()
    {
        QFETCH(QList<double>, stored);
        QFETCH(QByteArray, file);
        QFETCH(qint64, added);
        QFETCH(qint64, duplicates);
        Store s;
        // Stored readings sit at 13:00:30 UTC, which is 08:00:30 in New York under EST.
        for (const double v : stored)
            QVERIFY(s.store->insert(reading(v, utc("2024-03-01T13:00:30Z"))));
        auto importer = Importer::open(s.path);
        QVERIFY(importer->readData(file, QStringLiteral("f")));
        QVERIFY(importer->plan(in("America/New_York")));
        QCOMPARE(importer->summary().counts.added, added);
        QCOMPARE(importer->summary().counts.duplicates, duplicates);
        QVERIFY(importer->commit());
        // The store grows by exactly the added count.
        QCOMPARE(s.all().size(), stored.size() + added);
    }

    void overlappingExportsAddTheirUnion()
    {
        Store s;
        auto importer = Importer::open(s.path);
        QVERIFY(
            importer->readData(clarity({ "2024-03-01T08:00:00 100", "2024-03-01T08:05:00 105" }), "a.csv"));
        QVERIFY(importer->plan(in("America/New_York")));
        QVERIFY(importer->commit());
        QVERIFY(
            importer->readData(clarity({ "2024-03-01T08:05:00 105", "2024-03-01T08:10:00 110" }), "b.csv"));
        QVERIFY(importer->plan(in("America/New_York")));
        // 105 at 08:05 was stored by the first import, so only 110 is new.
        QCOMPARE(importer->summary().counts.duplicates, 1);
        QVERIFY(importer->commit());
        QCOMPARE(s.all().size(), 3);
    }

    // ---- the record and undo -------------------------------------------------------------------------

    void undoRemovesExactlyWhatTheImportAdded()
    {
        Store s;
        const GlucoseReading own = reading(90, utc("2024-03-01T12:00:00Z"));
        QVERIFY(s.store->insert(own));
        auto importer = Importer::open(s.path);
        QVERIFY(
            importer->readData(clarity({ "2024-03-01T08:00:00 100", "2024-03-01T08:05:00 105" }), "a.csv"));
        QVERIFY(importer->plan(in("America/New_York")));
        // -1 stands in for a failed commit, which the next check rejects.
        const qint64 a = importer->commit().value_or(-1);
        QVERIFY(a > 0);
        QVERIFY(
            importer->readData(clarity({ "2024-03-01T08:05:00 105", "2024-03-01T08:10:00 110" }), "b.csv"));
        QVERIFY(importer->plan(in("America/New_York")));
        const qint64 b = importer->commit().value_or(-1);
        // Import ids increase with each commit.
        QVERIFY(b > a);
        QCOMPARE(s.all().size(), 4);

        // history lists imports with the first one at index 0, along with their file names,
        // formats and counts.
        const auto history = importer->history();
        QVERIFY(history);
        QCOMPARE(history->size(), 2);
        QCOMPARE(history->at(0).fileName, QStringLiteral("a.csv"));
        QCOMPARE(history->at(0).format, QStringLiteral("clarity"));
        QCOMPARE(history->at(0).added, 2);
        QCOMPARE(history->at(1).duplicates, 1);

        // 105 came with a, and b found it stored: undoing a keeps it.
        const auto undoneA = importer->undo(a);
        QVERIFY2(undoneA, qPrintable(importer->lastError()));
        QCOMPARE(undoneA->removed, 1);
        // kept counts this import's readings that a later import still claims.
        QCOMPARE(undoneA->kept, 1);
        QList<double> values;
        for (const GlucoseReading &r : s.all())
            values.append(r.valueMgdl);
        QCOMPARE(values, (QList<double> { 110, 105, 90 })); // newest first
        // An import can be undone only once; a second undo fails with an error that mentions
        // already.
        QVERIFY(!importer->undo(a));
        QVERIFY(importer->lastError().contains(QLatin1String("already")));
        // b now owns 105.
        const auto undoneB = importer->undo(b);
        QVERIFY(undoneB);
        // Undoing b removes 110 and the 105 it took over.
        QCOMPARE(undoneB->removed, 2);
        QCOMPARE(s.all().size(), 1);
        QCOMPARE(s.all().first().id, own.id);
        // An id with no import behind it fails.
        QVERIFY(!importer->undo(99));
        // The undone import stays in history with undoneAt set.
        QVERIFY(importer->history()->at(0).undoneAt.isValid());
    }

    // A reading saved by another program between the plan and the commit is matched again under
    // the write lock: the file's copy of it is not added a second time.
    void aWriteBetweenPlanAndCommitIsMatchedAgain()
    {
        Store s;
        auto importer = Importer::open(s.path);
        QVERIFY(importer->readData(
            clarity({ "2024-03-01T08:00:00 100", "2024-03-01T08:05:00 105", "2024-03-01T08:10:00 110" }),
            QStringLiteral("a.csv")));
        // Planned in UTC, so 08:05 here is 08:05Z, the same moment as the reading saved next.
        QVERIFY(importer->plan(in("UTC")));
        QCOMPARE(importer->summary().counts.added, 3);
        // Both are saved after the plan: 105 matches a planned row, and 300 matches none.
        QVERIFY(s.store->insert(reading(105, utc("2024-03-01T08:05:00Z"))));
        QVERIFY(s.store->insert(reading(300, utc("2024-03-02T08:00:00Z"))));
        const std::optional<qint64> id = importer->commit();
        QVERIFY2(id && *id > 0, qPrintable(importer->lastError()));
        // commit updates the summary, so three planned readings become two added and one
        // duplicate.
        QCOMPARE(importer->summary().counts.added, 2);
        QCOMPARE(importer->summary().counts.duplicates, 1);
        QCOMPARE(s.all().size(), 4);
        // The history records the committed count, not the planned one.
        QCOMPARE(importer->history()->first().added, 2);
        // Undo leaves both readings saved elsewhere, the matched one included.
        const auto undone = importer->undo(*id);
        QVERIFY(undone);
        QCOMPARE(undone->removed, 2);
        QList<double> values;
        for (const GlucoseReading &r : s.all())
            values.append(r.valueMgdl);
        // Newest first: 300 on 2 March, then the matched 105.
        QCOMPARE(values, (QList<double> { 300, 105 }));
    }

    // Undo finds the import's readings by their ids even after edits; those deleted by hand are
    // missing; readings saved since, and an earlier import's, stay.
    void undoAfterEditsAndDeletions()
    {
        Store s;
        auto importer = Importer::open(s.path);
        QVERIFY(importer->readData(clarity({ "2024-03-01T07:00:00 90" }), QStringLiteral("first.csv")));
        QVERIFY(importer->plan(in("UTC")));
        QVERIFY(importer->commit());
        QVERIFY(importer->readData(
            clarity({ "2024-03-01T08:00:00 100", "2024-03-01T08:05:00 105", "2024-03-01T08:10:00 110" }),
            QStringLiteral("a.csv")));
        QVERIFY(importer->plan(in("UTC")));
        const qint64 id = importer->commit().value_or(-1);
        QVERIFY(id > 0);
        QList<GlucoseReading> all = s.all();
        QCOMPARE(all.size(), 4);
        // The ids of one import share their start and run on in time order.
        QCOMPARE(all.at(0).id.toString(QUuid::WithoutBraces).left(24),
            all.at(2).id.toString(QUuid::WithoutBraces).left(24));
        // The newer reading has the larger id string.
        QVERIFY(all.at(0).id.toString() > all.at(1).id.toString());
        // The reading from first.csv has a different prefix.
        QVERIFY(all.at(3).id.toString(QUuid::WithoutBraces).left(24)
            != all.at(0).id.toString(QUuid::WithoutBraces).left(24));
        GlucoseReading edited = all.at(0); // 110
        edited.valueMgdl = 111;
        edited.notes = QStringLiteral("edited");
        // Editing the value and notes keeps the id, so undo still finds 110, now 111.
        QVERIFY(s.store->update(edited));
        QVERIFY(s.store->remove(all.at(1).id)); // 105
        // A reading saved after the import does not belong to it and stays.
        QVERIFY(s.store->insert(reading(200, utc("2024-03-01T08:07:00Z"))));
        const auto undone = importer->undo(id);
        QVERIFY2(undone, qPrintable(importer->lastError()));
        // 111 and 100 are removed, the hand-deleted 105 counts as missing, and nothing is kept.
        QCOMPARE(undone->removed, 2);
        QCOMPARE(undone->missing, 1);
        QCOMPARE(undone->kept, 0);
        QList<double> values;
        for (const GlucoseReading &r : s.all())
            values.append(r.valueMgdl);
        QCOMPARE(values, (QList<double> { 200, 90 }));
    }

    // An import recorded before ids were given by import (a link row per reading added) is undone
    // by its rows.
    void undoOfAnImportRecordedWithARowPerReading()
    {
        Store s;
        const GlucoseReading mine = reading(100, utc("2024-03-01T08:00:00Z"));
        const GlucoseReading theirs = reading(120, utc("2024-03-01T09:00:00Z"));
        QVERIFY(s.store->insert(mine));
        QVERIFY(s.store->insert(theirs));
        {
            // Scoped so that this connection closes before the importer opens the file.
            SqliteDatabase db;
            QVERIFY(db.open(s.path, SqliteDatabase::Mode::ReadWrite));
            // Writes import 7 and one link row naming theirs, with its id upper-cased and without
            // braces, and added set to 1.
            const QByteArray sql = "INSERT INTO imports (id, fileName, format, importedAt, added, merged, "
                                   "duplicates, skipped, firstLink, lastLink) VALUES (7, 'old.csv', "
                                   "'clarity', 1700000000, 1, 0, 0, 0, 1, 1);"
                                   "INSERT INTO import_readings (importId, readingId, added) VALUES (7, '"
                + theirs.id.toString(QUuid::WithoutBraces).toUpper().toLatin1() + "', 1);";
            QVERIFY(db.exec(sql.constData()));
        }
        auto importer = Importer::open(s.path);
        // Undo follows the link row and removes only theirs.
        const auto undone = importer->undo(7);
        QVERIFY2(undone, qPrintable(importer->lastError()));
        QCOMPARE(undone->removed, 1);
        QCOMPARE(s.all().size(), 1);
        QCOMPARE(s.all().first().id, mine.id);
    }

    // The change count moves by every reading an import adds, in its transaction, and the store's
    // trigger is there as before for every other writer, after an import and after a cancelled one.
    void changeCountMovesByEveryReadingAdded()
    {
        Store s;
        QVERIFY(s.store->insert(reading(90, utc("2024-03-01T07:00:00Z"))));
        const qint64 before = s.store->changeCount().value_or(-1);
        // Reads every trigger's name and SQL, ordered by name and joined into one string, so the
        // schema can be compared before and after.
        const auto triggers = [&s] {
            SqliteDatabase db;
            db.open(s.path, SqliteDatabase::Mode::ReadOnly);
            SqliteStatement q = db.prepare(
                "SELECT group_concat(name || ':' || sql, ' / ') FROM (SELECT name, sql FROM sqlite_master "
                "WHERE type = 'trigger' ORDER BY name)");
            // No row gives an empty string.
            return q.step() == SqliteStatement::Step::Row ? q.columnText(0) : QString();
        };
        const QString schema = triggers();
        // The store already has its insert trigger before any import.
        QVERIFY(schema.contains(QLatin1String("readings_inserted")));
        auto importer = Importer::open(s.path);
        QVERIFY(importer->readData(
            clarity({ "2024-03-01T08:00:00 100", "2024-03-01T08:05:00 105", "2024-03-01T08:10:00 110" }),
            QStringLiteral("a.csv")));
        QVERIFY(importer->plan(in("UTC")));
        // The flag is set before commit, so the commit is cancelled.
        std::atomic<bool> cancel = true;
        importer->setCancelFlag(&cancel);
        QVERIFY(!importer->commit());
        // A cancelled commit leaves the change count and the triggers as they were.
        QCOMPARE(s.store->changeCount(), before);
        QCOMPARE(triggers(), schema);
        cancel = false;
        // Planned again before the second commit.
        QVERIFY(importer->plan(in("UTC")));
        QVERIFY(importer->commit());
        // Three readings added move the count by three.
        QCOMPARE(s.store->changeCount(), before + 3);
        QCOMPARE(triggers(), schema);
        QVERIFY(s.store->insert(reading(120, utc("2024-03-01T09:00:00Z"))));
        // A plain insert still moves the count by one, so the trigger keeps working for other
        // writers.
        QCOMPARE(s.store->changeCount(), before + 4);
    }

    void eventsNeverChangeStoredReadings()
    {
        Store s;
        QVERIFY(s.store->insert(reading(120, utc("2024-03-01T13:00:30Z"))));
        auto importer = Importer::open(s.path);
        QByteArray file = clarity({ "2024-03-01T08:00:12 120" });
        // A Carbs event 28 seconds after the reading, with 30 in the carb column.
        file += "9,2024-03-01T08:00:40,Carbs,,,,dev,,,30,,,,\n";
        QVERIFY(importer->readData(file, "f"));
        QVERIFY(importer->plan(in("America/New_York")));
        QCOMPARE(importer->summary().counts.merged, 0);
        // The reading matches the stored one, and the event that would join it is counted as a
        // duplicate too, so nothing is merged.
        QCOMPARE(importer->summary().counts.duplicates, 2);
        // Nothing is added, so commit returns 0.
        QCOMPARE(importer->commit(), qint64(0));
        // The stored reading gains no carbs.
        QCOMPARE(s.all().first().carbs, std::nullopt);
    }

    void cancelledCommitWritesNothing()
    {
        Store s;
        auto importer = Importer::open(s.path);
        std::atomic<bool> cancelled = false;
        importer->setCancelFlag(&cancelled);
        QList<double> fractions;
        // The callback sets the cancel flag once progress passes three quarters.
        importer->setProgress([&](double f, const QString &) {
            fractions.append(f);
            if (f > 0.75)
                cancelled = true;
        });
        QList<QByteArray> rows;
        // 10000 readings five minutes apart, about 35 days from 1 January 2024.
        for (int i = 0; i < 10000; ++i)
            rows.append(
                QDateTime(QDate(2024, 1, 1), QTime(0, 0)).addSecs(i * 300).toString(Qt::ISODate).toLatin1()
                + " 100");
        QVERIFY(importer->readData(clarity(rows), "f"));
        // Kolkata has no daylight saving, so no wall time here repeats or falls in a gap.
        QVERIFY(importer->plan(in("Asia/Kolkata")));
        QVERIFY(!importer->commit());
        QVERIFY(importer->lastError().contains(QLatin1String("cancelled")));
        QCOMPARE(s.all().size(), 0);
        // No import record remains either.
        QVERIFY(importer->history()->isEmpty());
        QVERIFY(!fractions.isEmpty());
    }

    // ---- Tivanel's own CSVs ----------------------------------------------------------------------------

    void allDataRoundTrip_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("unit");
        // Three locales times two units give six rows, each named by its locale and unit label.
        for (const char *locale : { "en_US", "en_GB", "de_DE" }) {
            for (const GlucoseUnit unit : { GlucoseUnit::mgdL, GlucoseUnit::mmolL })
                QTest::addRow("%s %s", locale, qPrintable(label(unit)))
                    << QString::fromLatin1(locale) << int(unit);
        }
    }
    void allDataRoundTrip()
    {
        QFETCH(QString, locale);
        QFETCH(int, unit);
        const QTimeZone ny("America/New_York");
        // The calendar carries the row's locale string and a fixed now of noon UTC on 1 December
        // 2024.
        FixedCalendar calendar(utc("2024-12-01T12:00:00Z"), ny, locale);
        QList<GlucoseReading> readings;
        GlucoseReading a = reading(142.4, utc("2024-08-05T19:07:42Z"));
        a.setMealContext(MealContext::afterMeal);
        a.carbs = 30;
        a.insulin = 4.5;
        // A comma and quotes in the medication must survive CSV quoting.
        a.medication = QStringLiteral("Metformin, 500 \"mg\"");
        // So must a newline inside the notes.
        a.notes = QStringLiteral("after walk\nfelt fine");
        readings.append(a);
        GlucoseReading b = reading(65, utc("2024-08-13T03:01:00Z")); // 13th: a day above 12
        // A value that starts with = must come back exactly as written.
        b.medication = QStringLiteral("=cmd");
        readings.append(b);
        readings.append(reading(180, utc("2024-01-02T14:59:59Z")));
        readings.append(reading(101, utc("2024-11-03T05:30:00Z"))); // 01:30 EDT, before the fall-back
        CsvWriter writer(GlucoseUnit(unit), calendar);
        const QByteArray csv = writer.text(readings);

        Store s;
        auto importer = Importer::open(s.path);
        QVERIFY2(
            importer->readData(csv, "Tivanel-AllData.csv"), qPrintable(importer->lastError() + "\n" + csv));
        QVERIFY(importer->plan(in("America/New_York")));
        QCOMPARE(importer->summary().format, QStringLiteral("tivanel"));
        QVERIFY(!importer->summary().dateOrderAmbiguous);
        // Every reading is new to the empty store.
        QCOMPARE(importer->summary().counts.added, readings.size());
        QVERIFY(importer->commit());
        const QList<GlucoseReading> back = s.all();
        QCOMPARE(back.size(), readings.size());
        QList<GlucoseReading> sorted = readings;
        // Sorted newest first to line up with the store's order.
        std::sort(sorted.begin(), sorted.end(), [](const auto &x, const auto &y) { return x.date > y.date; });
        for (qsizetype i = 0; i < sorted.size(); ++i) {
            const GlucoseReading &want = sorted.at(i);
            const GlucoseReading &got = back.at(i);
            // Dates come back cut to the minute, so 19:07:42 returns as 19:07:00.
            const QDateTime minute
                = QDateTime::fromSecsSinceEpoch(want.date.toSecsSinceEpoch() / 60 * 60, Qt::UTC);
            QCOMPARE(got.date, minute);
            // Values come back as the unit shows them: 142.4 mg/dL returns as 142 in mg/dL, while
            // in mmol/L it is rounded to one decimal and converted back.
            const double shown = GlucoseUnit(unit) == GlucoseUnit::mgdL
                ? std::round(want.valueMgdl)
                : std::round(want.valueMgdl / mgdlPerMmol * 10) / 10 * mgdlPerMmol;
            QVERIFY(std::abs(got.valueMgdl - shown) < 1e-9);
            QCOMPARE(got.mealContextRaw, want.mealContextRaw);
            QCOMPARE(got.carbs, want.carbs);
            QCOMPARE(got.insulin, want.insulin);
            QCOMPARE(got.medication, want.medication);
            QCOMPARE(got.notes, want.notes);
        }
        // Importing the file again adds nothing.
        QVERIFY(importer->readData(csv, "Tivanel-AllData.csv"));
        QVERIFY(importer->plan(in("America/New_York")));
        QCOMPARE(importer->summary().counts.added, 0);
        // Reading the same bytes again matches every reading as a duplicate.
        QCOMPARE(importer->summary().counts.duplicates, readings.size());
    }

    void formulaGuardsAreRemoved_data()
    {
        QTest::addColumn<QByteArray>("cell");
        QTest::addColumn<QString>("stored");
        // A leading apostrophe before =, +, -, @ or a tab is removed on import.
        QTest::newRow("=") << QByteArray("'=1+2") << "=1+2";
        QTest::newRow("+") << QByteArray("'+44") << "+44";
        QTest::newRow("-") << QByteArray("'-5") << "-5";
        QTest::newRow("@") << QByteArray("'@home") << "@home";
        QTest::newRow("tab") << QByteArray("'\tx") << "\tx";
        // An apostrophe followed by anything else belongs to the text and stays.
        QTest::newRow("an apostrophe of the text") << QByteArray("'tis fine") << "'tis fine";
        QTest::newRow("plain") << QByteArray("Metformin") << "Metformin";
    }
    void formulaGuardsAreRemoved()
    {
        QFETCH(QByteArray, cell);
        QFETCH(QString, stored);
        // A one-row file in Tivanel's own CSV columns, with the cell quoted in both Medication and
        // Notes.
        const QByteArray csv = "Date,Time,Value (mg/dL),Context,Carbs,Insulin,Medication,Notes\n"
                               "08/5/2024,3:07 PM,142,After meal,30.0,4.0,\""
            + cell + "\",\"" + cell + "\"\n";
        Store s;
        auto importer = Importer::open(s.path);
        QVERIFY2(importer->readData(csv, "f"), qPrintable(importer->lastError()));
        QVERIFY(importer->plan(in("America/New_York")));
        QVERIFY(importer->commit());
        QCOMPARE(s.all().first().medication, stored);
        QCOMPARE(s.all().first().notes, stored);
        // After meal is stored as afterMeal.
        QCOMPARE(s.all().first().mealContextRaw, QStringLiteral("afterMeal"));
    }

    // ---- bad input -------------------------------------------------------------------------------------

    void badInput_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("cause");
        QTest::newRow("empty") << QByteArray() << "empty";
        // Blank lines after a BOM still count as empty.
        QTest::newRow("only a BOM and blank lines") << QByteArray("\xEF\xBB\xBF\n\n") << "empty";
        QTest::newRow("binary") << QByteArray("PK\x03\x04\x00\x00", 6) << "binary";
        // An invalid UTF-8 sequence inside the device field; the error names the byte offset of
        // that sequence's first byte.
        const QByteArray invalid = clarityHeader + "1,2024-03-01T08:00:00,EGV,,,,d\xC3\x28,100\n";
        QTest::newRow("invalid UTF-8")
            << invalid << "UTF-8 text (byte offset " + QString::number(invalid.indexOf('\xC3')) + ")";
        // The error quotes the table's first line.
        QTest::newRow("unknown table") << QByteArray("when,mg\n2024-01-01,100\n")
                                       << "unknown format: a table whose first line reads \"when,mg\"";
        QTest::newRow("unknown JSON") << QByteArray("[{\"a\":1}]") << "unknown format: JSON";
        // A header followed only by a row that yields no reading.
        QTest::newRow("no row reads")
            << (clarityHeader + "1,,FirstName,,Pat,,,,,,,,,\n") << "no row of the file reads";
        // A quoted field that stays open to the end of the data.
        QTest::newRow("quote never closed")
            << (clarityHeader + "1,\"2024-03-01T08:00:00,EGV\n") << "never closed";
    }
    void badInput()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, cause);
        Store s;
        auto importer = Importer::open(s.path);
        QVERIFY(!importer->readData(data, "f"));
        QVERIFY2(importer->lastError().contains(cause), qPrintable(importer->lastError()));
        // Without a successful read, plan fails as well.
        QVERIFY(!importer->plan());
        QCOMPARE(s.all().size(), 0);
    }

    // A 2 GB file is streamed: its start is read and the zeros after it stop the read, long before
    // the file could be held in memory.
    void hugeFileIsStreamed()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/huge.csv");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(clarity({ "2024-03-01T08:00:00 100" }));
        // qint64(2) << 30 is 2147483648 bytes. The zeros after the single row make the read fail
        // as binary.
        QVERIFY(file.resize(qint64(2) << 30)); // sparse: zeros after the rows
        file.close();
        Store s;
        auto importer = Importer::open(s.path);
        QVERIFY(!importer->read(path));
        QVERIFY2(importer->lastError().contains(QLatin1String("binary")), qPrintable(importer->lastError()));
    }

    void utf16IsRead()
    {
        QByteArray data = "\xFF\xFE";
        const QString text = QString::fromLatin1(clarity({ "2024-03-01T08:00:00 100" }));
        // The text's UTF-16 code units, two bytes per character, follow the two leading bytes.
        data += QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
        Store s;
        auto importer = Importer::open(s.path);
        QVERIFY2(importer->readData(data, "f"), qPrintable(importer->lastError()));
        QVERIFY(importer->plan(in("America/New_York")));
        QCOMPARE(importer->summary().counts.added, 1);
    }

    void formatCanBeNamed()
    {
        Store s;
        auto importer = Importer::open(s.path);
        // Naming an unknown format fails with an error that repeats the name.
        QVERIFY(!importer->read(fixture(QStringLiteral("glooko.csv")), QStringLiteral("nosuch")));
        QVERIFY(importer->lastError().contains(QLatin1String("nosuch")));
        // Naming the right format reads the file.
        QVERIFY(importer->read(fixture(QStringLiteral("glooko.csv")), QStringLiteral("glooko")));
    }
};

// Runs under a core application without a GUI, since these tests draw nothing.
QTEST_GUILESS_MAIN(TestImporter)
#include "tst_importer.moc"
