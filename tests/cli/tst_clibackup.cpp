// tivanel-cli backup, restore and backups, end to end through the real binary.
#include "backups/backup.h"
#include "data/readingstore.h"
#include "fileinfo.h"
#include "platform/keyvaluesuite.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Outcome of one CLI run; code stays -1 when the binary timed out or did not exit normally, so any
// comparison against 0, 1 or 2 fails instead of matching a default.
struct Result {
    int code = -1;
    QString out;
    QString err;
};

// A profile of its own: data, cache, runtime, config and state folders that start empty.
class Profile
{
public:
    // The QTemporaryDir behind each Profile is removed with it, so no run leaks data into another
    // test or into the real home folder.
    Profile()
    {
        // Makes the five folders that run() points the XDG variables at, so the binary finds them
        // existing and empty.
        for (const char *sub : { "data", "cache", "runtime", "config", "state" })
            QDir(m_root.path()).mkdir(QLatin1String(sub));
        // The runtime folder gets owner-only access, as the XDG base directory rules require of a
        // runtime folder.
        QFile::setPermissions(m_root.filePath(QStringLiteral("runtime")),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    [[nodiscard]] QString path(const QString &relative) const { return m_root.filePath(relative); }
    // Where the binary keeps its readings store under XDG_DATA_HOME; tests open it directly or
    // pass it where a backup is expected.
    [[nodiscard]] QString readings() const { return path(QStringLiteral("data/tivanel/readings.sqlite")); }

    // Blocks for up to 120000 ms (two minutes); output is read only after the process has exited,
    // and a timeout or crash returns the default Result.
    Result run(const QStringList &args) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), path(QStringLiteral("cache")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), path(QStringLiteral("runtime")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_STATE_HOME"), path(QStringLiteral("state")));
        // HOME is moved too, so anything the binary places under the home folder stays inside the
        // profile.
        env.insert(QStringLiteral("HOME"), m_root.path());
        // Points D-Bus at a socket that does not exist, so the child cannot reach the session bus
        // of whoever runs the tests.
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent/bus"));
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(TIVANEL_CLI), args);
        Result r;
        if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
            return r;
        r.code = process.exitCode();
        r.out = QString::fromUtf8(process.readAllStandardOutput());
        r.err = QString::fromUtf8(process.readAllStandardError());
        return r;
    }

    // Every file under the profile with its bytes, for proving that nothing was written.
    [[nodiscard]] QMap<QString, QByteArray> files() const
    {
        // Keyed by full path, since QFile built from a full path reports it as fileName(); an
        // unreadable file maps to an empty array. Hidden and System are included so that dotfiles
        // and sockets count as well.
        QMap<QString, QByteArray> out;
        QDirIterator it(
            m_root.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            out.insert(f.fileName(), f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
        }
        return out;
    }

private:
    QTemporaryDir m_root;
};

} // namespace

