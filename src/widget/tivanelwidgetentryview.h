#pragma once

#include "widget/minichart.h"
#include "widget/statuspill.h"
#include "widget/tivanelprovider.h"
#include "widget/tivanelwidgetapi.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QStringList>

class QPainter;

namespace WidgetExt {

// One thing the entry view draws, placed in the content area's coordinates (points).
struct ViewItem {
    enum class Kind { text, gradientDot, pill, chart };
    Kind kind = Kind::text;
    QRectF frame;
    // text: its lines, drawn one line height apart; baseline is the first line's
    QStringList lines;
    QFont font;
    QColor color;
    double baseline = 0;
    StatusPill pill; // pill
    MiniChart chart; // chart
};

// The widget's content for one entry: the small layout, or the medium one with the chart.
class TivanelWidgetEntryView
{
public:
    TivanelWidgetEntryView(TivanelEntry entry, TivanelWidgetApi::Family family);

    // Lays the content out in an area of `size` points; `now` dates the elapsed-time text.
    [[nodiscard]] QList<ViewItem> layout(const QSizeF &size, const QDateTime &now) const;
    void paint(QPainter &painter, const QSizeF &size, const QDateTime &now) const;
    // Every text shown, in reading order.
    [[nodiscard]] QStringList texts(const QSizeF &size, const QDateTime &now) const;

    static constexpr double chartWidth = 150;

private:
    [[nodiscard]] QList<ViewItem> smallLayout(const QSizeF &size, const QDateTime &now) const;
    [[nodiscard]] QList<ViewItem> mediumLayout(const QSizeF &size) const;

    TivanelEntry m_entry;
    TivanelWidgetApi::Family m_family;
};

// The time between `date` and `now` the way a live-updating relative date reads: "45 seconds",
// "12 minutes", "2 hours, 5 minutes", "3 days, 4 hours".
[[nodiscard]] QString relativeElapsedText(const QDateTime &date, const QDateTime &now);

} // namespace WidgetExt
