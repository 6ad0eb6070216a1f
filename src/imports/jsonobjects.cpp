/*
 * Reads a JSON text one object at a time from an ImportText, without holding the whole document.
 * On its first call, next() looks at the first non-blank line: if that line is one braced object,
 * every later line is parsed on its own (JSON lines). Otherwise the text is scanned character by
 * character through nextChar(). That scan enters and leaves one top-level array, skips elements
 * that are not objects, and gathers each object's text by depth before Qt parses it. m_line,
 * m_pos, m_haveLine and m_depth carry the reading position from one call to the next.
 */
#include "imports/jsonobjects.h"

#include <QJsonDocument>
#include <QJsonParseError>

namespace {

// 16 << 20 is 16,777,216 characters; object text longer than this ends reading with an error
// rather than growing without bound.
constexpr qsizetype maxObjectLength = 16 << 20;

} // namespace

bool JsonObjects::nextChar(QChar &c)
{
    // m_pos runs from 0 to m_line.size() + 1. For a three-character line it yields three
    // characters, then '\n' at position 3, and at position 4 it reads the next line.
    while (!m_haveLine || m_pos > m_line.size()) {
        if (!m_text.readLine(m_line))
            return false;
        m_haveLine = true;
        m_pos = 0;
    }
    // The '\n' served at each line end lets the skipping loop below treat a line break as the end
    // of a bare element.
    if (m_pos == m_line.size()) {
        ++m_pos;
        c = QLatin1Char('\n');
        return true;
    }
    c = m_line.at(m_pos++);
    return true;
}

bool JsonObjects::next(QJsonObject &object, qint64 &line, bool &ok, QString &reason)
{
    ok = false;
    if (m_mode == 0) {
        // JSON lines: the first line that holds anything is a whole object.
        while (!m_haveLine || m_line.trimmed().isEmpty()) {
            if (!m_text.readLine(m_line))
                return false;
            m_haveLine = true;
            m_pos = 0;
        }
        const QString first = m_line.trimmed();
        // The detected line stays in m_line with m_pos 0, so either mode starts with that line
        // rather than losing it.
        m_mode = first.startsWith(QLatin1Char('{')) && first.endsWith(QLatin1Char('}')) ? 2 : 1;
    }
    if (m_mode == 2) {
        // One object per line; a line that does not parse is skipped on its own.
        for (;;) {
            // m_pos > 0 marks the held line as already parsed. Right after detection m_pos is 0,
            // so the first line is parsed instead of skipped.
            if (!m_haveLine || m_pos > 0) {
                if (!m_text.readLine(m_line))
                    return false;
                m_pos = 0;
            }
            m_haveLine = true;
            m_pos = 1;
            if (m_line.trimmed().isEmpty())
                continue;
            line = m_text.lineNumber();
            QJsonParseError error;
            const QJsonDocument doc = QJsonDocument::fromJson(m_line.toUtf8(), &error);
            if (error.error != QJsonParseError::NoError || !doc.isObject()) {
                reason = QStringLiteral("not valid JSON (%1)").arg(error.errorString());
                return true;
            }
            object = doc.object();
            ok = true;
            return true;
        }
    }
    QChar c;
    // Find the start of the next element.
    for (;;) {
        if (!nextChar(c))
            return false;
        if (c.isSpace() || c == QLatin1Char(','))
            continue;
        // Only the first '[' at the outermost level opens the array; a later one is skipped as a
        // non-object element.
        if (c == QLatin1Char('[') && m_depth == 0 && !m_sawArray) {
            m_sawArray = true;
            m_depth = 1;
            continue;
        }
        if (c == QLatin1Char(']') && m_depth == 1) {
            m_depth = 0;
            continue;
        }
        break;
    }
    line = m_text.lineNumber();
    if (c != QLatin1Char('{')) {
        // Not an object: skip to the next delimiter at this level.
        QString piece(c);
        int depth = 0;
        // A string element starts inside its quotes, so commas and brackets within it do not end
        // the skip.
        bool inString = c == QLatin1Char('"');
        bool escaped = false;
        QChar d;
        while (nextChar(d)) {
            if (inString) {
                if (escaped)
                    escaped = false;
                else if (d == QLatin1Char('\\'))
                    escaped = true;
                else if (d == QLatin1Char('"'))
                    inString = false;
                continue;
            }
            if (d == QLatin1Char('"'))
                inString = true;
            else if (d == QLatin1Char('[') || d == QLatin1Char('{'))
                ++depth;
            else if (d == QLatin1Char(']') || d == QLatin1Char('}')) {
                // A closer at depth 0 belongs to the enclosing level. If it closes the top-level
                // array, m_depth returns to 0.
                if (depth == 0) {
                    if (d == QLatin1Char(']') && m_depth == 1)
                        m_depth = 0;
                    break;
                }
                --depth;
            } else if ((d == QLatin1Char(',') || d == QLatin1Char('\n')) && depth == 0)
                break;
        }
        reason = QStringLiteral("not a JSON object");
        return true;
    }
    QString text(c);
    int depth = 1;
    bool inString = false;
    bool escaped = false;
    // Both bracket kinds share one counter; mismatched pairs are left for fromJson to reject.
    while (depth > 0) {
        if (!nextChar(c)) {
            // When the reader itself failed, error() reports its message instead.
            if (m_text.error().isEmpty())
                m_error = QStringLiteral("line %1: the JSON object is never closed").arg(line);
            return false;
        }
        text += c;
        if (text.size() > maxObjectLength) {
            m_error = QStringLiteral("line %1: a JSON object larger than any export's").arg(line);
            return false;
        }
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == QLatin1Char('\\'))
                escaped = true;
            else if (c == QLatin1Char('"'))
                inString = false;
            continue;
        }
        if (c == QLatin1Char('"'))
            inString = true;
        else if (c == QLatin1Char('{') || c == QLatin1Char('['))
            ++depth;
        else if (c == QLatin1Char('}') || c == QLatin1Char(']'))
            --depth;
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        reason = QStringLiteral("not valid JSON (%1)").arg(error.errorString());
        return true;
    }
    object = doc.object();
    ok = true;
    return true;
}
