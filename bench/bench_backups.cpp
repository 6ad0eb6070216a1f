// Backups at 500,000 readings: writing one (its check included) next to the sqlite3 shell's
// .backup of the same store (target: at most 2 times), and merging a backup of 500,000 readings
// into a store of 500,000 others next to a bare INSERT ... SELECT of the same rows where the id is
// not already present (target: at most 2 times); and the merge's result read back into the readings
// list as the restore sheet has it done, off the GUI thread: the longest the GUI thread is held
// meanwhile, as the gaps between ticks of a 1 ms timer on it show (target: at most 16 ms), beside
// the same reading done on the GUI thread.

#include "backups/backup.h"
#include "data/readingsmodel.h"
#include "data/readingstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <sqlite3.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int size = 500000;

QTemporaryDir &scratch()
{
    static QTemporaryDir dir(
        (qEnvironmentVariableIsSet("XDG_DATA_HOME") ? qEnvironmentVariable("XDG_DATA_HOME")
                                                    : QDir::tempPath())
        + QStringLiteral("/bench-backups-XXXXXX"));
    return dir;
}

QList<GlucoseReading> readings(int count, quint32 seed)
{
    QRandomGenerator random(seed);
    const QDateTime end(QDate(2026, 12, 14), QTime(21, 0), Qt::UTC);
    QList<GlucoseReading> list;
    list.reserve(count);
    for (int i = 0; i < count; ++i) {
        GlucoseReading r;
        r.id = QUuid::createUuid();
        r.valueMgdl = 60 + random.bounded(180);
        r.date = end.addSecs(-qint64(i) * 12342 - random.bounded(600));
        if (random.bounded(3) == 0)
            r.setMealContext(MealContext::afterMeal);
        if (random.bounded(20) == 0)
            r.notes = QStringLiteral("felt shaky after the walk");
        list.append(r);
    }
    return list;
}

// A store of `size` readings, built once per seed outside every timed region.
QString store(quint32 seed)
{
    static std::map<quint32, QString> built;
    if (auto it = built.find(seed); it != built.end())
        return it->second;
    const QString path = scratch().filePath(QStringLiteral("store-%1/readings.sqlite").arg(seed));
    auto s = ReadingStore::open(path);
    if (!s || !s->insert(readings(size, seed)))
        qFatal("cannot build %s", qPrintable(path));
    built[seed] = path;
    return path;
}

BackupSources sourcesOf(const QString &readingsPath)
{
    return { readingsPath, QFileInfo(readingsPath).absolutePath() + QStringLiteral("/defaults.sqlite") };
}

// A fresh copy of a store, for a merge to change.
QString copyOf(const QString &path)
{
    const QString copy = scratch().filePath(QStringLiteral("merge/readings.sqlite"));
    QDir().mkpath(QFileInfo(copy).absolutePath());
    for (const char *suffix : { "", "-wal", "-shm" })
        QFile::remove(copy + QLatin1String(suffix));
    if (!QFile::copy(path, copy))
        qFatal("cannot copy %s", qPrintable(path));
    return copy;
}

std::map<std::string, double> best; // milliseconds

void record(const std::string &name, Clock::duration elapsed, benchmark::State &state)
{
    const double ms = std::chrono::duration<double, std::milli>(elapsed).count();
    state.SetIterationTime(ms / 1000.0);
    if (!best.count(name) || ms < best[name])
        best[name] = ms;
}

