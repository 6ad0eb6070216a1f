#pragma once

#include "backups/backup.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

// The daily backups kept in $XDG_DATA_HOME/tivanel/backups/: one made before the first change of
// each day, the last 7 daily and the newest of each of the last 4 weeks kept, and the last one
// made before a "Delete all data", which the empty days after it never rotate out. Files are
// named "Tivanel-Backup-YYYY-MM-DD.tivanel" and "Tivanel-Backup-YYYY-MM-DD-before-delete.tivanel"
// (local dates). Only one process makes or rotates them at a time.
namespace AutomaticBackups {

[[nodiscard]] QString folder(); // Paths::appDataDir()/backups

struct Entry {
    QString path;
    QDate date;
    bool beforeDelete = false;
};
// The automatic backups in `dir`, newest first; other files are left out.
[[nodiscard]] QList<Entry> list(const QString &dir);
// The newest automatic backup, for offering a restore.
[[nodiscard]] std::optional<Entry> latest(const QString &dir);

enum class Outcome {
    Made, // a backup was written and the old ones rotated
    AlreadyDone, // today's backup exists
    Busy, // another process or thread is making one
    Failed, // nothing was written: see the error
};

// Makes today's backup unless it exists; `today` is the local date.
Outcome makeIfDue(const BackupSources &sources, const QString &dir, const QDate &today, const QDateTime &now,
    QString *error = nullptr);
// A backup made just before every reading is deleted, kept until the next one.
Outcome makeBeforeDeleteAll(const BackupSources &sources, const QString &dir, const QDate &today,
    const QDateTime &now, QString *error = nullptr);
// Removes what the schedule no longer keeps.
void rotate(const QString &dir);

} // namespace AutomaticBackups
