// The reminders agent runs all day for its users, so it must cost nothing while it waits.
//  - start: a new process until it serves its name on the session bus and answers, next to a
//    bare Qt Core + D-Bus program that only connects and takes a name
//  - resident memory of both once they wait (target: the agent within 2 MB of the bare program)
//  - Reload: from storing a changed list and calling Reload until the agent answers with its new plan
#include "platform/notificationcenter.h"
#include "platform/paths.h"
#include "privatebus.h"
#include "reminders/reminderagentcontrol.h"
#include "reminders/reminderscheduler.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int runs = 10;
const QString agentInterface = QStringLiteral("com.vorn.Tivanel.Reminders");
// The bare program has to take this name on the private bus, because waitUntilServing polls for it
// and the start benchmark stops with an error if it never appears.
const QString bareName = QStringLiteral("com.vorn.Tivanel.Bare");

// Holds one private session bus, a scratch profile folder and a client connection named "bench",
// which the destructor closes. ok is true only when the bus started, the folder is valid and the
// client connected, and each benchmark checks it before doing anything.
struct Fixture {
    PrivateBus bus;
    QTemporaryDir profile;
    // Starts out as an empty, unconnected connection and is replaced in the constructor once the
    // bus is up.
    QDBusConnection client { QString() };
    // The agent serves each profile under a name of its own.
    QString agentName;
    bool ok = false;

    Fixture()
    {
        QString error;
        if (!bus.start(&error) || !profile.isValid())
            return;
        client = QDBusConnection::connectToBus(bus.address(), QStringLiteral("bench"));
        ok = client.isConnected();
        // The name comes from the profile folder under data, which start() hands to each child as
        // XDG_DATA_HOME, so the name polled for belongs to this profile.
        agentName = ReminderAgentControl::agentService(
            Paths::profileOf(profile.filePath(QStringLiteral("data/tivanel"))));
        // A user's reminders: three, two of them every day.
        QList<Reminder> reminders;
        for (const auto &[hour, days] :
            { std::pair { 7, QSet<int> {} }, { 13, QSet<int> { 2, 3, 4, 5, 6 } }, { 22, QSet<int> {} } }) {
            Reminder r = Reminder::makeNew();
            r.hour = hour;
            r.weekdays = days;
            reminders.append(r);
        }
        // Stored before any agent is launched, so the start benchmark times an agent that already
        // has three reminders waiting.
        store(reminders);
    }

    ~Fixture() { QDBusConnection::disconnectFromBus(QStringLiteral("bench")); }

    QString requestsPath() const
    {
        return profile.filePath(QStringLiteral("data/tivanel/notifications.sqlite"));
    }

    void store(const QList<Reminder> &reminders) const
    {
        // Each call opens a fresh notification center on the same file and reschedules the whole
        // list into it.
        LocalNotificationCenter center(requestsPath());
        rescheduleReminders(reminders, center);
    }

