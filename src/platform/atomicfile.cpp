#include "platform/atomicfile.h"

#include "platform/systemerror.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace AtomicFile {

namespace {

constexpr int scratchSuffixLength = 8;
constexpr time_t staleAfterSeconds = 60;

std::mutex hooksMutex;
Hooks hooks; // guarded by hooksMutex

Hooks currentHooks()
{
    std::lock_guard lock(hooksMutex);
    return hooks;
}

bool fail(QString *error, const QString &path, const QString &cause)
{
    if (error)
        *error = QStringLiteral("%1: %2").arg(path, cause);
    return false;
}

QString scratchName(const QString &targetName)
{
    static const char alphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString suffix;
    for (int i = 0; i < scratchSuffixLength; ++i)
        suffix += QLatin1Char(alphabet[QRandomGenerator::global()->bounded(int(sizeof(alphabet) - 1))]);
    return QLatin1Char('.') + targetName + QLatin1Char('.') + suffix;
}

// The names scratchName() gives for this target, and nothing else.
bool isScratchNameOf(const char *name, const QByteArray &targetName)
{
    const size_t length = std::strlen(name);
    const size_t prefix = size_t(targetName.size()) + 2;
    if (length != prefix + scratchSuffixLength || name[0] != '.' || name[prefix - 1] != '.'
        || std::memcmp(name + 1, targetName.constData(), size_t(targetName.size())) != 0)
        return false;
    for (size_t i = prefix; i < length; ++i) {
        const char c = name[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

// Removes scratch files of this target that a killed writer left: regular files of this user
// under our naming pattern, unchanged for a minute (a live writer keeps its file fresh).
void sweepStaleScratch(int dirFd, const QByteArray &targetName)
{
    const int listFd = ::dup(dirFd);
    if (listFd < 0)
        return;
    DIR *dir = ::fdopendir(listFd);
    if (!dir) {
        ::close(listFd);
        return;
    }
    ::rewinddir(dir);
    const time_t now = std::time(nullptr);
    while (const dirent *entry = ::readdir(dir)) {
        if (!isScratchNameOf(entry->d_name, targetName))
            continue;
        struct stat st {
        };
        if (::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)
            || st.st_uid != ::getuid() || now - st.st_mtime < staleAfterSeconds)
            continue;
        ::unlinkat(dirFd, entry->d_name, 0);
    }
    ::closedir(dir);
}

// Linking an unnamed file needs /proc (linkat with AT_EMPTY_PATH would need a capability).
bool canNameUnnamedFiles()
{
    static const bool procFds = ::access("/proc/self/fd", X_OK) == 0;
    return procFds;
}

// The folder, the file being written and its scratch name once it has one; what is not committed
// is removed when this goes out of scope.
class Scratch
{
public:
    ~Scratch()
    {
        if (fd >= 0)
            ::close(fd);
        if (!name.isEmpty())
            ::unlinkat(dirFd, name.constData(), 0);
        if (dirFd >= 0)
            ::close(dirFd);
    }
    int dirFd = -1;
    int fd = -1;
    QByteArray name;
};

} // namespace

void setHooksForTesting(const Hooks &newHooks)
{
    std::lock_guard lock(hooksMutex);
    hooks = newHooks;
}

bool write(const QString &path, const QByteArray &contents, QString *error)
{
    return write(
        path, [&contents](const Sink &sink) { sink(contents.constData(), contents.size()); }, error);
}

namespace {

// The write itself, in the folder open at `dirFd` (taken over and closed); `path` names the target
// in messages.
bool writeIn(int dirFd, const QString &path, const QString &fileName,
    const std::function<void(const Sink &)> &produce, QString *error)
{
    const Hooks h = currentHooks();
    const auto doWrite = [&h](int fd, const void *buf, size_t n) -> ssize_t {
        return h.write ? h.write(fd, buf, n) : ::write(fd, buf, n);
    };
    const auto doFsync = [&h](int fd) -> int { return h.fsync ? h.fsync(fd) : ::fsync(fd); };
    const auto nextScratchName = [&h](const QString &targetName) {
        return QFile::encodeName(h.scratchName ? h.scratchName(targetName) : scratchName(targetName));
    };

    const QByteArray targetName = QFile::encodeName(fileName);

    Scratch scratch;
    scratch.dirFd = dirFd;
    if (scratch.dirFd < 0)
        return fail(error, path, systemErrorText(errno));
    sweepStaleScratch(scratch.dirFd, targetName);

    if (canNameUnnamedFiles()) {
        scratch.fd = h.openUnnamed ? h.openUnnamed(scratch.dirFd)
                                   : ::openat(scratch.dirFd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        // Refused by the file system (EOPNOTSUPP), or by a kernel that predates O_TMPFILE (EISDIR):
        // a named scratch file does the job. Any other error is the folder's and is reported.
        if (scratch.fd < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            return fail(error, path, systemErrorText(errno));
    }
    const bool unnamed = scratch.fd >= 0;
    // A name clash is only possible with a leftover of ours or a planted file: try another name.
    for (int attempt = 0; !unnamed && attempt < 16 && scratch.fd < 0; ++attempt) {
        const QByteArray name = nextScratchName(fileName);
        const int fd = ::openat(
            scratch.dirFd, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) {
            scratch.fd = fd;
            scratch.name = name;
        } else if (errno != EEXIST) {
            return fail(error, path, systemErrorText(errno));
        }
    }
    if (scratch.fd < 0)
        return fail(error, path, systemErrorText(EEXIST));
    // The umask may have narrowed the mode; never let it widen past 0600 either.
    ::fchmod(scratch.fd, 0600);

    int writeErrno = 0;
    const Sink sink = [&](const char *data, qsizetype size) -> bool {
        if (writeErrno != 0)
            return false;
        while (size > 0) {
            const ssize_t n = doWrite(scratch.fd, data, size_t(size));
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                writeErrno = errno;
                return false;
            }
            if (n == 0) { // no progress and no error: treat as a full device rather than spin
                writeErrno = ENOSPC;
                return false;
            }
            data += n;
            size -= n;
        }
        return true;
    };
    produce(sink);
    if (writeErrno != 0)
        return fail(error, path, systemErrorText(writeErrno));

    // After a failed fsync the kernel may have dropped the dirty pages: the data is lost,
    // and retrying would report a success that is not one.
    if (doFsync(scratch.fd) != 0)
        return fail(error, path, systemErrorText(errno) + QStringLiteral(" while saving to the disk"));

    if (unnamed) {
        // The file gets a name only now that it is whole; a kill before this point leaves nothing.
        const QByteArray fdPath = "/proc/self/fd/" + QByteArray::number(scratch.fd);
        for (int attempt = 0; attempt < 16 && scratch.name.isEmpty(); ++attempt) {
            const QByteArray name = nextScratchName(fileName);
            if (::linkat(AT_FDCWD, fdPath.constData(), scratch.dirFd, name.constData(), AT_SYMLINK_FOLLOW)
                == 0)
                scratch.name = name;
            else if (errno != EEXIST)
                return fail(error, path, systemErrorText(errno));
        }
        if (scratch.name.isEmpty())
            return fail(error, path, systemErrorText(EEXIST));
    }
    const int fd = std::exchange(scratch.fd, -1);
    if (::close(fd) != 0)
        return fail(error, path, systemErrorText(errno));
    if (::renameat(scratch.dirFd, scratch.name.constData(), scratch.dirFd, targetName.constData()) != 0)
        return fail(error, path, systemErrorText(errno));
    scratch.name.clear(); // committed: the scratch name is now the target

    // Make the rename itself durable.
    if (doFsync(scratch.dirFd) != 0)
        return fail(
            error, path, systemErrorText(errno) + QStringLiteral(" while saving the folder to the disk"));
    return true;
}

} // namespace

bool write(const QString &path, const std::function<void(const Sink &)> &produce, QString *error)
{
    const QFileInfo target(path);
    const int dirFd
        = ::open(QFile::encodeName(target.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return writeIn(dirFd, path, target.fileName(), produce, error);
}

bool writeAt(int dirFd, const QString &fileName, const std::function<void(const Sink &)> &produce,
    const QString &path, QString *error)
{
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')) || fileName == QLatin1String(".")
        || fileName == QLatin1String(".."))
        return fail(error, path, QStringLiteral("not a file name"));
    return writeIn(::fcntl(dirFd, F_DUPFD_CLOEXEC, 0), path, fileName, produce, error);
}

} // namespace AtomicFile
