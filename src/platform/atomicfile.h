#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <sys/types.h>

// Writes a whole file so that readers see either the old or the new content, never a part, and a
// process killed mid-write leaves nothing behind. The content goes to an unnamed file in the
// target's folder (O_TMPFILE, mode 0600), every write checked, then fsync (a failed fsync fails the
// write and is never retried); only then does it get a scratch name (linkat through /proc/self/fd),
// which is renamed over the target, and the folder is synced. Where the file system refuses unnamed
// files, a named scratch file is created instead (O_CREAT|O_EXCL|O_NOFOLLOW, 0600); a kill can leave
// that one behind, so each write first removes the scratch files of the same target that are ours
// and untouched for a minute. On failure the scratch file is removed and the target is untouched,
// except when only the final fsync of the folder fails: the new content is then in place but may
// not survive a crash, and the write still reports failure. Errors read "PATH: cause".
namespace AtomicFile {

bool write(const QString &path, const QByteArray &contents, QString *error = nullptr);

// Streaming form for large exports: `produce` is called with a sink that appends bytes;
// the sink returns false once a write has failed, and `produce` should then stop.
using Sink = std::function<bool(const char *data, qsizetype size)>;
bool write(const QString &path, const std::function<void(const Sink &)> &produce, QString *error = nullptr);
// The same, for the file `fileName` in the folder open at `dirFd` (which stays open): what was
// checked through that descriptor is where the file lands, whatever the folder's path now leads
// to. `path` names the file in messages.
bool writeAt(int dirFd, const QString &fileName, const std::function<void(const Sink &)> &produce,
    const QString &path, QString *error = nullptr);

// Test hooks: replace the system calls to simulate a full disk, a failing device or a file system
// without unnamed files.
struct Hooks {
    std::function<ssize_t(int, const void *, size_t)> write;
    std::function<int(int)> fsync;
    std::function<QString(const QString &targetName)> scratchName; // file name of the scratch file
    std::function<int(int dirFd)> openUnnamed; // the O_TMPFILE open in the folder
};
void setHooksForTesting(const Hooks &hooks); // empty Hooks restores the real calls

} // namespace AtomicFile
