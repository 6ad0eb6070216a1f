#pragma once

#include "widget/tivanelwidgetapi.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>
#include <functional>

// The host's side of one placed widget: asks the provider for a timeline, shows the entry whose
// date has come, and asks again when the timeline's reload policy says so.
class WidgetTimeline : public QObject
{
    Q_OBJECT

public:
    using Clock = std::function<QDateTime()>;

    WidgetTimeline(const TivanelWidgetApi::Widget &widget, TivanelWidgetApi::Family family,
        QString sharedDataHome, Clock clock = {}, QObject *parent = nullptr);

    // Asks for a new timeline now (the app's reload request lands here too).
    void reload();

    [[nodiscard]] TivanelWidgetApi::Family family() const { return m_family; }
    // The latest entry whose date has come, else the first; null before the first reload.
    [[nodiscard]] const TivanelWidgetApi::Entry *currentEntry() const;
    // When the host will next ask the provider; invalid when only the app can trigger it.
    [[nodiscard]] QDateTime nextReload() const;
    [[nodiscard]] int requestCount() const { return m_requests; }

Q_SIGNALS:
    // A new timeline arrived or another of its entries became current.
    void changed();

private:
    void schedule();
    void wake();
    [[nodiscard]] QDateTime now() const { return m_clock(); }

    const TivanelWidgetApi::Widget &m_widget;
    TivanelWidgetApi::Family m_family;
    QString m_sharedDataHome;
    Clock m_clock;
    TivanelWidgetApi::Timeline m_timeline;
    QDateTime m_requestedAt;
    QTimer m_timer;
    int m_requests = 0;
};
