#pragma once

#include "widget/tivanelwidgetapi.h"

#include <QImage>

class QPainter;

// Draws a widget the way the home screen frames it: the container background in a rounded
// shape, the content inset by the standard margins.
namespace WidgetRenderer {

inline constexpr double cornerRadius = 22; // points
inline constexpr double contentMargin = 16; // points on every side

[[nodiscard]] QSizeF contentSize(TivanelWidgetApi::Family family);

// Paints into `painter` at its current origin, in points.
void paint(QPainter &painter, const TivanelWidgetApi::Widget &widget, const TivanelWidgetApi::Entry &entry,
    TivanelWidgetApi::Family family, const QDateTime &now);

// The widget as an image of its size in points times `scale`, with that device pixel ratio;
// transparent outside the rounded shape.
[[nodiscard]] QImage render(const TivanelWidgetApi::Widget &widget, const TivanelWidgetApi::Entry &entry,
    TivanelWidgetApi::Family family, const QDateTime &now, double scale = 2);

} // namespace WidgetRenderer
