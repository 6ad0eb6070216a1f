#include "platform/atomicfile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace AtomicFile {

namespace {

std::mutex hooksMutex;
Hooks hooks; // guarded by hooksMutex

Hooks currentHooks()
{
    std::lock_guard lock(hooksMutex);
    return hooks;
}

QString errnoText(int err)
{
    return QString::fromLocal8Bit(std::strerror(err));
}

void setError(QString *error, const QString &message)
{
    if (error)
        *error = message;
}

QString scratchName(const QString &targetName)
{
    static const char alphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString suffix;
    for (int i = 0; i < 8; ++i)
        suffix += QLatin1Char(alphabet[QRandomGenerator::global()->bounded(int(sizeof(alphabet) - 1))]);
    return QLatin1Char('.') + targetName + QLatin1Char('.') + suffix;
}

// Closes and removes the scratch file unless it was committed.
class Scratch
{
public:
    ~Scratch()
    {
        if (fd >= 0)
            ::close(fd);
        if (!path.isEmpty())
            ::unlink(path.constData());
    }
    int fd = -1;
    QByteArray path;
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

bool write(const QString &path, const std::function<void(const Sink &)> &produce, QString *error)
{
    const Hooks h = currentHooks();
    const auto doWrite = [&h](int fd, const void *buf, size_t n) -> ssize_t {
        return h.write ? h.write(fd, buf, n) : ::write(fd, buf, n);
    };
    const auto doFsync = [&h](int fd) -> int { return h.fsync ? h.fsync(fd) : ::fsync(fd); };

    const QFileInfo target(path);
    const QString dir = target.absolutePath();
    const QByteArray nativeTarget = QFile::encodeName(target.absoluteFilePath());

    Scratch scratch;
    // A name clash is only possible with a leftover of ours or a planted file: try another name.
    for (int attempt = 0; attempt < 16 && scratch.fd < 0; ++attempt) {
        const QString name
            = h.scratchName ? h.scratchName(target.fileName()) : scratchName(target.fileName());
        const QByteArray candidate = QFile::encodeName(dir + QLatin1Char('/') + name);
        const int fd
            = ::open(candidate.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) {
            scratch.fd = fd;
            scratch.path = candidate;
        } else if (errno != EEXIST) {
            setError(error, QStringLiteral("%1: cannot create scratch file: %2").arg(path, errnoText(errno)));
            return false;
        }
    }
    if (scratch.fd < 0) {
        setError(error, QStringLiteral("%1: cannot create scratch file: %2").arg(path, errnoText(EEXIST)));
        return false;
    }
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
    if (writeErrno != 0) {
        setError(error, QStringLiteral("%1: write failed: %2").arg(path, errnoText(writeErrno)));
        return false;
    }

    // After a failed fsync the kernel may have dropped the dirty pages: the data is lost,
    // and retrying would report a success that is not one.
    if (doFsync(scratch.fd) != 0) {
        setError(error, QStringLiteral("%1: fsync failed: %2").arg(path, errnoText(errno)));
        return false;
    }
    const int fd = std::exchange(scratch.fd, -1);
    if (::close(fd) != 0) {
        setError(error, QStringLiteral("%1: close failed: %2").arg(path, errnoText(errno)));
        return false;
    }
    if (::rename(scratch.path.constData(), nativeTarget.constData()) != 0) {
        setError(error, QStringLiteral("%1: rename failed: %2").arg(path, errnoText(errno)));
        return false;
    }
    scratch.path.clear(); // committed: the scratch name is now the target

    // Make the rename itself durable.
    const int dirFd = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) {
        setError(error, QStringLiteral("%1: cannot open folder to sync: %2").arg(path, errnoText(errno)));
        return false;
    }
    const int syncRc = doFsync(dirFd);
    const int syncErrno = errno;
    ::close(dirFd);
    if (syncRc != 0) {
        setError(error, QStringLiteral("%1: folder fsync failed: %2").arg(path, errnoText(syncErrno)));
        return false;
    }
    return true;
}

} // namespace AtomicFile
