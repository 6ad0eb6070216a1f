/*
 * Reads and rewrites TrueType and OpenType font data in memory: it lists the tables in the
 * directory, reads a Unicode character map from 'cmap' and the glyph count from 'maxp', and builds
 * new font bytes with an edited character map or prefixed family names. Every read goes through
 * Bytes, which checks bounds and records any failure in its ok flag, so the parsers read on and
 * check ok once at the end. A rewrite produces replacement table bodies, and withTables() lays the
 * whole file out again with new offsets, lengths and checksums. On any failure the public
 * functions return an empty map, zero or an empty QByteArray.
 */
#include "platform/fontfile.h"

#include <QByteArrayView>
#include <QtEndian>
#include <algorithm>
#include <bit>
#include <optional>
#include <vector>

namespace {

// Packs four characters big-endian into one number, the form the directory stores tags in: "cmap"
// gives 0x636D6170.
constexpr quint32 tag(const char (&name)[5])
{
    return quint32(uchar(name[0])) << 24 | quint32(uchar(name[1])) << 16 | quint32(uchar(name[2])) << 8
        | quint32(uchar(name[3]));
}

// The highest Unicode code point: the upper limit of a format 12 group, and the start value of
// `first` in withCharacterMap().
constexpr char32_t lastCodePoint = 0x10FFFF;

// Big-endian reads that never pass the end: a short or damaged file turns `ok` false and reads 0.
class Bytes
{
public:
    explicit Bytes(QByteArrayView data)
        : m_data(data)
    { }

    // Written as size <= total - at so that at + size cannot overflow: with 12 bytes, has(10, 5)
    // tests 5 <= 2 and fails.
    [[nodiscard]] bool has(qint64 at, qint64 size) const
    {
        return at >= 0 && size >= 0 && at <= m_data.size() && size <= m_data.size() - at;
    }
    // A slice that does not fit marks this Bytes as failed and returns an empty view; every read
    // from that empty view then fails and returns 0.
    [[nodiscard]] Bytes slice(qint64 at, qint64 size)
    {
        if (!has(at, size)) {
            ok = false;
            return Bytes({});
        }
        return Bytes(m_data.sliced(at, size));
    }
    [[nodiscard]] QByteArrayView view() const { return m_data; }
    quint16 u16(qint64 at) { return read<quint16>(at); }
    qint16 s16(qint64 at) { return read<qint16>(at); }
    quint32 u32(qint64 at) { return read<quint32>(at); }

    // Only ever goes from true to false; callers check it after a series of reads rather than
    // after each one.
    bool ok = true;

private:
    template <typename T> T read(qint64 at)
    {
        if (!has(at, sizeof(T))) {
            ok = false;
            return 0;
        }
        return qFromBigEndian<T>(m_data.data() + at);
    }

    QByteArrayView m_data;
};

// put16 and put32 append; set16 and set32 overwrite at `at` without any check, so the caller must
// already have made room.
void put16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToBigEndian(value, bytes);
    out.append(bytes, 2);
}

void put32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    out.append(bytes, 4);
}

void set16(QByteArray &out, qsizetype at, quint16 value)
{
    qToBigEndian(value, out.data() + at);
}

void set32(QByteArray &out, qsizetype at, quint32 value)
{
    qToBigEndian(value, out.data() + at);
}

// The sum of the data as big-endian 32-bit words, the last one padded with zeros.
quint32 checksum(QByteArrayView data)
{
    // Unsigned addition wraps modulo 2^32. Bytes 01 02 03 04 05 sum as 0x01020304 + 0x05000000 =
    // 0x06020304.
    quint32 sum = 0;
    qsizetype i = 0;
    for (; i + 4 <= data.size(); i += 4)
        sum += qFromBigEndian<quint32>(data.data() + i);
    quint32 last = 0;
    for (int shift = 24; i < data.size(); ++i, shift -= 8)
        last |= quint32(uchar(data[i])) << shift;
    return sum + last;
}

