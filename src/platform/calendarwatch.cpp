#include "platform/calendarwatch.h"

#include "platform/calendarservice.h"
#include "platform/platformlog.h"
#include "platform/timezonesource.h"

#include <QGuiApplication>
#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <sys/timerfd.h>
#include <unistd.h>

CalendarWatch::CalendarWatch(CalendarService &calendar, TimeZoneSource *zones, QObject *parent)
    : QObject(parent)
    , m_calendar(calendar)
{
    m_timerFd = ::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_timerFd >= 0) {
        m_notifier = std::make_unique<QSocketNotifier>(m_timerFd, QSocketNotifier::Read);
        connect(m_notifier.get(), &QSocketNotifier::activated, this, &CalendarWatch::timerFired);
    } else {
        qCWarning(lcPlatform) << "no timerfd, midnight waits on a plain timer:" << qt_error_string(errno);
        m_fallback.setSingleShot(true);
        m_fallback.setTimerType(Qt::PreciseTimer);
        connect(&m_fallback, &QTimer::timeout, this, &CalendarWatch::timerFired);
    }
    if (zones)
        connect(zones, &TimeZoneSource::timeZoneChanged, this, &CalendarWatch::timeZoneChanged);
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        m_appState = QGuiApplication::applicationState();
        connect(
            app, &QGuiApplication::applicationStateChanged, this, &CalendarWatch::applicationStateChanged);
    }
    arm();
}

CalendarWatch::~CalendarWatch()
{
    m_notifier.reset();
    if (m_timerFd >= 0)
        ::close(m_timerFd);
}

void CalendarWatch::arm()
{
    const QDateTime now = m_calendar.now();
    m_nextDay = m_calendar.startOfDay(m_calendar.addDays(m_calendar.startOfDay(now), 1));
    // The wait by the calendar's clock, as a deadline on the real-time clock: the same instant for
    // the system's calendar.
    const qint64 wait = std::max<qint64>(now.msecsTo(m_nextDay), 1);
    if (m_timerFd >= 0) {
        const qint64 deadline = QDateTime::currentMSecsSinceEpoch() + wait;
        itimerspec due {};
        due.it_value.tv_sec = time_t(deadline / 1000);
        due.it_value.tv_nsec = long(deadline % 1000) * 1000000L;
        if (::timerfd_settime(m_timerFd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &due, nullptr) != 0)
            qCWarning(lcPlatform) << "could not set the midnight timer:" << qt_error_string(errno);
    } else {
        m_fallback.start(int(std::min<qint64>(wait, 24 * 3600 * 1000)));
    }
}

void CalendarWatch::timerFired()
{
    bool clockSet = false;
    if (m_timerFd >= 0) {
        uint64_t expirations = 0;
        if (::read(m_timerFd, &expirations, sizeof expirations) < 0) {
            if (errno == EAGAIN)
                return;
            // ECANCELED: the wall clock was set, so the day may be another one now.
            clockSet = errno == ECANCELED;
        }
    }
    // By the calendar's clock the day may not have turned yet (a calendar that is not the
    // system's): wait again without a word.
    const bool dayTurned = m_calendar.now() >= m_nextDay;
    arm();
    if (dayTurned || clockSet)
        emit changed();
}

void CalendarWatch::timeZoneChanged(const QByteArray &ianaId)
{
    m_calendar.systemTimeZoneChanged(ianaId);
    arm();
    emit changed();
}

void CalendarWatch::applicationStateChanged(Qt::ApplicationState state)
{
    const bool returned = state == Qt::ApplicationActive && m_appState != Qt::ApplicationActive;
    m_appState = state;
    if (returned)
        emit changed();
}
