// Opening the quick-log sheet with 100,000 readings stored: building the sheet and its model from
// the compiled QML and laying out and drawing its first frame (target: one 16 ms frame of work).
// A new reading and the edit of the oldest reading (the far end of the readings list).
// Saving from it: the tap on Save until the sheet asks to close, against the bare durable insert of
// the same reading (target: under 1 ms more, median), and against the insert followed by the widget
// snapshot written on the spot, as the sheet did before the writer thread took it over.

#include "benchstage.h"
#include "data/appsettings.h"
#include "data/readingsmodel.h"
#include "logging/quicklogmodel.h"
#include "platform/keyvaluesuite.h"
#include "widgetbridge/snapshotwriter.h"
#include "widgetbridge/tivanelsnapshot.h"

#include <QFile>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickItem>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <optional>
#include <sqlite3.h>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using bench::median;
using bench::threadCpuMs;

constexpr int storedReadings = 100'000;

// Readings about three and a half hours apart, nearly forty years of them, every third with a
// meal context.
QList<GlucoseReading> sparseReadings()
{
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
    return readings;
}

// One app profile in a scratch folder, its store filled once, and a window to show the sheet in.
struct Stage {
    bench::AppProfile profile { "bench_quicklog" };
    bench::ScreenWindow screen { "bench_quicklog", profile.context(), profile.theme(), { 390, 832 } };
    std::unique_ptr<QQmlComponent> component;

    Stage()
    {
        profile.fill(sparseReadings());
        component = screen.component("qrc:/qt/qml/Tivanel/Logging/QuickLogSheet.qml");
    }

    // A sheet of the component in the window, laid out and drawn once; `editingId` set before
    // it completes, as the main tabs set it.
    QQuickItem *showSheet(const QString &editingId = QString())
    {
        QObject *object = component->beginCreate(screen.engine->rootContext());
        if (!editingId.isEmpty())
            object->setProperty("editingId", editingId);
        auto *sheet = qobject_cast<QQuickItem *>(object);
        screen.place(sheet);
        component->completeCreate();
        return sheet;
    }

    // A new-reading sheet, as the user sees it before a tap.
    QQuickItem *showNewSheet()
    {
        QQuickItem *sheet = showSheet();
        screen.frame();
        return sheet;
    }

    [[nodiscard]] QString oldestId() const
    {
        return profile.context()->readings()->readings().constLast().id.toString();
    }

