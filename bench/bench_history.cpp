// The History tab with 500,000 readings stored, five minutes apart (a sensor's pace, nearly five
// years; every seventh reading has a meal context and every fiftieth a note):
// - one more character typed into the search, a chip toggled, a store change: the list filtered
//   and grouped again, and the frame drawn with it (target: within 8 ms, half a frame);
// - opening the tab to its first frame (target: within 16 ms), the longest turn of the event loop
//   while the older days are worked out after it (target: within 8 ms), and scrolling a full
//   screen of rows per frame;
// - History's own memory: the heap it holds once every reading is worked out, its screen included
//   (target: at most 48 MiB).
// Times are the processor time of the GUI thread, so other work on the machine does not count.

#include "benchstage.h"
#include "data/readingsmodel.h"
#include "logging/historymodel.h"
#include "readings.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <malloc.h>
#include <map>

namespace {

using bench::threadCpuMs;

constexpr int storedReadings = 500'000;

// One app profile in a scratch folder with its store filled once, and History in a window.
struct Stage {
    bench::AppProfile profile { "bench_history" };
    bench::ScreenWindow screen { "bench_history", profile.context(), profile.theme() };
    std::unique_ptr<QQmlComponent> component;
    QQuickItem *history = nullptr;
    HistoryModel *model = nullptr;

    Stage()
    {
        // Every fiftieth reading has a note.
        const QStringList notes { QStringLiteral("Pizza night"), QStringLiteral("Ran 5 km"),
            QStringLiteral("Felt shaky"), QStringLiteral("Took metformin late"),
            QStringLiteral("Café au lait") };
        QList<GlucoseReading> readings
            = bench::driftingReadings(storedReadings, QDateTime::currentDateTimeUtc().addSecs(-120));
        for (int i = 0; i < storedReadings; i += 50)
            readings[i].notes = notes.at((i / 50) % notes.size());
        profile.fill(readings);
        component = screen.component("qrc:/qt/qml/Tivanel/Logging/HistoryView.qml");
        open();
        settle();
    }

    // A new History, as the tab builds one each time it is shown, to its first frame.
    void open()
    {
        close();
        history = screen.create(*component);
        model = history->property("model").value<HistoryModel *>();
        frame();
    }

    void close()
    {
        delete history;
        history = nullptr;
        model = nullptr;
    }

    // Runs the event loop until History has worked out every reading; the longest turn's
    // processor time, in ms.
    double settle() const
    {
        double longest = 0;
        while (!model->complete()) {
            const double start = threadCpuMs();
            QCoreApplication::processEvents();
            longest = std::max(longest, threadCpuMs() - start);
        }
        frame();
        return longest;
    }

    void frame() const { screen.frame(); }

    [[nodiscard]] QQuickItem *list() const { return history->property("list").value<QQuickItem *>(); }
};

Stage &stage()
{
    static Stage s;
    return s;
}

// Printed at the end next to their targets.
bench::Targets results;
double historyMemoryMiB = -1;

// The heap in use, small blocks and mapped ones, in bytes.
double heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks) + double(info.hblkhd);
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
    results.record("search " + what + ": refilter and regroup", models / n, 8);
    results.record("search " + what + ": and its frame", (models + frames) / n, 8);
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
    results.record("chip " + name + " toggled: refilter and regroup", models / n, 8);
    results.record("chip " + name + " toggled: and its frame", (models + frames) / n, 8);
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
    ReadingsModel *readings = s.profile.context()->readings();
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
        s.model->setContext(s.profile.context());
        s.frame();
        state.SetIterationTime((with.insert - without.insert) / 1e3);
    }
    state.counters["rows"] = double(s.model->count());
    results.record("store change, one reading inserted: the whole path", with.insert, 16);
    results.record("store change, one reading inserted: History's share", with.insert - without.insert, 8);
    results.record("store change, one reading inserted: History's share and the frame after it",
        with.insert - without.insert + with.frame, 8);
    results.record("store change, one reading deleted by swipe: the whole path", with.remove, 16);
    results.record(
        "store change, one reading deleted by swipe: History's share", with.remove - without.remove, 8);
    results.record("store change: the frame after it", with.frame, 8);
}
BENCHMARK(BM_HistoryStoreChange)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// Opening the tab: the screen and its model built over the newest readings, and the first frame;
// then, untimed, the rest worked out while the event loop runs, whose longest turn is recorded.
// History's own memory is the heap it holds once settled, over the heap without it.
void BM_HistoryOpen(benchmark::State &state)
{
    Stage &s = stage();
    double total = 0;
    double longestTurn = 0;
    double memory = 0;
    for (auto _ : state) {
        s.close();
        s.frame();
        const double heapBefore = heapInUse();
        const double start = threadCpuMs();
        s.open();
        const double ms = threadCpuMs() - start;
        total += ms;
        state.SetIterationTime(ms / 1e3);
        longestTurn = std::max(longestTurn, s.settle());
        memory = std::max(memory, heapInUse() - heapBefore);
    }
    const double n = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["memory_MiB"] = memory / (1024.0 * 1024.0);
    results.record("opening the tab to its first frame", total / n, 16);
    results.record("opening the tab: the longest turn while the older days are worked out", longestTurn, 8);
    historyMemoryMiB = memory / (1024.0 * 1024.0);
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
    results.record("scrolling a full screen of rows, per frame", total / n, 16);
}
BENCHMARK(BM_HistoryScrollScreen)->UseManualTime()->Iterations(60)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return bench::runQuick(argc, argv, [] {
        results.print("history", " of processor time");
        if (historyMemoryMiB >= 0)
            std::printf(
                "history, its own memory with every reading worked out: %.1f MiB (target at most 48 MiB)\n",
                historyMemoryMiB);
    });
}
