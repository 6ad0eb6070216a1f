// Settings with 500,000 readings stored, five minutes apart:
// - "Delete all data": from the alert's Delete to an empty list, the widget snapshot written to
//   disk and the next frame of the screen drawn (target: under 1 s, wall-clock time, as it includes
//   the store's commit and the snapshot's fsyncs);
// - changing the unit: every figure of the tab on screen recomputed and its frame drawn, for the
//   Home, Insights and Settings tabs (target: one 16 ms frame of work, processor time of the GUI
//   thread).

#include "app/appservices.h"
#include "app/qmlmodules.h"
#include "data/appsettings.h"
#include "data/readingsmodel.h"
#include "fixedappearance.h"
#include "platform/fonts.h"
#include "settings/settingsmodel.h"
#include "ui/appcontext.h"
#include "ui/appqml.h"
#include "ui/theme.h"
#include "widgetbridge/snapshotwriter.h"

#include <QDir>
#include <QElapsedTimer>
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
const char *const tabNames[] = { "Home", "History", "Insights", "Settings" };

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
    return base + QStringLiteral("/bench-settings-XXXXXX");
}

QList<GlucoseReading> makeReadings()
{
    QRandomGenerator random(7);
    QList<GlucoseReading> readings;
    readings.reserve(storedReadings);
    const QDateTime end = QDateTime::currentDateTimeUtc().addSecs(-120);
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
    return readings;
}

// One app profile in a scratch folder and the main tabs in a window.
struct Stage {
    QTemporaryDir dir { scratchTemplate() };
    FixedAppearance appearance { false };
    std::unique_ptr<AppServices> services;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    QQuickItem *main = nullptr;
    QObject *controller = nullptr;
    QList<GlucoseReading> readings = makeReadings();

    Stage()
    {
        AppServices::Paths paths;
        paths.readingStore = dir.filePath(QStringLiteral("readings.sqlite"));
        paths.standardSuite = dir.filePath(QStringLiteral("defaults.sqlite"));
        paths.groupSuite = dir.filePath(QStringLiteral("group.sqlite"));
        paths.notificationStore = dir.filePath(QStringLiteral("notifications.sqlite"));
        services = std::make_unique<AppServices>(paths, &appearance);
        if (!services->storeOpened()) {
            std::fprintf(stderr, "bench_settings: no store in %s\n", qPrintable(dir.path()));
            std::exit(1);
        }
        services->context()->settings()->setHasCompletedOnboarding(true);
        fill();

        registerAppSingletons(services->context(), services->theme());
        engine = std::make_unique<QQmlEngine>();
        addTivanelImportPath(*engine);
        QQmlComponent component(
            engine.get(), QUrl(QStringLiteral("qrc:/qt/qml/Tivanel/App/MainTabView.qml")));
        main = qobject_cast<QQuickItem *>(component.create());
        if (!main) {
            std::fprintf(stderr, "bench_settings: %s\n", qPrintable(component.errorString()));
            std::exit(1);
        }
        window = std::make_unique<QQuickWindow>();
        window->resize(390, 844);
        main->setParentItem(window->contentItem());
        main->setSize(QSizeF(390, 844));
        window->show();
        controller = main->property("controller").value<QObject *>();
        frame();
    }

    void fill()
    {
        if (!services->context()->readings()->insert(readings)) {
            std::fprintf(stderr, "bench_settings: could not fill the store\n");
            std::exit(1);
        }
    }

    void selectTab(int tab)
    {
        QMetaObject::invokeMethod(controller, "selectTab", Q_ARG(int, tab));
        frame();
    }

    void frame() const
    {
        const QImage image = window->grabWindow();
        benchmark::DoNotOptimize(image.constBits());
    }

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
std::map<std::string, std::pair<double, double>> results;

void BM_DeleteAllData(benchmark::State &state)
{
    Stage &s = stage();
    s.selectTab(3);
    SettingsModel *model = s.settingsModel();
    if (!model) {
        state.SkipWithError("no settings screen");
        return;
    }
    ReadingsModel *readings = s.services->context()->readings();
    SnapshotWriter &writer = s.services->context()->snapshotWriter();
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
    results["delete all data over 500,000 readings, to an empty list, snapshot on disk and a frame (wall)"]
        = { total / n, 1000 };
}
BENCHMARK(BM_DeleteAllData)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_UnitChange(benchmark::State &state)
{
    Stage &s = stage();
    if (s.services->context()->readings()->count() == 0)
        s.fill();
    const int tab = int(state.range(0));
    s.selectTab(tab);
    AppSettings *settings = s.services->context()->settings();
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
    state.counters["readings"] = double(s.services->context()->readings()->count());
    state.counters["recompute_cpu_ms"] = changes / n;
    state.counters["frame_cpu_ms"] = frames / n;
    state.SetLabel(tabNames[tab]);
    results[std::string("unit change with the ") + tabNames[tab] + " tab open, figures and its frame"]
        = { (changes + frames) / n, 16 };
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
        std::printf(
            "settings, %s: %.2f ms (target under %.0f ms)\n", name.c_str(), figure.first, figure.second);
    // The scene is not torn down: Qt's teardown of a live window at exit is not what is measured
    // here, and under the offscreen platform it reaches the font cache after it has gone.
    std::fflush(stdout);
    std::_Exit(0);
}