// One directory record: the tag, offset and length at +0, +8 and +12; the stored checksum at +4 is
// not kept, because withTables() recomputes it.
struct Table {
    quint32 tag = 0;
    quint32 offset = 0;
    quint32 length = 0;
};

std::optional<std::vector<Table>> tableDirectory(Bytes font)
{
    // The three sfnt version values accepted; any other, including a font collection, gives
    // nullopt.
    const quint32 version = font.u32(0);
    if (version != 0x00010000 && version != tag("OTTO") && version != tag("true"))
        return std::nullopt;
    // The table count is at offset 4; records begin after the 12-byte header and take 16 bytes
    // each.
    const quint16 count = font.u16(4);
    std::vector<Table> tables;
    for (quint16 i = 0; i < count; ++i) {
        const qint64 record = 12 + 16 * qint64(i);
        const Table table { font.u32(record), font.u32(record + 8), font.u32(record + 12) };
        // A single table lying outside the data rejects the whole font.
        if (!font.has(table.offset, table.length))
            return std::nullopt;
        tables.push_back(table);
    }
    // Catches a directory cut short, whose reads returned 0 instead of stopping the loop.
    if (!font.ok)
        return std::nullopt;
    return tables;
}

// The first table with that tag; the pointer stays valid only while `tables` lives.
const Table *findTable(const std::vector<Table> &tables, quint32 wanted)
{
    const auto it = std::find_if(
        tables.begin(), tables.end(), [wanted](const Table &table) { return table.tag == wanted; });
    return it == tables.end() ? nullptr : &*it;
}

// Platform 0 is Unicode throughout; on Windows (3), encoding 1 is the basic plane and 10 all planes.
bool isUnicode(quint16 platform, quint16 encoding)
{
    return platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10));
}

// The byte length of a subtable, read from where its format keeps it; nullopt for unknown formats.
std::optional<quint32> subtableLength(Bytes cmap, quint32 offset)
{
    // Formats keep their length in different places: a 16-bit value at +2 for 0, 2, 4 and 6; a
    // 32-bit value at +4 for 8, 10, 12 and 13, after a reserved field; a 32-bit value at +2 for
    // 14.
    switch (cmap.u16(offset)) {
    case 0:
    case 2:
    case 4:
    case 6:
        return cmap.u16(offset + 2);
    case 8:
    case 10:
    case 12:
    case 13:
        return cmap.u32(offset + 4);
    case 14:
        return cmap.u32(offset + 2);
    default:
        return std::nullopt;
    }
}

// Format 4 layout: segCountX2 at 6, end codes from 14, a 2-byte pad, then start codes, deltas and
// range offsets, each 2 bytes per segment, followed by the glyph array.
bool readFormat4(Bytes sub, FontFile::CharMap &map)
{
    const qint64 segments = sub.u16(6) / 2;
    const qint64 ends = 14;
    const qint64 starts = ends + 2 * segments + 2;
    const qint64 deltas = starts + 2 * segments;
    const qint64 rangeOffsets = deltas + 2 * segments;
    // Segments are sorted and apart, which also bounds the work by the size of the plane.
    quint32 next = 0;
    for (qint64 i = 0; i < segments && sub.ok; ++i) {
        const quint16 end = sub.u16(ends + 2 * i);
        const quint16 start = sub.u16(starts + 2 * i);
        // Read signed, then kept unsigned so that adding it wraps modulo 65536: code 0x41 with
        // delta -29 maps to glyph 36.
        const quint16 delta = quint16(sub.s16(deltas + 2 * i));
        const quint16 rangeOffset = sub.u16(rangeOffsets + 2 * i);
        // Rejects overlapping, unsorted or inverted segments, so each code point is visited at
        // most once.
        if (start < next || start > end)
            return false;
        next = quint32(end) + 1;
        // 0xFFFF is never a character; every table ends with a segment for it.
        for (quint32 code = start; code <= end && code < 0xFFFF && sub.ok; ++code) {
            quint16 glyph = 0;
            if (rangeOffset == 0) {
                glyph = quint16(code + delta);
            } else {
                // A range offset counts in bytes from its own entry's position, so the address is
                // that entry plus rangeOffset plus two bytes per code after `start`.
                const quint16 stored = sub.u16(rangeOffsets + 2 * i + rangeOffset + 2 * (code - start));
                // A stored 0 is the missing glyph and stays 0; any other value gets the delta
                // added.
                glyph = stored ? quint16(stored + delta) : 0;
            }
            // Glyph 0 is never stored, so the map only holds characters that have a glyph.
            if (glyph)
                map[code] = glyph;
        }
    }
    return sub.ok;
}

