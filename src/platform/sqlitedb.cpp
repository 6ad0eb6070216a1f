#include "platform/sqlitedb.h"

#include "platform/paths.h"
#include "platform/systemerror.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A database file is a whole number of pages. SQLite reads a missing tail as zeros and would take
// a file cut short (or grown by stray bytes) for a whole one, so such a file is refused before
// SQLite reads a page of it. Files that are not SQLite are left for SQLite to refuse.
// Read through SQLite's own handle of the file, never a descriptor of our own: closing any
// descriptor of the file would drop every lock this process holds on it (POSIX locks belong to
// the process), and another program closing the file would then take itself for its last user
// and delete the write-ahead log under our other connections.
std::optional<QString> wholePagesProblem(sqlite3 *db, const QByteArray &nativePath)
{
    struct stat st {
    };
    if (::stat(nativePath.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt; // missing or not a file: SQLite says which
    sqlite3_file *file = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file
        || !file->pMethods)
        return std::nullopt;
    sqlite3_int64 fileSize = 0;
    if (file->pMethods->xFileSize(file, &fileSize) != SQLITE_OK || fileSize <= 0)
        return std::nullopt;
    unsigned char header[100] = {};
    const int readRc = file->pMethods->xRead(file, header, int(sizeof header), 0);
    const qint64 got = readRc == SQLITE_OK  ? qint64(sizeof header)
        : readRc == SQLITE_IOERR_SHORT_READ ? std::min<qint64>(fileSize, qint64(sizeof header))
                                            : 0;
    static const char magic[] = "SQLite format 3"; // with its terminating zero: 16 bytes
    if (got < qsizetype(sizeof magic) || std::memcmp(header, magic, sizeof magic) != 0)
        return std::nullopt;
    const qint64 size = fileSize;
    if (got < qsizetype(sizeof header))
        return QStringLiteral("the file is damaged (cut short inside its header)");
    const int field = (header[16] << 8) | header[17];
    const qint64 pageSize = field == 1 ? 65536 : field;
    if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0)
        return std::nullopt; // not a page size: SQLite refuses the header itself
    if (size % pageSize != 0) {
        return QStringLiteral("the file is damaged (%1 bytes is not a whole number of %2-byte pages)")
            .arg(size)
            .arg(pageSize);
    }
    return std::nullopt;
}

} // namespace

SqliteStatement::SqliteStatement(SqliteStatement &&other) noexcept
    : m_db(std::exchange(other.m_db, nullptr))
    , m_stmt(std::exchange(other.m_stmt, nullptr))
{ }

SqliteStatement &SqliteStatement::operator=(SqliteStatement &&other) noexcept
{
    if (this != &other) {
        sqlite3_finalize(m_stmt);
        m_db = std::exchange(other.m_db, nullptr);
        m_stmt = std::exchange(other.m_stmt, nullptr);
    }
    return *this;
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(m_stmt);
}

void SqliteStatement::bindNull(int index)
{
    sqlite3_bind_null(m_stmt, index);
}

void SqliteStatement::bind(int index, double value)
{
    sqlite3_bind_double(m_stmt, index, value);
}

void SqliteStatement::bind(int index, qint64 value)
{
    sqlite3_bind_int64(m_stmt, index, value);
}

