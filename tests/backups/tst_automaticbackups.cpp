/*
 * Tests the daily automatic backups kept in one folder. makeIfDue writes at most one backup per
 * date, returns Busy without writing while another holder has the folder's lock file, and prunes
 * older backups each time it makes one. The rotation test fills a folder with empty files named
 * like past days' backups plus before-delete backups and an unrelated file, then checks which
 * survive: the last seven days, the newest backup of earlier weeks up to four weeks in all, the
 * newest before-delete backup and any file not named like a backup. Each test takes fresh folder
 * and profile paths from one temporary folder so no two tests share files.
 */
#include "backups/automaticbackups.h"
#include "data/readingstore.h"
#include "fileinfo.h"
#include "readings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// A fixed noon in UTC, so no local offset can move the timestamp onto another date.
const QDateTime noon(QDate(2026, 12, 14), QTime(12, 0), Qt::UTC);

// Lists only files ending in .tivanel, sorted by name, which for the dated backup names is also
// date order.
QStringList namesIn(const QString &dir)
{
    QStringList names = QDir(dir).entryList({ QStringLiteral("*.tivanel") }, QDir::Files);
    names.sort();
    return names;
}

// Creates an empty file; the rotation test shows such files are kept or removed by name like real
// backups.
void touch(const QString &path)
{
    QFile f(path);
    // A failed QVERIFY inside a helper returns only from the helper, so the calling test goes on.
    QVERIFY(f.open(QIODevice::WriteOnly));
}

} // namespace

class TestAutomaticBackups : public QObject
{
    Q_OBJECT

private:
    // One folder for the whole test case, under HOME; each test takes fresh subfolders from it.
    QTemporaryDir m_dir { qEnvironmentVariable("HOME") + QStringLiteral("/auto-XXXXXX") };
    // Shared by freshFolder and sources, so every call gets a name no earlier call used.
    int m_serial = 0;

