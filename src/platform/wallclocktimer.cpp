/*
 * Arms a one-shot deadline on the real-time clock. With a timerfd, start() sets an absolute expiry
 * and the socket notifier calls readTimer when the descriptor becomes readable. Without one, a
 * single-shot QTimer waits at most a day at a time, and fallbackFired rearms it until the deadline
 * has passed. m_active is set by start() and cleared by stop(), by a firing, or by a clock-set
 * report.
 */
#include "platform/wallclocktimer.h"

#include "platform/platformlog.h"

#include <QDateTime>
#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <sys/timerfd.h>
#include <unistd.h>

WallClockTimer::WallClockTimer(QObject *parent)
    : QObject(parent)
{
    m_fd = ::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_fd >= 0) {
        m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
        connect(m_notifier.get(), &QSocketNotifier::activated, this, &WallClockTimer::readTimer);
    } else {
        qCWarning(lcPlatform) << "no timerfd, waiting on a plain timer:" << qt_error_string(errno);
        m_fallback.setSingleShot(true);
        m_fallback.setTimerType(Qt::PreciseTimer);
        connect(&m_fallback, &QTimer::timeout, this, &WallClockTimer::fallbackFired);
    }
}

WallClockTimer::~WallClockTimer()
{
    // The notifier is destroyed before the descriptor is closed, so it never watches a closed
    // descriptor.
    m_notifier.reset();
    if (m_fd >= 0)
        ::close(m_fd);
}

void WallClockTimer::start(qint64 deadline)
{
    m_deadline = deadline;
    m_active = true;
    if (m_fd < 0) {
        const qint64 wait
            = std::clamp<qint64>(deadline - QDateTime::currentMSecsSinceEpoch(), 0, 24 * 3600 * 1000);
        m_fallback.start(int(wait));
        return;
    }
    // A zero it_value would disarm the timer: a deadline at or before 1970 still fires.
    const qint64 at = std::max<qint64>(deadline, 1);
    itimerspec due {};
    due.it_value.tv_sec = time_t(at / 1000);
    due.it_value.tv_nsec = long(at % 1000) * 1000000L;
    if (::timerfd_settime(m_fd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &due, nullptr) != 0)
        qCWarning(lcPlatform) << "could not set the wall-clock timer:" << qt_error_string(errno);
}

void WallClockTimer::stop()
{
    m_active = false;
    if (m_fd >= 0) {
        const itimerspec off {};
        ::timerfd_settime(m_fd, 0, &off, nullptr);
    } else {
        m_fallback.stop();
    }
}

void WallClockTimer::readTimer()
{
    uint64_t expirations = 0;
    // EAGAIN means nothing had expired yet, so the timer stays active. ECANCELED means the clock
    // was set while TFD_TIMER_CANCEL_ON_SET was in force. Other errors just deactivate it.
    if (::read(m_fd, &expirations, sizeof expirations) < 0) {
        if (errno == EAGAIN)
            return;
        m_active = false;
        if (errno == ECANCELED)
            emit clockSet();
        return;
    }
    m_active = false;
    emit timeout();
}

void WallClockTimer::fallbackFired()
{
    // The plain timer waits at most a day at a time.
    if (QDateTime::currentMSecsSinceEpoch() < m_deadline) {
        start(m_deadline);
        return;
    }
    m_active = false;
    emit timeout();
}
