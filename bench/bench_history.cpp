// The History tab with 500,000 readings stored, five minutes apart (a sensor's pace, nearly five
// years; every seventh reading has a meal context and every fiftieth a note):
// - one more character typed into the search, a chip toggled, a store change: the list filtered
//   and grouped again (target: under 16 ms, one frame), and the frame drawn with it;
// - opening the tab to its first frame, and scrolling a full screen of rows per frame.
// Times are the processor time of the GUI thread, so other work on the machine does not count.

#include "app/appservices.h"
#include "app/qmlmodules.h"
#include "data/readingsmodel.h"
#include "fixedappearance.h"
#include "logging/historymodel.h"
#include "platform/fonts.h"
#include "readings.h"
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
    return base + QStringLiteral("/bench-history-XXXXXX");
}

// One app profile in a scratch folder with its store filled once, and History in a window.
struct Stage {
    QTemporaryDir dir { scratchTemplate() };
    FixedAppearance appearance { false };
    std::unique_ptr<AppServices> services;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQmlComponent> component;
    std::unique_ptr<QQuickWindow> window;
    QQuickItem *history = nullptr;
    HistoryModel *model = nullptr;

    Stage()
    {
        AppServices::Paths paths;
        paths.readingStore = dir.filePath(QStringLiteral("readings.sqlite"));
        paths.standardSuite = dir.filePath(QStringLiteral("defaults.sqlite"));
        paths.groupSuite = dir.filePath(QStringLiteral("group.sqlite"));
        paths.notificationStore = dir.filePath(QStringLiteral("notifications.sqlite"));
        services = std::make_unique<AppServices>(paths, &appearance);
        if (!services->storeOpened()) {
            std::fprintf(stderr, "bench_history: no store in %s\n", qPrintable(dir.path()));
            std::exit(1);
        }

        QRandomGenerator random(7);
        const QStringList notes { QStringLiteral("Pizza night"), QStringLiteral("Ran 5 km"),
            QStringLiteral("Felt shaky"), QStringLiteral("Took metformin late"),
            QStringLiteral("Café au lait") };
        QList<GlucoseReading> readings;
        readings.reserve(storedReadings);
        const QDateTime end = QDateTime::currentDateTimeUtc().addSecs(-120);
        double value = 120;
        for (int i = 0; i < storedReadings; ++i) {
            value = std::clamp(value + double(random.bounded(13)) - 6, 45.0, 300.0);
            GlucoseReading r = makeReading(value, end.addSecs(-qint64(i) * 300));
            if (i % 7 == 0)
                r.setMealContext(allMealContexts[i % 6]);
            if (i % 50 == 0)
                r.notes = notes.at((i / 50) % notes.size());
            readings.append(r);
        }
        if (!services->context()->readings()->insert(readings)) {
            std::fprintf(stderr, "bench_history: could not fill the store\n");
            std::exit(1);
        }

        registerAppSingletons(services->context(), services->theme());
        engine = std::make_unique<QQmlEngine>();
        addTivanelImportPath(*engine);
        component = std::make_unique<QQmlComponent>(
            engine.get(), QUrl(QStringLiteral("qrc:/qt/qml/Tivanel/Logging/HistoryView.qml")));
        window = std::make_unique<QQuickWindow>();
        window->resize(390, 844);
        window->show();
        open();
    }

    // A new History, as the tab builds one each time it is shown.
    void open()
    {
        delete history;
        history = qobject_cast<QQuickItem *>(component->create());
        if (!history) {
            std::fprintf(stderr, "bench_history: %s\n", qPrintable(component->errorString()));
            std::exit(1);
        }
        history->setParentItem(window->contentItem());
        history->setSize(QSizeF(390, 844));
        model = history->property("model").value<HistoryModel *>();
        frame();
    }

    void frame() const
    {
        const QImage image = window->grabWindow();
        benchmark::DoNotOptimize(image.constBits());
    }

    [[nodiscard]] QQuickItem *list() const { return history->property("list").value<QQuickItem *>(); }
};

Stage &stage()
{
    static Stage s;
    return s;
}

// Printed at the end next to their targets.
std::map<std::string, std::pair<double, double>> results;

void record(const std::string &name, double ms, double target)
{
    results[name] = { ms, target };
}

// Typing: the search grows by one character (from `from` to `to`); between iterations it goes back
// untimed.
void BM_HistoryTypeCharacter(benchmark::State &state, const QString &from, const QString &to)
{
    Stage &s = stage();
    double models = 0, frames = 0;
    for (auto _ : state) {
        s.model->setSearch(from);
        s.frame();
        const double start = threadCpuMs();
        s.model->setSearch(to);
        const double filtered = threadCpuMs();
        s.frame();
        const double drawn = threadCpuMs();
        models += filtered - start;
        frames += drawn - filtered;
        state.SetIterationTime((filtered - start) / 1e3);
    }
    const double n = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["rows"] = double(s.model->count());
    state.counters["sections"] = double(s.model->sections().size());
    state.counters["frame_cpu_ms"] = frames / n;
    const std::string what = "\"" + from.toStdString() + "\" to \"" + to.toStdString() + "\"";
    record("search " + what + ": refilter and regroup", models / n, 16);
    record("search " + what + ": and its frame", (models + frames) / n, 16);
    s.model->setSearch(QString());
}
BENCHMARK_CAPTURE(BM_HistoryTypeCharacter, first, QString(), QStringLiteral("1"))
    ->UseManualTime()
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HistoryTypeCharacter, narrowing, QStringLiteral("1"), QStringLiteral("12"))
    ->UseManualTime()
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HistoryTypeCharacter, notes, QStringLiteral("caf"), QStringLiteral("café"))
    ->UseManualTime()
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);

