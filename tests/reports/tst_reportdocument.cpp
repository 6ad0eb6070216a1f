/*
 * Tests the PDF report builder and its export by reading the produced bytes the way outside
 * programs do. pdftotext -bbox gives word positions that readPdf groups into lines, pdffonts lists
 * the embedded faces, and a small parser of Qt's PDF objects spells each text object through its
 * font's ToUnicode map, as a viewer's copy and search would. A fixed New York calendar keeps dates
 * and day windows stable, and series builds hourly readings backward from it. The export test
 * swaps AtomicFile's write hook to force a full disk, and cleanup clears the hooks after every
 * test so a failing one cannot leak into the next.
 */
#include "fixedcalendar.h"
#include "platform/atomicfile.h"
#include "platform/calendarservice.h"
#include "readings.h"
#include "reports/reportdocument.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRawFont>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <cerrno>

namespace {

// Every test date is built in this zone, so formatted times such as "3:07 PM" do not depend on the
// machine's zone.
const QTimeZone newYork("America/New_York");

QDateTime local(int y, int mo, int d, int h, int mi)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi), newYork);
}

// A null meal leaves no meal context. The tests pass raw values such as "afterMeal" and also texts
// that match no raw value, such as "brunch".
GlucoseReading reading(double mgdl, const QDateTime &date, std::optional<QString> meal = std::nullopt)
{
    // Only the meal context is set here; everything else comes from makeReading.
    GlucoseReading r = makeReading(mgdl, date);
    r.mealContextRaw = std::move(meal);
    return r;
}

// One line of text as pdftotext sees it: words joined by single spaces.
struct Line {
    // Leftmost xMin among the line's words; readPdf keeps the minimum as each word joins.
    qreal x = 0;
    // The yMin shared by the line's words, measured down from the top of the page, so a larger
    // value sits lower.
    qreal top = 0;
    QString text;
};
struct Page {
    // In points; 612 by 792 is a US Letter page.
    qreal width = 0;
    qreal height = 0;
    QList<Line> lines;
};

// Reads the PDF with poppler's pdftotext -bbox and groups the words into lines by their top.
QList<Page> readPdf(const QByteArray &pdf)
{
    // The directory and the PDF in it are removed when the function returns; the file only has to
    // outlive the pdftotext run.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    QFile file(path);
    // A failed or short write yields no pages, which the callers' page counts then reject.
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return {};
    file.close();
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
        { QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), path,
            QStringLiteral("-") });
    // A timeout or a nonzero exit also yields no pages; stderr is logged to explain why.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        qWarning() << "pdftotext failed" << process.readAllStandardError();
        return {};
    }
    const QString xhtml = QString::fromUtf8(process.readAllStandardOutput());
    static const QRegularExpression pageRe(
        QStringLiteral(R"re(<page width="([\d.]+)" height="([\d.]+)">)re"));
    static const QRegularExpression wordRe(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="[\d.]+">([^<]*)</word>)re"));
    QList<Page> pages;
    // Splitting removes the "<page " prefix, so it is put back before matching; the leading chunk
    // holds only the XHTML head, fails pageRe and is skipped.
    for (const QString &chunk : xhtml.split(QStringLiteral("<page "), Qt::SkipEmptyParts)) {
        const auto pm = pageRe.match(QStringLiteral("<page ") + chunk);
        if (!pm.hasMatch())
            continue;
        Page page { pm.captured(1).toDouble(), pm.captured(2).toDouble(), {} };
        auto it = wordRe.globalMatch(chunk);
        while (it.hasNext()) {
            const auto m = it.next();
            // Only xMin and yMin are captured; xMax and yMax must be present but are not kept.
            const qreal x = m.captured(1).toDouble();
            const qreal top = m.captured(2).toDouble();
            QString word = m.captured(3);
            // pdftotext writes the words as XHTML, so these escapes are turned back into the
            // characters the report drew.
            word.replace(QStringLiteral("&amp;"), QStringLiteral("&"))
                .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
                .replace(QStringLiteral("&quot;"), QStringLiteral("\""));
            // Words join a line by having the same top within 0.01 point, not by adjacency. They
            // are joined with one space in pdftotext's output order, which is why "Readings: 41
            // Average" reads back as "Readings: 41 Average".
            auto line = std::find_if(page.lines.begin(), page.lines.end(),
                [top](const Line &l) { return qAbs(l.top - top) < 0.01; });
            if (line == page.lines.end()) {
                page.lines.append({ x, top, word });
            } else {
                line->text += QLatin1Char(' ') + word;
                line->x = qMin(line->x, x);
            }
        }
        // Lines are found in output order; sorting by top puts index 0 at the top of the page,
        // which the tests' line indexes rely on.
        std::sort(
            page.lines.begin(), page.lines.end(), [](const Line &a, const Line &b) { return a.top < b.top; });
        pages.append(page);
    }
    return pages;
}

