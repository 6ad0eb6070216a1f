/*
 * Tests the single-file backup and the operations on it: write, inspect, compare, merge and
 * recoverDamagedStore. Each test builds profiles, a readings store plus a key-value preferences
 * suite, in fresh folders under one temporary directory, and checks results both through the app's
 * own loaders and through the sqlite3 shell as a separate reader. Merging adds what is missing and
 * keeps what is here: readings already present by id stay as they are, preferences are taken only
 * when asked for, and the window size stays this computer's. Files of many bad kinds are refused
 * with an error naming the file and its cause, and nothing is written anywhere. Two tests run a
 * worker process and kill it mid-backup or mid-merge to show the backup and the store end either
 * as before or complete.
 */
#include "backups/backup.h"
#include "data/appsettings.h"
#include "data/readingstore.h"
#include "fileinfo.h"
#include "platform/keyvaluesuite.h"
#include "readings.h"
#include "sqlitecli.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A fixed UTC time, so the created stamp and the .damaged- suffix built from it compare as exact
// strings.
const QDateTime backupTime(QDate(2026, 12, 14), QTime(14, 15), Qt::UTC);

// One profile's files in a folder of its own.
struct Profile {
    QString dir;
    BackupSources sources;

    // Computes paths only; freshProfile creates the folder first.
    explicit Profile(const QString &folder)
        : dir(folder)
        , sources { folder + QStringLiteral("/readings.sqlite"), folder + QStringLiteral("/defaults.sqlite") }
    { }

    // Opens the store afresh each call, so the list reflects the disk now; a store that fails to
    // open and a failed fetch both give an empty list.
    [[nodiscard]] QList<GlucoseReading> readings() const
    {
        auto store = ReadingStore::open(sources.readingsPath);
        return store ? store->fetchAll().value_or(QList<GlucoseReading>()) : QList<GlucoseReading>();
    }
    // A failed open or insert fails the test but returns only from add; the caller carries on.
    void add(const QList<GlucoseReading> &readings) const
    {
        auto store = ReadingStore::open(sources.readingsPath);
        QVERIFY(store);
        QVERIFY(store->insert(readings));
    }
    // The preferences and reminders as the app loads them.
    struct Settings {
        GlucoseUnit unit;
        double low;
        double high;
        std::optional<DiabetesType> type;
        AppearanceMode appearance;
        bool onboarded;
        QList<Reminder> reminders;
        friend bool operator==(const Settings &, const Settings &) = default;
    };
    // Opens the suite anew on each call, so the values are what is on disk now.
    [[nodiscard]] Settings settings() const
    {
        auto suite = SqliteKeyValueSuite::open(sources.settingsPath);
        AppSettings s(*suite);
        return { s.unit(), s.targetLow(), s.targetHigh(), s.diabetesType(), s.appearance(),
            s.hasCompletedOnboarding(), s.reminders() };
    }
};

// Fills every optional field, including notes with an emoji, double quotes and a newline, so the
// round trip covers escaping and non-ASCII text.
GlucoseReading fullReading(double mgdl, const QDateTime &date)
{
    GlucoseReading r = makeReading(mgdl, date);
    r.mealContextRaw = QStringLiteral("afterMeal");
    r.carbs = 42.5;
    r.insulin = 4;
    r.medication = QStringLiteral("Metformin 500 mg");
    r.notes = QStringLiteral("pizza 🍕, \"quoted\"\nsecond line");
    return r;
}

// Every third reading from the first is a full one; values run 80 to 229 and repeat every 150,
// dates an hour apart, so 40 readings hold 14 full ones.
QList<GlucoseReading> someReadings(int count, const QDateTime &from)
{
    QList<GlucoseReading> list;
    for (int i = 0; i < count; ++i)
        list.append(i % 3 == 0 ? fullReading(80 + i % 150, from.addSecs(i * 3600))
                               : makeReading(80 + i % 150, from.addSecs(i * 3600)));
    return list;
}

