/*
 * Lays out and draws one widget entry and lists its texts. layout() chooses smallLayout() or
 * mediumLayout() by family and returns positioned ViewItems: text runs, the gradient brand dot,
 * the status pill and the mini chart. paint() and texts() both walk that same list, so what is
 * read aloud matches what is drawn. textItem() and ValueRow measure with the style fonts, and
 * relativeElapsedText() gives the live age of the latest reading from the caller's now.
 */
#include "widget/tivanelwidgetentryview.h"

#include "widget/widgetstyle.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <limits>
#include <utility>

namespace WidgetExt {

namespace {

constexpr double stackSpacing = 4;
constexpr double headerSpacing = 4;
constexpr double valueUnitSpacing = 3;
constexpr double mediumSpacing = 14;
constexpr double brandDot = 8;

// The view's own texts go through the translator; the status pill's do not.
// The catalogues' context for this file's texts.
struct WidgetTexts {
    // Gives the tr() calls below the context TivanelWidgetEntryView, with %n choosing the plural
    // forms.
    Q_DECLARE_TR_FUNCTIONS(TivanelWidgetEntryView)
};

ViewItem textItem(
    const QPointF &topLeft, const QStringList &lines, const QFont &font, const QColor &color, double maxWidth)
{
    const QFontMetricsF metrics(font);
    ViewItem item;
    item.kind = ViewItem::Kind::text;
    item.font = font;
    item.color = color;
    double width = 0;
    for (const QString &line : lines) {
        // Lines wider than maxWidth are cut with an ellipsis at the right; the frame then spans
        // the widest line actually shown.
        const QString shown = metrics.horizontalAdvance(line) > maxWidth
            ? metrics.elidedText(line, Qt::ElideRight, maxWidth)
            : line;
        item.lines.append(shown);
        width = std::max(width, metrics.horizontalAdvance(shown));
    }
    // The height is one line height per line, matching the step paint() uses between baselines;
    // baseline is that of the first line.
    item.frame = QRectF(topLeft, QSizeF(width, metrics.height() * double(lines.size())));
    item.baseline = topLeft.y() + metrics.ascent();
    return item;
}

double lineHeight(const QFont &font)
{
    return QFontMetricsF(font).height();
}

// The value and its unit side by side on the first text baseline.
struct ValueRow {
    QFont valueFont;
    QFont unitFont = WidgetFonts::caption2();
    QString value;
    QString unit;

    explicit ValueRow(const TivanelSnapshot &snap, int valuePoints)
        : valueFont(WidgetFonts::roundedValue(valuePoints))
        , value(valueText(snap))
        , unit(unitText(snap))
    { }

    [[nodiscard]] double ascent() const
    {
        // Value and unit share one baseline, so the row's ascent and descent are the larger of the
        // two fonts'.
        return std::max(QFontMetricsF(valueFont).ascent(), QFontMetricsF(unitFont).ascent());
    }
    [[nodiscard]] double height() const
    {
        return ascent() + std::max(QFontMetricsF(valueFont).descent(), QFontMetricsF(unitFont).descent());
    }

