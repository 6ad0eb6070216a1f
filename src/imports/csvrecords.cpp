/*
 * Reads delimited rows as a character scanner over one line at a time. next() reads a physical
 * line and, while split() reports a quoted field still open, appends the following line after a
 * newline and splits again. It gives up when the text ends first or the record grows past about a
 * million characters, and reports an unclosed quote unless ImportText has its own error.
 */
#include "imports/csvrecords.h"

namespace {

// 1 << 20 = 1,048,576 characters: a cap on one record's text while it is joined across lines.
constexpr qsizetype maxRecordLength = 1 << 20;

} // namespace

bool CsvRecords::split(const QString &line, QChar delimiter, QStringList &fields)
{
    fields.clear();
    QString field;
    bool quoted = false; // inside quotes
    bool wasQuoted = false; // this field had quotes
    const qsizetype n = line.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = line.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                // A doubled quote inside quotes stands for one literal quote: "a""b" gives a"b.
                if (i + 1 < n && line.at(i + 1) == QLatin1Char('"')) {
                    field += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
        } else if (c == delimiter) {
            // Quoted fields keep their spaces, so " x " written inside quotes stays as is.
            fields.append(wasQuoted ? field : field.trimmed());
            field.clear();
            wasQuoted = false;
        } else if (c == QLatin1Char('"') && field.trimmed().isEmpty() && !wasQuoted) {
            // A quote opens quoting only at the start of a field (spaces before it are dropped); a
            // quote in the middle of an unquoted field is kept as a plain character.
            field.clear();
            quoted = true;
            wasQuoted = true;
        } else if (!(wasQuoted && c == QLatin1Char(' '))) {
            // After a quoted section closes, spaces up to the delimiter are dropped and any other
            // character is appended to the field.
            field += c;
        }
    }
    fields.append(wasQuoted ? field : field.trimmed());
    // An empty line still yields one empty field; the false result tells next() to join the next
    // line.
    return !quoted;
}

QChar CsvRecords::guessDelimiter(const QString &line)
{
    const qsizetype tabs = line.count(QLatin1Char('\t'));
    const qsizetype semicolons = line.count(QLatin1Char(';'));
    const qsizetype commas = line.count(QLatin1Char(','));
    // A tie between tabs and the other delimiters goes to tab. Between semicolons and commas, a
    // tie goes to comma: "a;b,c" splits on commas.
    if (tabs > 0 && tabs >= commas && tabs >= semicolons)
        return QLatin1Char('\t');
    if (semicolons > commas)
        return QLatin1Char(';');
    return QLatin1Char(',');
}

bool CsvRecords::next(QStringList &fields, qint64 &line)
{
    QString text;
    if (!m_text.readLine(text))
        return false;
    line = m_text.lineNumber();
    // Each retry re-splits the whole joined text from the start, and `line` stays at the line
    // where the record began.
    while (!split(text, m_delimiter, fields)) {
        QString more;
        // The length is checked before joining, so a record stops once it has passed the cap.
        if (!m_text.readLine(more) || text.size() > maxRecordLength) {
            if (m_text.error().isEmpty())
                m_error = QStringLiteral("line %1: a quoted field is never closed").arg(line);
            return false;
        }
        // The line break that readLine removed is put back, because it belongs to the quoted
        // field.
        text += QLatin1Char('\n');
        text += more;
    }
    return true;
}
