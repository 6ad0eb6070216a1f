/*
 * Writes, checks, compares and merges backups, each one SQLite file holding the readings store's
 * tables plus backupInfo, settings and reminders tables. write copies the readings database into
 * one in-memory block, adds the other tables in one transaction, sets application_id and
 * user_version, checks the same bytes through a second read-only connection and hands them to
 * AtomicFile. inspect and compare attach a backup read-only after checkFile's header checks and
 * checkAttached's marks, integrity check and table checks; compare then counts differences against
 * the profile's own files. merge first runs that full check and records the file's FileIdentity,
 * then mergeReadings and mergeSettings each attach it again, require the same identity, and insert
 * only what is missing inside IMMEDIATE transactions. recoverDamagedStore moves the store and its
 * -wal and -shm files aside under a UTC stamp before merging into a store made anew.
 */
#include "backups/backup.h"

#include "data/readingstore.h"
#include "platform/atomicfile.h"
#include "platform/keyvaluesuite.h"
#include "platform/paths.h"
#include "platform/sqlitedb.h"
#include "platform/systemerror.h"
#include "reminders/reminder.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QUrl>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

// Messages below warning level are off by default, so the qCInfo lines from fail only appear when
// this category is enabled.
Q_LOGGING_CATEGORY(lcBackups, "tivanel.backups", QtWarningMsg)

namespace {

// The tables a backup adds beside the copied readings table. write runs this inside its
// transaction, so a failure leaves none of them. The value columns have no declared type, so each
// entry keeps the storage class it had in the suite.
constexpr const char *backupSchema = "CREATE TABLE backupInfo (key TEXT PRIMARY KEY NOT NULL, value);"
                                     "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL,"
                                     " kind TEXT NOT NULL, value);"
                                     "CREATE TABLE reminders (position INTEGER PRIMARY KEY NOT NULL,"
                                     " id TEXT NOT NULL, hour INTEGER NOT NULL, minute INTEGER NOT NULL,"
                                     " weekdays TEXT NOT NULL, isEnabled INTEGER NOT NULL,"
                                     " label TEXT NOT NULL);";

// A reading the store would take: an id, a finite value above 0 and a finite date.
#define TIVANEL_USABLE_ROW                                                                                   \
    "typeof(r.id) = 'text' AND typeof(r.valueMgdl) IN ('real', 'integer') AND r.valueMgdl > 0 "              \
    "AND r.valueMgdl < 1e308 AND typeof(r.date) IN ('real', 'integer') AND abs(r.date) < 1e14 "              \
    "AND typeof(r.fromHealthKit) = 'integer' "
// The same condition as text, for the counting queries in compare and mergeReadings, so their
// counts match exactly what mergeReadingsSql inserts.
constexpr const char *usableRow = TIVANEL_USABLE_ROW;
// Copies each usable backup reading whose id is not yet in main.readings. A reading already here
// is left as it is, never overwritten. sqlite3_changes64 after this statement gives the number
// added.
constexpr const char *mergeReadingsSql
    = "INSERT INTO main.readings (id, valueMgdl, date, mealContextRaw, carbs, insulin, medication, notes, "
      "fromHealthKit) "
      "SELECT r.id, r.valueMgdl, r.date, r.mealContextRaw, r.carbs, r.insulin, r.medication, r.notes, "
      "r.fromHealthKit FROM backup.readings AS r WHERE " TIVANEL_USABLE_ROW
      "AND NOT EXISTS (SELECT 1 FROM main.readings AS h WHERE h.id = r.id)";
#undef TIVANEL_USABLE_ROW

// Deleter, so a Connection is closed on every return path. sqlite3_close_v2 puts off the real
// close until any statements still open are finalized.
struct SqliteCloser {
    void operator()(sqlite3 *db) const { sqlite3_close_v2(db); }
};
using Connection = std::unique_ptr<sqlite3, SqliteCloser>;

// Logs the message, copies it to `error` when one is given, and returns false so callers can write
// `return fail(...)`.
bool fail(QString *error, const QString &message)
{
    qCInfo(lcBackups).noquote() << message; // the caller reports it
    if (error)
        *error = message;
    return false;
}

QString sqliteMessage(sqlite3 *db)
{
    return QString::fromUtf8(sqlite3_errmsg(db));
}

// A connection that takes URI file names, so files can be attached read-only.
Connection openConnection(const QString &path, int flags, QString *error)
{
    // An empty path opens a private ":memory:" database. SQLITE_OPEN_URI is always added so the
    // file: URIs from attachFile, with ?mode=ro, are honoured. A handle can exist even when the
    // open fails, so it is wrapped first to be closed. Its message is used when there is one, else
    // the text of the result code.
    sqlite3 *raw = nullptr;
    const int rc = sqlite3_open_v2(path.isEmpty() ? ":memory:" : QFile::encodeName(path).constData(), &raw,
        flags | SQLITE_OPEN_URI, nullptr);
    Connection db(raw);
    if (rc != SQLITE_OK) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path.isEmpty() ? QStringLiteral("memory") : path,
                raw ? sqliteMessage(raw) : sqlite3_errstr(rc));
        return nullptr;
    }
    // A busy timeout of 5000 ms lets a statement wait up to five seconds for another connection's
    // lock instead of failing at once with SQLITE_BUSY.
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, 5000);
    return db;
}

