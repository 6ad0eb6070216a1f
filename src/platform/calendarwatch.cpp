#include "platform/calendarwatch.h"

#include "platform/calendarservice.h"
#include "platform/platformlog.h"
#include "platform/timezonesource.h"

#include <QGuiApplication>
#include <algorithm>

CalendarWatch::CalendarWatch(CalendarService &calendar, TimeZoneSource *zones, QObject *parent)
    : QObject(parent)
    , m_calendar(calendar)
{
    connect(&m_timer, &WallClockTimer::timeout, this, [this] { timerFired(false); });
    // The wall clock was set, so the day may be another one now.
    connect(&m_timer, &WallClockTimer::clockSet, this, [this] { timerFired(true); });
    if (zones)
        connect(zones, &TimeZoneSource::timeZoneChanged, this, &CalendarWatch::timeZoneChanged);
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        m_appState = QGuiApplication::applicationState();
        connect(
            app, &QGuiApplication::applicationStateChanged, this, &CalendarWatch::applicationStateChanged);
    }
    arm();
}

CalendarWatch::~CalendarWatch() = default;

void CalendarWatch::arm()
{
    const QDateTime now = m_calendar.now();
    m_nextDay = m_calendar.startOfDay(m_calendar.addDays(m_calendar.startOfDay(now), 1));
    // The wait by the calendar's clock, as a deadline on the real-time clock: the same instant for
    // the system's calendar.
    const qint64 wait = std::max<qint64>(now.msecsTo(m_nextDay), 1);
    m_timer.start(QDateTime::currentMSecsSinceEpoch() + wait);
}

void CalendarWatch::timerFired(bool clockSet)
{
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
