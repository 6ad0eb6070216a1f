// Settings with 500,000 readings stored, five minutes apart:
// - "Delete all data": from the alert's Delete to an empty list, the widget snapshot written to
//   disk and the next frame of the screen drawn (target: under 1 s, wall-clock time, as it includes
//   the store's commit and the snapshot's fsyncs);
// - changing the unit: every figure of the tab on screen recomputed and its frame drawn, for the
//   Home, Insights and Settings tabs (target: one 16 ms frame of work, processor time of the GUI
//   thread).

#include "benchstage.h"
#include "data/appsettings.h"
#include "data/readingsmodel.h"
#include "settings/settingsmodel.h"
#include "widgetbridge/snapshotwriter.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickItem>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

using bench::threadCpuMs;

constexpr int storedReadings = 500'000;
const char *const tabNames[] = { "Home", "History", "Insights", "Settings" };

// One app profile in a scratch folder and the main tabs in a window.
struct Stage {
    bench::AppProfile profile { "bench_settings" };
    bench::ScreenWindow screen { "bench_settings", profile.context(), profile.theme() };
    QQuickItem *main = nullptr;
    QObject *controller = nullptr;
    QList<GlucoseReading> readings
        = bench::driftingReadings(storedReadings, QDateTime::currentDateTimeUtc().addSecs(-120));

    Stage()
    {
        profile.context()->settings()->setHasCompletedOnboarding(true);
        fill();
        main = screen.show("qrc:/qt/qml/Tivanel/App/MainTabView.qml");
        controller = main->property("controller").value<QObject *>();
        frame();
    }

    void fill() const { profile.fill(readings); }

    void selectTab(int tab)
    {
        QMetaObject::invokeMethod(controller, "selectTab", Q_ARG(int, tab));
        frame();
    }

    void frame() const { screen.frame(); }

    [[nodiscard]] SettingsModel *settingsModel() const
    {
        auto *tab = main->property("tabContent").value<QQuickItem *>();
        return tab ? tab->property("model").value<SettingsModel *>() : nullptr;
    }
};

// Built on first use; the process ends with it, after the figures are out.
std::unique_ptr<Stage> theStage;

Stage &stage()
{
    if (!theStage)
        theStage = std::make_unique<Stage>();
    return *theStage;
}

// Printed at the end next to their targets.
bench::Targets results;

void BM_DeleteAllData(benchmark::State &state)
{
    Stage &s = stage();
    s.selectTab(3);
    SettingsModel *model = s.settingsModel();
    if (!model) {
        state.SkipWithError("no settings screen");
        return;
    }
    ReadingsModel *readings = s.profile.context()->readings();
    SnapshotWriter &writer = s.profile.context()->snapshotWriter();
    double total = 0, worst = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (readings->count() == 0)
            s.fill();
        writer.flush();
        s.frame();
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        const bool ok = model->deleteAllData();
        writer.flush();
        s.frame();
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        if (!ok || readings->count() != 0) {
            state.SkipWithError("the delete failed");
            return;
        }
        total += ms;
        worst = std::max(worst, ms);
        state.SetIterationTime(ms / 1e3);
    }
    const double n = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["readings_deleted"] = storedReadings;
    state.counters["worst_ms"] = worst;
    results.record(
        "delete all data over 500,000 readings, to an empty list, snapshot on disk and a frame (wall)",
        total / n, 1000);
}
BENCHMARK(BM_DeleteAllData)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_UnitChange(benchmark::State &state)
{
    Stage &s = stage();
    if (s.profile.context()->readings()->count() == 0)
        s.fill();
    const int tab = int(state.range(0));
    s.selectTab(tab);
    AppSettings *settings = s.profile.context()->settings();
    double changes = 0, frames = 0;
    bool mmol = settings->unit() == GlucoseUnit::mmolL;
    for (auto _ : state) {
        mmol = !mmol;
        const double start = threadCpuMs();
        settings->setUnit(mmol ? GlucoseUnit::mmolL : GlucoseUnit::mgdL);
        const double changed = threadCpuMs();
        s.frame();
        const double drawn = threadCpuMs();
        changes += changed - start;
        frames += drawn - changed;
        state.SetIterationTime((drawn - start) / 1e3);
    }
    const double n = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["readings"] = double(s.profile.context()->readings()->count());
    state.counters["recompute_cpu_ms"] = changes / n;
    state.counters["frame_cpu_ms"] = frames / n;
    state.SetLabel(tabNames[tab]);
    results.record(std::string("unit change with the ") + tabNames[tab] + " tab open, figures and its frame",
        (changes + frames) / n, 16);
}
BENCHMARK(BM_UnitChange)
    ->Arg(0)
    ->Arg(2)
    ->Arg(3)
    ->UseManualTime()
    ->Iterations(60)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return bench::runQuick(argc, argv, [] {
        results.print("settings");
        // The scene is not torn down: Qt's teardown of a live window at exit is not what is measured
        // here, and under the offscreen platform it reaches the font cache after it has gone.
        std::fflush(stdout);
        std::_Exit(0);
    });
}
