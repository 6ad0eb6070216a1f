/*
 * Brings rows from a glucose export into the reading store in three calls. read() or readData()
 * parse the file into records. plan() gives every record a UTC moment (resolveTimes), matches
 * readings already stored (match), attaches carb, insulin, medication and note rows to readings
 * (join), and counts the outcome (summarise). commit() writes the new readings in one transaction
 * under the write lock. Impl holds parallel per-record arrays (utc, fate, target) indexed by
 * record, which every stage reads and rewrites. commit() needs a finished plan and plans again
 * under the lock if the store changed since. undo() removes an import's readings, or hands them
 * over to a later import that also found them.
 */
#include "imports/importer.h"

#include "data/readingstore.h"
#include "platform/sqlitedb.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numeric>
#include <sqlite3.h>

namespace {

// 15 minutes: how far an event may lie from the reading it is joined to, and from a stored reading
// that makes it a duplicate.
constexpr qint64 minuteMs = 60'000;
constexpr qint64 joinWindowMs = 15 * minuteMs;
// Reading values outside 10–600 mg/dL are skipped during matching.
constexpr double lowestMgdl = 10;
constexpr double highestMgdl = 600;
// At most 100 skipped rows are listed; all of them are counted.
constexpr qsizetype maxSkippedListed = 100;

// What became of each row.
enum class Fate : qint8 { New, Stored, Merged, Duplicate, Skipped };

// Rounds toward negative infinity, so moments before 1970 fall in the right minute. floorDiv(-1,
// 60000) is -1, while -1 / 60000 is 0.
qint64 floorDiv(qint64 a, qint64 b)
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// The start shared by the ids of one import's readings: "XXXXXXXX-XXXX-8XXX-YXXX-", 74 random bits
// in the layout of a version 8 (custom) UUID, the serial number of each reading in the last 48.
QString newIdPrefix()
{
    // 32 bits from a, 16 plus 12 from b, and 14 from a third draw: 74 in all. The fixed 8 and the
    // top bits 10 in the fourth group mark version 8. The result is 24 characters, the length
    // undo() compares.
    QRandomGenerator *random = QRandomGenerator::system();
    const quint32 a = random->generate();
    const quint32 b = random->generate();
    return QString::asprintf("%08X-%04X-%04X-%04X-", a, b & 0xFFFFu, 0x8000u | ((b >> 16) & 0x0FFFu),
        0x8000u | (random->generate() & 0x3FFFu));
}

} // namespace

// ---- zone rules ------------------------------------------------------------------------------------

ZoneRules::ZoneRules(const QTimeZone &zone, qint64 fromMsecs, qint64 toMsecs)
{
    // Three days on each side of the file's range, so the transitions near its first and last
    // times are included.
    constexpr qint64 margin = 3LL * 86400 * 1000;
    const QDateTime from = QDateTime::fromMSecsSinceEpoch(fromMsecs - margin, Qt::UTC);
    const QDateTime to = QDateTime::fromMSecsSinceEpoch(toMsecs + margin, Qt::UTC);
    // A first entry that covers everything before the range, using the offset in effect at its
    // start. m_at stays ascending, and m_offset[k] holds from m_at[k] up to m_at[k + 1].
    m_at.append(std::numeric_limits<qint64>::min());
    m_offset.append(zone.offsetFromUtc(from));
    if (zone.hasTransitions()) {
        for (const QTimeZone::OffsetData &t : zone.transitions(from, to)) {
            // A transition that leaves the offset unchanged (for example, only a name change) adds
            // no period.
            if (t.offsetFromUtc == m_offset.last())
                continue;
            m_at.append(t.atUtc.toMSecsSinceEpoch());
            m_offset.append(t.offsetFromUtc);
        }
    }
}

// `wall` is a local clock time written as if it were UTC milliseconds. The result is how many real
// moments show that clock time. Example with a move from +1 h to +2 h at 01:00 UTC: 02:30 fits
// neither period, so the result is 0 and 01:30 UTC is taken with the old offset. A move back from
// +2 h to +1 h at 01:00 UTC gives 02:30 two moments, 00:30 and 01:30 UTC, the earlier first.
int ZoneRules::resolve(qint64 wall, qint64 moments[2]) const
{
    // 26 hours around the wall time is wider than any offset, so every period that could hold the
    // moment is looked at.
    constexpr qint64 span = 26LL * 3600 * 1000;
    // Periods that could hold the moment: those starting up to a day around the wall time.
    qsizetype i = std::upper_bound(m_at.begin(), m_at.end(), wall - span) - m_at.begin() - 1;
    i = std::max<qsizetype>(i, 0);
    int found = 0;
    // The period found by the search is always tried, even when it started long before; later
    // periods only while they start within the span.
    for (qsizetype k = i; k < m_at.size() && (k == i || m_at.at(k) <= wall + span); ++k) {
        const qint64 u = wall - qint64(m_offset.at(k)) * 1000;
        const qint64 end = k + 1 < m_at.size() ? m_at.at(k + 1) : std::numeric_limits<qint64>::max();
        if (u >= m_at.at(k) && u < end && found < 2)
            moments[found++] = u;
    }
    if (found > 0)
        return found;
    // A gap: the period before it, its offset carried on.
    for (qsizetype k = i + 1; k < m_at.size(); ++k) {
        const qint64 u = wall - qint64(m_offset.at(k - 1)) * 1000;
        if (u >= m_at.at(k) && wall - qint64(m_offset.at(k)) * 1000 < m_at.at(k)) {
            moments[0] = u;
            return 0;
        }
    }
    // Past every transition, the last offset is used.
    moments[0] = wall - qint64(m_offset.last()) * 1000;
    return 0;
}

// ---- the importer ----------------------------------------------------------------------------------

struct Importer::Impl {
    SqliteDatabase db;
    QString storePath;
    ImportProgress progress;
    // Owned by the caller and read without a lock; cancellation is only checked at the points
    // where isCancelled() is called.
    const std::atomic<bool> *cancelled = nullptr;
    QString lastError;

