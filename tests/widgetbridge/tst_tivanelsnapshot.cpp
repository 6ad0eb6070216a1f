/*
 * Tests snapshot building, encoding, storing and staleness against a calendar fixed at 10:00 on
 * 2024-08-10 in New York. computeSnapshot turns a newest-first reading list into the latest value,
 * the fourteen most recent points, the week's time in range and today's count, and toJson encodes
 * that with NumberText's shortest numbers. refreshWidgetSnapshot runs the same path from a
 * ReadingStore and AppSettings into a SQLite suite, then asks a reloader to refresh.
 * snapshotIsCurrent compares a stored payload's basis with the present inputs, and
 * MarkerWidgetReloader's marker file is checked for its contents, permissions and replacement.
 */
#include "data/appsettings.h"
#include "data/numbertext.h"
#include "data/readingsmodel.h"
#include "data/readingstore.h"
#include "fixedcalendar.h"
#include "platform/calendarservice.h"
#include "platform/keyvaluesuite.h"
#include "platform/notificationcenter.h"
#include "platform/paths.h"
#include "readings.h"
#include "recordingwidgetreloader.h"
#include "widgetbridge/tivanelsnapshot.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <sys/stat.h>

namespace {

// Every local time here and the fixture's zone use this one zone, so "today" and the week cutoff
// follow New York's days and its daylight-saving changes.
const QTimeZone newYork("America/New_York");

QDateTime local(int y, int mo, int d, int h, int mi, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), newYork);
}

// computeSnapshot is handed readings newest first; the stable sort keeps readings with equal dates
// in their given order.
QList<GlucoseReading> newestFirst(QList<GlucoseReading> list)
{
    std::stable_sort(list.begin(), list.end(), [](const auto &a, const auto &b) { return a.date > b.date; });
    return list;
}

// On bad input this only warns and returns an empty object, so the caller's QCOMPARE fails on a
// missing value instead of the test stopping.
QJsonObject parse(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        qWarning() << "not a JSON object:" << json << error.errorString();
    return doc.object();
}

} // namespace

