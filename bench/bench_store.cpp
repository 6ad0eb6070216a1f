// The reading store at realistic sizes: opening it and loading every reading into the model that
// the screens bind to, next to a bare sqlite3 read of the same rows in the same order (target: at
// most 1.2 times), and the cost of one durable insert with 100,000 readings stored, against a bare
// sqlite3 insert into an equal table.

#include "data/readingsmodel.h"
#include "data/readingstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <map>
#include <sqlite3.h>

namespace {

using Clock = std::chrono::steady_clock;

// Scratch files live under XDG_DATA_HOME when set (make bench points it at a scratch folder), so
// durable writes hit the same kind of disk as the app's.
QTemporaryDir &scratch()
{
    static QTemporaryDir dir(
        (qEnvironmentVariableIsSet("XDG_DATA_HOME") ? qEnvironmentVariable("XDG_DATA_HOME")
                                                    : QDir::tempPath())
        + QStringLiteral("/bench-store-XXXXXX"));
    return dir;
}

const QDateTime fixtureEnd = QDateTime(QDate(2024, 5, 14), QTime(21, 0), Qt::UTC);

// About seven readings a day going back in time, with the mix of optional fields a real log has.
QList<GlucoseReading> realisticReadings(int count)
{
    QRandomGenerator random(42);
    QList<GlucoseReading> readings;
    readings.reserve(count);
    for (int i = 0; i < count; ++i) {
        GlucoseReading r;
        r.id = QUuid::createUuid();
        r.valueMgdl = 60 + random.bounded(180);
        r.date = fixtureEnd.addSecs(-qint64(i) * 12342 - random.bounded(600));
        const int meal = random.bounded(8);
        if (meal < 6)
            r.setMealContext(allMealContexts[meal]);
        if (meal == 2) {
            r.carbs = 25 + random.bounded(40);
            r.insulin = 2 + random.bounded(5);
        }
        if (random.bounded(20) == 0)
            r.notes = QStringLiteral("felt shaky after the walk");
        if (random.bounded(30) == 0)
            r.medication = QStringLiteral("metformin 500 mg");
        readings.append(r);
    }
    return readings;
}

// One fixture file per size, built once, outside every timed region.
QString fixture(int count)
{
    static std::map<int, QString> built;
    if (auto it = built.find(count); it != built.end())
        return it->second;
    const QString path = scratch().filePath(QStringLiteral("fixture-%1.sqlite").arg(count));
    auto store = ReadingStore::open(path);
    if (!store || !store->insert(realisticReadings(count)))
        qFatal("cannot build the fixture %s", qPrintable(path));
    built[count] = path;
    return path;
}

// A private copy of a fixture for benchmarks that write.
QString copyOf(int count, const char *name)
{
    const QString path
        = scratch().filePath(QStringLiteral("%1-%2.sqlite").arg(QLatin1String(name)).arg(count));
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-wal"));
    QFile::remove(path + QStringLiteral("-shm"));
    if (!QFile::copy(fixture(count), path))
        qFatal("cannot copy the fixture");
    return path;
}

GlucoseReading newReading(int i)
{
    GlucoseReading r;
    r.id = QUuid::createUuid();
    r.valueMgdl = 90 + i % 90;
    r.date = fixtureEnd.addSecs(60 + i * 60);
    r.setMealContext(MealContext::beforeMeal);
    return r;
}

struct Percentiles {
    double median = 0;
    double p99 = 0;
};

Percentiles percentiles(std::vector<double> samples)
{
    if (samples.empty())
        return {};
    std::sort(samples.begin(), samples.end());
    auto at = [&](double q) {
        return samples[std::min(samples.size() - 1, size_t(q * double(samples.size() - 1) + 0.5))];
    };
    return { at(0.5), at(0.99) };
}

// Median insert times of the two contenders, for the ratio printed at the end.
std::map<std::string, Percentiles> insertResults;

void reportInsert(benchmark::State &state, const std::string &name, const std::vector<double> &samples)
{
    const Percentiles p = percentiles(samples);
    insertResults[name] = p;
    state.counters["median_ms"] = p.median * 1e3;
    state.counters["p99_ms"] = p.p99 * 1e3;
}

// The floor for loading: the same rows in the same order through the bare C API, every column
// read as SQLite hands it over and nothing kept. Returns the number of rows.
int bareRead(const QByteArray &path)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(db,
        "SELECT id, valueMgdl, date, mealContextRaw, carbs, insulin, medication, notes, "
        "fromHealthKit, rowid FROM readings ORDER BY date DESC, rowid DESC",
        -1, &stmt, nullptr);
    int rows = 0;
    double sum = 0;
    size_t bytes = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int column : { 0, 3, 6, 7 }) {
            if (const unsigned char *text = sqlite3_column_text(stmt, column))
                bytes += size_t(sqlite3_column_bytes(stmt, column)) + text[0];
        }
        for (int column : { 1, 2, 4, 5 })
            sum += sqlite3_column_double(stmt, column);
        sum += double(sqlite3_column_int64(stmt, 8) + sqlite3_column_int64(stmt, 9));
        ++rows;
    }
    sqlite3_finalize(stmt);
    sqlite3_close_v2(db);
    benchmark::DoNotOptimize(sum);
    benchmark::DoNotOptimize(bytes);
    return rows;
}

