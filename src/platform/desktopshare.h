#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>

// What the share sheet asks of the desktop, none of it waiting for the desktop to answer: open a
// file or an address with its default application (xdg-open), show a file in the file manager
// (org.freedesktop.FileManager1, else its folder opened), write a new e-mail with a file attached
// (xdg-email), and ask where to save a copy (the desktop portal's FileChooser). The programs are
// looked up on PATH at each call. Answers come back on the caller's thread through the callbacks,
// which are never called after this object is gone.
class DesktopShare : public QObject
{
    Q_OBJECT

public:
    // `bus` is where the file manager and the portal are asked; the session bus normally.
    explicit DesktopShare(
        const QDBusConnection &bus = QDBusConnection::sessionBus(), QObject *parent = nullptr);

    // False when xdg-open could not be started (not installed, say).
    bool open(const QUrl &url);
    [[nodiscard]] static bool canEmail(); // xdg-email is installed
    // False when xdg-email could not be started.
    bool email(const QString &path);
    // The file manager's window with the file selected; where no file manager answers on the bus,
    // the folder opened with xdg-open. `done(false)` when neither could be done.
    void showInFolder(const QString &path, const std::function<void(bool ok)> &done);

    enum class ChooserAnswer {
        Chosen, // `path` is the file the user picked, or where they want the copy
        Cancelled,
        Unavailable, // no portal: ask with a dialog of our own
        Failed, // the portal failed
    };
    using ChooserDone = std::function<void(ChooserAnswer answer, const QString &path)>;
    // The portal's "save file" dialog with `suggestedName` filled in, over the window that
    // `parentWindow` names in the portal's terms ("x11:1e00007"; empty where none can be named).
    // The dialog is the user's for as long as they like: nothing times it out. Failed comes
    // when the portal refuses the request or leaves the bus before it answered.
    void chooseSaveLocation(const QString &title, const QString &suggestedName, const QString &parentWindow,
        const ChooserDone &done);

    // One entry of the open dialog's file type list: "CSV files" with {"*.csv", "*.CSV"}.
    struct FileFilter {
        QString label;
        QStringList globs;
    };
    // The portal's "open file" dialog for one local file, offering `filters` (the first is chosen
    // at first), with the same answers and the same lifetime as chooseSaveLocation.
    void chooseOpenFile(const QString &title, const QList<FileFilter> &filters, const QString &parentWindow,
        const ChooserDone &done);

private:
    void askPortal(const QString &method, const QString &title, QVariantMap options,
        const QString &parentWindow, const ChooserDone &done);

    QDBusConnection m_bus;
};

// Writes a byte-identical copy of `source` at `target` through AtomicFile (mode 0600). On failure
// `error` says why in the user's words ("The file to copy is gone.", ...), and nothing is left at
// `target` that was not there before.
bool copyFile(const QString &source, const QString &target, QString *error = nullptr);
