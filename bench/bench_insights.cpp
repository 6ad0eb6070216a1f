// Switching the Insights tab's range with 500,000 readings stored (target: under 16 ms, one frame).
// Two measures for each range switched to: the model alone (cut the window, recompute every card's
// figures and texts, tell the bindings), and the whole switch on screen (that, then the bindings,
// the layout and one frame drawn). Readings come five minutes apart, a sensor's pace, so the
// 90-day window holds about 26,000 of them.

#include "benchstage.h"
#include "insights/insightsmodel.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>

namespace {

constexpr int storedReadings = 500'000;
const QDateTime fixtureEnd(QDate(2024, 5, 14), QTime(21, 0), Qt::UTC);
const char *const rangeNames[] = { "Week", "Month", "90 days" };

// The store filled once, every reading loaded, the services the screen reads, and a window.
struct Stage {
    bench::FixedClockProfile profile { "bench_insights", fixtureEnd,
        bench::scatteredReadings(storedReadings, fixtureEnd, 7) };
    bench::ScreenWindow screen { "bench_insights", profile.context.get(), &profile.theme };
    QQuickItem *view = screen.show("qrc:/qt/qml/Tivanel/Insights/InsightsView.qml");

    Stage() { frame(); }

    [[nodiscard]] InsightsModel *screenModel() const
    {
        return view->property("model").value<InsightsModel *>();
    }

    void frame() const { screen.frame(); }
};

Stage &stage()
{
    static Stage s;
    return s;
}

std::map<std::pair<std::string, int>, bench::Medians> medians; // by measure and range

// Each iteration first switches to another range, untimed, then times the switch to the target.
template <typename Switch>
void timeSwitches(benchmark::State &state, const char *measure, InsightsModel &model, Switch switchTo)
{
    const int target = int(state.range(0));
    const bench::Medians m = bench::timeRuns(
        state, [&] { switchTo((target + 1) % 3); }, [&] { switchTo(target); });
    medians[{ measure, target }] = m;
    state.counters["switch_cpu_ms"] = m.cpu;
    state.counters["window_readings"] = double(model.summary().readings);
    state.SetLabel(rangeNames[target]);
}

void BM_InsightsSwitch_model(benchmark::State &state)
{
    Stage &s = stage();
    InsightsModel model;
    model.setContext(s.profile.context.get());
    timeSwitches(state, "model", model, [&](int range) { model.setRange(range); });
}
BENCHMARK(BM_InsightsSwitch_model)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_InsightsSwitch_screen(benchmark::State &state)
{
    Stage &s = stage();
    InsightsModel &model = *s.screenModel();
    timeSwitches(state, "screen", model, [&](int range) {
        model.setRange(range);
        s.frame();
    });
}
BENCHMARK(BM_InsightsSwitch_screen)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseManualTime();

// The medians, each range on a line, against the target.
void printSummary()
{
    std::printf("\nSwitching the Insights range with %d readings stored: median wall time, and in brackets\n"
                "this thread's processor time (a busy machine adds waits to the first); target 16 ms\n",
        storedReadings);
    for (int target = 0; target < 3; ++target) {
        const auto model = medians.find({ "model", target });
        const auto screen = medians.find({ "screen", target });
        if (model == medians.end() || screen == medians.end())
            continue;
        std::printf("  to %-8s model %7.3f ms (%7.3f)   model, layout and a frame %7.3f ms (%7.3f)   %s\n",
            rangeNames[target], model->second.wall, model->second.cpu, screen->second.wall,
            screen->second.cpu, screen->second.wall < 16 ? "under 16 ms" : "OVER 16 ms");
    }
}

} // namespace

int main(int argc, char **argv)
{
    return bench::runQuick(argc, argv, printSummary, false);
}
