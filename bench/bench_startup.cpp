// Start-up of the app, timed from outside as a user meets it: a new process each run, offscreen,
// until its first frame is on screen.
//  - cold start to the splash's first frame, next to the smallest Qt Quick window started the same way
//  - start to the first frame of the main tabs (the splash skipped) with years of readings stored,
//    next to an empty profile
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
    const QStringList quit { QStringLiteral("--quit-after-first-frame") };
    for (auto _ : state) {
        // The app and the smallest window taken in turn, so that load from other programs falls on
        // both alike; the first round (untimed) warms the file cache and makes the profile's files.
        QList<double> apps, windows;
        for (int i = 0; i <= runs; ++i) {
            const double app = timeRun(QStringLiteral(TIVANEL_APP), quit, profile);
            const double window = timeRun(QStringLiteral(MINIMAL_WINDOW), {}, QString());
            if (app < 0 || window < 0) {
                state.SkipWithError("the program did not start or did not quit after its first frame");
                return;
            }
            if (i > 0) {
                apps.append(app);
                windows.append(window);
            }
        }
        const double app = median(apps);
        const double window = median(windows);
        // The very first launch also creates every file, each synced to disk.
        const double first = medianRun(state, QStringLiteral(TIVANEL_APP), quit, freshProfile);
        if (first < 0)
            return;
        state.SetIterationTime(app / 1000);
        state.counters["app_ms"] = app;
        state.counters["minimal_window_ms"] = window;
        state.counters["ratio"] = app / window;
        state.counters["first_launch_ms"] = first;
        std::printf("cold start to the first frame (median of %d, taken in turn): app %.1f ms, minimal Qt "
                    "Quick window %.1f ms, ratio %.2f (target at most 1.25); first launch on an empty "
                    "profile %.1f ms\n",
            runs, app, window, app / window, first);
    }
}

// How a profile's readings are spread back from now: one every five minutes, as a continuous
// glucose meter logs them (500,000 readings are then close to five years), or all within the
// last 90 days, the densest a profile gets and the worst case for the recent part loaded first.
enum class Spread { EveryFiveMinutes, Last90Days };

// A profile with `count` readings and onboarding done.
bool makeProfile(const QString &dataHome, int count, Spread spread)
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
        const qint64 back
            = spread == Spread::EveryFiveMinutes ? qint64(i) * 300 : qint64(i) * 90 * 24 * 3600 / count;
        r.date = now.addSecs(-back - 60);
        readings.append(r);
    }
    return readings.isEmpty() || store->insert(readings);
}

// Start to the main tabs' first frame (the splash skipped) for several profiles, taken in turn so
// that load from other programs falls on all of them alike; each against the empty profile.
void BM_MainTabsFirstFrame(benchmark::State &state)
{
    struct Profile {
        const char *name;
        int count;
        Spread spread;
        QString dataHome;
        QList<double> times;
    };
    QList<Profile> profiles { { "empty profile", 0, Spread::EveryFiveMinutes, {}, {} },
        { "100,000 readings, one every 5 minutes", 100000, Spread::EveryFiveMinutes, {}, {} },
        { "500,000 readings, one every 5 minutes", 500000, Spread::EveryFiveMinutes, {}, {} },
        { "100,000 readings within 90 days", 100000, Spread::Last90Days, {}, {} } };
    QTemporaryDir scratch;
    for (Profile &profile : profiles) {
        profile.dataHome
            = scratch.filePath(QStringLiteral("data-%1-%2").arg(profile.count).arg(int(profile.spread)));
        if (!makeProfile(profile.dataHome, profile.count, profile.spread)) {
            state.SkipWithError("could not build a profile");
            return;
        }
    }
    for (auto _ : state) {
        for (int i = 0; i <= runs; ++i) {
            for (Profile &profile : profiles) {
                const double ms = timeRun(QStringLiteral(TIVANEL_APP),
                    { QStringLiteral("--first-frame-of=main") }, profile.dataHome);
                if (ms < 0) {
                    state.SkipWithError("the app did not start or did not quit after its first frame");
                    return;
                }
                if (i > 0) // the first run warms the file cache
                    profile.times.append(ms);
            }
        }
        const double empty = median(profiles.first().times);
        state.SetIterationTime(empty / 1000);
        for (const Profile &profile : std::as_const(profiles)) {
            const double ms = median(profile.times);
            std::printf(
                "start to the main tabs' first frame (median of %d), %s: %.1f ms, %.2f times the empty "
                "profile (target at most 1.1)\n",
                runs, profile.name, ms, ms / empty);
            if (profile.count > 0)
                state.counters[QStringLiteral("ratio_%1k_%2")
                                   .arg(profile.count / 1000)
                                   .arg(profile.spread == Spread::EveryFiveMinutes ? QStringLiteral("5min")
                                                                                   : QStringLiteral("90d"))
                                   .toStdString()]
                    = ms / empty;
        }
        state.counters["empty_ms"] = empty;
    }
}

} // namespace

BENCHMARK(BM_ColdStartToSplash)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainTabsFirstFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
