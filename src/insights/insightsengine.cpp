/*
 * Computes local clock fields, slices of newest-first reading lists, the logging streak and the
 * InsightsEngine statistics. LocalClock caches one zone offset between transitions, so dayParts
 * and loggingStreak can ask for many readings' local hours or days cheaply. The window functions
 * depend on the list being sorted newest first: they binary-search with partition_point and return
 * subspans that borrow the caller's list. InsightsEngine reads either its shared copy or a
 * borrowed span through m_readings, and each statistic walks that span again on every call.
 */
#include "insights/insightsengine.h"

#include "platform/calendarservice.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

// Daylight shifts are already folded into the offset, so every local day is exactly this many
// local seconds long.
constexpr qint64 secondsPerDay = 86400;
// Open bounds for a cached offset range when the zone reports no transition on that side.
constexpr qint64 msecsMin = std::numeric_limits<qint64>::min();
constexpr qint64 msecsMax = std::numeric_limits<qint64>::max();

// Division rounded toward negative infinity instead of C++'s truncation: floorDiv(-1, 1000) gives
// -1, not 0, so an instant just before 1970 lands in the previous second and the previous day.
qint64 floorDiv(qint64 a, qint64 b)
{
    const qint64 q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Hour bounds of a day part, lower inclusive and upper exclusive. The name is the untranslated
// source text, which dayParts() translates.
struct PartDefinition {
    const char *name;
    int lower;
    int upper;
};

// Order matters: it is the display order and the tie-break order.
constexpr std::array<PartDefinition, 4> partDefinitions { {
    { QT_TRANSLATE_NOOP("InsightsEngine", "Morning"), 5, 12 },
    { QT_TRANSLATE_NOOP("InsightsEngine", "Afternoon"), 12, 17 },
    { QT_TRANSLATE_NOOP("InsightsEngine", "Evening"), 17, 22 },
    { QT_TRANSLATE_NOOP("InsightsEngine", "Night"), 22, 29 },
} };

// Night, 22 to 29, wraps past midnight: it holds hours 22 and 23 and every hour below 29 - 24 = 5,
// so hour 3 is in it and hour 5 is not.
bool inPart(int lower, int upper, int hour)
{
    if (upper < 25)
        return lower <= hour && hour < upper;
    return hour >= lower || hour < upper - 24;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// LocalClock

LocalClock::LocalClock(const QTimeZone &zone)
    : m_zone(zone)
{
    // A zone without daylight time and without transition data keeps one offset forever.
    if (!m_zone.isValid() || (!m_zone.hasDaylightTime() && !m_zone.hasTransitions())) {
        // With a fixed offset, offsetAt() returns it without consulting the cached range; an
        // invalid zone is treated as offset 0.
        m_fixedOffset = true;
        m_offset = m_zone.isValid() ? m_zone.standardTimeOffset(QDateTime::currentDateTimeUtc()) : 0;
    }
}

// Returns the UTC offset in seconds, looking the zone up only when the instant falls outside the
// cached half-open range [m_validFrom, m_validTo). The range starts as 0 to 0, which holds no
// instant, so the first call always looks up.
int LocalClock::offsetAt(qint64 msecs)
{
    if (m_fixedOffset)
        return m_offset;
    if (msecs >= m_validFrom && msecs < m_validTo)
        return m_offset;

    const QDateTime at = QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC);
    m_offset = m_zone.offsetFromUtc(at);
    // A zone without transitions here can still have daylight time, so its offset at one instant
    // says nothing about its neighbours.
    if (!m_zone.hasTransitions()) {
        // No transition data to bound the offset: cache only this very instant.
        m_validFrom = msecs;
        m_validTo = msecs + 1;
        return m_offset;
    }
    // The offset holds from the last transition at or before `at` up to the next one after it.
    const QTimeZone::OffsetData previous = m_zone.previousTransition(at.addMSecs(1));
    const QTimeZone::OffsetData next = m_zone.nextTransition(at);
    // A missing transition on either side leaves that side of the range open.
    m_validFrom = previous.atUtc.isValid() ? previous.atUtc.toMSecsSinceEpoch() : msecsMin;
    m_validTo = next.atUtc.isValid() ? next.atUtc.toMSecsSinceEpoch() : msecsMax;
    if (m_validFrom > msecs || m_validTo <= msecs) { // defensive: never cache a range that misses `at`
        m_validFrom = msecs;
        m_validTo = msecs + 1;
    }
    return m_offset;
}

// Whole UTC seconds, floored, plus the offset: 999 ms before 1970 in a zone at UTC+1 gives -1 +
// 3600 = 3599.
qint64 LocalClock::localSeconds(const QDateTime &when)
{
    const qint64 msecs = when.toMSecsSinceEpoch();
    return floorDiv(msecs, 1000) + offsetAt(msecs);
}

// The remainder of a day is taken with floorDiv so it stays within 0 to 86399 even before 1970;
// local second 3599 gives hour 0, local second -1 gives hour 23.
int LocalClock::hour(const QDateTime &when)
{
    const qint64 local = localSeconds(when);
    return int((local - floorDiv(local, secondsPerDay) * secondsPerDay) / 3600);
}

// Same remainder, in whole minutes: 0 to 1439.
int LocalClock::minuteOfDay(const QDateTime &when)
{
    const qint64 local = localSeconds(when);
    return int((local - floorDiv(local, secondsPerDay) * secondsPerDay) / 60);
}

// Local second -1 gives day -1, the last day of 1969.
qint64 LocalClock::dayNumber(const QDateTime &when)
{
    return floorDiv(localSeconds(when), secondsPerDay);
}

// ---------------------------------------------------------------------------------------------
// Windows

std::span<const GlucoseReading> readingsSince(
    std::span<const GlucoseReading> newestFirst, const QDateTime &cutoff)
{
    // partition_point needs the predicate to hold on a prefix, which is true only because the list
    // is newest first: every reading at or after the cut comes before every older one.
    const qint64 cut = cutoff.toMSecsSinceEpoch();
    const auto end = std::partition_point(newestFirst.begin(), newestFirst.end(),
        [cut](const GlucoseReading &r) { return r.date.toMSecsSinceEpoch() >= cut; });
    return newestFirst.first(size_t(end - newestFirst.begin()));
}

std::span<const GlucoseReading> readingsOnDay(
    std::span<const GlucoseReading> newestFirst, const QDateTime &day, const CalendarService &calendar)
{
    const qint64 start = calendar.startOfDay(day).toMSecsSinceEpoch();
    // The upper bound is the start of the next calendar day, not the start plus 24 hours, so days
    // of 23 or 25 hours end at their real boundary.
    const qint64 nextStart
        = calendar.startOfDay(calendar.addDays(calendar.startOfDay(day), 1)).toMSecsSinceEpoch();
    // `first` skips readings on later days; `last` stops at the first reading before the day's
    // start; the span between them is the day.
    const auto first = std::partition_point(newestFirst.begin(), newestFirst.end(),
        [nextStart](const GlucoseReading &r) { return r.date.toMSecsSinceEpoch() >= nextStart; });
    const auto last = std::partition_point(first, newestFirst.end(),
        [start](const GlucoseReading &r) { return r.date.toMSecsSinceEpoch() >= start; });
    return newestFirst.subspan(size_t(first - newestFirst.begin()), size_t(last - first));
}

std::span<const GlucoseReading> readingsOfLastDays(
    std::span<const GlucoseReading> newestFirst, int days, const CalendarService &calendar)
{
    // The cutoff keeps now's clock time: at 15:00 with days 7 it is 15:00 seven calendar days
    // back, so the window rolls rather than covering whole days.
    return readingsSince(newestFirst, calendar.addDays(calendar.now(), -days));
}

// ---------------------------------------------------------------------------------------------
// Streak

LoggingStreak loggingStreak(std::span<const GlucoseReading> newestFirst, const CalendarService &calendar)
{
    // The zone is read once, so the day numbers and the day starts below use the same zone.
    const QTimeZone zone = calendar.timeZone();
    LocalClock clock(zone);
    const size_t n = newestFirst.size();
    const auto dayOf = [&](size_t i) { return clock.dayNumber(newestFirst[i].date); };
    const auto startOf = [&](qint64 day) {
        // Julian day 2440588 is 1970-01-01, so local day number 0 maps back to that date.
        constexpr qint64 julianDayOf1970 = 2440588;
        return QDate::fromJulianDay(day + julianDayOf1970).startOfDay(zone);
    };
    // The first index from `from` on whose day is before `day`, or n. Days never grow along the
    // list. Days tend to hold as many readings as the day before, so the search looks there first
    // (two neighbouring readings, one cache line in a list too big for the cache) and otherwise
    // probes 1, 2, 4, ... ahead and halves the last step.
    const auto firstBefore = [&](size_t from, qint64 day, size_t guess) {
        // The guess is exactly the answer when the reading just before from + guess is still on
        // `day` or later and the one at it is earlier, or the list ends there.
        if (guess > 0 && from + guess <= n && dayOf(from + guess - 1) >= day
            && (from + guess == n || dayOf(from + guess) < day))
            return from + guess;
        size_t lo = from; // every index below lo is on `day` or later
        size_t probe = from;
        size_t step = 1;
        // Probes from, from + 1, from + 2, from + 4, from + 8, ...: each probe still on `day` or
        // later moves lo past it; the loop stops at the first probe on an earlier day or past the
        // end.
        while (probe < n && dayOf(probe) >= day) {
            lo = probe + 1;
            probe = from + step;
            step *= 2;
        }
        // The answer lies in [lo, hi): hi is the first probe that failed, or n.
        size_t hi = std::min(probe, n);
        while (lo < hi) {
            const size_t mid = lo + (hi - lo) / 2;
            if (dayOf(mid) >= day)
                lo = mid + 1;
            else
                hi = mid;
        }
        return lo;
    };

    const qint64 today = clock.dayNumber(calendar.now());
    // Searching for the first reading before tomorrow skips any readings dated in the future.
    size_t at = firstBefore(0, today + 1, 0); // readings dated after today are skipped
    // Today without readings still keeps yesterday's streak alive; only when the newest reading is
    // older than yesterday is the streak 0, ended by yesterday's start.
    if (at == n || dayOf(at) < today - 1)
        return { 0, startOf(today - 1) };
    qint64 day = dayOf(at);
    int days = 0;
    size_t lastCount = 0;
    // Each pass counts one day, skips its readings and steps to the next older reading; the last
    // day's size is the next search's guess.
    for (;;) {
        ++days;
        const size_t next = firstBefore(at, day, lastCount);
        lastCount = next - at;
        at = next;
        // With readings today, yesterday and three days ago: days becomes 1, then 2 at yesterday,
        // then the reading three days ago is not yesterday - 1, so the result is 2 days, ended by
        // the start of two days ago.
        if (at == n || dayOf(at) != day - 1)
            return { days, startOf(day - 1) };
        --day;
    }
}

// ---------------------------------------------------------------------------------------------
// InsightsEngine

bool InsightsEngine::DayPart::contains(int hour) const
{
    return inPart(lower, upper, hour);
}

InsightsEngine::InsightsEngine(const QList<GlucoseReading> &readings, double targetLow, double targetHigh,
    const CalendarService &calendar)
    : m_owner(readings)
    , m_readings(m_owner.constData(), size_t(m_owner.size()))
    , m_targetLow(targetLow)
    , m_targetHigh(targetHigh)
    , m_calendar(&calendar)
{ }

InsightsEngine::InsightsEngine(std::span<const GlucoseReading> readings, double targetLow, double targetHigh,
    const CalendarService &calendar)
    : m_readings(readings)
    , m_targetLow(targetLow)
    , m_targetHigh(targetHigh)
    , m_calendar(&calendar)
{ }

// Low and high are counted through classify and in range is the rest, so the three fractions sum
// to 1 up to rounding; an empty window gives all zeros.
InsightsEngine::TimeInRange InsightsEngine::timeInRange() const
{
    const size_t n = m_readings.size();
    if (n == 0)
        return {};
    size_t low = 0;
    size_t high = 0;
    for (const GlucoseReading &r : m_readings) {
        switch (classify(r.valueMgdl, m_targetLow, m_targetHigh)) {
        case RangeStatus::low:
            ++low;
            break;
        case RangeStatus::high:
            ++high;
            break;
        case RangeStatus::inRange:
            break;
        }
    }
    const size_t inRange = n - low - high;
    const double count = double(n);
    return { double(low) / count, double(inRange) / count, double(high) / count };
}

// Absent on an empty window instead of dividing by zero.
std::optional<double> InsightsEngine::average() const
{
    if (m_readings.empty())
        return std::nullopt;
    double sum = 0;
    for (const GlucoseReading &r : m_readings)
        sum += r.valueMgdl;
    return sum / double(m_readings.size());
}

// Strictly below the low target: a value equal to it is not counted.
int InsightsEngine::lowCount() const
{
    return int(std::count_if(m_readings.begin(), m_readings.end(),
        [this](const GlucoseReading &r) { return r.valueMgdl < m_targetLow; }));
}

// Strictly above the high target: a value equal to it is not counted.
int InsightsEngine::highCount() const
{
    return int(std::count_if(m_readings.begin(), m_readings.end(),
        [this](const GlucoseReading &r) { return r.valueMgdl > m_targetHigh; }));
}

QList<InsightsEngine::DayPart> InsightsEngine::dayParts() const
{
    // One pass: each reading's local hour is found once and its value added to the one part that
    // covers the hour. Each part's sum still runs in list order, as four separate passes would.
    std::array<double, 4> sums {};
    std::array<qsizetype, 4> counts {};
    LocalClock clock(m_calendar->timeZone());
    for (const GlucoseReading &r : m_readings) {
        const int h = clock.hour(r.date);
        for (size_t p = 0; p < partDefinitions.size(); ++p) {
            if (inPart(partDefinitions[p].lower, partDefinitions[p].upper, h)) {
                sums[p] += r.valueMgdl;
                ++counts[p];
                break; // the parts cover each hour exactly once
            }
        }
    }

    QList<DayPart> parts;
    parts.reserve(qsizetype(partDefinitions.size()));
    for (size_t p = 0; p < partDefinitions.size(); ++p) {
        DayPart part;
        // A new id on every call, so parts from two calls never share an id.
        part.id = QUuid::createUuid();
        part.name = QCoreApplication::translate("InsightsEngine", partDefinitions[p].name);
        part.lower = partDefinitions[p].lower;
        part.upper = partDefinitions[p].upper;
        // A part without readings keeps an empty average, which the choosers below skip.
        if (counts[p] > 0)
            part.average = sums[p] / double(counts[p]);
        parts.append(part);
    }
    return parts;
}

// The first part with readings whose average's distance from the middle of the target range no
// later part beats.
std::optional<InsightsEngine::DayPart> InsightsEngine::partByDistanceFromMiddle(
    const QList<DayPart> &parts, bool nearest) const
{
    // With targets 70 and 180 the middle is 125: an average of 130 lies 5 away, one of 200 lies
    // 75.
    const double mid = (m_targetLow + m_targetHigh) * 0.5;
    const auto distance = [mid](const DayPart &p) { return std::abs(*p.average - mid); };
    const DayPart *best = nullptr;
    for (const DayPart &part : parts) {
        if (!part.average)
            continue;
        // Only a strictly better distance replaces the current best, so on a tie the earlier part
        // wins in both directions.
        const bool beats
            = !best || (nearest ? distance(part) < distance(*best) : distance(*best) < distance(part));
        if (beats)
            best = &part;
    }
    // Absent when no part has readings.
    return best ? std::optional<DayPart>(*best) : std::nullopt;
}

std::optional<InsightsEngine::DayPart> InsightsEngine::steadiestPart() const
{
    // Walks the readings again through dayParts(); steadiestOf() avoids that when the parts are
    // already at hand.
    return steadiestOf(dayParts());
}

std::optional<InsightsEngine::DayPart> InsightsEngine::mostOutOfRangePart() const
{
    return mostOutOfRangeOf(dayParts());
}

std::optional<InsightsEngine::DayPart> InsightsEngine::steadiestOf(const QList<DayPart> &parts) const
{
    return partByDistanceFromMiddle(parts, true);
}

std::optional<InsightsEngine::DayPart> InsightsEngine::mostOutOfRangeOf(const QList<DayPart> &parts) const
{
    return partByDistanceFromMiddle(parts, false);
}

int InsightsEngine::percent(double fraction)
{
    return int(std::trunc(fraction * 100.0 + 1e-9));
}

// Only readings whose raw meal context is exactly one of the two strings count; any other context,
// or none, is skipped. Before 100 and 110 with after 160 gives 160 - 105 = 55.
std::optional<double> InsightsEngine::mealSpike() const
{
    double beforeSum = 0;
    double afterSum = 0;
    qsizetype before = 0;
    qsizetype after = 0;
    for (const GlucoseReading &r : m_readings) {
        if (!r.mealContextRaw)
            continue;
        // The exact raw-value match of the meal context, without building the enum.
        if (*r.mealContextRaw == u"beforeMeal") {
            beforeSum += r.valueMgdl;
            ++before;
        } else if (*r.mealContextRaw == u"afterMeal") {
            afterSum += r.valueMgdl;
            ++after;
        }
    }
    if (before == 0 || after == 0)
        return std::nullopt;
    return afterSum / double(after) - beforeSum / double(before);
}
