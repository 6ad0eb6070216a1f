// The Home screen with 500,000 readings stored, five minutes apart (a sensor's pace, nearly five
// years, so every day has readings and the streak runs the whole way back; the values drift as a
// sensor's do):
// - its redraw after a store change: every figure, the chart's window and the three recent rows,
//   as the readings model's change signal sets them off (target: under 4 ms), for each chart range;
// - switching Day / Week / Month: the chart's window, the new chart built and the frame drawn
//   with it (target: under 16 ms).
// Times are the processor time of the GUI thread, so other work on the machine does not count.

#include "app/appservices.h"
#include "app/qmlmodules.h"
#include "data/readingsmodel.h"
#include "fixedappearance.h"
#include "insights/glucoselinechart.h"
#include "platform/fonts.h"
#include "ui/appcontext.h"
#include "ui/appqml.h"
#include "ui/theme.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>

namespace {

constexpr int storedReadings = 500'000;
const char *const rangeNames[] = { "Day", "Week", "Month" };

double threadCpuMs()
{
    timespec ts {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

QString scratchTemplate()
{
    const QString base = qEnvironmentVariableIsSet("XDG_DATA_HOME") ? qEnvironmentVariable("XDG_DATA_HOME")
                                                                    : QDir::tempPath();
    QDir().mkpath(base);
    return base + QStringLiteral("/bench-home-XXXXXX");
}

// One app profile in a scratch folder with its store filled once, and the Home screen in a window.
struct Stage {
    QTemporaryDir dir { scratchTemplate() };
    FixedAppearance appearance { false };
    std::unique_ptr<AppServices> services;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    QQuickItem *home = nullptr;
    QObject *chartModel = nullptr;
    QObject *homeModel = nullptr;

    Stage()
    {
        AppServices::Paths paths;
        paths.readingStore = dir.filePath(QStringLiteral("readings.sqlite"));
        paths.standardSuite = dir.filePath(QStringLiteral("defaults.sqlite"));
        paths.groupSuite = dir.filePath(QStringLiteral("group.sqlite"));
        paths.notificationStore = dir.filePath(QStringLiteral("notifications.sqlite"));
        services = std::make_unique<AppServices>(paths, &appearance);
        if (!services->storeOpened()) {
            std::fprintf(stderr, "bench_home: no store in %s\n", qPrintable(dir.path()));
            std::exit(1);
        }

        QRandomGenerator random(7);
        QList<GlucoseReading> readings;
        readings.reserve(storedReadings);
        const QDateTime end = QDateTime::currentDateTimeUtc().addSecs(-120);
        // A sensor's values drift: a few mg/dL from one reading to the next, between 45 and 300.
        double value = 120;
        for (int i = 0; i < storedReadings; ++i) {
            value = std::clamp(value + double(random.bounded(13)) - 6, 45.0, 300.0);
            GlucoseReading r;
            r.id = QUuid::createUuid();
            r.valueMgdl = value;
            r.date = end.addSecs(-qint64(i) * 300);
            if (i % 7 == 0)
                r.setMealContext(allMealContexts[i % 6]);
            readings.append(r);
        }
        if (!services->context()->readings()->insert(readings)) {
            std::fprintf(stderr, "bench_home: could not fill the store\n");
            std::exit(1);
        }

        registerAppSingletons(services->context(), services->theme());
        engine = std::make_unique<QQmlEngine>();
        addTivanelImportPath(*engine);
        QQmlComponent component(
            engine.get(), QUrl(QStringLiteral("qrc:/qt/qml/Tivanel/Insights/HomeView.qml")));
        home = qobject_cast<QQuickItem *>(component.create());
        if (!home) {
            std::fprintf(stderr, "bench_home: %s\n", qPrintable(component.errorString()));
            std::exit(1);
        }
        window = std::make_unique<QQuickWindow>();
        window->resize(390, 844);
        home->setParentItem(window->contentItem());
        home->setSize(QSizeF(390, 844));
        window->show();
        chartModel = find(home, QStringLiteral("homeChartCard"))->property("model").value<QObject *>();
        homeModel = home->property("model").value<QObject *>();
        frame();
    }

    void frame() const
    {
        const QImage image = window->grabWindow();
        benchmark::DoNotOptimize(image.constBits());
    }

    void setRange(int range) const { chartModel->setProperty("range", range); }
    [[nodiscard]] int chartCount() const
    {
        QQuickItem *chart = find(home, QStringLiteral("homeChart"));
        return chart ? chart->property("count").toInt() : 0;
    }

    // Delegates are items of the scene, not QObject children: search the item tree.
    static QQuickItem *find(QQuickItem *item, const QString &name)
    {
        if (item->objectName() == name)
            return item;
        for (QQuickItem *child : item->childItems()) {
            if (QQuickItem *found = find(child, name))
                return found;
        }
        return nullptr;
    }
};

Stage &stage()
{
    static Stage s;
    return s;
}

// Printed at the end next to their targets.
std::map<std::string, std::pair<double, double>> results;

// Home's redraw after a store change with the chart on a range: what the readings model's change
// signal sets off (both models recomputed, the bindings and the three rows updated), then the
// frame drawn with it, counted apart.
void BM_HomeRedrawAfterStoreChange(benchmark::State &state)
{
    Stage &s = stage();
    const int range = int(state.range(0));
    s.setRange(range);
    s.frame();
    ReadingsModel *readings = s.services->context()->readings();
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
    results[std::string("redraw after a store change, chart on ") + rangeNames[range]] = { redraws / n, 4 };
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
    results[std::string("switch from ") + rangeNames[from] + " to " + rangeNames[target]
        + ", new chart and its frame"]
        = { (builds + frames) / n, 16 };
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
    auto *chart = qobject_cast<GlucoseLineChart *>(Stage::find(s.home, QStringLiteral("homeChart")));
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
    results[std::string("a frame of the reveal halfway, chart on ") + rangeNames[range]] = { frames / n, 16 };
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
    // No GPU on the machines this runs on: the software scene graph draws the frame.
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    Fonts::load();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const auto &[name, figure] : results)
        std::printf("home, %s: %.2f ms of processor time (target under %.0f ms)\n", name.c_str(),
            figure.first, figure.second);
    return 0;
}
