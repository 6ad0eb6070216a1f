/*
 * Writes and prunes the dated automatic backups in one folder. Both public makers go through make,
 * which creates the folder, takes a non-blocking lock on it, writes the file and then rotates.
 * makeIfDue skips a day whose file already exists, while makeBeforeDeleteAll overwrites that day's
 * file. list turns file names back into dated entries, newest first, and rotate keeps the seven
 * newest ordinary backups, the newest one of each of the four newest ISO weeks and the newest
 * before-delete backup, then removes the rest.
 */
#include "backups/automaticbackups.h"

#include "platform/paths.h"
#include "platform/systemerror.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSet>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

Q_DECLARE_LOGGING_CATEGORY(lcBackups)

namespace {

constexpr int keptDays = 7;
constexpr int keptWeeks = 4;

// An exclusive lock on the folder's lock file, held for the life of the object; shared by
// threads and processes alike (each open file description locks on its own).
class FolderLock
{
public:
    explicit FolderLock(const QString &dir)
    {
        // O_NOFOLLOW refuses a lock file that is a symbolic link, and the file is created
        // owner-only if it is missing.
        m_fd = ::open(QFile::encodeName(dir + QStringLiteral("/.lock")).constData(),
            O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        // LOCK_NB makes the call fail at once instead of waiting when another holder has the lock;
        // the descriptor is then closed so held() reports false.
        if (m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~FolderLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;
    [[nodiscard]] bool held() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

QString beforeDeleteName(const QDate &date)
{
    return QStringLiteral("Tivanel-Backup-%1-before-delete.tivanel").arg(date.toString(Qt::ISODate));
}

AutomaticBackups::Outcome make(const BackupSources &sources, const QString &dir, const QString &name,
    bool replace, const QDateTime &now, QString *error)
{
    if (!Paths::ensurePrivateDir(dir, error))
        return AutomaticBackups::Outcome::Failed;
    const FolderLock lock(dir);
    // Another thread or process holds the lock, so nothing is written or rotated.
    if (!lock.held())
        return AutomaticBackups::Outcome::Busy;
    const QString target = dir + QLatin1Char('/') + name;
    // The check runs under the lock, so two callers cannot both find the file missing and both
    // write it.
    if (!replace && QFile::exists(target))
        return AutomaticBackups::Outcome::AlreadyDone;
    if (!Backup::write(target, sources, now, nullptr, error))
        return AutomaticBackups::Outcome::Failed;
    // Rotation runs only after a successful write and still under the lock.
    AutomaticBackups::rotate(dir);
    return AutomaticBackups::Outcome::Made;
}

} // namespace

namespace AutomaticBackups {

QString folder()
{
    return Paths::appDataDir() + QStringLiteral("/backups");
}

QList<Entry> list(const QString &dir)
{
    static const QRegularExpression pattern(
        QStringLiteral("^Tivanel-Backup-(\\d{4}-\\d{2}-\\d{2})(-before-delete)?\\.tivanel$"));
    QList<Entry> entries;
    for (const QString &name : QDir(dir).entryList(QDir::Files | QDir::NoSymLinks)) {
        const QRegularExpressionMatch m = pattern.match(name);
        // A name that matches but holds an impossible date, such as 2024-02-30, gives an invalid
        // QDate and is left out.
        const QDate date = m.hasMatch() ? QDate::fromString(m.captured(1), Qt::ISODate) : QDate();
        if (date.isValid())
            entries.append({ dir + QLatin1Char('/') + name, date, m.hasCaptured(2) });
    }
    // Newest first; of one day, the one before a deletion is the older.
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        return a.date != b.date ? a.date > b.date : (!a.beforeDelete && b.beforeDelete);
    });
    return entries;
}

std::optional<Entry> latest(const QString &dir)
{
    const QList<Entry> entries = list(dir);
    if (entries.isEmpty())
        return std::nullopt;
    return entries.first();
}

Outcome makeIfDue(const BackupSources &sources, const QString &dir, const QDate &today, const QDateTime &now,
    QString *error)
{
    return make(sources, dir, Backup::fileName(today), false, now, error);
}

Outcome makeBeforeDeleteAll(const BackupSources &sources, const QString &dir, const QDate &today,
    const QDateTime &now, QString *error)
{
    return make(sources, dir, beforeDeleteName(today), true, now, error);
}

void rotate(const QString &dir)
{
    const QList<Entry> entries = list(dir);
    QSet<QString> keep;
    int daily = 0;
    QSet<std::pair<int, int>> weeks; // (year, ISO week) seen, newest first
    bool beforeDeleteKept = false;
    for (const Entry &e : entries) {
        if (e.beforeDelete) {
            // std::exchange returns the old flag, so only the first before-delete entry in
            // newest-first order is kept.
            if (!std::exchange(beforeDeleteKept, true))
                keep.insert(e.path); // the newest one only
            continue;
        }
        // Counts ordinary entries only, so the first seven are kept whatever their dates.
        if (daily++ < keptDays)
            keep.insert(e.path);
        int year = 0;
        // The year is the ISO week's own year, so 2024-12-30 counts as week 1 of 2025.
        const int week = e.date.weekNumber(&year);
        if (!weeks.contains({ year, week })) {
            weeks.insert({ year, week });
            // With daily backups over 20 days, this keeps the newest 7 plus the newest of each of
            // the four newest weeks, and some of those may already be among the 7.
            if (weeks.size() <= keptWeeks)
                keep.insert(e.path); // the newest of one of the last weeks
        }
    }
    for (const Entry &e : entries) {
        // A failed removal is only logged; the file stays and the loop goes on to the others.
        if (!keep.contains(e.path) && !QFile::remove(e.path))
            qCWarning(lcBackups).noquote() << e.path << ": could not be removed";
    }
}

} // namespace AutomaticBackups