// Makes the connection's main database one block of memory (SQLite's memdb) sized for a copy of
// the file at `sizedFor`, so that the finished backup is checked and written where it lies
// instead of being copied page by page. The block is asked for in huge pages where the system
// offers them: touching a hundred megabytes a small page at a time costs more than the copy.
bool useOneBlock(sqlite3 *db, const QString &sizedFor)
{
    const auto fileSize = [](const QString &path) { return std::max<qint64>(QFileInfo(path).size(), 0); };
    constexpr qint64 slack = 4 << 20; // the settings, the reminders and the backup's own tables
    // The -wal size counts because pages not yet checkpointed are part of what the copy reads. For
    // example, a 90 MB store with a 6 MB log gets a 100 MB block.
    const qint64 capacity = fileSize(sizedFor) + fileSize(sizedFor + QStringLiteral("-wal")) + slack;
    // Taken from sqlite3_malloc64 because FREEONCLOSE and RESIZEABLE hand the block to SQLite,
    // which frees or grows it with its own allocator.
    auto *block = static_cast<unsigned char *>(sqlite3_malloc64(sqlite3_uint64(capacity)));
    if (!block)
        return false;
    const long page = sysconf(_SC_PAGESIZE);
    // Rounds the start up and the end down to page boundaries, so madvise only covers whole pages
    // inside the block. With 4096-byte pages, a block at 0x1010 of 0x3000 bytes gives start 0x2000
    // and end 0x4000. A block smaller than a page gives end <= start and is not advised.
    const auto start = (reinterpret_cast<quintptr>(block) + quintptr(page) - 1) & ~(quintptr(page) - 1);
    const auto end = (reinterpret_cast<quintptr>(block) + quintptr(capacity)) & ~(quintptr(page) - 1);
    if (end > start)
        madvise(reinterpret_cast<void *>(start), end - start, MADV_HUGEPAGE); // a hint; failure is fine
    // The database starts empty (size 0) with room up to capacity. RESIZEABLE lets it grow past
    // that if the estimate is short, and FREEONCLOSE makes closing the connection free the block.
    return sqlite3_deserialize(
               db, "main", block, 0, capacity, SQLITE_DESERIALIZE_RESIZEABLE | SQLITE_DESERIALIZE_FREEONCLOSE)
        == SQLITE_OK;
}

// Sets the header of the memdb database `main` to the rollback journal (file format versions 1).
void markRollbackJournal(sqlite3 *db)
{
    sqlite3_int64 size = 0;
    // NOCOPY returns a pointer into the memdb's own bytes, so writing here changes the database
    // itself. It is null when the database is not held as one contiguous block. Bytes 18 and 19 of
    // the 100-byte header are the write and read format versions, and checkFile later demands 1 in
    // both.
    unsigned char *bytes = sqlite3_serialize(db, "main", &size, SQLITE_SERIALIZE_NOCOPY);
    if (bytes && size >= 100) {
        bytes[18] = 1; // write version: legacy
        bytes[19] = 1; // read version
    }
}

// Runs one or more semicolon-separated statements. The message SQLite allocates is freed here, and
// when there is none the connection's own message is used.
bool exec(sqlite3 *db, const char *sql, QString *error)
{
    char *message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    if (error)
        *error = QString::fromUtf8(message ? message : sqlite3_errmsg(db));
    sqlite3_free(message);
    return false;
}

// The whole text is passed with its byte length. On failure any partial handle is finalized and a
// default SqliteStatement is returned, which callers such as checkAttached's probe detect through
// isValid.
SqliteStatement prepare(sqlite3 *db, const QString &sql)
{
    sqlite3_stmt *stmt = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    if (sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        return {};
    }
    return SqliteStatement(db, stmt);
}

// The first column of the first row, or nullopt when the query fails or yields nothing.
std::optional<qint64> queryInt(sqlite3 *db, const QString &sql)
{
    SqliteStatement stmt = prepare(db, sql);
    if (stmt.step() != SqliteStatement::Step::Row)
        return std::nullopt;
    return stmt.columnInt64(0);
}

// ATTACH the file under `schema`: its name goes as a URI, so no character of it is taken for an
// option. A backup is attached read-only; the profile's own files in WAL form are attached as
// they are (a read-only connection could not make their shared-memory file) and only read.
enum class Access { ReadOnly, AsItIs };
bool attachFile(
    sqlite3 *db, const QString &path, const char *schema, QString *error, Access access = Access::AsItIs)
{
    // The absolute path becomes a fully encoded file: URI, so a '?' or '#' in a file name is
    // escaped instead of read as part of the URI. ?mode=ro is appended only after encoding. The
    // schema name goes into the SQL text because ATTACH cannot bind it, and callers pass only this
    // file's own literals.
    const QString uri = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded)
        + (access == Access::ReadOnly ? QStringLiteral("?mode=ro") : QString());
    SqliteStatement stmt = prepare(db, QStringLiteral("ATTACH ?1 AS %1").arg(QLatin1String(schema)));
    stmt.bind(1, uri);
    // ATTACH yields no rows, so Done is its success.
    if (stmt.step() != SqliteStatement::Step::Done)
        return fail(error, QStringLiteral("%1: %2").arg(path, sqliteMessage(db)));
    return true;
}

bool hasTable(sqlite3 *db, const char *schema, const char *table)
{
    // Counts matching sqlite_master rows. A query that fails reads as 0, so an unreadable schema
    // counts as having no such table.
    return queryInt(db,
               QStringLiteral("SELECT count(*) FROM %1.sqlite_master WHERE type = 'table' AND name = '%2'")
                   .arg(QLatin1String(schema), QLatin1String(table)))
               .value_or(0)
        > 0;
}

