/*
 * Reads one stored snapshot from an SQLite file. suitePath builds the file's location under the
 * shared data directory; readSnapshotData opens it read-only, looks up the row under snapshotKey
 * and returns its bytes only when the row's kind is "data". Every failure yields nullopt, and the
 * deleters close the statement and database on each return.
 */
#include "widget/snapshotloader.h"

#include "widget/widgetlogging.h"

#include <QFile>
#include <memory>
#include <sqlite3.h>

namespace WidgetExt {

namespace {

struct DatabaseCloser {
    void operator()(sqlite3 *db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt *statement) const { sqlite3_finalize(statement); }
};

} // namespace

QString SnapshotLoader::suitePath(const QString &sharedDataHome)
{
    return sharedDataHome + QLatin1Char('/') + QLatin1String(appGroupSuiteName)
        + QLatin1String("/defaults.sqlite");
}

std::optional<QByteArray> SnapshotLoader::readSnapshotData(const QString &suiteFile)
{
    if (suiteFile.isEmpty())
        return std::nullopt;
    sqlite3 *raw = nullptr;
    const int opened = sqlite3_open_v2(
        QFile::encodeName(suiteFile).constData(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    // Wrapped even when opening fails, because SQLite can hand back a handle that still has to be
    // closed.
    std::unique_ptr<sqlite3, DatabaseCloser> db(raw);
    if (opened != SQLITE_OK) {
        qCDebug(lcWidget) << "cannot open" << suiteFile << (raw ? sqlite3_errmsg(raw) : "");
        return std::nullopt;
    }
    // The app writes in WAL mode; a reader may briefly wait for a checkpoint.
    sqlite3_busy_timeout(db.get(), 1000);

    sqlite3_stmt *rawStatement = nullptr;
    static constexpr char query[] = "SELECT kind, value FROM entries WHERE key = ?1";
    // The length passed includes the terminating NUL of the query.
    if (sqlite3_prepare_v2(db.get(), query, sizeof query, &rawStatement, nullptr) != SQLITE_OK) {
        qCDebug(lcWidget) << "cannot read" << suiteFile << sqlite3_errmsg(db.get());
        return std::nullopt;
    }
    std::unique_ptr<sqlite3_stmt, StatementFinalizer> statement(rawStatement);
    sqlite3_bind_text(statement.get(), 1, snapshotKey, -1, SQLITE_STATIC);
    // No row, or a busy or failed step, gives nullopt.
    if (sqlite3_step(statement.get()) != SQLITE_ROW)
        return std::nullopt;

    const auto *kind = reinterpret_cast<const char *>(sqlite3_column_text(statement.get(), 0));
    if (!kind || qstrcmp(kind, "data") != 0)
        return std::nullopt;
    const void *bytes = sqlite3_column_blob(statement.get(), 1);
    const int size = sqlite3_column_bytes(statement.get(), 1);
    // The bytes are copied here because SQLite's column pointer is valid only until the statement
    // is finalized.
    return QByteArray(static_cast<const char *>(bytes), size);
}

} // namespace WidgetExt