    std::optional<ImportFile> file;
    QString fileName;
    ImportSummary summary;
    // True only between a successful plan() and the next read() or commit(), and required by
    // commit() and forEachNewReading().
    bool planned = false;

    // Per record, after planning.
    QList<qint64> utc;
    QList<Fate> fate;
    // -1 for records that are New, Skipped or Duplicate.
    QList<qint32> target; // Stored: index into storedRowIds; Merged: the reading record
    QList<qint64> storedRowIds; // stored readings the file matched
    // Keyed by the new reading's record index: its own extras with everything joined to it.
    QHash<qint32, ImportExtras> joined; // extras of new readings that events were joined to
    QList<SkippedRow> planSkipped;
    qint64 planSkippedCount = 0;
    // The store's data version taken in match(); commit() compares it under the lock.
    qint64 dataVersion = -1;
    ImportChoices choices;

    bool fail(const QString &message)
    {
        lastError = message;
        return false;
    }
    bool isCancelled() const { return cancelled && cancelled->load(std::memory_order_relaxed); }
    void report(double fraction, const QString &stage)
    {
        if (progress)
            progress(fraction, stage);
    }
    // Every call is counted, but only the first 100 reasons are kept in the list.
    void skip(qsizetype index, const QString &reason)
    {
        fate[index] = Fate::Skipped;
        ++planSkippedCount;
        if (planSkipped.size() < maxSkippedListed)
            planSkipped.append({ file->records.at(index).line, reason });
    }

    bool resolveTimes();
    bool match();
    void join();
    void summarise();
    bool read(std::optional<ImportFile> result, const QString &name, const QString &error);

    QList<qint32> newRows() const;
};

bool Importer::Impl::read(std::optional<ImportFile> result, const QString &name, const QString &error)
{
    // A new file invalidates any earlier plan, even when the read fails.
    planned = false;
    file = std::move(result);
    fileName = name;
    if (!file)
        return fail(error);
    return true;
}