// Lets a string built by the report code be compared with a pdftotext line: the narrow space
// becomes a plain space, and each run of whitespace becomes one space.
QString simplified(const QString &text)
{
    // pdftotext shows the narrow no-break space of "3:07 PM" as a word break, like any space.
    return QString(text).replace(QChar(0x202F), QLatin1Char(' ')).simplified();
}

QStringList texts(const Page &page)
{
    QStringList out;
    for (const Line &l : page.lines)
        out.append(l.text);
    return out;
}

// Inter's own line height per point of size, read from the font file independently of Qt's
// font matching: what every vertical step of the report must be built from.
qreal interLineHeightPerPoint()
{
    // Loaded at a size of 1000 so that dividing by 1000 gives metrics per point of size. A missing
    // font file returns 0, which fails verticalRhythm's range check instead of comparing against
    // nothing.
    const QRawFont raw(
        QStringLiteral("/usr/share/fonts/opentype/inter/Inter-Regular.otf"), 1000, QFont::PreferNoHinting);
    return raw.isValid() ? (raw.ascent() + raw.descent() + raw.leading()) / 1000 : 0;
}

// The objects of a PDF as Qt's writer lays them out: "N 0 obj ... endobj", streams with a direct or
// an indirect /Length, deflated or plain.
class PdfObjects
{
public:
    // Matches each "N 0 obj" at the start of the file or of a line and keeps the bytes up to the
    // next "endobj". Converting to Latin-1 maps each byte to one character, so capturedEnd is also
    // a valid offset into the byte array.
    explicit PdfObjects(const QByteArray &pdf)
    {
        static const QRegularExpression objectRe(QStringLiteral(R"((?:^|\n)(\d+) 0 obj\b)"));
        const QString latin1 = QString::fromLatin1(pdf);
        auto it = objectRe.globalMatch(latin1);
        while (it.hasNext()) {
            const auto m = it.next();
            const qsizetype start = m.capturedEnd();
            // With no later "endobj", indexOf returns -1 and the object is skipped. A number that
            // appears twice keeps its last body.
            const qsizetype end = pdf.indexOf("endobj", start);
            if (end > start)
                m_objects.insert(m.captured(1).toInt(), pdf.mid(start, end - start));
        }
    }

    // Iteration follows ascending object number.
    [[nodiscard]] const QMap<int, QByteArray> &all() const { return m_objects; }

    // The stream of object `number`, inflated when it is deflated.
    [[nodiscard]] QByteArray stream(int number) const
    {
        // An unknown number gives an empty object, which has no "stream" keyword and so yields an
        // empty result.
        const QByteArray object = m_objects.value(number);
        const qsizetype keyword = object.indexOf("stream");
        if (keyword < 0)
            return {};
        const QByteArray dictionary = object.first(keyword);
        static const QRegularExpression lengthRe(QStringLiteral(R"(/Length (\d+)( 0 R)?)"));
        const auto length = lengthRe.match(QString::fromLatin1(dictionary));
        if (!length.hasMatch())
            return {};
        // "/Length 812" is used as it stands. For "/Length 9 0 R" the second capture is " 0 R", so
        // the size is the trimmed body of object 9, for example "4521" giving 4521.
        const int size = length.captured(2).isEmpty()
            ? length.captured(1).toInt()
            : m_objects.value(length.captured(1).toInt()).trimmed().toInt();
        // Six is the length of "stream". The end-of-line marker that follows it, CRLF or LF, is
        // not part of the data.
        qsizetype start = keyword + 6;
        if (object.mid(start, 2) == "\r\n")
            start += 2;
        else if (object.mid(start, 1) == "\n")
            ++start;
        // If the stated size runs past the object, mid stops at the object's end.
        const QByteArray data = object.mid(start, size);
        if (!dictionary.contains("/FlateDecode"))
            return data;
        // qUncompress reads zlib data behind a four-byte big-endian guess of the inflated size.
        QByteArray framed(4, '\0');
        // The guess is 32 times the compressed size plus 4096; for 1000 deflated bytes the header
        // says 36096.
        qToBigEndian<quint32>(quint32(data.size()) * 32 + 4096, framed.data());
        return qUncompress(framed + data);
    }

private:
    // Object number to the bytes between "obj" and "endobj".
    QMap<int, QByteArray> m_objects;
};

