#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>
#include <functional>
#include <optional>

// What the readers of other programs' exports produce, and what an import reports back.

// The order of day and month in dates written with both as numbers.
enum class DateOrder { dmy, mdy, ymd };
[[nodiscard]] QString dateOrderName(DateOrder order);
[[nodiscard]] std::optional<DateOrder> dateOrderFromName(const QString &name);

// A time as the file writes it: either an exact moment (a zone or offset was given) or a wall time
// of the place the device was in, whose day and month may still be in question.
struct ImportTime {
    qint64 utcMsecs = 0; // when exact
    // A wall time: the two numbers of a date whose order the file does not say are kept as written
    // (`first`, `second`) until the order is decided for the whole file; with `orderKnown` they
    // are month and day.
    qint16 year = 0;
    qint16 msec = 0;
    qint8 first = 0;
    qint8 second = 0;
    qint8 hour = 0;
    qint8 minute = 0;
    qint8 sec = 0;
    bool exact = false;
    bool orderKnown = false;

    [[nodiscard]] static ImportTime exactMsecs(qint64 msecs)
    {
        ImportTime t;
        t.exact = true;
        t.utcMsecs = msecs;
        return t;
    }
    // A wall time whose date is known to be year-month-day.
    [[nodiscard]] static ImportTime wall(int year, int month, int day, int hour, int minute, int sec = 0)
    {
        ImportTime t;
        t.year = qint16(year);
        t.first = qint8(month);
        t.second = qint8(day);
        t.orderKnown = true;
        t.hour = qint8(hour);
        t.minute = qint8(minute);
        t.sec = qint8(sec);
        return t;
    }
    // The wall time's fields (as written) as one sortable number, or the exact moment.
    [[nodiscard]] qint64 key() const
    {
        if (exact)
            return utcMsecs;
        return ((((qint64(year) * 100 + first) * 100 + second) * 100 + hour) * 100 + minute) * 100000
            + qint64(sec) * 1000 + msec;
    }
    friend bool operator==(const ImportTime &, const ImportTime &) = default;
};

// What an event row (carbs, insulin, a note) or a reading beyond its value carries. Kept apart
// from the records, as most rows of a sensor's file carry nothing but a value.
struct ImportExtras {
    std::optional<QString> mealContextRaw;
    std::optional<double> carbs;
    std::optional<double> insulin;
    std::optional<QString> medication;
    std::optional<QString> notes;
    friend bool operator==(const ImportExtras &, const ImportExtras &) = default;
};

// One row of a file, as its reader understood it.
struct ImportRecord {
    enum class Kind : quint8 { Reading, Event };
    ImportTime time;
    qint64 line = 0; // 1-based line where the row starts
    double valueMgdl = 0; // readings
    qint32 extras = -1; // index into the file's extras, or none
    quint16 stream = 0; // index into the file's names of row kinds ("EGV", "Scan", "sgv", ...)
    Kind kind = Kind::Reading;
};

struct SkippedRow {
    qint64 line = 0;
    QString reason;
};

// Counts per kind of row, as the summary shows them.
struct ImportCounts {
    qint64 readings = 0; // rows read as readings (before duplicates)
    qint64 events = 0; // carbs, insulin and notes rows
    qint64 added = 0; // new readings
    qint64 merged = 0; // events joined to a new reading
    qint64 duplicates = 0; // readings (and their events) already stored, and identical rows
    qint64 skipped = 0;
};

// Progress: a fraction from 0 to 1 and what is being done. Called from the working thread.
using ImportProgress = std::function<void(double fraction, const QString &stage)>;

// The choices a person can make about a file: its zone for wall times, the day/month order.
struct ImportChoices {
    QTimeZone zone = QTimeZone::systemTimeZone();
    std::optional<DateOrder> dateOrder; // none: as decided from the file
};