// Day/month order, wall times to moments, identical rows.
bool Importer::Impl::resolveTimes()
{
    const QList<ImportRecord> &records = file->records;
    const qsizetype n = records.size();
    // Every per-record array is rebuilt, so planning again, for instance after the store changed,
    // starts from scratch.
    utc.fill(0, n);
    fate.fill(Fate::New, n);
    target.fill(-1, n);
    planSkipped.clear();
    planSkippedCount = 0;

    // The order of day and month: the data, else the file's convention, else a choice to confirm.
    bool dayFirstSeen = false;
    bool monthFirstSeen = false;
    bool inQuestion = false;
    bool wallTimes = false;
    for (const ImportRecord &r : records) {
        if (r.time.exact)
            continue;
        wallTimes = true;
        if (r.time.orderKnown)
            continue;
        inQuestion = true;
        // A number above 12 can only be a day. "13/02" marks the first place as the day, and
        // "02/13" marks the second place.
        dayFirstSeen = dayFirstSeen || r.time.first > 12;
        monthFirstSeen = monthFirstSeen || r.time.second > 12;
    }
    summary.wallTimes = wallTimes;
    summary.zone = wallTimes ? QString::fromUtf8(choices.zone.id()) : QString();
    summary.dateOrderInQuestion = inQuestion;
    summary.dateOrderAmbiguous = false;
    // The order is settled in this sequence: the caller's choice; the data, when exactly one of
    // the two positions ever went above 12; the file's convention; finally a 12-hour clock
    // suggesting month first, else day first. Only that last guess is marked ambiguous.
    DateOrder order = DateOrder::dmy;
    if (choices.dateOrder)
        order = *choices.dateOrder;
    else if (dayFirstSeen != monthFirstSeen)
        order = dayFirstSeen ? DateOrder::dmy : DateOrder::mdy;
    else if (file->conventionOrder)
        order = *file->conventionOrder;
    else {
        order = file->twelveHourClock ? DateOrder::mdy : DateOrder::dmy;
        summary.dateOrderAmbiguous = inQuestion;
    }
    // When no row's order was in doubt, the summary reports ymd.
    summary.dateOrder = inQuestion ? order : DateOrder::ymd;

    // Wall dates as dates; the range they span, for the zone's transitions.
    qint64 lo = std::numeric_limits<qint64>::max();
    qint64 hi = std::numeric_limits<qint64>::min();
    QList<qint64> wall(n, 0);
    for (qsizetype i = 0; i < n; ++i) {
        const ImportTime &t = records.at(i).time;
        if (t.exact) {
            utc[i] = t.utcMsecs;
            continue;
        }
        int month = t.first;
        int day = t.second;
        // first/second are read as month/day; for day-first they are swapped. Rows whose order is
        // known keep their own placement.
        if (!t.orderKnown && order == DateOrder::dmy)
            std::swap(month, day);
        const QDate date(t.year, month, day);
        // Dates outside 1970–2200, or days that do not exist such as 31 April, are skipped, with
        // the date spelled out as year-month-day.
        if (!date.isValid() || t.year < 1970 || t.year > 2200) {
            skip(i,
                QStringLiteral("no such date (%1-%2-%3 as year-month-day)").arg(t.year).arg(month).arg(day));
            continue;
        }
        // The clock time as UTC milliseconds, the form ZoneRules::resolve() expects. lo and hi
        // bound the zone rules that are loaded.
        wall[i] = date.startOfDay(Qt::UTC).toMSecsSinceEpoch()
            + ((t.hour * 60 + t.minute) * 60 + t.sec) * 1000LL + t.msec;
        lo = std::min(lo, wall[i]);
        hi = std::max(hi, wall[i]);
    }

    // Identical rows (same kind, same time as written, same content) are one row.
    {
        // Sorting brings identical rows next to each other; ties on the sort keys fall back to
        // file order.
        QList<qint32> order(n);
        std::iota(order.begin(), order.end(), 0);
        const auto less = [&](qint32 a, qint32 b) {
            const ImportRecord &x = records.at(a);
            const ImportRecord &y = records.at(b);
            if (x.stream != y.stream)
                return x.stream < y.stream;
            if (x.time.key() != y.time.key())
                return x.time.key() < y.time.key();
            if (x.valueMgdl != y.valueMgdl)
                return x.valueMgdl < y.valueMgdl;
            return a < b;
        };
        std::sort(order.begin(), order.end(), less);
        for (qsizetype k = 1; k < n; ++k) {
            const ImportRecord &x = records.at(order[k - 1]);
            const ImportRecord &y = records.at(order[k]);
            if (x.stream != y.stream || !(x.time == y.time) || x.valueMgdl != y.valueMgdl || x.kind != y.kind)
                continue;
            const ImportExtras none;
            const ImportExtras &ex = x.extras >= 0 ? file->extras.at(x.extras) : none;
            const ImportExtras &ey = y.extras >= 0 ? file->extras.at(y.extras) : none;
            // Only the later row in the file is dropped. Pointing order[k] at the kept row makes a
            // third identical row compare with it: among rows 3, 7 and 9, rows 7 and 9 become
            // Duplicate.
            if (ex == ey && fate[order[k]] == Fate::New && fate[order[k - 1]] != Fate::Skipped) {
                // Keep the first in the file.
                const qint32 later = std::max(order[k - 1], order[k]);
                const qint32 earlier = std::min(order[k - 1], order[k]);
                fate[later] = Fate::Duplicate;
                order[k] = earlier;
            }
        }
    }

    // No wall times to place (or all of them skipped): exact times were already copied into utc.
    if (lo > hi)
        return true;
    // Wall times to moments. In the hour a fall-back repeats, each kind of row is taken in the
    // order of time the file runs in (oldest first or newest first): a wall time that does not
    // move on from the one before it has passed into the second occurrence.
    const ZoneRules rules(choices.zone, lo, hi);
    summary.shiftedForward = 0;
    summary.repeatedHour = 0;
    QList<QList<qint32>> streams(file->streams.size());
    for (qsizetype i = 0; i < n; ++i) {
        if (!records.at(i).time.exact && fate[i] == Fate::New)
            streams[records.at(i).stream].append(qint32(i));
    }
    for (const QList<qint32> &stream : streams) {
        // The direction is voted on by the steps between rows: each rise counts +1 and each fall
        // -1. A file going 10:05, 10:00, 09:55 scores -2, so it is walked backwards, oldest first.
        qint64 up = 0;
        for (qsizetype k = 1; k < stream.size(); ++k) {
            const qint64 step = wall[stream[k]] - wall[stream[k - 1]];
            up += step > 0 ? 1 : step < 0 ? -1 : 0;
        }
        const bool newestFirst = up < 0;
        qint64 lastAmbiguous = std::numeric_limits<qint64>::min();
        qint64 lastTransition = std::numeric_limits<qint64>::min();
        bool second = false;
        for (qsizetype k = 0; k < stream.size(); ++k) {
            const qint32 i = stream[newestFirst ? stream.size() - 1 - k : k];
            qint64 moments[2];
            const int found = rules.resolve(wall[i], moments);
            // A time inside a spring-forward gap does not exist; it is counted and takes the
            // pre-gap offset from resolve().
            if (found == 0) {
                ++summary.shiftedForward;
                utc[i] = moments[0];
            } else if (found == 1) {
                utc[i] = moments[0];
            } else {
                ++summary.repeatedHour;
                // Fall-backs lie months apart: six-hour slots of the later moment tell them apart.
                const qint64 transition = floorDiv(moments[1], 6 * 3600 * 1000LL);
                if (transition != lastTransition) {
                    lastTransition = transition;
                    second = false;
                    lastAmbiguous = std::numeric_limits<qint64>::min();
                }
                // Oldest first, a repeated hour runs 01:10, 01:50, then 01:10 again. That third
                // row does not move on from 01:50, so it and every later row of this fall-back
                // take the second moment.
                if (lastAmbiguous != std::numeric_limits<qint64>::min() && wall[i] <= lastAmbiguous)
                    second = true;
                lastAmbiguous = wall[i];
                utc[i] = second ? moments[1] : moments[0];
            }
        }
    }
    // Identical rows dropped above take their first moment, for the summary's range.
    for (qsizetype i = 0; i < n; ++i) {
        if (!records.at(i).time.exact && fate[i] == Fate::Duplicate) {
            qint64 moments[2];
            rules.resolve(wall[i], moments);
            utc[i] = moments[0];
        }
    }
    return true;
}