// Each four hex digits are one UTF-16 code unit, so "00410042" gives "AB". Trailing digits short
// of four are dropped, and a surrogate pair arrives as two units that together form one character.
QString fromUtf16Hex(const QString &hex)
{
    QString text;
    for (qsizetype i = 0; i + 4 <= hex.size(); i += 4)
        text.append(QChar(char16_t(hex.mid(i, 4).toUShort(nullptr, 16))));
    return text;
}

// A ToUnicode CMap: character code (a glyph of the embedded subset) to the text it stands for.
QMap<quint32, QString> readToUnicode(const QByteArray &cmap)
{
    QMap<quint32, QString> map;
    // The backreference pairs each begin with the end of the same kind; the lazy body stops at the
    // first one.
    static const QRegularExpression sectionRe(
        QStringLiteral(R"(begin(bfchar|bfrange)(.*?)end\1)"), QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tokenRe(QStringLiteral(R"(<([0-9A-Fa-f]*)>|\[|\])"));
    auto sections = sectionRe.globalMatch(QString::fromLatin1(cmap));
    while (sections.hasNext()) {
        const auto section = sections.next();
        QStringList tokens;
        auto it = tokenRe.globalMatch(section.captured(2));
        while (it.hasNext()) {
            const auto m = it.next();
            // For a bracket the first capture is null, so the bracket itself becomes the token. An
            // empty "<>" captures an empty but non-null string and stays a hex token.
            tokens.append(m.captured(1).isNull() ? m.captured(0) : m.captured(1));
        }
        qsizetype i = 0;
        if (section.captured(1) == QLatin1String("bfchar")) {
            // bfchar entries come in pairs: the code, then the text it copies as.
            for (; i + 1 < tokens.size(); i += 2)
                map.insert(tokens[i].toUInt(nullptr, 16), fromUtf16Hex(tokens[i + 1]));
            continue;
        }
        // Each bfrange entry is a low code, a high code, then either an array with one text per
        // code or one start text.
        while (i + 2 < tokens.size()) {
            const quint32 low = tokens[i].toUInt(nullptr, 16);
            const quint32 high = tokens[i + 1].toUInt(nullptr, 16);
            i += 2;
            if (tokens[i] == QLatin1String("[")) {
                ++i;
                // Array form: the codes from low upward take the array's texts in order, stopping
                // at high or at the closing bracket.
                for (quint32 code = low; code <= high && tokens[i] != QLatin1String("]"); ++code, ++i)
                    map.insert(code, fromUtf16Hex(tokens[i]));
                ++i; // the closing bracket
            } else {
                QString text = fromUtf16Hex(tokens[i++]);
                for (quint32 code = low; code <= high; ++code) {
                    map.insert(code, text);
                    // Single-text form: each next code bumps the last UTF-16 unit, so <0010>
                    // <0012> <0041> maps 0x10, 0x11 and 0x12 to "A", "B" and "C".
                    text.back() = QChar(char16_t(text.back().unicode() + 1));
                }
            }
        }
    }
    return map;
}

// What a viewer's copy and search get from the PDF: each font's ToUnicode map, and the text of
// each text object (Qt writes one per drawn line) spelled through the map of its font.
struct CopiedText {
    // One map per object that names a /ToUnicode stream, in ascending object number.
    QList<QMap<quint32, QString>> maps;
    // One entry per BT…ET block of every page's contents, in page order then stream order.
    QStringList lines;
};

CopiedText copiedText(const QByteArray &pdf)
{
    const PdfObjects objects(pdf);
    CopiedText copied;
    QHash<int, QMap<quint32, QString>> fontMaps; // font object number to its map
    static const QRegularExpression toUnicodeRe(QStringLiteral(R"(/ToUnicode (\d+) 0 R)"));
    // The map is keyed by the font object that refers to the ToUnicode stream, since the font
    // resources name that object.
    for (auto it = objects.all().cbegin(); it != objects.all().cend(); ++it) {
        const auto m = toUnicodeRe.match(QString::fromLatin1(it.value()));
        if (m.hasMatch()) {
            fontMaps.insert(it.key(), readToUnicode(objects.stream(m.captured(1).toInt())));
            copied.maps.append(fontMaps.value(it.key()));
        }
    }
    // Font resource names to font objects, from every page's resources.
    QHash<QString, int> fontNames;
    // Matches resource entries such as "/F3 12 0 R" in any object. If the same name is found
    // again, the later object wins.
    static const QRegularExpression fontRefRe(QStringLiteral(R"(/(F\d+) (\d+) 0 R)"));
    static const QRegularExpression contentsRe(QStringLiteral(R"(/Contents (\d+) 0 R)"));
    QList<int> contents;
    for (const QByteArray &object : objects.all()) {
        auto refs = fontRefRe.globalMatch(QString::fromLatin1(object));
        while (refs.hasNext()) {
            const auto m = refs.next();
            fontNames.insert(m.captured(1), m.captured(2).toInt());
        }
        const auto page = contentsRe.match(QString::fromLatin1(object));
        if (page.hasMatch())
            contents.append(page.captured(1).toInt());
    }
    // The lazy match stops at the first ET, so each text object is read separately.
    static const QRegularExpression blockRe(
        QStringLiteral(R"(\bBT\b(.*?)\bET\b)"), QRegularExpression::DotMatchesEverythingOption);
    // Either a font selection such as "/F2 11 Tf", which switches the map for the strings after
    // it, or a hex string of glyph codes.
    static const QRegularExpression showRe(QStringLiteral(R"(/(F\d+)\s+[\d.]+\s+Tf|<([0-9A-Fa-f]*)>)"));
    for (int number : contents) {
        auto blocks = blockRe.globalMatch(QString::fromLatin1(objects.stream(number)));
        while (blocks.hasNext()) {
            QString line;
            QMap<quint32, QString> map;
            auto shows = showRe.globalMatch(blocks.next().captured(1));
            while (shows.hasNext()) {
                const auto m = shows.next();
                if (!m.captured(1).isEmpty()) {
                    map = fontMaps.value(fontNames.value(m.captured(1)));
                    continue;
                }
                const QString codes = m.captured(2);
                // Codes are two bytes, four hex digits each. A code missing from the map becomes
                // U+FFFD, so an unmapped glyph shows up in the comparison.
                for (qsizetype i = 0; i + 4 <= codes.size(); i += 4)
                    line += map.value(codes.mid(i, 4).toUInt(nullptr, 16), QStringLiteral("\uFFFD"));
            }
            // A block is appended even when it produced no text.
            copied.lines.append(line);
        }
    }
    return copied;
}

} // namespace

