#include "platform/calendarwatch.h"

#include "platform/calendarservice.h"
#include "platform/platformlog.h"
#include "platform/timezonesource.h"

#include <QCoreApplication>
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
    // Joined by name, so that programs without a GUI (the reminder agent) can link the platform
    // without Qt Gui. The state counts as active until told otherwise: the first activation of
    // the window at start is no return.
    QCoreApplication *app = QCoreApplication::instance();
    if (app && app->inherits("QGuiApplication")) {
        connect(app, SIGNAL(applicationStateChanged(Qt::ApplicationState)), this,
            SLOT(applicationStateChanged(Qt::ApplicationState)));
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
