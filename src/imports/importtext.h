#pragma once

#include <QFile>
#include <QString>
#include <QStringDecoder>
#include <atomic>
#include <memory>

// A file read as text line by line, a block at a time (never whole): UTF-8 with or without a
// byte-order mark, or UTF-16 with one. Invalid UTF-8 stops the read with the byte offset of the
// first bad byte; a NUL byte marks a binary file. Line ends are LF or CRLF; a CR before the LF is
// not part of the line.
class ImportText
{
public:
    // Reads bytes from `source`, which must stay open while the text is read.
    explicit ImportText(QIODevice *source, const std::atomic<bool> *cancelled = nullptr);

    // The next line and its 1-based number; false at the end or on an error (then error() says
    // why; empty at a clean end).
    bool readLine(QString &line);
    [[nodiscard]] qint64 lineNumber() const { return m_line; }
    [[nodiscard]] const QString &error() const { return m_error; }
    [[nodiscard]] qint64 bytesRead() const { return m_offset; }
    [[nodiscard]] bool isUtf16() const { return m_utf16; }

private:
    bool fill();
    bool fail(const QString &message);

    QIODevice *m_source;
    const std::atomic<bool> *m_cancelled;
    QStringDecoder m_decoder;
    QString m_buffer;
    qsizetype m_pos = 0;
    qint64 m_offset = 0; // bytes of the file consumed
    qint64 m_line = 0;
    bool m_started = false;
    bool m_utf16 = false;
    bool m_eof = false;
    int m_pendingUtf8 = 0; // bytes of an unfinished UTF-8 sequence carried to the next block
    QByteArray m_carry;
    QString m_error;
};
