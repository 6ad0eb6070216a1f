#pragma once

#include "data/glucosereading.h"
#include "platform/sqlitedb.h"

#include <QList>
#include <QString>
#include <QUuid>
#include <memory>
#include <optional>

// The readings on disk: one SQLite file (WAL, synchronous FULL, mode 0600, schema version in
// user_version). Every change is committed before the call returns. A file that is not a
// readings database, or that has a newer schema, is refused and never touched.
class ReadingStore
{
public:
    static constexpr int schemaVersion = 1;

    // Opens or creates the store; nullptr on failure, with an error that names the file.
    static std::unique_ptr<ReadingStore> open(const QString &path, QString *error = nullptr);
    ~ReadingStore();

    [[nodiscard]] const QString &path() const;

    // Each returns false when nothing was changed on disk; lastError() says why. A reading needs a
    // non-null id, a finite value above 0 and a valid date; non-finite carbs or insulin are stored
    // as absent. rowId(s), when given, receive the new rows' insertion sequence numbers, which
    // order readings of equal date (the later insert first).
    bool insert(const GlucoseReading &reading, qint64 *rowId = nullptr);
    bool insert(const QList<GlucoseReading> &readings, QList<qint64> *rowIds = nullptr); // one transaction
    bool update(const GlucoseReading &reading); // every row with that id; false when there is none
    bool remove(const QUuid &id); // every row with that id; false when there is none
    bool removeAll();

    // All readings, newest first (by date, then the later insert first); nullopt when the read
    // fails. Dates come back in UTC. rowIds, when given, receive each row's sequence number.
    [[nodiscard]] std::optional<QList<GlucoseReading>> fetchAll(QList<qint64> *rowIds = nullptr) const;
    // Number of stored readings; nullopt when the read fails.
    [[nodiscard]] std::optional<qint64> count() const;

    [[nodiscard]] QString lastError() const;

    // The reading as the store keeps it: date in UTC, non-finite carbs and insulin absent.
    [[nodiscard]] static GlucoseReading normalized(const GlucoseReading &reading);

private:
    ReadingStore();
    struct Impl;
    std::unique_ptr<Impl> d;
};
