// Backups at 500,000 readings: writing one (its check included) next to the sqlite3 shell's
// .backup of the same store (target: at most 2 times), and merging a backup of 500,000 readings
// into a store of 500,000 others next to a bare INSERT ... SELECT of the same rows where the id is
// not already present (target: at most 2 times).

#include "backups/backup.h"
#include "data/readingstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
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
    return 0;
}
