#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

// Notices the app's reload request: the app rewrites a marker file in the shared area. Watches
// the marker and its folder (or the nearest folder that exists, until the marker's appears).
class ReloadMarkerWatcher : public QObject
{
    Q_OBJECT

public:
    explicit ReloadMarkerWatcher(QString markerPath, QObject *parent = nullptr);

Q_SIGNALS:
    // Once per burst of changes to the marker.
    void reloadRequested();

private:
    struct Signature {
        bool exists = false;
        qint64 modifiedNs = 0;
        qint64 size = 0;
        quint64 inode = 0;
        friend bool operator==(const Signature &, const Signature &) = default;
    };
    [[nodiscard]] Signature signature() const;
    void watch();
    void onFileChanged();
    void onDirectoryChanged();

    QString m_markerPath;
    QFileSystemWatcher m_watcher;
    QTimer m_debounce;
    Signature m_last;
};
