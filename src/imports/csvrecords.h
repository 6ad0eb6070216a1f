#pragma once

#include "imports/importtext.h"

#include <QStringList>

// Rows of a delimited text file over ImportText: RFC 4180 quoting (a quoted field may hold the
// delimiter, doubled quotes and line breaks), fields outside quotes trimmed of spaces.
class CsvRecords
{
public:
    CsvRecords(ImportText &text, QChar delimiter)
        : m_text(text)
        , m_delimiter(delimiter)
    { }

    // The next row and the line it starts on; false at the end or on an error (ImportText's, or
    // a quote never closed).
    bool next(QStringList &fields, qint64 &line);
    [[nodiscard]] QString error() const { return m_error.isEmpty() ? m_text.error() : m_error; }

    // Splits one line; false when a quoted field is still open at its end.
    static bool split(const QString &line, QChar delimiter, QStringList &fields);
    // The delimiter a header line uses: tab, semicolon or comma, whichever splits it most.
    static QChar guessDelimiter(const QString &line);

private:
    ImportText &m_text;
    QChar m_delimiter;
    QString m_error;
};
