/*
 * Keeps the app's pending notification requests in one SQLite table, and falls back to an
 * in-memory database when the file cannot be opened. The helpers below read and write rows.
 * LocalNotificationCenter builds add, removal and listing on them, and rebuilds the whole list
 * inside one write transaction. PendingRequestsReader reads another process's store read-only and
 * reopens the file once its inode or device changes. Authorization is a D-Bus GetCapabilities call
 * whose answer reaches the callback through the event loop.
 */
#include "platform/notificationcenter.h"

#include "platform/platformlog.h"
#include "platform/sqlitedb.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QFile>
#include <QMetaObject>
#include <QObject>
#include <sys/stat.h>

namespace {

// How long a notification service may take to answer, e.g. while it is being activated.
constexpr int authorizationTimeoutMs = 5000;

// The identifier is the primary key, so INSERT OR REPLACE overwrites a request with the same
// identifier. Booleans are stored as 0 or 1.
const char *const createPending = "CREATE TABLE IF NOT EXISTS pending ("
                                  " identifier TEXT PRIMARY KEY NOT NULL,"
                                  " title TEXT NOT NULL,"
                                  " body TEXT NOT NULL,"
                                  " sound INTEGER NOT NULL,"
                                  " hour INTEGER NOT NULL,"
                                  " minute INTEGER NOT NULL,"
                                  " weekday INTEGER NOT NULL,"
                                  " repeats INTEGER NOT NULL)";

// Each step runs only if the previous one succeeded. CREATE TABLE IF NOT EXISTS keeps the rows of
// an existing store.
bool openStore(SqliteDatabase &db, const QString &path)
{
    return db.open(path) && db.enableWal() && db.exec("PRAGMA synchronous=FULL") && db.exec(createPending);
}

// Rows come back in rowid order, so comparing them with a wanted list also compares the order.
// Without `failed`, an error that stops the loop just yields the rows read so far.
QList<NotificationRequest> selectPending(SqliteDatabase &db, bool *failed = nullptr)
{
    QList<NotificationRequest> result;
    SqliteStatement stmt = db.prepare(
        "SELECT identifier, title, body, sound, hour, minute, weekday, repeats FROM pending ORDER BY rowid");
    SqliteStatement::Step step;
    while ((step = stmt.step()) == SqliteStatement::Step::Row) {
        NotificationRequest request;
        request.identifier = stmt.columnText(0);
        request.title = stmt.columnText(1);
        request.body = stmt.columnText(2);
        // Any nonzero stored value counts as true.
        request.defaultSound = stmt.columnInt64(3) != 0;
        request.hour = int(stmt.columnInt64(4));
        request.minute = int(stmt.columnInt64(5));
        request.weekday = int(stmt.columnInt64(6));
        request.repeats = stmt.columnInt64(7) != 0;
        result.append(request);
    }
    // `step` holds the value that ended the loop, so only a read that stopped on Error is reported
    // as failed.
    if (failed)
        *failed = step == SqliteStatement::Step::Error;
    return result;
}

// The parameters 1 to 8 fill ?1 to ?8. The insert succeeds only when its single step reports Done.
bool insertPending(SqliteDatabase &db, const NotificationRequest &request)
{
    SqliteStatement stmt = db.prepare(
        "INSERT OR REPLACE INTO pending(identifier, title, body, sound, hour, minute, weekday, repeats)"
        " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
    stmt.bind(1, request.identifier);
    stmt.bind(2, request.title);
    stmt.bind(3, request.body);
    stmt.bind(4, qint64(request.defaultSound));
    stmt.bind(5, qint64(request.hour));
    stmt.bind(6, qint64(request.minute));
    stmt.bind(7, qint64(request.weekday));
    stmt.bind(8, qint64(request.repeats));
    return stmt.step() == SqliteStatement::Step::Done;
}

} // namespace

// This base version uses the virtual methods directly. Because add reports nothing back, the
// result is Replaced once every request has been passed to add.
NotificationCenter::Replace NotificationCenter::replacePendingRequests(
    const WantedRequests &wanted, QString *error)
{
    // A centre of one process: nothing can come in between.
    const std::optional<QList<NotificationRequest>> requests = wanted();
    if (!requests) {
        if (error)
            *error = QStringLiteral("the wanted requests could not be read");
        return Replace::Failed;
    }
    // Comparison uses the defaulted ==, so every field and the order must match before nothing is
    // touched.
    if (pendingRequests() == *requests)
        return Replace::Unchanged;
    removeAllPendingRequests();
    for (const NotificationRequest &request : *requests)
        add(request);
    return Replace::Replaced;
}

struct LocalNotificationCenter::Impl {
    SqliteDatabase db;
    // False once the file could not be opened and the database is the in-memory one.
    bool persistent = true;
    QString busConnectionName;
    // Parent of pending authorization calls: answers die with the centre. Made by the first call,
    // so that it belongs to the thread that asks, even when the centre was opened on another.
    std::unique_ptr<QObject> context;

