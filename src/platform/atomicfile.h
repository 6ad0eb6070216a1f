#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

// Writes a whole file so that readers see either the old or the new content, never a part:
// scratch file beside the target (O_CREAT|O_EXCL|O_NOFOLLOW, 0600), every write checked,
// fsync (a failed fsync fails the write and is never retried), rename over the target, then
// fsync of the folder. On failure the scratch file is removed and the target is untouched,
// except when only the final fsync of the folder fails: the new content is then in place but
// may not survive a crash, and the write still reports failure.
namespace AtomicFile {

bool write(const QString &path, const QByteArray &contents, QString *error = nullptr);

// Streaming form for large exports: `produce` is called with a sink that appends bytes;
// the sink returns false once a write has failed, and `produce` should then stop.
using Sink = std::function<bool(const char *data, qsizetype size)>;
bool write(const QString &path, const std::function<void(const Sink &)> &produce, QString *error = nullptr);

// Test hooks: replace the system calls to simulate a full disk or a failing device.
struct Hooks {
    std::function<ssize_t(int, const void *, size_t)> write;
    std::function<int(int)> fsync;
    std::function<QString(const QString &targetName)> scratchName; // file name of the scratch file
};
void setHooksForTesting(const Hooks &hooks); // empty Hooks restores the real calls

} // namespace AtomicFile