// The checks a file passes before SQLite is let near it: a real, readable file (never followed
// through a symbolic link), a SQLite database in rollback-journal form (ours never are in WAL
// form: opening one would create files beside it), and a whole number of pages.
bool checkFile(const QString &path, QString *error)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st {
    };
    // lstat rather than stat, so a symbolic link is seen as one and refused below instead of being
    // followed.
    if (::lstat(native.constData(), &st) != 0)
        return fail(error,
            QStringLiteral("%1: %2").arg(
                path, errno == ENOENT ? QStringLiteral("no such file") : systemErrorText(errno)));
    if (S_ISLNK(st.st_mode))
        return fail(error, QStringLiteral("%1: is a symbolic link; choose the backup file itself").arg(path));
    if (!S_ISREG(st.st_mode))
        return fail(error, QStringLiteral("%1: not a file").arg(path));
    const int fd
        = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC); // never wait on a pipe
    if (fd < 0)
        return fail(error, QStringLiteral("%1: %2").arg(path, systemErrorText(errno)));
    unsigned char header[100] = {};
    // Only the 100-byte header is read. The descriptor is closed before any check so no return
    // path leaves it open.
    const ssize_t got = ::pread(fd, header, sizeof header, 0);
    ::close(fd);
    static const char magic[] = "SQLite format 3";
    // sizeof magic is 16, including the terminating NUL, which matches the 16-byte string SQLite
    // writes. A read error (-1) or a file shorter than 16 bytes is reported as not a backup; 16 to
    // 99 bytes is reported as cut short.
    if (got < qsizetype(sizeof magic) || std::memcmp(header, magic, sizeof magic) != 0)
        return fail(error, QStringLiteral("%1: not a Tivanel backup").arg(path));
    if (got < qsizetype(sizeof header))
        return fail(error, QStringLiteral("%1: the backup is damaged (cut short)").arg(path));
    // Both versions must be 1 (rollback journal), as markRollbackJournal makes every file write
    // produces.
    if (header[18] != 1 || header[19] != 1)
        return fail(error, QStringLiteral("%1: not a Tivanel backup").arg(path));
    // The page size is big-endian in bytes 16 and 17, where 1 stands for 65536. For example, bytes
    // 0x10 0x00 give 4096: a 40960-byte file passes, but 40000 bytes fails as not a whole number
    // of pages.
    const int field = (header[16] << 8) | header[17];
    const qint64 pageSize = field == 1 ? 65536 : field;
    if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0 || st.st_size % pageSize != 0)
        return fail(error, QStringLiteral("%1: the backup is damaged (cut short or grown)").arg(path));
    return true;
}

// Checks the backup attached as "backup": ours, not newer, and (with `whole`) every page of it.
// Fills the summary.
bool checkAttached(sqlite3 *db, const QString &path, bool whole, BackupSummary *summary, QString *error)
{
    // A failure here means SQLite could not read the attached header at all.
    const std::optional<qint64> appId = queryInt(db, QStringLiteral("PRAGMA backup.application_id"));
    if (!appId)
        return fail(error, QStringLiteral("%1: the backup is damaged (%2)").arg(path, sqliteMessage(db)));
    if (*appId != Backup::applicationId)
        return fail(error, QStringLiteral("%1: not a Tivanel backup").arg(path));
    // A missing format reads as -1 and falls to the "< 1" test. Newer files are tested first so
    // they get the more helpful message.
    const qint64 format = queryInt(db, QStringLiteral("PRAGMA backup.user_version")).value_or(-1);
    if (format > Backup::formatVersion)
        return fail(error,
            QStringLiteral("%1: made by a newer version of Tivanel (backup format %2, this version reads up "
                           "to %3)")
                .arg(path)
                .arg(format)
                .arg(Backup::formatVersion));
    if (format < 1)
        return fail(error, QStringLiteral("%1: not a Tivanel backup").arg(path));

    // Every page, index and constraint: a damaged backup is refused before anything is read from it.
    if (whole) {
        // integrity_check(1) stops at the first problem and returns one row, either "ok" or that
        // problem.
        SqliteStatement check = prepare(db, QStringLiteral("PRAGMA backup.integrity_check(1)"));
        if (check.step() != SqliteStatement::Step::Row)
            return fail(error, QStringLiteral("%1: the backup is damaged (%2)").arg(path, sqliteMessage(db)));
        const QString verdict = check.columnText(0);
        if (verdict != QLatin1String("ok"))
            return fail(error, QStringLiteral("%1: the backup is damaged (%2)").arg(path, verdict));
    }

    for (const char *table : { "backupInfo", "settings", "reminders", "readings" }) {
        if (!hasTable(db, "backup", table))
            return fail(error,
                QStringLiteral("%1: not a Tivanel backup (no %2 table)").arg(path, QLatin1String(table)));
    }
    // LIMIT 0 reads nothing, but preparing fails if any named column is missing, so a readings
    // table of another shape is refused before the merge SQL relies on those columns.
    SqliteStatement probe = prepare(db,
        QStringLiteral("SELECT id, valueMgdl, date, mealContextRaw, carbs, insulin, medication, notes, "
                       "fromHealthKit FROM backup.readings LIMIT 0"));
    if (!probe.isValid())
        return fail(error, QStringLiteral("%1: not a Tivanel backup (%2)").arg(path, sqliteMessage(db)));

    BackupSummary s;
    SqliteStatement info = prepare(db, QStringLiteral("SELECT key, value FROM backup.backupInfo"));
    qint64 readingsSchema = 0;
    // Unknown keys are ignored. A backup without readingsSchema keeps 0 and passes the version
    // test.
    while (info.step() == SqliteStatement::Step::Row) {
        const QString key = info.columnText(0);
        if (key == QLatin1String("created"))
            s.created = QDateTime::fromString(info.columnText(1), Qt::ISODateWithMs);
        else if (key == QLatin1String("readingsSchema"))
            readingsSchema = info.columnInt64(1);
    }
    if (readingsSchema > ReadingStore::schemaVersion)
        return fail(error,
            QStringLiteral("%1: made by a newer version of Tivanel (readings schema %2, this version reads "
                           "up to %3)")
                .arg(path)
                .arg(readingsSchema)
                .arg(ReadingStore::schemaVersion));
    s.readings = queryInt(db, QStringLiteral("SELECT count(*) FROM backup.readings")).value_or(0);
    s.reminders = queryInt(db, QStringLiteral("SELECT count(*) FROM backup.reminders")).value_or(0);
    s.settings = queryInt(db, QStringLiteral("SELECT count(*) FROM backup.settings")).value_or(0);
    // The summary is written only after every check has passed.
    if (summary)
        *summary = s;
    return true;
}