bool readFormat12(Bytes sub, FontFile::CharMap &map)
{
    // The group count is at 12 and the groups start at 16, 12 bytes each; checking that they all
    // fit first also limits the count by the data size.
    const quint32 groups = sub.u32(12);
    if (!sub.has(16, 12 * qint64(groups)))
        return false;
    quint32 next = 0; // groups are sorted and apart, as in format 4
    for (quint32 i = 0; i < groups; ++i) {
        const qint64 group = 16 + 12 * qint64(i);
        const quint32 start = sub.u32(group);
        const quint32 end = sub.u32(group + 4);
        const quint32 glyph = sub.u32(group + 8);
        // Sorted groups ending at or below the last code point bound the loop by the size of
        // Unicode.
        if (start < next || start > end || end > lastCodePoint)
            return false;
        next = end + 1;
        for (quint32 code = start; code <= end; ++code) {
            // A code whose glyph would be 0 is left out, as in format 4.
            if (glyph + (code - start))
                map[code] = glyph + (code - start);
        }
    }
    return sub.ok;
}

std::optional<FontFile::CharMap> readSubtable(Bytes cmap, quint32 offset)
{
    const std::optional<quint32> length = subtableLength(cmap, offset);
    if (!length)
        return std::nullopt;
    // The slice is cut to the subtable's own length, so a damaged subtable cannot read into the
    // data after it.
    Bytes sub = cmap.slice(offset, *length);
    FontFile::CharMap map;
    const quint16 format = sub.u16(0);
    // Only formats 4 and 12 are read; any other format, or a failed read, gives nullopt.
    if (!sub.ok || (format == 4 && !readFormat4(sub, map)) || (format == 12 && !readFormat12(sub, map))
        || (format != 4 && format != 12))
        return std::nullopt;
    return map;
}

