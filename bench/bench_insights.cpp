// Switching the Insights tab's range with 500,000 readings stored (target: under 16 ms, one frame).
// Two measures for each range switched to: the model alone (cut the window, recompute every card's
// figures and texts, tell the bindings), and the whole switch on screen (that, then the bindings,
// the layout and one frame drawn). Readings come five minutes apart, a sensor's pace, so the
// 90-day window holds about 26,000 of them.

#include "app/qmlmodules.h"
#include "data/appsettings.h"
#include "data/readingsmodel.h"
#include "data/readingstore.h"
#include "fixedappearance.h"
#include "fixedcalendar.h"
#include "insights/insightsmodel.h"
#include "platform/fonts.h"
#include "platform/keyvaluesuite.h"
#include "recordinghaptics.h"
#include "ui/appcontext.h"
#include "ui/appqml.h"
#include "ui/theme.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// This thread's processor time: what the switch costs, without the waits for a busy machine.
double threadCpuMs()
{
    timespec ts {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

constexpr int storedReadings = 500'000;
const QTimeZone newYork("America/New_York");
const QDateTime fixtureEnd(QDate(2024, 5, 14), QTime(21, 0), Qt::UTC);
const char *const rangeNames[] = { "Week", "Month", "90 days" };

QString scratchTemplate()
{
    const QString base = qEnvironmentVariableIsSet("XDG_DATA_HOME") ? qEnvironmentVariable("XDG_DATA_HOME")
                                                                    : QDir::tempPath();
    QDir().mkpath(base);
    return base + QStringLiteral("/bench-insights-XXXXXX");
}

QList<GlucoseReading> sensorReadings(int count)
{
    QRandomGenerator random(7);
    QList<GlucoseReading> readings;
    readings.reserve(count);
    for (int i = 0; i < count; ++i) {
        GlucoseReading r;
        r.id = QUuid::createUuid();
        r.valueMgdl = 55 + random.bounded(200) + random.bounded(10) / 10.0;
        r.date = fixtureEnd.addSecs(-qint64(i) * 300 - random.bounded(60));
        if (const int meal = random.bounded(10); meal < 6)
            r.setMealContext(allMealContexts[meal]);
        readings.append(r);
    }
    return readings;
}

// The store filled once, every reading loaded, the services the screen reads, and a window.
struct Stage {
    QTemporaryDir dir { scratchTemplate() };
    FixedCalendar calendar { fixtureEnd, newYork };
    InMemoryKeyValueSuite defaults;
    AppSettings settings { defaults };
    RecordingHaptics haptics;
    FixedAppearance appearance { false };
    Theme theme { &settings, &appearance };
    std::unique_ptr<ReadingStore> store;
    std::unique_ptr<ReadingsModel> readings;
    std::unique_ptr<AppContext> context;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    QQuickItem *view = nullptr;

    Stage()
    {
        const QString path = dir.filePath(QStringLiteral("readings.sqlite"));
        {
            auto filling = ReadingStore::open(path);
            if (!filling || !filling->insert(sensorReadings(storedReadings)))
                qFatal("bench_insights: cannot fill %s", qPrintable(path));
        }
        store = ReadingStore::open(path);
        readings = std::make_unique<ReadingsModel>(*store);
        if (readings->count() != storedReadings)
            qFatal("bench_insights: the store holds %d readings", readings->count());
        AppContext::Services services;
        services.settings = &settings;
        services.readings = readings.get();
        services.calendar = &calendar;
        services.haptics = &haptics;
        services.defaults = &defaults;
        context = std::make_unique<AppContext>(services);

        registerAppSingletons(context.get(), &theme);
        engine = std::make_unique<QQmlEngine>();
        addTivanelImportPath(*engine);
        QQmlComponent component(
            engine.get(), QUrl(QStringLiteral("qrc:/qt/qml/Tivanel/Insights/InsightsView.qml")));
        view = qobject_cast<QQuickItem *>(component.create());
        if (!view)
            qFatal("bench_insights: %s", qPrintable(component.errorString()));
        window = std::make_unique<QQuickWindow>();
        window->resize(390, 844);
        view->setParentItem(window->contentItem());
        view->setSize(QSizeF(390, 844));
        window->show();
        frame();
    }

    [[nodiscard]] InsightsModel *screenModel() const
    {
        return view->property("model").value<InsightsModel *>();
    }

    void frame() const
    {
        const QImage image = window->grabWindow();
        benchmark::DoNotOptimize(image.constBits());
    }
};

Stage &stage()
{
    static Stage s;
    return s;
}

struct Medians {
    double wall = 0;
    double cpu = 0;
};
std::map<std::pair<std::string, int>, Medians> medians; // milliseconds, by measure and range

double median(std::vector<double> samples)
{
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

// Each iteration first switches to another range, untimed, then times the switch to the target.
template <typename Switch>
void timeSwitches(benchmark::State &state, const char *measure, InsightsModel &model, Switch switchTo)
{
    const int target = int(state.range(0));
    std::vector<double> wall, cpu;
    for (auto _ : state) {
        switchTo((target + 1) % 3);
        const double cpuStart = threadCpuMs();
        const auto start = Clock::now();
        switchTo(target);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        cpu.push_back(threadCpuMs() - cpuStart);
        state.SetIterationTime(seconds);
        wall.push_back(seconds * 1e3);
    }
    medians[{ measure, target }] = { median(wall), median(cpu) };
    state.counters["switch_cpu_ms"] = medians[{ measure, target }].cpu;
    state.counters["window_readings"] = double(model.summary().readings);
    state.SetLabel(rangeNames[target]);
}

void BM_InsightsSwitch_model(benchmark::State &state)
{
    Stage &s = stage();
    InsightsModel model;
    model.setContext(s.context.get());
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

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    QGuiApplication app(argc, argv);
    Fonts::load();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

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
    return 0;
}
