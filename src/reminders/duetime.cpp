#include "reminders/duetime.h"

#include <QDate>
#include <algorithm>
#include <optional>

// The zone arithmetic is Qt's own (the system's zone database): the agent that plans with it runs
// all day, and ICU's calendars and zone data would cost it megabytes for the same answers.

namespace {

bool isValidRequest(const NotificationRequest &r)
{
    return r.weekday >= 1 && r.weekday <= 7 && r.hour >= 0 && r.hour <= 23 && r.minute >= 0 && r.minute <= 59;
}

// Offsets from UTC in milliseconds.
qint64 offsetAt(const QTimeZone &zone, qint64 utcMs)
{
    return qint64(zone.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(utcMs, QTimeZone::utc()))) * 1000;
}

QDate localDate(const QTimeZone &zone, const QDateTime &when)
{
    const qint64 ms = when.toMSecsSinceEpoch();
    return QDateTime::fromMSecsSinceEpoch(ms + offsetAt(zone, ms), QTimeZone::utc()).date();
}

// The moment the wall time hour:minute names on `date` in the zone. A wall time the day shows
// twice is its first occurrence; one it skips is read with the offset before the gap, so it lands
// the gap's length later.
std::optional<qint64> momentOn(const QTimeZone &zone, const QDate &date, int hour, int minute)
{
    const QDateTime wallAsUtc(date, QTime(hour, minute), QTimeZone::utc());
    if (!wallAsUtc.isValid())
        return std::nullopt;
    const qint64 wall = wallAsUtc.toMSecsSinceEpoch();
    // The offsets in force around that wall time: a day either side reaches past any change.
    constexpr qint64 day = 24 * 3600 * 1000;
    QList<qint64> offsets;
    for (const qint64 probe : { wall - day, wall, wall + day }) {
        const qint64 offset = offsetAt(zone, probe);
        if (!offsets.contains(offset))
            offsets.append(offset);
    }
    std::optional<qint64> first;
    for (const qint64 offset : std::as_const(offsets)) {
        const qint64 moment = wall - offset;
        if (offsetAt(zone, moment) == offset && (!first || moment < *first))
            first = moment;
    }
    if (first)
        return first;
    // Skipped: clocks went forward, so the offset before the gap is the smallest of them.
    return wall - *std::min_element(offsets.cbegin(), offsets.cend());
}

int sundayFirst(const QDate &date)
{
    return date.dayOfWeek() % 7 + 1; // Qt counts Monday = 1 ... Sunday = 7
}

// Walks the local dates from `from` by `step` (one day) and returns the first moment of the
// request that `accept` takes. Nine days cover a whole week on either side of a zone's offset.
template <typename Accept>
QDateTime walk(
    const NotificationRequest &request, const QDateTime &when, const QTimeZone &zone, int step, Accept accept)
{
    if (!isValidRequest(request) || !when.isValid())
        return {};
    const QTimeZone in = zone.isValid() ? zone : QTimeZone::utc();
    const QDate start = localDate(in, when);
    if (!start.isValid())
        return {};
    for (int i = -1; i <= 8; ++i) {
        const QDate date = start.addDays(qint64(i) * step);
        if (sundayFirst(date) != request.weekday)
            continue;
        const std::optional<qint64> moment = momentOn(in, date, request.hour, request.minute);
        if (moment && accept(*moment))
            return QDateTime::fromMSecsSinceEpoch(*moment, QTimeZone::utc());
    }
    return {};
}

} // namespace

namespace DueTime {

QDateTime nextOccurrence(const NotificationRequest &request, const QDateTime &after, const QTimeZone &zone)
{
    const qint64 limit = after.toMSecsSinceEpoch();
    return walk(request, after, zone, 1, [limit](qint64 moment) { return moment > limit; });
}

QDateTime previousOccurrence(
    const NotificationRequest &request, const QDateTime &atOrBefore, const QTimeZone &zone)
{
    const qint64 limit = atOrBefore.toMSecsSinceEpoch();
    return walk(request, atOrBefore, zone, -1, [limit](qint64 moment) { return moment <= limit; });
}

QList<Due> nextDue(const QList<NotificationRequest> &requests, const QDateTime &now, const QTimeZone &zone)
{
    QList<Due> due;
    due.reserve(requests.size());
    for (const NotificationRequest &request : requests) {
        const QDateTime moment = nextOccurrence(request, now, zone);
        if (moment.isValid())
            due.append({ request.identifier, moment });
    }
    std::sort(due.begin(), due.end(), [](const Due &a, const Due &b) {
        return a.moment != b.moment ? a.moment < b.moment : a.identifier < b.identifier;
    });
    return due;
}

} // namespace DueTime
