/*
 * Tests DueTime's weekly scheduling. nextOccurrence and previousOccurrence turn a request's
 * weekday, hour and minute into a UTC moment for a given zone, and nextDue orders the upcoming
 * moments of many requests. Expectations are written in UTC, so daylight-saving changes in New
 * York show up as shifted offsets. A skipped local time is expected to fire once, an hour later on
 * the wall clock, and a repeated one only at its first instance. Requests with a field outside its
 * range are expected to give no moment at all.
 */
#include "reminders/duetime.h"

#include <QTest>

namespace {

// Builds a request with a fixed title, and weekday runs from 1 (Sunday) to 7 (Saturday) as the
// rows use it. The identifier has a default so single-request tests need not pass one.
NotificationRequest weekly(int weekday, int hour, int minute, QString id = QStringLiteral("R-1"))
{
    NotificationRequest r;
    r.identifier = std::move(id);
    r.title = QStringLiteral("Time to check");
    r.weekday = weekday;
    r.hour = hour;
    r.minute = minute;
    return r;
}

// fromString without an offset gives a local-time value, and setTimeZone keeps its date and time
// fields while changing the zone. The string is therefore read as UTC whatever zone the machine is
// in.
QDateTime utc(const char *iso)
{
    QDateTime t = QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate);
    t.setTimeZone(QTimeZone::utc());
    return t;
}

// Used by the previousOccurrence, walking, ordering and impossible-request tests, all of which run
// in New York.
const QTimeZone newYork("America/New_York");

} // namespace

class TestDueTime : public QObject
{
    Q_OBJECT

private slots:
    // 2026 in New York: clocks spring forward on Sunday 8 March at 2:00 (EST, UTC-5, to EDT,
    // UTC-4) and fall back on Sunday 1 November at 2:00 (EDT to EST).
    void nextOccurrence_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<int>("weekday");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<QDateTime>("after");
        QTest::addColumn<QDateTime>("expected");

        // Rows name the zone by its IANA id. In winter New York is UTC−5, so a 9:00 reminder is
        // expected at 14:00 UTC.
        const QByteArray ny = "America/New_York";
        // Weekday 1 is Sunday: 14 December 2026 is a Monday (2).
        QTest::newRow("Monday is 2") << ny << 2 << 9 << 0 << utc("2026-12-13T12:00:00")
                                     << utc("2026-12-14T14:00:00");
        QTest::newRow("Sunday is 1") << ny << 1 << 9 << 0 << utc("2026-12-14T12:00:00")
                                     << utc("2026-12-20T14:00:00");
        QTest::newRow("later today") << ny << 2 << 9 << 0 << utc("2026-12-14T13:59:00")
                                     << utc("2026-12-14T14:00:00");
        // The bound is strict: when after equals today's occurrence, the answer is the same time
        // seven days later.
        QTest::newRow("exactly now is next week")
            << ny << 2 << 9 << 0 << utc("2026-12-14T14:00:00") << utc("2026-12-21T14:00:00");
        // 3:00 UTC on Tuesday is still Monday evening in New York.
        QTest::newRow("local date is not the UTC date")
            << ny << 2 << 23 << 30 << utc("2026-12-15T03:00:00") << utc("2026-12-15T04:30:00");

        // Spring forward: 2:30 does not exist; it fires once, an hour later, at 3:30 EDT.
        QTest::newRow("spring: skipped 2:30 at 3:30")
            << ny << 1 << 2 << 30 << utc("2026-03-07T17:00:00") << utc("2026-03-08T07:30:00");
        // After the change the offset is UTC−4, so 2:30 EDT is 6:30 UTC, an hour earlier in UTC
        // than the 3:30 EDT firing on the gap day (7:30 UTC).
        QTest::newRow("spring: then next week at 2:30 EDT")
            << ny << 1 << 2 << 30 << utc("2026-03-08T07:30:00") << utc("2026-03-15T06:30:00");
        // 1:30 comes before the jump and still uses EST, so 1:30 + 5 h gives 6:30 UTC.
        QTest::newRow("spring: 1:30 still EST")
            << ny << 1 << 1 << 30 << utc("2026-03-07T17:00:00") << utc("2026-03-08T06:30:00");
        QTest::newRow("spring: 3:00 is EDT")
            << ny << 1 << 3 << 0 << utc("2026-03-07T17:00:00") << utc("2026-03-08T07:00:00");
        // 2:00 itself lies in the gap and moves to 3:00 EDT, the same 7:00 UTC as a 3:00 reminder.
        QTest::newRow("spring: 2:00 also moves to 3:00")
            << ny << 1 << 2 << 0 << utc("2026-03-07T17:00:00") << utc("2026-03-08T07:00:00");
        // The Monday after the change is on EDT, so 8:00 is 12:00 UTC. The after value is Sunday
        // 8:00 EDT, so the answer is the next day.
        QTest::newRow("spring: a daily reminder on Monday")
            << ny << 2 << 8 << 0 << utc("2026-03-08T12:00:00") << utc("2026-03-09T12:00:00");

