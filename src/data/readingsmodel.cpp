#include "data/readingsmodel.h"

#include "platform/memoryadvice.h"

#include <QLoggingCategory>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <limits>

Q_DECLARE_LOGGING_CATEGORY(lcData)

namespace {

// Past this many rows a batch replaces the whole list at once instead of row by row.
constexpr qsizetype resetThreshold = 512;

struct Key {
    qint64 msecs;
    qint64 rowId;
};

// True when a sorts before b: the newer date first, and of equal dates the later insert.
bool sortsBefore(const Key &a, const Key &b)
{
    return a.msecs != b.msecs ? a.msecs > b.msecs : a.rowId > b.rowId;
}

QVariant optionalVariant(const std::optional<double> &value)
{
    return value ? QVariant(*value) : QVariant();
}

QVariant optionalVariant(const std::optional<QString> &value)
{
    return value ? QVariant(*value) : QVariant();
}

} // namespace

// The older readings' worker: a thread with its own read-only connection. Requests run on it one
// at a time, in order, through `context`, which lives on the thread.
struct ReadingsModel::Loader {
    QThread thread;
    QObject context;
    std::atomic<bool> cancelled = false;
    QString path;
    // Touched only on the thread while it runs.
    std::unique_ptr<ReadingReader> reader;
    bool counted = false;
};

// The worker of reloadFromStoreInBackground(): a thread with its own read-only connection, kept
// for the model's life once started. Old lists are let go on it too.
struct ReadingsModel::Reloader {
    QThread thread;
    QObject context;
    std::atomic<bool> cancelled = false;
    QString path;
    // Touched only on the thread.
    std::unique_ptr<ReadingReader> reader;
};

ReadingsModel::ReadingsModel(ReadingStore &store, QObject *parent)
    : QAbstractListModel(parent)
    , m_store(store)
{
    QList<qint64> rowIds;
    if (std::optional<QList<GlucoseReading>> all = m_store.fetchAll(&rowIds)) {
        m_readings = std::move(*all);
        m_rowIds = std::move(rowIds);
    } else {
        m_loadFailed = true;
    }
}

ReadingsModel::ReadingsModel(ReadingStore &store, const QDateTime &recentSince, QObject *parent)
    : QAbstractListModel(parent)
    , m_store(store)
{
    setUpRetries();
    if (std::optional<ReadingPage> recent = m_store.fetchRecent(recentSince, minimumRecent)) {
        m_readings = std::move(recent->readings);
        m_rowIds = std::move(recent->rowIds);
        m_loadedTo = recent->last;
        m_olderLoaded = recent->end;
    } else {
        m_loadFailed = true;
    }
}

void ReadingsModel::setUpRetries()
{
    m_retryTimer.setSingleShot(true);
    connect(&m_retryTimer, &QTimer::timeout, this, [this] {
        if (!m_olderLoaded && !m_loader)
            startLoader();
    });
}

ReadingsModel::~ReadingsModel()
{
    stopLoader();
    if (m_reloader) {
        m_reloader->cancelled = true;
        m_reloader->thread.quit();
        m_reloader->thread.wait();
    }
}

int ReadingsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_readings.size());
}

QVariant ReadingsModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const GlucoseReading &reading = m_readings.at(index.row());
    switch (role) {
    case IdRole:
        return reading.id.toString(QUuid::WithoutBraces).toUpper();
    case ValueMgdlRole:
        return reading.valueMgdl;
    case DateRole:
        return reading.date;
    case MealContextRawRole:
        return optionalVariant(reading.mealContextRaw);
    case CarbsRole:
        return optionalVariant(reading.carbs);
    case InsulinRole:
        return optionalVariant(reading.insulin);
    case MedicationRole:
        return optionalVariant(reading.medication);
    case NotesRole:
        return optionalVariant(reading.notes);
    default:
        return {};
    }
}

QHash<int, QByteArray> ReadingsModel::roleNames() const
{
    return {
        { IdRole, "id" },
        { ValueMgdlRole, "valueMgdl" },
        { DateRole, "date" },
        { MealContextRawRole, "mealContextRaw" },
        { CarbsRole, "carbs" },
        { InsulinRole, "insulin" },
        { MedicationRole, "medication" },
        { NotesRole, "notes" },
    };
}

