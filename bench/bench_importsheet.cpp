// The import sheet's model on a 500,000-row Clarity-shaped file (five-minute EGVs over almost five
// years), as the window drives it, with a 1 ms timer on the GUI thread standing in for the frames:
// - choosing the file to its summary on screen: target within 2 s;
// - the longest the GUI thread was held while the file was read and planned, and while the import
//   was stored: target at most 16 ms each (one frame);
// - the longest stall including the import's result (the readings list read again, off the GUI
//   thread, and swapped in, so every screen follows, and the widget refreshed): target at most
//   16 ms too.
// The figures are the GUI thread's gaps between timer ticks: on a busy machine they include time
// the thread waited for a processor. Beside each, the most processor time the GUI thread itself
// used between two ticks (the frame's own work, without the waiting).
// The store starts empty, on a scratch profile.

#include "data/readingsmodel.h"
#include "settings/importsheetmodel.h"
#include "testservices.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <ctime>

namespace {

constexpr int rows = 500'000;

// The longest gap between two ticks of a 1 ms timer on the GUI thread, from start() on.
class StallWatch
{
public:
    StallWatch()
    {
        m_timer.setInterval(1);
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
    }
    void start()
    {
        m_longest = 0;
        m_longestCpu = 0;
        m_clock.start();
        m_last = 0;
        m_lastCpu = threadCpuNs();
        m_timer.start();
    }
    // The longest gap so far, in ms; the gap still open counts.
    double longest() const { return std::max(m_longest, double(m_clock.nsecsElapsed() - m_last) / 1e6); }
    // The most processor time the thread used between two ticks, in ms.
    double longestCpu() const { return std::max(m_longestCpu, double(threadCpuNs() - m_lastCpu) / 1e6); }

private:
    static qint64 threadCpuNs()
    {
        timespec t {};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
    }
    void tick()
    {
        const qint64 now = m_clock.nsecsElapsed();
        const qint64 cpu = threadCpuNs();
        m_longest = std::max(m_longest, double(now - m_last) / 1e6);
        m_longestCpu = std::max(m_longestCpu, double(cpu - m_lastCpu) / 1e6);
        m_last = now;
        m_lastCpu = cpu;
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_lastCpu = 0;
    double m_longest = 0;
    double m_longestCpu = 0;
};

bool writeFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(
        "Index,Timestamp (YYYY-MM-DDThh:mm:ss),Event Type,Event Subtype,Patient Info,Device Info,"
        "Source Device ID,Glucose Value (mg/dL),Insulin Value (u),Carb Value (grams),Duration (hh:mm:ss),"
        "Glucose Rate of Change (mg/dL/min),Transmitter Time (Long Integer),Transmitter ID\n");
    const QDateTime start(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC);
    QByteArray chunk;
    for (int i = 0; i < rows; ++i) {
        chunk += QByteArray::number(i + 1) + ','
            + start.addSecs(qint64(i) * 300).toString(Qt::ISODate).toLatin1().left(19) + ",EGV,,,,\"Phone\","
            + QByteArray::number(60 + (i * 7) % 250) + ",,,,," + QByteArray::number(i * 300) + ",T1\n";
        if (chunk.size() > (1 << 20)) {
            file.write(chunk);
            chunk.clear();
        }
    }
    file.write(chunk);
    return true;
}

// Runs the event loop until `done` holds (at most `limitMs`); false on time-out.
bool waitFor(const std::function<bool()> &done, int limitMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > limitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/bench-importsheet-XXXXXX"));
    const QString path = dir.filePath(QStringLiteral("clarity-500k.csv"));
    if (!writeFile(path)) {
        std::fprintf(stderr, "bench_importsheet: cannot write the file\n");
        return 1;
    }
    TestServices services(QDateTime(QDate(2024, 12, 31), QTime(12, 0), QTimeZone("America/New_York")));
    AppContext context(services.contextServices());
    ImportSheetModel model;
    model.setContext(&context);
    StallWatch watch;

    // Choosing the file: the summary on screen.
    QElapsedTimer clock;
    clock.start();
    watch.start();
    model.openFile(path);
    if (!waitFor([&] { return model.state() == ImportSheetModel::Ready; }, 120000)) {
        std::fprintf(stderr, "bench_importsheet: no summary (%s)\n", qPrintable(model.error()));
        return 1;
    }
    const double summaryMs = double(clock.nsecsElapsed()) / 1e6;
    const double readStall = watch.longest();
    const double readCpu = watch.longestCpu();

    // Importing. The result's own work (the readings list read again, the widget refreshed) comes
    // after the last progress report: the stall until then is the storing's, the one over all of
    // it includes the result's.
    double importStall = 0;
    double importCpu = 0;
    QObject::connect(&model, &ImportSheetModel::progressChanged, [&] {
        importStall = watch.longest();
        importCpu = watch.longestCpu();
    });
    clock.restart();
    watch.start();
    model.startImport();
    if (!waitFor([&] { return model.state() == ImportSheetModel::Imported; }, 300000)) {
        std::fprintf(
            stderr, "bench_importsheet: the import did not finish (%s)\n", qPrintable(model.status()));
        return 1;
    }
    const double importMs = double(clock.nsecsElapsed()) / 1e6;
    const double resultStall = watch.longest();

    std::printf(
        "import sheet, 500,000 rows: summary on screen after %.0f ms (target within 2000 ms)\n", summaryMs);
    std::printf(
        "import sheet, longest GUI-thread stall while reading and planning: %.1f ms (target at most 16 "
        "ms); most GUI-thread processor time in one gap: %.1f ms\n",
        readStall, readCpu);
    std::printf("import sheet, longest GUI-thread stall while storing: %.1f ms (target at most 16 ms); most "
                "GUI-thread processor time in one gap: %.1f ms\n",
        importStall, importCpu);
    std::printf("import sheet, import stored in %.0f ms; longest stall including the result (the list of %d "
                "readings read again, the widget refreshed): %.1f ms (target at most 16 ms)\n",
        importMs, services.readings.count(), resultStall);
    return 0;
}