        // Fall back: 1:00 to 1:59 happen twice; the first (EDT) fires, the repeat does not.
        QTest::newRow("fall: repeated 1:30 at its first")
            << ny << 1 << 1 << 30 << utc("2026-10-31T16:00:00") << utc("2026-11-01T05:30:00");
        // Starting from the first 1:30 (5:30 UTC), the repeated 1:30 EST at 6:30 UTC is skipped,
        // so the next firing is a week later at 1:30 EST, also 6:30 UTC.
        QTest::newRow("fall: not again an hour later")
            << ny << 1 << 1 << 30 << utc("2026-11-01T05:30:00") << utc("2026-11-08T06:30:00");
        // Starting between the two instances gives the same result, because the repeat at 6:30 UTC
        // never counts.
        QTest::newRow("fall: between the two 1:30s")
            << ny << 1 << 1 << 30 << utc("2026-11-01T06:00:00") << utc("2026-11-08T06:30:00");
        // 0:30 precedes the repeated hour and is still EDT, giving 4:30 UTC. The 2:30 row that
        // follows is after it and on EST, giving 7:30 UTC.
        QTest::newRow("fall: 0:30 EDT")
            << ny << 1 << 0 << 30 << utc("2026-10-31T16:00:00") << utc("2026-11-01T04:30:00");
        QTest::newRow("fall: 2:30 EST")
            << ny << 1 << 2 << 30 << utc("2026-10-31T16:00:00") << utc("2026-11-01T07:30:00");
        QTest::newRow("fall: 8:00 on Monday is EST")
            << ny << 2 << 8 << 0 << utc("2026-11-01T12:00:00") << utc("2026-11-02T13:00:00");