// A chip tapped: the In range status filter on, then off (each timed).
void BM_HistoryToggleChip(benchmark::State &state)
{
    Stage &s = stage();
    const int chip = int(state.range(0));
    double models = 0, frames = 0;
    for (auto _ : state) {
        const double start = threadCpuMs();
        s.model->tapChip(chip);
        const double filtered = threadCpuMs();
        s.frame();
        const double drawn = threadCpuMs();
        models += filtered - start;
        frames += drawn - filtered;
        state.SetIterationTime((filtered - start) / 1e3);
    }
    const double n = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["frame_cpu_ms"] = frames / n;
    const std::string name = HistoryModel::chipTitles().at(chip).toStdString();
    record("chip " + name + " toggled: refilter and regroup", models / n, 16);
    record("chip " + name + " toggled: and its frame", (models + frames) / n, 16);
    s.model->clearFilters();
}
BENCHMARK(BM_HistoryToggleChip)
    ->Arg(2)
    ->Arg(4)
    ->UseManualTime()
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);

// A store change: a reading inserted at the top, then deleted by a swipe (each timed): the whole
// path on the GUI thread (the store's write, the readings list, History's rows and sections), and
// the same path with History closed, so that History's own share shows.
struct StoreChangeTimes {
    double insert = 0;
    double remove = 0;
    double frame = 0;
};

StoreChangeTimes storeChanges(Stage &s, int rounds, bool historyOpen)
{
    ReadingsModel *readings = s.services->context()->readings();
    StoreChangeTimes t;
    for (int i = 0; i < rounds; ++i) {
        const GlucoseReading r = makeReading(133, QDateTime::currentDateTimeUtc().addSecs(-60));
        double start = threadCpuMs();
        readings->insert(r);
        double done = threadCpuMs();
        t.insert += done - start;
        s.frame();
        t.frame += threadCpuMs() - done;
        start = threadCpuMs();
        if (historyOpen)
            s.model->deleteRow(0);
        else
            readings->remove(r.id);
        t.remove += threadCpuMs() - start;
        s.frame();
    }
    t.insert /= rounds;
    t.remove /= rounds;
    t.frame /= rounds;
    return t;
}

void BM_HistoryStoreChange(benchmark::State &state)
{
    Stage &s = stage();
    constexpr int rounds = 20;
    StoreChangeTimes with, without;
    for (auto _ : state) {
        storeChanges(s, 2, true); // the store's first writes after the fill cost more than the rest
        with = storeChanges(s, rounds, true);
        s.model->setContext(nullptr);
        without = storeChanges(s, rounds, false);
        s.model->setContext(s.services->context());
        s.frame();
        state.SetIterationTime((with.insert - without.insert) / 1e3);
    }
    state.counters["rows"] = double(s.model->count());
    record("store change, one reading inserted: the whole path", with.insert, 16);
    record("store change, one reading inserted: History's share", with.insert - without.insert, 16);
    record("store change, one reading deleted by swipe: the whole path", with.remove, 16);
    record("store change, one reading deleted by swipe: History's share", with.remove - without.remove, 16);
    record("store change: the frame after it", with.frame, 16);
}
BENCHMARK(BM_HistoryStoreChange)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// Opening the tab: the screen and its model built over every reading, and the first frame.
void BM_HistoryOpen(benchmark::State &state)
{
    Stage &s = stage();
    double total = 0;
    for (auto _ : state) {
        const double start = threadCpuMs();
        s.open();
        const double ms = threadCpuMs() - start;
        total += ms;
        state.SetIterationTime(ms / 1e3);
    }
    const double n = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    record("opening the tab to its first frame", total / n, 16);
}
BENCHMARK(BM_HistoryOpen)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// Scrolling: a full screen of rows further down per frame.
void BM_HistoryScrollScreen(benchmark::State &state)
{
    Stage &s = stage();
    QQuickItem *list = s.list();
    list->setProperty("contentY", 0);
    s.frame();
    double total = 0;
    for (auto _ : state) {
        const double start = threadCpuMs();
        list->setProperty("contentY", list->property("contentY").toDouble() + list->height());
        s.frame();
        const double ms = threadCpuMs() - start;
        total += ms;
        state.SetIterationTime(ms / 1e3);
    }
    const double n = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["delegates"]
        = double(list->property("contentItem").value<QQuickItem *>()->childItems().size());
    record("scrolling a full screen of rows, per frame", total / n, 16);
}
BENCHMARK(BM_HistoryScrollScreen)->UseManualTime()->Iterations(60)->Unit(benchmark::kMillisecond);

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
        std::printf("history, %s: %.2f ms of processor time (target under %.0f ms)\n", name.c_str(),
            figure.first, figure.second);
    return 0;
}