// Every reminder gets minute 30, which the 7:30 and 21:30 in the sqlite3 check rely on; the
// default empty day set means no days listed.
Reminder reminder(int hour, const QString &label, QSet<int> days = {})
{
    Reminder r = Reminder::makeNew();
    r.hour = hour;
    r.minute = 30;
    r.label = label;
    r.weekdays = std::move(days);
    return r;
}

// Ids only, so union and equality checks ignore order and field values.
QSet<QUuid> idsOf(const QList<GlucoseReading> &readings)
{
    QSet<QUuid> ids;
    for (const GlucoseReading &r : readings)
        ids.insert(r.id);
    return ids;
}

// Readings as a comparable list, by id then date.
QList<GlucoseReading> sorted(QList<GlucoseReading> list)
{
    // Orders by the id's string form; the date only matters between equal ids.
    std::sort(list.begin(), list.end(), [](const GlucoseReading &a, const GlucoseReading &b) {
        return a.id != b.id ? a.id.toString() < b.id.toString() : a.date < b.date;
    });
    return list;
}

// SIGKILL to the worker while it runs; one that already finished is left alone (its pid would
// read 0, which kill() takes for the whole process group).
void killWorker(QProcess &worker)
{
    const qint64 pid = worker.processId();
    if (worker.state() == QProcess::Running && pid > 0)
        ::kill(pid_t(pid), SIGKILL);
    // Waits up to 30 seconds for the killed process to be reaped, so the caller can expect
    // NotRunning.
    if (worker.state() != QProcess::NotRunning)
        worker.waitForFinished(30000);
}

} // namespace

class TestBackup : public QObject
{
    Q_OBJECT

private:
    // All profiles, targets and bad-file folders of the test case live here, under HOME.
    QTemporaryDir m_dir { qEnvironmentVariable("HOME") + QStringLiteral("/backup-XXXXXX") };
    // Shared by profiles, targets and bad-file folders, so no two share a name.
    int m_serial = 0;

    Profile freshProfile()
    {
        const QString folder = m_dir.filePath(QStringLiteral("profile-%1").arg(++m_serial));
        QDir().mkpath(folder);
        return Profile(folder);
    }
    QString freshTarget()
    {
        // The out-N folder is not created here; populated creates it before writing.
        return m_dir.filePath(QStringLiteral("out-%1/Tivanel-Backup.tivanel").arg(++m_serial));
    }

