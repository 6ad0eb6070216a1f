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

    // Each returns false when nothing was changed on disk; lastError() says why.
    bool insert(const GlucoseReading &reading);
    bool insert(const QList<GlucoseReading> &readings); // one transaction
    bool update(const GlucoseReading &reading);          // by id
    bool remove(const QUuid &id);
    bool removeAll();

    // All readings, newest first (by date, then insertion order); nullopt when the read fails.
    [[nodiscard]] std::optional<QList<GlucoseReading>> fetchAll() const;

    [[nodiscard]] QString lastError() const;

private:
    ReadingStore();
    struct Impl;
    std::unique_ptr<Impl> d;
};