// Readings against the store: same minute, value within half a display step of the file's unit,
// each stored reading matched once.
bool Importer::Impl::match()
{
    const QList<ImportRecord> &records = file->records;
    const qsizetype n = records.size();
    // Half a display step in mg/dL: 0.05 mmol/L converted for mmol/L files, 0.5 mg/dL for mg/dL
    // files.
    const double halfStep = file->unit == GlucoseUnit::mmolL ? 0.05 * mgdlPerMmol : 0.5;
    qint64 lo = std::numeric_limits<qint64>::max();
    qint64 hi = std::numeric_limits<qint64>::min();
    for (qsizetype i = 0; i < n; ++i) {
        if (fate[i] != Fate::New)
            continue;
        if (records.at(i).kind == ImportRecord::Kind::Reading) {
            const double v = records.at(i).valueMgdl;
            // Written as a negated range test so that a NaN value is skipped too.
            if (!(v >= lowestMgdl && v <= highestMgdl)) {
                skip(i,
                    QStringLiteral("%1 mg/dL is outside %2-%3 mg/dL")
                        .arg(QString::number(v, 'f', 1))
                        .arg(lowestMgdl)
                        .arg(highestMgdl));
                continue;
            }
        }
        // The bounds are the ones the skip message names; out-of-range events are skipped as well
        // as readings.
        if (utc[i] < -62135596800000LL || utc[i] > 7258118400000LL) {
            skip(i, QStringLiteral("the time lies outside the years 1-2200"));
            continue;
        }
        lo = std::min(lo, utc[i]);
        hi = std::max(hi, utc[i]);
    }
    storedRowIds.clear();
    // Taken before reading the store; commit() plans again if a write has happened since.
    dataVersion = db.dataVersion();
    if (lo > hi)
        return true;

    struct Stored {
        qint64 minute;
        double value;
        qint64 rowId;
        bool used;
    };
    std::vector<Stored> stored;
    SqliteStatement select = db.prepare(
        "SELECT rowid, valueMgdl, date FROM readings WHERE date >= ?1 AND date < ?2 ORDER BY date");
    // The store's dates are in seconds. The window is widened to whole minutes and is half-open: a
    // lo of 90,500 ms starts at 60.0 s.
    select.bind(1, double(floorDiv(lo, minuteMs) * minuteMs) / 1000.0);
    select.bind(2, double((floorDiv(hi, minuteMs) + 1) * minuteMs) / 1000.0);
    SqliteStatement::Step step;
    while ((step = select.step()) == SqliteStatement::Step::Row) {
        // Rounded to whole milliseconds before finding the minute, so a date stored as 59.9999999
        // s lands in the minute it means.
        const qint64 ms = std::llround(select.columnDouble(2) * 1000.0);
        stored.push_back({ floorDiv(ms, minuteMs), select.columnDouble(1), select.columnInt64(0), false });
        // Cancellation is checked every 65,536 stored rows.
        if (stored.size() % 65536 == 0 && isCancelled())
            return fail(QStringLiteral("cancelled"));
    }
    if (step != SqliteStatement::Step::Done)
        return fail(QStringLiteral("%1: cannot read the readings: %2").arg(storePath, db.lastError()));
    select = {};
    for (qsizetype i = 0; i < n; ++i) {
        if (fate[i] != Fate::New || records.at(i).kind != ImportRecord::Kind::Reading)
            continue;
        const qint64 minute = floorDiv(utc[i], minuteMs);
        // `stored` is in date order from ORDER BY, and so in minute order, which lower_bound
        // needs.
        auto it = std::lower_bound(
            stored.begin(), stored.end(), minute, [](const Stored &s, qint64 m) { return s.minute < m; });
        for (; it != stored.end() && it->minute == minute; ++it) {
            // The first unused stored reading in the same minute within half a step is matched;
            // `used` keeps two equal file rows from claiming the same one. 1e-9 absorbs
            // floating-point error at exactly half a step.
            if (!it->used && std::abs(it->value - records.at(i).valueMgdl) <= halfStep + 1e-9) {
                it->used = true;
                fate[i] = Fate::Stored;
                target[i] = qint32(storedRowIds.size());
                storedRowIds.append(it->rowId);
                break;
            }
        }
    }
    return true;
}

// Events to the reading they belong to: one this import adds in the same minute, else the nearest
// within 15 minutes that has none of what the event brings.
void Importer::Impl::join()
{
    const QList<ImportRecord> &records = file->records;
    const qsizetype n = records.size();
    joined.clear();
    // Only readings and events still New are joined; a reading matched to the store joins nothing,
    // but can make an event a duplicate.
    QList<qint32> fresh; // new readings by time
    QList<qint32> known; // readings already stored, by time
    QList<qint32> events;
    for (qsizetype i = 0; i < n; ++i) {
        const bool reading = records.at(i).kind == ImportRecord::Kind::Reading;
        if (fate[i] == Fate::New)
            (reading ? fresh : events).append(qint32(i));
        else if (fate[i] == Fate::Stored)
            known.append(qint32(i));
    }
    const auto byTime = [&](qint32 a, qint32 b) { return utc[a] != utc[b] ? utc[a] < utc[b] : a < b; };
    std::sort(fresh.begin(), fresh.end(), byTime);
    std::sort(known.begin(), known.end(), byTime);
    std::sort(events.begin(), events.end(), byTime);
    const ImportExtras none;
    // A reading's extras as they stand, including what earlier events brought, so a second carb
    // row cannot land on a reading that already got carbs.
    const auto extrasOf = [&](qint32 i) -> const ImportExtras & {
        const auto it = joined.constFind(i);
        if (it != joined.constEnd())
            return *it;
        return records.at(i).extras >= 0 ? file->extras.at(records.at(i).extras) : none;
    };
    // An event fits a reading when no field is set on both, so nothing a reading has is
    // overwritten.
    const auto fits = [&](qint32 reading, const ImportExtras &e) {
        const ImportExtras &x = extrasOf(reading);
        return !(e.carbs && x.carbs) && !(e.insulin && x.insulin) && !(e.medication && x.medication)
            && !(e.notes && x.notes) && !(e.mealContextRaw && x.mealContextRaw);
    };
    const auto lowerBound = [&](const QList<qint32> &list, qint64 at) {
        return std::lower_bound(list.begin(), list.end(), at, [&](qint32 i, qint64 t) { return utc[i] < t; })
            - list.begin();
    };
    for (const qint32 e : events) {
        const ImportExtras &event = file->extras.at(records.at(e).extras);
        const qint64 t = utc[e];
        qint32 best = -1;
        const qint64 minuteStart = floorDiv(t, minuteMs) * minuteMs;
        // First choice: the earliest fitting new reading in the event's own minute.
        for (qsizetype k = lowerBound(fresh, minuteStart);
             k < fresh.size() && utc[fresh[k]] < minuteStart + minuteMs; ++k) {
            if (fits(fresh[k], event)) {
                best = fresh[k];
                break;
            }
        }
        if (best < 0) {
            qint64 bestDistance = std::numeric_limits<qint64>::max();
            // Otherwise the nearest fitting reading within 15 minutes either side; with equal
            // distances, the earlier one wins because the comparison is strict.
            for (qsizetype k = lowerBound(fresh, t - joinWindowMs);
                 k < fresh.size() && utc[fresh[k]] <= t + joinWindowMs; ++k) {
                const qint64 distance = std::abs(utc[fresh[k]] - t);
                if (distance < bestDistance && fits(fresh[k], event)) {
                    best = fresh[k];
                    bestDistance = distance;
                }
            }
        }
        if (best >= 0) {
            // Only fields the event sets are copied, and fits() guaranteed the reading had none of
            // them.
            ImportExtras merged = extrasOf(best);
            if (event.carbs)
                merged.carbs = event.carbs;
            if (event.insulin)
                merged.insulin = event.insulin;
            if (event.medication)
                merged.medication = event.medication;
            if (event.notes)
                merged.notes = event.notes;
            if (event.mealContextRaw)
                merged.mealContextRaw = event.mealContextRaw;
            joined.insert(best, std::move(merged));
            fate[e] = Fate::Merged;
            target[e] = best;
            continue;
        }
        // The first stored reading at or after 15 minutes before the event; if it also lies within
        // 15 minutes after, the event is taken as already in the store.
        const qsizetype k = lowerBound(known, t - joinWindowMs);
        if (k < known.size() && utc[known[k]] <= t + joinWindowMs) {
            fate[e] = Fate::Duplicate; // its reading is stored already, with or without it
            continue;
        }
        skip(e,
            QStringLiteral("no new reading within 15 minutes to join this %1 row to")
                .arg(file->streams.at(records.at(e).stream)));
    }
}

