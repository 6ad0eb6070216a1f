#pragma once

#include "data/glucosereading.h"

#include <QAbstractListModel>
#include <QList>
#include <optional>

class ReadingStore;

// The one in-memory list of readings, newest first, that every screen binds to. Changes go
// through it: it writes the store first and updates itself only when the store succeeded, so the
// two never disagree. Each change is signalled with the fine-grained model signals and then
// readingsChanged(), without reloading everything.
class ReadingsModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY readingsChanged)

public:
    // DateRole is the reading's instant as a UTC QDateTime; screens format it through the calendar.
    enum Role {
        IdRole = Qt::UserRole + 1,
        ValueMgdlRole,
        DateRole,
        MealContextRawRole,
        CarbsRole,
        InsulinRole,
        MedicationRole,
        NotesRole,
    };
    Q_ENUM(Role)

    explicit ReadingsModel(ReadingStore &store, QObject *parent = nullptr); // loads every reading
    ~ReadingsModel() override;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] int count() const { return int(m_readings.size()); }
    // Newest first: sorted by date descending.
    [[nodiscard]] const QList<GlucoseReading> &readings() const { return m_readings; }
    [[nodiscard]] std::optional<GlucoseReading> reading(const QUuid &id) const;
    [[nodiscard]] ReadingStore &store() const { return m_store; }
    // True when the last load from the store failed (the list is then empty).
    [[nodiscard]] bool loadFailed() const { return m_loadFailed; }

    // Each returns false, and leaves the list unchanged, when the store refused the change.
    bool insert(const GlucoseReading &reading);
    bool insert(const QList<GlucoseReading> &readings);
    bool update(const GlucoseReading &reading);
    bool remove(const QUuid &id);
    bool removeAll();

signals:
    void readingsChanged();

private:
    // Row order is (date, insertion sequence) descending, the same order the store reads back.
    [[nodiscard]] qsizetype insertPosition(const QDateTime &date, qint64 rowId) const;
    void insertRow(const GlucoseReading &reading, qint64 rowId);
    void updateRow(qsizetype row, const GlucoseReading &reading);

    ReadingStore &m_store;
    QList<GlucoseReading> m_readings;
    QList<qint64> m_rowIds; // the store's sequence number of each row, parallel to m_readings
    bool m_loadFailed = false;
};
