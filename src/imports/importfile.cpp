/*
 * Turns one exported file of glucose data into an ImportFile: a flat list of reading and event
 * records, the rows skipped and why, the stream names seen, the glucose unit and hints about the
 * file's day/month order. readImportFile and readImportData hand a device to readDevice, which
 * reads the first twelve lines, picks a format with detectImportFormat unless the caller named
 * one, rewinds the device and runs that format's reader. Every reader shares one Reader context,
 * which counts rows, reports progress on the first half of the scale, caps the record count and
 * appends records through ImportFile::stream and addExtras. A row that cannot be used becomes a
 * skip note instead of failing the read; only stream or structure errors, or a file that yields no
 * record at all, make the read fail.
 */
#include "imports/importfile.h"

#include "data/formulaguard.h"
#include "data/numbertext.h"
#include "imports/csvrecords.h"
#include "imports/jsonobjects.h"

#include <QBuffer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <cmath>

namespace {

// The skip list keeps at most this many entries; ImportFile::skip still counts every skip, so the
// count can exceed the listed rows.
constexpr qsizetype maxSkippedListed = 100;
// More rows than five years of one-minute readings are no export we know.
constexpr qsizetype maxRecords = 20'000'000;

// ---- texts ----------------------------------------------------------------------------------------

QString clean(QString text)
{
    // Swaps the two listed code points and tabs for a plain space, so cells separated by those
    // characters still match the plain-space patterns below.
    for (QChar &c : text) {
        if (c == QChar(0x202F) || c == QChar(0x00A0) || c == QLatin1Char('\t'))
            c = QLatin1Char(' ');
    }
    // Trimming comes after the swap, so the substituted spaces are also removed at both ends.
    return text.trimmed();
}

// A number as exports write it: a full stop or (where no full stop is) a decimal comma.
std::optional<double> number(const QString &raw)
{
    // Blank or whitespace-only text gives nullopt, so an empty cell reads as "no value" and never
    // as zero.
    QString text = clean(raw);
    if (text.isEmpty())
        return std::nullopt;
    // A single comma with no full stop is taken as a decimal comma: "5,4" becomes "5.4". Text with
    // both marks, or with two commas such as "1,234,5", keeps its commas and is left to
    // NumberText::parse as written.
    if (text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('.'))
        && text.count(QLatin1Char(',')) == 1)
        text.replace(QLatin1Char(','), QLatin1Char('.'));
    // Any text containing "0x", in either case and at any position, gives nullopt before parsing.
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)
        || text.contains(QLatin1String("0x"), Qt::CaseInsensitive))
        return std::nullopt;
    // Everything else, including the dot-converted text, is accepted or refused by
    // NumberText::parse.
    return NumberText::parse(text);
}

