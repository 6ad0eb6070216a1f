// Start-up of the app, timed from outside as a user meets it: a new process each run, offscreen,
// until its first frame is on screen.
//  - cold start to the splash's first frame, next to the smallest Qt Quick window started the same way
//  - with 100,000 readings stored, start to the first frame of the main tabs (the splash skipped)
#include "data/readingstore.h"
#include "platform/keyvaluesuite.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QUuid>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int runs = 10;

// Wall time of one run of the program, in milliseconds; negative when it failed.
double timeRun(const QString &program, const QStringList &arguments, const QString &dataHome)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.remove(QStringLiteral("SEED_DEMO"));
    env.remove(QStringLiteral("SCREENSHOT_TAB"));
    if (!dataHome.isEmpty())
        env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return -1;
    return double(timer.nsecsElapsed()) / 1e6;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Runs the program `runs` times (after one untimed run that warms the file cache and makes the
// profile's files) and returns the median; each run gets the data folder from `dataHome`.
double medianRun(benchmark::State &state, const QString &program, const QStringList &arguments,
    const std::function<QString()> &dataHome = {})
{
    QList<double> times;
    for (int i = 0; i <= runs; ++i) {
        const double ms = timeRun(program, arguments, dataHome ? dataHome() : QString());
        if (ms < 0) {
            state.SkipWithError("the program did not start or did not quit after its first frame");
            return -1;
        }
        if (i > 0)
            times.append(ms);
    }
    return median(times);
}

void BM_ColdStartToSplash(benchmark::State &state)
{
    QTemporaryDir scratch;
    const QString profile = scratch.filePath(QStringLiteral("profile"));
    int fresh = 0;
    const auto freshProfile = [&] { return scratch.filePath(QStringLiteral("first-%1").arg(fresh++)); };
    for (auto _ : state) {
        // An installed app: its files exist (the untimed first run makes them).
        const double app = medianRun(state, QStringLiteral(TIVANEL_APP),
            { QStringLiteral("--quit-after-first-frame") }, [&] { return profile; });
        const double window = medianRun(state, QStringLiteral(MINIMAL_WINDOW), {});
        // The very first launch also creates every file, each synced to disk.
        const double first = medianRun(
            state, QStringLiteral(TIVANEL_APP), { QStringLiteral("--quit-after-first-frame") }, freshProfile);
        if (app < 0 || window < 0 || first < 0)
            return;
        state.SetIterationTime(app / 1000);
        state.counters["app_ms"] = app;
        state.counters["minimal_window_ms"] = window;
        state.counters["ratio"] = app / window;
        state.counters["first_launch_ms"] = first;
        std::printf("cold start to the splash's first frame (median of %d): app %.1f ms, minimal Qt Quick "
                    "window %.1f ms, ratio %.2f (target under 2); first launch on an empty profile %.1f ms\n",
            runs, app, window, app / window, first);
    }
}

// A profile with `count` readings over the last 90 days and onboarding done.
bool makeProfile(const QString &dataHome, int count)
{
    std::unique_ptr<ReadingStore> store
        = ReadingStore::open(dataHome + QStringLiteral("/tivanel/readings.sqlite"));
    std::unique_ptr<SqliteKeyValueSuite> defaults
        = SqliteKeyValueSuite::open(dataHome + QStringLiteral("/tivanel/defaults.sqlite"));
    if (!store || !defaults || !defaults->setBool(QStringLiteral("onboarded"), true))
        return false;
    QList<GlucoseReading> readings;
    readings.reserve(count);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QRandomGenerator random(42);
    for (int i = 0; i < count; ++i) {
        GlucoseReading r;
        r.id = QUuid::createUuid();
        r.valueMgdl = 60 + random.bounded(200);
        r.date = now.addSecs(-qint64(i) * 90 * 24 * 3600 / count - 60);
        readings.append(r);
    }
    return store->insert(readings);
}

void BM_MainTabsWith100kReadings(benchmark::State &state)
{
    QTemporaryDir scratch;
    const QString dataHome = scratch.filePath(QStringLiteral("data"));
    if (!makeProfile(dataHome, 100000)) {
        state.SkipWithError("could not build the profile");
        return;
    }
    for (auto _ : state) {
        const double ms = medianRun(state, QStringLiteral(TIVANEL_APP),
            { QStringLiteral("--first-frame-of=main") }, [&] { return dataHome; });
        if (ms < 0)
            return;
        state.SetIterationTime(ms / 1000);
        state.counters["main_tabs_ms"] = ms;
        std::printf(
            "100,000 readings, start to the main tabs' first frame (median of %d): %.1f ms (target 500)\n",
            runs, ms);
    }
}

} // namespace

BENCHMARK(BM_ColdStartToSplash)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainTabsWith100kReadings)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
