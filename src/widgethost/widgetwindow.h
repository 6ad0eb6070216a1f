#pragma once

#include <QRasterWindow>
#include <QTimer>

class WidgetTimeline;
namespace TivanelWidgetApi {
class Widget;
}

// A desktop window showing one placed widget on a plain backdrop, redrawn when its timeline
// changes and every second for the live elapsed-time text.
class WidgetWindow : public QRasterWindow
{
    Q_OBJECT

public:
    WidgetWindow(const TivanelWidgetApi::Widget &widget, WidgetTimeline &timeline);

    static constexpr int backdropMargin = 24;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const TivanelWidgetApi::Widget &m_widget;
    WidgetTimeline &m_timeline;
    QTimer m_tick;
};