    // Returns a path only; the folder is not created, so makeIfDue must create it, with the mode
    // onePerDay checks.
    QString freshFolder() { return m_dir.filePath(QStringLiteral("backups-%1").arg(++m_serial)); }
    BackupSources sources()
    {
        const QString folder = m_dir.filePath(QStringLiteral("profile-%1").arg(++m_serial));
        // Paths in a new profile folder that nothing has created yet.
        return { folder + QStringLiteral("/readings.sqlite"), folder + QStringLiteral("/defaults.sqlite") };
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void onePerDay()
    {
        const QString dir = freshFolder();
        const BackupSources s = sources();
        QString error;
        QCOMPARE(
            AutomaticBackups::makeIfDue(s, dir, noon.date(), noon, &error), AutomaticBackups::Outcome::Made);
        QCOMPARE(modeOf(dir), mode_t(0700));
        QCOMPARE(modeOf(dir + QStringLiteral("/Tivanel-Backup-2026-12-14.tivanel")), mode_t(0600));
        // A reading added after the first backup, so the next day's backup can be told apart by
        // its count of one.
        QVERIFY(ReadingStore::open(s.readingsPath)->insert(makeReading(120, noon)));
        QCOMPARE(
            AutomaticBackups::makeIfDue(s, dir, noon.date(), noon), AutomaticBackups::Outcome::AlreadyDone);
        QCOMPARE(AutomaticBackups::makeIfDue(s, dir, noon.date().addDays(1), noon.addDays(1)),
            AutomaticBackups::Outcome::Made);
        QCOMPARE(namesIn(dir),
            (QStringList { "Tivanel-Backup-2026-12-14.tivanel", "Tivanel-Backup-2026-12-15.tivanel" }));
        // latest picks the newest date in the folder, the backup holding the reading inserted
        // between the two.
        const std::optional<AutomaticBackups::Entry> latest = AutomaticBackups::latest(dir);
        QVERIFY(latest);
        QCOMPARE(latest->date, QDate(2026, 12, 15));
        QCOMPARE(Backup::inspect(latest->path)->readings, 1);
    }

    void neverTwoAtOnce()
    {
        const QString dir = freshFolder();
        QVERIFY(QDir().mkpath(dir));
        // Another process holds the folder's lock.
        const int fd
            = ::open(QFile::encodeName(dir + QStringLiteral("/.lock")).constData(), O_RDWR | O_CREAT, 0600);
        QVERIFY(fd >= 0);
        // An exclusive flock held on the folder's .lock file; a lock belongs to its open file
        // description, so makeIfDue's own open of the file conflicts with it as it would with
        // another process.
        QCOMPARE(::flock(fd, LOCK_EX), 0);
        QCOMPARE(
            AutomaticBackups::makeIfDue(sources(), dir, noon.date(), noon), AutomaticBackups::Outcome::Busy);
        // Busy writes nothing at all.
        QVERIFY(namesIn(dir).isEmpty());
        ::close(fd);
        // Closing the descriptor released the lock, so the same call now goes through.
        QCOMPARE(
            AutomaticBackups::makeIfDue(sources(), dir, noon.date(), noon), AutomaticBackups::Outcome::Made);
    }

    void rotationKeepsSevenDaysFourWeeksAndTheLastBeforeADeletion()
    {
        const QString dir = freshFolder();
        // The folder exists before the files are touched into it; 74 daily files end on the day
        // before noon's day.
        QVERIFY(QDir().mkpath(dir));
        // A backup every day from October 1st to December 13th, two before deletions, and a file
        // that is not ours.
        for (QDate d(2026, 10, 1); d < QDate(2026, 12, 14); d = d.addDays(1))
            touch(dir + QLatin1Char('/') + Backup::fileName(d));
        touch(dir + QStringLiteral("/Tivanel-Backup-2026-10-20-before-delete.tivanel"));
        touch(dir + QStringLiteral("/Tivanel-Backup-2026-11-02-before-delete.tivanel"));
        // notes.tivanel passes the listing filter but is not named like a backup, so rotation must
        // leave it.
        touch(dir + QStringLiteral("/notes.tivanel"));
        // December 14th, a Monday: the first day of a new week.
        QCOMPARE(
            AutomaticBackups::makeIfDue(sources(), dir, noon.date(), noon), AutomaticBackups::Outcome::Made);
        // 74 daily files, two before-delete files and the unrelated file, plus the new backup,
        // make 78; eleven remain.
        QCOMPARE(namesIn(dir),
            (QStringList {
                "Tivanel-Backup-2026-11-02-before-delete.tivanel", // the last one before a deletion
                "Tivanel-Backup-2026-11-29.tivanel", // newest of the week of November 23rd
                "Tivanel-Backup-2026-12-06.tivanel", // newest of the week of November 30th
                "Tivanel-Backup-2026-12-08.tivanel", // the last 7 days; the 13th is also its week's
                "Tivanel-Backup-2026-12-09.tivanel",
                "Tivanel-Backup-2026-12-10.tivanel",
                "Tivanel-Backup-2026-12-11.tivanel",
                "Tivanel-Backup-2026-12-12.tivanel",
                "Tivanel-Backup-2026-12-13.tivanel",
                "Tivanel-Backup-2026-12-14.tivanel",
                "notes.tivanel",
            }));

        // Empty days after a deletion never push its backup out.
        QCOMPARE(AutomaticBackups::makeBeforeDeleteAll(sources(), dir, noon.date(), noon),
            AutomaticBackups::Outcome::Made);
        // Forty more daily backups move the seven-day and weekly windows well past every earlier
        // daily file; the new before-delete backup stays, while the older one is dropped now that
        // a newer one exists.
        for (int day = 1; day <= 40; ++day) {
            const QDate d = noon.date().addDays(day);
            QCOMPARE(AutomaticBackups::makeIfDue(sources(), dir, d, noon.addDays(day)),
                AutomaticBackups::Outcome::Made);
        }
        // Listed once after the last run; the checks below read this snapshot.
        const QStringList names = namesIn(dir);
        QVERIFY(names.contains(QStringLiteral("Tivanel-Backup-2026-12-14-before-delete.tivanel")));
        QVERIFY(!names.contains(QStringLiteral("Tivanel-Backup-2026-11-02-before-delete.tivanel")));
        // January 17th to 23rd, and the newest of the two weeks before those.
        QVERIFY(names.contains(QStringLiteral("Tivanel-Backup-2027-01-03.tivanel")));
        QVERIFY(names.contains(QStringLiteral("Tivanel-Backup-2027-01-10.tivanel")));
        QVERIFY(names.contains(QStringLiteral("Tivanel-Backup-2027-01-17.tivanel")));
        // The day just before the seven-day window is dropped, because the newest backup of its
        // week is the window's first day.
        QVERIFY(!names.contains(QStringLiteral("Tivanel-Backup-2027-01-16.tivanel")));
        QCOMPARE(names.size(), 1 + 7 + 2 + 1); // before-delete, 7 days, 2 older weeks, notes
    }
};

QTEST_GUILESS_MAIN(TestAutomaticBackups)
#include "tst_automaticbackups.moc"
