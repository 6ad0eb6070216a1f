/*
 * Shows one placed widget in a fixed-size window: the family size rounded up, plus a backdrop
 * margin on every side. Painting fills the backdrop, then draws the timeline's current entry
 * through WidgetRenderer, offset by that margin.
 */
#include "widgethost/widgetwindow.h"

#include "widgethost/widgetrenderer.h"
#include "widgethost/widgettimeline.h"

#include <QPainter>
#include <cmath>

namespace {
const QColor backdrop { 0x2A, 0x2F, 0x3A };
}

WidgetWindow::WidgetWindow(const TivanelWidgetApi::Widget &widget, WidgetTimeline &timeline)
    : m_widget(widget)
    , m_timeline(timeline)
{
    const QSizeF size = TivanelWidgetApi::familySize(timeline.family());
    // Rounding up keeps fractional point sizes from clipping the frame. With a margin of 24, each
    // side grows by 48.
    const QSize windowSize(int(std::ceil(size.width())) + 2 * backdropMargin,
        int(std::ceil(size.height())) + 2 * backdropMargin);
    resize(windowSize);
    setMinimumSize(windowSize);
    setMaximumSize(windowSize);
    const bool medium = timeline.family() == TivanelWidgetApi::Family::systemMedium;
    setTitle(QStringLiteral("%1 (%2)").arg(
        widget.displayName(), medium ? QStringLiteral("medium") : QStringLiteral("small")));
    connect(&timeline, &WidgetTimeline::changed, this, [this] { update(); });
    m_tick.setInterval(1000);
    connect(&m_tick, &QTimer::timeout, this, [this] { update(); });
    m_tick.start();
}

void WidgetWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(QRect(QPoint(0, 0), size()), backdrop);
    const TivanelWidgetApi::Entry *entry = m_timeline.currentEntry();
    // Before the first reload there is no entry, so only the backdrop shows.
    if (!entry)
        return;
    painter.translate(backdropMargin, backdropMargin);
    // Drawing uses the wall clock, not the timeline's clock, so the per-second tick advances live
    // text even under a test clock.
    WidgetRenderer::paint(painter, m_widget, *entry, m_timeline.family(), QDateTime::currentDateTime());
}
