#pragma once

#include "data/glucose.h"
#include "data/glucosereading.h"
#include "insights/insightsengine.h"
#include "platform/atomicfile.h"
#include "platform/calendarservice.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <array>
#include <span>

// The report selection: readings dated at or after now minus `days` calendar days (no upper
// bound), newest first. The input must be newest first, as ReadingsModel::readings() is.
[[nodiscard]] QList<GlucoseReading> reportReadings(
    const QList<GlucoseReading> &newestFirst, int days, const CalendarService &calendar);
// The same selection without a copy: a prefix of the input.
[[nodiscard]] std::span<const GlucoseReading> reportSelection(
    std::span<const GlucoseReading> newestFirst, int days, const CalendarService &calendar);

// Formats the rows of both CSV files. The date ("yMMd") and time ("jm") texts come from ICU once
// per local day and once per minute of the day; everything else is built without the locale.
//
// Fields holding a comma, a double quote, a CR or a LF are enclosed in double quotes with inner
// quotes doubled (RFC 4180), so free text can never shift or split a row; every other field is
// written as it is. Commas in notes become semicolons first.
//
// Medication and notes may come from files the user did not write (imports): a cell that begins
// with =, +, -, @, TAB or CR would be taken for a formula by a spreadsheet, so it gets an
// apostrophe in front (guardFormula), as does one that begins with apostrophes followed by one
// of those, so that reading our own file back (unguardFormula) gives exactly the stored text.
class CsvWriter
{
public:
    CsvWriter(GlucoseUnit unit, const CalendarService &calendar);

    [[nodiscard]] QByteArray header() const;
    void appendRow(QByteArray &out, const GlucoseReading &reading);
    // Header plus every row, streamed through `sink` in large chunks; stops when the sink fails.
    void write(std::span<const GlucoseReading> readings, const AtomicFile::Sink &sink);
    // Header plus every row in memory.
    [[nodiscard]] QByteArray text(std::span<const GlucoseReading> readings);

    static void appendField(QByteArray &out, const QString &text);
    // The free text of a cell as written: with one apostrophe in front where a spreadsheet
    // could take it for a formula (see above); otherwise unchanged.
    [[nodiscard]] static QString guardFormula(const QString &text);
    // The inverse, for reading our own files back: removes exactly the apostrophe guardFormula
    // added, and nothing from any other text.
    [[nodiscard]] static QString unguardFormula(const QString &cell);

private:
    const QByteArray &dateText(const GlucoseReading &reading, qint64 localSeconds);
    const QByteArray &timeText(const GlucoseReading &reading, qint64 localSeconds);
    void appendNumber(QByteArray &out, const std::optional<double> &value);

    GlucoseUnit m_unit;
    SkeletonFormatter m_dateFormat;
    SkeletonFormatter m_timeFormat;
    LocalClock m_clock;
    qint64 m_cachedDay;
    QByteArray m_cachedDate;
    std::array<QByteArray, 1440> m_times;
    std::array<QByteArray, 6> m_mealLabels;
};

// Writes "Tivanel-Report.csv" (the report selection) or "Tivanel-AllData.csv" (every reading) into
// the private temporary directory and returns its location, also when the write failed (then
// `written` is false, `error` says why, and no partial file is left; an older file of that name
// stays as it was).
QString exportCSV(std::span<const GlucoseReading> selection, GlucoseUnit unit,
    const CalendarService &calendar, bool *written = nullptr, QString *error = nullptr);
// Sorts newest first when the input is not already in that order.
QString exportAllCSV(std::span<const GlucoseReading> readings, GlucoseUnit unit,
    const CalendarService &calendar, bool *written = nullptr, QString *error = nullptr);
