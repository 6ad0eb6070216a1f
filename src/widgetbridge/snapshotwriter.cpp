/*
 * Runs the snapshot writer's thread. submit replaces the single pending job and counts it; run
 * takes the job, computes a snapshot for a request through its own store connection, stores it and
 * asks for a reload with the lock released, then records how many submissions that write covered
 * so that flush can return. One mutex guards the pending slot, both counters and the stop flag;
 * m_wake wakes the thread, m_written wakes whoever waits in flush.
 */
#include "widgetbridge/snapshotwriter.h"

#include "data/readingsmodel.h"
#include "data/readingstore.h"
#include "platform/keyvaluesuite.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcWidgetBridge)

SnapshotWriter::SnapshotWriter(KeyValueSuite *groupSuite, WidgetReloader &reloader)
    : m_groupSuite(groupSuite)
    , m_reloader(reloader)
    , m_thread(&SnapshotWriter::run, this)
{ }

SnapshotWriter::~SnapshotWriter()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join(); // the thread writes what is pending before it ends
}

void SnapshotWriter::submit(TivanelSnapshot snapshot)
{
    {
        const std::lock_guard lock(m_mutex);
        m_pending = std::move(snapshot); // an older one still waiting is never written
        ++m_submittedCount;
    }
    m_wake.notify_one();
}

void SnapshotWriter::submit(SnapshotRequest request)
{
    {
        const std::lock_guard lock(m_mutex);
        m_pending = std::move(request);
        ++m_submittedCount;
    }
    m_wake.notify_one();
}

void SnapshotWriter::flush()
{
    std::unique_lock lock(m_mutex);
    // Only submissions made before this call are waited for; a later write that merged them in
    // also satisfies the wait, since the written count only grows.
    const std::uint64_t target = m_submittedCount;
    m_written.wait(lock, [&] { return m_writtenCount >= target; });
}

void SnapshotWriter::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        // The stop flag is checked only after a pending job, so a job submitted before destruction
        // is still written.
        m_wake.wait(lock, [&] { return m_pending.has_value() || m_stopping; });
        if (!m_pending)
            return; // stopping, and nothing left to write
        std::variant<TivanelSnapshot, SnapshotRequest> job = std::move(*m_pending);
        m_pending.reset();
        // Read under the same lock as the job: every submission counted so far was merged into
        // this one job, so once it is written every flush waiting for any of them may return.
        const std::uint64_t covered = m_submittedCount;
        lock.unlock();

        TivanelSnapshot snapshot;
        if (auto *request = std::get_if<SnapshotRequest>(&job)) {
            // The connection is reused across requests and reopened only when the path changes or
            // the previous open failed.
            if (!m_store || m_store->path() != request->storePath) {
                QString error;
                m_store = ReadingStore::open(request->storePath, &error);
                if (!m_store)
                    qCInfo(lcWidgetBridge) << "readings unreadable for the snapshot:" << error;
            }
            // With no store the request still yields a snapshot, that of an empty list, so the
            // widget is told to reload either way.
            snapshot = m_store ? computeSnapshot(*m_store, request->inputs)
                               : computeSnapshot(std::span<const GlucoseReading>(), request->inputs);
        } else {
            snapshot = std::get<TivanelSnapshot>(std::move(job));
        }

        if (!m_groupSuite)
            qCInfo(lcWidgetBridge) << "app-group suite unavailable; snapshot not stored";
        else
            snapshot.save(*m_groupSuite);
        m_reloader.reloadAllTimelines();

        lock.lock();
        // Set only after both save and reload have returned, so flush never returns while either
        // is still under way.
        m_writtenCount = covered;
        m_written.notify_all();
    }
}

void refreshWidgetSnapshot(const ReadingsModel &readings, const AppSettings &settings,
    const CalendarService &calendar, SnapshotWriter &writer)
{
    writer.submit(SnapshotRequest { readings.store().path(), SnapshotInputs::of(settings, calendar) });
}
