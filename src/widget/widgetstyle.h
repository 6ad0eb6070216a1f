#pragma once

#include <QColor>
#include <QFont>

namespace WidgetExt {

// The widget's fixed dark palette: it never follows the device appearance.
namespace Palette {
inline const QColor background { 0x0A, 0x0E, 0x17 };
inline const QColor primaryText { 0xF4, 0xF7, 0xFB };
inline const QColor secondaryText { 0x9A, 0xA4, 0xB8 };
inline const QColor gradientStart { 0x34, 0xE0, 0xC4 };
inline const QColor gradientEnd { 0x6C, 0x8C, 0xF5 };
inline const QColor low { 0xF5, 0xA5, 0x24 };
inline const QColor inRange { 0x34, 0xD3, 0x99 };
inline const QColor high { 0xFB, 0x71, 0x85 };
} // namespace Palette

// The type styles the widget uses, sized in points. Inter is the default design and the app's own
// "Tivanel Rounded" (its bold cut, carried in the plug-in) the rounded one, both loaded from their
// files so that the picture never depends on what fontconfig would pick.
namespace WidgetFonts {
[[nodiscard]] QFont caption2(QFont::Weight weight = QFont::Normal); // 11 pt
[[nodiscard]] QFont callout(QFont::Weight weight = QFont::Normal); // 16 pt
[[nodiscard]] QFont roundedValue(int points); // bold, rounded design
} // namespace WidgetFonts

} // namespace WidgetExt
