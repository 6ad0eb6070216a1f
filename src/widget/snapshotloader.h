#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace WidgetExt {

inline constexpr const char *appGroupSuiteName = "group.com.vorn.tivanel";
inline constexpr const char *snapshotKey = "tivanel.snapshot";

// Reads the snapshot bytes the app stored in the app-group suite, read-only and afresh on every
// call. Never creates or changes the suite file.
class SnapshotLoader
{
public:
    // The suite file inside the shared data folder ($XDG_DATA_HOME): <home>/<suite>/defaults.sqlite.
    [[nodiscard]] static QString suitePath(const QString &sharedDataHome);
    // The data value under "tivanel.snapshot", or nullopt when the suite cannot be opened or
    // holds no data value under that key.
    [[nodiscard]] static std::optional<QByteArray> readSnapshotData(const QString &suiteFile);
};

} // namespace WidgetExt