    void place(QList<ViewItem> &items, const QPointF &topLeft, double width) const
    {
        const double baseline = topLeft.y() + ascent();
        const double unitWidth = QFontMetricsF(unitFont).horizontalAdvance(unit);
        // Each text's top is set so that its own ascent lands on the shared baseline. The value
        // gets the width minus the unit and the gap, so a long value is elided before the unit is
        // pushed out.
        ViewItem valueItem = textItem({ topLeft.x(), baseline - QFontMetricsF(valueFont).ascent() },
            { value }, valueFont, Palette::primaryText, std::max(0.0, width - unitWidth - valueUnitSpacing));
        // The unit starts after the value as actually shown, so an elided value pulls the unit
        // left with it.
        const double unitX = valueItem.frame.right() + valueUnitSpacing;
        ViewItem unitItem = textItem({ unitX, baseline - QFontMetricsF(unitFont).ascent() }, { unit },
            unitFont, Palette::secondaryText, std::max(0.0, topLeft.x() + width - unitX));
        items.append(std::move(valueItem));
        items.append(std::move(unitItem));
    }
};

ViewItem pillItem(const QPointF &topLeft, SnapshotStatus status)
{
    ViewItem item;
    item.kind = ViewItem::Kind::pill;
    item.pill.status = status;
    item.frame = QRectF(topLeft, item.pill.size());
    return item;
}

} // namespace

QString relativeElapsedText(const QDateTime &date, const QDateTime &now)
{
    // A date in the future counts down the same way.
    const qint64 seconds = std::abs(date.msecsTo(now)) / 1000;
    const qint64 minutes = seconds / 60;
    const qint64 hours = minutes / 60;
    const qint64 days = hours / 24;
    if (seconds < 60)
        return WidgetTexts::tr("%n second(s)", nullptr, int(seconds));
    if (hours < 1)
        return WidgetTexts::tr("%n minute(s)", nullptr, int(minutes));
    // Example: 3725 s gives 62 minutes and 1 hour, so "1 hour, 2 minutes"; exactly 3600 s drops
    // the minutes part.
    if (days < 1) {
        const qint64 m = minutes % 60;
        const QString h = WidgetTexts::tr("%n hour(s)", nullptr, int(hours));
        return m == 0 ? h : h + QStringLiteral(", ") + WidgetTexts::tr("%n minute(s)", nullptr, int(m));
    }
    // Example: 90000 s gives 25 hours and 1 day, so "1 day, 1 hour"; days are capped at the int
    // range for tr().
    const qint64 h = hours % 24;
    const QString d
        = WidgetTexts::tr("%n day(s)", nullptr, int(std::min<qint64>(days, std::numeric_limits<int>::max())));
    return h == 0 ? d : d + QStringLiteral(", ") + WidgetTexts::tr("%n hour(s)", nullptr, int(h));
}

TivanelWidgetEntryView::TivanelWidgetEntryView(TivanelEntry entry, TivanelWidgetApi::Family family)
    : m_entry(std::move(entry))
    , m_family(family)
{ }

QList<ViewItem> TivanelWidgetEntryView::layout(const QSizeF &size, const QDateTime &now) const
{
    // Only the small layout shows the elapsed time, so only it needs now.
    return m_family == TivanelWidgetApi::Family::systemMedium ? mediumLayout(size) : smallLayout(size, now);
}

QList<ViewItem> TivanelWidgetEntryView::smallLayout(const QSizeF &size, const QDateTime &now) const
{
    const TivanelSnapshot &snap = m_entry.snap;
    const double width = size.width();
    const QFont brandFont = WidgetFonts::caption2(QFont::DemiBold);
    const QFont captionFont = WidgetFonts::caption2();
    const QFont calloutFont = WidgetFonts::callout(QFont::Medium);

    // Heights first: the stack keeps its natural height and sits in the middle of the area.
    const double headerHeight = std::max(brandDot, lineHeight(brandFont));
    const ValueRow valueRow(snap, 40);
    const StatusPill pill { snapshotStatus(snap) };
    const bool hasValue = snap.latestMgdl.has_value();
    const bool hasDate = hasValue && snap.latestDate.has_value();
    QList<double> heights { headerHeight };
    if (hasValue) {
        // With a value, the stack is the header, the value row, the pill and, if dated, the age
        // line; otherwise it is the header and the invitation.
        heights << valueRow.height() << pill.size().height();
        if (hasDate)
            heights << lineHeight(captionFont);
    } else {
        heights << lineHeight(calloutFont);
    }
    // Example: four parts give three gaps of 4 points. y is half the space left over, and it goes
    // negative when the stack is taller than the area.
    double total = stackSpacing * double(heights.size() - 1);
    for (double h : std::as_const(heights))
        total += h;
    double y = (size.height() - total) / 2;

    QList<ViewItem> items;
    ViewItem dot;
    dot.kind = ViewItem::Kind::gradientDot;
    dot.frame = QRectF(0, y + (headerHeight - brandDot) / 2, brandDot, brandDot);
    items.append(dot);
    const double brandX = brandDot + headerSpacing;
    // The brand name stays as it is, outside the translator; it starts after the dot and the gap.
    items.append(textItem({ brandX, y + (headerHeight - lineHeight(brandFont)) / 2 },
        { QStringLiteral("Tivanel") }, brandFont, Palette::secondaryText, width - brandX));
    y += headerHeight + stackSpacing;

    if (hasValue) {
        valueRow.place(items, { 0, y }, width);
        y += valueRow.height() + stackSpacing;
        items.append(pillItem({ 0, y }, pill.status));
        y += pill.size().height() + stackSpacing;
        if (hasDate)
            items.append(textItem({ 0, y }, { relativeElapsedText(*snap.latestDate, now) }, captionFont,
                Palette::secondaryText, width));
    } else {
        items.append(textItem(
            { 0, y }, { WidgetTexts::tr("Tap to log") }, calloutFont, Palette::secondaryText, width));
    }
    return items;
}

QList<ViewItem> TivanelWidgetEntryView::mediumLayout(const QSizeF &size) const
{
    const TivanelSnapshot &snap = m_entry.snap;
    const double height = size.height();
    // The text column takes what the chart and the gap leave on the right, never less than zero.
    const double columnWidth = std::max(0.0, size.width() - mediumSpacing - chartWidth);
    const QFont brandFont = WidgetFonts::caption2(QFont::DemiBold);
    const QFont captionFont = WidgetFonts::caption2();
    const QFont calloutFont = WidgetFonts::callout(QFont::Medium);
    const ValueRow valueRow(snap, 44);
    const StatusPill pill { snapshotStatus(snap) };
    const bool hasValue = snap.latestMgdl.has_value();
    // One translatable string is split into lines, so a translation can choose its own line
    // breaks.
    const QStringList tapToLog = WidgetTexts::tr("Tap to log your\nfirst reading").split(QLatin1Char('\n'));

    // Name, spacer, value and pill (or the invitation), spacer, time in range; the two spacers
    // share what the fixed parts leave of the height.
    const double middleHeight = hasValue ? valueRow.height() + stackSpacing + pill.size().height()
                                         : lineHeight(calloutFont) * double(tapToLog.size());
    const double fixed = lineHeight(brandFont) + middleHeight + lineHeight(captionFont) + 4 * stackSpacing;
    // Example: with 40 points of fixed parts in 170, each spacer is 65; when the fixed parts
    // overflow, the spacers collapse to zero.
    const double spacer = std::max(0.0, (height - fixed) / 2);

    QList<ViewItem> items;
    double y = 0;
    items.append(
        textItem({ 0, y }, { QStringLiteral("Tivanel") }, brandFont, Palette::secondaryText, columnWidth));
    // The middle block starts below the brand line, a gap, the first spacer and another gap.
    y += lineHeight(brandFont) + stackSpacing + spacer + stackSpacing;
    if (hasValue) {
        valueRow.place(items, { 0, y }, columnWidth);
        y += valueRow.height() + stackSpacing;
        items.append(pillItem({ 0, y }, pill.status));
    } else {
        items.append(textItem({ 0, y }, tapToLog, calloutFont, Palette::secondaryText, columnWidth));
    }
    // Time in range is pinned to the bottom edge whatever the middle block's height.
    y = height - lineHeight(captionFont);
    items.append(textItem({ 0, y }, { WidgetTexts::tr("Time in range %1%").arg(snap.timeInRangePct) },
        captionFont, Palette::secondaryText, columnWidth));

    ViewItem chart;
    chart.kind = ViewItem::Kind::chart;
    // The chart fills the right edge of the area at full height and is drawn from the recent
    // points and the targets.
    chart.frame = QRectF(size.width() - chartWidth, 0, chartWidth, height);
    chart.chart = MiniChart { snap.recent, snap.targetLow, snap.targetHigh };
    items.append(chart);
    return items;
}

void TivanelWidgetEntryView::paint(QPainter &painter, const QSizeF &size, const QDateTime &now) const
{
    // Saved and restored so the host's painter state comes back unchanged after every item.
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    for (const ViewItem &item : layout(size, now)) {
        switch (item.kind) {
        case ViewItem::Kind::text: {
            painter.setFont(item.font);
            painter.setPen(item.color);
            const double step = QFontMetricsF(item.font).height();
            // Each further line sits one font height below the previous baseline.
            for (qsizetype i = 0; i < item.lines.size(); ++i)
                painter.drawText(QPointF(item.frame.left(), item.baseline + step * double(i)), item.lines[i]);
            break;
        }
        case ViewItem::Kind::gradientDot: {
            QLinearGradient gradient(
                item.frame.left(), item.frame.center().y(), item.frame.right(), item.frame.center().y());
            gradient.setColorAt(0, Palette::gradientStart);
            gradient.setColorAt(1, Palette::gradientEnd);
            painter.setPen(Qt::NoPen);
            painter.setBrush(gradient);
            painter.drawEllipse(item.frame);
            break;
        }
        case ViewItem::Kind::pill:
            item.pill.paint(painter, item.frame.topLeft());
            break;
        case ViewItem::Kind::chart:
            item.chart.paint(painter, item.frame);
            break;
        }
    }
    painter.restore();
}

QStringList TivanelWidgetEntryView::texts(const QSizeF &size, const QDateTime &now) const
{
    QStringList result;
    for (const ViewItem &item : layout(size, now)) {
        // A multi-line item counts as one text with its lines joined. The dot and the chart
        // contribute nothing, and the pill contributes its untranslated label.
        if (item.kind == ViewItem::Kind::text)
            result.append(item.lines.join(QLatin1Char('\n')));
        else if (item.kind == ViewItem::Kind::pill)
            result.append(item.pill.text());
    }
    return result;
}

} // namespace WidgetExt
