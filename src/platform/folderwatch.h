#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QStringList>
#include <QTimer>

// Tells when other processes may have changed some files of one folder: a file written, or
// created, replaced or removed (an SQLite store with its WAL journal beside it changes both ways).
// Built on inotify through QFileSystemWatcher: nothing is polled. A burst of events becomes one
// changed() once the folder has been quiet for `settleMs`.
class FolderWatch : public QObject
{
    Q_OBJECT

public:
    FolderWatch(QString folder, QStringList fileNames, int settleMs = 100, QObject *parent = nullptr);

signals:
    void changed();

private:
    void renew();

    QString m_folder;
    QStringList m_fileNames;
    QFileSystemWatcher m_watcher;
    QTimer m_settle;
};