void Importer::Impl::summarise()
{
    const QList<ImportRecord> &records = file->records;
    ImportCounts c;
    qint64 first = std::numeric_limits<qint64>::max();
    qint64 last = std::numeric_limits<qint64>::min();
    for (qsizetype i = 0; i < records.size(); ++i) {
        (records.at(i).kind == ImportRecord::Kind::Reading ? c.readings : c.events) += 1;
        switch (fate[i]) {
        case Fate::New:
            ++c.added;
            break;
        case Fate::Merged:
            ++c.merged;
            break;
        case Fate::Stored:
        case Fate::Duplicate:
            // A reading found in the store and a row dropped as identical are both counted as
            // duplicates.
            ++c.duplicates;
            break;
        case Fate::Skipped:
            // Skipped rows are left out of the first/last range.
            continue;
        }
        first = std::min(first, utc[i]);
        last = std::max(last, utc[i]);
    }
    // Rows the parser skipped plus rows planning skipped.
    c.skipped = file->skippedCount + planSkippedCount;
    summary.counts = c;
    summary.fileName = fileName;
    summary.format = file->format;
    summary.formatLabel = file->formatLabel;
    summary.unit = file->unit;
    summary.first = first <= last ? QDateTime::fromMSecsSinceEpoch(first, Qt::UTC) : QDateTime();
    summary.last = first <= last ? QDateTime::fromMSecsSinceEpoch(last, Qt::UTC) : QDateTime();
    // Both lists are merged in line order and cut to 100; stable_sort keeps several reasons for
    // one line in their order.
    summary.skipped = file->skipped + planSkipped;
    std::stable_sort(summary.skipped.begin(), summary.skipped.end(),
        [](const SkippedRow &a, const SkippedRow &b) { return a.line < b.line; });
    if (summary.skipped.size() > maxSkippedListed)
        summary.skipped.resize(maxSkippedListed);
}

Importer::Importer()
    : d(std::make_unique<Impl>())
{ }

Importer::~Importer() = default;

std::unique_ptr<Importer> Importer::open(const QString &storePath, QString *error)
{
    // The store brings the schema up to date (and refuses files that are not ours).
    if (!ReadingStore::open(storePath, error))
        return nullptr;
    std::unique_ptr<Importer> importer(new Importer);
    // FULL so that a commit has reached the disk before it returns.
    if (!importer->d->db.open(storePath, SqliteDatabase::Mode::ReadWrite)
        || !importer->d->db.exec("PRAGMA synchronous = FULL")) {
        if (error)
            *error = importer->d->db.lastError();
        return nullptr;
    }
    importer->d->storePath = storePath;
    return importer;
}

void Importer::setProgress(ImportProgress progress)
{
    d->progress = std::move(progress);
}

void Importer::setCancelFlag(const std::atomic<bool> *cancelled)
{
    d->cancelled = cancelled;
}

bool Importer::read(const QString &path, const QString &format)
{
    QString error;
    std::optional<ImportFile> file = readImportFile(path, format, &error, d->progress, d->cancelled);
    return d->read(std::move(file), QFileInfo(path).fileName(), error);
}

bool Importer::readData(const QByteArray &data, const QString &fileName, const QString &format)
{
    QString error;
    std::optional<ImportFile> file = readImportData(data, format, &error);
    return d->read(std::move(file), fileName, error);
}

bool Importer::plan(const ImportChoices &choices)
{
    d->planned = false;
    if (!d->file)
        return d->fail(QStringLiteral("no file has been read"));
    d->choices = choices;
    if (!choices.zone.isValid())
        return d->fail(QStringLiteral("unknown time zone"));
    // The plan reports 0.5–0.7; commit() goes on from 0.75 to 1.0.
    d->report(0.5, QStringLiteral("Placing times"));
    if (!d->resolveTimes())
        return false;
    d->report(0.6, QStringLiteral("Finding readings already stored"));
    if (d->isCancelled())
        return d->fail(QStringLiteral("cancelled"));
    if (!d->match())
        return false;
    d->report(0.7, QStringLiteral("Joining carbs, insulin and notes"));
    d->join();
    d->summarise();
    d->planned = true;
    return true;
}

const ImportSummary &Importer::summary() const
{
    return d->summary;
}

void Importer::forEachNewReading(const std::function<void(qint64 utcMsecs, double valueMgdl)> &visit) const
{
    // Visits nothing until a plan exists, and visits in file order, not time order.
    if (!d->planned)
        return;
    const QList<ImportRecord> &records = d->file->records;
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (d->fate[i] == Fate::New && records.at(i).kind == ImportRecord::Kind::Reading)
            visit(d->utc[i], records.at(i).valueMgdl);
    }
}

// The new readings, in the order they go into the store: by time.
QList<qint32> Importer::Impl::newRows() const
{
    const QList<ImportRecord> &records = file->records;
    QList<qint32> order;
    order.reserve(summary.counts.added);
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (fate[i] == Fate::New && records.at(i).kind == ImportRecord::Kind::Reading)
            order.append(qint32(i));
    }
    // Stable, so rows at the same moment keep their file order and their serial numbers follow it.
    std::stable_sort(order.begin(), order.end(), [this](qint32 a, qint32 b) { return utc[a] < utc[b]; });
    return order;
}

