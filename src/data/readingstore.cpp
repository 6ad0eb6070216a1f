#include "data/readingstore.h"

#include "platform/memoryadvice.h"

#include <QLoggingCategory>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <sqlite3.h>

Q_LOGGING_CATEGORY(lcData, "tivanel.data", QtWarningMsg)

namespace {

// Column order shared by every statement that reads or writes a whole reading. Every read lists
// rows newest first, of equal dates the later insert first, as the date index gives them.
#define TIVANEL_READ_COLUMNS                                                                                 \
    "SELECT id, valueMgdl, date, mealContextRaw, carbs, insulin, medication, notes, fromHealthKit, rowid "   \
    "FROM readings "
#define TIVANEL_NEWEST_FIRST "ORDER BY date DESC, rowid DESC"
// Rows listed after the key (?1, ?2): the range on date keeps the index in use.
#define TIVANEL_AFTER_KEY "WHERE date <= ?1 AND (date < ?1 OR rowid < ?2) "
constexpr const char *selectAllSql = TIVANEL_READ_COLUMNS TIVANEL_NEWEST_FIRST;
constexpr const char *selectSinceSql = TIVANEL_READ_COLUMNS "WHERE date >= ?1 " TIVANEL_NEWEST_FIRST;
constexpr const char *selectOlderSql
    = TIVANEL_READ_COLUMNS TIVANEL_AFTER_KEY TIVANEL_NEWEST_FIRST " LIMIT ?3";
constexpr const char *countSinceSql = "SELECT count(*) FROM readings WHERE date >= ?1";
// Walks the date index, so unlike a bare count(*) it stops when a read is cancelled.
constexpr const char *countOlderSql = "SELECT count(*) FROM readings " TIVANEL_AFTER_KEY;
#undef TIVANEL_READ_COLUMNS
#undef TIVANEL_NEWEST_FIRST
#undef TIVANEL_AFTER_KEY
constexpr const char *insertSql = "INSERT INTO readings (id, valueMgdl, date, mealContextRaw, carbs, "
                                  "insulin, medication, notes, fromHealthKit) "
                                  "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)";
constexpr const char *updateSql
    = "UPDATE readings SET valueMgdl = ?2, date = ?3, mealContextRaw = ?4, carbs = ?5, insulin = ?6, "
      "medication = ?7, notes = ?8, fromHealthKit = ?9 WHERE id = ?1 RETURNING rowid";
constexpr const char *deleteSql = "DELETE FROM readings WHERE id = ?1";
constexpr const char *deleteAllSql = "DELETE FROM readings";
constexpr const char *countSql = "SELECT count(*) FROM readings";
constexpr const char *changeCountSql = "SELECT counter FROM changes";

// Migration steps: entry N brings a database from user_version N to N + 1.
constexpr const char *migrations[] = {
    // 0 -> 1: the readings table. id is not unique by design; its index only speeds up edits.
    "CREATE TABLE readings ("
    " id TEXT NOT NULL,"
    " valueMgdl REAL NOT NULL,"
    " date REAL NOT NULL,"
    " mealContextRaw TEXT,"
    " carbs REAL,"
    " insulin REAL,"
    " medication TEXT,"
    " notes TEXT,"
    " fromHealthKit INTEGER NOT NULL);"
    "CREATE INDEX readings_date ON readings (date);"
    "CREATE INDEX readings_id ON readings (id);",
    // 1 -> 2: the record of imports beside the readings (the readings table keeps its shape).
    // import_readings lists per import the readings it added (added = 1) and the stored readings
    // it found already there (added = 0), so undo removes exactly what the import brought. An
    // import appends its rows in one transaction: they are the rowids firstLink..lastLink, so no
    // index by import is kept up; only the rows of readings found already stored are indexed.
    "CREATE TABLE imports ("
    " id INTEGER PRIMARY KEY,"
    " fileName TEXT NOT NULL,"
    " format TEXT NOT NULL,"
    " importedAt REAL NOT NULL,"
    " added INTEGER NOT NULL,"
    " merged INTEGER NOT NULL,"
    " duplicates INTEGER NOT NULL,"
    " skipped INTEGER NOT NULL,"
    " firstLink INTEGER NOT NULL,"
    " lastLink INTEGER NOT NULL,"
    " undoneAt REAL);"
    "CREATE TABLE import_readings ("
    " importId INTEGER NOT NULL,"
    " readingId TEXT NOT NULL,"
    " added INTEGER NOT NULL);"
    "CREATE INDEX import_readings_found ON import_readings (readingId) WHERE added = 0;",
    // 2 -> 3: a count of the changes to the readings, kept by the file itself so that every writer
    // (the app, tivanel-cli, an import, a restore) moves it in the transaction of its change. What
    // is derived from the readings (the widget snapshot) records the count it was computed at.
    "CREATE TABLE changes (counter INTEGER NOT NULL);"
    "INSERT INTO changes VALUES (0);"
    "CREATE TRIGGER readings_inserted AFTER INSERT ON readings"
    " BEGIN UPDATE changes SET counter = counter + 1; END;"
    "CREATE TRIGGER readings_updated AFTER UPDATE ON readings"
    " BEGIN UPDATE changes SET counter = counter + 1; END;"
    "CREATE TRIGGER readings_deleted AFTER DELETE ON readings"
    " BEGIN UPDATE changes SET counter = counter + 1; END;",
    // 3 -> 4: an import names the readings it added by their ids' shared start instead of one
    // import_readings row each: its ids run on from there in order, so they go into the id index
    // side by side while the import holds the write lock. NULL for imports recorded before.
    "ALTER TABLE imports ADD COLUMN idPrefix TEXT;",
};
static_assert(std::size(migrations) == ReadingStore::schemaVersion);

QString idText(const QUuid &id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

double secondsSinceEpoch(const QDateTime &date)
{
    return double(date.toMSecsSinceEpoch()) / 1000.0;
}

QDateTime dateFromSeconds(double seconds)
{
    return QDateTime::fromMSecsSinceEpoch(std::llround(seconds * 1000.0), Qt::UTC);
}

std::optional<double> finiteOrNull(const std::optional<double> &value)
{
    if (value && std::isfinite(*value))
        return value;
    return std::nullopt;
}

// Meal texts repeat on almost every row: share one QString per known raw value.
std::optional<QString> sharedMealText(const char *text, int size)
{
    static const QString known[] = { rawValue(MealContext::fasting), rawValue(MealContext::beforeMeal),
        rawValue(MealContext::afterMeal), rawValue(MealContext::bedtime), rawValue(MealContext::exercise),
        rawValue(MealContext::other) };
    static const QByteArray knownUtf8[] = { known[0].toUtf8(), known[1].toUtf8(), known[2].toUtf8(),
        known[3].toUtf8(), known[4].toUtf8(), known[5].toUtf8() };
    for (size_t i = 0; i < std::size(known); ++i) {
        if (knownUtf8[i].size() == size && std::memcmp(knownUtf8[i].constData(), text, size_t(size)) == 0)
            return known[i];
    }
    return QString::fromUtf8(text, size);
}

std::optional<double> optionalDouble(sqlite3_stmt *stmt, int column)
{
    if (sqlite3_column_type(stmt, column) == SQLITE_NULL)
        return std::nullopt;
    return sqlite3_column_double(stmt, column);
}

constexpr std::array<qint8, 256> hexDigits = [] {
    std::array<qint8, 256> digits {};
    digits.fill(-1);
    for (int c = 0; c < 10; ++c)
        digits[size_t('0' + c)] = qint8(c);
    for (int c = 0; c < 6; ++c) {
        digits[size_t('a' + c)] = qint8(10 + c);
        digits[size_t('A' + c)] = qint8(10 + c);
    }
    return digits;
}();

// The store writes ids as 8-4-4-4-12 hex digits; that shape is read here directly, which costs a
// fraction of Qt's general parser on every row of a full load. Any other text goes to Qt.
QUuid parseId(const char *text, int size)
{
    static constexpr int offsets[16] = { 0, 2, 4, 6, 9, 11, 14, 16, 19, 21, 24, 26, 28, 30, 32, 34 };
    if (size == 36 && text[8] == '-' && text[13] == '-' && text[18] == '-' && text[23] == '-') {
        std::array<char, 16> bytes;
        int bad = 0;
        for (int i = 0; i < 16; ++i) {
            const int high = hexDigits[uchar(text[offsets[i]])];
            const int low = hexDigits[uchar(text[offsets[i] + 1])];
            bad |= high | low; // negative when either is not a digit
            bytes[size_t(i)] = char(high << 4 | low);
        }
        if (bad >= 0)
            return QUuid::fromRfc4122(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    }
    return QUuid::fromString(QAnyStringView(QByteArrayView(text, size)));
}

// Free texts repeat from row to row (the same medication day after day): a text equal to the one
// before it in its column shares that string instead of allocating its own.
class TextColumn
{
public:
    explicit TextColumn(int column)
        : m_column(column)
    { }

    std::optional<QString> read(sqlite3_stmt *stmt)
    {
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, m_column));
        if (!text)
            return std::nullopt;
        const int size = sqlite3_column_bytes(stmt, m_column);
        if (!m_last || size != m_lastUtf8.size()
            || std::memcmp(text, m_lastUtf8.constData(), size_t(size)) != 0) {
            m_lastUtf8 = QByteArray(text, size);
            m_last = QString::fromUtf8(text, size);
        }
        return m_last;
    }

private:
    int m_column;
    QByteArray m_lastUtf8;
    std::optional<QString> m_last;
};

// Appends every row a read statement yields, each built in place in the list, and returns
// SQLite's last code: SQLITE_DONE when all were read.
int readRows(sqlite3_stmt *stmt, ReadingPage &page)
{
    TextColumn medication(6);
    TextColumn notes(7);
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        GlucoseReading &reading = page.readings.emplaceBack();
        const auto *idUtf8 = reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0));
        reading.id = parseId(idUtf8, sqlite3_column_bytes(stmt, 0));
        reading.valueMgdl = sqlite3_column_double(stmt, 1);
        const double date = sqlite3_column_double(stmt, 2);
        reading.date = dateFromSeconds(date);
        // A NULL text column reads as a null pointer, so texts need no separate type test.
        if (const auto *meal = reinterpret_cast<const char *>(sqlite3_column_text(stmt, 3)))
            reading.mealContextRaw = sharedMealText(meal, sqlite3_column_bytes(stmt, 3));
        reading.carbs = optionalDouble(stmt, 4);
        reading.insulin = optionalDouble(stmt, 5);
        reading.medication = medication.read(stmt);
        reading.notes = notes.read(stmt);
        reading.fromHealthKit = sqlite3_column_int64(stmt, 8) != 0;
        const qint64 rowId = sqlite3_column_int64(stmt, 9);
        page.rowIds.append(rowId);
        page.last = { date, rowId };
    }
    return rc;
}

