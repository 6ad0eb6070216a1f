#include "data/appsettings.h"
#include "data/readingsmodel.h"
#include "data/readingstore.h"
#include "health/healthkitmanager.h"
#include "insights/glucoselinechart.h"
#include "platform/atomicfile.h"
#include "platform/paths.h"
#include "platform/systemerror.h"
#include "readings.h"
#include "reports/reportmodel.h"
#include "testservices.h"
#include "ui/appcontext.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <cerrno>
#include <memory>

namespace {

const QTimeZone newYork("America/New_York");
// Tuesday 12 March 2024, two days after New York moved its clocks forward.
const QDateTime now(QDate(2024, 3, 12), QTime(14, 41), newYork);

struct Fixture : TestServices {
    Fixture()
        : TestServices(now)
    { }

    UnavailableHealthStore healthStore;
    HealthKitManager health { healthStore };
    std::unique_ptr<AppContext> context = std::make_unique<AppContext>(contextServices(&health));

    void add(double value, const QDateTime &date)
    {
        if (!readings.insert(makeReading(value, date)))
            qFatal("insert failed");
    }
};

QStringList figureValues(const ReportModel &model)
{
    QStringList out;
    for (const QVariant &figure : model.figures())
        out.append(figure.toMap().value(QStringLiteral("value")).toString());
    return out;
}

// What the private temporary directory holds: exports land there and nowhere else.
QStringList exportedFiles()
{
    return QDir(Paths::privateTempDirPath()).entryList(QDir::Files | QDir::Hidden);
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestReportModel : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QDir(Paths::privateTempDirPath()).removeRecursively();
        QFile::remove(Paths::privateTempDirPath());
    }
    void cleanup()
    {
        AtomicFile::setHooksForTesting({});
        init();
    }

    // The preview as the sheet binds it. Readings are given as (days back, mg/dL); 70 to 180 is
    // the target range.
    void preview_data()
    {
        QTest::addColumn<QList<double>>("daysBack");
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QStringList>("figures"); // Readings, Avg, Lows, Highs, In range
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<int>("chartPoints");

        QTest::newRow("no readings") << QList<double> {} << QList<double> {} << 30 << "mgdL"
                                     << QStringList { "0", "—", "0", "0", "0%" } << "Last 30 days · mg/dL"
                                     << 0;
        QTest::newRow("no readings in the window")
            << QList<double> { 8, 20 } << QList<double> { 100, 120 } << 7 << "mgdL"
            << QStringList { "0", "—", "0", "0", "0%" } << "Last 7 days · mg/dL" << 0;
        QTest::newRow("low, high and two in range")
            << QList<double> { 0.1, 1, 2, 3 } << QList<double> { 60, 120, 200, 100 } << 30 << "mgdL"
            << QStringList { "4", "120", "1", "1", "50%" } << "Last 30 days · mg/dL" << 4;
        // Both bounds are in range; 2 of 3 is 66%, cut toward zero.
        QTest::newRow("bounds in range, percent cut")
            << QList<double> { 1, 2, 3 } << QList<double> { 70, 180, 181 } << 30 << "mgdL"
            << QStringList { "3", "144", "0", "1", "66%" } << "Last 30 days · mg/dL" << 3;
        QTest::newRow("mmol/L: one decimal, no unit")
            << QList<double> { 1, 2, 3 } << QList<double> { 100, 120, 140 } << 30 << "mmolL"
            << QStringList { "3", "6.7", "0", "0", "100%" } << "Last 30 days · mmol/L" << 3;
        // The window is now minus N calendar days at the same clock time, whatever the clock did.
        QTest::newRow("90 days, one just outside")
            << QList<double> { 10, 89.9, 90.1 } << QList<double> { 150, 150, 300 } << 90 << "mgdL"
            << QStringList { "2", "150", "0", "0", "100%" } << "Last 90 days · mg/dL" << 2;
    }
    void preview()
    {
        QFETCH(QList<double>, daysBack);
        QFETCH(QList<double>, values);
        QFETCH(int, days);
        QFETCH(QString, unit);
        QFETCH(QStringList, figures);
        QFETCH(QString, subtitle);
        QFETCH(int, chartPoints);

        Fixture f;
        f.settings.setUnit(unit == QLatin1String("mmolL") ? GlucoseUnit::mmolL : GlucoseUnit::mgdL);
        for (qsizetype i = 0; i < values.size(); ++i)
            f.add(values[i], now.addSecs(qint64(-daysBack[i] * 86400)));
        ReportModel model;
        QCOMPARE(model.days(), 30);
        model.setContext(f.context.get());
        model.setDays(days);

        QCOMPARE(figureValues(model), figures);
        QCOMPARE(model.subtitle(), subtitle);
        QCOMPARE(model.hasChart(), chartPoints > 0);
        QCOMPARE(model.points().size(), chartPoints);
        QVERIFY(!model.loading());
        QVERIFY(exportedFiles().isEmpty());
    }

