// The report sheet with 500,000 readings stored, five minutes apart (a sensor's pace, so 90 days
// hold about 26,000 of them):
// - switching its window (7, 30, 90 days): the preview's figures and the chart's points
//   recomputed (target: under 16 ms), alone and with the layout and a frame drawn;
// - "Export PDF" for 90 days, from the tap to the share sheet's first frame: the selection, the
//   PDF drawn and written durably, the share sheet presented and drawn (target: under 100 ms).
// Medians of wall time, with this thread's processor time beside it.

#include "app/qmlmodules.h"
#include "data/appsettings.h"
#include "data/readingsmodel.h"
#include "data/readingstore.h"
#include "fixedappearance.h"
#include "fixedcalendar.h"
#include "platform/fonts.h"
#include "platform/keyvaluesuite.h"
#include "recordinghaptics.h"
#include "reports/reportmodel.h"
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
#include <chrono>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

double threadCpuMs()
{
    timespec ts {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

constexpr int storedReadings = 500'000;
const QTimeZone newYork("America/New_York");
const QDateTime fixtureEnd(QDate(2024, 5, 14), QTime(21, 0), Qt::UTC);

QString scratchTemplate()
{
    const QString base = qEnvironmentVariableIsSet("XDG_DATA_HOME") ? qEnvironmentVariable("XDG_DATA_HOME")
                                                                    : QDir::tempPath();
    QDir().mkpath(base);
    return base + QStringLiteral("/bench-report-XXXXXX");
}

QList<GlucoseReading> sensorReadings(int count)
{
    QRandomGenerator random(11);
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

// The store filled once, every reading loaded, and the report sheet in a window.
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
                qFatal("bench_report: cannot fill %s", qPrintable(path));
        }
        store = ReadingStore::open(path);
        readings = std::make_unique<ReadingsModel>(*store);
        if (readings->count() != storedReadings)
            qFatal("bench_report: the store holds %d readings", readings->count());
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
            engine.get(), QUrl(QStringLiteral("qrc:/qt/qml/Tivanel/Reports/ReportView.qml")));
        view = qobject_cast<QQuickItem *>(component.create());
        if (!view)
            qFatal("bench_report: %s", qPrintable(component.errorString()));
        window = std::make_unique<QQuickWindow>();
        window->resize(390, 832);
        view->setParentItem(window->contentItem());
        view->setSize(QSizeF(390, 832));
        window->show();
        frame();
    }

    [[nodiscard]] ReportModel *model() const { return view->property("model").value<ReportModel *>(); }
    [[nodiscard]] QObject *shareSheet() const { return view->property("shareSheet").value<QObject *>(); }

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
std::map<std::pair<std::string, int>, Medians> medians; // milliseconds, by measure and days

double median(std::vector<double> samples)
{
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

// Times `run` after `prepare` (untimed) in each iteration.
template <typename Prepare, typename Run>
void timeRuns(benchmark::State &state, const std::string &measure, int days, Prepare prepare, Run run)
{
    std::vector<double> wall, cpu;
    for (auto _ : state) {
        prepare();
        const double cpuStart = threadCpuMs();
        const auto start = Clock::now();
        run();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        cpu.push_back(threadCpuMs() - cpuStart);
        state.SetIterationTime(seconds);
        wall.push_back(seconds * 1e3);
    }
    medians[{ measure, days }] = { median(wall), median(cpu) };
    state.counters["cpu_ms"] = medians[{ measure, days }].cpu;
}

int otherDays(int days)
{
    return days == 30 ? 90 : 30;
}

void BM_ReportDays_model(benchmark::State &state)
{
    Stage &s = stage();
    ReportModel model;
    model.setContext(s.context.get());
    const int days = int(state.range(0));
    timeRuns(
        state, "model", days, [&] { model.setDays(otherDays(days)); }, [&] { model.setDays(days); });
    state.counters["window_readings"] = double(model.figureValues().readings);
}
BENCHMARK(BM_ReportDays_model)->Arg(7)->Arg(30)->Arg(90)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_ReportDays_screen(benchmark::State &state)
{
    Stage &s = stage();
    ReportModel &model = *s.model();
    const int days = int(state.range(0));
    timeRuns(
        state, "screen", days,
        [&] {
            model.setDays(otherDays(days));
            s.frame();
        },
        [&] {
            model.setDays(days);
            s.frame();
        });
}
BENCHMARK(BM_ReportDays_screen)->Arg(7)->Arg(30)->Arg(90)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_ExportPdf_toShareSheet(benchmark::State &state)
{
    Stage &s = stage();
    ReportModel &model = *s.model();
    model.setDays(90);
    QObject *sheet = s.shareSheet();
    timeRuns(
        state, "export", 90,
        [&] {
            QMetaObject::invokeMethod(sheet, "close");
            sheet->setProperty("presentation", 0);
            s.frame();
        },
        [&] {
            model.exportPdf();
            if (!sheet->property("open").toBool())
                qFatal("bench_report: the share sheet did not open");
            s.frame();
        });
}
BENCHMARK(BM_ExportPdf_toShareSheet)->Unit(benchmark::kMillisecond)->UseManualTime();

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

    std::printf(
        "\nThe report sheet with %d readings stored: median wall time, and in brackets this thread's\n"
        "processor time (a busy machine adds waits to the first)\n",
        storedReadings);
    for (const int days : { 7, 30, 90 }) {
        const auto model = medians.find({ "model", days });
        const auto screen = medians.find({ "screen", days });
        if (model == medians.end() || screen == medians.end())
            continue;
        std::printf(
            "  to %2d days: preview and chart %7.3f ms (%7.3f)   with layout and a frame %7.3f ms (%7.3f)"
            "   target 16 ms: %s\n",
            days, model->second.wall, model->second.cpu, screen->second.wall, screen->second.cpu,
            model->second.wall < 16 ? "met" : "MISSED");
    }
    if (const auto pdf = medians.find({ "export", 90 }); pdf != medians.end())
        std::printf("  Export PDF, 90 days, tap to the share sheet's first frame %7.3f ms (%7.3f)   target "
                    "100 ms: %s\n",
            pdf->second.wall, pdf->second.cpu, pdf->second.wall < 100 ? "met" : "MISSED");
    return 0;
}