// Basic-plane characters as contiguous runs; a run whose glyphs follow its code points is stored
// as an offset, any other through the glyph array.
std::optional<QByteArray> writeFormat4(const FontFile::CharMap &map, quint16 language)
{
    struct Segment {
        quint16 start = 0;
        quint16 end = 0;
        quint16 delta = 0;
        // Set when the run's glyphs are not one fixed delta from its code points: the index of its
        // first glyph in glyphArray.
        std::optional<qsizetype> firstInArray;
    };
    std::vector<Segment> segments;
    std::vector<quint16> glyphArray;
    // Format 4 covers only the basic plane; the walk stops at the first code point at or above
    // 0xFFFF.
    for (auto it = map.begin(); it != map.end() && it->first < 0xFFFF;) {
        auto runEnd = std::next(it);
        bool sameDelta = true;
        // The delta is glyph minus code modulo 65536: code 0x41 to glyph 36 gives 0xFFE3.
        const auto deltaOf = [](const auto &entry) { return quint16(entry.second - entry.first); };
        // A run grows while code points are consecutive. {0x41→36, 0x42→37, 0x43→40} is one run
        // 0x41–0x43; the last delta differs, so the three glyphs go to the array.
        while (
            runEnd != map.end() && runEnd->first < 0xFFFF && runEnd->first == std::prev(runEnd)->first + 1) {
            sameDelta &= deltaOf(*runEnd) == deltaOf(*it);
            ++runEnd;
        }
        Segment segment { quint16(it->first), quint16(std::prev(runEnd)->first), 0, std::nullopt };
        if (sameDelta) {
            segment.delta = deltaOf(*it);
        } else {
            segment.firstInArray = qsizetype(glyphArray.size());
            for (auto entry = it; entry != runEnd; ++entry)
                glyphArray.push_back(quint16(entry->second));
        }
        segments.push_back(segment);
        it = runEnd;
    }
    // The closing segment the format requires: 0xFFFF with delta 1 wraps to glyph 0.
    segments.push_back({ 0xFFFF, 0xFFFF, 1, std::nullopt });

    const qsizetype count = qsizetype(segments.size());
    // 16 bytes of header and pad, 8 bytes per segment across the four arrays, and 2 per array
    // glyph.
    const qsizetype length = 16 + 8 * count + 2 * qsizetype(glyphArray.size());
    // A table longer than its 16-bit length field can say makes the whole rewrite fail.
    if (length > 0xFFFF)
        return std::nullopt;
    // Twice the largest power of two not above the segment count; with 5 segments the three search
    // fields become 8, 2 and 2.
    const quint16 searchRange = quint16(2 * std::bit_floor(quint32(count)));
    QByteArray out;
    put16(out, 4);
    put16(out, quint16(length));
    put16(out, language);
    put16(out, quint16(2 * count));
    put16(out, searchRange);
    put16(out, quint16(std::bit_width(quint32(count)) - 1));
    put16(out, quint16(2 * count - searchRange));
    for (const Segment &s : segments)
        put16(out, s.end);
    // The reserved pad between end and start codes.
    put16(out, 0);
    for (const Segment &s : segments)
        put16(out, s.start);
    for (const Segment &s : segments)
        put16(out, s.delta);
    for (qsizetype i = 0; i < count; ++i) {
        const Segment &s = segments[i];
        // Counted in bytes from this entry of the offsets to the segment's first glyph in the array.
        put16(out, s.firstInArray ? quint16(2 * (count - i) + 2 * *s.firstInArray) : 0);
    }
    for (quint16 glyph : glyphArray)
        put16(out, glyph);
    return out;
}

// Consecutive codes whose glyphs also climb by one share a group: {0x41→36, 0x42→37, 0x44→40}
// gives two groups, 0x41–0x42 from 36 and 0x44 from 40.
QByteArray writeFormat12(const FontFile::CharMap &map, quint32 language)
{
    struct Group {
        quint32 start = 0;
        quint32 end = 0;
        quint32 glyph = 0;
    };
    std::vector<Group> groups;
    for (const auto &[code, glyph] : map) {
        if (!groups.empty() && groups.back().end + 1 == code
            && groups.back().glyph + (code - groups.back().start) == glyph)
            groups.back().end = code;
        else
            groups.push_back({ code, code, glyph });
    }
    QByteArray out;
    put16(out, 12);
    // The reserved field, then the 32-bit length: 16 header bytes plus 12 per group.
    put16(out, 0);
    put32(out, quint32(16 + 12 * groups.size()));
    put32(out, language);
    put32(out, quint32(groups.size()));
    for (const Group &g : groups) {
        put32(out, g.start);
        put32(out, g.end);
        put32(out, g.glyph);
    }
    return out;
}