// Trims the raw text and gives nullopt for blank cells, so optional notes and descriptions never
// store an empty string.
std::optional<QString> optionalText(const QString &raw)
{
    const QString text = raw.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

// Reads `count` decimal digits from position `from` as one value, or -1 at the first non-digit.
// Example: digits("2024-03", 5, 2) reads '0' and '3' and returns 3. The caller must make sure the
// range lies inside the text.
int digits(QStringView text, qsizetype from, qsizetype count)
{
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

// "3:07 PM", "15:07", "09:42:20 AM", "8:05:00.123"; false when it is none of them.
bool parseTime(const QString &raw, ImportTime &t, bool *twelveHour = nullptr)
{
    // Hour of one or two digits, a two-digit minute, optional seconds with an optional fraction of
    // up to nine digits after '.' or ',', then an optional AM/PM marker with optional dots
    // ("p.m."). \A and \z make the pattern cover the whole cleaned text.
    static const QRegularExpression re(QStringLiteral(
        "\\A(\\d{1,2}):(\\d{2})(?::(\\d{2})(?:[.,](\\d{1,9}))?)?\\s*(?:([AaPp])\\.?\\s*[Mm]\\.?)?\\z"));
    const QRegularExpressionMatch m = re.match(clean(raw));
    if (!m.hasMatch())
        return false;
    int hour = m.capturedView(1).toInt();
    const int minute = m.capturedView(2).toInt();
    const int sec = m.capturedView(3).isEmpty() ? 0 : m.capturedView(3).toInt();
    // The fraction becomes milliseconds from its first three digits, padded on the right: ".5"
    // gives "500", ".123456" gives 123.
    const int msec
        = m.capturedView(4).isEmpty() ? 0 : m.captured(4).left(3).leftJustified(3, QLatin1Char('0')).toInt();
    if (!m.capturedView(5).isEmpty()) {
        // With an AM/PM marker the hour must be 1 to 12; "13:00 PM" is refused.
        if (hour < 1 || hour > 12)
            return false;
        const bool pm = m.capturedView(5).compare(QLatin1String("p"), Qt::CaseInsensitive) == 0;
        // hour % 12 turns 12 AM into 0 and keeps 12 PM at 12: "12:30 AM" gives 0, "12:30 PM" gives
        // 12, "3:07 PM" gives 15.
        hour = hour % 12 + (pm ? 12 : 0);
        // The flag is only ever set, never cleared, so a caller can pass the same flag over many
        // rows.
        if (twelveHour)
            *twelveHour = true;
    }
    // A seconds field of 60 passes this check and is stored as 59 below; hour and minute get their
    // usual bounds.
    if (hour > 23 || minute > 59 || sec > 60)
        return false;
    t.hour = qint8(hour);
    t.minute = qint8(minute);
    t.sec = qint8(std::min(sec, 59));
    t.msec = qint16(msec);
    return true;
}

int monthFromName(QStringView name)
{
    static const char *const names[]
        = { "jan", "feb", "mar", "apr", "may", "jun", "jul", "aug", "sep", "oct", "nov", "dec" };
    if (name.size() < 3)
        return 0;
    const QString start = name.left(3).toString().toLower();
    for (int i = 0; i < 12; ++i) {
        if (start == QLatin1String(names[i]))
            return i + 1;
    }
    return 0;
}

// A date, alone or followed by a time: ISO 8601 (a zone or offset makes it exact), year first
// with / or ., day and month first in either order (kept as written), or a month's English name.
bool parseDateTime(const QString &raw, ImportTime &t, bool *twelveHour = nullptr)
{
    // Every branch below reads the cleaned text, so odd spaces and tabs never block a pattern.
    const QString text = clean(raw);
    // Resetting t first means a failed or partial parse leaves no field from the value read
    // before.
    t = ImportTime();
    // The common shape first, without a pattern: 2024-03-01T08:05:00 (or a space for the T).
    if (text.size() == 19 && text.at(4) == QLatin1Char('-') && text.at(7) == QLatin1Char('-')
        && (text.at(10) == QLatin1Char('T') || text.at(10) == QLatin1Char(' '))
        && text.at(13) == QLatin1Char(':') && text.at(16) == QLatin1Char(':')) {
        // Fixed positions are read directly; digits() returning -1 for a letter makes the whole
        // value fail. Hour, minute and second are bounded here; the date fields go to
        // ImportTime::wall as read.
        const int y = digits(text, 0, 4), mo = digits(text, 5, 2), d = digits(text, 8, 2);
        const int h = digits(text, 11, 2), mi = digits(text, 14, 2), s = digits(text, 17, 2);
        if (y < 0 || mo < 0 || d < 0 || h < 0 || mi < 0 || s < 0 || h > 23 || mi > 59 || s > 59)
            return false;
        t = ImportTime::wall(y, mo, d, h, mi, s);
        return true;
    }
    // Year-month-day with one- or two-digit month and day, an optional time after 'T' or spaces
    // with an optional fraction, and an optional suffix: Z, ±hh, ±hhmm or ±hh:mm.
    static const QRegularExpression iso(QStringLiteral(
        "\\A(\\d{4})-(\\d{1,2})-(\\d{1,2})(?:[T ]+(\\d{1,2}):(\\d{2})(?::(\\d{2})(?:[.,](\\d{1,9}))?)?)?"
        "\\s*(Z|z|[+-]\\d{2}(?::?\\d{2})?)?\\z"));
    QRegularExpressionMatch m = iso.match(text);
    if (m.hasMatch()) {
        const int y = m.capturedView(1).toInt(), mo = m.capturedView(2).toInt(),
                  d = m.capturedView(3).toInt();
        const int h = m.capturedView(4).toInt(), mi = m.capturedView(5).toInt(),
                  s = m.capturedView(6).toInt();
        const int ms = m.capturedView(7).isEmpty()
            ? 0
            : m.captured(7).left(3).leftJustified(3, QLatin1Char('0')).toInt();
        // As in parseTime, a seconds value of 60 passes and is clamped to 59 where it is stored.
        if (h > 23 || mi > 59 || s > 60)
            return false;
        // A zone or offset suffix makes the moment exact: the fields are read as UTC and the
        // offset is then taken away. Example: "2024-03-01T08:05:00+01:00" becomes 07:05 UTC.
        if (!m.capturedView(8).isEmpty()) {
            // QDateTime needs a valid date, so an impossible date such as month 13 fails on this
            // path.
            const QDate date(y, mo, d);
            if (!date.isValid())
                return false;
            QString zone = m.captured(8);
            int offsetSeconds = 0;
            if (zone.compare(QLatin1String("z"), Qt::CaseInsensitive) != 0) {
                // "+05:30" becomes "+0530"; the hours come from characters 1 and 2, the minutes
                // from 3 and 4 when present, else 0.
                zone.remove(QLatin1Char(':'));
                const int sign = zone.startsWith(QLatin1Char('-')) ? -1 : 1;
                const int hh = zone.mid(1, 2).toInt();
                const int mm = zone.size() > 3 ? zone.mid(3, 2).toInt() : 0;
                // Offsets of more than 18 hours, or with a minute part above 59, make the value
                // fail.
                if (hh > 18 || mm > 59)
                    return false;
                offsetSeconds = sign * (hh * 3600 + mm * 60);
            }
            const QDateTime utc(date, QTime(h, mi, std::min(s, 59), ms), Qt::UTC);
            // UTC is the local reading minus its offset: for "-05:00", offsetSeconds is -18000 and
            // five hours are added.
            t = ImportTime::exactMsecs(utc.toMSecsSinceEpoch() - qint64(offsetSeconds) * 1000);
            return true;
        }
        // Without a suffix the value stays a wall time, not exact; the milliseconds are set
        // afterwards because wall() is given whole seconds only.
        t = ImportTime::wall(y, mo, d, h, mi, std::min(s, 59));
        t.msec = qint16(ms);
        return true;
    }
    // "2024/03/01" or "2024.03.01": the back-reference \2 makes the second separator match the
    // first, and anything after a space, 'T' or comma must read as a time.
    static const QRegularExpression yearFirst(
        QStringLiteral("\\A(\\d{4})([/.])(\\d{1,2})\\2(\\d{1,2})(?:[ T,]+(.*))?\\z"));
    m = yearFirst.match(text);
    if (m.hasMatch()) {
        // The date is set at 0:00 first; parseTime then overwrites only the clock fields of the
        // same t.
        t = ImportTime::wall(
            m.capturedView(1).toInt(), m.capturedView(3).toInt(), m.capturedView(4).toInt(), 0, 0);
        // A date alone is accepted at midnight, while a trailing part that is not a time makes the
        // whole value fail.
        return m.capturedView(5).isEmpty() || parseTime(m.captured(5), t, twelveHour);
    }
    // Two one- or two-digit fields and a year, joined by one repeated separator ('-', '/' or '.'),
    // with an optional space after each separator.
    static const QRegularExpression numeric(
        QStringLiteral("\\A(\\d{1,2})([-/.])\\s?(\\d{1,2})\\2\\s?(\\d{4}|\\d{2})(?:[ T,]+(.*))?\\z"));
    m = numeric.match(text);
    if (m.hasMatch()) {
        int year = m.capturedView(4).toInt();
        // A two-digit year is read in the 2000s: "07.08.17" gives 2017.
        if (m.capturedView(4).size() == 2)
            year += 2000;
        t.year = qint16(year);
        // The two fields are kept in the order written and orderKnown is cleared, so which one is
        // the day stays open; "07.08.2017" stores first 7 and second 8.
        t.first = qint8(m.capturedView(1).toInt());
        t.second = qint8(m.capturedView(3).toInt());
        t.orderKnown = false;
        return m.capturedView(5).isEmpty() || parseTime(m.captured(5), t, twelveHour);
    }
    // "Mar 1, 2024", "March 1 2024 3:07 PM": a name of three or more letters, an optional dot, the
    // day, an optional comma and the year.
    static const QRegularExpression named(
        QStringLiteral("\\A([A-Za-z]{3,})\\.?\\s+(\\d{1,2}),?\\s+(\\d{4})(?:[ T,]+(.*))?\\z"));
    m = named.match(text);
    if (m.hasMatch()) {
        const int month = monthFromName(m.capturedView(1));
        // Only the first three letters are compared, so an unknown name such as "Foo 1 2024" fails
        // here, not in the pattern.
        if (month == 0)
            return false;
        t = ImportTime::wall(m.capturedView(3).toInt(), month, m.capturedView(2).toInt(), 0, 0);
        return m.capturedView(4).isEmpty() || parseTime(m.captured(4), t, twelveHour);
    }
    // Text matching no shape is refused; the caller records the skip.
    return false;
}

// ---- columns --------------------------------------------------------------------------------------

struct Header {
    QStringList names;

    // The first column whose name starts with one of `prefixes` (case-blind); -1 for none.
    int find(std::initializer_list<const char *> prefixes) const
    {
        // Prefixes are tried in the order given, and each against every column, so an earlier
        // prefix wins over an earlier column: with { "Device Timestamp", "Time" }, a "Device
        // Timestamp" column is taken even when a "Time" column comes first.
        for (const char *prefix : prefixes) {
            for (int i = 0; i < names.size(); ++i) {
                if (names.at(i).startsWith(QLatin1String(prefix), Qt::CaseInsensitive))
                    return i;
            }
        }
        return -1;
    }
};

QString field(const QStringList &fields, int column)
{
    // A column of -1 or one past the row's end gives an empty string, so a missing column or a
    // short row reads as an empty cell instead of failing.
    return column >= 0 && column < fields.size() ? fields.at(column) : QString();
}

std::optional<GlucoseUnit> unitOfHeader(const QString &name)
{
    // "mmol" is checked before "mg/dl"; a name with neither gives nullopt, and every reader then
    // falls back to mg/dL.
    if (name.contains(QLatin1String("mmol"), Qt::CaseInsensitive))
        return GlucoseUnit::mmolL;
    if (name.contains(QLatin1String("mg/dl"), Qt::CaseInsensitive))
        return GlucoseUnit::mgdL;
    return std::nullopt;
}

// ---- the reading context shared by every reader ----------------------------------------------------

struct Reader {
    // Records, skips and format hints of the file being read all collect here.
    ImportFile &file;
    ImportText &text;
    const ImportProgress &progress;
    // The input's size in bytes, used only for progress; 0 or less turns progress off.
    qint64 size;
    // Counts every row passed to tick(), used only to space out the progress calls.
    qint64 rows = 0;
    // Set by a reader when the file's structure fails; readDevice reports it in place of the
    // partial result.
    QString error;

    // Each reader calls this once per row before using it. Progress is reported every 8192 rows as
    // bytesRead / size scaled to 0..0.5; the cap checks records kept, not rows read, so skipped
    // rows never trip it.
    bool tick()
    {
        if (++rows % 8192 == 0 && progress && size > 0)
            progress(0.5 * double(text.bytesRead()) / double(size), QStringLiteral("Reading"));
        if (file.records.size() >= maxRecords) {
            error = QStringLiteral("the file holds more rows than any export");
            return false;
        }
        return true;
    }

    // Maps the stream name to its index and stores the extras only when they differ from the
    // default, so a plain reading adds nothing to the extras list.
    void reading(
        qint64 line, const QString &stream, const ImportTime &time, double mgdl, ImportExtras extras = {})
    {
        ImportRecord r;
        r.kind = ImportRecord::Kind::Reading;
        r.line = line;
        r.stream = file.stream(stream);
        r.time = time;
        r.valueMgdl = mgdl;
        if (extras != ImportExtras())
            r.extras = file.addExtras(std::move(extras));
        file.records.append(r);
    }

    // An event needs at least one extra: an event row with no carbs, insulin, medication or note
    // is counted as a skip and stores nothing.
    void event(qint64 line, const QString &stream, const ImportTime &time, ImportExtras extras)
    {
        if (extras == ImportExtras()) {
            file.skip(line, QStringLiteral("%1 row without carbs, insulin or a note").arg(stream));
            return;
        }
        ImportRecord r;
        r.kind = ImportRecord::Kind::Event;
        r.line = line;
        r.stream = file.stream(stream);
        r.time = time;
        r.extras = file.addExtras(std::move(extras));
        file.records.append(r);
    }

    // A glucose text: a number in `unit`, or a sensor's text for a value beyond its range.
    bool glucose(const QString &raw, GlucoseUnit unit, double low, double high, qint64 line, double &mgdl,
        ImportExtras &extras)
    {
        // "Low"/"LO" and "High"/"HI" in any case stand for values past the sensor's range: the
        // value becomes one below `low` or one above `high` in mg/dL, whatever `unit` is, and
        // extras.notes is set to say so. Example: with low 40, "LO" stores 39 mg/dL.
        const QString value = clean(raw);
        if (value.compare(QLatin1String("Low"), Qt::CaseInsensitive) == 0
            || value.compare(QLatin1String("LO"), Qt::CaseInsensitive) == 0) {
            mgdl = low - 1;
            extras.notes = QStringLiteral("The sensor reported %1 (below %2 mg/dL)").arg(value).arg(low);
            return true;
        }
        if (value.compare(QLatin1String("High"), Qt::CaseInsensitive) == 0
            || value.compare(QLatin1String("HI"), Qt::CaseInsensitive) == 0) {
            mgdl = high + 1;
            extras.notes = QStringLiteral("The sensor reported %1 (above %2 mg/dL)").arg(value).arg(high);
            return true;
        }
        // Any other text must be a number in `unit`; it is converted by toMgdl, and a non-number
        // is a skip that quotes the cell.
        const std::optional<double> n = number(value);
        if (!n) {
            file.skip(line, QStringLiteral("the glucose value %1 is not a number").arg(quote(value)));
            return false;
        }
        mgdl = toMgdl(unit, *n);
        return true;
    }

    // Long cells are cut to 40 characters inside the quotes, so one odd cell cannot flood a skip
    // reason.
    static QString quote(const QString &text) { return QLatin1Char('"') + text.left(40) + QLatin1Char('"'); }

    // A failed time is a skip, with separate reasons for an empty cell and an unreadable one.
    bool time(const QString &raw, qint64 line, ImportTime &t)
    {
        bool twelve = false;
        if (!parseDateTime(raw, t, &twelve)) {
            file.skip(line,
                raw.trimmed().isEmpty() ? QStringLiteral("no time")
                                        : QStringLiteral("the time %1 does not read").arg(quote(raw)));
            return false;
        }
        // One row with AM/PM marks the whole file as using a 12-hour clock; later rows without it
        // never clear the mark.
        file.twelveHourClock = file.twelveHourClock || twelve;
        return true;
    }
};

// ---- Tivanel's own CSVs ----------------------------------------------------------------------------

std::optional<QString> mealFromLabel(const QString &text)
{
    // An empty label gives nullopt. Otherwise the label may be the file label, the display label
    // or the raw value of a meal context, and the raw value is what is stored; an unknown label
    // gives nullopt.
    if (text.isEmpty())
        return std::nullopt;
    for (const MealContext meal : allMealContexts) {
        if (text == fileLabel(meal) || text == label(meal) || text == rawValue(meal))
            return rawValue(meal);
    }
    return std::nullopt;
}

// Cells the exporter guards against spreadsheet formulas start with an apostrophe: remove it.
std::optional<QString> unguarded(const QString &raw)
{
    // Empty cells give nullopt; any other cell is whatever FormulaGuard::unguard makes of it.
    if (raw.isEmpty())
        return std::nullopt;
    return FormulaGuard::unguard(raw);
}

// A fixed eight-column layout: date, time, value, meal, carbs, insulin, medication, notes. The
// third header cell names the unit.
bool readTivanel(Reader &r)
{
    CsvRecords csv(r.text, QLatin1Char(','));
    QStringList fields;
    qint64 line = 0;
    // An empty input returns false without setting r.error; readDevice then fails only because no
    // record was read.
    if (!csv.next(fields, line))
        return false;
    r.file.unit = unitOfHeader(field(fields, 2));
    // Values are converted from the header's unit, or from mg/dL when the header names none.
    const GlucoseUnit unit = r.file.unit.value_or(GlucoseUnit::mgdL);
    bool dotted = false;
    bool slashed = false;
    const QString stream = QStringLiteral("reading");
    while (csv.next(fields, line)) {
        if (!r.tick())
            return false;
        // A blank line reads as one empty field and is passed over without a skip note.
        if (fields.size() == 1 && fields.first().isEmpty())
            continue;
        // Any row whose field count is not eight is a skip, so a quoted comma split wrongly cannot
        // shift the columns.
        if (fields.size() != 8) {
            r.file.skip(line, QStringLiteral("%1 fields where the header has 8").arg(fields.size()));
            continue;
        }
        ImportTime t;
        // Date and time cells are joined with a space, so parseDateTime reads them as a date
        // followed by a time.
        if (!r.time(fields.at(0) + QLatin1Char(' ') + fields.at(1), line, t))
            continue;
        // Which separators the date cells use is noted for the convention below; an ISO date such
        // as "2024-03-01" sets neither flag.
        dotted = dotted || fields.at(0).contains(QLatin1Char('.'));
        slashed = slashed || fields.at(0).contains(QLatin1Char('/'));
        // Unlike the glucose() readers, this format's value cell takes no "Low"/"High" words: only
        // a number.
        const std::optional<double> value = number(fields.at(2));
        if (!value) {
            r.file.skip(
                line, QStringLiteral("the value %1 is not a number").arg(Reader::quote(fields.at(2))));
            continue;
        }
        ImportExtras extras;
        extras.mealContextRaw = mealFromLabel(fields.at(3));
        extras.carbs = number(fields.at(4));
        extras.insulin = number(fields.at(5));
        extras.medication = unguarded(fields.at(6));
        extras.notes = unguarded(fields.at(7));
        // The value is converted from the header's unit here; the extras are all optional and may
        // all be empty.
        r.reading(line, stream, t, toMgdl(unit, *value), std::move(extras));
    }
    // The exporter writes the locale's numeric date: month first with AM/PM (en_US), day first
    // with a 24-hour clock and slashes (en_GB) or full stops (de_DE).
    if (r.file.twelveHourClock)
        r.file.conventionOrder = DateOrder::mdy;
    else if (dotted || slashed)
        r.file.conventionOrder = DateOrder::dmy;
    // A CSV error found after some rows still fails the read, even though records were already
    // appended.
    r.error = csv.error();
    return r.error.isEmpty();
}

// ---- Dexcom Clarity ----------------------------------------------------------------------------------

bool readClarity(Reader &r)
{
    // Columns are found by their header names, so their order in the file does not matter, and a
    // missing column reads as empty cells.
    CsvRecords csv(r.text, QLatin1Char(','));
    QStringList fields;
    qint64 line = 0;
    if (!csv.next(fields, line))
        return false;
    const Header h { fields };
    const int cTime = h.find({ "Timestamp" });
    const int cType = h.find({ "Event Type" });
    const int cSubtype = h.find({ "Event Subtype" });
    const int cGlucose = h.find({ "Glucose Value" });
    const int cInsulin = h.find({ "Insulin Value" });
    const int cCarbs = h.find({ "Carb Value" });
    // The unit comes from the glucose column's header; without one, values are read as mg/dL.
    r.file.unit = unitOfHeader(field(fields, cGlucose));
    const GlucoseUnit unit = r.file.unit.value_or(GlucoseUnit::mgdL);
    while (csv.next(fields, line)) {
        if (!r.tick())
            return false;
        const QString type = field(fields, cType);
        const QString when = field(fields, cTime);
        // Rows with no timestamp are skipped with the event type named when there is one, and are
        // never read for a value.
        if (when.trimmed().isEmpty()) {
            r.file.skip(line,
                type.isEmpty() ? QStringLiteral("a row without a time or event type")
                               : QStringLiteral("a metadata row (%1) carries no reading").arg(type));
            continue;
        }
        ImportTime t;
        if (!r.time(when, line, t))
            continue;
        // Glucose rows use 40 and 400 as the sensor's limits for "Low" and "High", and the event
        // type becomes the stream name, so the two types stay apart.
        if (type == QLatin1String("EGV") || type == QLatin1String("Calibration")) {
            double mgdl = 0;
            ImportExtras extras;
            if (!r.glucose(field(fields, cGlucose), unit, 40, 400, line, mgdl, extras))
                continue;
            r.reading(line, type, t, mgdl, std::move(extras));
        } else if (type == QLatin1String("Carbs")) {
            ImportExtras extras;
            extras.carbs = number(field(fields, cCarbs));
            r.event(line, type, t, std::move(extras));
        } else if (type == QLatin1String("Insulin")) {
            ImportExtras extras;
            const std::optional<double> units = number(field(fields, cInsulin));
            // A dose whose subtype starts with "Long" is stored as a medication text, not as
            // insulin; any other insulin row keeps its units as insulin.
            if (units && field(fields, cSubtype).startsWith(QLatin1String("Long"), Qt::CaseInsensitive))
                extras.medication
                    = QStringLiteral("Long-acting insulin %1 u").arg(NumberText::shortest(*units));
            else
                extras.insulin = units;
            r.event(line, type, t, std::move(extras));
        } else {
            r.file.skip(line,
                QStringLiteral("%1 events are not read")
                    .arg(type.isEmpty() ? QStringLiteral("untyped") : type));
        }
    }
    r.error = csv.error();
    return r.error.isEmpty();
}

// ---- LibreView and the older desktop program -----------------------------------------------------

bool readLibre(Reader &r, bool desktop)
{
    // The desktop export is tab-separated, the web export comma-separated; the rest of the reading
    // is the same.
    const QChar delimiter = desktop ? QLatin1Char('\t') : QLatin1Char(',');
    CsvRecords csv(r.text, delimiter);
    QStringList fields;
    qint64 line = 0;
    // The title line(s) before the header; a date in the title may tell the day/month order.
    Header h;
    while (csv.next(fields, line)) {
        if (fields.contains(QLatin1String("Record Type"))) {
            h.names = fields;
            break;
        }
        const int generated = fields.indexOf(QLatin1String("Generated on"));
        if (generated >= 0) {
            ImportTime t;
            // The title's date settles the order only when one field is over 12: "13/02/2024"
            // gives day first, "02/13/2024" month first, and "02/03/2024" decides nothing.
            if (parseDateTime(field(fields, generated + 1), t) && !t.orderKnown) {
                if (t.first > 12)
                    r.file.conventionOrder = DateOrder::dmy;
                else if (t.second > 12)
                    r.file.conventionOrder = DateOrder::mdy;
            }
        }
        if (line > 10)
            break;
    }
    if (h.names.isEmpty()) {
        r.error = QStringLiteral("no header line with a Record Type column");
        return false;
    }
    // Each lookup lists alternative names in the order they are preferred.
    const int cTime = h.find({ "Device Timestamp", "Time" });
    const int cType = h.find({ "Record Type" });
    const int cHistoric = h.find({ "Historic Glucose" });
    const int cScan = h.find({ "Scan Glucose" });
    const int cStrip = h.find({ "Strip Glucose" });
    const int cRapid = h.find({ "Rapid-Acting Insulin (units)", "Rapid-Acting Insulin" });
    const int cLong = h.find(
        { "Long-Acting Insulin Value (units)", "Long-Acting Insulin (units)", "Long-Acting Insulin" });
    const int cCarbs = h.find({ "Carbohydrates (grams)" });
    const int cServings = h.find({ "Carbohydrates (servings)" });
    const int cNotes = h.find({ "Notes" });
    // The unit is taken from the historic column, else the scan column, else the strip column.
    r.file.unit = unitOfHeader(field(h.names, cHistoric >= 0 ? cHistoric : cScan >= 0 ? cScan : cStrip));
    const GlucoseUnit unit = r.file.unit.value_or(GlucoseUnit::mgdL);
    // Indexed by record type, 0 to 6, to name each record's stream.
    static const QString names[] = { QStringLiteral("Historic"), QStringLiteral("Scan"),
        QStringLiteral("Strip"), QStringLiteral("Ketone"), QStringLiteral("Insulin"), QStringLiteral("Food"),
        QStringLiteral("Notes") };
    while (csv.next(fields, line)) {
        if (!r.tick())
            return false;
        if (fields.size() == 1 && fields.first().isEmpty())
            continue;
        bool typeOk = false;
        // The record type must be an integer from 0 to 6; anything else, blank included, is a skip
        // quoting the cell.
        const int type = field(fields, cType).trimmed().toInt(&typeOk);
        if (!typeOk || type < 0 || type > 6) {
            r.file.skip(
                line, QStringLiteral("record type %1 is not read").arg(Reader::quote(field(fields, cType))));
            continue;
        }
        ImportTime t;
        if (!r.time(field(fields, cTime), line, t))
            continue;
        const QString &stream = names[type];
        // Types 0, 1 and 2 are readings from their own columns, with 40 and 500 as the limits for
        // "Low" and "High".
        if (type <= 2) {
            const int column = type == 0 ? cHistoric : type == 1 ? cScan : cStrip;
            double mgdl = 0;
            ImportExtras extras;
            if (!r.glucose(field(fields, column), unit, 40, 500, line, mgdl, extras))
                continue;
            r.reading(line, stream, t, mgdl, std::move(extras));
        } else if (type == 3) {
            r.file.skip(line, QStringLiteral("ketone readings are not glucose"));
        } else if (type == 4) {
            // Rapid-acting units are stored as insulin and long-acting units as a medication text;
            // one row may carry both.
            ImportExtras extras;
            extras.insulin = number(field(fields, cRapid));
            if (const std::optional<double> units = number(field(fields, cLong)))
                extras.medication
                    = QStringLiteral("Long-acting insulin %1 u").arg(NumberText::shortest(*units));
            r.event(line, stream, t, std::move(extras));
        } else if (type == 5) {
            ImportExtras extras;
            extras.carbs = number(field(fields, cCarbs));
            // Carbohydrates given only in servings cannot become grams, so the row is a skip, not
            // an empty event.
            if (!extras.carbs && number(field(fields, cServings))) {
                r.file.skip(line, QStringLiteral("carbohydrates in servings, not grams"));
                continue;
            }
            r.event(line, stream, t, std::move(extras));
        } else {
            // Type 6 is a note row; without text it is a skip.
            ImportExtras extras;
            extras.notes = optionalText(field(fields, cNotes));
            if (!extras.notes) {
                r.file.skip(line, QStringLiteral("an empty note row"));
                continue;
            }
            r.event(line, stream, t, std::move(extras));
        }
    }
    r.error = csv.error();
    return r.error.isEmpty();
}

// ---- mySugr, CareLink, Glooko --------------------------------------------------------------------

// The factor a carbohydrate column's name gives its amounts: "(Grams, Factor 1)", a German file's
// "(Broteinheiten, Faktor 12)" (bread units of 12 g). 1 where the name gives none.
double carbFactorOfHeader(const QString &name)
{
    // Matches "Factor" or "Faktor" in any case, followed by a number with an optional decimal
    // part.
    static const QRegularExpression factor(
        QStringLiteral("\\bFa[ck]tor\\s*([0-9]+(?:[.,][0-9]+)?)"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = factor.match(name);
    const std::optional<double> value = m.hasMatch() ? number(m.captured(1)) : std::nullopt;
    // The number goes through number(), so "12,5" gives 12.5; a factor that is absent, unreadable,
    // zero or above 100 gives 1.
    return value && *value > 0 && *value <= 100 ? *value : 1.0;
}

// mySugr writes its headers in the language of the app: English and German are read. A German
// file writes dates day first ("07.08.2017") and numbers with a decimal comma.
bool readMySugr(Reader &r)
{
    // The first line is read by hand to guess the delimiter; the CsvRecords made below reads on
    // from the same text.
    QString first;
    if (!r.text.readLine(first))
        return false;
    const QChar delimiter = CsvRecords::guessDelimiter(first);
    QStringList fields;
    CsvRecords::split(first, delimiter, fields);
    const Header h { fields };
    const int cDate = h.find({ "Date", "Datum" });
    const int cTime = h.find({ "Time", "Zeit" });
    const int cGlucose = h.find({ "Blood Glucose Measurement", "Blutzuckermessung" });
    const int cCarbs = h.find({ "Meal Carbohydrates", "Mahlzeitkohlenhydrate" });
    const int cMeal = h.find({ "Insulin (Meal)", "Bolus (Mahlzeit)" });
    const int cCorrection = h.find({ "Insulin (Correction)", "Bolus (Korrektur)", "Insulin (Korrektur)" });
    const int cPen
        = h.find({ "Bolus Insulin", "Insulin injection units (pen)", "Bolusinjektionseinheiten (Pen)" });
    const int cPump = h.find({ "Insulin injection units (pump)", "Bolusinjektionseinheiten (Pump)" });
    const int cBasal
        = h.find({ "Basal Injection Units", "Insulin injection units (basal)", "Basalinjektionseinheiten" });
    const int cNote = h.find({ "Note", "Notiz" });
    const int cMealText = h.find({ "Meal Descriptions", "Mahlzeitbeschreibung" });
    // The factor is read from the carbohydrate column's header once and applied to every row.
    const double carbFactor = carbFactorOfHeader(field(fields, cCarbs));
    // A German glucose header sets day-first as the file's convention.
    if (field(fields, cGlucose).startsWith(QLatin1String("Blutzuckermessung"), Qt::CaseInsensitive))
        r.file.conventionOrder = DateOrder::dmy;
    r.file.unit = unitOfHeader(field(fields, cGlucose));
    const GlucoseUnit unit = r.file.unit.value_or(GlucoseUnit::mgdL);
    CsvRecords csv(r.text, delimiter);
    qint64 line = 0;
    const QString stream = QStringLiteral("entry");
    while (csv.next(fields, line)) {
        if (!r.tick())
            return false;
        if (fields.size() == 1 && fields.first().isEmpty())
            continue;
        ImportTime t;
        if (!r.time(field(fields, cDate) + QLatin1Char(' ') + field(fields, cTime), line, t))
            continue;
        ImportExtras extras;
        // Carbs are scaled by the header's factor: 2 bread units with factor 12 give 24 g.
        if (const std::optional<double> carbs = number(field(fields, cCarbs)))
            extras.carbs = *carbs * carbFactor;
        std::optional<double> insulin;
        // All four bolus columns are added: 4 meal units and 1.5 correction units give 5.5. With
        // no column holding a number, insulin stays nullopt instead of 0.
        for (const int c : { cMeal, cCorrection, cPen, cPump }) {
            if (const std::optional<double> u = number(field(fields, c)))
                insulin = insulin.value_or(0) + *u;
        }
        extras.insulin = insulin;
        // Basal units go into a medication text, not into insulin.
        if (const std::optional<double> basal = number(field(fields, cBasal)))
            extras.medication = QStringLiteral("Long-acting insulin %1 u").arg(NumberText::shortest(*basal));
        QStringList notes;
        // Meal description first, then the note, joined with "; ".
        for (const int c : { cMealText, cNote }) {
            if (const std::optional<QString> s = optionalText(field(fields, c)))
                notes.append(*s);
        }
        if (!notes.isEmpty())
            extras.notes = notes.join(QStringLiteral("; "));
        const QString value = field(fields, cGlucose);
        // A row with a glucose value becomes a reading carrying the row's extras, with limits 10
        // and 600; a row without one becomes an event, which is a skip when it has no extras.
        if (!value.trimmed().isEmpty()) {
            double mgdl = 0;
            if (!r.glucose(value, unit, 10, 600, line, mgdl, extras))
                continue;
            r.reading(line, stream, t, mgdl, std::move(extras));
        } else {
            r.event(line, stream, t, std::move(extras));
        }
    }
    r.error = csv.error();
    return r.error.isEmpty();
}

// The pump's event markers, written as free text: "Meal: 45.00grams", "Insulin: 8.00". Anything
// else the marker says is kept as a note.
void readCareLinkMarker(const QString &raw, ImportExtras &extras)
{
    // "Meal: 45.00grams" or "Insulin: 8.00", with an optional unit word after the number; any
    // other wording fails the pattern.
    static const QRegularExpression marker(
        QStringLiteral("^\\s*(Meal|Insulin)\\s*:\\s*([0-9]+(?:[.,][0-9]+)?)\\s*(?:grams|g|U|units)?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const std::optional<QString> text = optionalText(raw);
    // A blank marker leaves the extras as they were.
    if (!text)
        return;
    const QRegularExpressionMatch m = marker.match(*text);
    // Marker text that is not a meal or insulin amount is kept whole as the note.
    if (!m.hasMatch()) {
        extras.notes = *text;
        return;
    }
    // "Meal: 45.00grams" gives carbs 45; "Insulin: 8.00" gives insulin 8.
    const std::optional<double> amount = number(m.captured(2));
    if (m.captured(1).compare(QLatin1String("Meal"), Qt::CaseInsensitive) == 0)
        extras.carbs = amount;
    else
        extras.insulin = amount;
}

bool readCareLink(Reader &r)
{
    CsvRecords csv(r.text, QLatin1Char(','));
    QStringList fields;
    qint64 line = 0;
    Header h;
    // Columns start at -1, and every data row is ignored until a header row sets them.
    int cDate = -1, cTime = -1, cBg = -1, cSensor = -1, cCarbs = -1, cBolus = -1, cMarker = -1;
    GlucoseUnit unit = GlucoseUnit::mgdL;
    // tick() runs for preamble and separator rows too, so they count toward the progress spacing.
    while (csv.next(fields, line)) {
        if (!r.tick())
            return false;
        // Any row starting "Index" with a "Date" cell is taken as a header, and the column
        // positions are read again each time one appears.
        if (field(fields, 0) == QLatin1String("Index") && fields.contains(QLatin1String("Date"))) {
            h.names = fields;
            cDate = h.find({ "Date" });
            cTime = h.find({ "Time" });
            cBg = h.find({ "BG Reading" });
            cSensor = h.find({ "Sensor Glucose" });
            cCarbs = h.find({ "BWZ Carb Input" });
            cBolus = h.find({ "Bolus Volume Delivered" });
            cMarker = h.find({ "Event Marker" });
            // The unit changes only when a header names one; otherwise the earlier unit, or mg/dL,
            // stays.
            if (const std::optional<GlucoseUnit> u
                = unitOfHeader(field(fields, cSensor >= 0 ? cSensor : cBg))) {
                r.file.unit = u;
                unit = *u;
            }
            continue;
        }
        if (h.names.isEmpty() || field(fields, 0).startsWith(QLatin1String("---")))
            continue; // the preamble and the lines between sections
        ImportTime t;
        // Rows before any header never get here: the check above passes over them.
        if (!r.time(field(fields, cDate) + QLatin1Char(' ') + field(fields, cTime), line, t))
            continue;
        const QString sensor = field(fields, cSensor);
        const QString bg = field(fields, cBg);
        double mgdl = 0;
        ImportExtras extras;
        // A sensor value takes precedence: a row with both sensor and meter values stores only the
        // sensor reading, with limits 40 and 400, and the row's marker, carbs and bolus are not
        // read.
        if (!sensor.trimmed().isEmpty()) {
            if (r.glucose(sensor, unit, 40, 400, line, mgdl, extras))
                r.reading(line, QStringLiteral("Sensor"), t, mgdl, std::move(extras));
            continue;
        }
        // A meter value is read with limits 10 and 600.
        if (!bg.trimmed().isEmpty()) {
            if (r.glucose(bg, unit, 10, 600, line, mgdl, extras))
                r.reading(line, QStringLiteral("BG"), t, mgdl, std::move(extras));
            continue;
        }
        // The marker is read first, so the wizard's carb input and the delivered bolus, when
        // present, replace the amounts the marker gave.
        readCareLinkMarker(field(fields, cMarker), extras);
        if (const std::optional<double> carbs = number(field(fields, cCarbs)))
            extras.carbs = carbs;
        if (const std::optional<double> bolus = number(field(fields, cBolus)))
            extras.insulin = bolus;
        // A row with no glucose, no amounts and no marker text is a skip, not an empty event.
        if (!extras.carbs && !extras.insulin && !extras.notes) {
            r.file.skip(line, QStringLiteral("no glucose, carbs, bolus or event marker in this row"));
            continue;
        }
        r.event(line, QStringLiteral("Pump"), t, std::move(extras));
    }
    r.error = csv.error();
    return r.error.isEmpty();
}

bool readGlooko(Reader &r)
{
    CsvRecords csv(r.text, QLatin1Char(','));
    QStringList fields;
    qint64 line = 0;
    Header h;
    while (csv.next(fields, line)) {
        if (field(fields, 0) == QLatin1String("Timestamp")) {
            h.names = fields;
            break;
        }
        if (line > 5)
            break;
    }
    const int cTime = h.find({ "Timestamp" });
    const int cGlucose = h.find({ "CGM Glucose Value", "Glucose Value" });
    // Without both a time and a glucose column the file cannot be read at all, unlike the other
    // CSV readers.
    if (cTime < 0 || cGlucose < 0) {
        r.error = QStringLiteral("no header line with Timestamp and a glucose column");
        return false;
    }
    r.file.unit = unitOfHeader(h.names.at(cGlucose));
    const GlucoseUnit unit = r.file.unit.value_or(GlucoseUnit::mgdL);
    // Readings are named by the glucose column's header, so sensor and meter values are kept
    // apart.
    const QString stream = h.names.at(cGlucose).startsWith(QLatin1String("CGM")) ? QStringLiteral("CGM")
                                                                                 : QStringLiteral("BG");
    while (csv.next(fields, line)) {
        if (!r.tick())
            return false;
        if (fields.size() == 1 && fields.first().isEmpty())
            continue;
        ImportTime t;
        if (!r.time(field(fields, cTime), line, t))
            continue;
        double mgdl = 0;
        ImportExtras extras;
        // Limits 40 and 400 for "Low" and "High"; rows with no usable value are skips from
        // glucose().
        if (r.glucose(field(fields, cGlucose), unit, 40, 400, line, mgdl, extras))
            r.reading(line, stream, t, mgdl, std::move(extras));
    }
    r.error = csv.error();
    return r.error.isEmpty();
}

// ---- JSON: Nightscout and Tidepool ---------------------------------------------------------------

std::optional<double> jsonNumber(const QJsonValue &value)
{
    // A finite JSON number is used as is; a string goes through number(); an object wrapping a
    // value under "$numberLong", "$numberDouble", "$numberInt" or "$date" is unwrapped and read
    // the same way, so {"$numberLong":"1709280300000"} gives that number.
    if (value.isDouble() && std::isfinite(value.toDouble()))
        return value.toDouble();
    if (value.isString())
        return number(value.toString());
    if (value.isObject()) {
        const QJsonObject o = value.toObject();
        for (const char *key : { "$numberLong", "$numberDouble", "$numberInt", "$date" }) {
            if (o.contains(QLatin1String(key)))
                return jsonNumber(o.value(QLatin1String(key)));
        }
    }
    // Arrays, booleans, nulls and objects without those keys give nullopt.
    return std::nullopt;
}

std::optional<ImportTime> jsonTime(const QJsonObject &o, std::initializer_list<const char *> msKeys,
    std::initializer_list<const char *> textKeys)
{
    // Each millisecond key is tried in order. A string is parsed as a date and kept only if exact
    // (with a zone); a number is taken as milliseconds since 1970 UTC.
    for (const char *key : msKeys) {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isString()) {
            ImportTime t;
            if (parseDateTime(v.toString(), t) && t.exact)
                return t;
            continue;
        }
        // A magnitude of 1e15 or more is refused instead of being rounded into a 64-bit value.
        if (const std::optional<double> ms = jsonNumber(v); ms && std::abs(*ms) < 1e15)
            return ImportTime::exactMsecs(qint64(std::llround(*ms)));
    }
    // Text keys are read only if no millisecond key gave a time, and again only exact times count.
    for (const char *key : textKeys) {
        ImportTime t;
        if (parseDateTime(o.value(QLatin1String(key)).toString(), t) && t.exact)
            return t;
    }
    // Wall times are never returned, so a JSON record whose time has no zone or offset is a skip.
    return std::nullopt;
}

std::optional<GlucoseUnit> jsonUnit(const QJsonValue &units)
{
    // Missing units give nullopt; any text containing "mmol" is mmol/L, and every other non-empty
    // text is mg/dL.
    const QString text = units.toString();
    if (text.isEmpty())
        return std::nullopt;
    if (text.contains(QLatin1String("mmol"), Qt::CaseInsensitive))
        return GlucoseUnit::mmolL;
    return GlucoseUnit::mgdL;
}

bool readJson(Reader &r, bool tidepool)
{
    JsonObjects objects(r.text);
    QJsonObject o;
    qint64 line = 0;
    bool ok = false;
    QString reason;
    // The object source reports each object's starting line and, when an object cannot be read, a
    // reason that becomes the skip note.
    while (objects.next(o, line, ok, reason)) {
        if (!r.tick())
            return false;
        if (!ok) {
            r.file.skip(line, reason);
            continue;
        }
        const QString type = o.value(QLatin1String("type")).toString();
        if (tidepool) {
            // The "time" key is the only one read, and it must carry a zone or offset.
            const std::optional<ImportTime> t = jsonTime(o, {}, { "time" });
            if (!t) {
                r.file.skip(line,
                    QStringLiteral("a %1 record without a time")
                        .arg(type.isEmpty() ? QStringLiteral("untyped") : type));
                continue;
            }
            // Glucose records need both a value and units; the value is converted to mg/dL per
            // record.
            if (type == QLatin1String("cbg") || type == QLatin1String("smbg")) {
                const std::optional<double> value = jsonNumber(o.value(QLatin1String("value")));
                const std::optional<GlucoseUnit> unit = jsonUnit(o.value(QLatin1String("units")));
                if (!value || !unit) {
                    r.file.skip(line, QStringLiteral("a %1 record without a value and its units").arg(type));
                    continue;
                }
                // The file's unit is set by the first reading that names one; later readings leave
                // it unchanged.
                r.file.unit = r.file.unit.value_or(*unit);
                r.reading(line, type, *t, toMgdl(*unit, *value));
            } else if (type == QLatin1String("food")) {
                // Nutrition may be an object or a JSON text holding one; the text is parsed again
                // into an object.
                QJsonValue nutrition = o.value(QLatin1String("nutrition"));
                if (nutrition.isString())
                    nutrition = QJsonDocument::fromJson(nutrition.toString().toUtf8()).object();
                const QJsonObject carbs
                    = nutrition.toObject().value(QLatin1String("carbohydrate")).toObject();
                ImportExtras extras;
                // Only the net carbohydrate amount is read.
                extras.carbs = jsonNumber(carbs.value(QLatin1String("net")));
                r.event(line, type, *t, std::move(extras));
            } else if (type == QLatin1String("bolus")) {
                ImportExtras extras;
                // The normal and extended parts are added: 2 and 1.5 give 3.5; with only an
                // extended part, that part alone is stored.
                std::optional<double> units = jsonNumber(o.value(QLatin1String("normal")));
                if (const std::optional<double> extended = jsonNumber(o.value(QLatin1String("extended"))))
                    units = units.value_or(0) + *extended;
                extras.insulin = units;
                r.event(line, type, *t, std::move(extras));
            } else {
                r.file.skip(line,
                    QStringLiteral("%1 records are not read")
                        .arg(type.isEmpty() ? QStringLiteral("untyped") : type));
            }
            continue;
        }
        // Nightscout: entries (sgv, mbg) and treatments.
        if (o.contains(QLatin1String("sgv")) || o.contains(QLatin1String("mbg"))
            || type == QLatin1String("sgv") || type == QLatin1String("mbg")) {
            // A record is a meter entry only when it has "mbg" and no "sgv"; its value is read
            // from that key alone.
            const bool meter = o.contains(QLatin1String("mbg")) && !o.contains(QLatin1String("sgv"));
            const QString kind = meter ? QStringLiteral("mbg") : QStringLiteral("sgv");
            const std::optional<double> value = jsonNumber(o.value(kind));
            // Millisecond keys "date" then "mills" come before the text keys.
            const std::optional<ImportTime> t = jsonTime(o, { "date", "mills" }, { "dateString", "sysTime" });
            if (!t) {
                r.file.skip(line, QStringLiteral("an %1 entry without a time").arg(kind));
                continue;
            }
            if (!value) {
                r.file.skip(line, QStringLiteral("an %1 entry without a value").arg(kind));
                continue;
            }
            // These entries are taken as mg/dL whatever else the record says, and the file's unit
            // is set to match.
            r.file.unit = GlucoseUnit::mgdL;
            r.reading(line, kind, *t, *value);
            continue;
        }
        if (o.contains(QLatin1String("eventType")) || o.contains(QLatin1String("created_at"))) {
            const QString eventType = o.value(QLatin1String("eventType")).toString();
            // Treatments try "mills" before "date", the reverse of entries.
            const std::optional<ImportTime> t
                = jsonTime(o, { "mills", "date" }, { "created_at", "timestamp" });
            if (!t) {
                r.file.skip(line, QStringLiteral("a treatment without a time"));
                continue;
            }
            ImportExtras extras;
            extras.carbs = jsonNumber(o.value(QLatin1String("carbs")));
            extras.insulin = jsonNumber(o.value(QLatin1String("insulin")));
            extras.notes = optionalText(o.value(QLatin1String("notes")).toString());
            const std::optional<double> glucose = jsonNumber(o.value(QLatin1String("glucose")));
            const QString stream = eventType.isEmpty() ? QStringLiteral("treatment") : eventType;
            // A treatment that carries a glucose value becomes a reading with the treatment's
            // extras, in the record's units or mg/dL.
            if (glucose) {
                const std::optional<GlucoseUnit> unit = jsonUnit(o.value(QLatin1String("units")));
                r.reading(
                    line, stream, *t, toMgdl(unit.value_or(GlucoseUnit::mgdL), *glucose), std::move(extras));
                continue;
            }
            // A treatment with no glucose and no extras is a skip naming its event type.
            if (extras == ImportExtras()) {
                r.file.skip(line, QStringLiteral("%1 treatments are not read").arg(stream));
                continue;
            }
            r.event(line, stream, *t, std::move(extras));
            continue;
        }
        // Objects that are neither entries nor treatments are counted as skips.
        r.file.skip(line, QStringLiteral("neither an entry nor a treatment"));
    }
    r.error = objects.error();
    return r.error.isEmpty();
}

// ---- detection -----------------------------------------------------------------------------------

bool anyLine(const QStringList &lines, auto predicate)
{
    // True when any of the lines satisfies `predicate`; false for an empty list.
    return std::any_of(lines.begin(), lines.end(), predicate);
}

} // namespace

void ImportFile::skip(qint64 line, const QString &reason)
{
    // The count includes every skip, while the list below keeps only the first maxSkippedListed.
    ++skippedCount;
    if (skipped.size() < maxSkippedListed)
        skipped.append({ line, reason });
}

quint16 ImportFile::stream(const QString &name)
{
    // Few kinds per file, and the last one used comes again.
    for (qsizetype i = streams.size() - 1; i >= 0; --i) {
        if (streams.at(i) == name)
            return quint16(i);
    }
    if (streams.size() >= 0xFFFF)
        return 0xFFFE; // a file with that many kinds of rows shares the last name
    // The new name's index is its position in the list, which is what records store.
    streams.append(name);
    return quint16(streams.size() - 1);
}

// The extras list only grows, and records refer to an entry by the index returned here.
qint32 ImportFile::addExtras(ImportExtras value)
{
    extras.append(std::move(value));
    return qint32(extras.size() - 1);
}

const QList<ImportFormat> &importFormats()
{
    // Built once on first use. readDevice accepts only the names listed here, and
    // detectImportFormat returns only these names.
    static const QList<ImportFormat> formats = {
        { QStringLiteral("tivanel"), QStringLiteral("Tivanel CSV") },
        { QStringLiteral("clarity"), QStringLiteral("Dexcom Clarity CSV") },
        { QStringLiteral("libreview"), QStringLiteral("LibreView CSV") },
        { QStringLiteral("libre-desktop"), QStringLiteral("Libre desktop program export") },
        { QStringLiteral("nightscout"), QStringLiteral("Nightscout JSON") },
        { QStringLiteral("tidepool"), QStringLiteral("Tidepool JSON") },
        { QStringLiteral("mysugr"), QStringLiteral("mySugr CSV") },
        { QStringLiteral("carelink"), QStringLiteral("Medtronic CareLink CSV") },
        { QStringLiteral("glooko"), QStringLiteral("Glooko CSV") },
    };
    return formats;
}

QString detectImportFormat(const QStringList &lines, QString *recognised)
{
    // The first non-blank line, trimmed, decides JSON against text and is matched by some rules
    // below.
    QString start;
    for (const QString &line : lines) {
        if (!line.trimmed().isEmpty()) {
            start = line.trimmed();
            break;
        }
    }
    if (start.isEmpty()) {
        if (recognised)
            *recognised = QStringLiteral("no text");
        return {};
    }
    // Each check looks for the text in every given line, in any case and at any position, so the
    // markers need not be on the first line.
    const auto has = [&](const char *text) {
        return anyLine(
            lines, [text](const QString &l) { return l.contains(QLatin1String(text), Qt::CaseInsensitive); });
    };
    // JSON is checked for the first reader's markers before the second's. A file with "time" and
    // "type" but no "sgv" key counts as the first kind even without its own markers.
    if (start.startsWith(QLatin1Char('[')) || start.startsWith(QLatin1Char('{'))) {
        if (has("\"cbg\"") || has("\"smbg\"") || has("\"uploadId\"") || has("\"timezoneOffset\"")
            || (has("\"time\"") && has("\"type\"") && !has("\"sgv\"")))
            return QStringLiteral("tidepool");
        if (has("\"sgv\"") || has("\"mbg\"") || has("\"eventType\"") || has("\"created_at\"")
            || has("dateString"))
            return QStringLiteral("nightscout");
        if (recognised)
            *recognised = QStringLiteral("JSON, but neither Nightscout nor Tidepool records");
        return {};
    }
    // The program's own export is recognised only by the exact start of its first line.
    if (start.startsWith(QLatin1String("Date,Time,Value (")))
        return QStringLiteral("tivanel");
    // The checks are tried in this order, and the first match wins.
    if (has("Event Type") && has("Timestamp (") && has("Glucose Value"))
        return QStringLiteral("clarity");
    // A tab before "Record Type" marks the tab-separated desktop export; otherwise it is the
    // comma-separated one.
    if (has("Record Type") && (has("Device Timestamp") || has("Historic Glucose")))
        return has("\tRecord Type") ? QStringLiteral("libre-desktop") : QStringLiteral("libreview");
    if (has("Blood Glucose Measurement") || has("Blutzuckermessung"))
        return QStringLiteral("mysugr");
    if (has("Index,Date,Time") || (has("Sensor Glucose (") && has("BG Reading")))
        return QStringLiteral("carelink");
    if (has("CGM Glucose Value") || (start.startsWith(QLatin1String("Name:")) && has("Date Range:")))
        return QStringLiteral("glooko");
    // When nothing matched, the text describes what was found: a table if the first line splits
    // into more than one field, else plain text, quoting up to 40 characters.
    if (recognised) {
        const QChar delimiter = CsvRecords::guessDelimiter(start);
        QStringList fields;
        CsvRecords::split(start, delimiter, fields);
        *recognised = fields.size() > 1
            ? QStringLiteral("a table whose first line reads %1").arg(Reader::quote(start))
            : QStringLiteral("text whose first line reads %1").arg(Reader::quote(start));
    }
    return {};
}

namespace {

std::optional<ImportFile> readDevice(QIODevice &device, qint64 size, const QString &requested, QString *error,
    const ImportProgress &progress, const std::atomic<bool> *cancelled)
{
    // Every failure sets `error` when given and returns nullopt, so there is no partial result on
    // failure.
    auto fail = [&](const QString &message) -> std::optional<ImportFile> {
        if (error)
            *error = message;
        return std::nullopt;
    };
    // Detection from the first lines.
    QStringList first;
    {
        // Detection reads through its own ImportText, scoped so that it is gone before the second
        // pass makes a new one on the same device.
        ImportText text(&device, cancelled);
        QString line;
        while (first.size() < 12 && text.readLine(line))
            first.append(line);
        if (!text.error().isEmpty())
            return fail(text.error());
        // A file whose first twelve lines are all blank counts as empty.
        bool blank = true;
        for (const QString &l : first)
            blank = blank && l.trimmed().isEmpty();
        if (blank)
            return fail(QStringLiteral("the file is empty"));
    }
    QString recognised;
    QString format = requested;
    // A requested format skips detection, but it must still be one of importFormats()' names.
    if (format.isEmpty()) {
        format = detectImportFormat(first, &recognised);
        if (format.isEmpty())
            return fail(QStringLiteral("unknown format: %1").arg(recognised));
    }
    ImportFile file;
    // The name and label are copied from the table; a name not listed leaves file.format empty.
    for (const ImportFormat &f : importFormats()) {
        if (f.name == format) {
            file.format = f.name;
            file.formatLabel = f.label;
        }
    }
    if (file.format.isEmpty())
        return fail(QStringLiteral("unknown format name %1").arg(Reader::quote(format)));
    // Readers need the file from its first line, so the device must go back to 0; a device that
    // cannot seek fails here.
    if (!device.seek(0))
        return fail(QStringLiteral("cannot read the file again from its start"));
    ImportText text(&device, cancelled);
    // All readers share this context; records, skips and hints go straight into `file`.
    Reader r { file, text, progress, size };
    bool ok = false;
    // An unlisted name cannot reach this point, since the lookup above already failed it.
    if (format == QLatin1String("tivanel"))
        ok = readTivanel(r);
    else if (format == QLatin1String("clarity"))
        ok = readClarity(r);
    else if (format == QLatin1String("libreview"))
        ok = readLibre(r, false);
    else if (format == QLatin1String("libre-desktop"))
        ok = readLibre(r, true);
    else if (format == QLatin1String("nightscout"))
        ok = readJson(r, false);
    else if (format == QLatin1String("tidepool"))
        ok = readJson(r, true);
    else if (format == QLatin1String("mysugr"))
        ok = readMySugr(r);
    else if (format == QLatin1String("carelink"))
        ok = readCareLink(r);
    else if (format == QLatin1String("glooko"))
        ok = readGlooko(r);
    // An error from the text stream takes precedence over the reader's own error.
    if (!text.error().isEmpty())
        return fail(text.error());
    // A reader that returns false without an error, as an empty CSV does, does not fail here; the
    // records check below decides.
    if (!ok && !r.error.isEmpty())
        return fail(r.error);
    // The total count of lines read is kept.
    file.lines = text.lineNumber();
    if (file.records.isEmpty()) {
        QString why = QStringLiteral("no row of the file reads as a reading or an event");
        if (!file.skipped.isEmpty())
            why += QStringLiteral(" (line %1: %2)")
                       .arg(file.skipped.first().line)
                       .arg(file.skipped.first().reason);
        return fail(why);
    }
    return file;
}

} // namespace

std::optional<ImportFile> readImportFile(const QString &path, const QString &format, QString *error,
    const ImportProgress &progress, const std::atomic<bool> *cancelled)
{
    // An unopenable file fails with the path and the system's reason.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    // The file's size in bytes scales the progress fraction.
    std::optional<ImportFile> result = readDevice(file, file.size(), format, error, progress, cancelled);
    // Any failure message from reading is prefixed with the path.
    if (!result && error)
        *error = QStringLiteral("%1: %2").arg(path, *error);
    return result;
}

std::optional<ImportFile> readImportData(const QByteArray &data, const QString &format, QString *error)
{
    // The in-memory data is read through a buffer with no progress callback and no cancel flag;
    // its size still bounds the progress range.
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    return readDevice(buffer, data.size(), format, error, {}, nullptr);
}
