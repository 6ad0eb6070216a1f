#pragma once

#include <QObject>
#include <QTimer>
#include <memory>

class QSocketNotifier;

// A deadline on the wall clock that a suspend cannot stretch: an absolute timerfd on
// CLOCK_REALTIME (TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET). A QTimer counts time the machine
// was awake and so fires late after a suspend; this one fires as soon as the machine wakes past
// the deadline, and says so at once when the wall clock is set, so that the owner can look again.
// Where no timerfd can be had it falls back to a precise QTimer.
class WallClockTimer : public QObject
{
    Q_OBJECT

public:
    explicit WallClockTimer(QObject *parent = nullptr);
    ~WallClockTimer() override;

    // Arms the timer for `deadline` (milliseconds since 1970 UTC on the real-time clock),
    // replacing any earlier deadline. A deadline in the past fires at once.
    void start(qint64 deadline);
    void stop();
    [[nodiscard]] bool isActive() const { return m_active; }
    [[nodiscard]] qint64 deadline() const { return m_deadline; }

signals:
    void timeout();
    // The wall clock was set (by the user, NTP or a resume that stepped it): the timer is stopped
    // and waits for a new start().
    void clockSet();

private:
    void readTimer();
    void fallbackFired();

    int m_fd = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
    QTimer m_fallback;
    qint64 m_deadline = 0;
    bool m_active = false;
};