std::optional<qint64> Importer::commit()
{
    if (!d->planned) {
        d->fail(QStringLiteral("nothing has been planned"));
        return std::nullopt;
    }
    Impl &s = *d;
    auto failed = [&](const QString &message) -> std::optional<qint64> {
        s.db.rollback();
        s.fail(message);
        return std::nullopt;
    };
    // Everything that needs no lock is done before it is taken: the rows in their final order and
    // the statements; under the lock each row only takes its id and is written. The ids share one random
    // start and run on by a serial number in time order, so the new rows go into both the date and the id
    // index side by side, along one path of pages, instead of touching a page all over the id index for every
    // row (random ids made the commit hold the lock several times longer), and the import record names them
    // by that start instead of a row each. The start is random for each import (74 bits) and marked as
    // version 8, so no reading made elsewhere (version 4) nor another import's ids share it.
    const QString idPrefix = newIdPrefix();
    QList<qint32> rows = s.newRows();
    SqliteStatement record = s.db.prepare(
        "INSERT INTO imports (fileName, format, importedAt, added, merged, duplicates, skipped, firstLink, "
        "lastLink, idPrefix) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, 0, 0, ?8)");
    // The readings' own statement binds the rows' bytes in place.
    sqlite3_stmt *prepared = nullptr;
    // A raw statement so the id buffer can be bound without copying; `insert` finalizes it on
    // every return, and a failed prepare leaves it null.
    sqlite3_prepare_v2(s.db.handle(),
        "INSERT INTO readings (id, valueMgdl, date, mealContextRaw, carbs, insulin, medication, notes, "
        "fromHealthKit) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, 0)",
        -1, &prepared, nullptr);
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt *)> insert(prepared, sqlite3_finalize);
    SqliteStatement link
        = s.db.prepare("INSERT INTO import_readings (importId, readingId, added) VALUES (?1, ?2, 0)");
    SqliteStatement storedId = s.db.prepare("SELECT id FROM readings WHERE rowid = ?1");
    SqliteStatement range = s.db.prepare("UPDATE imports SET firstLink = ?2, lastLink = ifnull((SELECT "
                                         "max(rowid) FROM import_readings), 0) WHERE id = ?1");
    SqliteStatement nextLink = s.db.prepare("SELECT ifnull(max(rowid), 0) + 1 FROM import_readings");
    // All statements are prepared before the transaction starts; the lock is not taken if any of
    // them failed.
    if (!record.isValid() || !insert || !link.isValid() || !storedId.isValid() || !range.isValid()
        || !nextLink.isValid()) {
        s.fail(QStringLiteral("%1: %2").arg(s.storePath, s.db.lastError()));
        return std::nullopt;
    }
    if (s.isCancelled()) {
        s.fail(QStringLiteral("cancelled; nothing was imported"));
        return std::nullopt;
    }

    if (!s.db.begin()) {
        s.fail(QStringLiteral("%1: %2").arg(s.storePath, s.db.lastError()));
        return std::nullopt;
    }
    // Another process wrote since the plan: match again, now under the write lock.
    if (s.db.dataVersion() != s.dataVersion) {
        s.resolveTimes();
        if (!s.match())
            return failed(s.lastError);
        s.join();
        s.summarise();
        rows = s.newRows();
    }
    // With nothing to add, no import record is written and 0 is returned; events only ever join
    // new readings, so none are lost.
    if (s.summary.counts.added == 0) {
        s.db.rollback();
        return qint64(0);
    }
    const ImportCounts &c = s.summary.counts;
    record.bind(1, s.fileName);
    record.bind(2, s.file->format);
    record.bind(3, double(QDateTime::currentMSecsSinceEpoch()) / 1000.0);
    record.bind(4, c.added);
    record.bind(5, c.merged);
    record.bind(6, c.duplicates);
    record.bind(7, c.skipped);
    record.bind(8, idPrefix);
    if (record.step() != SqliteStatement::Step::Done)
        return failed(s.db.lastError());
    // The import's id is the rowid of the record just inserted.
    const qint64 importId = sqlite3_last_insert_rowid(s.db.handle());
    // This import's links (the stored readings it found) follow every row there is.
    if (nextLink.step() != SqliteStatement::Step::Row)
        return failed(QStringLiteral("%1: %2").arg(s.storePath, s.db.lastError()));
    // Links go in after every existing row, so this import's links occupy one rowid range starting
    // here; range later stores its end as the largest rowid.
    const qint64 firstLink = nextLink.columnInt64(0);
    nextLink = {};
    // The change count moves by one for every reading a writer inserts, by the store's own
    // trigger, run once per row. For the import's rows it is moved once, by all of them, in this
    // same transaction: the trigger is taken out for the rows and put back, exactly as it was, before
    // the commit, so every other writer (which cannot write meanwhile) finds it unchanged and the
    // count ends where the trigger would have taken it. A failure or a kill on the way rolls the
    // whole of it back, the trigger included.
    QByteArray insertedTrigger;
    {
        // The trigger's own SQL is read back, so it can be recreated exactly; with no such
        // trigger, the counter is left alone.
        SqliteStatement trigger = s.db.prepare(
            "SELECT sql FROM sqlite_master WHERE type = 'trigger' AND name = 'readings_inserted' AND "
            "tbl_name = 'readings'");
        if (trigger.step() == SqliteStatement::Step::Row)
            insertedTrigger = trigger.columnText(0).toUtf8();
    }
    if (!insertedTrigger.isEmpty() && !s.db.exec("DROP TRIGGER readings_inserted"))
        return failed(QStringLiteral("%1: %2").arg(s.storePath, s.db.lastError()));

    sqlite3_stmt *const stmt = insert.get();
    const auto bindText = [stmt](int index, const std::optional<QString> &text) {
        if (!text) {
            sqlite3_bind_null(stmt, index);
            return;
        }
        const QByteArray utf8 = text->toUtf8();
        sqlite3_bind_text(stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    };
    const auto bindNumber = [stmt](int index, const std::optional<double> &value) {
        if (value)
            sqlite3_bind_double(stmt, index, *value);
        else
            sqlite3_bind_null(stmt, index);
    };
    const QList<ImportRecord> &records = s.file->records;
    const ImportExtras none;
    QByteArray id = idPrefix.toLatin1();
    const qsizetype prefixSize = id.size();
    // 12 hex digits plus the terminating zero that snprintf writes.
    id.resize(prefixSize + 13); // the serial number and snprintf's terminating zero
    const qsizetype n = rows.size();
    for (qsizetype k = 0; k < n; ++k) {
        // Every 8192 rows: a cancel check and a progress step from 0.75 to 0.95.
        if ((k & 8191) == 0) {
            if (s.isCancelled())
                return failed(QStringLiteral("cancelled; nothing was imported"));
            s.report(0.75 + 0.2 * double(k) / double(n), QStringLiteral("Saving"));
        }
        const qint32 i = rows.at(k);
        const ImportRecord &r = records.at(i);
        const auto it = s.joined.constFind(i);
        const ImportExtras &x = it != s.joined.constEnd() ? *it
            : r.extras >= 0                               ? s.file->extras.at(r.extras)
                                                          : none;
        // The id: the import's start, then the serial number in 12 hexadecimal digits.
        std::snprintf(id.data() + prefixSize, 13, "%012llX", static_cast<unsigned long long>(k + 1));
        // The serial number follows time order: the first row gets …000000000001. The buffer is
        // bound in place (SQLITE_STATIC) and is only rewritten after the step and the reset.
        sqlite3_bind_text(stmt, 1, id.constData(), int(prefixSize + 12), SQLITE_STATIC);
        sqlite3_bind_double(stmt, 2, r.valueMgdl);
        sqlite3_bind_double(stmt, 3, double(s.utc[i]) / 1000.0);
        bindText(4, x.mealContextRaw);
        bindNumber(5, x.carbs);
        bindNumber(6, x.insulin);
        bindText(7, x.medication);
        bindText(8, x.notes);
        const int rc = sqlite3_step(stmt);
        // Reset right after the step so the statement can be rebound on the next row whatever the
        // result.
        sqlite3_reset(stmt);
        if (rc != SQLITE_DONE)
            return failed(
                QStringLiteral("%1: %2").arg(s.storePath, QString::fromUtf8(sqlite3_errmsg(s.db.handle()))));
    }
    // A stored reading the file matched gets a link with added = 0: the import found it but does
    // not own it.
    for (const qint64 rowId : std::as_const(s.storedRowIds)) {
        storedId.bind(1, rowId);
        if (storedId.step() != SqliteStatement::Step::Row)
            return failed(QStringLiteral("%1: %2").arg(s.storePath, s.db.lastError()));
        const QString id = storedId.columnText(0);
        storedId.reset();
        link.bind(1, importId);
        link.bind(2, id);
        const bool linked = link.step() == SqliteStatement::Step::Done;
        link.reset();
        if (!linked)
            return failed(QStringLiteral("%1: %2").arg(s.storePath, s.db.lastError()));
    }
    if (!insertedTrigger.isEmpty()) {
        SqliteStatement count = s.db.prepare("UPDATE changes SET counter = counter + ?1");
        count.bind(1, qint64(n));
        // The counter is moved once by the number of rows inserted, then the trigger is recreated
        // from its saved SQL.
        if (count.step() != SqliteStatement::Step::Done || !s.db.exec(insertedTrigger.constData()))
            return failed(QStringLiteral("%1: %2").arg(s.storePath, s.db.lastError()));
    }
    if (s.isCancelled())
        return failed(QStringLiteral("cancelled; nothing was imported"));
    range.bind(1, importId);
    range.bind(2, firstLink);
    if (range.step() != SqliteStatement::Step::Done)
        return failed(QStringLiteral("%1: %2").arg(s.storePath, s.db.lastError()));
    // Statements are released before committing.
    range = {};
    insert.reset();
    link = {};
    storedId = {};
    record = {};
    if (!s.db.commit())
        return failed(QStringLiteral("%1: %2").arg(s.storePath, s.db.lastError()));
    // A commit cannot be repeated on the same plan.
    s.planned = false;
    s.report(1.0, QStringLiteral("Done"));
    return importId;
}

