#include "platform/keyvaluesuite.h"

#include "platform/paths.h"
#include "platform/sqlitedb.h"

#include <algorithm>
#include <cmath>
#include <sqlite3.h>

namespace {

constexpr int schemaVersion = 1;

void setError(QString *error, const QString &message)
{
    if (error)
        *error = message;
}

} // namespace

std::optional<QString> KeyValueSuite::text(const QString &key) const
{
    const QVariant v = value(key);
    if (v.typeId() != QMetaType::QString)
        return std::nullopt;
    return v.toString();
}

std::optional<double> KeyValueSuite::number(const QString &key) const
{
    const QVariant v = value(key);
    if (v.typeId() != QMetaType::Double)
        return std::nullopt;
    return v.toDouble();
}

std::optional<bool> KeyValueSuite::boolean(const QString &key) const
{
    const QVariant v = value(key);
    if (v.typeId() != QMetaType::Bool)
        return std::nullopt;
    return v.toBool();
}

std::optional<QByteArray> KeyValueSuite::data(const QString &key) const
{
    const QVariant v = value(key);
    if (v.typeId() != QMetaType::QByteArray)
        return std::nullopt;
    return v.toByteArray();
}

KeyValueSuite::Outcome KeyValueSuite::transact(const std::function<bool()> &change)
{
    // A store of one process: nothing else can come in between. A write that fails inside does
    // not undo the ones before it here; the SQLite suite's transaction does.
    return change() ? Outcome::Stored : Outcome::Declined;
}

bool KeyValueSuite::setNumbers(const QList<std::pair<QString, double>> &numbers)
{
    // A store of one process: nothing reads between the writes. A NaN is refused before any write.
    for (const auto &entry : numbers) {
        if (std::isnan(entry.second))
            return false;
    }
    for (const auto &[key, number] : numbers) {
        if (!setNumber(key, number))
            return false;
    }
    return true;
}

struct SqliteKeyValueSuite::Impl {
    SqliteDatabase db;
    qint64 seenVersion = -1;
    QString error;
    bool inTransaction = false;
    bool failedInTransaction = false;

    void recordFailure()
    {
        error = QStringLiteral("%1: %2").arg(db.path(), db.failureCause());
        if (inTransaction)
            failedInTransaction = true;
    }
    SqliteStatement select;
    SqliteStatement upsert;
    SqliteStatement erase;

    // One statement per write, so that a reader sees the whole old or the whole new value.
    template <typename Bind> bool put(const QString &key, const char *kind, Bind bindValue)
    {
        upsert.reset();
        upsert.bind(1, key);
        upsert.bind(2, QString::fromLatin1(kind));
        bindValue(upsert);
        const bool ok = upsert.step() == SqliteStatement::Step::Done;
        if (!ok)
            recordFailure();
        upsert.reset();
        return ok;
    }
};

SqliteKeyValueSuite::SqliteKeyValueSuite()
    : d(std::make_unique<Impl>())
{ }

SqliteKeyValueSuite::~SqliteKeyValueSuite() = default;

std::unique_ptr<SqliteKeyValueSuite> SqliteKeyValueSuite::open(const QString &path, QString *error)
{
    return openFile(path, false, error);
}

std::unique_ptr<SqliteKeyValueSuite> SqliteKeyValueSuite::openReadOnly(const QString &path, QString *error)
{
    return openFile(path, true, error);
}

