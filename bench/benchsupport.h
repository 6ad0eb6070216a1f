#pragma once

// What the benchmarks share: the clock and the medians they report, the figures they print next
// to their targets, their scratch folders and the readings they fill a store with.

#include "data/readingsmodel.h"

#include <QDir>
#include <QRandomGenerator>
#include <QUuid>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>
#include <vector>

namespace bench {

// This thread's processor time in milliseconds: what the work costs, without the waits for a busy
// machine.
inline double threadCpuMs()
{
    timespec ts {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

inline double median(std::vector<double> samples)
{
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

// The medians of one measure, in milliseconds: wall time, and this thread's processor time (a
// busy machine adds waits to the first).
struct Medians {
    double wall = 0;
    double cpu = 0;
};

// Times `run` after `prepare` (untimed) in each iteration; the iteration's time is its wall time.
template <typename Prepare, typename Run> Medians timeRuns(benchmark::State &state, Prepare prepare, Run run)
{
    std::vector<double> wall, cpu;
    for (auto _ : state) {
        prepare();
        const double cpuStart = threadCpuMs();
        const auto start = std::chrono::steady_clock::now();
        run();
        const double seconds
            = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cpu.push_back(threadCpuMs() - cpuStart);
        state.SetIterationTime(seconds);
        wall.push_back(seconds * 1e3);
    }
    return { median(wall), median(cpu) };
}

// Figures in milliseconds, printed after the library's report next to their targets, by name.
class Targets
{
public:
    void record(const std::string &name, double ms, double target) { m_figures[name] = { ms, target }; }

    // One line a figure: "`subject`, name: 1.23 ms`kind` (target under 16 ms)".
    void print(const char *subject, const char *kind = "") const
    {
        for (const auto &[name, figure] : m_figures)
            std::printf("%s, %s: %.2f ms%s (target under %.0f ms)\n", subject, name.c_str(), figure.first,
                kind, figure.second);
    }

private:
    std::map<std::string, std::pair<double, double>> m_figures;
};

// Ends the run: figures over a stage that could not be built would mean nothing.
[[noreturn]] inline void fail(const char *bench, const QString &why)
{
    std::fprintf(stderr, "%s: %s\n", bench, qPrintable(why));
    std::exit(1);
}

// A scratch folder for `bench`, under XDG_DATA_HOME when set (make bench points it at one).
inline QString scratchTemplate(const char *bench)
{
    const QString base = qEnvironmentVariableIsSet("XDG_DATA_HOME") ? qEnvironmentVariable("XDG_DATA_HOME")
                                                                    : QDir::tempPath();
    QDir().mkpath(base);
    return base + QStringLiteral("/%1-XXXXXX").arg(QString::fromLatin1(bench).replace(u'_', u'-'));
}

// Readings at a sensor's pace, five minutes apart back from `end`, whose values drift as a
// sensor's do: a few mg/dL from one reading to the next, between 45 and 300. Every seventh has a
// meal context.
inline QList<GlucoseReading> driftingReadings(int count, const QDateTime &end)
{
    QRandomGenerator random(7);
    QList<GlucoseReading> readings;
    readings.reserve(count);
    double value = 120;
    for (int i = 0; i < count; ++i) {
        value = std::clamp(value + double(random.bounded(13)) - 6, 45.0, 300.0);
        GlucoseReading r;
        r.id = QUuid::createUuid();
        r.valueMgdl = value;
        r.date = end.addSecs(-qint64(i) * 300);
        if (i % 7 == 0)
            r.setMealContext(allMealContexts[i % 6]);
        readings.append(r);
    }
    return readings;
}

// Readings five minutes apart back from `end`, each up to a minute early, with values anywhere
// from 55 to 255 mg/dL; six in ten have a meal context. With `details`, some also have what a
// person adds by hand: carbs and insulin (one in ten), a note (one in twenty), a medication (one
// in thirty).
inline QList<GlucoseReading> scatteredReadings(
    int count, const QDateTime &end, quint32 seed, bool details = false)
{
    QRandomGenerator random(seed);
    QList<GlucoseReading> readings;
    readings.reserve(count);
    for (int i = 0; i < count; ++i) {
        GlucoseReading r;
        r.id = QUuid::createUuid();
        r.valueMgdl = 55 + random.bounded(200) + random.bounded(10) / 10.0;
        r.date = end.addSecs(-qint64(i) * 300 - random.bounded(60));
        const int meal = random.bounded(10);
        if (meal < 6)
            r.setMealContext(allMealContexts[meal]);
        if (details) {
            if (meal == 2) {
                r.carbs = 25 + random.bounded(40);
                r.insulin = 2 + random.bounded(9) / 2.0;
            }
            if (random.bounded(20) == 0)
                r.notes = QStringLiteral("felt shaky after the walk, had juice");
            if (random.bounded(30) == 0)
                r.medication = QStringLiteral("Metformin, 500 mg");
        }
        readings.append(r);
    }
    return readings;
}

} // namespace bench