QString Importer::lastError() const
{
    return d->lastError;
}

std::optional<QList<ImportHistoryEntry>> Importer::history()
{
    SqliteStatement select
        = d->db.prepare("SELECT id, fileName, format, importedAt, added, merged, duplicates, "
                        "skipped, undoneAt FROM imports ORDER BY id");
    QList<ImportHistoryEntry> list;
    SqliteStatement::Step step;
    while ((step = select.step()) == SqliteStatement::Step::Row) {
        ImportHistoryEntry e;
        e.id = select.columnInt64(0);
        e.fileName = select.columnText(1);
        e.format = select.columnText(2);
        // importedAt and undoneAt are stored in seconds and read back as UTC milliseconds.
        e.importedAt = QDateTime::fromMSecsSinceEpoch(std::llround(select.columnDouble(3) * 1000), Qt::UTC);
        e.added = select.columnInt64(4);
        e.merged = select.columnInt64(5);
        e.duplicates = select.columnInt64(6);
        e.skipped = select.columnInt64(7);
        if (!select.isNull(8))
            e.undoneAt = QDateTime::fromMSecsSinceEpoch(std::llround(select.columnDouble(8) * 1000), Qt::UTC);
        list.append(e);
    }
    if (step != SqliteStatement::Step::Done) {
        d->fail(QStringLiteral("%1: %2").arg(d->storePath, d->db.lastError()));
        return std::nullopt;
    }
    return list;
}