    // A profile with readings, preferences and reminders, backed up to `target`.
    Profile populated(const QString &target, int count = 40)
    {
        Profile p = freshProfile();
        p.add(someReadings(count, QDateTime(QDate(2026, 11, 1), QTime(8, 0), Qt::UTC)));
        auto suite = SqliteKeyValueSuite::open(p.sources.settingsPath);
        AppSettings s(*suite);
        s.setUnit(GlucoseUnit::mmolL);
        // Only targetLow is set, which is why the backup's settings table below has no targetHigh
        // row.
        s.setTargetLow(80);
        s.setDiabetesType(DiabetesType::type1);
        s.setAppearance(AppearanceMode::dark);
        s.setHasCompletedOnboarding(true);
        s.setReminders({ reminder(7, QStringLiteral("Fasting check"), { 2, 4 }),
            reminder(21, QStringLiteral("Bedtime")) });
        // Written straight to the suite; the round-trip test shows a merge leaves this key as the
        // computer's own.
        suite->setText(QStringLiteral("windowSize"), QStringLiteral("412x915"));
        QDir().mkpath(QFileInfo(target).absolutePath());
        QString error;
        BackupSummary summary;
        // A failed write only warns, so each test that needs the file checks for it.
        if (!Backup::write(target, p.sources, backupTime, &summary, &error))
            qWarning() << error;
        return p;
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void backupFileIsWholePrivateAndReadableBySqlite()
    {
        const QString target = freshTarget();
        const Profile p = populated(target);
        QVERIFY(QFile::exists(target));
        // 0600: only the owner can read and write it.
        QCOMPARE(modeOf(target), mode_t(0600));
        // An independent reader: the sqlite3 shell.
        QCOMPARE(sqliteCli(target, "PRAGMA integrity_check"), "ok");
        // The backup is in delete journal mode, so it stands alone with no write-ahead log beside
        // it.
        QCOMPARE(sqliteCli(target, "PRAGMA journal_mode"), "delete");
        QCOMPARE(sqliteCli(target, "PRAGMA application_id"), QString::number(Backup::applicationId));
        // The header's user_version carries the format version; the newer row of the bad-file test
        // shows a higher one is refused.
        QCOMPARE(sqliteCli(target, "PRAGMA user_version"), QString::number(Backup::formatVersion));
        QCOMPARE(sqliteCli(target, "SELECT count(*) FROM readings"), "40");
        // The created stamp is stored as UTC ISO 8601 with milliseconds.
        QCOMPARE(sqliteCli(target, "SELECT value FROM backupInfo WHERE key = 'created'"),
            "2026-12-14T14:15:00.000Z");
        QCOMPARE(sqliteCli(target, "SELECT value FROM backupInfo WHERE key = 'readingsSchema'"),
            QString::number(ReadingStore::schemaVersion));
        // Values keep their SQLite types, onboarded as the integer 1 and targetLow as the real
        // 80.0 with text quoted, and windowSize is in the backup although a merge leaves it alone.
        QCOMPARE(sqliteCli(target,
                     "SELECT group_concat(key || '=' || quote(value), ' ') FROM "
                     "(SELECT * FROM settings ORDER BY key)"),
            "appearance='dark' diabetesType='type1' onboarded=1 targetLow=80.0 unit='mmolL' "
            "windowSize='412x915'");
        // Weekdays are stored as a bracketed list such as [2,4], and the position column keeps the
        // reminders' order.
        QCOMPARE(sqliteCli(target,
                     "SELECT group_concat(hour || ':' || minute || ' ' || weekdays || ' ' || "
                     "isEnabled || ' ' || label, ' | ') FROM "
                     "(SELECT * FROM reminders ORDER BY position)"),
            "7:30 [2,4] 1 Fasting check | 21:30 [] 1 Bedtime");
        // Nothing but the backup in its folder: no journal, no scratch file.
        QCOMPARE(QDir(QFileInfo(target).absolutePath())
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList { QStringLiteral("Tivanel-Backup.tivanel") });

        // inspect reads the counts and the created time back from the file alone.
        const std::optional<BackupSummary> summary = Backup::inspect(target);
        QVERIFY(summary);
        QCOMPARE(summary->readings, 40);
        QCOMPARE(summary->reminders, 2);
        QCOMPARE(summary->created, backupTime);
        Q_UNUSED(p);
    }

    void roundTripBringsBackEveryReadingSettingAndReminder()
    {
        const QString target = freshTarget();
        const Profile p = populated(target);
        const QList<GlucoseReading> before = sorted(p.readings());
        const Profile::Settings settingsBefore = p.settings();
        QCOMPARE(before.size(), 40);

        // Delete all data, and change the preferences and reminders too.
        QVERIFY(ReadingStore::open(p.sources.readingsPath)->removeAll());
        {
            auto suite = SqliteKeyValueSuite::open(p.sources.settingsPath);
            AppSettings s(*suite);
            s.setUnit(GlucoseUnit::mgdL);
            // nullopt clears the type, so the merge must bring type1 back.
            s.setDiabetesType(std::nullopt);
            s.setReminders({});
            suite->setText(QStringLiteral("windowSize"), QStringLiteral("500x900"));
        }
        QVERIFY(p.readings().isEmpty());

        Backup::MergeResult result;
        QString error;
        QVERIFY2(
            Backup::merge(target, p.sources, { .withSettings = true }, &result, &error), qPrintable(error));
        QCOMPARE(result.readingsAdded, 40);
        QCOMPARE(result.remindersAdded, 2);
        // Two settings taken: after the edits above only unit and diabetesType differ from the
        // backup, and windowSize is never taken.
        QCOMPARE(result.settingsTaken, 2);
        QCOMPARE(sorted(p.readings()), before);
        // The whole Settings struct, reminders included, is back to its state before the edits.
        QCOMPARE(p.settings(), settingsBefore);
        // The window's size is this computer's, not the backup's.
        QCOMPARE(SqliteKeyValueSuite::open(p.sources.settingsPath)->text(QStringLiteral("windowSize")),
            QStringLiteral("500x900"));
    }

    // With default options a merge adds readings only, and a preference changed here survives.
    void withoutTheSwitchSettingsAndRemindersStay()
    {
        const QString target = freshTarget();
        populated(target);
        const Profile other = freshProfile();
        {
            auto suite = SqliteKeyValueSuite::open(other.sources.settingsPath);
            AppSettings s(*suite);
            s.setTargetHigh(160);
        }
        const Profile::Settings before = other.settings();
        Backup::MergeResult result;
        // {} leaves withSettings off.
        QVERIFY(Backup::merge(target, other.sources, {}, &result));
        QCOMPARE(result.readingsAdded, 40);
        QCOMPARE(result.settingsTaken, 0);
        QCOMPARE(other.settings(), before);
    }

    // Two backups merged into a third profile give the union of 30 and 25 readings plus one of its
    // own, 56 in all, so the profiles share no id.
    void twoProfilesMergeToTheirUnionAndAgainAddsNothing()
    {
        const QString a = freshTarget();
        const QString b = freshTarget();
        const Profile pa = populated(a, 30);
        const Profile pb = populated(b, 25);
        const Profile both = freshProfile();
        const GlucoseReading own = makeReading(99, backupTime);
        both.add({ own });
        Backup::MergeResult result;
        QVERIFY(Backup::merge(a, both.sources, { .withSettings = true }, &result));
        QCOMPARE(result.readingsAdded, 30);
        QVERIFY(Backup::merge(b, both.sources, { .withSettings = true }, &result));
        QCOMPARE(result.readingsAdded, 25);
        // The second backup's two reminders are added as well, four in all, and a repeat adds
        // none.
        QCOMPARE(result.remindersAdded, 2);
        const QList<GlucoseReading> all = both.readings();
        QCOMPARE(all.size(), 56);
        QCOMPARE(idsOf(all), idsOf(pa.readings()) | idsOf(pb.readings()) | idsOf({ own }));
        QCOMPARE(both.settings().reminders.size(), 4);

        // Again: nothing new.
        for (const QString &backup : { a, b }) {
            QVERIFY(Backup::merge(backup, both.sources, { .withSettings = true }, &result));
            QCOMPARE(result.readingsAdded, 0);
            // On a repeat the whole backup is already here: 30 for the first, 25 for the second.
            QCOMPARE(result.readingsAlreadyHere, backup == a ? 30 : 25);
            QCOMPARE(result.remindersAdded, 0);
        }
        QCOMPARE(both.readings().size(), 56);
        QCOMPARE(both.settings().reminders.size(), 4);
    }

    void mergeKeepsEverythingHereEvenWithTheSameId()
    {
        const QString target = freshTarget();
        const Profile p = populated(target, 5);
        // Here, one of the backup's readings was edited since: the edit stays.
        GlucoseReading edited = p.readings().first();
        edited.valueMgdl = 250;
        QVERIFY(ReadingStore::open(p.sources.readingsPath)->update(edited));
        Backup::MergeResult result;
        // The backup still holds the old value for this id; the merge adds nothing and keeps the
        // edit made here.
        QVERIFY(Backup::merge(target, p.sources, {}, &result));
        QCOMPARE(result.readingsAdded, 0);
        QCOMPARE(p.readings().size(), 5);
        QCOMPARE(p.readings().first().valueMgdl, 250.0);
    }

    void comparisonAndDryRunCountWithoutWriting()
    {
        const QString target = freshTarget();
        const Profile source = populated(target, 10);
        const Profile here = freshProfile();
        // Four of the backup's ten readings are copied here with their ids, plus two of this
        // profile's own: 6 only in the backup, 2 only here and 4 in both.
        QList<GlucoseReading> shared = source.readings().mid(0, 4);
        here.add(shared);
        here.add({ makeReading(120, backupTime), makeReading(130, backupTime) });
        // Raw bytes of the store, so the dry run can be shown to write nothing at all.
        const QByteArray storeBefore = fileBytes(here.sources.readingsPath);

        QString error;
        const std::optional<Backup::Comparison> c = Backup::compare(target, here.sources, &error);
        QVERIFY2(c, qPrintable(error));
        QCOMPARE(c->backup.readings, 10);
        QCOMPARE(c->readingsOnlyInBackup, 6);
        QCOMPARE(c->readingsOnlyHere, 2);
        QCOMPARE(c->readingsInBoth, 4);
        QCOMPARE(c->remindersOnlyInBackup, 2);
        // This profile has no settings file yet, so every preference the backup holds differs,
        // windowSize aside, in this order.
        QCOMPARE(c->settingsThatDiffer,
            (QStringList { QStringLiteral("unit"), QStringLiteral("targetLow"),
                QStringLiteral("diabetesType"), QStringLiteral("appearance"), QStringLiteral("onboarded") }));

        Backup::MergeResult result;
        // A dry run counts what a real merge would, settings included, and changes nothing.
        QVERIFY(Backup::merge(target, here.sources, { .withSettings = true, .dryRun = true }, &result));
        QCOMPARE(result.readingsAdded, 6);
        QCOMPARE(result.readingsAlreadyHere, 4);
        QCOMPARE(result.settingsTaken, 5);
        QCOMPARE(result.remindersAdded, 2);
        // Six readings, the four shared and two own, with none added.
        QCOMPARE(here.readings().size(), 6);
        // Not even the settings file is created.
        QVERIFY(!QFile::exists(here.sources.settingsPath));
        QCOMPARE(fileBytes(here.sources.readingsPath), storeBefore);
    }

    void badFilesAreRefusedWithTheirCause_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("cause");
        // Each row is a kind of bad file and a fragment its error must contain, matched regardless
        // of case.
        QTest::newRow("missing") << "missing"
                                 << "no such file";
        QTest::newRow("symbolic link") << "symlink"
                                       << "is a symbolic link";
        QTest::newRow("folder") << "folder"
                                << "not a file";
        QTest::newRow("empty") << "empty"
                               << "not a Tivanel backup";
        QTest::newRow("text") << "text"
                              << "not a Tivanel backup";
        QTest::newRow("readings store") << "store"
                                        << "not a Tivanel backup";
        QTest::newRow("other program's database") << "foreign"
                                                  << "not a Tivanel backup";
        QTest::newRow("newer format") << "newer"
                                      << "newer version of Tivanel";
        QTest::newRow("newer readings") << "newerReadings"
                                        << "newer version of Tivanel";
        QTest::newRow("cut short") << "truncated"
                                   << "damaged";
        QTest::newRow("cut inside its header") << "header"
                                               << "damaged";
        QTest::newRow("corrupted pages") << "corrupt"
                                         << "damaged";
        QTest::newRow("unreadable") << "unreadable"
                                    << "permission denied";
    }
    void badFilesAreRefusedWithTheirCause()
    {
        QFETCH(QString, kind);
        QFETCH(QString, cause);
        // root bypasses file permissions, so the unreadable row cannot fail to open there.
        if (kind == QLatin1String("unreadable") && ::geteuid() == 0)
            QSKIP("root reads every file");
        const QString good = freshTarget();
        const Profile source = populated(good, 300);
        const QString dir = m_dir.filePath(QStringLiteral("bad-%1").arg(++m_serial));
        QDir().mkpath(dir);
        const QString bad = dir + QStringLiteral("/bad.tivanel");
        const QByteArray goodBytes = fileBytes(good);
        auto writeBytes = [&](const QByteArray &bytes) {
            QFile f(bad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        };
        if (kind == QLatin1String("symlink")) {
            // A symbolic link is refused even though it points at a good backup.
            QVERIFY(QFile::link(good, bad));
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(bad));
        } else if (kind == QLatin1String("empty")) {
            writeBytes({});
        } else if (kind == QLatin1String("text")) {
            writeBytes("date,value\n2026-12-01,120\n");
        } else if (kind == QLatin1String("store")) {
            // A real readings store is a valid SQLite file but not a backup; the copy is set to
            // delete journal mode before it is used.
            QVERIFY(QFile::copy(source.sources.readingsPath, bad));
            QCOMPARE(sqliteCli(bad, "PRAGMA journal_mode = DELETE"), "delete");
        } else if (kind == QLatin1String("foreign")) {
            // A database with a readings table like the store's, which is still refused as not a
            // backup.
            QVERIFY(sqliteCli(bad,
                "CREATE TABLE readings (id TEXT, valueMgdl REAL, date REAL, mealContextRaw, "
                "carbs, insulin, medication, notes, fromHealthKit); PRAGMA user_version = 1"));
        } else if (kind == QLatin1String("newer")) {
            writeBytes(goodBytes);
            // A good backup with a format version one higher than this build knows.
            QVERIFY(
                sqliteCli(bad, QStringLiteral("PRAGMA user_version = %1").arg(Backup::formatVersion + 1)));
        } else if (kind == QLatin1String("newerReadings")) {
            writeBytes(goodBytes);
            // A good backup whose recorded readings schema is higher than this build's store.
            QVERIFY(sqliteCli(bad, "UPDATE backupInfo SET value = 99 WHERE key = 'readingsSchema'"));
        } else if (kind == QLatin1String("truncated")) {
            // Half the file plus 100 bytes.
            writeBytes(goodBytes.left(goodBytes.size() / 2 + 100));
        } else if (kind == QLatin1String("header")) {
            // Only the first 60 bytes, cut inside the header.
            writeBytes(goodBytes.left(60));
        } else if (kind == QLatin1String("corrupt")) {
            QByteArray bytes = goodBytes;
            // 3000 bytes from the middle on overwritten with one fixed byte value.
            for (qsizetype i = bytes.size() / 2; i < bytes.size() / 2 + 3000; ++i)
                bytes[i] = char(0x5a);
            writeBytes(bytes);
        } else if (kind == QLatin1String("unreadable")) {
            writeBytes(goodBytes);
            // No permissions at all, so opening the file fails.
            QVERIFY(QFile::setPermissions(bad, QFileDevice::Permissions()));
        }
        // The folder listing and the bad file's bytes are taken now, so the checks at the end can
        // show nothing was created beside it or written into it.
        const QStringList listing
            = QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        const QByteArray badBytes = fileBytes(bad);

        const Profile here = freshProfile();
        here.add({ makeReading(111, backupTime) });
        QString error;
        QVERIFY(!Backup::inspect(bad, &error));
        QVERIFY2(error.contains(cause, Qt::CaseInsensitive), qPrintable(error));
        // The message begins with the bad file's path.
        QVERIFY2(error.startsWith(bad), qPrintable(error));
        QVERIFY(!Backup::compare(bad, here.sources));
        Backup::MergeResult result;
        error.clear();
        QVERIFY(!Backup::merge(bad, here.sources, { .withSettings = true }, &result, &error));
        QVERIFY2(error.contains(cause, Qt::CaseInsensitive), qPrintable(error));
        // A refused merge leaves the result's counts at zero.
        QCOMPARE(result.readingsAdded, 0);
        // Nothing written: not here, not beside the file, not the file.
        QCOMPARE(here.readings().size(), 1);
        // withSettings was on, yet no settings file was created here.
        QVERIFY(!QFile::exists(here.sources.settingsPath));
        QCOMPARE(QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), listing);
        QCOMPARE(fileBytes(bad), badBytes);
    }

    // A readings file that is SQLite but carries a higher version than the store knows: merge
    // refuses it as from a newer version, write refuses to back it up, and the file stays as it
    // was.
    void aForeignStoreIsNeitherBackedUpNorMergedInto()
    {
        const QString target = freshTarget();
        populated(target, 3);
        const Profile here = freshProfile();
        QVERIFY(sqliteCli(here.sources.readingsPath, "CREATE TABLE notes (x); PRAGMA user_version = 7"));
        const QByteArray before = fileBytes(here.sources.readingsPath);
        QString error;
        QVERIFY(!Backup::merge(target, here.sources, {}, nullptr, &error));
        QVERIFY2(error.contains(QLatin1String("newer version")), qPrintable(error));
        QVERIFY(!Backup::write(freshTarget(), here.sources, backupTime, nullptr, &error));
        QCOMPARE(fileBytes(here.sources.readingsPath), before);
    }

    void aFailedBackupLeavesThePreviousOneWhole()
    {
        const QString target = freshTarget();
        const Profile p = populated(target, 12);
        const QByteArray previous = fileBytes(target);
        // A readings file that cannot be read: the backup fails and the old one stays.
        const Profile broken = freshProfile();
        {
            QFile f(broken.sources.readingsPath);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Text, not a database.
            f.write("not a database at all, just text that is long enough to be a header maybe");
        }
        QString error;
        QVERIFY(!Backup::write(target, broken.sources, backupTime, nullptr, &error));
        // The error names the readings file that failed.
        QVERIFY(error.startsWith(broken.sources.readingsPath));
        // The earlier backup at the same path is unchanged.
        QCOMPARE(fileBytes(target), previous);
        Q_UNUSED(p);
    }

    void aDamagedStoreIsMovedAsideAndTheBackupRestored()
    {
        const QString target = freshTarget();
        const Profile p = populated(target, 25);
        const QList<GlucoseReading> before = sorted(p.readings());
        // Cut short: the app refuses it as damaged.
        QByteArray bytes = fileBytes(p.sources.readingsPath);
        {
            QFile f(p.sources.readingsPath);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The last 1000 bytes are dropped, which the store refuses as damaged.
            f.write(bytes.left(bytes.size() - 1000));
        }
        const QByteArray damaged = fileBytes(p.sources.readingsPath);
        QString error;
        QVERIFY(!ReadingStore::open(p.sources.readingsPath, &error));
        QVERIFY2(error.contains(QLatin1String("damaged")), qPrintable(error));

        QStringList moved;
        Backup::MergeResult result;
        QVERIFY2(Backup::recoverDamagedStore(target, p.sources, backupTime, &moved, &result, &error),
            qPrintable(error));
        // The store is renamed with .damaged- and the given UTC time as yyyyMMdd-hhmmss; it had no
        // -wal beside it, so only one file moved.
        QCOMPARE(moved, QStringList { p.sources.readingsPath + QStringLiteral(".damaged-20261214-141500") });
        QCOMPARE(fileBytes(moved.first()), damaged); // kept as it was
        QCOMPARE(result.readingsAdded, 25);
        QCOMPARE(sorted(p.readings()), before);

        // A second recovery in the same second never overwrites the first one's copy.
        QVERIFY(!Backup::recoverDamagedStore(target, p.sources, backupTime, &moved, &result, &error));
        // The name for that second is taken, so the second call fails rather than replace the kept
        // copy, and the restored store keeps its 25 readings.
        QCOMPARE(fileBytes(p.sources.readingsPath + QStringLiteral(".damaged-20261214-141500")), damaged);
        QCOMPARE(p.readings().size(), 25);

        // A bad backup moves nothing.
        QVERIFY(!Backup::recoverDamagedStore(
            p.sources.readingsPath, p.sources, backupTime.addSecs(5), &moved, &result));
        // The store passed as the backup is refused, and the store was not moved: its path still
        // exists.
        QVERIFY(QFile::exists(p.sources.readingsPath));
    }

    void aKillDuringABackupLeavesThePreviousOneWholeAndNoScratchFile()
    {
        const QString target = freshTarget();
        const Profile p = populated(target, 3);
        // 40,000 more readings make each write long enough for a kill to land inside one, while
        // the backup on disk still holds 3.
        p.add(someReadings(40000, backupTime));
        const QString dir = QFileInfo(target).absolutePath();
        // Six rounds with waits of 30 ms plus 47 ms per round hit different points of a write.
        for (int round = 0; round < 6; ++round) {
            QProcess worker;
            worker.start(QStringLiteral(BACKUP_WORKER),
                { QStringLiteral("backup"), p.sources.readingsPath, p.sources.settingsPath, target });
            QVERIFY(worker.waitForStarted());
            // Somewhere inside a write: the first one, or one after a few whole ones.
            QTest::qWait(30 + round * 47);
            killWorker(worker);
            QCOMPARE(worker.state(), QProcess::NotRunning);
            QString error;
            const std::optional<BackupSummary> summary = Backup::inspect(target, &error);
            QVERIFY2(summary, qPrintable(error));
            // The file is either the earlier backup of 3 readings or a complete new one of 40,003,
            // never something between.
            QVERIFY(summary->readings == 3 || summary->readings == 40003);
            // No scratch file is left beside the backup after the kill.
            QCOMPARE(QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                QStringList { QFileInfo(target).fileName() });
        }
    }

    void aKillDuringARestoreLeavesTheStoreAsBeforeOrFullyMerged()
    {
        const QString target = freshTarget();
        const Profile source = populated(target, 3);
        source.add(someReadings(40000, backupTime));
        // Rewrites the backup so it holds all 40,003 readings.
        QVERIFY(Backup::write(target, source.sources, backupTime));
        QSet<qint64> seen;
        for (int round = 0; round < 6; ++round) {
            const Profile here = freshProfile();
            // Two readings of its own, so an untouched store counts 2 and a fully merged one
            // 40,005.
            here.add({ makeReading(100, backupTime), makeReading(101, backupTime) });
            QProcess worker;
            worker.start(QStringLiteral(BACKUP_WORKER),
                { QStringLiteral("merge"), target, here.sources.readingsPath, here.sources.settingsPath });
            // Waits for the worker's started line, so the kill comes after it began.
            QVERIFY(worker.waitForReadyRead());
            // Round 0 kills at once; later rounds wait 100, 200, 400, 800 and 1600 ms.
            QTest::qWait(round == 0 ? 0 : 50 << round); // before, inside and after the transaction
            killWorker(worker);
            QCOMPARE(worker.state(), QProcess::NotRunning);
            const qsizetype count = here.readings().size();
            QVERIFY2(count == 2 || count == 40005, qPrintable(QString::number(count)));
            seen.insert(count);
            // The rest follows on the next restore, once.
            Backup::MergeResult result;
            // A merge after any kill completes the store, and readings already merged are not
            // added twice.
            QVERIFY(Backup::merge(target, here.sources, {}, &result));
            QCOMPARE(here.readings().size(), 40005);
        }
        // Logs which of the two counts the kills produced across the rounds.
        qDebug() << "counts seen after a kill:" << seen;
    }
};

QTEST_GUILESS_MAIN(TestBackup)
#include "tst_backup.moc"
