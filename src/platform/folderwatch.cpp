/*
 * Watches one folder and some named files in it through a QFileSystemWatcher, and turns bursts of
 * events into one changed(). Every directory or file event adds back whatever of the folder and
 * its files now exists, then restarts the single-shot settle timer. changed() therefore comes
 * settleMs after the last event of a burst.
 */
#include "platform/folderwatch.h"

#include <QDir>
#include <QFileInfo>

FolderWatch::FolderWatch(QString folder, QStringList fileNames, int settleMs, QObject *parent)
    : QObject(parent)
    , m_folder(std::move(folder))
    , m_fileNames(std::move(fileNames))
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(settleMs);
    connect(&m_settle, &QTimer::timeout, this, &FolderWatch::changed);
    // Re-adding before the timer restarts matters because a replaced file has left the watch; its
    // later writes would otherwise go unseen.
    const auto event = [this] {
        renew();
        m_settle.start();
    };
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, event);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, event);
    // The first pass watches whatever exists now; a file created later is added at the next
    // directory event.
    renew();
}

void FolderWatch::renew()
{
    // A file that was removed or replaced drops out of the watch; one that appeared joins it.
    const QDir dir(m_folder);
    QStringList wanted;
    if (dir.exists())
        wanted.append(m_folder);
    for (const QString &name : std::as_const(m_fileNames)) {
        const QString path = dir.filePath(name);
        if (QFileInfo::exists(path))
            wanted.append(path);
    }
    // Only paths not already watched, as a file or as a directory, are added; files that no longer
    // exist are simply left out of `wanted`.
    const QStringList watched = m_watcher.files() + m_watcher.directories();
    QStringList missing;
    for (const QString &path : std::as_const(wanted)) {
        if (!watched.contains(path))
            missing.append(path);
    }
    if (!missing.isEmpty())
        m_watcher.addPaths(missing);
}
