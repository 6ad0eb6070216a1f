// The Home screen with 500,000 readings stored, five minutes apart (a sensor's pace, nearly five
// years, so every day has readings and the streak runs the whole way back; the values drift as a
// sensor's do):
// - its redraw after a store change: every figure, the chart's window and the three recent rows,
//   as the readings model's change signal sets them off (target: under 4 ms), for each chart range;
// - switching Day / Week / Month: the chart's window, the new chart built and the frame drawn
//   with it (target: under 16 ms).
// Times are the processor time of the GUI thread, so other work on the machine does not count.

#include "benchstage.h"
#include "data/readingsmodel.h"
#include "insights/glucoselinechart.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>

namespace {

using bench::threadCpuMs;

constexpr int storedReadings = 500'000;
const char *const rangeNames[] = { "Day", "Week", "Month" };

// One app profile in a scratch folder with its store filled once, and the Home screen in a window.
struct Stage {
    bench::AppProfile profile { "bench_home" };
    bench::ScreenWindow screen { "bench_home", profile.context(), profile.theme() };
    QQuickItem *home = nullptr;
    QObject *chartModel = nullptr;
    QObject *homeModel = nullptr;

    Stage()
    {
        profile.fill(bench::driftingReadings(storedReadings, QDateTime::currentDateTimeUtc().addSecs(-120)));
        home = screen.show("qrc:/qt/qml/Tivanel/Insights/HomeView.qml");
        chartModel = findItem(home, QStringLiteral("homeChartCard"))->property("model").value<QObject *>();
        homeModel = home->property("model").value<QObject *>();
        frame();
    }

    void frame() const { screen.frame(); }
    void setRange(int range) const { chartModel->setProperty("range", range); }
    [[nodiscard]] int chartCount() const
    {
        QQuickItem *chart = findItem(home, QStringLiteral("homeChart"));
        return chart ? chart->property("count").toInt() : 0;
    }
};

Stage &stage()
{
    static Stage s;
    return s;
}

// Printed at the end next to their targets.
bench::Targets results;

// Home's redraw after a store change with the chart on a range: what the readings model's change
// signal sets off (both models recomputed, the bindings and the three rows updated), then the
// frame drawn with it, counted apart.
void BM_HomeRedrawAfterStoreChange(benchmark::State &state)
{
    Stage &s = stage();
    const int range = int(state.range(0));
    s.setRange(range);
    s.frame();
    ReadingsModel *readings = s.profile.context()->readings();
    double redraws = 0, frames = 0;
    for (auto _ : state) {
        const double start = threadCpuMs();
        emit readings->readingsChanged();
        const double redrawn = threadCpuMs();
        s.frame();
        frames += threadCpuMs() - redrawn;
        redraws += redrawn - start;
        state.SetIterationTime((redrawn - start) / 1e3);
    }
    const double n = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    results.record(std::string("redraw after a store change, chart on ") + rangeNames[range], redraws / n, 4);
    state.counters["readings"] = double(readings->count());
    state.counters["chart_points"] = double(s.chartCount());
    state.counters["frame_cpu_ms"] = frames / n;
    state.SetLabel(rangeNames[range]);
}
BENCHMARK(BM_HomeRedrawAfterStoreChange)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->UseManualTime()
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);

// The home model's part of a redraw alone: greeting, date, streak, latest, tiles and recent rows.
void BM_HomeFiguresAlone(benchmark::State &state)
{
    Stage &s = stage();
    for (auto _ : state) {
        const double start = threadCpuMs();
        QMetaObject::invokeMethod(s.homeModel, "refresh");
        state.SetIterationTime((threadCpuMs() - start) / 1e3);
    }
    state.counters["streak"] = s.homeModel->property("streak").toDouble();
}
BENCHMARK(BM_HomeFiguresAlone)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

// The chart card's part of a redraw alone, on each range: the window's points handed to the chart.
void BM_HomeChartWindowAlone(benchmark::State &state)
{
    Stage &s = stage();
    s.setRange(int(state.range(0)));
    s.frame();
    for (auto _ : state) {
        const double start = threadCpuMs();
        QMetaObject::invokeMethod(s.chartModel, "refresh");
        state.SetIterationTime((threadCpuMs() - start) / 1e3);
    }
    state.counters["chart_points"] = double(s.chartCount());
    state.SetLabel(rangeNames[state.range(0)]);
}
BENCHMARK(BM_HomeChartWindowAlone)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->UseManualTime()
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);

// Switching to a range from the one before it: the window recomputed, the new chart built (its
// reveal starts over) and the first frame drawn with it.
void BM_HomeSwitchRange(benchmark::State &state)
{
    Stage &s = stage();
    const int target = int(state.range(0));
    const int from = (target + 2) % 3;
    double builds = 0, frames = 0;
    for (auto _ : state) {
        s.setRange(from);
        s.frame();
        const double start = threadCpuMs();
        s.setRange(target);
        const double built = threadCpuMs();
        s.frame();
        const double drawn = threadCpuMs();
        builds += built - start;
        frames += drawn - built;
        state.SetIterationTime((drawn - start) / 1e3);
    }
    const double n = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["chart_points"] = double(s.chartCount());
    state.counters["build_cpu_ms"] = builds / n;
    state.counters["frame_cpu_ms"] = frames / n;
    state.SetLabel(std::string(rangeNames[from]) + " to " + rangeNames[target]);
    results.record(std::string("switch from ") + rangeNames[from] + " to " + rangeNames[target]
            + ", new chart and its frame",
        (builds + frames) / n, 16);
}
BENCHMARK(BM_HomeSwitchRange)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->UseManualTime()
    ->Iterations(60)
    ->Unit(benchmark::kMillisecond);

// One frame of the reveal that follows a switch, halfway: the line cut at half its length and
// every dot half transparent, over the whole screen.
void BM_HomeRevealFrame(benchmark::State &state)
{
    Stage &s = stage();
    const int range = int(state.range(0));
    s.setRange(range);
    s.frame();
    auto *chart = qobject_cast<GlucoseLineChart *>(findItem(s.home, QStringLiteral("homeChart")));
    if (!chart) {
        state.SkipWithError("no chart");
        return;
    }
    double frames = 0;
    for (auto _ : state) {
        chart->setProgress(0.5);
        const double start = threadCpuMs();
        s.frame();
        const double ms = threadCpuMs() - start;
        frames += ms;
        state.SetIterationTime(ms / 1e3);
        chart->setProgress(0.49);
    }
    const double n = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["chart_points"] = double(chart->count());
    state.SetLabel(rangeNames[range]);
    results.record(
        std::string("a frame of the reveal halfway, chart on ") + rangeNames[range], frames / n, 16);
}
BENCHMARK(BM_HomeRevealFrame)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->UseManualTime()
    ->Iterations(60)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return bench::runQuick(argc, argv, [] { results.print("home", " of processor time"); });
}