// The file as it was when it was checked: a merge reads the very file a full check passed.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified {};

    static std::optional<FileIdentity> of(const QString &path)
    {
        struct stat st {
        };
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
            return std::nullopt;
        // Uses lstat like checkFile, so a link put in place of the file gives a different
        // identity.
        return FileIdentity { st.st_dev, st.st_ino, st.st_size, st.st_mtim };
    }
    // Nanoseconds are compared too, so a rewrite within the same second and at the same size still
    // counts as a change on file systems that record such times.
    friend bool operator==(const FileIdentity &a, const FileIdentity &b)
    {
        return a.device == b.device && a.inode == b.inode && a.size == b.size
            && a.modified.tv_sec == b.modified.tv_sec && a.modified.tv_nsec == b.modified.tv_nsec;
    }
};

// Checks the file and attaches it to `db` as "backup". With `checked`, the file must still be
// the one a full check passed, and only its marks are read again.
bool attachBackup(sqlite3 *db, const QString &path, BackupSummary *summary, QString *error,
    const std::optional<FileIdentity> &checked = std::nullopt)
{
    // checkFile runs before SQLite touches the path. The identity is compared after ATTACH, so a
    // file replaced up to that point is caught.
    if (!checkFile(path, error))
        return false;
    if (!attachFile(db, path, "backup", error, Access::ReadOnly))
        return false;
    if (checked && !(FileIdentity::of(path) == checked))
        return fail(error, QStringLiteral("%1: the file changed while it was read").arg(path));
    // With `checked`, the integrity check is skipped: inspect already ran it on this very file.
    return checkAttached(db, path, !checked, summary, error);
}

bool fileExists(const QString &path)
{
    struct stat st {
    };
    // lstat, so a dangling symbolic link counts as existing.
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

// A reminder as its row in a backup's reminders table.
std::optional<Reminder> reminderFromRow(const SqliteStatement &row, int first)
{
    // `first` is the offset of the id column in `row`. Every column is read first and checked
    // afterwards: a null id, an hour outside 0–23, a minute outside 0–59, or weekdays text that is
    // not a JSON array gives nullopt. For example, hour 24 drops the row.
    Reminder r;
    r.id = QUuid::fromString(row.columnText(first));
    r.hour = int(row.columnInt64(first + 1));
    r.minute = int(row.columnInt64(first + 2));
    const QJsonDocument days = QJsonDocument::fromJson(row.columnText(first + 3).toUtf8());
    for (const QJsonValue &day : days.array())
        r.weekdays.insert(day.toInt());
    r.isEnabled = row.columnInt64(first + 4) != 0;
    r.label = row.columnText(first + 5);
    if (r.id.isNull() || r.hour < 0 || r.hour > 23 || r.minute < 0 || r.minute > 59 || !days.isArray())
        return std::nullopt;
    return r;
}

// Rows that fail reminderFromRow are dropped without notice. ORDER BY position keeps the order
// write saved them in.
QList<Reminder> backupReminders(sqlite3 *db)
{
    QList<Reminder> list;
    SqliteStatement rows = prepare(db,
        QStringLiteral("SELECT id, hour, minute, weekdays, isEnabled, label FROM backup.reminders "
                       "ORDER BY position"));
    while (rows.step() == SqliteStatement::Step::Row) {
        if (const std::optional<Reminder> r = reminderFromRow(rows, 0))
            list.append(*r);
    }
    return list;
}

// The entries of a suite attached as `schema`, for the carried keys: key -> (kind, value).
using Entries = QHash<QString, std::pair<QString, QVariant>>;
// Only carriedSettingKeys are kept. Each value becomes a QVariant whose type follows the SQLite
// storage class, and a NULL becomes an invalid QVariant. bindVariant maps these types back again.
Entries carriedEntries(sqlite3 *db, const char *schema, const char *table)
{
    Entries entries;
    SqliteStatement rows = prepare(db,
        QStringLiteral("SELECT key, kind, value FROM %1.%2")
            .arg(QLatin1String(schema), QLatin1String(table)));
    while (rows.step() == SqliteStatement::Step::Row) {
        const QString key = rows.columnText(0);
        if (!Backup::carriedSettingKeys().contains(key))
            continue;
        QVariant value;
        switch (rows.columnType(2)) {
        case SQLITE_INTEGER:
            value = rows.columnInt64(2);
            break;
        case SQLITE_FLOAT:
            value = rows.columnDouble(2);
            break;
        case SQLITE_TEXT:
            value = rows.columnText(2);
            break;
        case SQLITE_BLOB:
            value = rows.columnBlob(2);
            break;
        default:
            break;
        }
        entries.insert(key, { rows.columnText(1), value });
    }
    return entries;
}

void bindVariant(SqliteStatement &stmt, int index, const QVariant &value)
{
    // The inverse of carriedEntries' mapping, so a value is written back with the storage class it
    // was read with. Any other type, including an invalid QVariant from a NULL, binds NULL.
    switch (value.typeId()) {
    case QMetaType::LongLong:
        stmt.bind(index, value.toLongLong());
        break;
    case QMetaType::Double:
        stmt.bind(index, value.toDouble());
        break;
    case QMetaType::QString:
        stmt.bind(index, value.toString());
        break;
    case QMetaType::QByteArray:
        stmt.bindBlob(index, value.toByteArray());
        break;
    default:
        stmt.bindNull(index);
    }
}

} // namespace

BackupSources BackupSources::profile()
{
    // The profile's own readings store and settings suite.
    return { Paths::readingStorePath(), Paths::standardSuitePath() };
}

