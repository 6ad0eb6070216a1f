/*
 * Tests the font rewriting code: editing a font's character map, prefixing its family names,
 * refusing damaged input, and the document faces built from Inter. The helpers read the font files
 * and take apart the sfnt table directory with big-endian reads, so each test can compare a
 * rewritten file with its original table by table and recompute the checksums itself. Results are
 * checked through FontFile's own map reader, through Qt's raw font and font database, and, for the
 * document faces, against the metrics of the unrenamed family.
 */
#include "platform/fontfile.h"
#include "platform/fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QRawFont>
#include <QTest>
#include <QtEndian>

namespace {

// The three kinds of font the app ships with: CFF outlines with format 4 and 12 maps shared by two
// encodings each; TrueType outlines with a format 4 map that gives control characters glyphs; and
// a symbol font that also has a Mac Roman map and Mac names.
const char interRegular[] = "/usr/share/fonts/opentype/inter/Inter-Regular.otf";
const char interMedium[] = "/usr/share/fonts/opentype/inter/Inter-Medium.otf";
const char quicksand[] = "/usr/share/fonts/truetype/quicksand/Quicksand-Regular.ttf";
const char symbols[]
    = "/usr/share/fonts/truetype/materialdesignicons-webfont/materialdesignicons-webfont.ttf";

// Yields an empty array when the file cannot be opened; each caller checks for that before using
// the bytes.
QByteArray readFile(const char *path)
{
    QFile file(QString::fromLatin1(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads a big-endian 16-bit value at byte offset at, with no bounds check, so callers must keep at
// + 2 within data.
quint16 u16(const QByteArray &data, qsizetype at)
{
    return qFromBigEndian<quint16>(data.constData() + at);
}

quint32 u32(const QByteArray &data, qsizetype at)
{
    return qFromBigEndian<quint32>(data.constData() + at);
}

void setU16(QByteArray &data, qsizetype at, quint16 value)
{
    qToBigEndian(value, data.data() + at);
}

void setU32(QByteArray &data, qsizetype at, quint32 value)
{
    qToBigEndian(value, data.data() + at);
}

// Sums big-endian 32-bit words after zero padding to a multiple of four, wrapping modulo 2^32, the
// way sfnt checksums are formed: the five bytes 00 00 00 01 02 become 0x00000001 + 0x02000000 =
// 0x02000001.
quint32 sum(const QByteArray &data)
{
    QByteArray padded = data;
    while (padded.size() % 4)
        padded.append('\0');
    quint32 total = 0;
    for (qsizetype i = 0; i < padded.size(); i += 4)
        total += u32(padded, i);
    return total;
}

// One directory entry: the checksum the directory claims for a table and the bytes its offset and
// length point at.
struct TableRecord {
    quint32 checksum = 0;
    QByteArray data;
};

// The tables of a font file by tag, as its directory gives them.
QMap<QByteArray, TableRecord> tables(const QByteArray &font)
{
    QMap<QByteArray, TableRecord> out;
    // The table count is the 16-bit value at offset 4; 16-byte records of tag, checksum, offset
    // and length start at 12, so the third record sits at 12 + 32 = 44.
    for (int i = 0; i < u16(font, 4); ++i) {
        const qsizetype record = 12 + 16 * i;
        out.insert(font.sliced(record, 4),
            { u32(font, record + 4), font.sliced(u32(font, record + 8), u32(font, record + 12)) });
    }
    return out;
}

// The glyph Qt's engine picks for one code point, or 0 when it returns none.
quint32 glyphOf(const QRawFont &font, char32_t code)
{
    const QList<quint32> glyphs = font.glyphIndexesForString(QString::fromUcs4(&code, 1));
    return glyphs.isEmpty() ? 0 : glyphs.first();
}

// The C0 controls below 0x20, DEL and the C1 range 0x80 to 0x9F.
bool isControl(char32_t code)
{
    return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

} // namespace

class TestFontFile : public QObject
{
    Q_OBJECT

private slots:
    // An edit changes the characters it touches and nothing else: FreeType reads the same glyph
    // for every other character, every other table is carried over byte for byte, and the
    // checksums hold.
    void characterMapEdit_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("CFF, formats 4 and 12") << QString::fromLatin1(interRegular);
        QTest::newRow("TrueType, controls mapped") << QString::fromLatin1(quicksand);
        QTest::newRow("symbols, Mac map") << QString::fromLatin1(symbols);
    }
    void characterMapEdit()
    {
        QFETCH(QString, path);
        const QByteArray original = readFile(qPrintable(path));
        QVERIFY(!original.isEmpty());
        const FontFile::CharMap mapped = FontFile::characterMap(original);
        QVERIFY(mapped.size() > 100);
        // The tab must start out unmapped, so that adding it is a real change.
        QVERIFY(!mapped.contains(U'\t'));
        QVERIFY(FontFile::glyphCount(original) > 100);

        // The first mapped character at or above 'A' is the one taken out.
        const char32_t removed = mapped.lower_bound(U'A')->first;
        FontFile::CharMap expected = mapped;
        expected.erase(removed);
        // The edit applied to a copy by hand: the expected map after withCharacterMap runs the
        // same lambda.
        expected[U'\t'] = 1;
        const QByteArray edited = FontFile::withCharacterMap(original, [removed](FontFile::CharMap &map) {
            map.erase(removed);
            map[U'\t'] = 1;
        });
        QVERIFY(!edited.isEmpty());
        QVERIFY(FontFile::characterMap(edited) == expected);
        QCOMPARE(FontFile::glyphCount(edited), FontFile::glyphCount(original));

        const QRawFont was(original, 12);
        const QRawFont raw(edited, 12);
        QVERIFY(raw.isValid());
        QCOMPARE(glyphOf(raw, U'\t'), 1u);
        QCOMPARE(glyphOf(raw, removed), 0u);
        // Every character the edit did not touch must still reach the glyph the original font gave
        // it.
        for (const auto &entry : expected) {
            if (entry.first != U'\t')
                QCOMPARE(glyphOf(raw, entry.first), glyphOf(was, entry.first));
        }

        const QMap<QByteArray, TableRecord> before = tables(original);
        const QMap<QByteArray, TableRecord> is = tables(edited);
        QCOMPARE(is.keys(), before.keys());
        for (auto it = is.cbegin(); it != is.cend(); ++it) {
            QByteArray data = it->data;
            // head's checksumAdjustment at offset 8 counts as zero when head's own checksum is
            // computed, so it is cleared before summing.
            if (it.key() == "head")
                setU32(data, 8, 0);
            QCOMPARE(it->checksum, sum(data));
            // OS/2 offsets 64 and 66 hold the lowest and highest mapped characters; the lowest
            // must follow the edited map, the highest stays, and the original lowest is written
            // back so the byte comparison below covers the rest of the table.
            if (it.key() == "OS/2") {
                QCOMPARE(u16(data, 64), quint16(expected.begin()->first)); // the tab, or a lower one
                QCOMPARE(u16(data, 66), u16(before["OS/2"].data, 66));
                setU16(data, 64, u16(before["OS/2"].data, 64));
            }
            // Only cmap and head may differ; every other table must match the original exactly.
            if (it.key() != "cmap" && it.key() != "head")
                QVERIFY2(data == before[it.key()].data, it.key().constData());
        }
        // The whole file sums to this constant only when head's checksumAdjustment was recomputed
        // for the edited bytes.
        QCOMPARE(sum(edited), 0xB1B0AFBAu);
    }

    // More characters scattered over the basic plane than a format 4 subtable can hold: refused
    // rather than cut short.
    void mapTooLargeForFormat4()
    {
        const QByteArray original = readFile(quicksand);
        QVERIFY(FontFile::withCharacterMap(original, [](FontFile::CharMap &map) {
            // Every even code from 0x100 to 0xFFEE, about 32,500 isolated characters, each needing
            // its own segment, so the subtable would outgrow its 16-bit length field.
            for (char32_t code = 0x100; code < 0xFFF0; code += 2)
                map[code] = 1 + code % 7;
        }).isEmpty());
    }

    void familyPrefix_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("style");
        // Its legacy family is "Inter Medium", its typographic family "Inter".
        QTest::newRow("typographic family") << QString::fromLatin1(interMedium) << "Inter"
                                            << "Medium";
        QTest::newRow("TrueType") << QString::fromLatin1(quicksand) << "Quicksand"
                                  << "Regular";
        QTest::newRow("Mac names too") << QString::fromLatin1(symbols) << "Material Design Icons"
                                       << "Regular";
    }
    void familyPrefix()
    {
        QFETCH(QString, path);
        QFETCH(QString, family);
        QFETCH(QString, style);
        const QByteArray original = readFile(qPrintable(path));
        const QByteArray renamed = FontFile::withFamilyPrefix(original, QStringLiteral("Prefixed "));
        QVERIFY(!renamed.isEmpty());
        // The renamed file must carry a correct checksumAdjustment too.
        QCOMPARE(sum(renamed), 0xB1B0AFBAu);
        QVERIFY(FontFile::characterMap(renamed) == FontFile::characterMap(original));
        // Registering the bytes makes Qt read the rewritten name table.
        const int id = QFontDatabase::addApplicationFontFromData(renamed);
        QVERIFY(id >= 0);
        const QString expected = QStringLiteral("Prefixed ") + family;
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        QVERIFY(!families.isEmpty());
        QCOMPARE(families.first(), expected);
        // Every family the database reports, not only the first, must carry the prefix.
        for (const QString &name : families)
            QVERIFY2(name.startsWith(QStringLiteral("Prefixed ")), qPrintable(name));
        QVERIFY2(QFontDatabase::styles(expected).contains(style),
            qPrintable(QFontDatabase::styles(expected).join(',')));
        QVERIFY(QFontDatabase::removeApplicationFont(id));
    }

    void refusesDamagedFonts_data()
    {
        QTest::addColumn<QByteArray>("font");
        QTest::addColumn<bool>("namesReadable");
        const QByteArray inter = readFile(interRegular);
        QVERIFY(inter.size() > 10000);
        // Where the character map and its format 4 and 12 subtables sit in this file.
        qsizetype cmap = 0;
        for (int i = 0; i < u16(inter, 4); ++i) {
            if (inter.sliced(12 + 16 * i, 4) == "cmap")
                cmap = u32(inter, 12 + 16 * i + 8);
        }
        QVERIFY(cmap > 0);
        qsizetype format4 = 0;
        qsizetype format12 = 0;
        // The cmap header gives its subtable count at +2, then 8-byte records of platform,
        // encoding and offset from +4, each offset counted from the table's start; any subtable
        // that is not format 4 is taken as the format 12 one.
        for (int i = 0; i < u16(inter, cmap + 2); ++i) {
            const qsizetype sub = cmap + u32(inter, cmap + 4 + 8 * i + 4);
            (u16(inter, sub) == 4 ? format4 : format12) = sub;
        }
        QVERIFY(format4 > 0 && format12 > 0);

        // In these five rows even the table directory cannot be read, so the names cannot be
        // either.
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("not a font") << QByteArray("not a font, only some words about one") << false;
        QTest::newRow("collection") << (QByteArray("ttcf") + inter.sliced(4)) << false;
        QTest::newRow("directory cut short") << inter.first(40) << false;
        QTest::newRow("last table cut short") << inter.chopped(200) << false;

        QByteArray pastEnd = inter;
        // cmap + 8 is the first encoding record's offset field, sent far past the end of the file.
        setU32(pastEnd, cmap + 8, 0x7FFFFFF0);
        QTest::newRow("subtable past the end") << pastEnd << true;

        QByteArray tooLong = inter;
        // A format 4 subtable's length sits at +2.
        setU16(tooLong, format4 + 2, 0xFFFF);
        QTest::newRow("subtable longer than its table") << tooLong << true;

        QByteArray backwards = inter;
        const quint16 segmentsX2 = u16(inter, format4 + 6);
        // segCountX2 is at +6, the end codes at +14, a pad, then the start codes at +16 +
        // segCountX2, so this rewrites the first segment's start.
        setU16(backwards, format4 + 16 + segmentsX2, 0xFFFE); // first segment starts after it ends
        QTest::newRow("segment backwards") << backwards << true;

        QByteArray overlapping = inter;
        // Format 12 groups of start, end and glyph, 12 bytes each, begin at +16, so +28 is the
        // second group's start.
        setU32(overlapping, format12 + 16 + 12, 0); // second group starts again at 0
        QTest::newRow("groups overlapping") << overlapping << true;

        QByteArray beyondUnicode = inter;
        const quint32 groups = u32(inter, format12 + 12);
        // The group count is at +12; the last group's end becomes 0x110000, one past the highest
        // code point.
        setU32(beyondUnicode, format12 + 16 + 12 * (groups - 1) + 4, 0x110000);
        QTest::newRow("group beyond Unicode") << beyondUnicode << true;
    }
    void refusesDamagedFonts()
    {
        QFETCH(QByteArray, font);
        QFETCH(bool, namesReadable);
        // Every damaged file must refuse a map edit; a prefix is refused only where the rows say
        // the names are unreadable.
        QVERIFY(FontFile::withCharacterMap(font, [](FontFile::CharMap &map) { map[U'\t'] = 1; }).isEmpty());
        QCOMPARE(FontFile::withFamilyPrefix(font, QStringLiteral("X ")).isEmpty(), !namesReadable);
    }

    // The faces the report embeds: the tab has an empty glyph apart from the space's, no control
    // character reaches the space's glyph (as Qt's font engine sees it, including its own fallback
    // for a tab), and every measure is Inter's.
    void documentFaces_data()
    {
        QTest::addColumn<int>("weight");
        QTest::addColumn<QString>("style");
        QTest::newRow("regular") << int(QFont::Normal) << "Regular";
        QTest::newRow("medium") << int(QFont::Medium) << "Medium";
        QTest::newRow("semibold") << int(QFont::DemiBold) << "Semi Bold";
        QTest::newRow("bold") << int(QFont::Bold) << "Bold";
    }
    void documentFaces()
    {
        QFETCH(int, weight);
        QFETCH(QString, style);
        // The document faces are loaded after the shipped fonts.
        QVERIFY(Fonts::load());
        QVERIFY(Fonts::loadDocumentFaces());
        QCOMPARE(Fonts::documentFamily(), QStringLiteral("Tivanel Inter"));
        QCOMPARE(Fonts::defaultFamily(), QStringLiteral("Inter"));

        QFont document(Fonts::documentFamily());
        QFont shipped(Fonts::defaultFamily());
        for (QFont *font : { &document, &shipped }) {
            font->setPointSizeF(13);
            font->setWeight(QFont::Weight(weight));
            // Hinting off, so both families are measured on their unhinted outlines.
            font->setHintingPreference(QFont::PreferNoHinting);
        }
        const QRawFont raw = QRawFont::fromFont(document);
        QCOMPARE(raw.familyName(), QStringLiteral("Tivanel Inter"));
        QCOMPARE(raw.styleName(), style);
        const quint32 space = glyphOf(raw, U' ');
        const quint32 tab = glyphOf(raw, U'\t');
        // Both characters must have glyphs, and the tab a different glyph from the space.
        QVERIFY(space != 0 && tab != 0 && tab != space);
        QVERIFY(raw.pathForGlyph(tab).isEmpty());
        // Checks each control below 0xA0, since isControl covers nothing above 0x9F.
        for (char32_t code = 0; code < 0xA0; ++code) {
            if (isControl(code))
                QVERIFY2(glyphOf(raw, code) != space, qPrintable(QString::number(code, 16)));
        }
        const QString line = QStringLiteral("Readings: 41    Average: 120    Lows: 2    Highs: 3");
        const QFontMetricsF a(document);
        const QFontMetricsF b(shipped);
        // Renamed or not, the faces must lay a line out identically.
        QCOMPARE(a.lineSpacing(), b.lineSpacing());
        QCOMPARE(a.ascent(), b.ascent());
        QCOMPARE(a.horizontalAdvance(line), b.horizontalAdvance(line));
    }
};

QTEST_MAIN(TestFontFile)
#include "tst_fontfile.moc"
