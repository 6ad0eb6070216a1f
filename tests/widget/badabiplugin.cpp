// A plug-in built for another version of the widget interface: the host must refuse it.

#include "widget/tivanelwidgetapi.h"

extern "C" Q_DECL_EXPORT const TivanelWidgetApi::Bundle *TivanelWidgetBundle()
{
    static const TivanelWidgetApi::Bundle bundle { TivanelWidgetApi::abiVersion + 1, 0, nullptr };
    return &bundle;
}
