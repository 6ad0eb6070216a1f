// Importing 500,000 Clarity-shaped rows (five-minute EGVs) into a store that already holds 500,000
// readings, next to a bare sqlite3 `.import` of the same rows into a copy of that store (a table of
// the readings' shape with the same indexes), measured side by side in one run:
// - whole import (read, plan, commit), wall time: target at most 3x the bare .import;
// - how long the commit holds the store's write lock, as another writer sees it (the longest
//   stretch in which `BEGIN IMMEDIATE` from a second connection is refused): target at most 2 s;
// - resident memory growth of the importing process (peak over its start): target at most 64 MiB.
// The import runs in a forked child so that its peak is its own.

#include "data/readingstore.h"
#include "imports/importer.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <poll.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int rows = 500'000;

qint64 statusKb(const char *key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(qsizetype(qstrlen(key))).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// Tries to take the store's write lock every millisecond until `doneFd` becomes readable, as a
// save from the app would (without waiting); returns the longest stretch it was refused, in ms.
double longestRefusal(const QString &store, int doneFd)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(store).constData(), &db, SQLITE_OPEN_READWRITE, nullptr)
        != SQLITE_OK) {
        sqlite3_close(db);
        return -1;
    }
    sqlite3_busy_timeout(db, 0);
    QElapsedTimer clock;
    clock.start();
    qint64 refusedSince = -1;
    qint64 longest = 0;
    pollfd done { doneFd, POLLIN, 0 };
    while (::poll(&done, 1, 1) == 0) {
        const qint64 now = clock.nsecsElapsed();
        if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK) {
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            refusedSince = -1;
        } else if (refusedSince < 0) {
            refusedSince = now;
        } else {
            longest = std::max(longest, now - refusedSince);
        }
    }
    sqlite3_close(db);
    return double(longest) / 1e6;
}

struct ChildResult {
    double totalMs = 0;
    double commitMs = 0; // the whole commit() call, ids and checkpoint included
    qint64 growthKb = 0;
    qint64 added = 0;
};