// Room for `rows` more readings, asked for in huge pages when that is a lot of memory.
void reserveRows(ReadingPage &page, qsizetype rows)
{
    page.readings.reserve(page.readings.size() + rows);
    page.rowIds.reserve(page.rowIds.size() + rows);
    MemoryAdvice::preferHugePages(
        page.readings.constData(), size_t(page.readings.capacity()) * sizeof(GlucoseReading));
    MemoryAdvice::preferHugePages(page.rowIds.constData(), size_t(page.rowIds.capacity()) * sizeof(qint64));
}

struct StatementDeleter {
    void operator()(sqlite3_stmt *stmt) const { sqlite3_finalize(stmt); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

Statement prepare(sqlite3 *db, const char *sql)
{
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        return nullptr;
    }
    return Statement(stmt);
}

void bindKey(sqlite3_stmt *stmt, const ReadingKey &key)
{
    sqlite3_bind_double(stmt, 1, key.date);
    sqlite3_bind_int64(stmt, 2, key.rowId);
}

// One count(*) statement already bound; nullopt when it fails.
std::optional<qint64> countRows(sqlite3_stmt *stmt)
{
    if (sqlite3_step(stmt) != SQLITE_ROW)
        return std::nullopt;
    return sqlite3_column_int64(stmt, 0);
}

// Appends up to `limit` rows listed after `after`; false with SQLite's message in `error`.
bool readOlder(sqlite3 *db, const ReadingKey &after, qsizetype limit, ReadingPage &page, QString &error)
{
    const Statement stmt = prepare(db, selectOlderSql);
    if (!stmt) {
        error = QString::fromUtf8(sqlite3_errmsg(db));
        return false;
    }
    bindKey(stmt.get(), after);
    sqlite3_bind_int64(stmt.get(), 3, limit);
    const qsizetype before = page.readings.size();
    if (readRows(stmt.get(), page) != SQLITE_DONE) {
        error = QString::fromUtf8(sqlite3_errmsg(db));
        return false;
    }
    page.end = page.readings.size() - before < limit;
    return true;
}

} // namespace

