#include "data/readingsmodel.h"

#include "data/readingstore.h"

#include <algorithm>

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

ReadingsModel::~ReadingsModel() = default;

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
    const qsizetype row = insertPosition(reading.date, rowId);
    beginInsertRows({}, int(row), int(row));
    m_readings.insert(row, reading);
    m_rowIds.insert(row, rowId);
    endInsertRows();
}

bool ReadingsModel::insert(const GlucoseReading &reading)
{
    qint64 rowId = 0;
    if (!m_store.insert(reading, &rowId))
        return false;
    insertRow(ReadingStore::normalized(reading), rowId);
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
    if (!m_store.update(reading))
        return false;
    const GlucoseReading stored = ReadingStore::normalized(reading);
    // Ids are not unique on disk, so every row with this id took the new values.
    for (;;) {
        const auto it = std::find_if(m_readings.cbegin(), m_readings.cend(),
            [&](const GlucoseReading &r) { return r.id == stored.id && !(r == stored); });
        if (it == m_readings.cend())
            break;
        updateRow(it - m_readings.cbegin(), stored);
    }
    emit readingsChanged();
    return true;
}

bool ReadingsModel::remove(const QUuid &idToRemove)
{
    const QUuid id = idToRemove; // the caller's reference may point into the rows removed below
    if (!m_store.remove(id))
        return false;
    for (qsizetype row = m_readings.size() - 1; row >= 0; --row) {
        if (m_readings.at(row).id != id)
            continue;
        qsizetype first = row;
        while (first > 0 && m_readings.at(first - 1).id == id)
            --first;
        beginRemoveRows({}, int(first), int(row));
        m_readings.remove(first, row - first + 1);
        m_rowIds.remove(first, row - first + 1);
        endRemoveRows();
        row = first;
    }
    emit readingsChanged();
    return true;
}

bool ReadingsModel::removeAll()
{
    if (!m_store.removeAll())
        return false;
    if (!m_readings.isEmpty()) {
        beginRemoveRows({}, 0, int(m_readings.size() - 1));
        m_readings.clear();
        m_rowIds.clear();
        endRemoveRows();
    }
    emit readingsChanged();
    return true;
}
