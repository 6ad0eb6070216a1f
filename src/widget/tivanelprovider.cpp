/*
 * Answers the widget host's placeholder, snapshot and timeline requests with dated entries. The
 * placeholder and gallery previews use the built-in sample, while every other answer reads the
 * stored snapshot through SnapshotLoader and decodes it, falling back to the empty snapshot at any
 * failure.
 */
#include "widget/tivanelprovider.h"

#include "widget/snapshotloader.h"
#include "widget/widgetlogging.h"

#include <utility>

namespace WidgetExt {

TivanelProvider::TivanelProvider(QString sharedDataHome)
    : m_sharedDataHome(std::move(sharedDataHome))
{ }

TivanelEntry TivanelProvider::placeholder(const QDateTime &now)
{
    return { now, TivanelSnapshot::sample(now) };
}

TivanelEntry TivanelProvider::snapshot(bool isPreview, const QDateTime &now) const
{
    return { now, isPreview ? TivanelSnapshot::sample(now) : loadSnapshot() };
}

TivanelProvider::Timeline TivanelProvider::timeline(const QDateTime &now) const
{
    // An hour is a fixed length of time, so calendar arithmetic adds exactly 3600 s, also across
    // a change of daylight-saving time.
    return { { TivanelEntry { now, loadSnapshot() } }, now.addSecs(3600) };
}

TivanelSnapshot TivanelProvider::loadSnapshot() const
{
    // Without a data folder there is no suite to read, so the empty snapshot is returned without
    // touching the disk.
    if (m_sharedDataHome.isEmpty())
        return TivanelSnapshot::empty();
    const auto data = SnapshotLoader::readSnapshotData(SnapshotLoader::suitePath(m_sharedDataHome));
    if (!data)
        return TivanelSnapshot::empty();
    auto snap = TivanelSnapshot::decode(*data);
    if (!snap) {
        qCDebug(lcWidget) << "stored snapshot cannot be decoded";
        return TivanelSnapshot::empty();
    }
    return *snap;
}

} // namespace WidgetExt
