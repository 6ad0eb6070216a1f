#pragma once

#include <QUrl>

// The app's fixed web addresses, all under its one homepage (set once, in the top CMakeLists.txt): the
// settings' support, privacy and terms rows open them, and "Share Tivanel" shares the homepage itself.
namespace SettingsLinks {

inline QUrl homepage()
{
    return QUrl(QStringLiteral(TIVANEL_HOMEPAGE));
}
inline QUrl support()
{
    return homepage().resolved(QUrl(QStringLiteral("support/")));
}
inline QUrl privacy()
{
    return homepage().resolved(QUrl(QStringLiteral("privacy/")));
}
inline QUrl terms()
{
    return homepage().resolved(QUrl(QStringLiteral("terms/")));
}

} // namespace SettingsLinks
