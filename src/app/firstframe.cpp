#include "app/firstframe.h"

#include <QTimer>

void FirstFrame::setWindow(QQuickWindow *window)
{
    if (window == m_window)
        return;
    QObject::disconnect(m_swapped);
    m_window = window;
    emit windowChanged();
    if (m_shown || !window)
        return;
    // Swapped on the render thread where there is one: queued to ours, and then left for the next
    // turn of the event loop, so that what else waited for the frame goes first.
    m_swapped = connect(
        window, &QQuickWindow::frameSwapped, this,
        [this] { QTimer::singleShot(0, this, &FirstFrame::markShown); },
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    // A window already on screen draws again for whatever was just added to it.
    window->update();
}

void FirstFrame::componentComplete()
{
    // An item is often put into its window just after it was made.
    QTimer::singleShot(0, this, [this] {
        if (!m_window)
            markShown();
    });
}

void FirstFrame::markShown()
{
    if (m_shown)
        return;
    m_shown = true;
    emit shownChanged();
}
