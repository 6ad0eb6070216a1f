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
QString notificationStorePath(const QString &profile); // <profile>/notifications.sqlite
QString widgetReloadMarkerPath(); // dataHome()/group.com.vorn.tivanel/reload-marker

// The profile a process works on: its data folder (appDataDir() unless given), spelled the same
// way whichever way it was reached (symbolic links resolved, also when the folder is still missing).
QString profileOf(const QString &dataDir);
QString currentProfile(); // profileOf(appDataDir())
// A short fixed-length name for a profile, usable in bus names and file names: 16 hex digits of
// the SHA-256 of its text.
QString profileKey(const QString &profile);

// The reminder delivery agent's files, one set per profile.
QString configHome(); // $XDG_CONFIG_HOME or ~/.config
QString stateHome(); // $XDG_STATE_HOME or ~/.local/state
// stateHome()/tivanel/reminders-delivered-<key>.json
QString reminderAgentStatePath(const QString &profile);
// configHome()/autostart/com.vorn.tivanel.reminders-<key>.desktop
QString reminderAutostartPath(const QString &profile);

// Creates the folder (and missing parents) with mode 0700. An existing folder must be a real
// folder (not a symlink) owned by this user; its mode is tightened to 0700.
bool ensurePrivateDir(const QString &path, QString *error = nullptr);

// The private temporary directory: $XDG_RUNTIME_DIR/tivanel, else $XDG_CACHE_HOME/tivanel/tmp.
// Never the shared /tmp. Made and checked on each call; nullopt when it cannot be had safely.
std::optional<QString> privateTempDir(QString *error = nullptr);
// Where privateTempDir() is, without making anything: for naming a file in messages.
// $XDG_RUNTIME_DIR is used only when it is a real folder of this user with mode 0700.
QString privateTempDirPath();
// privateTempDir() made, checked and opened (O_DIRECTORY|O_NOFOLLOW); owner and mode are checked
// again on the descriptor, so files written through it land in the folder that was checked.
// The descriptor is the caller's to close; -1 with `error` set when the folder cannot be had
// safely. `path` gets the folder's path either way.
int openPrivateTempDir(QString *path = nullptr, QString *error = nullptr);

} // namespace Paths