double threadCpuSeconds()
{
    timespec ts {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

struct LoadSamples {
    std::vector<double> model, bare, modelCpu, bareCpu;
};
std::map<int, LoadSamples> loadResults;

// Opening the store and loading every reading into the model, as the command line does, taken in
// turn with the bare read of the same file so that load from other programs hits both alike. The
// model's teardown is outside the timed region. Wall and thread CPU time are both kept: on a
// shared machine the CPU time is the steadier of the two.
void BM_OpenAndLoadVsBareRead(benchmark::State &state)
{
    const int count = int(state.range(0));
    const QString path = fixture(count);
    const QByteArray nativePath = QFile::encodeName(path);
    LoadSamples &samples = loadResults[count];
    int turn = 0;
    for (auto _ : state) {
        auto timeModel = [&] {
            const auto start = Clock::now();
            const double cpu = threadCpuSeconds();
            auto store = ReadingStore::open(path);
            auto model = std::make_unique<ReadingsModel>(*store);
            samples.modelCpu.push_back(threadCpuSeconds() - cpu);
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            if (model->count() != count)
                state.SkipWithError("wrong row count");
            benchmark::DoNotOptimize(model->readings().constData());
            samples.model.push_back(seconds);
            return seconds;
        };
        auto timeBare = [&] {
            const auto start = Clock::now();
            const double cpu = threadCpuSeconds();
            const int rows = bareRead(nativePath);
            samples.bareCpu.push_back(threadCpuSeconds() - cpu);
            samples.bare.push_back(std::chrono::duration<double>(Clock::now() - start).count());
            if (rows != count)
                state.SkipWithError("wrong row count");
        };
        double seconds = 0;
        if (turn++ % 2 == 0) {
            seconds = timeModel();
            timeBare();
        } else {
            timeBare();
            seconds = timeModel();
        }
        state.SetIterationTime(seconds);
    }
    const double model = percentiles(samples.model).median;
    const double bare = percentiles(samples.bare).median;
    state.counters["readings"] = count;
    state.counters["model_ms"] = model * 1e3;
    state.counters["bare_ms"] = bare * 1e3;
    state.counters["ratio"] = model / bare;
    state.counters["cpu_ratio"] = percentiles(samples.modelCpu).median / percentiles(samples.bareCpu).median;
}
BENCHMARK(BM_OpenAndLoadVsBareRead)
    ->Arg(100000)
    ->Arg(500000)
    ->UseManualTime()
    ->Iterations(12)
    ->Unit(benchmark::kMillisecond);

// The app's way: the first frame's week of readings at once, then every older one read on the
// worker thread and appended here, on the GUI thread, batch by batch. Besides the time until all
// are in, it reports the longest batch append and the longest the event loop went without running
// a 1 ms timer meanwhile: the stall a screen could see.
void BM_StagedLoad(benchmark::State &state)
{
    const int count = int(state.range(0));
    const QString path = fixture(count);
    auto since = [](Clock::time_point from) {
        return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
    };
    std::vector<double> recentMs, totalMs, longestAppendMs, longestGapMs;
    for (auto _ : state) {
        const auto start = Clock::now();
        auto store = ReadingStore::open(path);
        auto model = std::make_unique<ReadingsModel>(*store, fixtureEnd.addDays(-8));
        recentMs.push_back(since(start));

        Clock::time_point appendStart;
        double longestAppend = 0;
        QObject::connect(
            model.get(), &QAbstractItemModel::rowsAboutToBeInserted, [&] { appendStart = Clock::now(); });
        QObject::connect(model.get(), &QAbstractItemModel::rowsInserted,
            [&] { longestAppend = std::max(longestAppend, since(appendStart)); });
        QTimer ticker;
        ticker.setTimerType(Qt::PreciseTimer);
        ticker.setInterval(1);
        auto lastTick = Clock::now();
        double longestGap = 0;
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            longestGap = std::max(longestGap, since(lastTick));
            lastTick = Clock::now();
        });
        QEventLoop loop;
        QObject::connect(model.get(), &ReadingsModel::olderLoadedChanged, &loop, &QEventLoop::quit);
        ticker.start();
        lastTick = Clock::now();
        model->loadOlder();
        loop.exec();
        const double total = since(start);
        if (model->count() != count || !model->olderLoaded())
            state.SkipWithError("not every reading arrived");
        totalMs.push_back(total);
        longestAppendMs.push_back(longestAppend);
        longestGapMs.push_back(longestGap);
        state.SetIterationTime(total / 1e3);
    }
    auto medianOf = [](std::vector<double> v) { return percentiles(std::move(v)).median; };
    state.counters["readings"] = count;
    state.counters["recent_ms"] = medianOf(recentMs);
    state.counters["all_in_ms"] = medianOf(totalMs);
    state.counters["longest_append_ms"] = medianOf(longestAppendMs);
    state.counters["longest_gap_ms"] = medianOf(longestGapMs);
    std::printf(
        "staged load of %d readings (median of %zu): the first frame's week %.1f ms, all in after %.1f "
        "ms; GUI thread: longest batch append %.2f ms, longest event-loop gap %.1f ms\n",
        count, totalMs.size(), medianOf(recentMs), medianOf(totalMs), medianOf(longestAppendMs),
        medianOf(longestGapMs));
}
BENCHMARK(BM_StagedLoad)->Arg(500000)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// What the log sheet's Save does: the model writes the store (one durable commit) and takes the row.
void BM_DurableInsertModel(benchmark::State &state)
{
    const QString path = copyOf(100000, "insert-model");
    auto store = ReadingStore::open(path);
    ReadingsModel model(*store);
    std::vector<double> samples;
    int i = 0;
    for (auto _ : state) {
        const GlucoseReading reading = newReading(i++);
        const auto start = Clock::now();
        const bool ok = model.insert(reading);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        if (!ok)
            state.SkipWithError("insert failed");
        samples.push_back(seconds);
        state.SetIterationTime(seconds);
    }
    reportInsert(state, "model", samples);
}
BENCHMARK(BM_DurableInsertModel)->UseManualTime()->Iterations(400)->Unit(benchmark::kMillisecond);