// The whole 'cmap' table again, Unicode subtables edited, the rest copied; shared subtables stay
// shared. `first` and `last` are lowered and raised to the edited maps' lowest and highest character.
std::optional<QByteArray> rewriteCmap(
    Bytes cmap, const std::function<void(FontFile::CharMap &)> &edit, char32_t *first, char32_t *last)
{
    // Writes the version (0) and the same record count, reserving the record area; each record is
    // filled in during the loop.
    const quint16 count = cmap.u16(2);
    QByteArray out;
    put16(out, 0);
    put16(out, count);
    out.resize(4 + 8 * qsizetype(count));
    // Two records that pointed at the same subtable keep pointing at one copy, so a shared
    // subtable is edited and written only once.
    std::map<quint32, quint32> moved; // old subtable offset to new
    bool editedAny = false;
    for (quint16 i = 0; i < count; ++i) {
        const qint64 record = 4 + 8 * qint64(i);
        const quint16 platform = cmap.u16(record);
        const quint16 encoding = cmap.u16(record + 2);
        const quint32 offset = cmap.u32(record + 4);
        if (!cmap.ok)
            return std::nullopt;
        set16(out, record, platform);
        set16(out, record + 2, encoding);
        if (const auto known = moved.find(offset); known != moved.end()) {
            set32(out, record + 4, known->second);
            continue;
        }
        // A subtable that is not edited is copied as exactly its own length of bytes.
        const std::optional<quint32> length = subtableLength(cmap, offset);
        if (!length || !cmap.has(offset, *length))
            return std::nullopt;
        const quint16 format = cmap.u16(offset);
        QByteArray subtable = cmap.view().sliced(offset, *length).toByteArray();
        // Variation sequences (14) name no glyph of their own for a plain character; any other
        // Unicode format left as it was could still map what the edit removed.
        if (isUnicode(platform, encoding) && format != 4 && format != 12 && format != 14)
            return std::nullopt;
        // `edit` runs once for each distinct Unicode subtable of format 4 or 12, and each is
        // written back in its own format.
        if (isUnicode(platform, encoding) && (format == 4 || format == 12)) {
            std::optional<FontFile::CharMap> map = readSubtable(cmap, offset);
            if (!map)
                return std::nullopt;
            edit(*map);
            if (format == 4) {
                // The language field is 16-bit at +4 in format 4 and 32-bit at +8 in format 12.
                std::optional<QByteArray> written = writeFormat4(*map, cmap.u16(offset + 4));
                if (!written)
                    return std::nullopt;
                subtable = *written;
            } else {
                subtable = writeFormat12(*map, cmap.u32(offset + 8));
            }
            // `first` and `last` gather over every edited map; an emptied map leaves them as they
            // were.
            if (!map->empty()) {
                *first = std::min(*first, map->begin()->first);
                *last = std::max(*last, map->rbegin()->first);
            }
            editedAny = true;
        }
        // Each subtable starts on a four-byte boundary; offsets count from the start of the cmap
        // table.
        while (out.size() % 4)
            out.append('\0');
        moved.emplace(offset, quint32(out.size()));
        set32(out, record + 4, quint32(out.size()));
        out.append(subtable);
    }
    // A cmap with no Unicode subtable of format 4 or 12 is not rewritten at all.
    if (!editedAny || !cmap.ok)
        return std::nullopt;
    return out;
}

