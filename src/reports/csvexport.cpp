/*
 * Turns glucose readings into CSV bytes and hands them to ExportFiles to write. CsvWriter builds
 * the header and rows in one buffer and passes it to the sink each time it grows past the chunk
 * size. It remembers the locale-formatted date of the last local day and the time text of each
 * minute of the day, so the formatters seldom run. exportCSV writes a selection as given;
 * exportAllCSV first puts the rows newest first, copying and sorting only when they are not.
 */
#include "reports/csvexport.h"

#include "data/formulaguard.h"
#include "data/numbertext.h"
#include "reports/exportfiles.h"

#include <algorithm>
#include <cmath>

namespace {

// Flush threshold; write reserves 4096 bytes more, which leaves room for the row that crosses it.
constexpr qsizetype chunkSize = 256 * 1024;

bool needsQuotes(const QString &text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u',' || u == u'"' || u == u'\r' || u == u'\n')
            return true;
    }
    return false;
}

// Equal timestamps count as ordered, so dates 3, 3, 1 pass and need no copy.
bool isNewestFirst(std::span<const GlucoseReading> readings)
{
    return std::is_sorted(
        readings.begin(), readings.end(), [](const GlucoseReading &a, const GlucoseReading &b) {
            return a.date.toMSecsSinceEpoch() > b.date.toMSecsSinceEpoch();
        });
}

} // namespace

QList<GlucoseReading> reportReadings(
    const QList<GlucoseReading> &newestFirst, int days, const CalendarService &calendar)
{
    const std::span<const GlucoseReading> selection = reportSelection(newestFirst, days, calendar);
    return QList<GlucoseReading>(selection.begin(), selection.end());
}

std::span<const GlucoseReading> reportSelection(
    std::span<const GlucoseReading> newestFirst, int days, const CalendarService &calendar)
{
    return readingsOfLastDays(newestFirst, days, calendar);
}

CsvWriter::CsvWriter(GlucoseUnit unit, const CalendarService &calendar)
    : m_unit(unit)
    , m_dateFormat(calendar.formatter(QStringLiteral("yMMd")))
    , m_timeFormat(calendar.formatter(QStringLiteral("jm")))
    , m_clock(calendar.timeZone())
    , m_cachedDay(std::numeric_limits<qint64>::min())
{
    // Each label is encoded once here, so a row appends ready bytes indexed by the context's
    // value.
    for (const MealContext meal : allMealContexts)
        m_mealLabels[size_t(meal)] = fileLabel(meal).toUtf8();
}

QByteArray CsvWriter::header() const
{
    return "Date,Time,Value (" + fileLabel(m_unit).toUtf8() + "),Context,Carbs,Insulin,Medication,Notes\n";
}

// The local day and minute come from Qt's zone data and key the caches; the texts themselves come
// from ICU for the first reading seen in that day or minute.
const QByteArray &CsvWriter::dateText(const GlucoseReading &reading, qint64 localSeconds)
{
    // Floor division, so times before 1970 land on the right day: -1 gives -((1 + 86399) / 86400)
    // = -1, where truncation would give 0.
    const qint64 day = localSeconds >= 0 ? localSeconds / 86400 : -((-localSeconds + 86399) / 86400);
    // Only the last day is kept: rows in date order hit it, and a reading from another day formats
    // again.
    if (day != m_cachedDay) {
        m_cachedDay = day;
        m_cachedDate = m_dateFormat.format(reading.date).toUtf8();
    }
    return m_cachedDate;
}

const QByteArray &CsvWriter::timeText(const GlucoseReading &reading, qint64 localSeconds)
{
    // The double modulo keeps negative seconds in 0..86399: -60 gives 86340, minute slot 1439.
    const qint64 secondOfDay = ((localSeconds % 86400) + 86400) % 86400;
    QByteArray &text = m_times[size_t(secondOfDay / 60)];
    // A null slot has not been formatted yet; slots fill on first use and stay for the writer's
    // lifetime.
    if (text.isNull())
        text = m_timeFormat.format(reading.date).toUtf8();
    return text;
}