struct ReadingStore::Impl {
    SqliteDatabase db;
    qint64 seenVersion = -1;
    SqliteStatement insert;
    SqliteStatement update;
    SqliteStatement remove;
    SqliteStatement removeAll;
    SqliteStatement count;
    SqliteStatement changeCount;
    QString lastError;

    bool fail(const QString &message)
    {
        lastError = message;
        qCWarning(lcData) << message;
        return false;
    }
    bool failDb(const char *what)
    {
        return fail(
            QStringLiteral("%1: %2: %3")
                .arg(db.path(), QString::fromLatin1(what), QString::fromUtf8(sqlite3_errmsg(db.handle()))));
    }

    bool validate(const GlucoseReading &reading)
    {
        if (reading.id.isNull())
            return fail(QStringLiteral("%1: a reading needs an id").arg(db.path()));
        if (!std::isfinite(reading.valueMgdl) || reading.valueMgdl <= 0)
            return fail(QStringLiteral("%1: a reading needs a finite value above 0").arg(db.path()));
        if (!reading.date.isValid())
            return fail(QStringLiteral("%1: a reading needs a valid date").arg(db.path()));
        return true;
    }

    void bindReading(SqliteStatement &stmt, const GlucoseReading &reading)
    {
        stmt.bind(1, idText(reading.id));
        stmt.bind(2, reading.valueMgdl);
        stmt.bind(3, secondsSinceEpoch(reading.date));
        stmt.bindOptional(4, reading.mealContextRaw);
        stmt.bindOptional(5, finiteOrNull(reading.carbs));
        stmt.bindOptional(6, finiteOrNull(reading.insulin));
        stmt.bindOptional(7, reading.medication);
        stmt.bindOptional(8, reading.notes);
        stmt.bind(9, qint64(reading.fromHealthKit ? 1 : 0));
    }