    // 30 to 7 days: the figures and the chart shrink to the last week at once, and nothing is
    // written; the points are the window's readings, oldest first.
    void switchingDaysWritesNothing()
    {
        Fixture f;
        for (const int back : { 1, 5, 10, 20 })
            f.add(100 + back, now.addDays(-back));
        ReportModel model;
        model.setContext(f.context.get());
        QSignalSpy preview(&model, &ReportModel::previewChanged);
        QSignalSpy shares(&model, &ReportModel::shareRequested);
        QCOMPARE(figureValues(model).first(), "4");
        QCOMPARE(model.points().size(), 4);

        model.setDayIndex(0);
        QCOMPARE(model.days(), 7);
        QCOMPARE(preview.count(), 1);
        QCOMPARE(figureValues(model), (QStringList { "2", "103", "0", "0", "100%" }));
        const QVariantList points = model.points();
        QCOMPARE(points.size(), 2);
        QCOMPARE(points[0].value<GlucoseChartPoint>().value, 105.0);
        QCOMPARE(points[1].value<GlucoseChartPoint>().value, 101.0);
        QCOMPARE(model.subtitle(), "Last 7 days · mg/dL");

        // Anything but 7, 30 or 90 is no window of this sheet.
        model.setDays(14);
        model.setDayIndex(3);
        QCOMPARE(model.days(), 7);
        QCOMPARE(shares.count(), 0);
        QVERIFY(exportedFiles().isEmpty());
    }

    // A reading logged elsewhere, and a new unit, show in the open sheet.
    void followsReadingsAndSettings()
    {
        Fixture f;
        ReportModel model;
        model.setContext(f.context.get());
        QCOMPARE(figureValues(model).first(), "0");
        f.add(250, now.addSecs(-60));
        QCOMPARE(figureValues(model), (QStringList { "1", "250", "0", "1", "0%" }));
        QVERIFY(model.hasChart());
        f.settings.setTargetHigh(260);
        QCOMPARE(figureValues(model).last(), "100%");
        f.settings.setUnit(GlucoseUnit::mmolL);
        QCOMPARE(model.subtitle(), "Last 30 days · mmol/L");
        QCOMPARE(figureValues(model)[1], "13.9");
    }

    // An empty window still exports both files (a header-only CSV, a PDF with an empty list), and
    // every export hands a fresh item to the share sheet, even for the same file.
    void exportsOfAnEmptyWindow()
    {
        Fixture f;
        ReportModel model;
        model.setContext(f.context.get());
        QSignalSpy shares(&model, &ReportModel::shareRequested);

        model.exportCsv();
        QCOMPARE(shares.count(), 1);
        const ShareItem csv = shares.at(0).at(0).value<ShareItem>();
        QVERIFY(csv.isValid() && csv.isFile());
        QCOMPARE(QFileInfo(csv.path).fileName(), "Tivanel-Report.csv");
        QCOMPARE(contents(csv.path).count('\n'), 1);

        model.exportPdf();
        model.exportPdf();
        QCOMPARE(shares.count(), 3);
        const ShareItem first = shares.at(1).at(0).value<ShareItem>();
        const ShareItem second = shares.at(2).at(0).value<ShareItem>();
        QCOMPARE(QFileInfo(first.path).fileName(), "Tivanel-Report.pdf");
        QCOMPARE(second.path, first.path);
        QVERIFY(second.id != first.id);
        QVERIFY(contents(first.path).startsWith("%PDF"));
        QCOMPARE(model.shareItem(), second);
        QVERIFY(model.exportError().isEmpty());

        model.clearShareItem();
        QVERIFY(!model.shareItem().isValid());
    }