    // Builds the sheet, lays out and draws one frame, and throws the sheet away. Adds the CPU time
    // this thread spent building and drawing to the two totals (the machine may be busy with
    // other work, which wall time would count).
    void openOnce(const QString &editingId, double &buildMs, double &frameMs)
    {
        const double start = threadCpuMs();
        QQuickItem *sheet = showSheet(editingId);
        const double built = threadCpuMs();
        buildMs += built - start;
        screen.frame();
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
    state.counters["readings"] = double(s.profile.context()->readings()->count());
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

// Medians in milliseconds, for the lines printed after the console report.
struct SaveMedians {
    double tap = 0;
    double bare = 0;
    double paired = 0; // of each round's tap minus its bare insert: steadier on a shared disk
    double model = 0; // the readings model's insert alone: the store's durable insert and the row
    double tapCpu = 0; // what the tap costs this thread's processor, without the waits for the disk
    double bareCpu = 0;
    double synchronous = 0;
};
std::optional<SaveMedians> saveMedians;

// The same row the sheet's Save writes, through the C API on a connection of its own, into the
// same file: one transaction, WAL and synchronous FULL as the store has them.
class BareInsert
{
public:
    explicit BareInsert(const QString &path)
    {
        sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_exec(
            m_db, "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;", nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(m_db,
            "INSERT INTO readings (id, valueMgdl, date, mealContextRaw, carbs, insulin, medication, "
            "notes, fromHealthKit) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)",
            -1, &m_insert, nullptr);
    }
    ~BareInsert()
    {
        sqlite3_finalize(m_insert);
        sqlite3_close_v2(m_db);
    }
    BareInsert(const BareInsert &) = delete;
    BareInsert &operator=(const BareInsert &) = delete;

    bool insert(const GlucoseReading &reading)
    {
        const QByteArray id = reading.id.toString(QUuid::WithoutBraces).toUpper().toLatin1();
        sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_bind_text(m_insert, 1, id.constData(), int(id.size()), SQLITE_TRANSIENT);
        sqlite3_bind_double(m_insert, 2, reading.valueMgdl);
        sqlite3_bind_double(m_insert, 3, double(reading.date.toMSecsSinceEpoch()) / 1000.0);
        for (int column = 4; column <= 8; ++column)
            sqlite3_bind_null(m_insert, column);
        sqlite3_bind_int64(m_insert, 9, 0);
        const bool ok = sqlite3_step(m_insert) == SQLITE_DONE;
        sqlite3_reset(m_insert);
        return sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK && ok;
    }

private:
    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_insert = nullptr;
};

// The reading a new sheet saves untouched: the 110 mg/dL preset, now, nothing else.
GlucoseReading presetReading()
{
    GlucoseReading r;
    r.id = QUuid::createUuid();
    r.valueMgdl = 110;
    r.date = QDateTime::currentDateTimeUtc();
    return r;
}

// Each timed step starts after the disk has been left alone for a moment, as a tap does after
// the user's typing: right behind other fsyncs, a durable write waits longer on this kind of disk.
void settle()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

void sendMouse(QQuickWindow *window, QEvent::Type type, const QPointF &pos, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, pos, window->mapToGlobal(pos), Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &event);
}

// Each round puts the four side by side, so that a disk that slows down for a while slows all of
// them: (1) a press and release on the Save button of a new-reading sheet, until its model asks to
// close (the durable insert runs in it; the snapshot is computed and handed to the writer, which
// is flushed afterwards, untimed); (2) the bare insert of the same reading; (3) the readings
// model's insert of it, which is what (1) keeps on the GUI thread; (4) that insert followed by the
// snapshot stored and the reload marker written on this thread. The iteration time is (1).
void BM_SaveTapToCloseRequest(benchmark::State &state)
{
    Stage &s = stage();
    AppContext &app = *s.profile.context();
    ReadingsModel &readings = *app.readings();
    BareInsert bare(s.profile.dir.filePath(QStringLiteral("readings.sqlite")));
    auto syncGroup
        = SqliteKeyValueSuite::open(s.profile.dir.filePath(QStringLiteral("group-synchronous.sqlite")));
    MarkerWidgetReloader syncReloader;
    if (!syncGroup) {
        state.SkipWithError("no suite for the synchronous snapshot");
        return;
    }

    std::vector<double> tap, tapCpu, bareInsert, bareCpu, modelInsert, synchronous;
    const auto measureInserts = [&] {
        const GlucoseReading same = presetReading();
        settle();
        const double cpuStart = threadCpuMs();
        auto start = Clock::now();
        const bool bareOk = bare.insert(same);
        bareInsert.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        bareCpu.push_back(threadCpuMs() - cpuStart);

        const GlucoseReading other = presetReading();
        settle();
        start = Clock::now();
        const bool modelOk = readings.insert(other);
        modelInsert.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        return bareOk && modelOk;
    };
    int round = 0;
    for (auto _ : state) {
        // Every other round the inserts go first, so that no contender always follows the same
        // writes.
        const bool insertsFirst = round++ % 2 == 0;
        if (insertsFirst && !measureInserts()) {
            state.SkipWithError("insert failed");
            break;
        }

        QQuickItem *sheet = s.showNewSheet();
        auto *model = sheet->property("model").value<QuickLogModel *>();
        auto *button = sheet->findChild<QQuickItem *>(QStringLiteral("saveButton"));
        if (!model || !button) {
            state.SkipWithError("no sheet model or Save button");
            delete sheet;
            break;
        }
        const QPointF centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
        std::optional<Clock::time_point> closed;
        double closedCpu = 0;
        QObject::connect(model, &QuickLogModel::closeRequested, model, [&] {
            closed = Clock::now();
            closedCpu = threadCpuMs();
        });
        const qsizetype before = readings.count();

        settle();
        const double cpuStart = threadCpuMs();
        const auto start = Clock::now();
        sendMouse(s.screen.window.get(), QEvent::MouseButtonPress, centre, Qt::LeftButton);
        sendMouse(s.screen.window.get(), QEvent::MouseButtonRelease, centre, Qt::NoButton);
        if (!closed || readings.count() != before + 1) {
            state.SkipWithError("the tap did not save and close");
            delete sheet;
            break;
        }
        tapCpu.push_back(closedCpu - cpuStart);
        const double seconds = std::chrono::duration<double>(*closed - start).count();
        tap.push_back(seconds);
        state.SetIterationTime(seconds);
        delete sheet;
        app.snapshotWriter().flush();

        if (!insertsFirst && !measureInserts()) {
            state.SkipWithError("insert failed");
            break;
        }

        const GlucoseReading again = presetReading();
        settle();
        const auto t0 = Clock::now();
        const bool modelOk = readings.insert(again);
        refreshWidgetSnapshot(readings, *app.settings(), app.calendar(), syncGroup.get(), syncReloader);
        synchronous.push_back(std::chrono::duration<double>(Clock::now() - t0).count());
        if (!modelOk) {
            state.SkipWithError("insert failed");
            break;
        }
    }

    std::vector<double> paired(std::min(tap.size(), bareInsert.size()));
    for (size_t i = 0; i < paired.size(); ++i)
        paired[i] = tap[i] - bareInsert[i];
    const SaveMedians m { median(tap) * 1e3, median(bareInsert) * 1e3, median(paired) * 1e3,
        median(modelInsert) * 1e3, median(tapCpu), median(bareCpu), median(synchronous) * 1e3 };
    saveMedians = m;
    state.counters["readings"] = double(storedReadings);
    state.counters["tap_median_ms"] = m.tap;
    state.counters["bare_insert_median_ms"] = m.bare;
    state.counters["difference_ms"] = m.tap - m.bare;
    state.counters["paired_difference_ms"] = m.paired;
    state.counters["model_insert_median_ms"] = m.model;
    state.counters["tap_cpu_median_ms"] = m.tapCpu;
    state.counters["bare_insert_cpu_median_ms"] = m.bareCpu;
    state.counters["insert_sync_snapshot_median_ms"] = m.synchronous;
}
BENCHMARK(BM_SaveTapToCloseRequest)->UseManualTime()->Iterations(400)->Unit(benchmark::kMillisecond);

// The save medians side by side.
void printSummary()
{
    if (saveMedians) {
        const SaveMedians &m = *saveMedians;
        std::printf("save, tap to close request / bare durable insert: median %.3f ms / %.3f ms, "
                    "difference %.3f ms (target under 1 ms); median of the per-round differences %.3f ms\n",
            m.tap, m.bare, m.tap - m.bare, m.paired);
        std::printf(
            "save, tap to close request / the readings model's insert alone: median %.3f ms / %.3f ms, "
            "difference %.3f ms\n",
            m.tap, m.model, m.tap - m.model);
        std::printf(
            "processor time of this thread, medians: tap to close request %.3f ms, bare durable insert "
            "%.3f ms\n",
            m.tapCpu, m.bareCpu);
        std::printf("save with the snapshot written before closing (insert, suite, marker): median %.3f ms\n",
            m.synchronous);
    }
}

} // namespace

int main(int argc, char **argv)
{
    return bench::runQuick(argc, argv, printSummary);
}