    // The object is created lazily, on the thread of the first caller.
    QObject *callContext()
    {
        if (!context)
            context = std::make_unique<QObject>();
        return context.get();
    }
};

LocalNotificationCenter::LocalNotificationCenter(const QString &storePath, const QString &busConnectionName)
    : d(std::make_unique<Impl>())
{
    d->busConnectionName = busConnectionName;
    // If the in-memory store also fails to open, the centre is still built, and statements run on
    // it fail afterwards.
    if (!openStore(d->db, storePath)) {
        qCWarning(lcPlatform) << "notification store unavailable, keeping requests in memory:"
                              << d->db.lastError();
        d->persistent = false;
        if (!openStore(d->db, QStringLiteral(":memory:")))
            qCWarning(lcPlatform) << "in-memory notification store failed:" << d->db.lastError();
    }
}

LocalNotificationCenter::~LocalNotificationCenter() = default;

bool LocalNotificationCenter::isPersistent() const
{
    return d->persistent;
}

QString LocalNotificationCenter::storePath() const
{
    return d->persistent ? d->db.path() : QString();
}

void LocalNotificationCenter::removeAllPendingRequests()
{
    // This delete runs on its own, outside any transaction. A failure is only logged, and the rows
    // stay.
    if (!d->db.exec("DELETE FROM pending"))
        qCWarning(lcPlatform) << "cannot remove pending notifications:" << d->db.lastError();
}

void LocalNotificationCenter::add(const NotificationRequest &request)
{
    if (!insertPending(d->db, request))
        qCWarning(lcPlatform) << "cannot add notification" << request.identifier << d->db.lastError();
}

NotificationCenter::Replace LocalNotificationCenter::replacePendingRequests(
    const WantedRequests &wanted, QString *error)
{
    SqliteDatabase &db = d->db;
    // Every failure after begin rolls back, so the delete and the inserts land together or not at
    // all, and the write lock is released.
    const auto fail = [&](const QString &cause) {
        if (error)
            *error = cause;
        db.rollback();
        return Replace::Failed;
    };
    // The message reads "path: cause", built from the database's own failure cause.
    const auto dbFailure = [&] { return fail(QStringLiteral("%1: %2").arg(db.path(), db.failureCause())); };
    // Two WAL files do not commit together: the list is read under this store's write lock, so
    // the last of several processes rebuilding at once reads the last list stored.
    if (!db.begin())
        return dbFailure();
    // `wanted` runs inside the transaction, after the lock was taken.
    const std::optional<QList<NotificationRequest>> requests = wanted();
    if (!requests)
        return fail(QStringLiteral("the wanted requests could not be read"));
    bool failed = false;
    // The list is left alone only when the read succeeded and matched. Commit then just closes a
    // transaction that wrote nothing.
    if (selectPending(db, &failed) == *requests && !failed) {
        db.commit();
        return Replace::Unchanged;
    }
    // A failed read also aborts before anything is deleted.
    if (failed || !db.exec("DELETE FROM pending"))
        return dbFailure();
    for (const NotificationRequest &request : *requests) {
        // One failing insert rolls back the delete too, so the old list survives whole.
        if (!insertPending(db, request))
            return dbFailure();
    }
    if (!db.commit())
        return dbFailure();
    return Replace::Replaced;
}

QList<NotificationRequest> LocalNotificationCenter::pendingRequests() const
{
    // Read errors are not reported here: a failing read returns the rows that came before the
    // error.
    return selectPending(d->db);
}

std::optional<QList<NotificationRequest>> readPendingRequests(const QString &storePath, QString *error)
{
    // A one-shot reader, whose connection goes away with it.
    return PendingRequestsReader(storePath).read(error);
}

struct PendingRequestsReader::Impl {
    QString path;
    SqliteDatabase db;
    // These identify the file that is open, so a replacement under the same path is noticed.
    ino_t inode = 0;
    dev_t device = 0;
};

PendingRequestsReader::PendingRequestsReader(QString storePath)
    : d(std::make_unique<Impl>())
{
    d->path = std::move(storePath);
}

PendingRequestsReader::~PendingRequestsReader() = default;

std::optional<QList<NotificationRequest>> PendingRequestsReader::read(QString *error)
{
    // Closing on failure makes the next read open the file afresh.
    const auto fail = [&]() -> std::optional<QList<NotificationRequest>> {
        if (error)
            *error = d->db.lastError();
        d->db.close();
        return std::nullopt;
    };
    struct stat st {
    };
    // A store that does not exist has nothing pending, and any connection kept from before is
    // dropped.
    if (::stat(QFile::encodeName(d->path).constData(), &st) != 0) {
        d->db.close();
        return QList<NotificationRequest>();
    }
    // Same path but a different inode or device means the file was replaced, so the old connection
    // is closed before opening the new file.
    if (d->db.isOpen() && (st.st_ino != d->inode || st.st_dev != d->device))
        d->db.close();
    if (!d->db.isOpen()) {
        if (!d->db.open(d->path, SqliteDatabase::Mode::ReadOnly))
            return fail();
        d->inode = st.st_ino;
        d->device = st.st_dev;
    }
    // A store the app has not finished creating has no table yet: nothing is pending.
    SqliteStatement table
        = d->db.prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'pending'");
    // Row means the table exists. Done means the store has no such table yet.
    const SqliteStatement::Step found = table.step();
    if (found == SqliteStatement::Step::Error)
        return fail();
    if (found == SqliteStatement::Step::Done)
        return QList<NotificationRequest>();
    bool failed = false;
    QList<NotificationRequest> requests = selectPending(d->db, &failed);
    if (failed)
        return fail();
    return requests;
}

void LocalNotificationCenter::requestAuthorization(std::function<void(bool granted)> done)
{
    QDBusConnection bus = d->busConnectionName.isEmpty() ? QDBusConnection::sessionBus()
                                                         : QDBusConnection(d->busConnectionName);
    if (!bus.isConnected()) {
        // Still answer through the event loop, as the callers expect.
        QMetaObject::invokeMethod(
            d->callContext(), [done = std::move(done)] { done(false); }, Qt::QueuedConnection);
        return;
    }
    // Granted when a notification service answers, which also starts one that is activatable.
    const QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"), QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("GetCapabilities"));
    QObject *context = d->callContext();
    // Both the watcher and the connection's context are owned by `context`, so a reply that comes
    // after the centre is gone invokes nothing. The call gives up after authorizationTimeoutMs.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, authorizationTimeoutMs), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
        [done = std::move(done)](QDBusPendingCallWatcher *w) {
            // The watcher is deleted later because it is still emitting its own signal.
            w->deleteLater();
            // Any error reply, a timeout included, counts as not granted.
            const bool granted = !w->isError();
            if (!granted)
                qCDebug(lcPlatform) << "no notification service:" << w->error().message();
            done(granted);
        });
}
