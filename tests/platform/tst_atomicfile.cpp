/*
 * Checks AtomicFile::write, which replaces a file in one step. `init` gives each case a fresh
 * scratch folder and target path. Each case then writes and checks the target's bytes, its 0600
 * mode, and that the folder holds nothing but the target. Failures are forced through
 * AtomicFile::Hooks, which can replace write, fsync, the unnamed open and the scratch naming.
 * Setting empty hooks in `cleanup` and in HooksGuard puts the system calls back before the next
 * case. A helper process that is killed mid-write shows what a crash leaves behind, and planted
 * files show which leftovers a later write removes.
 */
#include "fileinfo.h"
#include "platform/atomicfile.h"
#include "scratchdir.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Writes with a plain QFile, to set up an earlier target, a planted file or a victim. It returns
// false when the open fails or when fewer bytes are written than given.
bool writePlain(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

// Restores the real system calls when a test ends, even on failure.
struct HooksGuard {
    ~HooksGuard() { AtomicFile::setHooksForTesting({}); }
};

} // namespace

class TestAtomicFile : public QObject
{
    Q_OBJECT

private slots:
    // A new scratch folder for every case, with the target named inside it, so no case sees
    // another case's files.
    void init()
    {
        m_dir = scratchDir(QStringLiteral("atomic"));
        QVERIFY(m_dir->isValid());
        m_target = m_dir->filePath(QStringLiteral("Tivanel-Report.csv"));
    }

    void cleanup() { AtomicFile::setHooksForTesting({}); }

    void writesNewFilePrivately()
    {
        // Even with a permissive umask the file must come out 0600.
        const mode_t oldMask = ::umask(0);
        QString error;
        const bool ok = AtomicFile::write(m_target, QByteArrayLiteral("a,b\n1,2\n"), &error);
        ::umask(oldMask);
        QVERIFY2(ok, qPrintable(error));
        QCOMPARE(fileBytes(m_target), QByteArrayLiteral("a,b\n1,2\n"));
        QCOMPARE(modeOf(m_target), mode_t(0600));
        // A lone entry shows that no scratch file is left beside the target after a successful
        // write.
        QCOMPARE(entries(), QStringList { QStringLiteral("Tivanel-Report.csv") });
    }

    void replacesTarget()
    {
        // The old file is longer than the new contents and has mode 0644, so the check shows that
        // no tail of the old bytes survives and that the mode ends at 0600 rather than carrying
        // over.
        QVERIFY(writePlain(m_target, QByteArrayLiteral("old content that is longer")));
        QVERIFY(::chmod(QFile::encodeName(m_target).constData(), 0644) == 0);

        QVERIFY(AtomicFile::write(m_target, QByteArrayLiteral("new")));
        QCOMPARE(fileBytes(m_target), QByteArrayLiteral("new"));
        QCOMPARE(modeOf(m_target), mode_t(0600));
        QCOMPARE(entries(), QStringList { QStringLiteral("Tivanel-Report.csv") });
    }

    void emptyContents()
    {
        QVERIFY(writePlain(m_target, QByteArrayLiteral("old")));
        // Empty contents still replace the file: the target stays but ends at zero bytes.
        QVERIFY(AtomicFile::write(m_target, QByteArray()));
        QVERIFY(QFileInfo::exists(m_target));
        QCOMPARE(QFileInfo(m_target).size(), 0);
    }

    void shortWritesAndInterruptions()
    {
        HooksGuard guard;
        int calls = 0;
        AtomicFile::Hooks hooks;
        // Every other call is interrupted; the rest write at most 5 bytes.
        hooks.write = [&calls](int fd, const void *buf, size_t n) -> ssize_t {
            // Even-numbered calls fail with EINTR and odd ones write at most 5 bytes. The 140-byte
            // contents therefore need 28 short writes and as many interrupted ones, so the write
            // must both resume short writes and retry interrupted calls.
            if (++calls % 2 == 0) {
                errno = EINTR;
                return -1;
            }
            return ::write(fd, buf, std::min<size_t>(n, 5));
        };
        AtomicFile::setHooksForTesting(hooks);

        const QByteArray contents = QByteArray("0123456789abcdefghij").repeated(7);
        QVERIFY(AtomicFile::write(m_target, contents));
        QCOMPARE(fileBytes(m_target), contents);
    }