void BM_Import500kInto500k(benchmark::State &state)
{
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/bench-import-XXXXXX"));
    const QString ours = dir.filePath(QStringLiteral("ours.sqlite"));
    const QString bare = dir.filePath(QStringLiteral("bare.sqlite"));
    const QString clarity = dir.filePath(QStringLiteral("clarity.csv"));
    const QString shaped = dir.filePath(QStringLiteral("shaped.csv"));
    const QDateTime start(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC);
    {
        // The store: 500,000 readings before the file's first row.
        auto store = ReadingStore::open(ours);
        QList<GlucoseReading> stored;
        stored.reserve(rows);
        for (int i = 0; i < rows; ++i) {
            GlucoseReading r;
            r.id = QUuid::createUuid();
            r.valueMgdl = 60 + i % 250;
            r.date = start.addSecs(-qint64(i + 1) * 300);
            stored.append(r);
        }
        if (!store || !store->insert(stored)) {
            state.SkipWithError("cannot seed the store");
            return;
        }
    }
    QProcess::execute(
        QStringLiteral("sqlite3"), { ours, QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE);") });
    QFile::copy(ours, bare);
    {
        QFile a(clarity);
        QFile b(shaped);
        if (!a.open(QIODevice::WriteOnly) || !b.open(QIODevice::WriteOnly)) {
            state.SkipWithError("cannot write the files");
            return;
        }
        a.write(
            "Index,Timestamp (YYYY-MM-DDThh:mm:ss),Event Type,Event Subtype,Patient Info,Device Info,"
            "Source Device ID,Glucose Value (mg/dL),Insulin Value (u),Carb Value (grams),Duration (hh:mm:ss),"
            "Glucose Rate of Change (mg/dL/min),Transmitter Time (Long Integer),Transmitter ID\n");
        QByteArray chunkA;
        QByteArray chunkB;
        for (int i = 0; i < rows; ++i) {
            const QDateTime t = start.addSecs(qint64(i) * 300);
            const QByteArray value = QByteArray::number(60 + (i * 7) % 250);
            chunkA += QByteArray::number(i + 1) + ',' + t.toString(Qt::ISODate).toLatin1().left(19)
                + ",EGV,,,," + "\"Android G6\"," + value + ",,,,," + QByteArray::number(i * 300)
                + ",8XXXXX\n";
            chunkB += QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper().toLatin1() + ',' + value
                + ',' + QByteArray::number(t.toSecsSinceEpoch()) + ",,,,,,0\n";
            if (chunkA.size() > (1 << 20)) {
                a.write(chunkA);
                b.write(chunkB);
                chunkA.clear();
                chunkB.clear();
            }
        }
        a.write(chunkA);
        b.write(chunkB);
    }

    for (auto _ : state) {
        // Ours, in a child of its own.
        int fds[2];
        if (::pipe(fds) != 0) {
            state.SkipWithError("pipe");
            return;
        }
        QElapsedTimer wall;
        wall.start();
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(fds[0]);
            QFile clear(QStringLiteral("/proc/self/clear_refs"));
            if (clear.open(QIODevice::WriteOnly))
                clear.write("5"); // the peak starts again from here
            clear.close();
            const qint64 rss0 = statusKb("VmRSS:");
            ChildResult r;
            QElapsedTimer t;
            t.start();
            auto importer = Importer::open(ours);
            if (importer && importer->read(clarity)
                && importer->plan(ImportChoices { QTimeZone("UTC"), {} })) {
                QElapsedTimer c;
                c.start();
                const std::optional<qint64> id = importer->commit();
                r.commitMs = double(c.nsecsElapsed()) / 1e6;
                r.added = id ? importer->summary().counts.added : -1;
            }
            r.totalMs = double(t.nsecsElapsed()) / 1e6;
            r.growthKb = statusKb("VmHWM:") - rss0;
            (void)!::write(fds[1], &r, sizeof r);
            ::_exit(0);
        }
        ::close(fds[1]);
        const double lockMs = longestRefusal(ours, fds[0]);
        ChildResult r;
        const bool got = ::read(fds[0], &r, sizeof r) == ssize_t(sizeof r);
        ::close(fds[0]);
        ::waitpid(child, nullptr, 0);
        if (!got || r.added != rows) {
            state.SkipWithError("the import failed");
            return;
        }
        // The bare .import of the same rows.
        QElapsedTimer b;
        b.start();
        const int rc = QProcess::execute(QStringLiteral("sqlite3"),
            { bare, QStringLiteral("PRAGMA synchronous = FULL;"),
                QStringLiteral(".import --csv ") + shaped + QStringLiteral(" readings") });
        const double bareMs = double(b.nsecsElapsed()) / 1e6;
        if (rc != 0) {
            state.SkipWithError("sqlite3 .import failed");
            return;
        }
        state.counters["ours_ms"] = r.totalMs;
        state.counters["bare_ms"] = bareMs;
        state.counters["ratio"] = r.totalMs / bareMs;
        state.counters["lock_ms"] = lockMs;
        state.counters["commit_ms"] = r.commitMs;
        state.counters["rss_growth_MiB"] = double(r.growthKb) / 1024.0;
        std::printf("import of 500,000 rows into 500,000: ours %.0f ms / sqlite3 .import %.0f ms = %.2f "
                    "(target at most 3)\n",
            r.totalMs, bareMs, r.totalMs / bareMs);
        std::printf("write lock held by the commit, as another writer saw it: %.0f ms (target at most 2000 "
                    "ms); the whole commit call: %.0f ms\n",
            lockMs, r.commitMs);
        std::printf(
            "resident memory growth: %.1f MiB (target at most 64 MiB)\n", double(r.growthKb) / 1024.0);
    }
}
BENCHMARK(BM_Import500kInto500k)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
