#pragma once

#include "widgetbridge/tivanelsnapshot.h"

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <variant>

class AppSettings;
class CalendarService;
class KeyValueSuite;
class ReadingStore;
class ReadingsModel;
class WidgetReloader;

// A snapshot to compute on the writer's thread, from the readings of the store at storePath (read
// through a connection of the writer's own) with the settings and moment taken by the caller.
struct SnapshotRequest {
    QString storePath;
    SnapshotInputs inputs;
};

// Computes and stores widget snapshots and sends the reload request on a thread of its own, so
// that reading the store and the two fsyncs (the app-group suite's commit and the reload marker's
// rename) never hold up the screen that asked. Only the newest snapshot not yet written is kept: requests
// that arrive while a write is under way merge into one, and the state submitted last is always the one
// written last.
class SnapshotWriter
{
public:
    // groupSuite may be null (the suite could not be opened): then only the reload is sent. Both
    // must outlive the writer, and from here on nothing else may use them.
    SnapshotWriter(KeyValueSuite *groupSuite, WidgetReloader &reloader);
    // Writes what is still waiting, then stops the thread.
    ~SnapshotWriter();

    SnapshotWriter(const SnapshotWriter &) = delete;
    SnapshotWriter &operator=(const SnapshotWriter &) = delete;

    // Returns at once. Storing and the reload request follow on the writer's thread; the reload is
    // sent whether or not storing worked, and a failed write is not retried.
    void submit(TivanelSnapshot snapshot);
    // The same for a snapshot the writer's thread computes (with the store's change count).
    void submit(SnapshotRequest request);
    // Waits until everything submitted before the call is written (or merged into a later write).
    void flush();

private:
    void run();

    KeyValueSuite *m_groupSuite;
    WidgetReloader &m_reloader;

    std::mutex m_mutex;
    std::condition_variable m_wake; // a snapshot is waiting, or the writer stops
    std::condition_variable m_written; // a write has finished
    std::optional<std::variant<TivanelSnapshot, SnapshotRequest>> m_pending;
    std::unique_ptr<ReadingStore> m_store; // the writer thread's own connection, opened when needed
    std::uint64_t m_submittedCount = 0;
    std::uint64_t m_writtenCount = 0; // submissions covered by finished writes
    bool m_stopping = false;
    std::thread m_thread; // last: it starts once everything above is ready
};

// Takes the settings and the moment on the calling thread and has the writer compute the snapshot
// from the model's store and write it; returns at once.
void refreshWidgetSnapshot(const ReadingsModel &readings, const AppSettings &settings,
    const CalendarService &calendar, SnapshotWriter &writer);
