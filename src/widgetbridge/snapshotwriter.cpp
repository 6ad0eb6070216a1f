#include "widgetbridge/snapshotwriter.h"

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

void SnapshotWriter::flush()
{
    std::unique_lock lock(m_mutex);
    const std::uint64_t target = m_submittedCount;
    m_written.wait(lock, [&] { return m_writtenCount >= target; });
}

void SnapshotWriter::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [&] { return m_pending.has_value() || m_stopping; });
        if (!m_pending)
            return; // stopping, and nothing left to write
        const TivanelSnapshot snapshot = std::move(*m_pending);
        m_pending.reset();
        const std::uint64_t covered = m_submittedCount;
        lock.unlock();

        if (!m_groupSuite)
            qCInfo(lcWidgetBridge) << "app-group suite unavailable; snapshot not stored";
        else
            snapshot.save(*m_groupSuite);
        m_reloader.reloadAllTimelines();

        lock.lock();
        m_writtenCount = covered;
        m_written.notify_all();
    }
}

void refreshWidgetSnapshot(const ReadingsModel &readings, const AppSettings &settings,
    const CalendarService &calendar, SnapshotWriter &writer)
{
    writer.submit(computeSnapshot(readings, settings, calendar));
}