// Each slot builds its own Profile, so every case starts from an empty store.
class TestCliBackup : public QObject
{
    Q_OBJECT

private slots:
    void backUpDeleteAllRestore()
    {
        const Profile p;
        // Two readings and one reminder, and no settings changed, which gives the 2 / 0 / 1 counts
        // in the backup message.
        QCOMPARE(p.run({ "add", "120", "--meal", "fasting", "--notes", "before the run" }).code, 0);
        QCOMPARE(p.run({ "add", "7.2", "--unit", "mmolL" }).code, 0);
        QCOMPARE(p.run({ "reminders", "add", "08:15", "--label", "Morning" }).code, 0);
        const QString file = p.path(QStringLiteral("elsewhere/Tivanel-Backup-2026-12-14.tivanel"));
        QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));

        Result r = p.run({ "backup", file });
        QCOMPARE(r.code, 0);
        QCOMPARE(r.out, QStringLiteral("Backed up 2 readings, 0 settings and 1 reminder to %1\n").arg(file));
        // Captured before deleting so the restored listing can be compared with it byte for byte.
        const QString listed = p.run({ "list" }).out;

        // Delete all data: every reading, and the reminder.
        QVERIFY(ReadingStore::open(p.readings())->removeAll());
        // With a single reminder listed, the text before the first space of the output is its id.
        const QString id = p.run({ "reminders", "list" }).out.section(QLatin1Char(' '), 0, 0);
        QCOMPARE(p.run({ "reminders", "remove", id }).code, 0);
        QVERIFY(p.run({ "list" }).out.isEmpty());

        r = p.run({ "restore", file, "--dry-run", "--with-settings" });
        QCOMPARE(r.code, 0);
        QCOMPARE(r.out,
            QStringLiteral("Would add 2 readings from %1; 0 were already here\n"
                           "Would take 0 settings and add 1 reminder\n")
                .arg(file));
        // The dry run printed the same counts as the real restore below, yet the store must still
        // be empty.
        QVERIFY(p.run({ "list" }).out.isEmpty());

        r = p.run({ "restore", file, "--with-settings" });
        QCOMPARE(r.code, 0);
        QCOMPARE(r.out,
            QStringLiteral("Added 2 readings from %1; 0 were already here\n"
                           "Took 0 settings and added 1 reminder\n")
                .arg(file));
        QCOMPARE(p.run({ "list" }).out, listed);
        // The narrow no-break space that some locales put before AM is turned into a plain space,
        // so the check holds whichever locale data formats the time.
        const QString reminders = p.run({ "reminders", "list" }).out.replace(QChar(0x202F), QLatin1Char(' '));
        QVERIFY2(reminders.contains(QLatin1String("8:15 AM  Every day  on  Morning")), qPrintable(reminders));

        // Again: nothing more.
        r = p.run({ "restore", file });
        QCOMPARE(r.code, 0);
        QCOMPARE(r.out, QStringLiteral("Added 0 readings from %1; 2 were already here\n").arg(file));
        QCOMPARE(p.run({ "list" }).out, listed);
    }

    // Each row gives the arguments, the expected exit code and a fragment of the error; 2 marks
    // bad usage or unusable input, 1 a backup that cannot be written.
    void badInputWritesNothing_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("backup without a file") << QStringList { "backup" } << 2 << "needs the FILE to write";
        QTest::newRow("backup into no folder") << QStringList { "backup", "/nonexistent/x.tivanel" } << 1
                                               << "/nonexistent/x.tivanel: the folder does not exist";
        QTest::newRow("restore without a file") << QStringList { "restore" } << 2 << "needs the backup FILE";
        QTest::newRow("restore a missing file") << QStringList { "restore", "/nonexistent/x.tivanel" } << 2
                                                << "/nonexistent/x.tivanel: no such file";
        // "@readings" is replaced in the test body by the profile's store path, which is known
        // only once a Profile exists.
        QTest::newRow("restore the readings store")
            << QStringList { "restore", "@readings" } << 2 << "not a Tivanel backup";
        QTest::newRow("unknown option")
            << QStringList { "restore", "x", "--merge-all" } << 2 << "unknown option '--merge-all'";
        QTest::newRow("backups takes nothing") << QStringList { "backups", "x" } << 2 << "takes no argument";
    }
    void badInputWritesNothing()
    {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QString, message);
        const Profile p;
        // One reading is added so that a store exists and there is something a faulty command
        // could change.
        QCOMPARE(p.run({ "add", "120" }).code, 0);
        args.replaceInStrings(QStringLiteral("@readings"), p.readings());
        const QMap<QString, QByteArray> before = p.files();
        const Result r = p.run(args);
        QCOMPARE(r.code, code);
        // Every error starts with the program name and the subcommand, here the first argument.
        QVERIFY2(r.err.startsWith(QStringLiteral("tivanel-cli %1: ").arg(args.first())), qPrintable(r.err));
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        QVERIFY(r.out.isEmpty());
        // Names are compared first so a new or missing file shows up as a list difference; the
        // full map comparison then catches changed bytes.
        QCOMPARE(p.files().keys(), before.keys());
        QVERIFY(p.files() == before);
    }

    void theFirstChangeOfADayMakesTheAutomaticBackup()
    {
        const Profile p;
        Result r = p.run({ "backups" });
        QCOMPARE(r.code, 0);
        // With no backups the note goes to stderr while the exit code stays 0.
        QCOMPARE(r.err, QStringLiteral("No automatic backups yet.\n"));
        QCOMPARE(p.run({ "add", "120" }).code, 0);
        QCOMPARE(p.run({ "add", "130" }).code, 0);
        r = p.run({ "backups" });
        QCOMPARE(r.code, 0);
        // Two changes on the same day must leave exactly one automatic backup.
        const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 1);
        // Everything after the first double space on the line is the backup's path.
        const QString file = lines.first().section(QStringLiteral("  "), 1);
        QVERIFY2(file.startsWith(p.path(QStringLiteral("data/tivanel/backups/Tivanel-Backup-"))),
            qPrintable(file));
        // Made before the day's first change: the store as it was, empty.
        const std::optional<BackupSummary> summary = Backup::inspect(file);
        QVERIFY(summary);
        QCOMPARE(summary->readings, 0);
        // The backup file is owner read/write only and its folder owner-only.
        QCOMPARE(modeOf(file), mode_t(0600));
        QCOMPARE(modeOf(QFileInfo(file).absolutePath()), mode_t(0700));
    }
};

// Runs the slots under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestCliBackup)
#include "tst_clibackup.moc"
