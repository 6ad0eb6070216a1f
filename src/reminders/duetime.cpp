#include "reminders/duetime.h"

#include <QDate>
#include <algorithm>
#include <memory>
#include <optional>
#include <unicode/gregocal.h>
#include <unicode/timezone.h>

namespace {

// A Gregorian calendar in the zone that resolves wall times the way the reminders promise: a
// skipped time is read with the offset before the gap (so it lands the gap's length later), a
// repeated time with the offset of its first occurrence.
std::unique_ptr<icu::Calendar> calendarIn(const QTimeZone &zone)
{
    const QByteArray id = zone.isValid() ? zone.id() : QByteArrayLiteral("UTC");
    icu::TimeZone *tz = icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(id.toStdString()));
    if (*tz == icu::TimeZone::getUnknown()) {
        // A zone ICU does not know by name (a bare offset): Qt knows its offset, ICU takes it raw.
        tz->setRawOffset(zone.standardTimeOffset(QDateTime::currentDateTimeUtc()) * 1000);
    }
    UErrorCode status = U_ZERO_ERROR;
    auto calendar = std::make_unique<icu::GregorianCalendar>(tz, status); // adopts tz
    if (U_FAILURE(status))
        return nullptr;
    calendar->setLenient(true);
    calendar->setSkippedWallTimeOption(UCAL_WALLTIME_LAST);
    calendar->setRepeatedWallTimeOption(UCAL_WALLTIME_FIRST);
    return calendar;
}

bool isValidRequest(const NotificationRequest &r)
{
    return r.weekday >= 1 && r.weekday <= 7 && r.hour >= 0 && r.hour <= 23 && r.minute >= 0 && r.minute <= 59;
}

QDate localDate(icu::Calendar &calendar, const QDateTime &when)
{
    UErrorCode status = U_ZERO_ERROR;
    calendar.setTime(UDate(when.toMSecsSinceEpoch()), status);
    const int year = calendar.get(UCAL_YEAR, status);
    const int month = calendar.get(UCAL_MONTH, status) + 1;
    const int day = calendar.get(UCAL_DATE, status);
    return U_SUCCESS(status) ? QDate(year, month, day) : QDate();
}

// The moment the wall time hour:minute names on `date` in the calendar's zone.
std::optional<qint64> momentOn(icu::Calendar &calendar, const QDate &date, int hour, int minute)
{
    UErrorCode status = U_ZERO_ERROR;
    calendar.clear();
    calendar.set(date.year(), date.month() - 1, date.day(), hour, minute, 0);
    const UDate moment = calendar.getTime(status);
    if (U_FAILURE(status))
        return std::nullopt;
    return qint64(moment);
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
    const std::unique_ptr<icu::Calendar> calendar = calendarIn(zone);
    if (!calendar)
        return {};
    const QDate start = localDate(*calendar, when);
    if (!start.isValid())
        return {};
    for (int i = -1; i <= 8; ++i) {
        const QDate date = start.addDays(qint64(i) * step);
        if (sundayFirst(date) != request.weekday)
            continue;
        const std::optional<qint64> moment = momentOn(*calendar, date, request.hour, request.minute);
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
