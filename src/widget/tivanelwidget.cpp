/*
 * Connects the snapshot provider to the host's plug-in interface. TivanelWidget declares the one
 * widget and is its own Provider. Each request builds a TivanelProvider for the request's data
 * folder, and each TivanelEntry it returns is wrapped in a HostEntry, which lays itself out afresh
 * through TivanelWidgetEntryView whenever the host asks it to paint or to list its texts.
 */
#include "widget/tivanelwidget.h"

#include "widget/tivanelwidgetentryview.h"
#include "widget/widgetstyle.h"

#include <utility>

namespace WidgetExt {

namespace {

// A timeline entry handed to the host; it draws itself through the entry view.
class HostEntry final : public TivanelWidgetApi::Entry
{
public:
    explicit HostEntry(TivanelEntry entry)
        : m_entry(std::move(entry))
    { }

    [[nodiscard]] QDateTime date() const override { return m_entry.date; }
    void paint(QPainter &painter, const QSizeF &size, TivanelWidgetApi::Family family,
        const QDateTime &now) const override
    {
        // A new view is built per call and nothing of a previous layout is kept, so each paint
        // uses the current size and now.
        TivanelWidgetEntryView(m_entry, family).paint(painter, size, now);
    }
    [[nodiscard]] QStringList texts(TivanelWidgetApi::Family family, const QDateTime &now) const override
    {
        // The host's content margins do not change which texts are shown.
        return TivanelWidgetEntryView(m_entry, family).texts(TivanelWidgetApi::familySize(family), now);
    }

private:
    TivanelEntry m_entry;
};

std::unique_ptr<TivanelWidgetApi::Entry> hostEntry(TivanelEntry entry)
{
    return std::make_unique<HostEntry>(std::move(entry));
}

} // namespace

QList<TivanelWidgetApi::Family> TivanelWidget::supportedFamilies() const
{
    return { TivanelWidgetApi::Family::systemSmall, TivanelWidgetApi::Family::systemMedium };
}

QColor TivanelWidget::containerBackground() const
{
    return Palette::background;
}

std::unique_ptr<TivanelWidgetApi::Entry> TivanelWidget::placeholder(
    const TivanelWidgetApi::Request &request) const
{
    return hostEntry(TivanelProvider::placeholder(request.now));
}

std::unique_ptr<TivanelWidgetApi::Entry> TivanelWidget::snapshot(
    const TivanelWidgetApi::Request &request) const
{
    return hostEntry(TivanelProvider(request.sharedDataHome).snapshot(request.isPreview, request.now));
}

TivanelWidgetApi::Timeline TivanelWidget::timeline(const TivanelWidgetApi::Request &request) const
{
    TivanelProvider::Timeline timeline = TivanelProvider(request.sharedDataHome).timeline(request.now);
    TivanelWidgetApi::Timeline result;
    for (TivanelEntry &entry : timeline.entries)
        result.entries.push_back(hostEntry(std::move(entry)));
    // The provider's one-hour reload moment becomes the host's reloadDate under the after policy.
    result.policy = TivanelWidgetApi::ReloadPolicy::after;
    result.reloadDate = timeline.reloadAfter;
    return result;
}

const TivanelWidgetApi::Bundle *tivanelWidgetBundle()
{
    // Function-local statics are built once, on the first call, and live until the process exits,
    // so the returned pointer stays valid for the host; the count 1 matches the one-element
    // widgets array.
    static const TivanelWidget widget;
    static const TivanelWidgetApi::Widget *const widgets[] = { &widget };
    static const TivanelWidgetApi::Bundle bundle { TivanelWidgetApi::abiVersion, 1, widgets };
    return &bundle;
}

} // namespace WidgetExt
