#pragma once

#include <QRect>
#include <QSize>
#include <optional>

class KeyValueSuite;
class QWindow;

// The app's window on the desktop: phone-shaped when it first opens, then the size the user last
// left it at, always within the screen it opens on. The size is kept under "windowSize" in the
// standard suite, beside the preferences but not one of them.
namespace DesktopWindow {

// The size the screens are designed for, and the narrowest phone's, below which texts would overlap.
inline constexpr QSize designedSize { 390, 844 };
inline constexpr QSize minimumSize { 320, 568 };

// The size to open at on a screen whose available geometry is `available`: the remembered size, or
// else the designed one. A size that does not fit is made to fit: the designed one shrinks keeping
// its shape, a remembered one is cut to the screen. Never below the minimum, and unchanged when the
// screen is unknown (an empty rectangle).
[[nodiscard]] QSize initialSize(std::optional<QSize> remembered, const QRect &available);

// The size kept by rememberSize(); nullopt when none was kept or the stored text is not a size.
[[nodiscard]] std::optional<QSize> rememberedSize(const KeyValueSuite &defaults);
// Keeps the window's size for the next launch. A maximised or full-screen window keeps the size
// remembered before; nothing is written when the size is the one already kept.
void rememberSize(const QWindow &window, KeyValueSuite &defaults);

// Shows the window, restores it when minimised, raises it and asks for the keyboard focus: what
// another launch of the app asks for.
void bringForward(QWindow &window);

} // namespace DesktopWindow