    void streamingWrite()
    {
        QString error;
        const bool ok = AtomicFile::write(
            m_target,
            [](const AtomicFile::Sink &sink) {
                // The producer form: each line goes through the sink, and the producer stops as
                // soon as the sink refuses. 1000 newline-terminated lines split into 1001 pieces,
                // the last one empty.
                for (int i = 0; i < 1000; ++i) {
                    const QByteArray line = QByteArray::number(i) + '\n';
                    if (!sink(line.constData(), line.size()))
                        return;
                }
            },
            &error);
        QVERIFY2(ok, qPrintable(error));
        const QList<QByteArray> lines = fileBytes(m_target).split('\n');
        QCOMPARE(lines.size(), 1001);
        QCOMPARE(lines.at(999), QByteArrayLiteral("999"));
    }

    void failureLeavesTargetAndNoScratch_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("errorText");

        QTest::newRow("disk full on first write") << "enospc-first"
                                                  << ": no space left on the device";
        QTest::newRow("disk full midway") << "enospc-midway"
                                          << ": no space left on the device";
        QTest::newRow("fsync fails") << "eio-fsync"
                                     << ": input/output error on the device while saving to the disk";
    }

    void failureLeavesTargetAndNoScratch()
    {
        QFETCH(QString, failure);
        QFETCH(QString, errorText);

        QVERIFY(writePlain(m_target, QByteArrayLiteral("previous report")));
        HooksGuard guard;
        AtomicFile::Hooks hooks;
        qsizetype written = 0;
        int fsyncCalls = 0;
        // A limit of 0 fails the first write. With 4096 and 1000-byte chunks, 4000 bytes go
        // through, the fifth chunk gets 96, and the next call fails with ENOSPC.
        const qsizetype limit = failure == QLatin1String("enospc-first") ? 0 : 4096;
        if (failure.startsWith(QLatin1String("enospc"))) {
            hooks.write = [&written, limit](int fd, const void *buf, size_t n) -> ssize_t {
                if (written >= limit) {
                    errno = ENOSPC;
                    return -1;
                }
                // Each write is capped to what is left under the limit, so the disk-full case
                // meets a short write before the failure.
                const ssize_t r = ::write(fd, buf, std::min<size_t>(n, size_t(limit - written)));
                if (r > 0)
                    written += r;
                return r;
            };
        } else {
            // The fsync hook counts its calls and always fails with EIO.
            hooks.fsync = [&fsyncCalls](int) {
                ++fsyncCalls;
                errno = EIO;
                return -1;
            };
        }
        AtomicFile::setHooksForTesting(hooks);

        int sinkRefusals = 0;
        QString error;
        const bool ok = AtomicFile::write(
            m_target,
            [&sinkRefusals](const AtomicFile::Sink &sink) {
                const QByteArray chunk(1000, 'x');
                for (int i = 0; i < 10; ++i) {
                    // The producer ignores refusals and keeps calling the sink, so every call
                    // after the failure counts as a refusal.
                    if (!sink(chunk.constData(), chunk.size()))
                        ++sinkRefusals;
                }
            },
            &error);

        QVERIFY(!ok);
        QVERIFY2(error.contains(errorText), qPrintable(error));
        QVERIFY2(error.contains(m_target), qPrintable(error));
        // After any failure the earlier report is intact and no scratch file remains.
        QCOMPARE(fileBytes(m_target), QByteArrayLiteral("previous report"));
        QCOMPARE(entries(), QStringList { QStringLiteral("Tivanel-Report.csv") });
        if (failure == QLatin1String("eio-fsync"))
            QCOMPARE(fsyncCalls, 1); // a failed fsync is never retried
        else
            QVERIFY(sinkRefusals > 0); // the producer was told to stop
    }

    void refusesSymlinkedScratch()
    {
        // Someone plants a symlink under the scratch name, pointing at a file of the user's.
        const QString victim = m_dir->filePath(QStringLiteral("victim"));
        QVERIFY(writePlain(victim, QByteArrayLiteral("precious")));
        const QString scratch = m_dir->filePath(QStringLiteral(".Tivanel-Report.csv.planted"));
        QVERIFY(QFile::link(victim, scratch));

        HooksGuard guard;
        AtomicFile::Hooks hooks;
        // The hook is given the file name alone. Prefixing a dot and appending ".planted" gives
        // exactly the name of the planted link in the same folder, so the write must refuse it
        // rather than follow it into the victim.
        hooks.scratchName
            = [](const QString &target) { return QLatin1Char('.') + target + QStringLiteral(".planted"); };
        AtomicFile::setHooksForTesting(hooks);

        QString error;
        QVERIFY(!AtomicFile::write(m_target, QByteArrayLiteral("attack"), &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(fileBytes(victim), QByteArrayLiteral("precious"));
        QVERIFY(QFileInfo(scratch).isSymLink()); // not ours: left alone
        // The target did not exist before this write and is still not created.
        QVERIFY(!QFileInfo::exists(m_target));
    }

    // A write killed half-way leaves the old file and nothing else: no scratch file is ever seen
    // in the folder, during the write or after the kill.
    void killMidWriteLeavesNothingBehind()
    {
        QVERIFY(writePlain(m_target, QByteArrayLiteral("previous report")));
        // Three rounds against the same target. The helper prints "writing" only after its first
        // 64 KiB chunk has been accepted, then blocks. At that moment the folder is listed, then
        // the helper is killed with SIGKILL.
        for (int round = 0; round < 3; ++round) {
            QProcess writer;
            writer.setProgram(QStringLiteral(ATOMIC_WRITER));
            writer.setArguments({ m_target });
            writer.start();
            QVERIFY(writer.waitForStarted());
            QByteArray output;
            while (!output.contains("writing\n")) {
                // If the helper exits before printing, the loop stops here with its stderr as the
                // message instead of waiting forever. Each wait for output is capped at ten
                // seconds.
                QVERIFY2(writer.state() == QProcess::Running, writer.readAllStandardError().constData());
                writer.waitForReadyRead(10000);
                output += writer.readAllStandardOutput();
            }
            QCOMPARE(entries(), QStringList { QStringLiteral("Tivanel-Report.csv") });
            QCOMPARE(::kill(pid_t(writer.processId()), SIGKILL), 0);
            QVERIFY(writer.waitForFinished(10000));
            QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
            QCOMPARE(entries(), QStringList { QStringLiteral("Tivanel-Report.csv") });
            QCOMPARE(fileBytes(m_target), QByteArrayLiteral("previous report"));
        }
    }

    // Scratch files a killed writer left behind (where the named scratch file had to be used) are
    // removed by the next write of the same file once they are a minute old; anything else stays.
    void staleScratchFilesOfOursAreSwept()
    {
        const QDateTime now = QDateTime::currentDateTime();
        // Each planted file has a name, an age and whether the write must remove it. Only names of
        // the form dot, the target's file name, a dot and eight letters or digits are swept, and
        // only when old enough. A 5-second-old one stays, while 120 seconds and a day go.
        const struct {
            const char *name;
            int ageSeconds;
            bool swept;
        } planted[] = {
            { ".Tivanel-Report.csv.a1B2c3D4", 120, true },
            { ".Tivanel-Report.csv.zzzzzzzz", 3600 * 24, true },
            { ".Tivanel-Report.csv.Q9w8E7r6", 5, false }, // may be another writer's, still at work
            { ".Tivanel-Report.csv.a1B2c3", 120, false }, // not our name
            { ".Tivanel-Report.csv.a1B2c3D4.bak", 120, false },
            { ".Tivanel-AllData.csv.a1B2c3D4", 120, false }, // another file's: swept when that is written
            { "Tivanel-Report.csv.a1B2c3D4", 120, false },
        };
        for (const auto &file : planted) {
            const QString path = m_dir->filePath(QLatin1String(file.name));
            QVERIFY(writePlain(path, QByteArrayLiteral("half a rep")));
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            // Age is given by backdating the modification time, so the sweep judges age from it.
            QVERIFY(f.setFileTime(now.addSecs(-file.ageSeconds), QFileDevice::FileModificationTime));
        }
        // A symbolic link under our pattern is never ours: it and what it points at stay.
        const QString victim = m_dir->filePath(QStringLiteral("victim"));
        QVERIFY(writePlain(victim, QByteArrayLiteral("precious")));
        // The link's name has the same eight-character form as the swept files, yet it must be
        // kept.
        QVERIFY(QFile::link(victim, m_dir->filePath(QStringLiteral(".Tivanel-Report.csv.L1nk0000"))));

        QVERIFY(AtomicFile::write(m_target, QByteArrayLiteral("new report")));

        // The expected folder is the target, the victim, the link and every planted name marked to
        // stay. Both lists are sorted, since the order of entries is not relied on.
        QStringList expected { QStringLiteral("Tivanel-Report.csv"), QStringLiteral("victim"),
            QStringLiteral(".Tivanel-Report.csv.L1nk0000") };
        for (const auto &file : planted) {
            if (!file.swept)
                expected.append(QLatin1String(file.name));
        }
        expected.sort();
        QStringList left = entries();
        left.sort();
        QCOMPARE(left, expected);
        QCOMPARE(fileBytes(victim), QByteArrayLiteral("precious"));
    }

    // Where the file system has no unnamed files the named scratch file does the job, and a
    // failure still leaves nothing; any other error of the unnamed open is the folder's and is
    // reported as it is.
    void withoutUnnamedFiles_data()
    {
        QTest::addColumn<int>("openErrno");
        QTest::addColumn<bool>("diskFull");
        QTest::addColumn<QString>("errorText"); // empty: the write works

        // The unnamed open always fails with the row's errno. EOPNOTSUPP and EISDIR fall back to a
        // named scratch file and succeed. ENOSPC and EACCES are reported as is, and in the
        // disk-full row the fallback runs but every write then fails.
        QTest::newRow("file system refuses them") << EOPNOTSUPP << false << QString();
        QTest::newRow("kernel predates them") << EISDIR << false << QString();
        QTest::newRow("refused, then the disk fills")
            << EOPNOTSUPP << true << QStringLiteral(": no space left on the device");
        QTest::newRow("no room for a new file")
            << ENOSPC << false << QStringLiteral(": no space left on the device");
        QTest::newRow("folder not writable") << EACCES << false << QStringLiteral(": permission denied");
    }

    void withoutUnnamedFiles()
    {
        QFETCH(int, openErrno);
        QFETCH(bool, diskFull);
        QFETCH(QString, errorText);

        QVERIFY(writePlain(m_target, QByteArrayLiteral("previous report")));
        HooksGuard guard;
        AtomicFile::Hooks hooks;
        hooks.openUnnamed = [openErrno](int) {
            errno = openErrno;
            return -1;
        };
        if (diskFull) {
            hooks.write = [](int, const void *, size_t) -> ssize_t {
                errno = ENOSPC;
                return -1;
            };
        }
        AtomicFile::setHooksForTesting(hooks);

        const mode_t oldMask = ::umask(0);
        QString error;
        const bool ok = AtomicFile::write(m_target, QByteArrayLiteral("new report"), &error);
        ::umask(oldMask);
        // Success exactly when no error text is expected. On failure the whole message is the
        // target path followed by that text.
        QCOMPARE(ok, errorText.isEmpty());
        // Whichever way it ends, the named scratch file of the fallback is gone and only the
        // target is left.
        QCOMPARE(entries(), QStringList { QStringLiteral("Tivanel-Report.csv") });
        if (ok) {
            QCOMPARE(fileBytes(m_target), QByteArrayLiteral("new report"));
            QCOMPARE(modeOf(m_target), mode_t(0600));
        } else {
            QCOMPARE(error, m_target + errorText);
            QCOMPARE(fileBytes(m_target), QByteArrayLiteral("previous report"));
        }
    }

    // A missing parent folder fails the write, and the message names the path.
    void missingFolderFails()
    {
        QString error;
        QVERIFY(!AtomicFile::write(
            m_dir->filePath(QStringLiteral("nowhere/file.pdf")), QByteArrayLiteral("x"), &error));
        QVERIFY(error.contains(QStringLiteral("nowhere/file.pdf")));
    }

private:
    // Hidden entries are listed too, because scratch files start with a dot. Only "." and ".." are
    // left out.
    QStringList entries() const
    {
        return QDir(m_dir->path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    // Replaced in every `init`, so each case works in its own folder.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_target;
};

QTEST_GUILESS_MAIN(TestAtomicFile)
#include "tst_atomicfile.moc"
