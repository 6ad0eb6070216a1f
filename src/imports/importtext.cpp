/*
 * Turns a byte device into lines. fill() reads one block, removes a byte-order mark on the first
 * block, checks and decodes the block, and appends the text to a buffer that readLine() scans for
 * line feeds. An unfinished UTF-8 sequence at a block's end is held in m_carry and put before the
 * next block, so a character split between blocks is neither lost nor reported as bad. Every
 * failure goes through fail(), which keeps the first message and ends the read.
 */
#include "imports/importtext.h"

#include <QCoreApplication>

namespace {

constexpr qint64 blockSize = 1 << 20;
// A line longer than this is no line of any export we read.
constexpr qsizetype maxLineLength = 16 << 20;

// Length of the valid UTF-8 prefix of `data`, leaving out an unfinished sequence at its end when
// `more` follows; -1 in `bad` for none, else the index of the first invalid byte.
qsizetype validUtf8(const char *data, qsizetype size, bool more, qsizetype &bad)
{
    bad = -1;
    const auto *s = reinterpret_cast<const unsigned char *>(data);
    qsizetype i = 0;
    while (i < size) {
        const unsigned char c = s[i];
        if (c < 0x80) {
            // A NUL byte is reported as bad like an invalid byte, so that fill() can tell a binary
            // file apart by the byte at `bad`.
            if (c == 0) {
                bad = i;
                return i;
            }
            ++i;
            continue;
        }
        int need;
        unsigned int min;
        unsigned int cp;
        if ((c & 0xE0) == 0xC0) {
            need = 1;
            min = 0x80;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            need = 2;
            min = 0x800;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            need = 3;
            min = 0x10000;
            cp = c & 0x07;
        } else {
            bad = i;
            return i;
        }
        // The sequence's last byte, at i + need, lies past the block. For example, a three-byte
        // lead at size - 2 gives i + 2 == size. It is held back only when more bytes follow and
        // the bytes present are continuation bytes; at the file's end it is invalid.
        if (i + need >= size) {
            // Cut by the block's end: the rest comes with the next block.
            bool prefixOk = true;
            for (qsizetype k = i + 1; k < size; ++k)
                prefixOk = prefixOk && (s[k] & 0xC0) == 0x80;
            if (more && prefixOk)
                return i;
            bad = i;
            return i;
        }
        for (int k = 1; k <= need; ++k) {
            if ((s[i + k] & 0xC0) != 0x80) {
                bad = i;
                return i;
            }
            cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        // Rejects overlong forms (C0 80 decodes to 0, below min 0x80), values beyond U+10FFFF and
        // UTF-16 surrogate halves.
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            bad = i;
            return i;
        }
        i += need + 1;
    }
    return i;
}

} // namespace

ImportText::ImportText(QIODevice *source, const std::atomic<bool> *cancelled)
    : m_source(source)
    , m_cancelled(cancelled)
{ }

bool ImportText::fail(const QString &message)
{
    // Only the first cause is kept, and m_eof makes every later fill() return false at once.
    if (m_error.isEmpty())
        m_error = message;
    m_eof = true;
    return false;
}

bool ImportText::fill()
{
    if (m_eof)
        return false;
    if (m_cancelled && m_cancelled->load(std::memory_order_relaxed))
        return fail(QStringLiteral("cancelled"));
    QByteArray block = m_carry;
    m_carry.clear();
    const QByteArray more = m_source->read(blockSize);
    // An empty read while the device is not at its end is a read error, not the end of the file.
    if (more.isEmpty() && !m_source->atEnd())
        return fail(QStringLiteral("cannot read the file: %1").arg(m_source->errorString()));
    block += more;
    const bool atEnd = more.isEmpty() || m_source->atEnd();
    qint64 skipped = 0;
    if (!m_started) {
        m_started = true;
        // m_started limits byte-order-mark detection to the first block.
        if (block.startsWith("\xEF\xBB\xBF")) {
            block.remove(0, 3);
            skipped = 3;
        } else if (block.startsWith("\xFF\xFE") || block.startsWith("\xFE\xFF")) {
            m_utf16 = true;
            m_decoder = QStringDecoder(
                block.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
            block.remove(0, 2);
            skipped = 2;
        }
    }
    if (block.isEmpty()) {
        m_eof = true;
        return false;
    }
    QString text;
    if (m_utf16) {
        text = m_decoder.decode(block);
        if (m_decoder.hasError())
            return fail(QStringLiteral("the file is not valid UTF-16 text"));
        if (text.contains(QChar(0)))
            return fail(QStringLiteral("the file is binary, not text"));
    } else {
        qsizetype bad = -1;
        // With !atEnd, an unfinished sequence at the block's end waits for the next block instead
        // of counting as bad.
        const qsizetype valid = validUtf8(block.constData(), block.size(), !atEnd, bad);
        if (bad >= 0) {
            // m_offset is at this block's first byte, carried bytes included, because they were
            // left out of it before; `skipped` adds a removed mark.
            const qint64 at = m_offset + skipped + bad;
            if (block.at(bad) == 0)
                return fail(
                    QStringLiteral("the file is binary, not text (a zero byte at offset %1)").arg(at));
            return fail(QStringLiteral("the file is not valid UTF-8 text (byte offset %1)").arg(at));
        }
        text = QString::fromUtf8(block.constData(), valid);
        m_carry = block.mid(valid);
        // Carried bytes are counted when a later block consumes them. If a 1048576-byte block ends
        // in two bytes of a three-byte sequence, m_offset grows by 1048574.
        skipped -= m_carry.size();
    }
    m_offset += block.size() + skipped;
    // Drops text already returned before appending, so the buffer holds only unread text and does
    // not grow with the file.
    if (m_pos > 0) {
        m_buffer.remove(0, m_pos);
        m_pos = 0;
    }
    m_buffer += text;
    if (atEnd)
        m_eof = true;
    return true;
}

bool ImportText::readLine(QString &line)
{
    for (;;) {
        const qsizetype nl = m_buffer.indexOf(QLatin1Char('\n'), m_pos);
        if (nl >= 0) {
            qsizetype end = nl;
            // The test end > m_pos keeps the CR check inside this line, so an empty line never
            // looks at the character before it.
            if (end > m_pos && m_buffer.at(end - 1) == QLatin1Char('\r'))
                --end;
            line = m_buffer.mid(m_pos, end - m_pos);
            m_pos = nl + 1;
            ++m_line;
            return true;
        }
        // Checked before each fill(), so a line with no LF stops the read soon after passing the
        // limit (counted in characters).
        if (m_buffer.size() - m_pos > maxLineLength)
            return fail(QStringLiteral("line %1 is longer than any export's line").arg(m_line + 1));
        if (!fill()) {
            if (!m_error.isEmpty())
                return false;
            // At the end, text after the last LF is still a line. An empty remainder, or an empty
            // file, gives false with no error.
            if (m_pos < m_buffer.size()) {
                qsizetype end = m_buffer.size();
                if (m_buffer.at(end - 1) == QLatin1Char('\r'))
                    --end;
                line = m_buffer.mid(m_pos, end - m_pos);
                m_pos = m_buffer.size();
                ++m_line;
                return true;
            }
            return false;
        }
    }
}