    // An export that could not write its file offers nothing, not the file an earlier export left,
    // and says why (asking to try again only where that can help); the next export that works
    // clears the line.
    void failedExportOffersNothing_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("message");
        QTest::newRow("the disk refuses the new file")
            << "fsync"
            << "Couldn't create the file (%1 while saving to the disk). Please try again.";
        QTest::newRow("the temporary folder is a symbolic link")
            << "symlink"
            << "Couldn't create the file: the temporary folder %2 is a symbolic link.";
    }
    void failedExportOffersNothing()
    {
        QFETCH(QString, failure);
        Fixture f;
        f.add(120, now.addDays(-1));
        ReportModel model;
        model.setContext(f.context.get());
        QSignalSpy shares(&model, &ReportModel::shareRequested);

        // Yesterday's report, still in place.
        model.exportPdf();
        QCOMPARE(shares.count(), 1);
        const QString stale = model.shareItem().path;
        model.setDays(7);

        QTemporaryDir elsewhere;
        if (failure == QLatin1String("fsync")) {
            AtomicFile::Hooks hooks;
            hooks.fsync = [](int) {
                errno = EIO;
                return -1;
            };
            AtomicFile::setHooksForTesting(hooks);
        } else {
            QVERIFY(QDir(Paths::privateTempDirPath()).removeRecursively());
            QVERIFY(QFile::link(elsewhere.path(), Paths::privateTempDirPath()));
        }
        QFETCH(QString, message);
        message = message.arg(
            failure == QLatin1String("fsync") ? systemErrorText(EIO) : Paths::privateTempDirPath());
        for (const bool pdf : { true, false }) {
            pdf ? model.exportPdf() : model.exportCsv();
            QCOMPARE(shares.count(), 1);
            QCOMPARE(model.exportError(), message);
            QVERIFY(!model.shareItem().isValid());
        }
        QVERIFY(QDir(elsewhere.path()).isEmpty());
        if (failure == QLatin1String("fsync"))
            QVERIFY(contents(stale).startsWith("%PDF")); // still there, and not offered

        AtomicFile::setHooksForTesting({});
        QFile::remove(Paths::privateTempDirPath());
        model.exportPdf();
        QCOMPARE(shares.count(), 2);
        QVERIFY(model.exportError().isEmpty());
        QVERIFY(model.shareItem().isValid());
    }

    // The error is about the window and the readings it was written for: it goes when either
    // changes, whether or not the next export works.
    void exportErrorClearedByAChange_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("another window") << "days";
        QTest::newRow("a new reading") << "reading";
        QTest::newRow("another unit") << "unit";
        QTest::newRow("the next day") << "day";
    }
    void exportErrorClearedByAChange()
    {
        QFETCH(QString, change);
        Fixture f;
        f.add(120, now.addDays(-1));
        ReportModel model;
        model.setContext(f.context.get());
        QTemporaryDir elsewhere;
        QVERIFY(QDir(Paths::privateTempDirPath()).removeRecursively());
        QVERIFY(QFile::link(elsewhere.path(), Paths::privateTempDirPath()));
        model.exportCsv();
        QFile::remove(Paths::privateTempDirPath());
        QVERIFY(!model.exportError().isEmpty());
        QSignalSpy cleared(&model, &ReportModel::exportErrorChanged);
        if (change == QLatin1String("days"))
            model.setDays(7);
        else if (change == QLatin1String("reading"))
            f.add(130, now.addSecs(-60));
        else if (change == QLatin1String("unit"))
            f.settings.setUnit(GlucoseUnit::mmolL);
        else {
            f.calendarWatch.applicationStateChanged(Qt::ApplicationInactive);
            f.calendarWatch.applicationStateChanged(Qt::ApplicationActive);
        }
        QCOMPARE(cleared.count(), 1);
        QVERIFY(model.exportError().isEmpty());
    }

    // Right after start only the recent readings are loaded: a window that reaches past them
    // waits for the rest, and offers no export of a part of it.
    void waitsForOlderReadings()
    {
        Fixture f;
        for (int back = 0; back < 300; ++back)
            f.add(100, now.addSecs(-qint64((1 + back / 10.0) * 86400) - 60));
        ReadingsModel recent(*f.store, now.addDays(-8).toUTC());
        AppContext::Services services = f.contextServices(&f.health);
        services.readings = &recent;
        AppContext context(services);
        ReportModel model;
        model.setContext(&context);
        QSignalSpy shares(&model, &ReportModel::shareRequested);
        QVERIFY(model.loading());
        QVERIFY(!model.hasChart());
        model.exportPdf();
        QCOMPARE(shares.count(), 0);
        QVERIFY(exportedFiles().isEmpty());

        model.setDays(7);
        QVERIFY(!model.loading());
        QCOMPARE(figureValues(model).first(), "60");
        model.setDays(90);
        QVERIFY(model.loading());
        recent.loadOlder(64);
        QTRY_VERIFY(!model.loading());
        QCOMPARE(figureValues(model).first(), "300");
    }
};

QTEST_MAIN(TestReportModel)
#include "tst_reportmodel.moc"
