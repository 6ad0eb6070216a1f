// The reading store at realistic sizes: opening it and loading every reading into the model that
// the screens bind to (targets: 150 ms at 100,000 readings, 750 ms at 500,000), and the cost of one
// durable insert with 100,000 readings stored, against a bare sqlite3 insert into an equal table.

#include "data/readingsmodel.h"
#include "data/readingstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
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

void BM_OpenAndLoad(benchmark::State &state)
{
    const int count = int(state.range(0));
    const QString path = fixture(count);
    for (auto _ : state) {
        auto store = ReadingStore::open(path);
        ReadingsModel model(*store);
        if (model.count() != count)
            state.SkipWithError("wrong row count");
        benchmark::DoNotOptimize(model.readings().constData());
    }
    state.counters["readings"] = count;
}
BENCHMARK(BM_OpenAndLoad)->Arg(100000)->Arg(500000)->Unit(benchmark::kMillisecond);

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
