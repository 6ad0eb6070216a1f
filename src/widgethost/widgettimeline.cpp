/*
 * Keeps one widget's timeline current. reload asks the provider with the family, the shared data
 * home and the clock's time, then schedule arms one precise single-shot timer for the earlier of
 * the next reload moment and the next future entry date. When the timer fires, wake reloads if the
 * reload moment has come; otherwise it re-arms the timer and signals that another entry may now be
 * current.
 */
#include "widgethost/widgettimeline.h"

#include "widgethost/widgethostlogging.h"

#include <algorithm>
#include <utility>

namespace {
// A provider that keeps answering with a reload moment in the past is asked at most this often.
constexpr qint64 minimumReloadIntervalMs = 1000;
// QTimer takes an int; longer waits are split and re-checked.
constexpr qint64 longestWaitMs = 60LL * 60 * 1000;
} // namespace

WidgetTimeline::WidgetTimeline(const TivanelWidgetApi::Widget &widget, TivanelWidgetApi::Family family,
    QString sharedDataHome, Clock clock, QObject *parent)
    : QObject(parent)
    , m_widget(widget)
    , m_family(family)
    , m_sharedDataHome(std::move(sharedDataHome))
    , m_clock(clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTime(); }))
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &WidgetTimeline::wake);
}

void WidgetTimeline::reload()
{
    TivanelWidgetApi::Request request;
    request.family = m_family;
    request.isPreview = false;
    request.now = now();
    request.sharedDataHome = m_sharedDataHome;
    m_timeline = m_widget.provider().timeline(request);
    // The request time anchors both the atEnd fallback and the one-second floor in nextReload.
    m_requestedAt = request.now;
    ++m_requests;
    schedule();
    qCDebug(lcWidgetHost) << "timeline" << m_requests << "for family" << int(m_family) << "with"
                          << m_timeline.entries.size() << "entries; next request" << nextReload();
    Q_EMIT changed();
}

const TivanelWidgetApi::Entry *WidgetTimeline::currentEntry() const
{
    if (m_timeline.entries.empty())
        return nullptr;
    const QDateTime at = now();
    // The last entry in list order whose date has come wins. If none has come yet, the first entry
    // is shown even though its date is still ahead.
    const TivanelWidgetApi::Entry *current = m_timeline.entries.front().get();
    for (const auto &entry : m_timeline.entries) {
        if (entry->date() <= at)
            current = entry.get();
    }
    return current;
}

QDateTime WidgetTimeline::nextReload() const
{
    QDateTime at;
    switch (m_timeline.policy) {
    case TivanelWidgetApi::ReloadPolicy::after:
        at = m_timeline.reloadDate;
        break;
    case TivanelWidgetApi::ReloadPolicy::atEnd:
        // With no entries, atEnd falls back to the request time, which the floor below turns into
        // one second later.
        at = m_timeline.entries.empty() ? m_requestedAt : m_timeline.entries.back()->date();
        break;
    case TivanelWidgetApi::ReloadPolicy::never:
        return {};
    }
    if (!at.isValid())
        return {};
    // A reload date already past at a request made at time T yields T plus one second, so a
    // provider cannot make the host reload in a tight loop.
    return std::max(at, m_requestedAt.addMSecs(minimumReloadIntervalMs));
}

void WidgetTimeline::schedule()
{
    const QDateTime at = now();
    QDateTime next = nextReload();
    // Wake up as well when a later entry becomes current.
    for (const auto &entry : m_timeline.entries) {
        if (entry->date() > at && (!next.isValid() || entry->date() < next))
            next = entry->date();
    }
    if (!next.isValid()) {
        m_timer.stop();
        return;
    }
    // Moments already past clamp to zero, so the timer fires at once. Waits longer than an hour
    // are cut to an hour, and wake re-checks then.
    m_timer.start(int(std::clamp(at.msecsTo(next), qint64(0), longestWaitMs)));
}

void WidgetTimeline::wake()
{
    const QDateTime reloadAt = nextReload();
    // Any other wake, such as an entry coming due or the end of a split long wait, only re-arms
    // the timer and asks for a repaint.
    if (reloadAt.isValid() && now() >= reloadAt) {
        reload();
        return;
    }
    schedule();
    Q_EMIT changed();
}
