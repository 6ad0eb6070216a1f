#pragma once

#include "data/glucosereading.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>
#include <QUuid>
#include <optional>
#include <span>

class CalendarService;

// Local wall-clock fields for many instants in one zone. The zone's UTC offset is cached for the
// stretch between two of its transitions, so walking a date-sorted list costs one zone lookup per
// transition crossed instead of one per reading.
class LocalClock
{
public:
    explicit LocalClock(const QTimeZone &zone);

    // Seconds since 1970-01-01 00:00 of the local wall clock.
    [[nodiscard]] qint64 localSeconds(const QDateTime &when);
    [[nodiscard]] int hour(const QDateTime &when);
    [[nodiscard]] int minuteOfDay(const QDateTime &when);
    [[nodiscard]] qint64 dayNumber(const QDateTime &when); // local days since 1970-01-01

private:
    int offsetAt(qint64 msecs);

    QTimeZone m_zone;
    bool m_fixedOffset = false;
    qint64 m_validFrom = 0; // msecs, inclusive
    qint64 m_validTo = 0; // msecs, exclusive
    int m_offset = 0; // seconds east of UTC
};

// Readings of a newest-first list dated at or after `cutoff`: a prefix of the list, found by
// binary search. The span borrows the list.
[[nodiscard]] std::span<const GlucoseReading> readingsSince(
    std::span<const GlucoseReading> newestFirst, const QDateTime &cutoff);
// Readings of a newest-first list dated within the calendar day of `day` (in the calendar's zone).
[[nodiscard]] std::span<const GlucoseReading> readingsOnDay(
    std::span<const GlucoseReading> newestFirst, const QDateTime &day, const CalendarService &calendar);
// Readings dated at or after now minus `days` calendar days (same clock time).
[[nodiscard]] std::span<const GlucoseReading> readingsOfLastDays(
    std::span<const GlucoseReading> newestFirst, int days, const CalendarService &calendar);

// Consecutive local days with at least one reading, counted back from today, or from yesterday
// while today has none yet (so a streak still shows on a day not yet logged). Readings dated after
// today play no part.
struct LoggingStreak {
    int days = 0;
    // The start of the day without readings that ended the count: the count holds for a list
    // that is complete from then on (see ReadingsModel::covers()).
    QDateTime endedBy;
};
// Walks a newest-first list day by day with a galloping search, so a streak of years costs a few
// comparisons per day rather than one per reading.
[[nodiscard]] LoggingStreak loggingStreak(
    std::span<const GlucoseReading> newestFirst, const CalendarService &calendar);

// The statistics every screen and the report show, over the readings of one window. Values and
// targets are mg/dL; nothing is converted or rounded here, and nothing is cached between calls.
class InsightsEngine
{
public:
    struct TimeInRange {
        double low = 0;
        double inRange = 0;
        double high = 0;
        friend bool operator==(const TimeInRange &, const TimeInRange &) = default;
    };

    // One part of the local day; `upper` above 24 wraps past midnight (Night is 22..<29).
    struct DayPart {
        QUuid id; // fresh on every computation, for list identity only
        QString name;
        int lower = 0;
        int upper = 0;
        std::optional<double> average;

        [[nodiscard]] bool contains(int hour) const;
    };

    // Keeps a shared (not deep) copy of the list, so a temporary list is safe to pass.
    InsightsEngine(const QList<GlucoseReading> &readings, double targetLow, double targetHigh,
        const CalendarService &calendar);
    // Borrows the readings: they must outlive the engine. Use with readingsSince() and friends.
    InsightsEngine(std::span<const GlucoseReading> readings, double targetLow, double targetHigh,
        const CalendarService &calendar);

    [[nodiscard]] qsizetype count() const { return qsizetype(m_readings.size()); }
    [[nodiscard]] double targetLow() const { return m_targetLow; }
    [[nodiscard]] double targetHigh() const { return m_targetHigh; }

    [[nodiscard]] TimeInRange timeInRange() const;
    [[nodiscard]] std::optional<double> average() const;
    [[nodiscard]] int lowCount() const;
    [[nodiscard]] int highCount() const;
    // Always the four parts Morning, Afternoon, Evening, Night, in that order.
    [[nodiscard]] QList<DayPart> dayParts() const;
    // Average closest to / farthest from the middle of the target range; ties go to the earlier part.
    [[nodiscard]] std::optional<DayPart> steadiestPart() const;
    [[nodiscard]] std::optional<DayPart> mostOutOfRangePart() const;
    // The same choices among parts this engine's dayParts() already returned, for a caller that
    // shows the parts too and need not walk the readings twice more.
    [[nodiscard]] std::optional<DayPart> steadiestOf(const QList<DayPart> &parts) const;
    [[nodiscard]] std::optional<DayPart> mostOutOfRangeOf(const QList<DayPart> &parts) const;
    // Mean of after-meal values minus mean of before-meal values; absent unless both exist.
    [[nodiscard]] std::optional<double> mealSpike() const;

    // A fraction as a whole percentage cut toward zero (2 of 3 gives 66). The allowance of 1e-9
    // keeps binary rounding from showing 29 of 100 (0.29 * 100 = 28.999...) as 28; no share of
    // readings comes that close to a whole percentage without being it.
    [[nodiscard]] static int percent(double fraction);

private:
    [[nodiscard]] std::optional<DayPart> partByDistanceFromMiddle(
        const QList<DayPart> &parts, bool nearest) const;

    QList<GlucoseReading> m_owner;
    std::span<const GlucoseReading> m_readings;
    double m_targetLow;
    double m_targetHigh;
    const CalendarService *m_calendar;
};
