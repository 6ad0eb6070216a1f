/*
 * Draws the latest reading's status as a capsule. text() and color() map each SnapshotStatus to an
 * untranslated label and a palette color, size() measures that label in the caption font and adds
 * the insets, and paint() fills a faintly tinted rounded rectangle, then writes the label over it
 * in the full color.
 */
#include "widget/statuspill.h"

#include "widget/widgetstyle.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace WidgetExt {

QString StatusPill::text() const
{
    // Shown as they are: the widget looks up no translation for these.
    switch (status) {
    case SnapshotStatus::none:
        return QStringLiteral("No data");
    case SnapshotStatus::low:
        return QStringLiteral("Low");
    case SnapshotStatus::inRange:
        return QStringLiteral("In range");
    case SnapshotStatus::high:
        return QStringLiteral("High");
    }
    // Reached only by a value outside the four enumerators, which then gets no label.
    return {};
}

QColor StatusPill::color() const
{
    switch (status) {
    case SnapshotStatus::none:
        return Palette::secondaryText;
    case SnapshotStatus::low:
        return Palette::low;
    case SnapshotStatus::inRange:
        return Palette::inRange;
    case SnapshotStatus::high:
        return Palette::high;
    }
    return Palette::secondaryText;
}

QFont StatusPill::font()
{
    return WidgetFonts::caption2(QFont::Medium);
}

// Example: a label 40 points wide in a font 13 points tall gives a 56 × 19 capsule.
QSizeF StatusPill::size() const
{
    const QFontMetricsF metrics(font());
    return { metrics.horizontalAdvance(text()) + 2 * horizontalInset, metrics.height() + 2 * verticalInset };
}

void StatusPill::paint(QPainter &painter, const QPointF &topLeft) const
{
    const QRectF frame(topLeft, size());
    // Saved and restored so the caller's pen, brush, font and hints come back unchanged.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = color();
    fill.setAlphaF(float(fillOpacity));
    // Half the height as the corner radius turns both ends into semicircles.
    const double radius = frame.height() / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(frame, radius, radius);

    const QFont f = font();
    painter.setFont(f);
    painter.setPen(color());
    const QFontMetricsF metrics(f);
    painter.drawText(
        QPointF(frame.left() + horizontalInset, frame.top() + verticalInset + metrics.ascent()), text());
    painter.restore();
}

} // namespace WidgetExt
