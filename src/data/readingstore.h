#pragma once

#include "data/glucosereading.h"
#include "platform/sqlitedb.h"

#include <QList>
#include <QString>
#include <QUuid>
#include <atomic>
#include <memory>
#include <optional>

// A row's place in the store's newest-first order: its date as stored (seconds since 1970 UTC)
// and its insertion sequence number, which orders rows of equal date (the later insert first).
struct ReadingKey {
    double date = 0;
    qint64 rowId = 0;

    // The key of a reading dated `date` as the store writes it.
    [[nodiscard]] static ReadingKey of(const QDateTime &date, qint64 rowId);
    // True when a row keyed `a` is listed before one keyed `b`.
    [[nodiscard]] static bool sortsBefore(const ReadingKey &a, const ReadingKey &b)
    {
        return a.date != b.date ? a.date > b.date : a.rowId > b.rowId;
    }
    // A key listed before every row, for reading from the top.
    [[nodiscard]] static ReadingKey top();
};

// Consecutive rows of the newest-first order.
struct ReadingPage {
    QList<GlucoseReading> readings;
    QList<qint64> rowIds; // each reading's sequence number
    ReadingKey last = ReadingKey::top(); // where the next page starts: the last row's key, or a
                                         // key between rows that the page is complete up to
    bool end = false; // no row follows the last one
};

// The readings on disk: one SQLite file (WAL, synchronous FULL, mode 0600, schema version in
// user_version), with a count of its changes (changeCount()). Every change is committed before the call
// returns. A file that is not a readings database, or that has a newer schema, is refused and never touched.
class ReadingStore
{
public:
    static constexpr int schemaVersion = 4;

    // Opens or creates the store; nullptr on failure, with an error that names the file.
    // `damaged`, when given, says whether the refusal was for damage to the file (cut short,
    // malformed), which a backup can repair, rather than a newer or foreign file or one that could
    // not be read.
    static std::unique_ptr<ReadingStore> open(
        const QString &path, QString *error = nullptr, bool *damaged = nullptr);
    ~ReadingStore();

    [[nodiscard]] const QString &path() const;

    // Each returns false when nothing was changed on disk; lastError() says why. A reading needs a
    // non-null id, a finite value above 0 and a valid date; non-finite carbs or insulin are stored
    // as absent. rowId(s), when given, receive the new rows' insertion sequence numbers, which
    // order readings of equal date (the later insert first).
    bool insert(const GlucoseReading &reading, qint64 *rowId = nullptr);
    bool insert(const QList<GlucoseReading> &readings, QList<qint64> *rowIds = nullptr); // one transaction
    // Every row with that id; false when there is none. rowIds, when given, receive those rows'
    // sequence numbers.
    bool update(const GlucoseReading &reading, QList<qint64> *rowIds = nullptr);
    bool remove(const QUuid &id); // every row with that id; false when there is none
    bool removeAll();

    // All readings, newest first (by date, then the later insert first); nullopt when the read
    // fails. Dates come back in UTC. rowIds, when given, receive each row's sequence number.
    [[nodiscard]] std::optional<QList<GlucoseReading>> fetchAll(QList<qint64> *rowIds = nullptr) const;
    // The readings dated at or after `since`, then older ones until there are at least `atLeast`,
    // newest first: a page from the top. nullopt when the read fails.
    [[nodiscard]] std::optional<ReadingPage> fetchRecent(const QDateTime &since, qsizetype atLeast) const;
    // Up to `limit` readings listed after `after`, newest first; nullopt when the read fails.
    [[nodiscard]] std::optional<ReadingPage> fetchOlder(const ReadingKey &after, qsizetype limit) const;
    // Number of stored readings; nullopt when the read fails.
    [[nodiscard]] std::optional<qint64> count() const;
    // How many rows were ever inserted, changed or deleted, by any writer: it moves in the same
    // transaction as the change. Read it before the rows a result is computed from, and the result
    // is known to hold every change up to it. nullopt when the read fails.
    [[nodiscard]] std::optional<qint64> changeCount() const;

    [[nodiscard]] QString lastError() const;

    // True when another process committed to the file since the last call; the first call only
    // takes note. Cheap: no file is read.
    bool changedElsewhere();

    // True when another connection holds the write lock at this moment (an import committing), so
    // that a write now would wait for it. Asks without waiting; false when it cannot tell.
    [[nodiscard]] bool anotherWriterActive() const;

    // The reading as the store keeps it: date in UTC, non-finite carbs and insulin absent.
    [[nodiscard]] static GlucoseReading normalized(const GlucoseReading &reading);

private:
    ReadingStore();
    struct Impl;
    std::unique_ptr<Impl> d;
};

// A second, read-only connection to a store's file, for reading older rows on another thread
// while the store's own connection keeps writing: each read sees the rows committed before it
// began. Use one reader from one thread at a time.
class ReadingReader
{
public:
    // nullptr on failure, with an error that names the file. Setting `cancelled` from any thread
    // makes a running read stop and fail; it must outlive the reader.
    static std::unique_ptr<ReadingReader> open(
        const QString &path, const std::atomic<bool> *cancelled = nullptr, QString *error = nullptr);
    ~ReadingReader();

    // As ReadingStore::fetchOlder.
    [[nodiscard]] std::optional<ReadingPage> fetchOlder(const ReadingKey &after, qsizetype limit) const;
    // How many rows are listed after `after`; nullopt when the read fails.
    [[nodiscard]] std::optional<qint64> countOlder(const ReadingKey &after) const;
    [[nodiscard]] QString lastError() const;

private:
    ReadingReader();
    struct Impl;
    std::unique_ptr<Impl> d;
};
