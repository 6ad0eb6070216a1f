// libFuzzer harness for the widget's snapshot decoder: any bytes the shared suite could hold.
// The decoder must never crash and must give either a whole record or nothing.

#include "widget/tivanelsnapshot.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using WidgetExt::TivanelSnapshot;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A deep copy, like the bytes read from SQLite.
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<TivanelSnapshot> snap = TivanelSnapshot::decode(bytes);
    const TivanelSnapshot shown = TivanelSnapshot::decodeOrEmpty(bytes);
    if (!snap) {
        if (!(shown == TivanelSnapshot::empty()))
            std::abort();
        return 0;
    }
    if (!(shown == *snap))
        std::abort();
    // Whatever decodes is shown: the texts must be producible for any decoded value.
    (void)WidgetExt::snapshotStatus(*snap);
    (void)WidgetExt::valueText(*snap);
    (void)WidgetExt::unitText(*snap);
    for (const TivanelSnapshot::Point &point : snap->recent) {
        if (!point.t.isValid())
            std::abort();
        (void)WidgetExt::formatValue(point.v, snap->useMmol);
    }
    if (snap->latestDate && !snap->latestDate->isValid())
        std::abort();
    return 0;
}
