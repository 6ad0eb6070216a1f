#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

// Thin RAII wrapper over the SQLite C API. Prepared statements only; every error
// is returned to the caller with SQLite's own message.
class SqliteStatement
{
public:
    SqliteStatement() = default;
    SqliteStatement(sqlite3 *db, sqlite3_stmt *stmt)
        : m_db(db)
        , m_stmt(stmt)
    { }
    SqliteStatement(SqliteStatement &&other) noexcept;
    SqliteStatement &operator=(SqliteStatement &&other) noexcept;
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;
    ~SqliteStatement();

    [[nodiscard]] bool isValid() const { return m_stmt != nullptr; }

    // Parameters are 1-based, as in SQLite.
    void bindNull(int index);
    void bind(int index, double value);
    void bind(int index, qint64 value);
    void bind(int index, const QString &text);
    void bindBlob(int index, const QByteArray &data);
    void bindOptional(int index, const std::optional<double> &value);
    void bindOptional(int index, const std::optional<QString> &text);

    enum class Step { Row, Done, Error };
    Step step();
    void reset();

    // Columns are 0-based, as in SQLite.
    [[nodiscard]] bool isNull(int column) const;
    [[nodiscard]] int columnType(int column) const; // SQLITE_INTEGER, SQLITE_FLOAT, ...
    [[nodiscard]] double columnDouble(int column) const;
    [[nodiscard]] qint64 columnInt64(int column) const;
    [[nodiscard]] QString columnText(int column) const;
    [[nodiscard]] QByteArray columnBlob(int column) const;
    [[nodiscard]] std::optional<double> columnOptionalDouble(int column) const;
    [[nodiscard]] std::optional<QString> columnOptionalText(int column) const;

private:
    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_stmt = nullptr;
};

class SqliteDatabase
{
public:
    SqliteDatabase() = default;
    SqliteDatabase(SqliteDatabase &&other) noexcept;
    SqliteDatabase &operator=(SqliteDatabase &&other) noexcept;
    SqliteDatabase(const SqliteDatabase &) = delete;
    SqliteDatabase &operator=(const SqliteDatabase &) = delete;
    ~SqliteDatabase();

    enum class Mode { ReadWriteCreate, ReadWrite, ReadOnly };
    // How long a statement waits for another connection's write lock before it fails as busy.
    static constexpr int busyTimeoutMs = 5000;

    // Opens the file; a new file gets mode 0600 and its folder 0700. On failure
    // returns false and lastError() names the file.
    bool open(const QString &path, Mode mode = Mode::ReadWriteCreate);
    void close();
    [[nodiscard]] bool isOpen() const { return m_db != nullptr; }
    [[nodiscard]] const QString &path() const { return m_path; }

    bool exec(const char *sql);
    // Switches the file to WAL. A change of journal mode needs the file to itself and SQLite does
    // not wait for that, so another process creating the file at the same moment is waited for
    // here, up to the busy timeout.
    bool enableWal();
    SqliteStatement prepare(const char *sql);

    // Transactions: IMMEDIATE so writers never deadlock on upgrade.
    bool begin();
    bool commit();
    void rollback();

    [[nodiscard]] int userVersion();
    // The file's user_version and how many schema objects it holds, read in one snapshot: another
    // connection creating the schema at that moment is seen wholly or not at all. Empty on error.
    struct Identity {
        qint64 userVersion = 0;
        qint64 schemaObjects = 0;
    };
    [[nodiscard]] std::optional<Identity> identity();
    // Changes whenever another connection commits to the file (PRAGMA data_version); -1 on error.
    [[nodiscard]] qint64 dataVersion();
    bool setUserVersion(int version);

    [[nodiscard]] QString lastError() const { return m_lastError; }
    // The last failure of a call on this connection in plain words, for a person to read: "another
    // program kept the file busy", "no space left on the device", "the file is read-only", ...
    [[nodiscard]] QString failureCause() const;
    [[nodiscard]] sqlite3 *handle() const { return m_db; }
    // True when the last failure came from damage to the file itself (cut short, malformed pages,
    // a broken header of a SQLite file), not from a file that is not SQLite, is busy or unreadable.
    [[nodiscard]] bool lastFailureWasDamage() const;

private:
    void recordError(const char *what);

    sqlite3 *m_db = nullptr;
    QString m_path;
    QString m_lastError;
    int m_lastCode = 0; // SQLite's primary result code of the last recorded failure
    bool m_cutShort = false; // open() refused a file that is not a whole number of pages
};
