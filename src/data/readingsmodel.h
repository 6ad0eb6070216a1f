#pragma once

#include "data/glucosereading.h"
#include "data/readingstore.h"

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// The one in-memory list of readings, newest first, that every screen binds to. Changes go
// through it: it writes the store first and updates itself only when the store succeeded, so the
// two never disagree. Each change is signalled with the fine-grained model signals and then
// readingsChanged(), without reloading everything.
//
// At start the app loads only the recent readings and lets the older ones follow from a worker
// thread with its own connection, appended in large batches (one rowsInserted each). Until
// olderLoaded() is true the list is the newest part of the store, complete back to a point that
// only ever moves further back: figures over a recent window are right from the start (see covers()), but
// whatever needs every reading (figures over all of them, the all-data export, History's older
// sections) must wait for olderLoaded() and say "Loading older readings…" meanwhile, or, once they
// could not be read (olderLoadFailed()), say so and offer retryOlder(). Changes made
// while the older readings load are kept right: a row dated before the loaded part is left to the
// loader, which reads the store as it then is.
class ReadingsModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(bool olderLoaded READ olderLoaded NOTIFY olderLoadedChanged)
    Q_PROPERTY(bool olderLoadFailed READ olderLoadFailed NOTIFY olderLoadFailedChanged)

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

    // However old they are, at least this many of the newest readings are loaded at once, so the
    // latest reading and the widget's recent points are there after a long pause in logging.
    static constexpr qsizetype minimumRecent = 100;
    // Rows per batch of older readings: large enough that loading is not slowed by the round trips,
    // small enough that appending one never holds up a frame.
    static constexpr qsizetype defaultOlderBatch = 16384;
    // A batch of older readings that could not be read is asked for again after each of these
    // waits in turn; when the last try fails too, olderLoadFailed() is true until retryOlder().
    static inline const QList<std::chrono::milliseconds> defaultOlderRetryDelays { std::chrono::seconds(1),
        std::chrono::seconds(5), std::chrono::seconds(30) };

    // Loads every reading now.
    explicit ReadingsModel(ReadingStore &store, QObject *parent = nullptr);
    // Loads the readings dated at or after `recentSince` (and at least minimumRecent) now; the
    // older ones come after loadOlder().
    ReadingsModel(ReadingStore &store, const QDateTime &recentSince, QObject *parent = nullptr);
    ~ReadingsModel() override;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] int count() const { return int(m_readings.size()); }
    // Newest first: sorted by date descending. While olderLoaded() is false, only the newest part.
    [[nodiscard]] const QList<GlucoseReading> &readings() const { return m_readings; }
    [[nodiscard]] std::optional<GlucoseReading> reading(const QUuid &id) const;
    [[nodiscard]] ReadingStore &store() const { return m_store; }
    // True when the last load from the store failed (the list then holds what was read before).
    [[nodiscard]] bool loadFailed() const { return m_loadFailed; }

    // True once the list holds every stored reading.
    [[nodiscard]] bool olderLoaded() const { return m_olderLoaded; }
    // True when the list holds every stored reading dated at or after `since`: what a figure over
    // a window starting then must check before it is shown.
    [[nodiscard]] bool covers(const QDateTime &since) const;
    // Starts reading the older readings on a worker thread; does nothing once started or loaded.
    // Batches of `batchSize` rows arrive through the event loop; olderLoadedChanged() and
    // readingsChanged() follow the last one.
    void loadOlder(qsizetype batchSize = defaultOlderBatch);
    // True once the older readings could not be read, retries included: the screens waiting for
    // them say so and offer retryOlder() instead of loading for ever.
    [[nodiscard]] bool olderLoadFailed() const { return m_olderFailed; }
    // One more try at once (the user's "Try again"); does nothing unless olderLoadFailed().
    Q_INVOKABLE void retryOlder();
    [[nodiscard]] QList<std::chrono::milliseconds> olderRetryDelays() const { return m_retryDelays; }
    void setOlderRetryDelays(const QList<std::chrono::milliseconds> &delays) { m_retryDelays = delays; }

    // Each returns false, and leaves the list unchanged, when the store refused the change.
    bool insert(const GlucoseReading &reading);
    bool insert(const QList<GlucoseReading> &readings);
    bool update(const GlucoseReading &reading);
    bool remove(const QUuid &id);
    bool removeAll();

    // Reads the whole list again after another process (tivanel-cli) changed the store, so that
    // the screens show it and no change of ours starts from a stale row. Returns false, keeping
    // the list, when the read fails.
    bool reloadFromStore();
    // The same, with the reading done on a worker thread with its own connection, so that a long
    // list does not hold up the window: the list read is swapped in here when it arrives, and the
    // old one let go on the worker, leaving this thread only the screens' own work. A change
    // written meanwhile is kept: a read that began before it is done again. `done` runs (unless
    // `receiver` is gone) once the new list is in, with true, or once the read failed, with false
    // and the list kept. Calls while a read runs share its result.
    void reloadFromStoreInBackground(QObject *receiver = nullptr, std::function<void(bool)> done = {});
    [[nodiscard]] bool reloading() const { return !m_reloadDone.isEmpty(); }
    // Another process changed the store: read it again in the background. A read already running
    // may have begun before that change, so its result is not taken; it is read once more.
    void reloadAfterChangeElsewhere();

