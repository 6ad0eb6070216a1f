/*
 * Runs automatic backups on a pool of one thread so the caller's thread is not held up. The
 * calendar is read on the caller's thread, the backup runs on the pool, and the outcome returns to
 * this object's thread through a queued call that emits finished and then runs the caller's
 * continuation. m_dailyQueued lets only one daily request wait at a time until its result is back,
 * while every before-delete request is queued.
 */
#include "backups/backupscheduler.h"

#include "platform/calendarservice.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcBackups)

BackupScheduler::BackupScheduler(
    const BackupSources &sources, const QString &dir, const CalendarService &calendar, QObject *parent)
    : QObject(parent)
    , m_sources(sources)
    , m_dir(dir)
    , m_calendar(calendar)
{
    m_pool.setMaxThreadCount(1); // never two at once in this process
}

BackupScheduler::~BackupScheduler()
{
    // The queued task captures this, so the destructor blocks until it has run rather than letting
    // it touch a destroyed object.
    m_pool.waitForDone();
}

void BackupScheduler::makeDailyIfDue()
{
    if (m_dailyQueued)
        return;
    m_dailyQueued = true;
    start(false, {});
}

void BackupScheduler::backUpBeforeDeletingAll(std::function<void()> then)
{
    start(true, std::move(then));
}

void BackupScheduler::waitForIdle()
{
    m_pool.waitForDone();
}

void BackupScheduler::start(bool beforeDelete, std::function<void()> then)
{
    // The calendar is read here, on the thread that owns it.
    const QDateTime now = m_calendar.now();
    const QDate today = now.toTimeZone(m_calendar.timeZone()).date();
    m_pool.start([this, beforeDelete, now, today, then = std::move(then)] {
        QString error;
        const AutomaticBackups::Outcome outcome = beforeDelete
            ? AutomaticBackups::makeBeforeDeleteAll(m_sources, m_dir, today, now, &error)
            : AutomaticBackups::makeIfDue(m_sources, m_dir, today, now, &error);
        if (outcome == AutomaticBackups::Outcome::Failed)
            qCWarning(lcBackups).noquote() << "automatic backup failed:" << error;
        QMetaObject::invokeMethod(
            this,
            [this, beforeDelete, outcome, error, then] {
                // Only daily runs clear the flag, and only on this thread, so a makeDailyIfDue
                // call made while one is pending returns early; a before-delete run leaves the
                // flag alone.
                if (!beforeDelete)
                    m_dailyQueued = false;
                emit finished(outcome, error);
                if (then)
                    then();
            },
            Qt::QueuedConnection);
    });
}
