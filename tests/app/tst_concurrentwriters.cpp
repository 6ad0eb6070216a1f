// Several processes change the reminders of one profile at the same moment: tivanel-cli runs and
// the app's own services and reminders model in helper processes. Every change a process
// acknowledged is in the final list, none is reported failed that was stored, and the pending
// notification requests are those of the final list.

#include "platform/keyvaluesuite.h"
#include "platform/notificationcenter.h"
#include "reminders/reminderscheduler.h"
#include "scratchdir.h"

#include <QProcess>
#include <QTest>

namespace {

// What one reminder went through, as the processes that changed it acknowledged.
struct Expected {
    bool removed = false;
    bool enabled = true;
};

} // namespace

class TestConcurrentWriters : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

    QString dataDir() const { return m_dir->filePath(QStringLiteral("data")); }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), dataDir());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir->filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_STATE_HOME"), m_dir->filePath(QStringLiteral("state")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir->filePath(QStringLiteral("runtime")));
        // No agent is started or asked: only the files are at stake here.
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent/bus"));
        env.insert(QStringLiteral("CLI"), QStringLiteral(TIVANEL_CLI));
        return env;
    }

    QProcess *start(const QString &program, const QStringList &args)
    {
        auto *process = new QProcess(this);
        process->setProcessEnvironment(environment());
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(program, args);
        return process;
    }

    // A terminal loop: adds `count` reminders, switches every second one off and removes every
    // third, printing "ACTION EXIT-CODE ID" for each run.
    QProcess *cliLoop(int tag, int count)
    {
        const QString script = QStringLiteral(R"(
for i in $(seq 1 %2); do
  out=$("$CLI" reminders add "$((i % 24)):%1" --label "cli-%1-$i"); rc=$?
  id=${out%% *}
  echo "add $rc $id"
  if [ $((i % 2)) = 0 ]; then "$CLI" reminders disable "$id" >/dev/null; echo "off $? $id"; fi
  if [ $((i % 3)) = 0 ]; then "$CLI" reminders remove "$id" >/dev/null; echo "remove $? $id"; fi
done
)")
                                   .arg(tag, 2, 10, QLatin1Char('0'))
                                   .arg(count);
        return start(QStringLiteral("bash"), { QStringLiteral("-c"), script });
    }

    QProcess *appLoop(const QString &tag, int count)
    {
        return start(QStringLiteral(REMINDER_WRITER), { tag, QString::number(count) });
    }

    // Reads what every process acknowledged; a run that failed must not have stored its change.
    static void collect(QProcess *process, QHash<QString, Expected> &expected, QStringList &failures)
    {
        QVERIFY(process->waitForFinished(240000));
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(process->exitCode(), 0);
        const QStringList lines = QString::fromUtf8(process->readAllStandardOutput())
                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(!lines.isEmpty());
        for (const QString &line : lines) {
            QStringList parts = line.split(QLatin1Char(' '));
            // The app's lines have no exit code; a failed change says "failed" first.
            if (parts.size() == 2)
                parts.insert(1, QStringLiteral("0"));
            if (parts.value(0) == QLatin1String("failed") || parts.value(1) != QLatin1String("0")) {
                failures.append(line);
                continue;
            }
            const QString &action = parts.at(0);
            const QString &id = parts.at(2);
            if (action == QLatin1String("add"))
                expected.insert(id, {});
            else if (action == QLatin1String("off"))
                expected[id].enabled = false;
            else if (action == QLatin1String("remove"))
                expected[id].removed = true;
        }
    }

    void checkFinalState(const QHash<QString, Expected> &expected, int added)
    {
        auto suite
            = SqliteKeyValueSuite::openReadOnly(dataDir() + QStringLiteral("/tivanel/defaults.sqlite"));
        QVERIFY(suite);
        const QList<Reminder> list = storedReminders(*suite);
        QCOMPARE(expected.size(), added);
        QHash<QString, bool> stored;
        for (const Reminder &r : list)
            stored.insert(reminderIdText(r.id), r.isEnabled);
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            if (it->removed) {
                QVERIFY2(!stored.contains(it.key()), qPrintable(it.key() + QStringLiteral(" came back")));
            } else {
                QVERIFY2(stored.contains(it.key()), qPrintable(it.key() + QStringLiteral(" was lost")));
                QCOMPARE(stored.value(it.key()), it->enabled);
            }
        }
        QCOMPARE(stored.size(),
            std::count_if(expected.cbegin(), expected.cend(), [](const Expected &e) { return !e.removed; }));

        const std::optional<QList<NotificationRequest>> pending
            = readPendingRequests(dataDir() + QStringLiteral("/tivanel/notifications.sqlite"));
        QVERIFY(pending);
        QCOMPARE(*pending, requestsFor(list));
    }

private slots:
    void init()
    {
        m_dir = scratchDir(QStringLiteral("writers"));
        QVERIFY(m_dir->isValid());
    }

    // Six first starts at once on an empty profile, each adding one reminder: the settings file
    // and its table are made once, and all six reminders are stored.
    void racingFirstStarts()
    {
        QList<QProcess *> runs;
        for (int i = 0; i < 6; ++i)
            runs.append(start(QStringLiteral(TIVANEL_CLI),
                { QStringLiteral("reminders"), QStringLiteral("add"),
                    QStringLiteral("7:%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("--label"),
                    QStringLiteral("first-%1").arg(i) }));
        QHash<QString, Expected> expected;
        for (QProcess *run : std::as_const(runs)) {
            QVERIFY(run->waitForFinished(120000));
            QCOMPARE(run->exitCode(), 0);
            const QString out = QString::fromUtf8(run->readAllStandardOutput());
            expected.insert(out.section(QLatin1Char(' '), 0, 0), {});
        }
        checkFinalState(expected, 6);
    }

    // Terminal loops and the app's model in two processes, adding, switching and removing at once.
    void terminalAndAppAtOnce()
    {
        const QList<QProcess *> runs { cliLoop(1, 5), cliLoop(2, 5), cliLoop(3, 5),
            appLoop(QStringLiteral("a"), 8), appLoop(QStringLiteral("b"), 8) };
        QHash<QString, Expected> expected;
        QStringList failures;
        for (QProcess *run : runs)
            collect(run, expected, failures);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
        checkFinalState(expected, 3 * 5 + 2 * 8);
    }
};

QTEST_GUILESS_MAIN(TestConcurrentWriters)
#include "tst_concurrentwriters.moc"
