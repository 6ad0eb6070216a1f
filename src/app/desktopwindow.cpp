/*
 * Works out the size the window opens at and keeps the user's last size in the key-value suite as
 * "WxH" text. rememberSize writes the text that rememberedSize parses back on the next launch, and
 * initialSize fits that size, or the designed one, to the screen.
 */
#include "app/desktopwindow.h"

#include "platform/keyvaluesuite.h"

#include <QRegularExpression>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace {

const QString sizeKey = QStringLiteral("windowSize");

QString sizeText(QSize size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

} // namespace

namespace DesktopWindow {

QSize initialSize(std::optional<QSize> remembered, const QRect &available)
{
    QSize size = remembered.value_or(designedSize);
    if (available.isEmpty())
        return size.expandedTo(minimumSize);
    if (remembered) {
        size = size.boundedTo(available.size());
    } else if (size.width() > available.width() || size.height() > available.height()) {
        // Example: the designed 390x844 on a 1920x422 screen gives scale 0.5, so 195x422, which
        // the minimum then raises to 320x568.
        const double scale
            = std::min(double(available.width()) / size.width(), double(available.height()) / size.height());
        size = QSize(int(std::floor(size.width() * scale)), int(std::floor(size.height() * scale)));
    }
    // On a screen smaller than the minimum the window manager decides; the layout needs the minimum.
    return size.expandedTo(minimumSize);
}

std::optional<QSize> rememberedSize(const KeyValueSuite &defaults)
{
    // One to five digits with no leading zero, so each side is between 1 and 99999 and toInt
    // cannot overflow.
    static const QRegularExpression pattern(QStringLiteral("^([1-9][0-9]{0,4})x([1-9][0-9]{0,4})$"));
    const std::optional<QString> text = defaults.text(sizeKey);
    if (!text)
        return std::nullopt;
    const QRegularExpressionMatch match = pattern.match(*text);
    if (!match.hasMatch())
        return std::nullopt;
    return QSize(match.captured(1).toInt(), match.captured(2).toInt());
}

void rememberSize(const QWindow &window, KeyValueSuite &defaults)
{
    if (window.windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    const QSize size = window.size();
    if (size.isEmpty() || rememberedSize(defaults) == size)
        return;
    defaults.setText(sizeKey, sizeText(size));
}

void bringForward(QWindow &window)
{
    // Clears only the minimised bit, so a window that was maximised comes back maximised.
    if (window.windowStates() & Qt::WindowMinimized)
        window.setWindowStates(window.windowStates() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.requestActivate();
}

} // namespace DesktopWindow