    // Runs one bound write statement to its end; the statement is reset either way.
    bool run(SqliteStatement &stmt, const char *what)
    {
        const bool ok = stmt.step() == SqliteStatement::Step::Done;
        if (!ok)
            failDb(what);
        stmt.reset();
        return ok;
    }

    bool insertOne(const GlucoseReading &reading, qint64 *rowId)
    {
        bindReading(insert, reading);
        if (!run(insert, "insert"))
            return false;
        if (rowId)
            *rowId = sqlite3_last_insert_rowid(db.handle());
        return true;
    }

    bool migrate(int from);
};

bool ReadingStore::Impl::migrate(int from)
{
    for (int version = from; version < schemaVersion; ++version) {
        if (!db.begin())
            return fail(db.lastError());
        // Another process opening the file at the same moment may have taken this step already:
        // under the write lock, look again and go on from where the file is now.
        const int now = db.userVersion();
        if (now != version) {
            const QString error = now < 0 ? db.lastError()
                : now < version || now > schemaVersion
                ? QStringLiteral("%1: changed by another program while opening").arg(db.path())
                : QString();
            db.rollback();
            if (!error.isEmpty())
                return fail(error);
            version = now - 1;
            continue;
        }
        if (!db.exec(migrations[version]) || !db.setUserVersion(version + 1)) {
            const QString error = db.lastError();
            db.rollback();
            return fail(error);
        }
        if (!db.commit()) {
            const QString error = db.lastError();
            db.rollback();
            return fail(error);
        }
    }
    return true;
}

