#include "platform/paths.h"

#include "platform/systemerror.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString envPath(const char *name)
{
    // Relative values are invalid per the XDG base directory rules and are ignored.
    const QString value = qEnvironmentVariable(name);
    return QDir::isAbsolutePath(value) ? QDir::cleanPath(value) : QString();
}

QString homeDir()
{
    const QString home = envPath("HOME");
    return home.isEmpty() ? QDir::homePath() : home;
}

void setError(QString *error, const QString &message)
{
    if (error)
        *error = message;
}

// Checks one existing path component that we own and tightens it to 0700.
bool checkOwnDir(const QString &path, const struct stat &st, QString *error)
{
    if (S_ISLNK(st.st_mode)) {
        setError(error, QStringLiteral("%1 is a symbolic link").arg(path));
        return false;
    }
    if (!S_ISDIR(st.st_mode)) {
        setError(error, QStringLiteral("%1 is not a folder").arg(path));
        return false;
    }
    if (st.st_uid != ::getuid()) {
        setError(error, QStringLiteral("%1 belongs to another user").arg(path));
        return false;
    }
    if ((st.st_mode & 07777) != 0700 && ::chmod(QFile::encodeName(path).constData(), 0700) != 0) {
        setError(error, QStringLiteral("%1 cannot be made private: %2").arg(path, systemErrorText(errno)));
        return false;
    }
    return true;
}

} // namespace

namespace Paths {

QString dataHome()
{
    const QString xdg = envPath("XDG_DATA_HOME");
    return xdg.isEmpty() ? homeDir() + QStringLiteral("/.local/share") : xdg;
}

QString cacheHome()
{
    const QString xdg = envPath("XDG_CACHE_HOME");
    return xdg.isEmpty() ? homeDir() + QStringLiteral("/.cache") : xdg;
}

QString appDataDir()
{
    return dataHome() + QStringLiteral("/tivanel");
}

QString readingStorePath()
{
    return appDataDir() + QStringLiteral("/readings.sqlite");
}

QString standardSuitePath()
{
    return appDataDir() + QStringLiteral("/defaults.sqlite");
}

QString suitePath(const QString &suiteName)
{
    return dataHome() + QLatin1Char('/') + suiteName + QStringLiteral("/defaults.sqlite");
}

QString notificationStorePath()
{
    return notificationStorePath(appDataDir());
}

QString notificationStorePath(const QString &profile)
{
    return profile + QStringLiteral("/notifications.sqlite");
}

QString profileOf(const QString &dataDir)
{
    // The nearest folder that exists is resolved; what is still missing below it is kept as written.
    QString existing = QDir::cleanPath(QFileInfo(dataDir).absoluteFilePath());
    QStringList missing;
    QString canonical = QFileInfo(existing).canonicalFilePath();
    while (canonical.isEmpty()) {
        const QFileInfo info(existing);
        const QString parent = info.path();
        if (parent == existing)
            return QDir::cleanPath(QFileInfo(dataDir).absoluteFilePath());
        missing.prepend(info.fileName());
        existing = parent;
        canonical = QFileInfo(existing).canonicalFilePath();
    }
    for (const QString &name : std::as_const(missing))
        canonical += (canonical.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + name;
    return canonical;
}

QString currentProfile()
{
    return profileOf(appDataDir());
}

QString profileKey(const QString &profile)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(profile.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
}

QString widgetReloadMarkerPath()
{
    return dataHome() + QLatin1Char('/') + QLatin1String(appGroupSuiteName)
        + QStringLiteral("/reload-marker");
}

QString configHome()
{
    const QString xdg = envPath("XDG_CONFIG_HOME");
    return xdg.isEmpty() ? homeDir() + QStringLiteral("/.config") : xdg;
}

QString stateHome()
{
    const QString xdg = envPath("XDG_STATE_HOME");
    return xdg.isEmpty() ? homeDir() + QStringLiteral("/.local/state") : xdg;
}

QString reminderAgentStatePath(const QString &profile)
{
    // Not beside the requests: the agent watches that folder, and its own writes must not wake it.
    return stateHome() + QStringLiteral("/tivanel/reminders-delivered-%1.json").arg(profileKey(profile));
}

QString reminderAutostartPath(const QString &profile)
{
    return configHome()
        + QStringLiteral("/autostart/com.vorn.tivanel.reminders-%1.desktop").arg(profileKey(profile));
}

bool ensurePrivateDir(const QString &path, QString *error)
{
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QByteArray native = QFile::encodeName(clean);

    struct stat st {
    };
    if (::lstat(native.constData(), &st) == 0)
        return checkOwnDir(clean, st, error);
    if (errno != ENOENT) {
        setError(error, QStringLiteral("%1: %2").arg(clean, systemErrorText(errno)));
        return false;
    }

    // Missing parents are made 0700 too; existing parents (e.g. ~/.local) are left alone.
    const QString parent = QFileInfo(clean).path();
    if (parent != clean && !QFileInfo::exists(parent) && !ensurePrivateDir(parent, error))
        return false;

    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
        setError(error, QStringLiteral("%1 cannot be made: %2").arg(clean, systemErrorText(errno)));
        return false;
    }
    // Re-check what is there now: another process may have raced us, and the umask may
    // have narrowed the mode further than asked.
    if (::lstat(native.constData(), &st) != 0) {
        setError(error, QStringLiteral("%1: %2").arg(clean, systemErrorText(errno)));
        return false;
    }
    return checkOwnDir(clean, st, error);
}

QString privateTempDirPath()
{
    // $XDG_RUNTIME_DIR only as the base directory rules describe it: a real folder of this user
    // that nobody else may enter. Anything else (a leftover from another user, a folder opened up,
    // a link) is passed over for the cache folder.
    const QString runtime = envPath("XDG_RUNTIME_DIR");
    struct stat st {
    };
    const bool usable = !runtime.isEmpty() && ::lstat(QFile::encodeName(runtime).constData(), &st) == 0
        && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 07777) == 0700;
    return usable ? runtime + QStringLiteral("/tivanel") : cacheHome() + QStringLiteral("/tivanel/tmp");
}

std::optional<QString> privateTempDir(QString *error)
{
    const QString dir = privateTempDirPath();
    QString problem;
    if (!ensurePrivateDir(dir, &problem)) {
        setError(error, QStringLiteral("the temporary folder ") + problem);
        return std::nullopt;
    }
    return dir;
}

int openPrivateTempDir(QString *path, QString *error)
{
    const QString dir = privateTempDirPath();
    if (path)
        *path = dir;
    QString problem;
    if (!ensurePrivateDir(dir, &problem)) {
        setError(error, QStringLiteral("the temporary folder ") + problem);
        return -1;
    }
    // Checked again on the open folder itself: whatever the path leads to after this, the files
    // go where the descriptor points, which is a folder of this user that only this user may enter.
    const int fd
        = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        setError(error, QStringLiteral("the temporary folder %1: %2").arg(dir, systemErrorText(errno)));
        return -1;
    }
    struct stat st {
    };
    if (::fstat(fd, &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid()
        || (st.st_mode & 07777) != 0700) {
        ::close(fd);
        setError(
            error, QStringLiteral("the temporary folder %1 is not a private folder of this user").arg(dir));
        return -1;
    }
    return fd;
}

} // namespace Paths