void CsvWriter::appendField(QByteArray &out, const QString &text)
{
    if (!needsQuotes(text)) {
        out += text.toUtf8();
        return;
    }
    out += '"';
    QString escaped = text;
    escaped.replace(QLatin1Char('"'), QLatin1String("\"\""));
    out += escaped.toUtf8();
    out += '"';
}

QString CsvWriter::guardFormula(const QString &text)
{
    return FormulaGuard::guard(text);
}

QString CsvWriter::unguardFormula(const QString &cell)
{
    return FormulaGuard::unguard(cell);
}

void CsvWriter::appendNumber(QByteArray &out, const std::optional<double> &value)
{
    // A value that is not finite has no meaningful text and stays an empty field.
    if (value && std::isfinite(*value))
        out += NumberText::shortestWithFraction(*value);
}

void CsvWriter::appendRow(QByteArray &out, const GlucoseReading &reading)
{
    const qint64 local = m_clock.localSeconds(reading.date);
    out += dateText(reading, local);
    out += ',';
    out += timeText(reading, local);
    out += ',';
    out += formatGlucose(reading.valueMgdl, m_unit, false).toLatin1();
    out += ',';
    if (const std::optional<MealContext> meal = reading.mealContext())
        out += m_mealLabels[size_t(*meal)];
    out += ',';
    appendNumber(out, reading.carbs);
    out += ',';
    appendNumber(out, reading.insulin);
    out += ',';
    if (reading.medication)
        appendField(out, guardFormula(*reading.medication));
    out += ',';
    if (reading.notes) {
        QString notes = *reading.notes;
        // After this a comma in notes no longer forces quoting; quotes, CR and LF still do.
        notes.replace(QLatin1Char(','), QLatin1Char(';'));
        appendField(out, guardFormula(notes));
    }
    out += '\n';
}

void CsvWriter::write(std::span<const GlucoseReading> readings, const AtomicFile::Sink &sink)
{
    QByteArray chunk;
    chunk.reserve(chunkSize + 4096);
    chunk += header();
    for (const GlucoseReading &reading : readings) {
        appendRow(chunk, reading);
        // Checked after each row, so every chunk but the last is at least chunkSize.
        if (chunk.size() >= chunkSize) {
            // A failing sink ends the write at once, and the remaining rows are never formatted.
            if (!sink(chunk.constData(), chunk.size()))
                return;
            // resize(0) keeps the reserved capacity, which clear() would release.
            chunk.resize(0);
        }
    }
    // The result of this last call is not checked; with no readings only the header reaches the
    // sink.
    if (!chunk.isEmpty())
        sink(chunk.constData(), chunk.size());
}

QByteArray CsvWriter::text(std::span<const GlucoseReading> readings)
{
    QByteArray out;
    // This sink never fails, so the result always holds the header and every row.
    write(readings, [&out](const char *data, qsizetype size) {
        out.append(data, size);
        return true;
    });
    return out;
}

QString exportCSV(std::span<const GlucoseReading> selection, GlucoseUnit unit,
    const CalendarService &calendar, bool *written, QString *error)
{
    CsvWriter writer(unit, calendar);
    return ExportFiles::write(
        QString::fromLatin1(ExportFiles::reportCsvName),
        [&](const AtomicFile::Sink &sink) { writer.write(selection, sink); }, written, error);
}

QString exportAllCSV(std::span<const GlucoseReading> readings, GlucoseUnit unit,
    const CalendarService &calendar, bool *written, QString *error)
{
    QList<GlucoseReading> sorted;
    std::span<const GlucoseReading> rows = readings;
    // Input already newest first is used in place; otherwise the stable sort keeps the input order
    // among equal timestamps. sorted must outlive rows, which points into it.
    if (!isNewestFirst(readings)) {
        sorted = QList<GlucoseReading>(readings.begin(), readings.end());
        std::stable_sort(sorted.begin(), sorted.end(), [](const GlucoseReading &a, const GlucoseReading &b) {
            return a.date.toMSecsSinceEpoch() > b.date.toMSecsSinceEpoch();
        });
        rows = sorted;
    }
    CsvWriter writer(unit, calendar);
    return ExportFiles::write(
        QString::fromLatin1(ExportFiles::allDataCsvName),
        [&](const AtomicFile::Sink &sink) { writer.write(rows, sink); }, written, error);
}
