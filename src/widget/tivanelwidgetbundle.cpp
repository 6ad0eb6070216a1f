// The extension's entry point: the one symbol the plug-in exports.

#include "widget/tivanelwidget.h"

extern "C" Q_DECL_EXPORT const TivanelWidgetApi::Bundle *TivanelWidgetBundle()
{
    return WidgetExt::tivanelWidgetBundle();
}