std::unique_ptr<SqliteKeyValueSuite> SqliteKeyValueSuite::openFile(
    const QString &path, bool readOnly, QString *error)
{
    std::unique_ptr<SqliteKeyValueSuite> suite(new SqliteKeyValueSuite);
    SqliteDatabase &db = suite->d->db;
    const auto fail = [&]() -> std::unique_ptr<SqliteKeyValueSuite> {
        setError(error, db.lastError());
        return nullptr;
    };
    // A reader that never writes still opens read-write (never creating): SQLite then removes the
    // -wal and -shm files it needed once the last connection closes, as it does for the app.
    if (!db.open(path, readOnly ? SqliteDatabase::Mode::ReadWrite : SqliteDatabase::Mode::ReadWriteCreate))
        return fail();

    // Whether the file is ours is decided by reads alone: a refused file is left exactly as it was.
    // The version and the tables are read together, so a file another process is making at this
    // moment is either still empty or already ours, never a half-made stranger.
    const std::optional<SqliteDatabase::Identity> identity = db.identity();
    if (!identity)
        return fail();
    if (identity->userVersion < 0) {
        setError(
            error, QStringLiteral("%1: not a Tivanel settings file; the file was left untouched").arg(path));
        return nullptr;
    }
    const int version = int(std::min<qint64>(identity->userVersion, schemaVersion + 1));
    if (version > schemaVersion) {
        setError(error,
            QStringLiteral(
                "%1: written by a newer version of Tivanel (schema %2); the file was left untouched")
                .arg(path)
                .arg(identity->userVersion));
        return nullptr;
    }
    const auto foreign = [&]() -> std::unique_ptr<SqliteKeyValueSuite> {
        setError(
            error, QStringLiteral("%1: not a Tivanel settings file; the file was left untouched").arg(path));
        return nullptr;
    };
    if (version == 0) {
        if (identity->schemaObjects != 0)
            return foreign();
    } else if (!db.prepare("SELECT key, kind, value FROM entries LIMIT 0").isValid()) {
        return foreign();
    }

    if (readOnly) {
        // An empty file has no table to read yet: every key is absent.
        if (version == schemaVersion) {
            suite->d->select = db.prepare("SELECT kind, value FROM entries WHERE key = ?1");
            if (!suite->d->select.isValid())
                return fail();
        }
        return suite;
    }

    if (!db.enableWal() || !db.exec("PRAGMA synchronous=FULL"))
        return fail();
    if (version < schemaVersion) {
        if (!db.begin())
            return fail();
        // Another process starting at the same moment may have created the table since the
        // version was read: under the write lock, look again.
        const int now = db.userVersion();
        if (now < 0) {
            const QString message = db.lastError();
            db.rollback();
            setError(error, message);
            return nullptr;
        }
        if (now == schemaVersion) {
            db.rollback();
        } else if (now != version
            || !db.exec("CREATE TABLE entries ("
                        " key TEXT PRIMARY KEY NOT NULL,"
                        " kind TEXT NOT NULL CHECK(kind IN ('text','number','boolean','data')),"
                        " value)")
            || !db.setUserVersion(schemaVersion) || !db.commit()) {
            const QString message = now != version
                ? QStringLiteral("%1: changed by another program while opening").arg(path)
                : db.lastError();
            db.rollback();
            setError(error, message);
            return nullptr;
        }
    }

    suite->d->select = db.prepare("SELECT kind, value FROM entries WHERE key = ?1");
    suite->d->upsert = db.prepare("INSERT OR REPLACE INTO entries(key, kind, value) VALUES (?1, ?2, ?3)");
    suite->d->erase = db.prepare("DELETE FROM entries WHERE key = ?1");
    if (!suite->d->select.isValid() || !suite->d->upsert.isValid() || !suite->d->erase.isValid())
        return fail();
    return suite;
}

std::unique_ptr<SqliteKeyValueSuite> SqliteKeyValueSuite::openStandard(QString *error)
{
    return open(Paths::standardSuitePath(), error);
}

std::unique_ptr<SqliteKeyValueSuite> SqliteKeyValueSuite::openSuite(const QString &suiteName, QString *error)
{
    // The name becomes a folder name: it must not climb out of the data folder.
    if (suiteName.isEmpty() || suiteName == QLatin1String(".") || suiteName == QLatin1String("..")
        || suiteName.contains(QLatin1Char('/')) || suiteName.contains(QChar(0))) {
        setError(error, QStringLiteral("invalid suite name: \"%1\"").arg(suiteName));
        return nullptr;
    }
    return open(Paths::suitePath(suiteName), error);
}

