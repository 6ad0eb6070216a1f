#include "data/readingstore.h"

#include <QLoggingCategory>
#include <cmath>
#include <cstring>
#include <sqlite3.h>

Q_LOGGING_CATEGORY(lcData, "tivanel.data", QtWarningMsg)

namespace {

// Column order shared by every statement that reads or writes a whole reading.
constexpr const char *selectAllSql
    = "SELECT id, valueMgdl, date, mealContextRaw, carbs, insulin, medication, notes, fromHealthKit, rowid "
      "FROM readings ORDER BY date DESC, rowid DESC";
constexpr const char *insertSql = "INSERT INTO readings (id, valueMgdl, date, mealContextRaw, carbs, "
                                  "insulin, medication, notes, fromHealthKit) "
                                  "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)";
constexpr const char *updateSql
    = "UPDATE readings SET valueMgdl = ?2, date = ?3, mealContextRaw = ?4, carbs = ?5, insulin = ?6, "
      "medication = ?7, notes = ?8, fromHealthKit = ?9 WHERE id = ?1";
constexpr const char *deleteSql = "DELETE FROM readings WHERE id = ?1";
constexpr const char *deleteAllSql = "DELETE FROM readings";
constexpr const char *countSql = "SELECT count(*) FROM readings";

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

std::optional<QString> optionalText(sqlite3_stmt *stmt, int column)
{
    if (sqlite3_column_type(stmt, column) == SQLITE_NULL)
        return std::nullopt;
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, column));
    return QString::fromUtf8(text, sqlite3_column_bytes(stmt, column));
}

std::optional<double> optionalDouble(sqlite3_stmt *stmt, int column)
{
    if (sqlite3_column_type(stmt, column) == SQLITE_NULL)
        return std::nullopt;
    return sqlite3_column_double(stmt, column);
}

} // namespace

struct ReadingStore::Impl {
    SqliteDatabase db;
    SqliteStatement insert;
    SqliteStatement update;
    SqliteStatement remove;
    SqliteStatement removeAll;
    SqliteStatement count;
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

std::unique_ptr<ReadingStore> ReadingStore::open(const QString &path, QString *error)
{
    std::unique_ptr<ReadingStore> store(new ReadingStore);
    Impl &d = *store->d;
    auto refuse = [&](const QString &message) -> std::unique_ptr<ReadingStore> {
        qCWarning(lcData).noquote() << message;
        if (error)
            *error = message;
        return nullptr;
    };

    // The wrapper reads the header while opening, so a file that is not SQLite fails here,
    // before anything could be written to it.
    if (!d.db.open(path, SqliteDatabase::Mode::ReadWriteCreate))
        return refuse(d.db.lastError());

    // Decide whether the file is ours using reads only; nothing is written before that.
    SqliteStatement version = d.db.prepare("PRAGMA user_version");
    if (version.step() != SqliteStatement::Step::Row)
        return refuse(d.db.lastError());
    const qint64 userVersion = version.columnInt64(0);
    version = {};
    if (userVersion > schemaVersion) {
        return refuse(QStringLiteral("%1: the readings were saved by a newer version of Tivanel (schema %2, "
                                     "this version reads up to %3); the file was left untouched")
                          .arg(path)
                          .arg(userVersion)
                          .arg(schemaVersion));
    }
    if (userVersion < 0)
        return refuse(
            QStringLiteral("%1: not a Tivanel readings database; the file was left untouched").arg(path));
    if (userVersion == 0) {
        SqliteStatement tables = d.db.prepare("SELECT count(*) FROM sqlite_master");
        if (tables.step() != SqliteStatement::Step::Row)
            return refuse(d.db.lastError());
        if (tables.columnInt64(0) != 0) {
            return refuse(QStringLiteral(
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

    // Ours (or empty): durable writes, then bring the schema up to date.
    SqliteStatement journal = d.db.prepare("PRAGMA journal_mode = WAL");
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
    for (const SqliteStatement *stmt : { &d.insert, &d.update, &d.remove, &d.removeAll, &d.count }) {
        if (!stmt->isValid())
            return refuse(
                QStringLiteral("%1: not a Tivanel readings database (%2)").arg(path, d.db.lastError()));
    }
    return store;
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

bool ReadingStore::update(const GlucoseReading &reading)
{
    if (!d->validate(reading))
        return false;
    d->bindReading(d->update, reading);
    if (!d->run(d->update, "update"))
        return false;
    if (sqlite3_changes(d->db.handle()) == 0)
        return d->fail(QStringLiteral("%1: no reading with id %2").arg(path(), idText(reading.id)));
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

std::optional<QList<GlucoseReading>> ReadingStore::fetchAll(QList<qint64> *rowIds) const
{
    // Raw statement calls on this hot path: loading half a million rows must not copy every
    // column through temporary strings.
    sqlite3 *db = d->db.handle();
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(db, selectAllSql, -1, &stmt, nullptr) != SQLITE_OK) {
        d->failDb("read");
        sqlite3_finalize(stmt);
        return std::nullopt;
    }
    QList<GlucoseReading> readings;
    QList<qint64> ids;
    if (std::optional<qint64> n = count()) {
        readings.reserve(*n);
        if (rowIds)
            ids.reserve(*n);
    }
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        GlucoseReading reading;
        const auto *idUtf8 = reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0));
        reading.id = QUuid::fromString(QAnyStringView(QByteArrayView(idUtf8, sqlite3_column_bytes(stmt, 0))));
        reading.valueMgdl = sqlite3_column_double(stmt, 1);
        reading.date = dateFromSeconds(sqlite3_column_double(stmt, 2));
        if (sqlite3_column_type(stmt, 3) != SQLITE_NULL) {
            reading.mealContextRaw = sharedMealText(
                reinterpret_cast<const char *>(sqlite3_column_text(stmt, 3)), sqlite3_column_bytes(stmt, 3));
        }
        reading.carbs = optionalDouble(stmt, 4);
        reading.insulin = optionalDouble(stmt, 5);
        reading.medication = optionalText(stmt, 6);
        reading.notes = optionalText(stmt, 7);
        reading.fromHealthKit = sqlite3_column_int64(stmt, 8) != 0;
        readings.append(std::move(reading));
        if (rowIds)
            ids.append(sqlite3_column_int64(stmt, 9));
    }
    if (rc != SQLITE_DONE) {
        d->failDb("read");
        sqlite3_finalize(stmt);
        return std::nullopt;
    }
    sqlite3_finalize(stmt);
    if (rowIds)
        *rowIds = std::move(ids);
    return readings;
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