    void start(QProcess &process, const QString &program) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
        // Pointing the system bus at a path that does not exist keeps both programs off the host's
        // system bus, so only the private session bus is reachable.
        env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent/bus"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), profile.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_STATE_HOME"), profile.filePath(QStringLiteral("state")));
        process.setProcessEnvironment(env);
        // Standard error goes to the benchmark's own stderr, so a child's failure messages stay
        // visible.
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Starting is asynchronous; readiness is judged only by waitUntilServing.
        process.start(program, {});
    }

    // Until the name is served and its owner answers a ping; negative on failure.
    double waitUntilServing(const QString &name, const QElapsedTimer &since) const
    {
        // Polls every 200 µs and gives up once since passes 30 s. The caller started since before
        // launching, so the result includes process start-up, for example 12,345,678 ns gives
        // 12.35 ms. The Peer.Ping on "/" proves the owner is dispatching messages, not just
        // holding the name.
        while (!client.interface()->isServiceRegistered(name)) {
            if (since.elapsed() > 30000)
                return -1;
            QThread::usleep(200);
        }
        const QDBusMessage ping = client.call(QDBusMessage::createMethodCall(
            name, QStringLiteral("/"), QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping")));
        if (ping.type() != QDBusMessage::ReplyMessage)
            return -1;
        return double(since.nsecsElapsed()) / 1e6;
    }

    void stop(QProcess &process, const QString &name) const
    {
        // After the process ends, this waits until the bus drops the name, so the next launch
        // cannot mistake the old owner for a fresh start.
        process.terminate();
        process.waitForFinished(30000);
        while (client.interface()->isServiceRegistered(name))
            QThread::usleep(200);
    }
};

// Takes the list by value, so the sort leaves the caller's list as it was. An odd count returns
// the middle value; an even count averages the two middle values, so {1,2,3,4} gives 2.5.
double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Resident set of a process in MB, from /proc.
double residentMb(qint64 pid)
{
    // The VmRSS line reads like "VmRSS:  12345 kB". After the six-character prefix the first field
    // is in kB and is divided by 1024, so 12345 kB gives 12.06 MB. The result is -1 if the file
    // cannot be read or has no such line.
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

void BM_AgentStartAndMemory(benchmark::State &state)
{
    Fixture f;
    if (!f.ok) {
        state.SkipWithError("no private bus");
        return;
    }
    for (auto _ : state) {
        QList<double> agentMs, bareMs, agentRss, bareRss;
        // With runs at 10 this makes eleven rounds, and each round starts the agent and then the
        // bare program. Dropping the first round leaves ten samples each, so the median averages
        // the fifth and sixth values.
        for (int i = 0; i <= runs; ++i) {
            for (const auto &[program, name, times, rss] :
                { std::tuple { QStringLiteral(TIVANEL_REMINDERS_AGENT), f.agentName, &agentMs, &agentRss },
                    std::tuple { QStringLiteral(MINIMAL_DBUS_PROGRAM), bareName, &bareMs, &bareRss } }) {
                QProcess process;
                QElapsedTimer timer;
                timer.start();
                f.start(process, program);
                const double ms = f.waitUntilServing(name, timer);
                if (ms < 0) {
                    state.SkipWithError("a program did not come up on the bus");
                    return;
                }
                // ms was taken before this pause, so the 200 ms only delays the memory reading and
                // never counts as start time.
                QThread::msleep(200); // settled and waiting
                if (i > 0) { // the first run only warms the file cache
                    times->append(ms);
                    rss->append(residentMb(process.processId()));
                }
                f.stop(process, name);
            }
        }
        const double agent = median(agentMs), bare = median(bareMs);
        const double agentMem = median(agentRss), bareMem = median(bareRss);
        // Only the agent's median becomes the reported time; the bare program's figures appear as
        // counters.
        state.SetIterationTime(agent / 1000.0);
        state.counters["agent_start_ms"] = agent;
        state.counters["bare_start_ms"] = bare;
        state.counters["agent_rss_mb"] = agentMem;
        state.counters["bare_rss_mb"] = bareMem;
        // The ratio divides agent by bare, so 60 ms against 50 ms prints 1.20.
        std::printf(
            "start until serving on the bus (median of %d): agent %.1f ms, bare Qt Core + D-Bus %.1f ms, "
            "ratio %.2f (target: at most 1.2)\n"
            "resident memory while waiting: agent %.2f MB, bare %.2f MB, difference %.2f MB "
            "(target: within 2 MB)\n",
            runs, agent, bare, agent / bare, agentMem, bareMem, agentMem - bareMem);
    }
}

void BM_ReloadToNewPlan(benchmark::State &state)
{
    Fixture f;
    if (!f.ok) {
        state.SkipWithError("no private bus");
        return;
    }
    // The agent is launched once and serves all 50 iterations; each iteration times only the
    // Reload round trip.
    QProcess agent;
    QElapsedTimer started;
    started.start();
    f.start(agent, QStringLiteral(TIVANEL_REMINDERS_AGENT));
    if (f.waitUntilServing(f.agentName, started) < 0) {
        state.SkipWithError("the agent did not come up");
        return;
    }
    Reminder r = Reminder::makeNew();
    int minute = 0;
    QList<double> times;
    for (auto _ : state) {
        // The minute moves from 1 through 59 and then to 0, so every stored list differs from the
        // one the agent last planned.
        r.minute = minute = (minute + 1) % 60;
        // The store is written outside the timer, and manual time keeps it out of the reported
        // figure.
        f.store({ r });
        QElapsedTimer timer;
        timer.start();
        const QDBusMessage reply = f.client.call(QDBusMessage::createMethodCall(f.agentName,
            QStringLiteral("/com/vorn/Tivanel/Reminders"), agentInterface, QStringLiteral("Reload")));
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        if (reply.type() != QDBusMessage::ReplyMessage) {
            state.SkipWithError("Reload failed");
            // break rather than return, so the agent is still stopped below.
            break;
        }
        state.SetIterationTime(seconds);
        times.append(seconds * 1000);
    }
    // The list is empty when the first Reload failed, which would otherwise leave median nothing
    // to index.
    if (!times.isEmpty()) {
        state.counters["reload_median_ms"] = median(times);
        std::printf("Reload to the new plan (7 requests, median of %lld): %.2f ms\n", qlonglong(times.size()),
            median(times));
    }
    f.stop(agent, f.agentName);
}

} // namespace

// With UseManualTime, only the values passed to SetIterationTime are reported, not the time the
// loop body takes.
BENCHMARK(BM_AgentStartAndMemory)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReloadToNewPlan)->Iterations(50)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
