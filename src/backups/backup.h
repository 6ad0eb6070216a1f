#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

// A backup is one SQLite file: the readings database copied whole with SQLite's online backup API
// (the readings and whatever else lives beside them), plus the settings' entries and the reminders
// in tables of their own, marked with our application id and a format version of its own in
// user_version. It is written in memory, checked, and put in place atomically (mode 0600), so a
// file under a backup's name is always a whole one.

// The files a backup is made from and a restore merges into.
struct BackupSources {
    QString readingsPath;
    QString settingsPath;

    // The profile's own files, from the XDG folders.
    [[nodiscard]] static BackupSources profile();
};

// What one backup file holds.
struct BackupSummary {
    QDateTime created; // UTC
    qint64 readings = 0;
    qint64 settings = 0; // preference entries (unit, targets, ...)
    qint64 reminders = 0;
};

namespace Backup {

// The file format: application_id and user_version of every backup.
inline constexpr int applicationId = 0x54564e42; // "TVNB"
inline constexpr int formatVersion = 1;

// The preferences a backup carries and a restore can take: the user's choices, not the window's
// size or the review prompt's bookkeeping.
[[nodiscard]] const QStringList &carriedSettingKeys();

// "Tivanel-Backup-2026-12-14.tivanel" for that local date.
[[nodiscard]] QString fileName(const QDate &date);

// Writes a backup of `sources` to `target`. The previous file under that name stays whole until
// the new one replaces it; false with an error naming the file when nothing was written.
bool write(const QString &target, const BackupSources &sources, const QDateTime &now,
    BackupSummary *summary = nullptr, QString *error = nullptr);

// Reads what a backup holds after checking that it is one of ours, whole and not newer than
// this version: a symbolic link, an unreadable file, another program's database, a newer backup,
// one cut short or damaged are refused with the cause. Nothing is written anywhere.
std::optional<BackupSummary> inspect(const QString &path, QString *error = nullptr);

// The backup next to what is here: readings matched by id.
struct Comparison {
    BackupSummary backup;
    qint64 readingsOnlyInBackup = 0; // what a merge adds
    qint64 readingsOnlyHere = 0;
    qint64 readingsInBoth = 0; // backup rows whose id is here
    qint64 readingsUnusable = 0; // backup rows a merge skips (no id, no value above 0, no date)
    QStringList settingsThatDiffer; // carried keys whose values differ
    qint64 remindersOnlyInBackup = 0;
    qint64 remindersThatDiffer = 0; // same id, other time, days, switch or label
};
std::optional<Comparison> compare(const QString &path, const BackupSources &here, QString *error = nullptr);

struct MergeOptions {
    bool withSettings = false; // also take its preferences and add its reminders
    bool dryRun = false; // check and count everything, change nothing
};

struct MergeResult {
    qint64 readingsAdded = 0;
    qint64 readingsAlreadyHere = 0;
    qint64 readingsSkipped = 0; // unusable rows of the backup
    qint64 settingsTaken = 0; // carried keys changed here
    qint64 remindersAdded = 0;
    bool remindersUnreadableHere = false; // the reminders here could not be read: left as they are
};

// Adds the backup's readings whose id is not here, in one transaction: nothing here is changed or
// deleted. With withSettings, its preferences replace these and its reminders whose id is not
// here are added after these, in one transaction of the settings file. The backup is checked
// whole (integrity_check) first. False with the cause when the store was not changed; when the
// readings were merged but the settings could not be, the result says what was done and the
// error why the rest was not.
bool merge(const QString &path, const BackupSources &here, const MergeOptions &options, MergeResult *result,
    QString *error = nullptr);

// For a readings store the app refuses as damaged: checks the backup, moves the store's file and
// its -wal and -shm aside (renamed "readings.sqlite.damaged-YYYYMMDD-HHMMSS", never deleted, never
// over another file), then merges the backup's readings into a new store. `movedTo` receives the
// new names. False with the cause; when the files were moved but the merge failed, movedTo says
// where they are.
bool recoverDamagedStore(const QString &backupPath, const BackupSources &here, const QDateTime &now,
    QStringList *movedTo, MergeResult *result = nullptr, QString *error = nullptr);

} // namespace Backup
