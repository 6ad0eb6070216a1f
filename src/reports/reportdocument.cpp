#include "reports/reportdocument.h"

#include "data/appsettings.h"
#include "insights/insightsengine.h"
#include "platform/calendarservice.h"
#include "platform/fonts.h"
#include "reports/exportfiles.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

namespace {

// The catalogues' context for this file's texts.
struct ReportTexts {
    Q_DECLARE_TR_FUNCTIONS(ReportDocument)
};

constexpr qreal pageWidth = 612;
constexpr qreal pageHeight = 792;
constexpr qreal left = 40;
constexpr qreal top = 40;
constexpr qreal breakBelow = pageHeight - 80; // a new page once y passes 712
constexpr qreal footerTop = pageHeight - 50; // 742

// Inter made from its files, so the metrics never depend on what fontconfig picks, in the copies
// made for documents, so that copied and searched text keeps its spaces.
QString reportFamily()
{
    static const QString family = [] {
        if (!Fonts::loadDocumentFaces()) {
            qCWarning(lcReports) << "the document faces could not be made; spaces may copy as tabs";
            if (!Fonts::load())
                qCWarning(lcReports) << "not every typeface could be loaded";
        }
        return Fonts::documentFamily();
    }();
    return family;
}

QFont makeFont(qreal points, QFont::Weight weight)
{
    QFont font(reportFamily());
    font.setPointSizeF(points);
    font.setWeight(weight);
    // Design metrics, not metrics snapped to a pixel grid: the page is vector output.
    font.setHintingPreference(QFont::PreferNoHinting);
    // Inter's contextual alternates (the raised colon in 3:07, case-sensitive dashes and brackets)
    // reach the PDF without a Unicode mapping, so readers and copy-paste would lose those
    // characters. Plain glyphs keep every character of the text extractable.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// Draws single lines at their top-left corner and gives each font's line height on the page.
class LineDrawer
{
public:
    LineDrawer(QPainter &painter, QPaintDevice &device)
        : m_painter(painter)
        , m_device(device)
    { }

    void draw(const QString &text, const QFont &font, const QColor &colour, qreal y)
    {
        const QFontMetricsF metrics(font, &m_device);
        m_painter.setFont(font);
        m_painter.setPen(colour);
        m_painter.drawText(QPointF(left, y + metrics.ascent()), text);
    }

    [[nodiscard]] qreal lineHeight(const QFont &font) const
    {
        return QFontMetricsF(font, &m_device).lineSpacing();
    }

    // A text that would run off the page (a longer language) is broken between words into lines
    // that fit between the margins, each a line height below the last; one that stays on the page
    // is drawn as it is (the English footer reaches into the right margin). Returns the extra
    // height taken beyond the first line.
    qreal drawWrapped(const QString &text, const QFont &font, const QColor &colour, qreal y)
    {
        const QFontMetricsF metrics(font, &m_device);
        if (metrics.horizontalAdvance(text) <= pageWidth - left) {
            draw(text, font, colour, y);
            return 0;
        }
        // Qt's line breaking, measured with the page's own font metrics.
        QTextLayout layout(text, font, &m_device);
        layout.beginLayout();
        QStringList lines;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(pageWidth - 2 * left);
            lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
        }
        layout.endLayout();
        for (qsizetype i = 0; i < lines.size(); ++i)
            draw(lines[i], font, colour, y + qreal(i) * metrics.lineSpacing());
        return qreal(lines.size() - 1) * metrics.lineSpacing();
    }

private:
    QPainter &m_painter;
    QPaintDevice &m_device;
};

} // namespace

namespace ReportDocument {

Figures figures(std::span<const GlucoseReading> selection, GlucoseUnit unit, double targetLow,
    double targetHigh, const CalendarService &calendar)
{
    const InsightsEngine engine(selection, targetLow, targetHigh, calendar);
    Figures f;
    f.readings = engine.count();
    const std::optional<double> average = engine.average();
    f.average = average ? formatGlucose(*average, unit, false) : QStringLiteral("—");
    f.lows = engine.lowCount();
    f.highs = engine.highCount();
    const InsightsEngine::TimeInRange tir = engine.timeInRange();
    f.inRangePercent = InsightsEngine::percent(tir.inRange);
    f.lowPercent = InsightsEngine::percent(tir.low);
    f.highPercent = InsightsEngine::percent(tir.high);
    return f;
}

QString title()
{
    return ReportTexts::tr("Tivanel — Glucose Report");
}

QString subtitle(int days, GlucoseUnit unit)
{
    return ReportTexts::tr("Last %n day(s) · Units: %1", nullptr, days).arg(label(unit));
}

QString summaryLine(const Figures &f)
{
    return ReportTexts::tr("Readings: %1    Average: %2    Lows: %3    Highs: %4")
        .arg(f.readings)
        .arg(f.average)
        .arg(f.lows)
        .arg(f.highs);
}

QString rangeLine(const Figures &f)
{
    return ReportTexts::tr("Time in range: %1%   (Low %2% · High %3%)")
        .arg(f.inRangePercent)
        .arg(f.lowPercent)
        .arg(f.highPercent);
}

QString heading()
{
    return ReportTexts::tr("Readings");
}

QString footer()
{
    return ReportTexts::tr(
        "Generated by Tivanel. Not a medical device; does not diagnose or treat. Consult your doctor "
        "before making any medical decisions.");
}

QString readingLine(const GlucoseReading &reading, GlucoseUnit unit, const QString &dateText)
{
    const std::optional<MealContext> meal = reading.mealContext();
    return dateText + QStringLiteral("   ") + formatGlucose(reading.valueMgdl, unit, true)
        + QStringLiteral("   ") + (meal ? label(*meal) : QString());
}

QByteArray render(std::span<const GlucoseReading> selection, int days, GlucoseUnit unit, double targetLow,
    double targetHigh, const CalendarService &calendar)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return {};
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(72); // one device unit is one point
        writer.setPageLayout(QPageLayout(QPageSize(QSizeF(pageWidth, pageHeight), QPageSize::Point),
            QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Point));
        writer.setCreator(QString());