// Family names (1, 16, 21) and the full name (4) with `prefix` in front, in every record whose
// encoding this knows: UTF-16 on the Unicode and Windows platforms, Mac Roman for ASCII prefixes.
std::optional<QByteArray> prefixNames(Bytes name, const QString &prefix)
{
    // The header holds the format, the record count and the offset where string storage starts.
    const quint16 format = name.u16(0);
    const quint16 count = name.u16(2);
    const quint16 storage = name.u16(4);
    if (!name.ok || format > 1)
        return std::nullopt;
    // Records are 12 bytes from 6; format 1 follows them with a language-tag count and 4-byte tag
    // records.
    const qint64 langTagsAt = 6 + 12 * qint64(count);
    const quint16 langTags = format == 1 ? name.u16(langTagsAt) : 0;
    const qint64 headerSize = langTagsAt + (format == 1 ? 2 + 4 * qint64(langTags) : 0);
    if (!name.has(0, headerSize))
        return std::nullopt;

    // The prefix as big-endian UTF-16, the form used on platforms 0 and 3.
    QByteArray utf16(prefix.size() * 2, Qt::Uninitialized);
    qToBigEndian<char16_t>(prefix.utf16(), prefix.size(), utf16.data());
    // Platform 1 records get the prefix only when it is all ASCII, where its Latin-1 bytes have
    // the same meaning in that encoding.
    const bool ascii = std::all_of(prefix.begin(), prefix.end(), [](QChar c) { return c.unicode() < 0x80; });
    const QByteArray roman = prefix.toLatin1();

    // The header is kept and its storage offset set to the header size, so the new strings follow
    // it directly.
    QByteArray out = name.view().first(headerSize).toByteArray();
    set16(out, 4, quint16(headerSize));
    QByteArray strings;
    // Moves one string (its length and offset at `at` in the header) into the new storage.
    const auto carry = [&](qint64 at, const QByteArray &before) -> bool {
        const quint16 length = name.u16(at);
        const quint16 offset = name.u16(at + 2);
        if (!name.has(qint64(storage) + offset, length))
            return false;
        const QByteArray text = before + name.view().sliced(storage + offset, length).toByteArray();
        if (text.size() > 0xFFFF || strings.size() > 0xFFFF)
            return false;
        set16(out, at, quint16(text.size()));
        set16(out, at + 2, quint16(strings.size()));
        strings.append(text);
        return true;
    };
    for (quint16 i = 0; i < count; ++i) {
        const qint64 record = 6 + 12 * qint64(i);
        const quint16 platform = name.u16(record);
        const quint16 encoding = name.u16(record + 2);
        const quint16 nameId = name.u16(record + 6);
        QByteArray before;
        if (nameId == 1 || nameId == 4 || nameId == 16 || nameId == 21) {
            if (platform == 0 || platform == 3)
                before = utf16;
            else if (platform == 1 && encoding == 0 && ascii)
                before = roman;
        }
        // Every record is carried, prefixed or not, because all string offsets change.
        if (!carry(record + 8, before))
            return std::nullopt;
    }
    // Language-tag strings are carried over unchanged.
    for (quint16 i = 0; i < langTags; ++i) {
        if (!carry(langTagsAt + 2 + 4 * qint64(i), {}))
            return std::nullopt;
    }
    out.append(strings);
    return out;
}

// The font again with some tables replaced: header and directory first, then the tables in the
// order the file had them, each on a four-byte boundary, with every checksum made right.
QByteArray withTables(
    const QByteArray &data, const std::vector<Table> &tables, const std::map<quint32, QByteArray> &replaced)
{
    // The 12-byte header and the directory come from the input unchanged, since the number of
    // tables stays the same; the records are overwritten below.
    const qsizetype directorySize = 12 + 16 * qsizetype(tables.size());
    QByteArray out = data.first(directorySize);
    std::vector<size_t> order(tables.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Tables keep their file order; the stable sort keeps ties in directory order.
    std::stable_sort(order.begin(), order.end(),
        [&tables](size_t a, size_t b) { return tables[a].offset < tables[b].offset; });
    std::vector<qsizetype> placed(tables.size());
    std::vector<qsizetype> lengths(tables.size());
    qsizetype headAt = -1;
    for (size_t index : order) {
        const Table &table = tables[index];
        while (out.size() % 4)
            out.append('\0');
        const auto replacement = replaced.find(table.tag);
        QByteArray body
            = replacement != replaced.end() ? replacement->second : data.sliced(table.offset, table.length);
        if (table.tag == tag("head")) {
            // A head table too short to hold checkSumAdjustment gives an empty result.
            if (body.size() < 12)
                return {};
            headAt = out.size();
            // Zero while checksums are computed, as the format expects.
            set32(body, 8, 0); // checkSumAdjustment, computed over the finished file below
        }
        placed[index] = out.size();
        lengths[index] = body.size();
        out.append(body);
    }
    while (out.size() % 4)
        out.append('\0');
    // Records are rewritten in directory order; head's own table checksum is taken here, while its
    // adjustment is still zero.
    for (size_t i = 0; i < tables.size(); ++i) {
        const qsizetype record = 12 + 16 * qsizetype(i);
        set32(out, record + 4, checksum(QByteArrayView(out).sliced(placed[i], lengths[i])));
        set32(out, record + 8, quint32(placed[i]));
        set32(out, record + 12, quint32(lengths[i]));
    }
    if (headAt >= 0)
        set32(out, headAt + 8, 0xB1B0AFBA - checksum(out));
    return out;
}

} // namespace