void BM_DurableInsertStore(benchmark::State &state)
{
    const QString path = copyOf(100000, "insert-store");
    auto store = ReadingStore::open(path);
    std::vector<double> samples;
    int i = 0;
    for (auto _ : state) {
        const GlucoseReading reading = newReading(i++);
        const auto start = Clock::now();
        const bool ok = store->insert(reading);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        if (!ok)
            state.SkipWithError("insert failed");
        samples.push_back(seconds);
        state.SetIterationTime(seconds);
    }
    reportInsert(state, "store", samples);
}
BENCHMARK(BM_DurableInsertStore)->UseManualTime()->Iterations(400)->Unit(benchmark::kMillisecond);

// The floor: the same row through the bare C API, in its own transaction, into a copy of the same
// table and indexes, WAL and synchronous FULL.
void BM_DurableInsertBareSqlite(benchmark::State &state)
{
    const QString path = copyOf(100000, "insert-bare");
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(db, "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;", nullptr, nullptr, nullptr);
    sqlite3_stmt *insert = nullptr;
    sqlite3_prepare_v2(db,
        "INSERT INTO readings (id, valueMgdl, date, mealContextRaw, carbs, insulin, medication, "
        "notes, fromHealthKit) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)",
        -1, &insert, nullptr);
    std::vector<double> samples;
    int i = 0;
    for (auto _ : state) {
        const GlucoseReading reading = newReading(i++);
        const auto start = Clock::now();
        const QByteArray id = reading.id.toString(QUuid::WithoutBraces).toUpper().toLatin1();
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_bind_text(insert, 1, id.constData(), int(id.size()), SQLITE_TRANSIENT);
        sqlite3_bind_double(insert, 2, reading.valueMgdl);
        sqlite3_bind_double(insert, 3, double(reading.date.toMSecsSinceEpoch()) / 1000.0);
        sqlite3_bind_text(insert, 4, "beforeMeal", -1, SQLITE_STATIC);
        for (int column = 5; column <= 8; ++column)
            sqlite3_bind_null(insert, column);
        sqlite3_bind_int64(insert, 9, 0);
        const bool ok = sqlite3_step(insert) == SQLITE_DONE;
        sqlite3_reset(insert);
        const bool committed = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        if (!ok || !committed)
            state.SkipWithError("bare insert failed");
        samples.push_back(seconds);
        state.SetIterationTime(seconds);
    }
    sqlite3_finalize(insert);
    sqlite3_close_v2(db);
    reportInsert(state, "bare", samples);
}
BENCHMARK(BM_DurableInsertBareSqlite)->UseManualTime()->Iterations(400)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (!scratch().isValid())
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    for (const auto &[count, samples] : loadResults) {
        if (samples.model.empty() || samples.bare.empty())
            continue;
        const double model = percentiles(samples.model).median;
        const double bare = percentiles(samples.bare).median;
        const double modelCpu = percentiles(samples.modelCpu).median;
        const double bareCpu = percentiles(samples.bareCpu).median;
        std::printf(
            "open and load %d readings, model / bare sqlite3 read (median of %zu, taken in turn): "
            "wall %.1f ms / %.1f ms = %.2f, thread CPU %.1f ms / %.1f ms = %.2f (target at most 1.2)\n",
            count, samples.model.size(), model * 1e3, bare * 1e3, model / bare, modelCpu * 1e3, bareCpu * 1e3,
            modelCpu / bareCpu);
    }
    const auto bare = insertResults.find("bare");
    for (const char *ours : { "model", "store" }) {
        const auto it = insertResults.find(ours);
        if (it == insertResults.end() || bare == insertResults.end() || bare->second.median <= 0)
            continue;
        std::printf("durable insert, %s / bare sqlite3: median %.3f ms / %.3f ms = %.2f, p99 %.3f ms / %.3f "
                    "ms = %.2f\n",
            ours, it->second.median * 1e3, bare->second.median * 1e3, it->second.median / bare->second.median,
            it->second.p99 * 1e3, bare->second.p99 * 1e3, it->second.p99 / bare->second.p99);
    }
    return 0;
}