namespace Backup {

const QStringList &carriedSettingKeys()
{
    // The only setting keys that compare and merge look at. write copies every suite entry except
    // reminders, but only these are compared or merged back. The list is built once, on first use.
    static const QStringList keys { QStringLiteral("unit"), QStringLiteral("targetLow"),
        QStringLiteral("targetHigh"), QStringLiteral("diabetesType"), QStringLiteral("appearance"),
        QStringLiteral("onboarded"), QStringLiteral("healthSync") };
    return keys;
}

QString fileName(const QDate &date)
{
    // Qt::ISODate gives the local date as year-month-day with dashes, the form the automatic
    // backup names follow.
    return QStringLiteral("Tivanel-Backup-%1.tivanel").arg(date.toString(Qt::ISODate));
}

bool write(const QString &target, const BackupSources &sources, const QDateTime &now, BackupSummary *summary,
    QString *error)
{
    // The store is opened as the app opens it, so a foreign or newer file is refused and a
    // profile without readings yet gets its (empty) store.
    {
        QString storeError;
        // Scoped, so whatever handle the store open keeps is released before the raw connections
        // below open the same file.
        if (!ReadingStore::open(sources.readingsPath, &storeError))
            return fail(error, storeError);
    }
    QString message;
    // Read-write although nothing is written: this store is in WAL form, and a read-only
    // connection could not create its shared-memory file.
    const Connection source
        = openConnection(sources.readingsPath, SQLITE_OPEN_READWRITE, &message); // only read
    if (!source)
        return fail(error, message);
    const Connection image = openConnection(QString(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, &message);
    if (!image || !useOneBlock(image.get(), sources.readingsPath))
        return fail(error, message.isEmpty() ? QStringLiteral("%1: out of memory").arg(target) : message);

    // The readings file whole, as one consistent read, into memory.
    sqlite3_backup *copy = sqlite3_backup_init(image.get(), "main", source.get(), "main");
    if (!copy)
        return fail(error, QStringLiteral("%1: %2").arg(sources.readingsPath, sqliteMessage(image.get())));
    const int copied = sqlite3_backup_step(copy, -1);
    // finish runs before the result is checked so the handle is always released; the step's own
    // code is what gets reported.
    sqlite3_backup_finish(copy);
    if (copied != SQLITE_DONE)
        return fail(error, QStringLiteral("%1: %2").arg(sources.readingsPath, sqlite3_errstr(copied)));
    // The copied header still says "write-ahead log", as the store's does; a backup is a plain
    // rollback-journal database, so opening it never creates files beside it. Marked so in the
    // block itself, and the page cache let go so that the header is read from there again.
    markRollbackJournal(image.get());
    sqlite3_db_release_memory(image.get());
    // The copied header's user_version is the readings schema. It is recorded in backupInfo for
    // checkAttached to compare with ReadingStore::schemaVersion.
    const qint64 readingsSchema = queryInt(image.get(), QStringLiteral("PRAGMA user_version")).value_or(0);

    // The settings' entries and the reminders are read in the same transaction, so as one state.
    const bool withSuite = fileExists(sources.settingsPath);
    if (withSuite) {
        QString suiteError;
        // Refuses a suite that is not ours before it is attached. The handle it returns is dropped
        // at once.
        if (!SqliteKeyValueSuite::openReadOnly(sources.settingsPath, &suiteError))
            return fail(error, suiteError);
        if (!attachFile(image.get(), sources.settingsPath, "suite", error))
            return false;
    }
    // The suite is attached before BEGIN because SQLite refuses ATTACH inside a transaction.
    if (!exec(image.get(), "BEGIN", &message) || !exec(image.get(), backupSchema, &message))
        return fail(error, QStringLiteral("%1: %2").arg(target, message));
    {
        SqliteStatement info
            = prepare(image.get(), QStringLiteral("INSERT INTO backupInfo (key, value) VALUES (?1, ?2)"));
        // created is stored in UTC with milliseconds, the form checkAttached parses with
        // Qt::ISODateWithMs.
        const std::pair<QString, QString> rows[] = {
            { QStringLiteral("created"), now.toUTC().toString(Qt::ISODateWithMs) },
            { QStringLiteral("appVersion"), QStringLiteral(TIVANEL_VERSION) },
        };
        for (const auto &[key, value] : rows) {
            info.bind(1, key);
            info.bind(2, value);
            info.step();
            info.reset();
        }
        info.bind(1, QStringLiteral("readingsSchema"));
        // Bound as an integer so checkAttached reads it back with columnInt64.
        info.bind(2, readingsSchema);
        if (info.step() != SqliteStatement::Step::Done)
            return fail(error, QStringLiteral("%1: %2").arg(target, sqliteMessage(image.get())));
    }

    if (withSuite && hasTable(image.get(), "suite", "entries")) {
        {
            // Every entry except reminders is copied, not only the carried keys. Reminders go to
            // their own table below.
            if (!exec(image.get(),
                    "INSERT INTO settings (key, kind, value) SELECT key, kind, value FROM suite.entries "
                    "WHERE key <> 'reminders'",
                    &message))
                return fail(error, QStringLiteral("%1: %2").arg(sources.settingsPath, message));
            SqliteStatement stored = prepare(image.get(),
                QStringLiteral("SELECT value FROM suite.entries WHERE key = 'reminders' AND kind = 'data'"));
            const QByteArray json
                = stored.step() == SqliteStatement::Step::Row ? stored.columnBlob(0) : QByteArray();
            // Resetting to a default statement finalizes the read before the inserts run.
            stored = {};
            const std::optional<QList<Reminder>> reminders = decodeReminders(json);
            // Warns only when there were stored bytes and they failed to decode. Either way the
            // backup is still written, with no reminders.
            if (!json.isEmpty() && !reminders)
                qCWarning(lcBackups) << "the stored reminders are unreadable and are not in the backup";
            SqliteStatement insert = prepare(image.get(),
                QStringLiteral(
                    "INSERT INTO reminders (position, id, hour, minute, weekdays, isEnabled, label) "
                    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)"));
            // Positions run 0, 1, 2 in decoded order. Weekdays are sorted so the same set always
            // gives the same JSON text, for example {5, 1, 3} becomes [1,3,5].
            qint64 position = 0;
            for (const Reminder &r : reminders.value_or(QList<Reminder>())) {
                QList<int> days(r.weekdays.cbegin(), r.weekdays.cend());
                std::sort(days.begin(), days.end());
                QJsonArray array;
                for (const int day : days)
                    array.append(day);
                insert.bind(1, position++);
                insert.bind(2, reminderIdText(r.id));
                insert.bind(3, qint64(r.hour));
                insert.bind(4, qint64(r.minute));
                insert.bind(5, QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact)));
                insert.bind(6, qint64(r.isEnabled ? 1 : 0));
                insert.bind(7, r.label);
                if (insert.step() != SqliteStatement::Step::Done)
                    return fail(error, QStringLiteral("%1: %2").arg(target, sqliteMessage(image.get())));
                insert.reset();
            }
        }
    }
    // The marks are set inside the transaction, just before COMMIT, so the header fields
    // checkAttached reads are part of the same commit.
    const QString marks = QStringLiteral("PRAGMA application_id = %1; PRAGMA user_version = %2; COMMIT")
                              .arg(applicationId)
                              .arg(formatVersion);
    if (!exec(image.get(), marks.toUtf8().constData(), &message))
        return fail(error, QStringLiteral("%1: %2").arg(target, message));
    if (withSuite)
        exec(image.get(), "DETACH suite", nullptr);

    // The bytes of the file, where they lie.
    sqlite3_int64 size = 0;
    // NOCOPY returns the block itself, which stays valid while `image` is open. The check
    // connection and AtomicFile both read these bytes in place, and QByteArray::fromRawData does
    // not copy them.
    unsigned char *bytes = sqlite3_serialize(image.get(), "main", &size, SQLITE_SERIALIZE_NOCOPY);
    if (!bytes)
        return fail(error, QStringLiteral("%1: the backup could not be laid out").arg(target));

    // Checked as the very bytes that go to disk.
    {
        // A second connection opens the same bytes READONLY and without FREEONCLOSE, so it never
        // owns or changes them. It is closed at the end of this block, while `image` is still
        // open.
        const Connection check
            = openConnection(QString(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, &message);
        if (!check
            || sqlite3_deserialize(check.get(), "main", bytes, size, size, SQLITE_DESERIALIZE_READONLY)
                != SQLITE_OK)
            return fail(error, QStringLiteral("%1: the backup could not be checked").arg(target));
        SqliteStatement quick = prepare(check.get(), QStringLiteral("PRAGMA quick_check(1)"));
        // quick_check(1) checks pages and structure, but not indexes against their tables, so it
        // is cheaper than integrity_check. It returns "ok" or the first problem.
        if (quick.step() != SqliteStatement::Step::Row || quick.columnText(0) != QLatin1String("ok"))
            return fail(error,
                QStringLiteral("%1: the backup failed its check (%2)")
                    .arg(target, quick.isValid() ? quick.columnText(0) : sqliteMessage(check.get())));
        // The counts come from the checked bytes, so the summary reports what the file will hold.
        if (summary) {
            summary->created = now.toUTC();
            summary->readings
                = queryInt(check.get(), QStringLiteral("SELECT count(*) FROM readings")).value_or(0);
            summary->settings
                = queryInt(check.get(), QStringLiteral("SELECT count(*) FROM settings")).value_or(0);
            summary->reminders
                = queryInt(check.get(), QStringLiteral("SELECT count(*) FROM reminders")).value_or(0);
        }
    }

    // `image` is still open here, so `bytes` is still valid while AtomicFile writes it.
    return AtomicFile::write(
        target, QByteArray::fromRawData(reinterpret_cast<const char *>(bytes), qsizetype(size)), error);
}

std::optional<BackupSummary> inspect(const QString &path, QString *error)
{
    QString message;
    // An empty private connection, so attaching the backup read-only is all the full check opens.
    const Connection db = openConnection(QString(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, &message);
    if (!db) {
        fail(error, message);
        return std::nullopt;
    }
    BackupSummary summary;
    if (!attachBackup(db.get(), path, &summary, error))
        return std::nullopt;
    return summary;
}

std::optional<Comparison> compare(const QString &path, const BackupSources &here, QString *error)
{
    QString message;
    const Connection db = openConnection(QString(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, &message);
    if (!db) {
        fail(error, message);
        return std::nullopt;
    }
    Comparison c;
    if (!attachBackup(db.get(), path, &c.backup, error))
        return std::nullopt;

    // Readings that fail usableRow count as unusable: the total from the summary minus this count.
    const qint64 usable = queryInt(db.get(),
        QStringLiteral("SELECT count(*) FROM backup.readings AS r WHERE %1").arg(QLatin1String(usableRow)))
                              .value_or(0);
    c.readingsUnusable = c.backup.readings - usable;
    // With no store here, every usable reading counts as only in the backup.
    c.readingsOnlyInBackup = usable;
    if (fileExists(here.readingsPath)) {
        QString storeError;
        if (!ReadingStore::open(here.readingsPath, &storeError)) { // refuses a file that is not ours
            fail(error, storeError);
            return std::nullopt;
        }
        // Attached as it is, not read-only, because the store is in WAL form; it is only read.
        if (!attachFile(db.get(), here.readingsPath, "here", error))
            return std::nullopt;
        const std::optional<qint64> onlyInBackup = queryInt(db.get(),
            QStringLiteral("SELECT count(*) FROM backup.readings AS r WHERE %1 AND NOT EXISTS "
                           "(SELECT 1 FROM here.readings AS h WHERE h.id = r.id)")
                .arg(QLatin1String(usableRow)));
        const std::optional<qint64> onlyHere = queryInt(db.get(),
            QStringLiteral("SELECT count(*) FROM here.readings AS h WHERE NOT EXISTS "
                           "(SELECT 1 FROM backup.readings AS r WHERE r.id = h.id)"));
        if (!onlyInBackup || !onlyHere) {
            fail(error, QStringLiteral("%1: %2").arg(here.readingsPath, sqliteMessage(db.get())));
            return std::nullopt;
        }
        c.readingsOnlyInBackup = *onlyInBackup;
        c.readingsOnlyHere = *onlyHere;
    }
    // For example, 120 readings with 5 unusable leaves 115 usable; with 40 of them not here, 75
    // are counted in both.
    c.readingsInBoth = usable - c.readingsOnlyInBackup;

    Entries hereEntries;
    QList<Reminder> hereReminders;
    if (fileExists(here.settingsPath)) {
        const std::unique_ptr<SqliteKeyValueSuite> suite
            = SqliteKeyValueSuite::openReadOnly(here.settingsPath, &message);
        if (!suite) {
            fail(error, message);
            return std::nullopt;
        }
        // Reminders here that cannot be decoded count as none, so every backup reminder then shows
        // as only in the backup.
        hereReminders = decodeReminders(suite->data(QStringLiteral("reminders")).value_or(QByteArray()))
                            .value_or(QList<Reminder>());
        if (!attachFile(db.get(), here.settingsPath, "suite", error))
            return std::nullopt;
        if (hasTable(db.get(), "suite", "entries"))
            hereEntries = carriedEntries(db.get(), "suite", "entries");
    }
    const Entries backupEntries = carriedEntries(db.get(), "backup", "settings");
    // Each carried key is compared as a (kind, value) pair. A key missing on one side yields an
    // empty pair, so it differs if the other side has it and matches if neither side does.
    for (const QString &key : carriedSettingKeys()) {
        if (backupEntries.value(key) != hereEntries.value(key))
            c.settingsThatDiffer.append(key);
    }
    // Reminders are matched by id. One with the same id but any differing field counts as
    // differing; reminders found only here are not counted.
    QHash<QUuid, Reminder> byId;
    for (const Reminder &r : hereReminders)
        byId.insert(r.id, r);
    for (const Reminder &r : backupReminders(db.get())) {
        const auto found = byId.constFind(r.id);
        if (found == byId.cend())
            ++c.remindersOnlyInBackup;
        else if (!(*found == r))
            ++c.remindersThatDiffer;
    }
    return c;
}

namespace {

bool mergeReadings(const QString &path, const FileIdentity &checked, const BackupSources &here,
    MergeResult &result, QString *error)
{
    {
        QString storeError; // refuses a store that is not ours; creates an empty one
        if (!ReadingStore::open(here.readingsPath, &storeError))
            return fail(error, storeError);
    }
    QString message;
    const Connection db = openConnection(here.readingsPath, SQLITE_OPEN_READWRITE, &message);
    if (!db)
        return fail(error, message);
    // FULL makes the COMMIT durable on disk before the merge reports success.
    exec(db.get(), "PRAGMA synchronous = FULL", nullptr);
    BackupSummary summary;
    // Passing the identity from merge means the file must be the one the full check passed; only
    // its marks are read again.
    if (!attachBackup(db.get(), path, &summary, error, checked))
        return false;
    // IMMEDIATE takes the write lock before the count, so the count and the insert see one state
    // with no other writer in between.
    if (!exec(db.get(), "BEGIN IMMEDIATE", &message))
        return fail(error, QStringLiteral("%1: %2").arg(here.readingsPath, message));
    const qint64 usable = queryInt(db.get(),
        QStringLiteral("SELECT count(*) FROM backup.readings AS r WHERE %1").arg(QLatin1String(usableRow)))
                              .value_or(0);
    result.readingsSkipped = summary.readings - usable;
    // Import records stay with the store they were made in: they name its own row numbers.
    if (!exec(db.get(), mergeReadingsSql, &message)) {
        exec(db.get(), "ROLLBACK", nullptr);
        return fail(error, QStringLiteral("%1: %2").arg(here.readingsPath, message));
    }
    result.readingsAdded = sqlite3_changes64(db.get());
    // Every usable reading not added was already here by id. For example, 115 usable with 40 added
    // gives 75.
    result.readingsAlreadyHere = usable - result.readingsAdded;
    if (!exec(db.get(), "COMMIT", &message)) {
        exec(db.get(), "ROLLBACK", nullptr);
        // Cleared so a failed commit reports no additions.
        result = {};
        return fail(error, QStringLiteral("%1: %2").arg(here.readingsPath, message));
    }
    return true;
}

bool mergeSettings(const QString &path, const FileIdentity &checked, const BackupSources &here,
    MergeResult &result, QString *error)
{
    {
        QString suiteError; // refuses a suite that is not ours; creates an empty one
        if (!SqliteKeyValueSuite::open(here.settingsPath, &suiteError))
            return fail(error, suiteError);
    }
    QString message;
    const Connection db = openConnection(here.settingsPath, SQLITE_OPEN_READWRITE, &message);
    if (!db)
        return fail(error, message);
    exec(db.get(), "PRAGMA synchronous = FULL", nullptr);
    if (!attachBackup(db.get(), path, nullptr, error, checked))
        return false;
    if (!exec(db.get(), "BEGIN IMMEDIATE", &message))
        return fail(error, QStringLiteral("%1: %2").arg(here.settingsPath, message));
    // Used by every failure after BEGIN: it rolls back and clears the counts this function set.
    auto rollback = [&](const QString &why) {
        exec(db.get(), "ROLLBACK", nullptr);
        result.settingsTaken = 0;
        result.remindersAdded = 0;
        return fail(error, QStringLiteral("%1: %2").arg(here.settingsPath, why));
    };

    // Its preferences replace these; one it does not have goes back to the default here.
    const Entries theirs = carriedEntries(db.get(), "backup", "settings");
    const Entries ours = carriedEntries(db.get(), "main", "entries");
    SqliteStatement put = prepare(db.get(),
        QStringLiteral("INSERT OR REPLACE INTO main.entries (key, kind, value) VALUES (?1, ?2, ?3)"));
    SqliteStatement drop = prepare(db.get(), QStringLiteral("DELETE FROM main.entries WHERE key = ?1"));
    for (const QString &key : carriedSettingKeys()) {
        const auto found = theirs.constFind(key);
        // A key is skipped when both sides lack it, or both hold the same (kind, value). For
        // example, if the backup lacks targetLow but this suite has it, the entry is deleted; if
        // both hold the same unit, nothing is written.
        if (found == theirs.cend() ? !ours.contains(key) : ours.value(key) == *found)
            continue;
        // drop binds only the key; put also binds the kind and the typed value.
        SqliteStatement &stmt = found == theirs.cend() ? drop : put;
        stmt.bind(1, key);
        if (found != theirs.cend()) {
            stmt.bind(2, found->first);
            bindVariant(stmt, 3, found->second);
        }
        if (stmt.step() != SqliteStatement::Step::Done)
            return rollback(sqliteMessage(db.get()));
        stmt.reset();
        // Counts replaced and deleted entries alike.
        ++result.settingsTaken;
    }

    // Its reminders whose id is not here, after these.
    SqliteStatement stored
        = prepare(db.get(), QStringLiteral("SELECT kind, value FROM main.entries WHERE key = 'reminders'"));
    const bool hasStored = stored.step() == SqliteStatement::Step::Row;
    const QByteArray json
        = hasStored && stored.columnText(0) == QLatin1String("data") ? stored.columnBlob(1) : QByteArray();
    stored = {};
    // No stored entry means an empty list. A stored entry that fails to decode gives nullopt, and
    // the stored value is then left untouched.
    std::optional<QList<Reminder>> list = hasStored ? decodeReminders(json) : QList<Reminder>();
    const QList<Reminder> incoming = backupReminders(db.get());
    if (!list) {
        // Flagged only when the backup had reminders that could not be added for this reason.
        result.remindersUnreadableHere = !incoming.isEmpty();
    } else {
        QSet<QUuid> ids;
        for (const Reminder &r : *list)
            ids.insert(r.id);
        for (const Reminder &r : incoming) {
            if (!ids.contains(r.id)) {
                list->append(r);
                // The id is added as it goes, so two backup reminders with the same id add only
                // once.
                ids.insert(r.id);
                ++result.remindersAdded;
            }
        }
        // The reminders entry is rewritten only when something was added; put is reused with key
        // "reminders" and kind "data".
        if (result.remindersAdded > 0) {
            put.bind(1, QStringLiteral("reminders"));
            put.bind(2, QStringLiteral("data"));
            put.bindBlob(3, encodeReminders(*list));
            if (put.step() != SqliteStatement::Step::Done)
                return rollback(sqliteMessage(db.get()));
            put.reset();
        }
    }
    if (!exec(db.get(), "COMMIT", &message))
        return rollback(message);
    return true;
}

} // namespace

bool recoverDamagedStore(const QString &backupPath, const BackupSources &here, const QDateTime &now,
    QStringList *movedTo, MergeResult *result, QString *error)
{
    // The backup is checked in full first, so the store is never moved aside for a backup that
    // cannot be restored.
    if (!inspect(backupPath, error))
        return false;
    const QString stamp = now.toUTC().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QFileInfo store(here.readingsPath);
    const QByteArray dir = QFile::encodeName(store.absolutePath());
    QStringList moved;
    // The store and its -wal and -shm files are each moved under the same stamp; any that are
    // missing are skipped.
    for (const char *suffix : { "", "-wal", "-shm" }) {
        const QString from = store.absoluteFilePath() + QLatin1String(suffix);
        if (!fileExists(from))
            continue;
        const QString to
            = store.absoluteFilePath() + QStringLiteral(".damaged-") + stamp + QLatin1String(suffix);
        // RENAME_NOREPLACE: an earlier damaged copy is never overwritten.
        if (::renameat2(AT_FDCWD, QFile::encodeName(from).constData(), AT_FDCWD,
                QFile::encodeName(to).constData(), RENAME_NOREPLACE)
            != 0) {
            // errno is saved before the message is built. movedTo gets the files already moved, so
            // the caller knows what was renamed even when a later rename fails.
            const int saved = errno;
            if (movedTo)
                *movedTo = moved;
            return fail(error, QStringLiteral("%1: %2").arg(from, systemErrorText(saved)));
        }
        moved.append(to);
    }
    // Syncing the directory makes the renames durable before the merge creates a new store at the
    // old path. A failure to open it is ignored.
    if (const int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    if (movedTo)
        *movedTo = moved;
    // With default options. mergeReadings' ReadingStore::open creates the empty store the backup's
    // readings go into.
    return merge(backupPath, here, {}, result, error);
}

bool merge(const QString &path, const BackupSources &here, const MergeOptions &options, MergeResult *result,
    QString *error)
{
    MergeResult merged;
    // Counts come from compare, which opens nothing for writing. Settings and reminder counts are
    // filled only when withSettings is set.
    if (options.dryRun) {
        // What a merge would do, from a comparison that opens nothing for writing.
        const std::optional<Comparison> c = compare(path, here, error);
        if (!c)
            return false;
        merged.readingsAdded = c->readingsOnlyInBackup;
        merged.readingsAlreadyHere = c->readingsInBoth;
        merged.readingsSkipped = c->readingsUnusable;
        if (options.withSettings) {
            merged.settingsTaken = c->settingsThatDiffer.size();
            merged.remindersAdded = c->remindersOnlyInBackup;
        }
        if (result)
            *result = merged;
        return true;
    }
    // The whole file is checked before anything here is opened; the merges then read that file.
    const std::optional<FileIdentity> identity = FileIdentity::of(path);
    if (!inspect(path, error))
        return false;
    if (!identity)
        return fail(error, QStringLiteral("%1: the file changed while it was read").arg(path));
    // Readings commit on their own. Settings are merged only after that succeeds, so a settings
    // failure still leaves the added readings in place, and the result reports both.
    bool ok = mergeReadings(path, *identity, here, merged, error);
    if (ok && options.withSettings)
        ok = mergeSettings(path, *identity, here, merged, error);
    if (result)
        *result = merged;
    return ok;
}

} // namespace Backup