        QPainter painter;
        if (!painter.begin(&writer))
            return {};
        LineDrawer lines(painter, writer);

        const QColor black(0, 0, 0);
        const QColor grey = QColor::fromRgbF(0.5, 0.5, 0.5);
        const QFont titleFont = makeFont(22, QFont::Bold);
        const QFont subtitleFont = makeFont(12, QFont::Normal);
        const QFont summaryFont = makeFont(13, QFont::Medium);
        const QFont rangeFont = makeFont(13, QFont::Normal);
        const QFont headingFont = makeFont(15, QFont::DemiBold);
        const QFont lineFont = makeFont(11, QFont::Normal);
        const QFont footerFont = makeFont(9, QFont::Normal);

        const Figures f = figures(selection, unit, targetLow, targetHigh, calendar);

        qreal y = top;
        y += lines.drawWrapped(title(), titleFont, black, y);
        y += lines.lineHeight(titleFont) + 4;
        y += lines.drawWrapped(subtitle(days, unit), subtitleFont, grey, y);
        y += lines.lineHeight(subtitleFont) + 4 + 8;
        y += lines.drawWrapped(summaryLine(f), summaryFont, black, y);
        y += lines.lineHeight(summaryFont) + 4;
        y += lines.drawWrapped(rangeLine(f), rangeFont, black, y);
        y += lines.lineHeight(rangeFont) + 4 + 12;
        y += lines.drawWrapped(heading(), headingFont, black, y);
        y += lines.lineHeight(headingFont) + 4;

        const qreal step = lines.lineHeight(lineFont) + 4;
        const SkeletonFormatter dates = calendar.formatter(QStringLiteral("MMMdjm"));
        const size_t listed = std::min<size_t>(maxListedReadings, selection.size());
        for (size_t i = 0; i < listed; ++i) {
            const GlucoseReading &reading = selection[i];
            lines.draw(readingLine(reading, unit, dates.format(reading.date)), lineFont, black, y);
            y += step;
            // Tested after every line, the last included: a last line near the bottom leaves
            // the footer alone on a fresh page.
            if (y > breakBelow) {
                if (!writer.newPage())
                    return {};
                y = top;
            }
        }
        // Two lines of the footer still end 28 points above the page's edge.
        lines.drawWrapped(footer(), footerFont, grey, footerTop);
        if (!painter.end())
            return {};
    }
    return bytes;
}

} // namespace ReportDocument

QString exportPDF(std::span<const GlucoseReading> selection, int days, GlucoseUnit unit, double targetLow,
    double targetHigh, const CalendarService &calendar, bool *written, QString *error)
{
    const QByteArray pdf = ReportDocument::render(selection, days, unit, targetLow, targetHigh, calendar);
    if (pdf.isEmpty()) {
        qCInfo(lcReports) << "report could not be rendered";
        bool dirReady = false;
        const QString path
            = ExportFiles::location(QString::fromLatin1(ExportFiles::reportPdfName), &dirReady);
        if (written)
            *written = false;
        if (error)
            *error = path + QStringLiteral(": the report could not be drawn");
        return path;
    }
    return ExportFiles::write(
        QString::fromLatin1(ExportFiles::reportPdfName),
        [&pdf](const AtomicFile::Sink &sink) { sink(pdf.constData(), pdf.size()); }, written, error);
}

QString exportPDF(std::span<const GlucoseReading> selection, int days, const AppSettings &settings,
    const CalendarService &calendar, bool *written, QString *error)
{
    return exportPDF(selection, days, settings.unit(), settings.targetLow(), settings.targetHigh(), calendar,
        written, error);
}