QVariant SqliteKeyValueSuite::value(const QString &key) const
{
    SqliteStatement &stmt = d->select;
    // A reader that opened the file before its table was made finds it once it is there.
    if (!stmt.isValid() && d->db.isOpen())
        stmt = d->db.prepare("SELECT kind, value FROM entries WHERE key = ?1");
    if (!stmt.isValid())
        return {};
    stmt.reset();
    stmt.bind(1, key);
    QVariant result;
    if (stmt.step() == SqliteStatement::Step::Row) {
        const QString kind = stmt.columnText(0);
        const int type = stmt.columnType(1);
        // A value whose storage does not match its kind was not written by us: treat it as absent.
        if (kind == QLatin1String("text") && type == SQLITE_TEXT)
            result = stmt.columnText(1);
        else if (kind == QLatin1String("number") && (type == SQLITE_FLOAT || type == SQLITE_INTEGER))
            result = stmt.columnDouble(1);
        else if (kind == QLatin1String("boolean") && type == SQLITE_INTEGER)
            result = stmt.columnInt64(1) != 0;
        else if (kind == QLatin1String("data") && type == SQLITE_BLOB)
            result = stmt.columnBlob(1);
    }
    stmt.reset();
    return result;
}

bool SqliteKeyValueSuite::setText(const QString &key, const QString &text)
{
    return d->put(key, "text", [&](SqliteStatement &s) { s.bind(3, text); });
}

bool SqliteKeyValueSuite::setNumber(const QString &key, double number)
{
    // SQLite stores NaN as NULL, which would read back as no value at all.
    if (std::isnan(number))
        return false;
    return d->put(key, "number", [&](SqliteStatement &s) { s.bind(3, number); });
}

bool SqliteKeyValueSuite::setBool(const QString &key, bool value)
{
    return d->put(key, "boolean", [&](SqliteStatement &s) { s.bind(3, qint64(value ? 1 : 0)); });
}

bool SqliteKeyValueSuite::setData(const QString &key, const QByteArray &data)
{
    return d->put(key, "data", [&](SqliteStatement &s) { s.bindBlob(3, data); });
}

bool SqliteKeyValueSuite::remove(const QString &key)
{
    d->erase.reset();
    d->erase.bind(1, key);
    const bool ok = d->erase.step() == SqliteStatement::Step::Done;
    if (!ok)
        d->recordFailure();
    d->erase.reset();
    return ok;
}

KeyValueSuite::Outcome SqliteKeyValueSuite::transact(const std::function<bool()> &change)
{
    if (!d->upsert.isValid()) {
        d->error = QStringLiteral("%1: opened for reading only").arg(d->db.path());
        return Outcome::Failed;
    }
    // IMMEDIATE: the write lock is taken before the first read, so the value read is the one
    // this change replaces.
    if (!d->db.begin()) {
        d->recordFailure();
        return Outcome::Failed;
    }
    d->inTransaction = true;
    d->failedInTransaction = false;
    const bool wanted = change();
    d->inTransaction = false;
    if (d->failedInTransaction || !wanted) {
        d->db.rollback();
        return d->failedInTransaction ? Outcome::Failed : Outcome::Declined;
    }
    if (!d->db.commit()) {
        d->recordFailure();
        d->db.rollback();
        return Outcome::Failed;
    }
    return Outcome::Stored;
}

QString SqliteKeyValueSuite::lastError() const
{
    return d->error;
}

bool SqliteKeyValueSuite::changedElsewhere()
{
    const qint64 version = d->db.dataVersion();
    const bool changed = d->seenVersion >= 0 && version != d->seenVersion;
    d->seenVersion = version;
    return changed;
}

bool SqliteKeyValueSuite::setNumbers(const QList<std::pair<QString, double>> &numbers)
{
    for (const auto &entry : numbers) {
        if (std::isnan(entry.second))
            return false;
    }
    // One transaction: a reader in another process sees all the old numbers or all the new ones.
    if (!d->db.begin())
        return false;
    for (const auto &[key, number] : numbers) {
        if (!d->put(key, "number", [&](SqliteStatement &s) { s.bind(3, number); })) {
            d->db.rollback();
            return false;
        }
    }
    if (!d->db.commit()) {
        d->db.rollback();
        return false;
    }
    return true;
}

QString SqliteKeyValueSuite::path() const
{
    return d->db.path();
}
