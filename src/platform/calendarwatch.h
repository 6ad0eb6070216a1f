#pragma once

#include "platform/wallclocktimer.h"

#include <QDateTime>
#include <QObject>

class CalendarService;
class TimeZoneSource;

// Tells the screens when what they show about "now" (greeting, today, relative times, windows
// ending now) may have moved on while no reading changed: the local day turned (midnight, or the
// wall clock was set), the system's time zone changed (the calendar follows it first), or the
// application became active again after the user was away. Nothing ticks in between.
//
// Midnight is an absolute timer on the real-time clock (timerfd), so it fires on time after a
// suspend and learns of a clock that is set; the wait is measured by the calendar's clock, so a
// calendar that is not the system's (a test's) is honoured too. Lives on the GUI thread.
class CalendarWatch : public QObject
{
    Q_OBJECT

public:
    // `zones` may be null; it must outlive the watch. With a QGuiApplication running, its
    // return to the active state counts as a moment to look again.
    explicit CalendarWatch(
        CalendarService &calendar, TimeZoneSource *zones = nullptr, QObject *parent = nullptr);
    ~CalendarWatch() override;

    // The start of the next local day, by the calendar: when changed() comes next unless
    // something else brings it sooner.
    [[nodiscard]] QDateTime nextDayStart() const { return m_nextDay; }

public slots:
    // The application's state as QGuiApplication reports it: a return to Active is a moment to
    // look again. (Connected by the constructor; public so that any state source can drive it.)
    void applicationStateChanged(Qt::ApplicationState state);

signals:
    void changed();

private:
    void timeZoneChanged(const QByteArray &ianaId);
    void timerFired(bool clockSet);
    void arm();

    CalendarService &m_calendar;
    QDateTime m_nextDay;
    WallClockTimer m_timer;
    Qt::ApplicationState m_appState = Qt::ApplicationActive;
};