void BM_Backup(benchmark::State &state)
{
    const QString source = store(1);
    const QString target = scratch().filePath(QStringLiteral("out/Tivanel-Backup.tivanel"));
    QDir().mkpath(QFileInfo(target).absolutePath());
    for (auto _ : state) {
        const auto start = Clock::now();
        if (!Backup::write(target, sourcesOf(source), QDateTime::currentDateTimeUtc()))
            state.SkipWithError("backup failed");
        record("backup", Clock::now() - start, state);
    }
}
BENCHMARK(BM_Backup)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// What `sqlite3 readings.sqlite ".backup FILE"` does: the online backup API into a file.
void BM_SqliteShellBackup(benchmark::State &state)
{
    const QString source = store(1);
    const QByteArray target = QFile::encodeName(scratch().filePath(QStringLiteral("out/shell.sqlite")));
    for (auto _ : state) {
        QFile::remove(QString::fromLocal8Bit(target));
        const auto start = Clock::now();
        sqlite3 *from = nullptr;
        sqlite3 *to = nullptr;
        sqlite3_open_v2(QFile::encodeName(source).constData(), &from, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_open(target.constData(), &to);
        sqlite3_backup *b = sqlite3_backup_init(to, "main", from, "main");
        while (sqlite3_backup_step(b, 100) == SQLITE_OK) { }
        sqlite3_backup_finish(b);
        sqlite3_close(to);
        sqlite3_close(from);
        record("sqlite3 .backup", Clock::now() - start, state);
    }
}
BENCHMARK(BM_SqliteShellBackup)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

QString backupOfOther()
{
    static QString path;
    if (path.isEmpty()) {
        path = scratch().filePath(QStringLiteral("out/other.tivanel"));
        QDir().mkpath(QFileInfo(path).absolutePath()); // when run alone, before the backup benchmark
        if (!Backup::write(path, sourcesOf(store(2)), QDateTime::currentDateTimeUtc()))
            qFatal("cannot write the backup");
    }
    return path;
}

void BM_Merge(benchmark::State &state)
{
    const QString backup = backupOfOther();
    for (auto _ : state) {
        const QString here = copyOf(store(1));
        const auto start = Clock::now();
        Backup::MergeResult result;
        if (!Backup::merge(backup, sourcesOf(here), {}, &result) || result.readingsAdded != size)
            state.SkipWithError("merge failed");
        record("merge", Clock::now() - start, state);
    }
}
BENCHMARK(BM_Merge)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_BareInsert(benchmark::State &state)
{
    const QString backup = backupOfOther();
    for (auto _ : state) {
        const QString here = copyOf(store(1));
        const auto start = Clock::now();
        sqlite3 *db = nullptr;
        sqlite3_open(QFile::encodeName(here).constData(), &db);
        sqlite3_exec(db, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
        const QByteArray attach = "ATTACH '" + QFile::encodeName(backup) + "' AS b";
        sqlite3_exec(db, attach.constData(), nullptr, nullptr, nullptr);
        const int rc = sqlite3_exec(db,
            "INSERT INTO readings SELECT id, valueMgdl, date, mealContextRaw, carbs, insulin, medication, "
            "notes, fromHealthKit FROM b.readings AS r WHERE NOT EXISTS "
            "(SELECT 1 FROM main.readings AS h WHERE h.id = r.id)",
            nullptr, nullptr, nullptr);
        sqlite3_close(db);
        if (rc != SQLITE_OK)
            state.SkipWithError("insert failed");
        record("bare insert", Clock::now() - start, state);
    }
}
BENCHMARK(BM_BareInsert)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// The longest gap between two ticks of a 1 ms timer on this thread while `run` goes on and until
// `done` holds, in ms.
double longestStall(const std::function<void()> &run, const std::function<bool()> &done)
{
    QElapsedTimer clock;
    qint64 last = 0;
    double longest = 0;
    QTimer timer;
    timer.setInterval(1);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, double(now - last) / 1e6);
        last = now;
    });
    clock.start();
    timer.start();
    run();
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return std::max(longest, double(clock.nsecsElapsed() - last) / 1e6);
}

// A merged store of twice `size` readings read back into a readings list: in the background, as
// the restore sheet does it, and on the GUI thread, for comparison.
void BM_MergeReadBack(benchmark::State &state)
{
    const QString here = copyOf(store(1));
    Backup::MergeResult result;
    if (!Backup::merge(backupOfOther(), sourcesOf(here), {}, &result))
        state.SkipWithError("merge failed");
    auto merged = ReadingStore::open(here);
    ReadingsModel readings(*merged);
    for (auto _ : state) {
        bool finished = false;
        const auto start = Clock::now();
        const double stall = longestStall(
            [&] { readings.reloadFromStoreInBackground(nullptr, [&](bool) { finished = true; }); },
            [&] { return finished; });
        record("read back", Clock::now() - start, state);
        if (!best.count("read back stall") || stall < best["read back stall"])
            best["read back stall"] = stall;
        const double onThread = longestStall([&] { readings.reloadFromStore(); }, [] { return true; });
        if (!best.count("read back on the GUI thread") || onThread < best["read back on the GUI thread"])
            best["read back on the GUI thread"] = onThread;
    }
    state.counters["rows"] = double(readings.count());
}
BENCHMARK(BM_MergeReadBack)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    auto ratio = [](const char *a, const char *b) {
        return best.count(a) && best.count(b) && best[b] > 0 ? best[a] / best[b] : 0.0;
    };
    std::printf(
        "backups, backup of %d readings: %.0f ms, %.2fx sqlite3 .backup (%.0f ms) (target at most 2x)\n",
        size, best["backup"], ratio("backup", "sqlite3 .backup"), best["sqlite3 .backup"]);
    std::printf(
        "backups, merge of %d readings into %d others: %.0f ms, %.2fx a bare insert (%.0f ms) (target at "
        "most 2x)\n",
        size, size, best["merge"], ratio("merge", "bare insert"), best["bare insert"]);
    std::printf(
        "backups, the merged %d readings read back in %.0f ms: longest GUI-thread stall %.1f ms (target at "
        "most 16 ms; read on the GUI thread instead: %.1f ms)\n",
        2 * size, best["read back"], best["read back stall"], best["read back on the GUI thread"]);
    return 0;
}