signals:
    // After every change made through the model, and once when the older readings have all
    // arrived; a batch of older readings in between is signalled only by rowsInserted and
    // countChanged, as it changes no figure over the recent window.
    void readingsChanged();
    void countChanged();
    void olderLoadedChanged();
    void olderLoadFailedChanged();
    // The loaded part reached further back: covers() may now hold for an earlier date.
    void coverageChanged();

private:
    struct Loader;
    struct Reloader;

    // Row order is (date, insertion sequence) descending, the same order the store reads back.
    [[nodiscard]] qsizetype insertPosition(const QDateTime &date, qint64 rowId) const;
    // False for a row the older readings' loader will bring: it sorts after the loaded part.
    [[nodiscard]] bool belongsToLoadedPart(const QDateTime &date, qint64 rowId) const;
    void insertRow(const GlucoseReading &reading, qint64 rowId);
    void updateRow(qsizetype row, const GlucoseReading &reading);
    void removeRows(qsizetype first, qsizetype last);
    // Called after every change written to the store: a batch read before it is out of date.
    void storeChanged() { ++m_generation; }
    void requestOlder();
    void takeOlder(quint64 request, std::optional<ReadingPage> page, qint64 remaining);
    // Room for `more` rows in one allocation, asked for in huge pages.
    void reserveFor(qsizetype more);
    void finishOlder();
    void stopLoader();
    void startLoader();
    void setUpRetries();
    // Nothing older is missing any more: no retry is pending and nothing has failed.
    void olderComplete();
    void setOlderFailed(bool failed);
    // Replaces the whole list with every stored row; returns the old list.
    QList<GlucoseReading> swapIn(QList<GlucoseReading> readings, QList<qint64> rowIds);
    void requestReload();
    void takeReload(quint64 request, std::optional<ReadingPage> page);

    ReadingStore &m_store;
    QList<GlucoseReading> m_readings;
    QList<qint64> m_rowIds; // the store's sequence number of each row, parallel to m_readings
    bool m_loadFailed = false;
    bool m_olderLoaded = true;
    // The key of the last row of the store loaded so far: every stored row listed up to it is in
    // the list, no row after it is. Meaningful only while older readings are missing.
    ReadingKey m_loadedTo = ReadingKey::top();
    quint64 m_generation = 0; // counts the changes written to the store
    quint64 m_request = 0; // the batch asked for last; answers to any other are dropped
    quint64 m_requestGeneration = 0; // m_generation when it was asked for
    qsizetype m_olderBatch = defaultOlderBatch;
    std::unique_ptr<Loader> m_loader;
    bool m_olderFailed = false;
    qsizetype m_retries = 0; // failed tries since the last batch that arrived
    QList<std::chrono::milliseconds> m_retryDelays = defaultOlderRetryDelays;
    QTimer m_retryTimer;
    std::unique_ptr<Reloader> m_reloader;
    quint64 m_reloadRequest = 0;
    quint64 m_reloadGeneration = 0; // m_generation when the read began
    bool m_reloadStale = false; // the store changed elsewhere after the running read began
    struct ReloadDone {
        QPointer<QObject> receiver;
        bool guarded = false; // a receiver was given: nothing runs once it is gone
        std::function<void(bool)> done;
    };
    QList<ReloadDone> m_reloadDone;
};
