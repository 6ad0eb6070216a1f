#include "widgethost/reloadmarkerwatcher.h"

#include "widgethost/widgethostlogging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>
#include <utility>

ReloadMarkerWatcher::ReloadMarkerWatcher(QString markerPath, QObject *parent)
    : QObject(parent)
    , m_markerPath(std::move(markerPath))
{
    // Several events arrive for one rewrite (write, rename, attributes): one reload serves them all.
    m_debounce.setSingleShot(true);
    m_debounce.setInterval(50);
    connect(&m_debounce, &QTimer::timeout, this, [this] {
        qCDebug(lcWidgetHost) << "the app asked for a reload";
        Q_EMIT reloadRequested();
    });
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &ReloadMarkerWatcher::onFileChanged);
    connect(
        &m_watcher, &QFileSystemWatcher::directoryChanged, this, &ReloadMarkerWatcher::onDirectoryChanged);
    m_last = signature();
    watch();
}

ReloadMarkerWatcher::Signature ReloadMarkerWatcher::signature() const
{
    struct stat st {
    };
    if (::stat(QFile::encodeName(m_markerPath).constData(), &st) != 0)
        return {};
    return { true, qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec, qint64(st.st_size),
        quint64(st.st_ino) };
}

void ReloadMarkerWatcher::watch()
{
    // A rename over the marker drops the watch on the old file, so it is added again each time;
    // paths already watched are left alone so that no change slips through a gap.
    if (QFileInfo::exists(m_markerPath) && !m_watcher.files().contains(m_markerPath))
        m_watcher.addPath(m_markerPath);
    QString folder = QFileInfo(m_markerPath).absolutePath();
    while (!QFileInfo(folder).isDir()) {
        const QString parent = QFileInfo(folder).absolutePath();
        if (parent == folder)
            return;
        folder = parent;
    }
    const QStringList folders = m_watcher.directories();
    if (folders.contains(folder))
        return;
    m_watcher.addPath(folder);
    if (!folders.isEmpty())
        m_watcher.removePaths(folders);
}

void ReloadMarkerWatcher::onFileChanged()
{
    m_last = signature();
    watch();
    m_debounce.start();
}

void ReloadMarkerWatcher::onDirectoryChanged()
{
    // Other files come and go beside the marker (the suite's journal); only the marker counts.
    watch();
    const Signature now = signature();
    if (now == m_last)
        return;
    m_last = now;
    m_debounce.start();
}
