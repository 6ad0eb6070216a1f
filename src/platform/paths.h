#pragma once

#include <QString>
#include <optional>

// Where the app keeps its files: the XDG base directories, read from the environment at each
// call so that tests and demos can point them at scratch folders.
namespace Paths {

inline constexpr const char *appGroupSuiteName = "group.com.vorn.tivanel";

QString dataHome(); // $XDG_DATA_HOME or ~/.local/share
QString cacheHome(); // $XDG_CACHE_HOME or ~/.cache
QString appDataDir(); // dataHome()/tivanel
QString readingStorePath(); // appDataDir()/readings.sqlite
QString standardSuitePath(); // appDataDir()/defaults.sqlite
QString suitePath(const QString &suiteName); // dataHome()/<suite>/defaults.sqlite
QString notificationStorePath(); // appDataDir()/notifications.sqlite
QString widgetReloadMarkerPath(); // dataHome()/group.com.vorn.tivanel/reload-marker

// The reminder delivery agent's files.
QString configHome(); // $XDG_CONFIG_HOME or ~/.config
QString stateHome(); // $XDG_STATE_HOME or ~/.local/state
QString reminderAgentStatePath(); // stateHome()/tivanel/reminders-delivered.json
QString reminderAutostartPath(); // configHome()/autostart/com.vorn.tivanel.reminders.desktop

// Creates the folder (and missing parents) with mode 0700. An existing folder must be a real
// folder (not a symlink) owned by this user; its mode is tightened to 0700.
bool ensurePrivateDir(const QString &path, QString *error = nullptr);

// The private temporary directory: $XDG_RUNTIME_DIR/tivanel, else $XDG_CACHE_HOME/tivanel/tmp.
// Never the shared /tmp. Made and checked on each call; nullopt when it cannot be had safely.
std::optional<QString> privateTempDir(QString *error = nullptr);
// Where privateTempDir() is, without making or checking anything: for naming a file in messages.
QString privateTempDirPath();

} // namespace Paths