namespace FontFile {

// Picks the Unicode subtable of the highest format, 12 over 4, because 12 reaches beyond the basic
// plane; among equal formats the first record wins.
CharMap characterMap(const QByteArray &data)
{
    Bytes font(data);
    const std::optional<std::vector<Table>> tables = tableDirectory(font);
    const Table *table = tables ? findTable(*tables, tag("cmap")) : nullptr;
    if (!table)
        return {};
    Bytes cmap = font.slice(table->offset, table->length);
    std::optional<quint32> best;
    quint16 bestFormat = 0;
    // If the cmap slice failed, it is empty, its reads return 0 and ok ends the loop.
    const quint16 count = cmap.u16(2);
    for (quint16 i = 0; i < count && cmap.ok; ++i) {
        const qint64 record = 4 + 8 * qint64(i);
        const quint32 offset = cmap.u32(record + 4);
        const quint16 format = cmap.u16(offset);
        if (isUnicode(cmap.u16(record), cmap.u16(record + 2)) && (format == 4 || format == 12)
            && format > bestFormat) {
            best = offset;
            bestFormat = format;
        }
    }
    if (!best || !cmap.ok)
        return {};
    // A damaged chosen subtable gives an empty map.
    return readSubtable(cmap, *best).value_or(CharMap());
}

quint32 glyphCount(const QByteArray &data)
{
    Bytes font(data);
    const std::optional<std::vector<Table>> tables = tableDirectory(font);
    const Table *maxp = tables ? findTable(*tables, tag("maxp")) : nullptr;
    if (!maxp)
        return 0;
    Bytes table = font.slice(maxp->offset, maxp->length);
    // numGlyphs sits at offset 4 of 'maxp'; 0 means the count could not be read.
    const quint16 count = table.u16(4);
    // The font's ok flag covers a 'maxp' slice that did not fit.
    return font.ok && table.ok ? count : 0;
}

QByteArray withCharacterMap(const QByteArray &data, const std::function<void(CharMap &)> &edit)
{
    Bytes font(data);
    const std::optional<std::vector<Table>> tables = tableDirectory(font);
    const Table *cmapTable = tables ? findTable(*tables, tag("cmap")) : nullptr;
    if (!cmapTable)
        return {};
    // Start reversed, so that first <= last holds only when some edited map was not empty.
    char32_t first = lastCodePoint;
    char32_t last = 0;
    const std::optional<QByteArray> cmap
        = rewriteCmap(font.slice(cmapTable->offset, cmapTable->length), edit, &first, &last);
    if (!cmap || !font.ok)
        return {};
    std::map<quint32, QByteArray> replaced { { tag("cmap"), *cmap } };
    // The OS/2 table must be long enough for the two 16-bit fields at 64 and 66; both are capped
    // at 0xFFFF, so a last character of 0x1F600 is stored as 0xFFFF.
    if (const Table *os2 = findTable(*tables, tag("OS/2")); os2 && os2->length >= 68 && first <= last) {
        QByteArray table = data.sliced(os2->offset, os2->length);
        set16(table, 64, quint16(std::min<char32_t>(first, 0xFFFF))); // usFirstCharIndex
        set16(table, 66, quint16(std::min<char32_t>(last, 0xFFFF))); // usLastCharIndex
        replaced.emplace(tag("OS/2"), table);
    }
    return withTables(data, *tables, replaced);
}

QByteArray withFamilyPrefix(const QByteArray &data, const QString &prefix)
{
    Bytes font(data);
    const std::optional<std::vector<Table>> tables = tableDirectory(font);
    const Table *nameTable = tables ? findTable(*tables, tag("name")) : nullptr;
    if (!nameTable)
        return {};
    const std::optional<QByteArray> names
        = prefixNames(font.slice(nameTable->offset, nameTable->length), prefix);
    if (!names || !font.ok)
        return {};
    // Only the name table is replaced; every other table is copied unchanged and its checksum
    // recomputed.
    return withTables(data, *tables, { { tag("name"), *names } });
}

} // namespace FontFile
