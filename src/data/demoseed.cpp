/*
 * When demo mode is on and the store holds no readings, builds a batch of sample glucose readings
 * and inserts it through the model in one call. The batch has a few fixed readings spread over the
 * part of today already gone, plus up to seven jittered readings for each of the last thirty days.
 * All clock arithmetic goes through CalendarService and every random draw through RandomSource, so
 * a test can pin both the time and the sequence. SystemRandomSource draws from Qt's global
 * generator. Returns how many readings went in, or 0.
 */
#include "data/demoseed.h"

#include "data/launch.h"
#include "data/readingsmodel.h"
#include "data/readingstore.h"
#include "platform/calendarservice.h"

#include <QRandomGenerator>
#include <cmath>

namespace {

// Value in mg/dL; fraction scales the minutes elapsed since midnight.
struct FixedRow {
    double fraction;
    double value;
    MealContext meal;
};

// Today's readings, placed at fractions of the time elapsed since midnight.
constexpr FixedRow fixedRows[] = {
    { 0.15, 102, MealContext::fasting },
    { 0.45, 129, MealContext::afterMeal },
    { 0.70, 111, MealContext::beforeMeal },
    { 0.92, 118, MealContext::bedtime },
};

// Local clock hour of the reading and its value in mg/dL before random jitter.
struct Slot {
    int hour;
    double base;
    MealContext meal;
};

// One day of readings, each slot present with a probability of 88 %.
constexpr Slot daySlots[] = {
    { 7, 98, MealContext::fasting },
    { 9, 132, MealContext::afterMeal },
    { 12, 105, MealContext::beforeMeal },
    { 14, 148, MealContext::afterMeal },
    { 18, 110, MealContext::beforeMeal },
    { 20, 155, MealContext::afterMeal },
    { 23, 116, MealContext::bedtime },
};

// Day offsets 0 to 29, so today is one of the thirty days.
constexpr int days = 30;
// A uniform draw in [0, 1] below this drops the slot.
constexpr double skipBelow = 0.12;

// Each call gets a fresh random id, so no two seeded readings share one.
GlucoseReading demoReading(double value, const QDateTime &date, MealContext meal)
{
    GlucoseReading reading;
    reading.id = QUuid::createUuid();
    reading.valueMgdl = value;
    reading.date = date;
    reading.setMealContext(meal);
    return reading;
}

} // namespace

double SystemRandomSource::uniformReal(double low, double high)
{
    // A 53-bit draw over [0, 2^53] inclusive, so both ends of the interval can come up.
    constexpr quint64 steps = quint64(1) << 53;
    // A unit of 0 gives low and a unit of 1 gives high exactly.
    const double unit = double(QRandomGenerator::global()->bounded(steps + 1)) / double(steps);
    return low + unit * (high - low);
}

int SystemRandomSource::uniformInt(int low, int high)
{
    // Qt's two-argument bounded excludes its upper end, so one is added; widening to qint64 keeps
    // high + 1 from overflowing at INT_MAX.
    return int(QRandomGenerator::global()->bounded(qint64(low), qint64(high) + 1));
}

int seedDemoData(ReadingsModel &readings, const CalendarService &calendar, RandomSource &random,
    const QProcessEnvironment &environment)
{
    if (!Launch::demoModeEnabled(environment))
        return 0;
    // An existing store is never seeded; a count that cannot be read counts as empty.
    if (const std::optional<qint64> stored = readings.store().count(); stored && *stored > 0)
        return 0;

    QList<GlucoseReading> batch;
    const QDateTime now = calendar.now();
    const QDateTime startOfDay = calendar.startOfDay(now);
    // Example: at 10:00 the span is 600 minutes and the 0.15 row lands at 90 minutes, 01:30. The
    // floor of 4 gives offsets 1, 1, 2, 3 just after midnight.
    const qint64 elapsedMinutes = startOfDay.msecsTo(now) / 60000;
    const qint64 span = std::max<qint64>(elapsedMinutes, 4);

    for (const FixedRow &row : fixedRows) {
        const qint64 offset = std::max<qint64>(qint64(row.fraction * double(span)), 1);
        const QDateTime date = calendar.addMinutes(startOfDay, offset);
        // Example: at 00:02 the span is raised to 4, so the row at offset 3 lies in the future and
        // is dropped.
        if (!date.isValid() || date > calendar.now())
            continue;
        GlucoseReading reading = demoReading(row.value, date, row.meal);
        if (row.meal == MealContext::afterMeal) {
            reading.carbs = 42.0;
            reading.insulin = 4.0;
        }
        batch.append(reading);
    }

    for (int dayOffset = 0; dayOffset < days; ++dayOffset) {
        // Offset 0 is today, so today gets both the fixed rows and slot rows.
        const QDateTime day = calendar.addDays(now, -dayOffset);
        if (!day.isValid())
            continue;
        // The local date makes the slot hours local clock hours.
        const QDate localDay = calendar.toLocal(day).date();
        for (const Slot &slot : daySlots) {
            if (random.uniformReal(0, 1) < skipBelow)
                continue;
            const int minute = random.uniformInt(0, 55);
            const std::optional<QDateTime> date
                = calendar.date(localDay.year(), localDay.month(), localDay.day(), slot.hour, minute, 0);
            // Drops times the calendar cannot build and slots later today that have not happened
            // yet.
            if (!date || !date->isValid() || *date > calendar.now())
                continue;
            // Example: base 155 plus a draw of 21.6 gives 176.6, rounded to 177; the clamp keeps
            // values within 58 to 240.
            double value = slot.base + random.uniformReal(-18, 22);
            value = std::round(std::clamp(value, 58.0, 240.0));
            GlucoseReading reading = demoReading(value, *date, slot.meal);
            if (slot.meal == MealContext::afterMeal) {
                // Both draws are inclusive: carbs 25 to 65 g, insulin 2 to 6 units.
                reading.carbs = double(random.uniformInt(25, 65));
                reading.insulin = double(random.uniformInt(2, 6));
            }
            batch.append(reading);
        }
    }

    // One transaction for the whole month; each write is durable once it returns.
    return readings.insert(batch) ? int(batch.size()) : 0;
}