std::optional<GlucoseReading> ReadingsModel::reading(const QUuid &id) const
{
    const auto it = std::find_if(
        m_readings.cbegin(), m_readings.cend(), [&](const GlucoseReading &r) { return r.id == id; });
    if (it == m_readings.cend())
        return std::nullopt;
    return *it;
}

bool ReadingsModel::covers(const QDateTime &since) const
{
    if (m_olderLoaded)
        return true;
    // Every missing row is listed after m_loadedTo, so it is dated at most m_loadedTo.date, and
    // exactly that only when a row of that date is listed before it.
    const double seconds = ReadingKey::of(since, 0).date;
    return seconds > m_loadedTo.date
        || (seconds == m_loadedTo.date && m_loadedTo.rowId == std::numeric_limits<qint64>::min());
}

bool ReadingsModel::belongsToLoadedPart(const QDateTime &date, qint64 rowId) const
{
    return m_olderLoaded || !ReadingKey::sortsBefore(m_loadedTo, ReadingKey::of(date, rowId));
}

void ReadingsModel::loadOlder(qsizetype batchSize)
{
    if (m_olderLoaded || m_loader || m_retryTimer.isActive() || m_olderFailed)
        return;
    m_olderBatch = std::max<qsizetype>(batchSize, 1);
    m_retries = 0;
    startLoader();
}

void ReadingsModel::retryOlder()
{
    if (!m_olderFailed || m_olderLoaded || m_loader)
        return;
    // One try: should it fail as well, the failure shows again at once.
    m_retries = m_retryDelays.size();
    setOlderFailed(false);
    startLoader();
}

void ReadingsModel::setOlderFailed(bool failed)
{
    if (m_olderFailed == failed)
        return;
    m_olderFailed = failed;
    emit olderLoadFailedChanged();
}

void ReadingsModel::olderComplete()
{
    m_retryTimer.stop();
    m_retries = 0;
    setOlderFailed(false);
}

void ReadingsModel::startLoader()
{
    m_loader = std::make_unique<Loader>();
    m_loader->path = m_store.path();
    m_loader->thread.setObjectName(QStringLiteral("older readings"));
    m_loader->context.moveToThread(&m_loader->thread);
    m_loader->thread.start();
    requestOlder();
}