class TestTivanelSnapshot : public QObject
{
    Q_OBJECT

private:
    // 10:00 EDT is 14:00 UTC; the week cutoff is then 2024-08-03 10:00 local, and today is
    // 2024-08-10 from 00:00.
    FixedCalendar m_calendar { local(2024, 8, 10, 10, 0), newYork };

private slots:
    void exactJson()
    {
        TivanelSnapshot s;
        s.latestMgdl = 109.91102;
        s.latestDate = QDateTime(QDate(2024, 8, 5), QTime(19, 7, 0, 250), Qt::UTC);
        s.useMmol = true;
        s.targetLow = 70;
        s.targetHigh = 180.5;
        s.timeInRangePct = 67;
        s.readingsToday = 2;
        s.recent = { { QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC), 102 },
            { QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC), 0.1 + 0.2 } };
        // Dates are seconds from 2001-01-01 UTC, as the expected text shows: 2001-01-01 gives 0
        // and 1970-01-01 gives -978307200. The keys come in a fixed order, recent keeps the order
        // it was given in, and 0.1 + 0.2 is written with enough digits to read back exactly.
        QCOMPARE(s.toJson(),
            QByteArray(
                R"({"latestMgdl":109.91102,"latestDate":744577620.25,"useMmol":true,"targetLow":70,)"
                R"("targetHigh":180.5,"timeInRangePct":67,"readingsToday":2,"recent":[{"t":0,"v":102},)"
                R"({"t":-978307200,"v":0.30000000000000004}]})"));
    }

    void emptySnapshotOmitsLatest()
    {
        const TivanelSnapshot s = computeSnapshot(
            QList<GlucoseReading> {}, GlucoseUnit::mgdL, defaultTargetLow, defaultTargetHigh, m_calendar);
        // With no readings, latestMgdl and latestDate are left out rather than written as null,
        // and whole targets are written without a fraction.
        QCOMPARE(s.toJson(),
            QByteArray(R"({"useMmol":false,"targetLow":70,"targetHigh":180,"timeInRangePct":0,)"
                       R"("readingsToday":0,"recent":[]})"));
    }

    void shortestNumbers_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("integer") << 102.0 << QByteArray("102");
        // 6.1 mmol/L converted to mg/dL prints as the same short text as the plain decimal, so the
        // stored value reads the same as a typed one.
        QTest::newRow("mmol entry") << 6.1 * mgdlPerMmol << QByteArray("109.91102");
        QTest::newRow("decimal") << 109.91102 << QByteArray("109.91102");
        QTest::newRow("binary sum") << 0.1 + 0.2 << QByteArray("0.30000000000000004");
        QTest::newRow("no exponent for 100000") << 100000.0 << QByteArray("100000");
        QTest::newRow("date seconds") << 744577620.123 << QByteArray("744577620.123");
        QTest::newRow("negative") << -5.5 << QByteArray("-5.5");
        QTest::newRow("zero") << 0.0 << QByteArray("0");
        // An exponent appears only for very small or very large magnitudes; 100000 stays plain.
        QTest::newRow("tiny uses exponent") << 1e-7 << QByteArray("1e-07");
        QTest::newRow("huge uses exponent") << 1e25 << QByteArray("1e+25");
    }
    void shortestNumbers()
    {
        QFETCH(double, value);
        QFETCH(QByteArray, text);
        QCOMPARE(NumberText::shortest(value), text);
    }

    void numbersReadBackTheSame()
    {
        // The fixed seed makes every run draw the same 20000 values, spread over magnitudes from
        // 10^-5 up to just under 10^15.
        QRandomGenerator random(20240805);
        for (int i = 0; i < 20000; ++i) {
            const double magnitude = std::pow(10.0, random.bounded(20.0) - 5.0);
            const double value = random.bounded(1.0) * magnitude;
            const QByteArray text = NumberText::shortest(value);
            // Exponent notation is allowed only below 1e-6, and both strtod and Qt's JSON parser
            // must read each text back to the identical double.
            QVERIFY2(!text.contains('e') || value < 1e-6, text.constData());
            QCOMPARE(std::strtod(text.constData(), nullptr), value);
            const QJsonValue json = QJsonDocument::fromJson("[" + text + "]").array().at(0);
            QCOMPARE(json.toDouble(), value);
        }
        // Empty text for values that are not finite is how toJson ends up with no JSON form at
        // all, as unencodableSnapshotStoresNothing shows.
        QVERIFY(NumberText::shortest(qQNaN()).isEmpty());
        QVERIFY(NumberText::shortest(qInf()).isEmpty());
        QCOMPARE(NumberText::shortestWithFraction(45), QByteArray("45.0"));
        QCOMPARE(NumberText::shortestWithFraction(12.5), QByteArray("12.5"));
    }

    void recentHoldsTheFourteenNewestOldestFirst()
    {
        QList<GlucoseReading> list;
        // Twenty hourly readings on Aug 9, valued 100 at 00:00 up to 119 at 19:00; the fourteen
        // newest are 106 to 119, so recent runs from 106 up to the latest value 119.
        for (int i = 0; i < 20; ++i)
            list.append(makeReading(100 + i, local(2024, 8, 9, 0, 0).addSecs(i * 3600)));
        list = newestFirst(list);
        const TivanelSnapshot s
            = computeSnapshot(list, GlucoseUnit::mgdL, defaultTargetLow, defaultTargetHigh, m_calendar);
        QCOMPARE(s.recent.size(), 14);
        QCOMPARE(s.recent.first().v, 106.0);
        QCOMPARE(s.recent.last().v, 119.0);
        QCOMPARE(s.recent.last().v, *s.latestMgdl);
        QCOMPARE(s.recent.last().t, *s.latestDate);
        for (qsizetype i = 1; i < s.recent.size(); ++i)
            QVERIFY(s.recent[i - 1].t < s.recent[i].t);
    }

    void timeInRangeAndToday_data()
    {
        QTest::addColumn<QList<GlucoseReading>>("readings");
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("today");
        const QDateTime yesterday = local(2024, 8, 9, 12, 0);
        // Two of three readings lie in range, 66.7 percent, rounded to 67; all fall yesterday, so
        // none count today.
        QTest::newRow("2 of 3 in range: 67") << QList<GlucoseReading> { makeReading(100, yesterday),
            makeReading(120, yesterday), makeReading(200, yesterday) }
                                             << 67 << 0;
        QList<GlucoseReading> eight { makeReading(100, yesterday) };
        for (int i = 0; i < 7; ++i)
            eight.append(makeReading(250, yesterday.addSecs(-60 * i)));
        // One of eight is 12.5 percent, which rounds up to 13.
        QTest::newRow("1 of 8 in range: 13") << eight << 13 << 0;
        QTest::newRow("only readings older than 7 days: 0")
            << QList<GlucoseReading> { makeReading(100, local(2024, 8, 3, 9, 59)) } << 0 << 0;
        // A reading exactly seven days back, at 10:00 on Aug 3, is inside the week and one at
        // 09:59 is outside, so only the in-range 100 counts.
        QTest::newRow("cutoff included") << QList<GlucoseReading> {
            makeReading(100, local(2024, 8, 3, 10, 0)), makeReading(300, local(2024, 8, 3, 9, 59))
        } << 100 << 0;
        // Both targets count as in range: 70 and 180 give 100 percent.
        QTest::newRow("targets are in range")
            << QList<GlucoseReading> { makeReading(70, yesterday), makeReading(180, yesterday) } << 100 << 0;
        // The 60 at 23:59 yesterday is in the week but below range, giving 50 percent, and only
        // the 100 at midnight counts as today.
        QTest::newRow("yesterday 23:59 is not today, 00:00 is") << QList<GlucoseReading> {
            makeReading(60, local(2024, 8, 9, 23, 59)), makeReading(100, local(2024, 8, 10, 0, 0))
        } << 50 << 1;
        // A reading dated tomorrow still counts toward the week's percentage, but the today count
        // takes only the 09:00 reading on Aug 10.
        QTest::newRow("a future reading counts in the week and not today") << QList<GlucoseReading> {
            makeReading(100, local(2024, 8, 11, 9, 0)), makeReading(100, local(2024, 8, 10, 9, 0))
        } << 100 << 1;
    }
    void timeInRangeAndToday()
    {
        QFETCH(QList<GlucoseReading>, readings);
        QFETCH(int, percent);
        QFETCH(int, today);
        const TivanelSnapshot s = computeSnapshot(
            newestFirst(readings), GlucoseUnit::mgdL, defaultTargetLow, defaultTargetHigh, m_calendar);
        QCOMPARE(s.timeInRangePct, percent);
        QCOMPARE(s.readingsToday, today);
    }

    // A week back from 02:30 EDT is 03:30 EDT on the spring-forward Sunday; a high reading an
    // hour before it is outside the week.
    void weekStartsAfterTheSkippedHour()
    {
        // 06:30 UTC is 02:30 EDT; a week earlier falls in the skipped hour on Mar 8, and start,
        // 07:30 UTC, is the 03:30 EDT that the cutoff becomes. The 300 reading at 06:45 UTC, 01:45
        // EST, is left out, so the single 100 gives 100 percent.
        const QDateTime now(QDate(2026, 3, 15), QTime(6, 30), QTimeZone::utc());
        const FixedCalendar calendar(now, newYork);
        const QDateTime start(QDate(2026, 3, 8), QTime(7, 30), QTimeZone::utc());
        const QList<GlucoseReading> list { makeReading(100, start),
            makeReading(300, start.addSecs(-45 * 60)) };
        const TivanelSnapshot s
            = computeSnapshot(list, GlucoseUnit::mgdL, defaultTargetLow, defaultTargetHigh, calendar);
        QCOMPARE(s.timeInRangePct, 100);
    }

    void mmolKeepsMgdlValues()
    {
        // In mmol mode the values stay in mg/dL in the JSON and only useMmol tells the widget how
        // to show them.
        const QList<GlucoseReading> list { makeReading(6.1 * mgdlPerMmol, local(2024, 8, 10, 9, 0)) };
        const TivanelSnapshot s
            = computeSnapshot(list, GlucoseUnit::mmolL, defaultTargetLow, defaultTargetHigh, m_calendar);
        const QJsonObject json = parse(s.toJson());
        QCOMPARE(json.value("useMmol").toBool(), true);
        QCOMPARE(json.value("latestMgdl").toDouble(), 6.1 * mgdlPerMmol);
        QCOMPARE(json.value("recent").toArray().at(0).toObject().value("v").toDouble(), 6.1 * mgdlPerMmol);
        // 09:00 EDT on Aug 10 is 13:00 UTC, counted here in seconds from 2001-01-01.
        QCOMPARE(json.value("latestDate").toDouble(), 744987600.0); // 2024-08-10 13:00 UTC
    }

    void unencodableSnapshotStoresNothing()
    {
        InMemoryKeyValueSuite suite;
        suite.setData(QStringLiteral("tivanel.snapshot"), "previous");
        TivanelSnapshot s;
        // A NaN target has no JSON form, so toJson returns nothing and save must fail without
        // touching the stored value.
        s.targetLow = qQNaN();
        QVERIFY(s.toJson().isEmpty());
        QVERIFY(!s.save(suite));
        QCOMPARE(*suite.data(QStringLiteral("tivanel.snapshot")), QByteArray("previous"));
    }

    // The whole road: readings from the store, settings from the standard suite, the JSON into the
    // group suite on disk, and the reload marker rewritten, even when storing fails.
    void refreshStoresAndAsksForReload()
    {
        auto store = ReadingStore::open(Paths::readingStorePath());
        QVERIFY(store);
        ReadingsModel model(*store);
        // 142 today is in range and 60 yesterday is below it, so the result should be 50 percent,
        // one reading today, two recent points and a latest value of 142.
        QVERIFY(model.insert(QList<GlucoseReading> {
            makeReading(142, local(2024, 8, 10, 8, 0)), makeReading(60, local(2024, 8, 9, 8, 0)) }));
        InMemoryKeyValueSuite defaults;
        AppSettings settings(defaults);
        // The unit lives in a separate in-memory suite, so the snapshot has to take it from
        // AppSettings, not from the group suite.
        settings.setUnit(GlucoseUnit::mmolL);

        auto group = SqliteKeyValueSuite::openSuite(QString::fromLatin1(Paths::appGroupSuiteName));
        QVERIFY(group);
        RecordingWidgetReloader reloader;
        QVERIFY(refreshWidgetSnapshot(model, settings, m_calendar, group.get(), reloader));
        QCOMPARE(reloader.reloads, 1);

        // Read back through a second, independent connection to the same file.
        auto reader
            = SqliteKeyValueSuite::open(Paths::suitePath(QString::fromLatin1(Paths::appGroupSuiteName)));
        QVERIFY(reader);
        const QVariant stored = reader->value(QStringLiteral("tivanel.snapshot"));
        QCOMPARE(stored.typeId(), QMetaType::QByteArray);
        const QJsonObject json = parse(stored.toByteArray());
        QCOMPARE(json.value("latestMgdl").toDouble(), 142.0);
        QCOMPARE(json.value("readingsToday").toInt(), 1);
        QCOMPARE(json.value("timeInRangePct").toInt(), 50);
        QCOMPARE(json.value("useMmol").toBool(), true);
        QCOMPARE(json.value("recent").toArray().size(), 2);

        // A refused write keeps the previous snapshot and still asks for a reload.
        InMemoryKeyValueSuite failing;
        failing.setData(QStringLiteral("tivanel.snapshot"), stored.toByteArray());
        // With the store emptied and writes refused, refresh returns false and the old bytes
        // survive; the reloader's count keeps rising because the same one is used throughout.
        failing.setFailWrites(true);
        QVERIFY(model.removeAll());
        QVERIFY(!refreshWidgetSnapshot(model, settings, m_calendar, &failing, reloader));
        QCOMPARE(*failing.data(QStringLiteral("tivanel.snapshot")), stored.toByteArray());
        QCOMPARE(reloader.reloads, 2);

        // No suite at all: nothing stored, reload still requested.
        QVERIFY(!refreshWidgetSnapshot(model, settings, m_calendar, nullptr, reloader));
        QCOMPARE(reloader.reloads, 3);
    }

    // A snapshot is current only when computed at the store's change count now, with the unit and
    // targets in use, on this day; anything else, also one written before it carried its basis, is
    // computed again.
    void stalenessIsDecidedByTheBasis_data()
    {
        QTest::addColumn<std::optional<QByteArray>>("stored");
        QTest::addColumn<qint64>("changes");
        QTest::addColumn<int>("unit");
        QTest::addColumn<double>("targetLow");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<bool>("current");

        const QDateTime at = local(2024, 8, 10, 10, 0);
        // The inputs carry the unit, both targets, the moment and the zone; only unit, low target
        // and moment vary in the rows below.
        const SnapshotInputs inputs { GlucoseUnit::mgdL, 70, 180, at, newYork };
        TivanelSnapshot snap = computeSnapshot(QList<GlucoseReading> { makeReading(142, at) }, inputs);
        // The basis, a change count of 5 and the moment computed, is written into the payload,
        // then reset to produce noBasis, a payload without one.
        snap.storeChanges = 5;
        snap.computedAt = at;
        const std::optional<QByteArray> json = snap.toJson();
        snap.storeChanges.reset();
        snap.computedAt.reset();
        const std::optional<QByteArray> noBasis = snap.toJson();
        const int mgdl = int(GlucoseUnit::mgdL);

        QTest::newRow("current") << json << qint64(5) << mgdl << 70.0 << at << true;
        // Any moment on the same local day keeps the snapshot current; 00:00 on the next day does
        // not.
        QTest::newRow("later the same day")
            << json << qint64(5) << mgdl << 70.0 << local(2024, 8, 10, 23, 59) << true;
        QTest::newRow("a change since") << json << qint64(6) << mgdl << 70.0 << at << false;
        QTest::newRow("another unit") << json << qint64(5) << int(GlucoseUnit::mmolL) << 70.0 << at << false;
        QTest::newRow("other targets") << json << qint64(5) << mgdl << 72.0 << at << false;
        QTest::newRow("the next day")
            << json << qint64(5) << mgdl << 70.0 << local(2024, 8, 11, 0, 0) << false;
        QTest::newRow("no basis") << noBasis << qint64(5) << mgdl << 70.0 << at << false;
        // A payload cut short cannot be parsed and counts as stale, not as an error.
        QTest::newRow("not JSON") << std::optional<QByteArray>("{\"storeChanges\":5") << qint64(5) << mgdl
                                  << 70.0 << at << false;
        QTest::newRow("none stored") << std::optional<QByteArray>() << qint64(5) << mgdl << 70.0 << at
                                     << false;
    }

    void stalenessIsDecidedByTheBasis()
    {
        QFETCH(std::optional<QByteArray>, stored);
        QFETCH(qint64, changes);
        QFETCH(int, unit);
        QFETCH(double, targetLow);
        QFETCH(QDateTime, now);
        QFETCH(bool, current);
        // The unit travels through the data table as an int and is turned back into a GlucoseUnit
        // here.
        const SnapshotInputs inputs { GlucoseUnit(unit), targetLow, 180, now, newYork };
        QCOMPARE(snapshotIsCurrent(stored, changes, inputs), current);
    }

    void markerIsRewrittenPrivately()
    {
        const QString marker = Paths::widgetReloadMarkerPath();
        // The marker is removed first, so what is read below can only come from this reloader's
        // write.
        QFile::remove(marker);
        MarkerWidgetReloader reloader;
        reloader.reloadAllTimelines();
        QFile file(marker);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QDateTime first
            = QDateTime::fromString(QString::fromUtf8(file.readAll()).trimmed(), Qt::ISODateWithMs);
        QVERIFY(first.isValid());
        QVERIFY(qAbs(first.secsTo(QDateTime::currentDateTimeUtc())) < 60);
        struct stat st {
        };
        QCOMPARE(::stat(QFile::encodeName(marker).constData(), &st), 0);
        // The marker is readable and writable by its owner alone, mode 0600.
        QCOMPARE(st.st_mode & 0777, 0600u);
        const ino_t before = st.st_ino;
        reloader.reloadAllTimelines();
        QCOMPARE(::stat(QFile::encodeName(marker).constData(), &st), 0);
        // A changed inode shows that a new file took the path's place on the second reload, so the
        // marker is never rewritten in place.
        QVERIFY(st.st_ino != before); // replaced whole, never edited in place
    }
};

QTEST_GUILESS_MAIN(TestTivanelSnapshot)
#include "tst_tivanelsnapshot.moc"
