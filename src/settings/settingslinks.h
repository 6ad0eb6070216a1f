#pragma once

#include <QUrl>

// The app's fixed web addresses, all under its one homepage: the settings' support, privacy and
// terms rows open them, and "Share Tivanel" shares the homepage itself.
namespace SettingsLinks {

inline QUrl homepage()
{
    return QUrl(QStringLiteral("https://tivanel.vorn.com/"));
}
inline QUrl support()
{
    return QUrl(QStringLiteral("https://tivanel.vorn.com/support/"));
}
inline QUrl privacy()
{
    return QUrl(QStringLiteral("https://tivanel.vorn.com/privacy/"));
}
inline QUrl terms()
{
    return QUrl(QStringLiteral("https://tivanel.vorn.com/terms/"));
}

} // namespace SettingsLinks