void ReadingsModel::requestOlder()
{
    Loader *loader = m_loader.get();
    const quint64 request = ++m_request;
    m_requestGeneration = m_generation;
    const ReadingKey after = m_loadedTo;
    const qsizetype limit = m_olderBatch;
    QMetaObject::invokeMethod(
        &loader->context,
        [this, loader, request, after, limit] {
            // On the worker thread.
            if (!loader->reader)
                loader->reader = ReadingReader::open(loader->path, &loader->cancelled);
            std::optional<ReadingPage> page;
            qint64 remaining = -1;
            if (loader->reader) {
                if (!loader->counted) {
                    remaining = loader->reader->countOlder(after).value_or(-1);
                    loader->counted = true;
                }
                page = loader->reader->fetchOlder(after, limit);
            }
            // The model waits for this thread before it goes, so it is still there to post to.
            if (loader->cancelled.load(std::memory_order_relaxed))
                return;
            QMetaObject::invokeMethod(
                this,
                [this, request, page = std::move(page), remaining]() mutable {
                    takeOlder(request, std::move(page), remaining);
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void ReadingsModel::takeOlder(quint64 request, std::optional<ReadingPage> page, qint64 remaining)
{
    if (!m_loader || request != m_request)
        return;
    if (remaining > 0) {
        // Room for every row to come (and a batch more for rows inserted meanwhile), made once
        // while the list is short: growing it later copies all that is in it, a stall of its own
        // at half a million rows.
        reserveFor(qsizetype(remaining) + m_olderBatch);
    }
    if (m_requestGeneration != m_generation) {
        // Read before a change was written: it may hold a row since deleted or moved, so the
        // same stretch is read again.
        requestOlder();
        return;
    }
    if (!page) {
        // The worker could not read; this batch comes through the store's own connection.
        page = m_store.fetchOlder(m_loadedTo, m_olderBatch);
        if (!page) {
            qCWarning(lcData) << "older readings could not be loaded:" << m_store.lastError();
            m_loadFailed = true;
            stopLoader();
            if (m_retries < m_retryDelays.size())
                m_retryTimer.start(m_retryDelays.at(m_retries++));
            else
                setOlderFailed(true);
            return;
        }
    }
    m_loadFailed = false;
    m_retries = 0;
    if (const qsizetype n = page->readings.size(); n > 0) {
        if (m_readings.capacity() - m_readings.size() < n)
            reserveFor(std::max(n, m_readings.size())); // rows inserted meanwhile took the room
        const int first = count();
        beginInsertRows({}, first, first + int(n) - 1);
        m_readings.append(std::move(page->readings));
        m_rowIds.append(std::move(page->rowIds));
        endInsertRows();
        m_loadedTo = page->last;
        emit countChanged();
        emit coverageChanged();
    }
    if (page->end)
        finishOlder();
    else
        requestOlder();
}

void ReadingsModel::reserveFor(qsizetype more)
{
    m_readings.reserve(m_readings.size() + more);
    m_rowIds.reserve(m_rowIds.size() + more);
    MemoryAdvice::preferHugePages(
        m_readings.constData(), size_t(m_readings.capacity()) * sizeof(GlucoseReading));
    MemoryAdvice::preferHugePages(m_rowIds.constData(), size_t(m_rowIds.capacity()) * sizeof(qint64));
}

void ReadingsModel::finishOlder()
{
    stopLoader();
    olderComplete();
    m_olderLoaded = true;
    emit olderLoadedChanged();
    emit coverageChanged();
    emit readingsChanged();
}

void ReadingsModel::stopLoader()
{
    if (!m_loader)
        return;
    m_loader->cancelled = true;
    m_loader->thread.quit();
    m_loader->thread.wait();
    m_loader.reset();
    ++m_request; // whatever is still on its way is for a loader that is gone
}

qsizetype ReadingsModel::insertPosition(const QDateTime &date, qint64 rowId) const
{
    const Key key { date.toMSecsSinceEpoch(), rowId };
    qsizetype low = 0;
    qsizetype high = m_readings.size();
    while (low < high) {
        const qsizetype mid = low + (high - low) / 2;
        if (sortsBefore({ m_readings.at(mid).date.toMSecsSinceEpoch(), m_rowIds.at(mid) }, key))
            low = mid + 1;
        else
            high = mid;
    }
    return low;
}

void ReadingsModel::insertRow(const GlucoseReading &reading, qint64 rowId)
{
    if (!belongsToLoadedPart(reading.date, rowId))
        return; // the loader reads it in its place
    const qsizetype row = insertPosition(reading.date, rowId);
    beginInsertRows({}, int(row), int(row));
    m_readings.insert(row, reading);
    m_rowIds.insert(row, rowId);
    endInsertRows();
}

void ReadingsModel::removeRows(qsizetype first, qsizetype last)
{
    beginRemoveRows({}, int(first), int(last));
    m_readings.remove(first, last - first + 1);
    m_rowIds.remove(first, last - first + 1);
    endRemoveRows();
}

bool ReadingsModel::insert(const GlucoseReading &reading)
{
    qint64 rowId = 0;
    if (!m_store.insert(reading, &rowId))
        return false;
    storeChanged();
    const int before = count();
    insertRow(ReadingStore::normalized(reading), rowId);
    if (count() != before)
        emit countChanged();
    emit readingsChanged();
    return true;
}

bool ReadingsModel::insert(const QList<GlucoseReading> &readings)
{
    if (readings.isEmpty())
        return true;
    QList<qint64> rowIds;
    if (!m_store.insert(readings, &rowIds))
        return false;
    storeChanged();
    const int before = count();
    if (readings.size() <= resetThreshold) {
        for (qsizetype i = 0; i < readings.size(); ++i)
            insertRow(ReadingStore::normalized(readings.at(i)), rowIds.at(i));
    } else {
        struct Row {
            Key key;
            GlucoseReading reading;
        };
        QList<Row> rows;
        rows.reserve(m_readings.size() + readings.size());
        for (qsizetype i = 0; i < m_readings.size(); ++i)
            rows.append({ { m_readings.at(i).date.toMSecsSinceEpoch(), m_rowIds.at(i) }, m_readings.at(i) });
        for (qsizetype i = 0; i < readings.size(); ++i) {
            GlucoseReading r = ReadingStore::normalized(readings.at(i));
            if (belongsToLoadedPart(r.date, rowIds.at(i)))
                rows.append({ { r.date.toMSecsSinceEpoch(), rowIds.at(i) }, std::move(r) });
        }
        std::sort(
            rows.begin(), rows.end(), [](const Row &a, const Row &b) { return sortsBefore(a.key, b.key); });
        beginResetModel();
        m_readings.clear();
        m_rowIds.clear();
        m_readings.reserve(rows.size());
        m_rowIds.reserve(rows.size());
        for (Row &row : rows) {
            m_readings.append(std::move(row.reading));
            m_rowIds.append(row.key.rowId);
        }
        endResetModel();
    }
    if (count() != before)
        emit countChanged();
    emit readingsChanged();
    return true;
}

void ReadingsModel::updateRow(qsizetype row, const GlucoseReading &reading)
{
    // Where the row belongs once its date changes, counted without the row itself.
    const Key key { reading.date.toMSecsSinceEpoch(), m_rowIds.at(row) };
    auto keyAt = [&](qsizetype i) {
        return Key { m_readings.at(i).date.toMSecsSinceEpoch(), m_rowIds.at(i) };
    };
    auto firstNotBefore = [&](qsizetype low, qsizetype high) {
        while (low < high) {
            const qsizetype mid = low + (high - low) / 2;
            if (sortsBefore(keyAt(mid), key))
                low = mid + 1;
            else
                high = mid;
        }
        return low;
    };
    qsizetype target = row;
    if (row > 0 && sortsBefore(key, keyAt(row - 1)))
        target = firstNotBefore(0, row);
    else if (row + 1 < m_readings.size() && sortsBefore(keyAt(row + 1), key))
        target = firstNotBefore(row + 1, m_readings.size()) - 1;
    if (target != row) {
        // Qt counts the destination before the move: moving down lands before row target + 1.
        const int destination = int(target > row ? target + 1 : target);
        beginMoveRows({}, int(row), int(row), {}, destination);
        m_readings.move(row, target);
        m_rowIds.move(row, target);
        endMoveRows();
    }
    m_readings[target] = reading;
    const QModelIndex changed = index(int(target));
    emit dataChanged(changed, changed);
}

bool ReadingsModel::update(const GlucoseReading &reading)
{
    QList<qint64> rowIds;
    if (!m_store.update(reading, &rowIds))
        return false;
    storeChanged();
    const GlucoseReading stored = ReadingStore::normalized(reading);
    const int before = count();
    // Ids are not unique on disk, so every row with this id took the new values. While older
    // readings are missing a row may also cross the end of the loaded part, either way.
    for (const qint64 rowId : std::as_const(rowIds)) {
        const qsizetype row = m_rowIds.indexOf(rowId);
        const bool loaded = belongsToLoadedPart(stored.date, rowId);
        if (row < 0)
            insertRow(stored, rowId); // when it moved into the loaded part
        else if (!loaded)
            removeRows(row, row); // the loader reads it in its new place
        else if (!(m_readings.at(row) == stored))
            updateRow(row, stored);
    }
    if (count() != before)
        emit countChanged();
    emit readingsChanged();
    return true;
}

bool ReadingsModel::remove(const QUuid &idToRemove)
{
    const QUuid id = idToRemove; // the caller's reference may point into the rows removed below
    if (!m_store.remove(id))
        return false;
    storeChanged();
    const int before = count();
    for (qsizetype row = m_readings.size() - 1; row >= 0; --row) {
        if (m_readings.at(row).id != id)
            continue;
        qsizetype first = row;
        while (first > 0 && m_readings.at(first - 1).id == id)
            --first;
        removeRows(first, row);
        row = first;
    }
    if (count() != before)
        emit countChanged();
    emit readingsChanged();
    return true;
}

bool ReadingsModel::removeAll()
{
    if (!m_store.removeAll())
        return false;
    storeChanged();
    const bool hadRows = !m_readings.isEmpty();
    if (hadRows)
        removeRows(0, m_readings.size() - 1);
    if (!m_olderLoaded) {
        // Nothing older is left to load.
        stopLoader();
        olderComplete();
        m_olderLoaded = true;
        emit olderLoadedChanged();
        emit coverageChanged();
    }
    if (hadRows)
        emit countChanged();
    emit readingsChanged();
    return true;
}

bool ReadingsModel::reloadFromStore()
{
    QList<qint64> rowIds;
    std::optional<QList<GlucoseReading>> all = m_store.fetchAll(&rowIds);
    if (!all)
        return false;
    swapIn(std::move(*all), std::move(rowIds));
    return true;
}

QList<GlucoseReading> ReadingsModel::swapIn(QList<GlucoseReading> readings, QList<qint64> rowIds)
{
    storeChanged();
    // The whole list is read here, so a loader still bringing older rows has nothing left to do.
    const bool olderWereMissing = !m_olderLoaded;
    stopLoader();
    olderComplete();
    const int before = count();
    beginResetModel();
    QList<GlucoseReading> old = std::exchange(m_readings, std::move(readings));
    m_rowIds = std::move(rowIds);
    m_olderLoaded = true;
    m_loadFailed = false;
    m_loadedTo = ReadingKey::top();
    endResetModel();
    if (olderWereMissing) {
        emit olderLoadedChanged();
        emit coverageChanged();
    }
    if (before != count())
        emit countChanged();
    emit readingsChanged();
    return old;
}

void ReadingsModel::reloadFromStoreInBackground(QObject *receiver, std::function<void(bool)> done)
{
    const bool running = reloading();
    m_reloadDone.append({ QPointer<QObject>(receiver), receiver != nullptr,
        done ? std::move(done) : std::function<void(bool)>([](bool) {}) });
    if (running)
        return;
    if (!m_reloader) {
        m_reloader = std::make_unique<Reloader>();
        m_reloader->path = m_store.path();
        m_reloader->thread.setObjectName(QStringLiteral("readings reload"));
        m_reloader->context.moveToThread(&m_reloader->thread);
        m_reloader->thread.start();
    }
    requestReload();
}

void ReadingsModel::reloadAfterChangeElsewhere()
{
    if (reloading())
        m_reloadStale = true;
    reloadFromStoreInBackground();
}

void ReadingsModel::requestReload()
{
    Reloader *reloader = m_reloader.get();
    const quint64 request = ++m_reloadRequest;
    m_reloadGeneration = m_generation;
    m_reloadStale = false;
    QMetaObject::invokeMethod(
        &reloader->context,
        [this, reloader, request] {
            // On the worker thread.
            if (!reloader->reader)
                reloader->reader = ReadingReader::open(reloader->path, &reloader->cancelled);
            std::optional<ReadingPage> page;
            if (reloader->reader)
                page = reloader->reader->fetchOlder(ReadingKey::top(), std::numeric_limits<qsizetype>::max());
            // The model waits for this thread before it goes, so it is still there to post to.
            if (reloader->cancelled.load(std::memory_order_relaxed))
                return;
            QMetaObject::invokeMethod(
                this,
                [this, request, page = std::move(page)]() mutable { takeReload(request, std::move(page)); },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void ReadingsModel::takeReload(quint64 request, std::optional<ReadingPage> page)
{
    if (request != m_reloadRequest)
        return;
    if (page && (m_reloadGeneration != m_generation || m_reloadStale)) {
        // Read before a change was written here or elsewhere: read again, so that it is not lost.
        requestReload();
        QMetaObject::invokeMethod(
            &m_reloader->context, [stale = std::move(page)]() mutable { stale.reset(); },
            Qt::QueuedConnection);
        return;
    }
    bool ok = false;
    if (page) {
        QList<GlucoseReading> old = swapIn(std::move(page->readings), std::move(page->rowIds));
        // Letting half a million readings go takes a while: the worker does it.
        QMetaObject::invokeMethod(
            &m_reloader->context, [old = std::move(old)]() mutable { old = {}; }, Qt::QueuedConnection);
        ok = true;
    } else {
        qCWarning(lcData) << "the readings could not be read again:" << m_store.lastError();
    }
    const QList<ReloadDone> waiting = std::exchange(m_reloadDone, {});
    for (const ReloadDone &d : waiting) {
        if (!d.guarded || d.receiver)
            d.done(ok);
    }
}