std::optional<ImportUndoResult> Importer::undo(qint64 id)
{
    Impl &s = *d;
    auto failed = [&](const QString &message) -> std::optional<ImportUndoResult> {
        s.db.rollback();
        s.fail(message);
        return std::nullopt;
    };
    // The whole undo runs in one transaction, and every failure rolls it back.
    if (!s.db.begin()) {
        s.fail(QStringLiteral("%1: %2").arg(s.storePath, s.db.lastError()));
        return std::nullopt;
    }
    SqliteStatement which
        = s.db.prepare("SELECT undoneAt, firstLink, lastLink, idPrefix, added FROM imports WHERE id = ?1");
    which.bind(1, id);
    const SqliteStatement::Step found = which.step();
    if (found == SqliteStatement::Step::Error)
        return failed(s.db.lastError());
    if (found == SqliteStatement::Step::Done)
        return failed(QStringLiteral("there is no import %1").arg(id));
    // An import can only be undone once.
    if (!which.isNull(0))
        return failed(QStringLiteral("import %1 was undone already").arg(id));
    const qint64 firstLink = which.columnInt64(1);
    const qint64 lastLink = which.columnInt64(2);
    const std::optional<QString> idPrefix = which.columnOptionalText(3);
    const qint64 addedCount = which.columnInt64(4);
    which = {};

    // What the import owns: the readings it added (by their ids' shared start; imports recorded
    // before that have a row each) and those it took over from an earlier import undone since.
    QStringList owned;
    qint64 ownedByRange = 0;
    if (idPrefix) {
        // The BETWEEN bounds let the id index find the range, and the substr test keeps only ids
        // whose first 24 characters are exactly this prefix.
        SqliteStatement added
            = s.db.prepare("SELECT id FROM readings WHERE id BETWEEN ?1 || '000000000000' AND ?1 || "
                           "'FFFFFFFFFFFF' AND substr(id, 1, 24) = ?1");
        added.bind(1, *idPrefix);
        SqliteStatement::Step step;
        while ((step = added.step()) == SqliteStatement::Step::Row)
            owned.append(added.columnText(0));
        if (step != SqliteStatement::Step::Done)
            return failed(s.db.lastError());
        ownedByRange = owned.size();
    }
    {
        // Links in this import's own rowid range with added = 1: readings taken over from an
        // earlier import undone since.
        SqliteStatement added = s.db.prepare("SELECT readingId FROM import_readings WHERE rowid BETWEEN ?2 "
                                             "AND ?3 AND importId = ?1 AND added = 1");
        added.bind(1, id);
        added.bind(2, firstLink);
        added.bind(3, lastLink);
        SqliteStatement::Step step;
        while ((step = added.step()) == SqliteStatement::Step::Row)
            owned.append(added.columnText(0));
        if (step != SqliteStatement::Step::Done)
            return failed(s.db.lastError());
    }
    // A later import that found the reading already stored keeps it, and now owns it.
    SqliteStatement heir
        = s.db.prepare("SELECT r.rowid FROM import_readings r JOIN imports i ON i.id = r.importId "
                       "WHERE r.readingId = ?1 AND r.added = 0 AND r.importId <> ?2 AND i.undoneAt IS NULL "
                       "ORDER BY r.importId LIMIT 1");
    // heir finds the earliest import, still in force, that found the reading already stored; it
    // then owns the reading (added = 1) and the reading stays. For an import with an id prefix,
    // missing starts as the recorded count minus the readings still found.
    SqliteStatement own = s.db.prepare("UPDATE import_readings SET added = 1 WHERE rowid = ?1");
    SqliteStatement remove = s.db.prepare("DELETE FROM readings WHERE id = ?1");
    if (!heir.isValid() || !own.isValid() || !remove.isValid())
        return failed(s.db.lastError());
    ImportUndoResult result;
    // Readings of the range were found by their ids: only those deleted by hand are missing.
    if (idPrefix)
        result.missing = std::max<qint64>(0, addedCount - ownedByRange);
    for (const QString &readingId : std::as_const(owned)) {
        heir.bind(1, readingId);
        heir.bind(2, id);
        const SqliteStatement::Step h = heir.step();
        if (h == SqliteStatement::Step::Error)
            return failed(s.db.lastError());
        if (h == SqliteStatement::Step::Row) {
            own.bind(1, heir.columnInt64(0));
            heir.reset();
            if (own.step() != SqliteStatement::Step::Done)
                return failed(s.db.lastError());
            own.reset();
            ++result.kept;
            continue;
        }
        heir.reset();
        remove.bind(1, readingId);
        if (remove.step() != SqliteStatement::Step::Done)
            return failed(s.db.lastError());
        remove.reset();
        // A delete that changed no row means the reading was already gone, so it counts as
        // missing.
        const int changed = sqlite3_changes(s.db.handle());
        (changed > 0 ? result.removed : result.missing) += 1;
    }
    // This import's links are dropped, including the ones for readings it only found.
    SqliteStatement forget
        = s.db.prepare("DELETE FROM import_readings WHERE rowid BETWEEN ?2 AND ?3 AND importId = ?1");
    forget.bind(1, id);
    forget.bind(2, firstLink);
    forget.bind(3, lastLink);
    if (forget.step() != SqliteStatement::Step::Done)
        return failed(s.db.lastError());
    forget = {};
    // The import record stays, marked with the time it was undone.
    SqliteStatement mark = s.db.prepare("UPDATE imports SET undoneAt = ?2 WHERE id = ?1");
    mark.bind(1, id);
    mark.bind(2, double(QDateTime::currentMSecsSinceEpoch()) / 1000.0);
    if (mark.step() != SqliteStatement::Step::Done)
        return failed(s.db.lastError());
    mark = {};
    heir = {};
    own = {};
    remove = {};
    if (!s.db.commit())
        return failed(s.db.lastError());
    return result;
}

QString dateOrderName(DateOrder order)
{
    switch (order) {
    case DateOrder::dmy:
        return QStringLiteral("dmy");
    case DateOrder::mdy:
        return QStringLiteral("mdy");
    case DateOrder::ymd:
        break;
    }
    // ymd, and any value outside the enum, read as "ymd".
    return QStringLiteral("ymd");
}

std::optional<DateOrder> dateOrderFromName(const QString &name)
{
    // The inverse of dateOrderName(); an unknown name gives nullopt.
    for (const DateOrder o : { DateOrder::dmy, DateOrder::mdy, DateOrder::ymd }) {
        if (name == dateOrderName(o))
            return o;
    }
    return std::nullopt;
}