void SqliteStatement::bind(int index, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    sqlite3_bind_text(m_stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

void SqliteStatement::bindBlob(int index, const QByteArray &data)
{
    // A zero-length blob must still be a blob, not NULL: pass a non-null pointer.
    static const char empty = 0;
    sqlite3_bind_blob(
        m_stmt, index, data.isEmpty() ? &empty : data.constData(), int(data.size()), SQLITE_TRANSIENT);
}

void SqliteStatement::bindOptional(int index, const std::optional<double> &value)
{
    if (value)
        bind(index, *value);
    else
        bindNull(index);
}

void SqliteStatement::bindOptional(int index, const std::optional<QString> &text)
{
    if (text)
        bind(index, *text);
    else
        bindNull(index);
}

SqliteStatement::Step SqliteStatement::step()
{
    if (!m_stmt)
        return Step::Error;
    switch (sqlite3_step(m_stmt)) {
    case SQLITE_ROW:
        return Step::Row;
    case SQLITE_DONE:
        return Step::Done;
    default:
        return Step::Error;
    }
}

void SqliteStatement::reset()
{
    // sqlite3_clear_bindings() does not take a null statement; one that failed to prepare is a no-op.
    if (!m_stmt)
        return;
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

bool SqliteStatement::isNull(int column) const
{
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

int SqliteStatement::columnType(int column) const
{
    return sqlite3_column_type(m_stmt, column);
}

double SqliteStatement::columnDouble(int column) const
{
    return sqlite3_column_double(m_stmt, column);
}

qint64 SqliteStatement::columnInt64(int column) const
{
    return sqlite3_column_int64(m_stmt, column);
}

QString SqliteStatement::columnText(int column) const
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
    const int size = sqlite3_column_bytes(m_stmt, column);
    return text ? QString::fromUtf8(text, size) : QString();
}

QByteArray SqliteStatement::columnBlob(int column) const
{
    const void *blob = sqlite3_column_blob(m_stmt, column);
    const int size = sqlite3_column_bytes(m_stmt, column);
    return blob ? QByteArray(static_cast<const char *>(blob), size) : QByteArray("");
}

std::optional<double> SqliteStatement::columnOptionalDouble(int column) const
{
    if (isNull(column))
        return std::nullopt;
    return columnDouble(column);
}

std::optional<QString> SqliteStatement::columnOptionalText(int column) const
{
    if (isNull(column))
        return std::nullopt;
    return columnText(column);
}

SqliteDatabase::SqliteDatabase(SqliteDatabase &&other) noexcept
    : m_db(std::exchange(other.m_db, nullptr))
    , m_path(std::move(other.m_path))
    , m_lastError(std::move(other.m_lastError))
    , m_lastCode(other.m_lastCode)
    , m_cutShort(other.m_cutShort)
{ }

SqliteDatabase &SqliteDatabase::operator=(SqliteDatabase &&other) noexcept
{
    if (this != &other) {
        close();
        m_db = std::exchange(other.m_db, nullptr);
        m_path = std::move(other.m_path);
        m_lastError = std::move(other.m_lastError);
        m_lastCode = other.m_lastCode;
        m_cutShort = other.m_cutShort;
    }
    return *this;
}

SqliteDatabase::~SqliteDatabase()
{
    close();
}

bool SqliteDatabase::open(const QString &path, Mode mode)
{
    close();
    m_path = path;
    m_lastError.clear();
    m_lastCode = 0;
    m_cutShort = false;

    int flags = SQLITE_OPEN_NOMUTEX;
    switch (mode) {
    case Mode::ReadWriteCreate:
        flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        break;
    case Mode::ReadWrite:
        flags |= SQLITE_OPEN_READWRITE;
        break;
    case Mode::ReadOnly:
        flags |= SQLITE_OPEN_READONLY;
        break;
    }

    // An in-memory database has no file or folder to prepare.
    const bool inMemory = path.isEmpty() || path == QLatin1String(":memory:");
    if (mode == Mode::ReadWriteCreate && !inMemory) {
        QString dirError;
        if (!Paths::ensurePrivateDir(QFileInfo(path).absolutePath(), &dirError)) {
            m_lastError = QStringLiteral("%1: %2").arg(path, dirError);
            return false;
        }
    }

    // Create a new file ourselves with mode 0600: SQLite would use 0644 masked by the umask,
    // and it gives the -wal and -shm files the mode of the database file.
    const QByteArray nativePath = QFile::encodeName(path);
    if (mode == Mode::ReadWriteCreate && !inMemory) {
        const int fd = ::open(nativePath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::fchmod(fd, 0600);
            ::close(fd);
        } else if (errno != EEXIST) {
            m_lastError = QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
    }

    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(nativePath.constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        m_lastError = QStringLiteral("%1: %2").arg(
            path, QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
        sqlite3_close_v2(db);
        return false;
    }
    // Before anything is read or written through the connection.
    if (!inMemory) {
        if (const std::optional<QString> damage = wholePagesProblem(db, nativePath)) {
            m_lastError = QStringLiteral("%1: %2; the file was left untouched").arg(path, *damage);
            m_cutShort = true;
            sqlite3_close_v2(db);
            return false;
        }
    }
    m_db = db;
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_busy_timeout(m_db, busyTimeoutMs);

    // SQLite reads the header lazily: touch the schema now so that a file that is not a
    // database (or is encrypted, or truncated) fails here rather than on the first query.
    sqlite3_stmt *probe = nullptr;
    int probeRc = sqlite3_prepare_v2(m_db, "PRAGMA schema_version", -1, &probe, nullptr);
    if (probeRc == SQLITE_OK)
        probeRc = sqlite3_step(probe);
    sqlite3_finalize(probe);
    if (probeRc != SQLITE_ROW) {
        recordError("open");
        close();
        return false;
    }
    return true;
}

void SqliteDatabase::close()
{
    if (m_db) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

bool SqliteDatabase::exec(const char *sql)
{
    if (!m_db) {
        m_lastError = QStringLiteral("%1: database is not open").arg(m_path);
        return false;
    }
    char *message = nullptr;
    const int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        m_lastError
            = QStringLiteral("%1: %2").arg(m_path, QString::fromUtf8(message ? message : sqlite3_errstr(rc)));
        sqlite3_free(message);
        return false;
    }
    return true;
}

bool SqliteDatabase::enableWal()
{
    QDeadlineTimer deadline(busyTimeoutMs);
    for (;;) {
        if (exec("PRAGMA journal_mode=WAL"))
            return true;
        const int code = m_db ? sqlite3_errcode(m_db) : SQLITE_MISUSE;
        if ((code != SQLITE_BUSY && code != SQLITE_LOCKED) || deadline.hasExpired())
            return false;
        QThread::msleep(10);
    }
}

SqliteStatement SqliteDatabase::prepare(const char *sql)
{
    if (!m_db) {
        m_lastError = QStringLiteral("%1: database is not open").arg(m_path);
        return {};
    }
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(m_db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        recordError("prepare");
        sqlite3_finalize(stmt);
        return {};
    }
    return SqliteStatement(m_db, stmt);
}

bool SqliteDatabase::begin()
{
    return exec("BEGIN IMMEDIATE");
}

bool SqliteDatabase::commit()
{
    return exec("COMMIT");
}

void SqliteDatabase::rollback()
{
    if (m_db && !sqlite3_get_autocommit(m_db))
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
}

int SqliteDatabase::userVersion()
{
    SqliteStatement stmt = prepare("PRAGMA user_version");
    if (stmt.step() != SqliteStatement::Step::Row) {
        recordError("user_version");
        return -1;
    }
    return int(stmt.columnInt64(0));
}

std::optional<SqliteDatabase::Identity> SqliteDatabase::identity()
{
    // One statement is one read transaction: both figures come from the same snapshot.
    SqliteStatement stmt = prepare(
        "SELECT (SELECT user_version FROM pragma_user_version), (SELECT count(*) FROM sqlite_master)");
    if (stmt.step() != SqliteStatement::Step::Row) {
        recordError("user_version");
        return std::nullopt;
    }
    return Identity { stmt.columnInt64(0), stmt.columnInt64(1) };
}

qint64 SqliteDatabase::dataVersion()
{
    SqliteStatement stmt = prepare("PRAGMA data_version");
    if (stmt.step() != SqliteStatement::Step::Row) {
        recordError("data_version");
        return -1;
    }
    return stmt.columnInt64(0);
}

bool SqliteDatabase::setUserVersion(int version)
{
    // PRAGMA takes no parameters; the value is an int we format ourselves.
    const QByteArray sql = "PRAGMA user_version = " + QByteArray::number(version);
    return exec(sql.constData());
}

QString SqliteDatabase::failureCause() const
{
    if (!m_db)
        return m_lastError.isEmpty() ? QStringLiteral("the file is not open") : m_lastError;
    const int code = sqlite3_extended_errcode(m_db);
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("another program kept the file busy for more than %1 seconds")
            .arg(busyTimeoutMs / 1000);
    case SQLITE_FULL:
        return systemErrorText(ENOSPC);
    case SQLITE_READONLY:
        return QStringLiteral("the file or its folder is read-only");
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return systemErrorText(EACCES);
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return QStringLiteral("the file is damaged");
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
        if (const int err = sqlite3_system_errno(m_db))
            return systemErrorText(err);
        break;
    default:
        break;
    }
    return QString::fromUtf8(sqlite3_errmsg(m_db));
}

bool SqliteDatabase::lastFailureWasDamage() const
{
    if (m_cutShort || m_lastCode == SQLITE_CORRUPT)
        return true;
    if (m_lastCode != SQLITE_NOTADB)
        return false;
    // "Not a database": a SQLite file whose header is broken, or another kind of file altogether.
    QFile file(m_path);
    static const char magic[] = "SQLite format 3";
    return file.open(QIODevice::ReadOnly) && file.read(sizeof magic) == QByteArray(magic, sizeof magic);
}

void SqliteDatabase::recordError(const char *what)
{
    if (m_db)
        m_lastCode = sqlite3_extended_errcode(m_db) & 0xff;
    const QString message
        = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("database is not open");
    m_lastError = QStringLiteral("%1: %2: %3").arg(m_path, QString::fromLatin1(what), message);
}
