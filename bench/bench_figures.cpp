// The figures and the files built from them, at 100,000 and 500,000 readings: every insights-engine
// operation a screen asks for (targets at 100,000: under 5 ms each), the all-data CSV (300 ms), the
// PDF report (100 ms) and a widget snapshot refresh (20 ms). The same questions are put to sqlite3
// over the same readings file, and our time divided by theirs is printed at the end.
//
// Readings come five minutes apart (a sensor's pace), so a 90-day window holds about 26,000 of
// them; the "all" variants run an operation over every reading, the worst case a window can reach.

#include "benchsupport.h"
#include "data/appsettings.h"
#include "data/readingsmodel.h"
#include "data/readingstore.h"
#include "fixedcalendar.h"
#include "insights/insightsengine.h"
#include "platform/calendarservice.h"
#include "platform/keyvaluesuite.h"
#include "platform/notificationcenter.h"
#include "platform/paths.h"
#include "reports/csvexport.h"
#include "reports/reportdocument.h"
#include "widgetbridge/tivanelsnapshot.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>
#include <sqlite3.h>
#include <unistd.h>

namespace {

// Times the insights engine, the all-data CSV, the 90-day PDF and a widget snapshot refresh over
// stores of 100,000 and 500,000 readings, and asks sqlite3 the same 90-day and CSV questions
// through its C API and its shell over the same files. fixture() builds each size's store file and
// loaded ReadingsModel once and caches them, so benchmarks touch it before their timed loops. One
// fixed calendar makes windows and "today" the same on every run. RecordingReporter keeps each
// run's time per iteration, and main divides ours by sqlite3's for runs whose names match, such as
// "BM_Figures90_ours/100000".
const QTimeZone newYork("America/New_York");
// The end handed both to the readings generator and to the calendar, so the generated readings and
// every window are cut relative to the same instant.
const QDateTime fixtureEnd(QDate(2024, 5, 14), QTime(21, 0), Qt::UTC);
constexpr double targetLow = defaultTargetLow;
constexpr double targetHigh = defaultTargetHigh;

// Built once from fixtureEnd and New York; every window, engine, CSV and PDF call shares it.
const FixedCalendar &calendar()
{
    static const FixedCalendar c(fixtureEnd, newYork);
    return c;
}

QTemporaryDir &scratch()
{
    // Created on first call; main checks it is valid before any benchmark runs, and every fixture
    // file and sqlite3 output lands in it.
    static QTemporaryDir dir(bench::scratchTemplate("bench_figures"));
    return dir;
}

// With carbs, insulin, notes and medications, as the CSV and the report write them.
QList<GlucoseReading> sensorReadings(int count)
{
    return bench::scatteredReadings(count, fixtureEnd, 7, true);
}

// One store file and its loaded model per size, built once, outside every timed region.
struct Fixture {
    QString path;
    std::unique_ptr<ReadingStore> store;
    std::unique_ptr<ReadingsModel> model;
};

// built[count] default-constructs an empty Fixture on first use, and a non-null model marks it
// finished; std::map keeps references to its elements valid as other sizes are added, so returned
// references stay usable.
Fixture &fixture(int count)
{
    static std::map<int, Fixture> built;
    Fixture &f = built[count];
    if (f.model)
        return f;
    f.path = scratch().filePath(QStringLiteral("readings-%1.sqlite").arg(count));
    {
        // The writing store lives only in this block, so it is closed before the same file is
        // opened again below for the model.
        auto store = ReadingStore::open(f.path);
        if (!store || !store->insert(sensorReadings(count)))
            qFatal("cannot build the fixture %s", qPrintable(f.path));
    }
    f.store = ReadingStore::open(f.path);
    f.model = std::make_unique<ReadingsModel>(*f.store);
    // Stops the run if the loaded model does not hold exactly the readings written, so every size
    // really measures that many.
    if (f.model->count() != count)
        qFatal("fixture holds %d readings", int(f.model->count()));
    return f;
}

std::span<const GlucoseReading> all(int count)
{
    return fixture(count).model->readings();
}

std::span<const GlucoseReading> last90(int count)
{
    return readingsOfLastDays(all(count), 90, calendar());
}

// --- the engine ---------------------------------------------------------------------------------

template <typename Op> void engineBench(benchmark::State &state, bool wholeList, Op op)
{
    // The size comes from Arg(); wholeList picks the full list or the 90-day window, and n keeps
    // the last engine's count as the "readings" counter, showing how large the window was.
    const int count = int(state.range(0));
    const auto readings = all(count); // built before timing
    qsizetype n = 0;
    for (auto _ : state) {
        // A screen cuts its window from the newest-first list and asks: both are timed.
        const std::span<const GlucoseReading> window = wholeList ? readings : last90(count);
        const InsightsEngine engine(window, targetLow, targetHigh, calendar());
        benchmark::DoNotOptimize(op(engine));
        n = engine.count();
    }
    state.counters["readings"] = double(n);
}

// Each use expands into two functions and their registrations; ENGINE_BENCH(average, ...) gives
// BM_Engine_average_90days and BM_Engine_average_all, each at 100000 and 500000, so four runs per
// operation, with EXPR seeing the engine as e.
#define ENGINE_BENCH(NAME, EXPR)                                                                             \
    void BM_Engine_##NAME##_90days(benchmark::State &state)                                                  \
    {                                                                                                        \
        engineBench(state, false, [](const InsightsEngine &e) { return EXPR; });                             \
    }                                                                                                        \
    void BM_Engine_##NAME##_all(benchmark::State &state)                                                     \
    {                                                                                                        \
        engineBench(state, true, [](const InsightsEngine &e) { return EXPR; });                              \
    }                                                                                                        \
    BENCHMARK(BM_Engine_##NAME##_90days)->Arg(100000)->Arg(500000)->Unit(benchmark::kMillisecond);           \
    BENCHMARK(BM_Engine_##NAME##_all)->Arg(100000)->Arg(500000)->Unit(benchmark::kMillisecond);

ENGINE_BENCH(timeInRange, e.timeInRange().inRange)
ENGINE_BENCH(average, e.average().value_or(0))
ENGINE_BENCH(lowCount, e.lowCount())
ENGINE_BENCH(highCount, e.highCount())
ENGINE_BENCH(dayParts, e.dayParts().size())
ENGINE_BENCH(steadiestPart, e.steadiestPart().has_value())
ENGINE_BENCH(mostOutOfRangePart, e.mostOutOfRangePart().has_value())
ENGINE_BENCH(mealSpike, e.mealSpike().value_or(0))

// The home screen's today figures: today's readings by binary search, then the four tiles.
void BM_Engine_todayTiles(benchmark::State &state)
{
    const auto readings = all(int(state.range(0)));
    for (auto _ : state) {
        // Today is cut inside the loop, so the search is timed along with the four tiles.
        const auto today = readingsOnDay(readings, calendar().now(), calendar());
        const InsightsEngine engine(today, targetLow, targetHigh, calendar());
        benchmark::DoNotOptimize(engine.timeInRange());
        benchmark::DoNotOptimize(engine.average());
        benchmark::DoNotOptimize(engine.lowCount() + engine.highCount());
    }
}
BENCHMARK(BM_Engine_todayTiles)->Arg(100000)->Arg(500000)->Unit(benchmark::kMillisecond);

// The report's question, also asked of sqlite3 below: the 90-day average and counts.
void BM_Figures90_ours(benchmark::State &state)
{
    const int count = int(state.range(0));
    // Called only so the fixture is built before timing; the result is dropped and last90 cuts the
    // window in the loop.
    all(count);
    for (auto _ : state) {
        const InsightsEngine engine(last90(count), targetLow, targetHigh, calendar());
        benchmark::DoNotOptimize(engine.average());
        benchmark::DoNotOptimize(engine.lowCount());
        benchmark::DoNotOptimize(engine.highCount());
        benchmark::DoNotOptimize(engine.count());
    }
}
BENCHMARK(BM_Figures90_ours)->Arg(100000)->Arg(500000)->Unit(benchmark::kMillisecond);

QByteArray figuresSql(int count)
{
    // Seconds since the epoch, 90 days before the calendar's now, kept to three decimals; the
    // query compares it with date, which the CSV query also reads as seconds via 'unixepoch'.
    // sum() over a comparison counts rows, since SQLite gives 0 or 1 for it.
    const double cutoff = double(calendar().addDays(calendar().now(), -90).toMSecsSinceEpoch()) / 1000.0;
    Q_UNUSED(count);
    return QStringLiteral("SELECT avg(valueMgdl), sum(valueMgdl < %1), sum(valueMgdl > %2), count(*) "
                          "FROM readings WHERE date >= %3;")
        .arg(targetLow)
        .arg(targetHigh)
        .arg(cutoff, 0, 'f', 3)
        .toLatin1();
}

void BM_Figures90_sqlite3_api(benchmark::State &state)
{
    const int count = int(state.range(0));
    const QString path = fixture(count).path;
    sqlite3 *db = nullptr;
    // Opened read-only and prepared once outside the loop, so each iteration times only the step;
    // the reset lets the next step run the query again.
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(db, figuresSql(count).constData(), -1, &stmt, nullptr);
    for (auto _ : state) {
        if (sqlite3_step(stmt) != SQLITE_ROW)
            state.SkipWithError("query failed");
        benchmark::DoNotOptimize(sqlite3_column_double(stmt, 0));
        benchmark::DoNotOptimize(sqlite3_column_int64(stmt, 3));
        sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
    sqlite3_close_v2(db);
}
BENCHMARK(BM_Figures90_sqlite3_api)->Arg(100000)->Arg(500000)->Unit(benchmark::kMillisecond);

// Starts the sqlite3 program from the path, waits up to 600,000 ms (ten minutes), and returns true
// only on a normal exit with code 0; a program that fails to start makes waitForFinished false.
// With outputFile set, standard output replaces that file.
bool runSqliteCli(const QStringList &args, const QString &outputFile = QString())
{
    QProcess process;
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    process.start(QStringLiteral("sqlite3"), args);
    return process.waitForFinished(600000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
}

void BM_Figures90_sqlite3_cli(benchmark::State &state)
{
    const int count = int(state.range(0));
    const QString path = fixture(count).path;
    const QString sql = QString::fromLatin1(figuresSql(count));
    const QString out = scratch().filePath(QStringLiteral("figures.txt"));
    for (auto _ : state) {
        // Each iteration starts a new process, so this time includes process start and opening the
        // file, unlike the C API run.
        if (!runSqliteCli({ QStringLiteral("-readonly"), path, sql }, out))
            state.SkipWithError("sqlite3 failed");
    }
}
BENCHMARK(BM_Figures90_sqlite3_cli)->Arg(100000)->Arg(500000)->Unit(benchmark::kMillisecond);

// --- the files ----------------------------------------------------------------------------------

void BM_CsvAllData_ours(benchmark::State &state)
{
    const auto readings = all(int(state.range(0)));
    qint64 bytes = 0;
    for (auto _ : state) {
        bool written = false;
        // Our export picks its own path and reports success through written; the last file's size
        // becomes the "bytes" counter, to compare with sqlite3's.
        const QString path = exportAllCSV(readings, GlucoseUnit::mgdL, calendar(), &written);
        if (!written)
            state.SkipWithError("CSV not written");
        bytes = QFileInfo(path).size();
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_CsvAllData_ours)->Arg(100000)->Arg(500000)->Unit(benchmark::kMillisecond);

// The same rows and columns as far as SQL can say them, newest first, into a file.
void BM_CsvAllData_sqlite3_cli(benchmark::State &state)
{
    const QString path = fixture(int(state.range(0))).path;
    const QString out = scratch().filePath(QStringLiteral("sqlite-dump.csv"));
    // Times are formatted in the machine's local zone by 'localtime', not by the fixed calendar,
    // and commas in notes become semicolons so they do not split a CSV field.
    const QString sql = QStringLiteral(
        "SELECT strftime('%m/%d/%Y', date, 'unixepoch', 'localtime') AS Date, "
        "strftime('%H:%M', date, 'unixepoch', 'localtime') AS Time, round(valueMgdl) AS Value, "
        "mealContextRaw AS Context, carbs AS Carbs, insulin AS Insulin, medication AS Medication, "
        "replace(notes, ',', ';') AS Notes FROM readings ORDER BY date DESC;");
    qint64 bytes = 0;
    for (auto _ : state) {
        if (!runSqliteCli(
                { QStringLiteral("-readonly"), QStringLiteral("-csv"), QStringLiteral("-header"), path, sql },
                out))
            state.SkipWithError("sqlite3 failed");
        bytes = QFileInfo(out).size();
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_CsvAllData_sqlite3_cli)->Arg(100000)->Arg(500000)->Unit(benchmark::kMillisecond);

void BM_Pdf90days(benchmark::State &state)
{
    const int count = int(state.range(0));
    // Builds the fixture before timing; the 90-day selection itself is cut inside the loop and
    // timed with the PDF.
    all(count);
    for (auto _ : state) {
        bool written = false;
        exportPDF(reportSelection(all(count), 90, calendar()), 90, GlucoseUnit::mgdL, targetLow, targetHigh,
            calendar(), &written);
        if (!written)
            state.SkipWithError("PDF not written");
    }
}
BENCHMARK(BM_Pdf90days)->Arg(100000)->Arg(500000)->Unit(benchmark::kMillisecond);

// What a save does after the insert: compute, store in the app-group suite, touch the marker.
void BM_SnapshotRefresh(benchmark::State &state)
{
    // Settings read from an empty in-memory suite; the group suite is opened once, and without it
    // the benchmark skips before its loop.
    Fixture &f = fixture(int(state.range(0)));
    InMemoryKeyValueSuite defaults;
    const AppSettings settings(defaults);
    auto group = SqliteKeyValueSuite::openSuite(QString::fromLatin1(Paths::appGroupSuiteName));
    if (!group) {
        state.SkipWithError("no group suite");
        return;
    }
    MarkerWidgetReloader reloader;
    for (auto _ : state) {
        if (!refreshWidgetSnapshot(*f.model, settings, calendar(), group.get(), reloader))
            state.SkipWithError("snapshot not stored");
    }
}
BENCHMARK(BM_SnapshotRefresh)->Arg(100000)->Arg(500000)->Unit(benchmark::kMillisecond);

// Keeps each run's time per iteration (ms) for the ratios printed after the console report.
class RecordingReporter : public benchmark::ConsoleReporter
{
public:
    // Tabular output when standard output is not a terminal, for example when piped to a file.
    RecordingReporter()
        : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular)
    { }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            // Aggregate rows such as mean and median, and runs that skipped with an error, leave
            // no time, so their ratio lines are not printed.
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            // The adjusted time is in the run's unit; dividing by that unit's multiplier gives
            // seconds, then ms. With kMillisecond, 4.2 / 1e3 = 0.0042 s, times 1e3 = 4.2 ms.
            const double ms
                = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
            // Keyed by the full run name, such as "BM_CsvAllData_ours/500000"; a later run with
            // the same name overwrites the earlier one.
            times[run.benchmark_name()] = ms;
        }
    }
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char **argv)
{
    // Without a display the offscreen platform is used, unless one is already named.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // the PDF draws text
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Exits before any fixture tries to write into a folder that could not be made.
    if (!scratch().isValid()) {
        std::fprintf(
            stderr, "bench_figures: cannot make a scratch folder: %s\n", qPrintable(scratch().errorString()));
        return 1;
    }
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    // Prints nothing when either run is absent, filtered out or failed, or when sqlite3's time is
    // not positive, so no division by zero reaches the output.
    const auto ratio = [&](const char *what, const std::string &ours, const std::string &theirs) {
        const auto a = reporter.times.find(ours);
        const auto b = reporter.times.find(theirs);
        if (a == reporter.times.end() || b == reporter.times.end() || b->second <= 0)
            return;
        std::printf("%-44s ours %9.3f ms / sqlite3 %9.3f ms = %6.3f\n", what, a->second, b->second,
            a->second / b->second);
    };
    std::printf("\nOur time divided by sqlite3's (below 1: we are faster)\n");
    for (const char *n : { "100000", "500000" }) {
        // The suffix matches the name Arg() gives each run, "/100000" or "/500000".
        const std::string size = std::string("/") + n;
        std::printf("-- %s readings\n", n);
        ratio("90-day average and counts vs C API", "BM_Figures90_ours" + size,
            "BM_Figures90_sqlite3_api" + size);
        ratio("90-day average and counts vs sqlite3 shell", "BM_Figures90_ours" + size,
            "BM_Figures90_sqlite3_cli" + size);
        ratio(
            "all-data CSV vs sqlite3 -csv", "BM_CsvAllData_ours" + size, "BM_CsvAllData_sqlite3_cli" + size);
    }
    return 0;
}
