// Opening the quick-log sheet with 100,000 readings stored: building the sheet and its model from
// the compiled QML and laying out and drawing its first frame (target: one 16 ms frame of work).
// A new reading and the edit of the oldest reading (the far end of the readings list).

#include "app/appservices.h"
#include "app/qmlmodules.h"
#include "data/readingsmodel.h"
#include "fixedappearance.h"
#include "platform/fonts.h"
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
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

namespace {

constexpr int storedReadings = 100'000;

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
    return base + QStringLiteral("/bench-quicklog-XXXXXX");
}

// One app profile in a scratch folder, its store filled once, and a window to show the sheet in.
struct Stage {
    // Under XDG_DATA_HOME when set (make bench points it at a scratch folder).
    QTemporaryDir dir { scratchTemplate() };
    FixedAppearance appearance { false };
    std::unique_ptr<AppServices> services;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQmlComponent> component;
    std::unique_ptr<QQuickWindow> window;

    Stage()
    {
        AppServices::Paths paths;
        paths.readingStore = dir.filePath(QStringLiteral("readings.sqlite"));
        paths.standardSuite = dir.filePath(QStringLiteral("defaults.sqlite"));
        paths.groupSuite = dir.filePath(QStringLiteral("group.sqlite"));
        paths.notificationStore = dir.filePath(QStringLiteral("notifications.sqlite"));
        services = std::make_unique<AppServices>(paths, &appearance);
        if (!services->storeOpened()) {
            std::fprintf(stderr, "bench_quicklog: no store in %s\n", qPrintable(dir.path()));
            std::exit(1);
        }

        QRandomGenerator random(7);
        QList<GlucoseReading> readings;
        readings.reserve(storedReadings);
        const QDateTime end = QDateTime::currentDateTimeUtc();
        for (int i = 0; i < storedReadings; ++i) {
            GlucoseReading r;
            r.id = QUuid::createUuid();
            r.valueMgdl = 60 + random.bounded(180);
            r.date = end.addSecs(-qint64(i) * 12342);
            if (i % 3 == 0)
                r.setMealContext(allMealContexts[i % 6]);
            readings.append(r);
        }
        if (!services->context()->readings()->insert(readings))
            std::fprintf(stderr, "bench_quicklog: could not fill the store\n");

        registerAppSingletons(services->context(), services->theme());
        engine = std::make_unique<QQmlEngine>();
        addTivanelImportPath(*engine);
        component = std::make_unique<QQmlComponent>(
            engine.get(), QUrl(QStringLiteral("qrc:/qt/qml/Tivanel/Logging/QuickLogSheet.qml")));
        if (component->isError())
            std::fprintf(stderr, "bench_quicklog: %s\n", qPrintable(component->errorString()));

        window = std::make_unique<QQuickWindow>();
        window->resize(390, 832);
        window->show();
    }

    [[nodiscard]] QString oldestId() const
    {
        return services->context()->readings()->readings().constLast().id.toString();
    }

    // Builds the sheet, lays out and draws one frame, and throws the sheet away. Adds the CPU time
    // this thread spent building and drawing to the two totals (the machine may be busy with
    // other work, which wall time would count).
    void openOnce(const QString &editingId, double &buildMs, double &frameMs)
    {
        const double start = threadCpuMs();
        QObject *object = component->beginCreate(engine->rootContext());
        object->setProperty("editingId", editingId);
        auto *sheet = qobject_cast<QQuickItem *>(object);
        sheet->setParentItem(window->contentItem());
        sheet->setSize(QSizeF(390, 832));
        component->completeCreate();
        const double built = threadCpuMs();
        buildMs += built - start;
        const QImage frame = window->grabWindow();
        benchmark::DoNotOptimize(frame.constBits());
        frameMs += threadCpuMs() - built;
        delete sheet;
    }
};

Stage &stage()
{
    static Stage s;
    return s;
}

void report(benchmark::State &state, Stage &s, double buildMs, double frameMs)
{
    const double n = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["readings"] = double(s.services->context()->readings()->count());
    state.counters["build_cpu_ms"] = buildMs / n;
    state.counters["frame_cpu_ms"] = frameMs / n;
}

void BM_OpenNewReadingSheet(benchmark::State &state)
{
    Stage &s = stage();
    double build = 0, frame = 0;
    for (auto _ : state)
        s.openOnce(QString(), build, frame);
    report(state, s, build, frame);
}
BENCHMARK(BM_OpenNewReadingSheet)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenEditSheetOfOldestReading(benchmark::State &state)
{
    Stage &s = stage();
    const QString id = s.oldestId();
    double build = 0, frame = 0;
    for (auto _ : state)
        s.openOnce(id, build, frame);
    report(state, s, build, frame);
}
BENCHMARK(BM_OpenEditSheetOfOldestReading)->Unit(benchmark::kMillisecond)->UseRealTime();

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
    return 0;
}