class TestReportDocument : public QObject
{
    Q_OBJECT

private:
    // All windows and formatted dates count from 10:00 on 10 August 2024 in New York.
    FixedCalendar m_calendar { local(2024, 8, 10, 10, 0), newYork };

    // Reading i has value 100 + i at 9:00 minus i hours, newest first, and every third one (i = 0,
    // 3, 6…) is after a meal. So series(3) is 100 at 9:00 after a meal, then 101 at 8:00 and 102
    // at 7:00.
    QList<GlucoseReading> series(int count) const
    {
        QList<GlucoseReading> list;
        for (int i = 0; i < count; ++i)
            list.append(reading(100 + i, local(2024, 8, 10, 9, 0).addSecs(-3600 * i),
                i % 3 == 0 ? std::optional<QString>(QStringLiteral("afterMeal")) : std::nullopt));
        return list;
    }

private slots:
    // Runs after every test, including failed ones, so a failing hook never reaches the next test.
    void cleanup() { AtomicFile::setHooksForTesting({}); }

    // Checks the plain-text builders against literal strings, with no PDF involved.
    void texts_()
    {
        QCOMPARE(ReportDocument::title(), QStringLiteral("Tivanel — Glucose Report"));
        QCOMPARE(
            ReportDocument::subtitle(7, GlucoseUnit::mmolL), QStringLiteral("Last 7 days · Units: mmol/L"));
        ReportDocument::Figures f;
        f.readings = 41;
        f.average = QStringLiteral("—");
        f.lows = 2;
        f.highs = 3;
        f.inRangePercent = 33;
        f.lowPercent = 33;
        f.highPercent = 33;
        QCOMPARE(ReportDocument::summaryLine(f),
            QStringLiteral("Readings: 41    Average: —    Lows: 2    Highs: 3"));
        QCOMPARE(ReportDocument::rangeLine(f), QStringLiteral("Time in range: 33%   (Low 33% · High 33%)"));
        // The skeleton's time uses a narrow no-break space, so only the simplified form is
        // compared with a literal.
        const QString date = m_calendar.format(local(2024, 8, 5, 15, 7), QStringLiteral("MMMdjm"));
        QCOMPARE(simplified(date), QStringLiteral("Aug 5, 3:07 PM"));
        // The reading line is the date, three spaces, the value with its unit, three spaces, then
        // the meal label.
        QCOMPARE(
            ReportDocument::readingLine(
                reading(142, local(2024, 8, 5, 15, 7), QStringLiteral("afterMeal")), GlucoseUnit::mgdL, date),
            date + QStringLiteral("   142 mg/dL   After meal"));
        // No meal context, or a text that is none of the raw values: the line ends in three spaces.
        QCOMPARE(ReportDocument::readingLine(reading(142, local(2024, 8, 5, 15, 7), QStringLiteral("brunch")),
                     GlucoseUnit::mmolL, date),
            date + QStringLiteral("   7.9 mmol/L   "));
    }