        // The same request and moment in another zone: the wall-clock time moves with the user.
        QTest::newRow("zone: Berlin") << QByteArray("Europe/Berlin") << 2 << 8 << 0
                                      << utc("2026-12-13T12:00:00") << utc("2026-12-14T07:00:00");
        // As Berlin at UTC+1 gives 7:00 UTC, Kolkata at UTC+5:30 gives 2:30 UTC. Auckland is
        // UTC+13 in its summer, so Monday 8:00 there is Sunday 19:00 UTC, still after the 12:00
        // UTC bound.
        QTest::newRow("zone: Kolkata, half-hour offset")
            << QByteArray("Asia/Kolkata") << 2 << 8 << 0 << utc("2026-12-13T12:00:00")
            << utc("2026-12-14T02:30:00");
        QTest::newRow("zone: Auckland, already Monday 1:00")
            << QByteArray("Pacific/Auckland") << 2 << 8 << 0 << utc("2026-12-13T12:00:00")
            << utc("2026-12-13T19:00:00");
        // Weekday 7 is Saturday. From Monday 0:00 UTC the next Saturday 23:59 is five days later,
        // with no offset change in UTC.
        QTest::newRow("zone: UTC") << QByteArray("UTC") << 7 << 23 << 59 << utc("2026-12-14T00:00:00")
                                   << utc("2026-12-19T23:59:00");
    }

    void nextOccurrence()
    {
        QFETCH(QByteArray, zone);
        QFETCH(int, weekday);
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(QDateTime, after);
        QFETCH(QDateTime, expected);
        // The zone travels through the table as bytes and becomes a QTimeZone here, so each row
        // can name a different zone.
        const QDateTime next = DueTime::nextOccurrence(weekly(weekday, hour, minute), after, QTimeZone(zone));
        QCOMPARE(next, expected);
    }

    // What was last due at or before a moment: the agent's view of a reminder missed while asleep.
    void previousOccurrence_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<QDateTime>("atOrBefore");
        QTest::addColumn<QDateTime>("expected");
        // Unlike nextOccurrence, this bound is inclusive: a moment exactly at an occurrence
        // returns that occurrence.
        QTest::newRow("exactly at it") << 2 << 30 << utc("2026-03-08T07:30:00") << utc("2026-03-08T07:30:00");
        QTest::newRow("spring: skipped 2:30 was 3:30")
            << 2 << 30 << utc("2026-03-08T08:00:00") << utc("2026-03-08T07:30:00");
        // One minute before the shifted 3:30 EDT firing, the last one due is the week before. New
        // York was then on EST, so 2:30 was 7:30 UTC.
        QTest::newRow("spring: a minute before is last week")
            << 2 << 30 << utc("2026-03-08T07:29:00") << utc("2026-03-01T07:30:00");
        // By 7:00 UTC the repeated 1:30 EST (6:30 UTC) has passed, yet the answer stays the first
        // 1:30 EDT at 5:30 UTC, the same instance nextOccurrence chooses.
        QTest::newRow("fall: after the repeat, still the first 1:30")
            << 1 << 30 << utc("2026-11-01T07:00:00") << utc("2026-11-01T05:30:00");
    }

    void previousOccurrence()
    {
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(QDateTime, atOrBefore);
        QFETCH(QDateTime, expected);
        const QDateTime previous = DueTime::previousOccurrence(weekly(1, hour, minute), atOrBefore, newYork);
        QCOMPARE(previous, expected);
    }

    // Across the whole fall-back night a Sunday 1:30 fires once, and a week of every-day requests
    // fires seven times, once a day, whatever the offsets do.
    void walkingThroughTheDstDaysFiresOnce_data()
    {
        QTest::addColumn<QDateTime>("from");
        QTest::newRow("spring week") << utc("2026-03-05T00:00:00");
        QTest::newRow("fall week") << utc("2026-10-29T00:00:00");
    }

    void walkingThroughTheDstDaysFiresOnce()
    {
        QFETCH(QDateTime, from);
        QList<NotificationRequest> requests;
        // One request per weekday, all at 1:30, so the week behaves like a daily reminder at a
        // local time that the offset change moves around.
        for (int day = 1; day <= 7; ++day)
            requests.append(weekly(day, 1, 30, QStringLiteral("R-%1").arg(day)));
        QDateTime now = from;
        QList<QDateTime> fired;
        while (now < from.addDays(7)) {
            // Each due moment becomes the next now. Because the next moment must be strictly
            // later, the walk advances one firing per pass.
            const QList<DueTime::Due> due = DueTime::nextDue(requests, now, newYork);
            QVERIFY(!due.isEmpty());
            now = due.first().moment;
            // The first moment at or past the end of the week stops the loop without being
            // recorded, so only firings inside the seven days are counted.
            if (now < from.addDays(7))
                fired.append(now);
        }
        QCOMPARE(fired.size(), 7);
        // Consecutive firings must lie 23 to 25 hours apart. That is 24 normally and 23 or 25
        // across a one-hour change, so a doubled or dropped firing would fail here.
        for (qsizetype i = 1; i < fired.size(); ++i)
            QVERIFY2(fired[i - 1].secsTo(fired[i]) >= 23 * 3600 && fired[i - 1].secsTo(fired[i]) <= 25 * 3600,
                qPrintable(fired[i].toString(Qt::ISODate)));
    }

    void nextDueIsSoonestFirst()
    {
        // A-2 and C-2 share Monday 8:00, B-2 is Monday 13:00 and A-3 is Tuesday 8:00. Equal
        // moments are expected in the order A-2 then C-2.
        const QList<NotificationRequest> requests { weekly(2, 13, 0, QStringLiteral("B-2")),
            weekly(2, 8, 0, QStringLiteral("A-2")), weekly(3, 8, 0, QStringLiteral("A-3")),
            weekly(2, 8, 0, QStringLiteral("C-2")) };
        const QList<DueTime::Due> due = DueTime::nextDue(requests, utc("2026-12-13T12:00:00"), newYork);
        QStringList order;
        for (const DueTime::Due &d : due)
            order.append(d.identifier);
        QCOMPARE(order, (QStringList { "A-2", "C-2", "B-2", "A-3" }));
        // Monday 8:00 EST is 13:00 UTC, the soonest of the four.
        QCOMPARE(due.first().moment, utc("2026-12-14T13:00:00"));
    }

    // Requests come from a file other processes write: a time that names nothing is never due.
    void impossibleRequestsAreNeverDue_data()
    {
        QTest::addColumn<int>("weekday");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        // Weekday must be 1 to 7, hour 0 to 23 and minute 0 to 59. Any other value is expected to
        // give an invalid QDateTime and no entry from nextDue, rather than a normalised time.
        QTest::newRow("weekday 0") << 0 << 8 << 0;
        QTest::newRow("weekday 8") << 8 << 8 << 0;
        QTest::newRow("hour 24") << 2 << 24 << 0;
        QTest::newRow("minute 60") << 2 << 8 << 60;
        QTest::newRow("negative hour") << 2 << -1 << 0;
    }

    void impossibleRequestsAreNeverDue()
    {
        QFETCH(int, weekday);
        QFETCH(int, hour);
        QFETCH(int, minute);
        const NotificationRequest request = weekly(weekday, hour, minute);
        QVERIFY(!DueTime::nextOccurrence(request, utc("2026-12-14T00:00:00"), newYork).isValid());
        QVERIFY(DueTime::nextDue({ request }, utc("2026-12-14T00:00:00"), newYork).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestDueTime)
#include "tst_duetime.moc"
