// The report sheet with 500,000 readings stored, five minutes apart (a sensor's pace, so 90 days
// hold about 26,000 of them):
// - switching its window (7, 30, 90 days): the preview's figures and the chart's points
//   recomputed (target: under 16 ms), alone and with the layout and a frame drawn;
// - "Export PDF" for 90 days, from the tap to the share sheet's first frame: the selection, the
//   PDF drawn and written durably, the share sheet presented and drawn (target: under 100 ms).
// Medians of wall time, with this thread's processor time beside it.

#include "benchstage.h"
#include "reports/reportmodel.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>

namespace {

constexpr int storedReadings = 500'000;
const QDateTime fixtureEnd(QDate(2024, 5, 14), QTime(21, 0), Qt::UTC);

// The store filled once, every reading loaded, and the report sheet in a window.
struct Stage {
    bench::FixedClockProfile profile { "bench_report", fixtureEnd,
        bench::scatteredReadings(storedReadings, fixtureEnd, 11) };
    bench::ScreenWindow screen { "bench_report", profile.context.get(), &profile.theme, { 390, 832 } };
    QQuickItem *view = screen.show("qrc:/qt/qml/Tivanel/Reports/ReportView.qml");

    Stage() { frame(); }

    [[nodiscard]] ReportModel *model() const { return view->property("model").value<ReportModel *>(); }
    [[nodiscard]] QObject *shareSheet() const { return view->property("shareSheet").value<QObject *>(); }

    void frame() const { screen.frame(); }
};

Stage &stage()
{
    static Stage s;
    return s;
}

std::map<std::pair<std::string, int>, bench::Medians> medians; // by measure and days

// Times `run` after `prepare` (untimed) in each iteration.
template <typename Prepare, typename Run>
void timeRuns(benchmark::State &state, const std::string &measure, int days, Prepare prepare, Run run)
{
    const bench::Medians m = bench::timeRuns(state, prepare, run);
    medians[{ measure, days }] = m;
    state.counters["cpu_ms"] = m.cpu;
}

int otherDays(int days)
{
    return days == 30 ? 90 : 30;
}

void BM_ReportDays_model(benchmark::State &state)
{
    Stage &s = stage();
    ReportModel model;
    model.setContext(s.profile.context.get());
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

// The medians, each window on a line, against the targets.
void printSummary()
{
    std::printf(
        "\nThe report sheet with %d readings stored: median wall time, and in brackets this thread's\n"
        "processor time (a busy machine adds waits to the first)\n",
        storedReadings);
    for (const int days : { 7, 30, 90 }) {
        const auto model = medians.find({ "model", days });
        const auto screen = medians.find({ "screen", days });
        if (model == medians.end() || screen == medians.end())
            continue;
        std::printf("  to %2d days: preview and chart %7.3f ms (%7.3f)   with layout and a frame %7.3f ms "
                    "(%7.3f)   target 16 ms: %s   frame target 8 ms of processor time: %s\n",
            days, model->second.wall, model->second.cpu, screen->second.wall, screen->second.cpu,
            model->second.wall < 16 ? "met" : "MISSED", screen->second.cpu < 8 ? "met" : "MISSED");
    }
    if (const auto pdf = medians.find({ "export", 90 }); pdf != medians.end())
        std::printf("  Export PDF, 90 days, tap to the share sheet's first frame %7.3f ms (%7.3f)   target "
                    "100 ms: %s\n",
            pdf->second.wall, pdf->second.cpu, pdf->second.wall < 100 ? "met" : "MISSED");
}

} // namespace

int main(int argc, char **argv)
{
    return bench::runQuick(argc, argv, printSummary, false);
}