    void emptyReport()
    {
        // No readings still give a single page: header lines, the empty "Readings" heading and the
        // footer.
        const QList<Page> pages = readPdf(ReportDocument::render(
            {}, 30, GlucoseUnit::mgdL, defaultTargetLow, defaultTargetHigh, m_calendar));
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages[0].width, 612.0);
        QCOMPARE(pages[0].height, 792.0);
        QCOMPARE(texts(pages[0]),
            QStringList({ "Tivanel — Glucose Report", "Last 30 days · Units: mg/dL",
                "Readings: 0 Average: — Lows: 0 Highs: 0", "Time in range: 0% (Low 0% · High 0%)", "Readings",
                simplified(ReportDocument::footer()) }));
        // Top margin 40; the footer line sits at 742 on the 792-point page.
        QCOMPARE(pages[0].lines.first().top, 40.0);
        QCOMPARE(pages[0].lines.last().top, 742.0);
        // Every line starts at the left margin of 40.
        for (const Line &l : pages[0].lines)
            QCOMPARE(l.x, 40.0);
    }

    // Every vertical step is the line height of the line above plus the fixed gaps, and the line
    // heights are Inter's own.
    void verticalRhythm()
    {
        // Three readings give nine lines: title, subtitle, summary, range, heading, three readings
        // and the footer.
        const QList<Page> pages = readPdf(ReportDocument::render(
            series(3), 7, GlucoseUnit::mgdL, defaultTargetLow, defaultTargetHigh, m_calendar));
        QCOMPARE(pages.size(), 1);
        const QList<Line> &l = pages[0].lines;
        QCOMPARE(l.size(), 9);
        const qreal perPoint = interLineHeightPerPoint();
        QVERIFY(perPoint > 1.0 && perPoint < 1.5);
        const struct {
            int line;
            qreal size;
            qreal gap;
        } steps[] = { { 0, 22, 4 }, { 1, 12, 4 + 8 }, { 2, 13, 4 }, { 3, 13, 4 + 12 }, { 4, 15, 4 },
            { 5, 11, 4 }, { 6, 11, 4 } };
        for (const auto &s : steps) {
            // Subtracting the gap leaves the measured line height, which must match size times p
            // within 0.05 point.
            const qreal lineHeight = l[s.line + 1].top - l[s.line].top - s.gap;
            QVERIFY2(qAbs(lineHeight - s.size * perPoint) < 0.05,
                qPrintable(
                    QStringLiteral("line %1: %2 vs %3").arg(s.line).arg(lineHeight).arg(s.size * perPoint)));
        }
    }

    // 41 readings: the summary counts all of them, the list shows the 40 newest, lines break to a
    // new page as soon as y passes 712, and the footer is on the last page only.
    void fortyOneReadings()
    {
        QList<GlucoseReading> list = series(41);
        // Notes with quotes, a newline, an emoji and a right-to-left override, a 5000-character
        // medication and a meal text that is no raw value: the listed lines below must still match
        // readingLine exactly.
        list[5].notes = QStringLiteral("hostile, \"quoted\"\nnote ⚠️ \u202E reversed");
        list[6].medication = QString(5000, QLatin1Char('m'));
        list[7].mealContextRaw = QStringLiteral("Before meal");
        const QList<Page> pages = readPdf(ReportDocument::render(
            list, 90, GlucoseUnit::mgdL, defaultTargetLow, defaultTargetHigh, m_calendar));
        QCOMPARE(pages.size(), 2);
        // The average of 100 to 140 is 120, and no value falls outside the default targets.
        QCOMPARE(pages[0].lines[2].text, QStringLiteral("Readings: 41 Average: 120 Lows: 0 Highs: 0"));

        const SkeletonFormatter dates = m_calendar.formatter(QStringLiteral("MMMdjm"));
        QStringList listed;
        QList<qreal> tops;
        for (const Page &page : pages) {
            for (const Line &line : page.lines) {
                QCOMPARE(line.x, 40.0);
                // Every line with "mg/dL" except the subtitle is a reading line.
                if (line.text.contains(QStringLiteral("mg/dL"))
                    && !line.text.startsWith(QStringLiteral("Last")))
                    listed.append(line.text);
            }
        }
        // Forty lines although 41 readings were given; list is newest first, so list[0] to
        // list[39] must appear in that order.
        QCOMPARE(listed.size(), 40);
        for (int i = 0; i < 40; ++i)
            QCOMPARE(listed[i],
                simplified(
                    ReportDocument::readingLine(list[i], GlucoseUnit::mgdL, dates.format(list[i].date))));

        const Page &first = pages[0];
        const Page &second = pages[1];
        const qreal step = first.lines[7].top - first.lines[6].top;
        QCOMPARE(second.lines.first().top, 40.0);
        // The last line of page 1 is the first whose following position passes 712.
        QVERIFY(first.lines.last().top + step > 712);
        QVERIFY(first.lines[first.lines.size() - 2].top + step <= 712);
        QCOMPARE(second.lines.last().text, simplified(ReportDocument::footer()));
        QCOMPARE(second.lines.last().top, 742.0);
        // The footer is only on the last page; page 1 holds no line starting with "Generated".
        for (const Line &line : first.lines)
            QVERIFY(!line.text.startsWith(QStringLiteral("Generated")));
    }

    void footerAloneWhenTheLastLineFillsThePage()
    {
        // As many readings as fit on page 1: the test after the last one opens a page for the footer.
        const QList<Page> full = readPdf(ReportDocument::render(
            series(40), 30, GlucoseUnit::mgdL, defaultTargetLow, defaultTargetHigh, m_calendar));
        QVERIFY(!full.isEmpty());
        // Forty readings overflow page 1, so it has no footer and exactly five lines are not
        // readings: title, subtitle, summary, range and heading.
        const int onFirstPage = int(full[0].lines.size()) - 5;
        QVERIFY(onFirstPage > 20 && onFirstPage < 40);
        // With exactly the number that fits, the readings fill page 1, and the footer gets a page
        // of its own at 742.
        const QList<Page> pages = readPdf(ReportDocument::render(
            series(onFirstPage), 30, GlucoseUnit::mgdL, defaultTargetLow, defaultTargetHigh, m_calendar));
        QCOMPARE(pages.size(), 2);
        QCOMPARE(pages[0].lines.size(), qsizetype(5 + onFirstPage));
        QCOMPARE(pages[1].lines.size(), 1);
        QCOMPARE(pages[1].lines[0].top, 742.0);
        // One fewer: everything on one page.
        QCOMPARE(readPdf(ReportDocument::render(series(onFirstPage - 1), 30, GlucoseUnit::mgdL,
                             defaultTargetLow, defaultTargetHigh, m_calendar))
                     .size(),
            1);
    }

    void mmolAndCutPercentages()
    {
        // 60 is low, 142 is in range and 200 is high, so each share is 33%. The shares are cut,
        // not rounded, and sum to 99.
        const QList<GlucoseReading> list { reading(60, local(2024, 8, 10, 9, 0)),
            reading(142, local(2024, 8, 9, 15, 7)),
            reading(200, local(2024, 8, 9, 8, 0), QStringLiteral("fasting")) };
        const QList<Page> pages = readPdf(ReportDocument::render(
            list, 7, GlucoseUnit::mmolL, defaultTargetLow, defaultTargetHigh, m_calendar));
        QCOMPARE(pages.size(), 1);
        const QStringList lines = texts(pages[0]);
        QCOMPARE(lines[1], QStringLiteral("Last 7 days · Units: mmol/L"));
        // The average of 60, 142 and 200 is 134 mg/dL, shown as 7.4 in mmol/L.
        QCOMPARE(lines[2], QStringLiteral("Readings: 3 Average: 7.4 Lows: 1 Highs: 1"));
        QCOMPARE(lines[3], QStringLiteral("Time in range: 33% (Low 33% · High 33%)"));
        // With no meal context the line ends after the unit once pdftotext drops the trailing
        // spaces.
        QCOMPARE(lines[5], QStringLiteral("Aug 10, 9:00 AM 3.3 mmol/L"));
        QCOMPARE(lines[6], QStringLiteral("Aug 9, 3:07 PM 7.9 mmol/L"));
        QCOMPARE(lines[7], QStringLiteral("Aug 9, 8:00 AM 11.1 mmol/L Fasting"));
    }

    // A line copied out of the report, or found by a viewer's search, is the text that was drawn:
    // every space a space, never a tab. Read through the PDF's own ToUnicode maps, since pdftotext
    // turns a tab into a word break just like a space.
    void copiedTextKeepsItsSpaces()
    {
        const QList<GlucoseReading> list { reading(60, local(2024, 8, 10, 9, 0)),
            reading(142, local(2024, 8, 9, 15, 7), QStringLiteral("afterMeal")),
            reading(200, local(2024, 8, 9, 8, 0), QStringLiteral("fasting")) };
        const CopiedText copied = copiedText(ReportDocument::render(
            list, 7, GlucoseUnit::mmolL, defaultTargetLow, defaultTargetHigh, m_calendar));

        // Four fonts with a ToUnicode map, one per weight the report draws.
        QCOMPARE(copied.maps.size(), 4); // regular, medium, semibold and bold
        for (const QMap<quint32, QString> &map : copied.maps) {
            QVERIFY(map.size() > 5);
            for (auto it = map.cbegin(); it != map.cend(); ++it) {
                // Code 0 is the subset's missing-glyph box, which Qt names U+0000.
                if (it.key() == 0)
                    continue;
                // Each glyph must copy as exactly one character that is neither a tab nor a
                // control, so copied text never turns a space into anything else.
                QVERIFY2(it.value().size() == 1 && it.value() != QStringLiteral("\t")
                        && it.value().at(0).category() != QChar::Other_Control,
                    qPrintable(QStringLiteral("glyph %1 copies as U+%2")
                                   .arg(it.key())
                                   .arg(it.value().isEmpty() ? 0 : it.value().at(0).unicode(), 4, 16,
                                       QLatin1Char('0'))));
            }
        }

        const ReportDocument::Figures f = ReportDocument::figures(
            list, GlucoseUnit::mmolL, defaultTargetLow, defaultTargetHigh, m_calendar);
        const SkeletonFormatter dates = m_calendar.formatter(QStringLiteral("MMMdjm"));
        // Built from the report's own builders without simplified, so the runs of three spaces
        // must survive in the copied lines.
        QStringList expected { ReportDocument::title(), ReportDocument::subtitle(7, GlucoseUnit::mmolL),
            ReportDocument::summaryLine(f), ReportDocument::rangeLine(f), ReportDocument::heading() };
        for (const GlucoseReading &r : list)
            expected.append(ReportDocument::readingLine(r, GlucoseUnit::mmolL, dates.format(r.date)));
        expected.append(ReportDocument::footer());
        QCOMPARE(copied.lines, expected);
        QCOMPARE(copied.lines[3], QStringLiteral("Time in range: 33%   (Low 33% · High 33%)"));
        QCOMPARE(copied.lines[5], dates.format(list[0].date) + QStringLiteral("   3.3 mmol/L   "));
    }

    void embedsInter()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("r.pdf")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(ReportDocument::render(
            series(2), 30, GlucoseUnit::mgdL, defaultTargetLow, defaultTargetHigh, m_calendar));
        file.close();
        QProcess process;
        process.start(QStringLiteral("pdffonts"), { file.fileName() });
        QVERIFY(process.waitForFinished(60000));
        const QString fonts = QString::fromUtf8(process.readAllStandardOutput());
        // pdffonts prefixes subset names with a tag and a plus sign, so the face names are matched
        // with contains.
        for (const char *face : { "Inter-Bold", "Inter-Regular", "Inter-Medium", "Inter-SemiBold" })
            QVERIFY2(fonts.contains(QLatin1String(face)), qPrintable(fonts));
    }

    void exportWritesAndKeepsOlderOnFailure()
    {
        bool written = false;
        // A first export to the runtime directory; written reports that the file was actually
        // stored.
        const QString path = exportPDF(
            series(3), 30, GlucoseUnit::mgdL, defaultTargetLow, defaultTargetHigh, m_calendar, &written);
        QVERIFY(written);
        QCOMPARE(
            path, qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/tivanel/Tivanel-Report.pdf"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        QVERIFY(before.startsWith("%PDF-"));
        // No permission bits beyond the owner's read and write.
        QCOMPARE(
            file.permissions() & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
            QFileDevice::Permissions());

        AtomicFile::Hooks hooks;
        // Every write now fails with ENOSPC, so the second export cannot store its file.
        hooks.write = [](int, const void *, size_t) -> ssize_t {
            errno = ENOSPC;
            return -1;
        };
        AtomicFile::setHooksForTesting(hooks);
        // Even a failed export returns the same path, so the caller has to check written to know
        // whether the file is new.
        QCOMPARE(exportPDF(series(40), 30, GlucoseUnit::mgdL, defaultTargetLow, defaultTargetHigh, m_calendar,
                     &written),
            path);
        AtomicFile::setHooksForTesting({});
        QVERIFY(!written);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The earlier report's bytes are untouched by the failed attempt.
        QCOMPARE(file.readAll(), before);
        // No temporary ".Tivanel" file is left beside the report.
        QCOMPARE(QDir(QFileInfo(path).path())
                     .entryList(QDir::Files | QDir::Hidden)
                     .filter(QStringLiteral(".Tivanel"))
                     .size(),
            0);

        // A second export replaces the first.
        QVERIFY(!exportPDF(series(40), 30, GlucoseUnit::mgdL, defaultTargetLow, defaultTargetHigh, m_calendar)
                     .isEmpty());
        // Closed and reopened so the read picks up the file that replaced the old one.
        file.close();
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll() != before);
    }
};

// Runs the private slots in declaration order, calling cleanup after each one.
QTEST_MAIN(TestReportDocument)
#include "tst_reportdocument.moc"