ReadingStore::ReadingStore()
    : d(std::make_unique<Impl>())
{ }

ReadingStore::~ReadingStore() = default;

std::unique_ptr<ReadingStore> ReadingStore::open(const QString &path, QString *error, bool *damaged)
{
    std::unique_ptr<ReadingStore> store(new ReadingStore);
    Impl &d = *store->d;
    if (damaged)
        *damaged = false;
    // A refusal is for damage when SQLite found the file malformed, not when the file is newer,
    // another program's, busy or unreadable.
    const auto foundDamage = [&d] {
        if (d.db.lastFailureWasDamage())
            return true;
        sqlite3 *handle = d.db.handle();
        const int code = handle ? sqlite3_extended_errcode(handle) & 0xff : 0;
        return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
    };
    auto refuseAs = [&](const QString &message, bool damage) -> std::unique_ptr<ReadingStore> {
        qCWarning(lcData).noquote() << message;
        if (error)
            *error = message;
        if (damaged)
            *damaged = damage;
        return nullptr;
    };
    auto refuse = [&](const QString &message) { return refuseAs(message, foundDamage()); };
    auto refuseWhole = [&](const QString &message) { return refuseAs(message, false); };

    // The wrapper reads the header while opening, so a file that is not SQLite fails here,
    // before anything could be written to it.
    if (!d.db.open(path, SqliteDatabase::Mode::ReadWriteCreate))
        return refuse(d.db.lastError());

    // Decide whether the file is ours using reads only; nothing is written before that. The
    // version and the tables are read together, so a file another process is making at this
    // moment is either still empty or already ours, never a half-made stranger.
    const std::optional<SqliteDatabase::Identity> identity = d.db.identity();
    if (!identity)
        return refuse(d.db.lastError());
    const qint64 userVersion = identity->userVersion;
    if (userVersion > schemaVersion) {
        return refuseWhole(
            QStringLiteral("%1: the readings were saved by a newer version of Tivanel (schema %2, "
                           "this version reads up to %3); the file was left untouched")
                .arg(path)
                .arg(userVersion)
                .arg(schemaVersion));
    }
    if (userVersion < 0)
        return refuseWhole(
            QStringLiteral("%1: not a Tivanel readings database; the file was left untouched").arg(path));
    if (userVersion == 0) {
        if (identity->schemaObjects != 0) {
            return refuseWhole(QStringLiteral(
                "%1: not a Tivanel readings database (it holds other tables); the file was left "
                "untouched")
                                   .arg(path));
        }
    }

    if (userVersion >= 1) {
        // Claims to be ours: the readings table must be there before anything is changed.
        SqliteStatement probe = d.db.prepare(
            "SELECT id, valueMgdl, date, mealContextRaw, carbs, insulin, medication, notes, fromHealthKit "
            "FROM readings LIMIT 0");
        if (!probe.isValid()) {
            return refuse(
                QStringLiteral("%1: not a Tivanel readings database (%2); the file was left untouched")
                    .arg(path, d.db.lastError()));
        }
    }
    if (userVersion >= 2) {
        SqliteStatement probe = d.db.prepare(
            "SELECT i.id, i.fileName, i.format, i.importedAt, i.added, i.merged, i.duplicates, i.skipped, "
            "i.firstLink, i.lastLink, i.undoneAt, r.importId, r.readingId, r.added FROM imports i, "
            "import_readings r LIMIT 0");
        if (!probe.isValid()) {
            return refuse(
                QStringLiteral("%1: not a Tivanel readings database (%2); the file was left untouched")
                    .arg(path, d.db.lastError()));
        }
    }

    if (userVersion >= 4) {
        SqliteStatement probe = d.db.prepare("SELECT idPrefix FROM imports LIMIT 0");
        if (!probe.isValid()) {
            return refuse(
                QStringLiteral("%1: not a Tivanel readings database (%2); the file was left untouched")
                    .arg(path, d.db.lastError()));
        }
    }
    if (userVersion >= 3) {
        SqliteStatement probe = d.db.prepare(changeCountSql);
        if (!probe.isValid() || probe.step() != SqliteStatement::Step::Row) {
            return refuse(
                QStringLiteral("%1: not a Tivanel readings database (%2); the file was left untouched")
                    .arg(path, d.db.lastError()));
        }
    }

    // Ours (or empty): durable writes, then bring the schema up to date.
    // enableWal waits for another process that is creating the file at this moment.
    if (!d.db.enableWal())
        return refuse(d.db.lastError());
    SqliteStatement journal = d.db.prepare("PRAGMA journal_mode");
    if (journal.step() != SqliteStatement::Step::Row)
        return refuse(d.db.lastError());
    if (journal.columnText(0).compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
        return refuse(QStringLiteral("%1: the write-ahead journal could not be turned on").arg(path));
    journal = {};
    if (!d.db.exec("PRAGMA synchronous = FULL"))
        return refuse(d.db.lastError());
    if (!d.migrate(int(userVersion)))
        return refuse(d.lastError);

    d.insert = d.db.prepare(insertSql);
    d.update = d.db.prepare(updateSql);
    d.remove = d.db.prepare(deleteSql);
    d.removeAll = d.db.prepare(deleteAllSql);
    d.count = d.db.prepare(countSql);
    d.changeCount = d.db.prepare(changeCountSql);
    for (const SqliteStatement *stmt :
        { &d.insert, &d.update, &d.remove, &d.removeAll, &d.count, &d.changeCount }) {
        if (!stmt->isValid())
            return refuse(
                QStringLiteral("%1: not a Tivanel readings database (%2)").arg(path, d.db.lastError()));
    }
    return store;
}

bool ReadingStore::anotherWriterActive() const
{
    sqlite3 *db = d->db.handle();
    if (!db || !sqlite3_get_autocommit(db))
        return false;
    sqlite3_busy_timeout(db, 0);
    const int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_busy_timeout(db, SqliteDatabase::busyTimeoutMs);
    if (rc == SQLITE_OK) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    return (rc & 0xff) == SQLITE_BUSY;
}

const QString &ReadingStore::path() const
{
    return d->db.path();
}

bool ReadingStore::insert(const GlucoseReading &reading, qint64 *rowId)
{
    if (!d->validate(reading))
        return false;
    return d->insertOne(reading, rowId);
}

bool ReadingStore::insert(const QList<GlucoseReading> &readings, QList<qint64> *rowIds)
{
    for (const GlucoseReading &reading : readings) {
        if (!d->validate(reading))
            return false;
    }
    if (!d->db.begin())
        return d->fail(d->db.lastError());
    QList<qint64> ids;
    ids.reserve(readings.size());
    for (const GlucoseReading &reading : readings) {
        qint64 rowId = 0;
        if (!d->insertOne(reading, &rowId)) {
            d->db.rollback();
            return false;
        }
        ids.append(rowId);
    }
    if (!d->db.commit()) {
        d->fail(d->db.lastError());
        d->db.rollback();
        return false;
    }
    if (rowIds)
        *rowIds = std::move(ids);
    return true;
}

bool ReadingStore::update(const GlucoseReading &reading, QList<qint64> *rowIds)
{
    if (!d->validate(reading))
        return false;
    d->bindReading(d->update, reading);
    QList<qint64> updated;
    SqliteStatement::Step step;
    while ((step = d->update.step()) == SqliteStatement::Step::Row)
        updated.append(d->update.columnInt64(0));
    if (step != SqliteStatement::Step::Done) {
        d->failDb("update");
        d->update.reset();
        return false;
    }
    d->update.reset();
    if (updated.isEmpty())
        return d->fail(QStringLiteral("%1: no reading with id %2").arg(path(), idText(reading.id)));
    if (rowIds)
        *rowIds = std::move(updated);
    return true;
}

bool ReadingStore::remove(const QUuid &id)
{
    d->remove.bind(1, idText(id));
    if (!d->run(d->remove, "delete"))
        return false;
    if (sqlite3_changes(d->db.handle()) == 0)
        return d->fail(QStringLiteral("%1: no reading with id %2").arg(path(), idText(id)));
    return true;
}

bool ReadingStore::removeAll()
{
    return d->run(d->removeAll, "delete all");
}

std::optional<qint64> ReadingStore::count() const
{
    std::optional<qint64> result;
    if (d->count.step() == SqliteStatement::Step::Row)
        result = d->count.columnInt64(0);
    else
        d->failDb("count");
    d->count.reset();
    return result;
}

std::optional<qint64> ReadingStore::changeCount() const
{
    std::optional<qint64> result;
    if (d->changeCount.step() == SqliteStatement::Step::Row)
        result = d->changeCount.columnInt64(0);
    else
        d->failDb("read the change count");
    d->changeCount.reset();
    return result;
}

std::optional<QList<GlucoseReading>> ReadingStore::fetchAll(QList<qint64> *rowIds) const
{
    // Raw statement calls on this hot path: loading half a million rows must not copy every
    // column through temporary strings.
    sqlite3 *db = d->db.handle();
    const Statement stmt = prepare(db, selectAllSql);
    if (!stmt) {
        d->failDb("read");
        return std::nullopt;
    }
    ReadingPage page;
    if (std::optional<qint64> n = count())
        reserveRows(page, qsizetype(*n));
    if (readRows(stmt.get(), page) != SQLITE_DONE) {
        d->failDb("read");
        return std::nullopt;
    }
    if (rowIds)
        *rowIds = std::move(page.rowIds);
    return std::move(page.readings);
}

std::optional<ReadingPage> ReadingStore::fetchRecent(const QDateTime &since, qsizetype atLeast) const
{
    sqlite3 *db = d->db.handle();
    const double sinceSeconds = secondsSinceEpoch(since);
    ReadingPage page;
    {
        const Statement counter = prepare(db, countSinceSql);
        if (counter) {
            sqlite3_bind_double(counter.get(), 1, sinceSeconds);
            if (const std::optional<qint64> n = countRows(counter.get()))
                reserveRows(page, std::max(qsizetype(*n), atLeast));
        }
    }
    const Statement stmt = prepare(db, selectSinceSql);
    if (!stmt) {
        d->failDb("read");
        return std::nullopt;
    }
    sqlite3_bind_double(stmt.get(), 1, sinceSeconds);
    if (readRows(stmt.get(), page) != SQLITE_DONE) {
        d->failDb("read");
        return std::nullopt;
    }
    // Everything dated from `since` on is here, and nothing older yet.
    page.last = { sinceSeconds, std::numeric_limits<qint64>::min() };
    if (page.readings.size() < atLeast) {
        QString error;
        if (!readOlder(db, page.last, atLeast - page.readings.size(), page, error)) {
            d->fail(QStringLiteral("%1: read: %2").arg(path(), error));
            return std::nullopt;
        }
    }
    return page;
}

std::optional<ReadingPage> ReadingStore::fetchOlder(const ReadingKey &after, qsizetype limit) const
{
    ReadingPage page;
    QString error;
    if (!readOlder(d->db.handle(), after, limit, page, error)) {
        d->fail(QStringLiteral("%1: read: %2").arg(path(), error));
        return std::nullopt;
    }
    return page;
}

GlucoseReading ReadingStore::normalized(const GlucoseReading &reading)
{
    GlucoseReading result = reading;
    result.date = dateFromSeconds(secondsSinceEpoch(reading.date));
    result.carbs = finiteOrNull(reading.carbs);
    result.insulin = finiteOrNull(reading.insulin);
    return result;
}

QString ReadingStore::lastError() const
{
    return d->lastError;
}

ReadingKey ReadingKey::of(const QDateTime &date, qint64 rowId)
{
    return { secondsSinceEpoch(date), rowId };
}

ReadingKey ReadingKey::top()
{
    return { std::numeric_limits<double>::infinity(), std::numeric_limits<qint64>::max() };
}

struct ReadingReader::Impl {
    SqliteDatabase db;
    QString lastError;
    const std::atomic<bool> *cancelled = nullptr;

    void fail(const QString &message)
    {
        lastError = message;
        if (!cancelled || !cancelled->load(std::memory_order_relaxed)) // a cancel is no failure
            qCWarning(lcData).noquote() << message;
    }
};

ReadingReader::ReadingReader()
    : d(std::make_unique<Impl>())
{ }

ReadingReader::~ReadingReader() = default;

std::unique_ptr<ReadingReader> ReadingReader::open(
    const QString &path, const std::atomic<bool> *cancelled, QString *error)
{
    std::unique_ptr<ReadingReader> reader(new ReadingReader);
    Impl &d = *reader->d;
    auto refuse = [&](const QString &message) -> std::unique_ptr<ReadingReader> {
        qCWarning(lcData).noquote() << message;
        if (error)
            *error = message;
        return nullptr;
    };
    if (!d.db.open(path, SqliteDatabase::Mode::ReadOnly))
        return refuse(d.db.lastError());
    // The store opened and brought this file up to date first; a reader only checks that the
    // rows are there to read.
    if (!prepare(d.db.handle(), selectOlderSql))
        return refuse(QStringLiteral("%1: not a Tivanel readings database (%2)")
                          .arg(path, QString::fromUtf8(sqlite3_errmsg(d.db.handle()))));
    d.cancelled = cancelled;
    if (cancelled) {
        // Looked at every few thousand steps of the engine, so a cancel stops a read within
        // microseconds without another thread touching this connection.
        sqlite3_progress_handler(
            d.db.handle(), 4096,
            [](void *flag) {
                return static_cast<const std::atomic<bool> *>(flag)->load(std::memory_order_relaxed) ? 1 : 0;
            },
            const_cast<std::atomic<bool> *>(cancelled));
    }
    return reader;
}

std::optional<ReadingPage> ReadingReader::fetchOlder(const ReadingKey &after, qsizetype limit) const
{
    ReadingPage page;
    reserveRows(page, std::min<qsizetype>(limit, 1 << 16));
    QString error;
    if (!readOlder(d->db.handle(), after, limit, page, error)) {
        d->fail(QStringLiteral("%1: read: %2").arg(d->db.path(), error));
        return std::nullopt;
    }
    return page;
}

std::optional<qint64> ReadingReader::countOlder(const ReadingKey &after) const
{
    const Statement stmt = prepare(d->db.handle(), countOlderSql);
    std::optional<qint64> result;
    if (stmt) {
        bindKey(stmt.get(), after);
        result = countRows(stmt.get());
    }
    if (!result)
        d->fail(QStringLiteral("%1: count: %2")
                    .arg(d->db.path(), QString::fromUtf8(sqlite3_errmsg(d->db.handle()))));
    return result;
}

QString ReadingReader::lastError() const
{
    return d->lastError;
}

bool ReadingStore::changedElsewhere()
{
    const qint64 version = d->db.dataVersion();
    const bool changed = d->seenVersion >= 0 && version != d->seenVersion;
    d->seenVersion = version;
    return changed;
}
