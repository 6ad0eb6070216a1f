#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QUuid>
#include <QVariantList>
#include <QWindow>
#include <QtQml/qqmlregistration.h>

class DesktopShare;

// One thing to share: a file (by path) or a web address, with a fresh `id` each time one is made,
// so that sharing the same file again presents the sheet again. Build it in C++ with
// ShareItem::file() or ShareItem::link() and hand it to ShareSheet.present(item).
struct ShareItem {
    Q_GADGET
    QML_VALUE_TYPE(shareItem)
    Q_PROPERTY(QUuid id MEMBER id)
    Q_PROPERTY(Kind kind MEMBER kind)
    Q_PROPERTY(QString path MEMBER path)
    Q_PROPERTY(QUrl url MEMBER url)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(bool isFile READ isFile)
    Q_PROPERTY(bool isValid READ isValid)

public:
    enum Kind { File, Url };
    Q_ENUM(Kind)

    QUuid id;
    Kind kind = File;
    QString path; // File: the file's absolute path
    QUrl url; // Url: the address; File: the file's URL
    QString title; // what the sheet's header says; the file name when empty

    [[nodiscard]] static ShareItem file(const QString &path, const QString &title = {});
    [[nodiscard]] static ShareItem link(const QUrl &url, const QString &title = {});
    [[nodiscard]] bool isFile() const { return kind == File; }
    [[nodiscard]] bool isValid() const { return !id.isNull(); }

    friend bool operator==(const ShareItem &, const ShareItem &) = default;
};

// The share sheet's model: the actions offered for the item and what they did. For a file:
// "Open", "Save a copy…", "Show in folder", "Copy" and, when xdg-email is installed, "Send by
// e-mail"; for a web address: "Open in browser" and "Copy link". No action waits for the desktop;
// each ends in `status` (one short line, `statusIsError` for a failure) or, for those that hand
// over to another program, in done(). "Save a copy…" asks the desktop portal where to save; when
// there is none it emits fileDialogRequested() and the sheet's own dialog answers saveCopyTo().
class ShareSheetModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ShareItem item READ item WRITE setItem NOTIFY itemChanged)
    Q_PROPERTY(QString heading READ heading NOTIFY itemChanged)
    Q_PROPERTY(QString detail READ detail NOTIFY itemChanged)
    Q_PROPERTY(QString symbol READ symbol NOTIFY itemChanged)
    // Each a map: action (its id, for trigger()), title, symbol.
    Q_PROPERTY(QVariantList actions READ actions NOTIFY itemChanged)
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)
    Q_PROPERTY(bool statusIsError READ statusIsError NOTIFY statusChanged)
    // A save dialog is open (the portal's or ours): a second one is not asked for. Never stuck:
    // it ends with the dialog's answer, a failed request, the portal leaving the bus, or a new item.
    Q_PROPERTY(bool choosing READ choosing NOTIFY choosingChanged)
    // The window the portal's dialog opens over.
    Q_PROPERTY(QWindow *window READ window WRITE setWindow NOTIFY windowChanged)

public:
    explicit ShareSheetModel(QObject *parent = nullptr);
    ~ShareSheetModel() override;

    [[nodiscard]] ShareItem item() const { return m_item; }
    void setItem(const ShareItem &item);
    [[nodiscard]] QString heading() const;
    [[nodiscard]] QString detail() const;
    [[nodiscard]] QString symbol() const;
    [[nodiscard]] QVariantList actions() const;
    [[nodiscard]] QString status() const { return m_status; }
    [[nodiscard]] bool statusIsError() const { return m_statusIsError; }
    [[nodiscard]] bool choosing() const { return m_choosing; }
    [[nodiscard]] QWindow *window() const { return m_window; }
    void setWindow(QWindow *window);
    // How the portal is told which window is the dialog's parent: "x11:" and the window's id in
    // hex on X11; empty elsewhere (Qt 6.4 cannot export a Wayland surface handle).
    [[nodiscard]] static QString portalParentWindow(const QString &platformName, quintptr windowId);

    Q_INVOKABLE void trigger(const QString &action);
    // Where the fallback dialog said to save the copy; an empty URL is a cancel.
    Q_INVOKABLE void saveCopyTo(const QUrl &target);
    Q_INVOKABLE void cancelSave() { saveCopyTo(QUrl()); }
    // Items made in QML (a page that shares an address, say).
    [[nodiscard]] Q_INVOKABLE static ShareItem fileItem(const QString &path, const QString &title = {})
    {
        return ShareItem::file(path, title);
    }
    [[nodiscard]] Q_INVOKABLE static ShareItem linkItem(const QUrl &url, const QString &title = {})
    {
        return ShareItem::link(url, title);
    }
    // The folder our own dialog opens in.
    [[nodiscard]] Q_INVOKABLE static QUrl suggestedFolder();

signals:
    void itemChanged();
    void statusChanged();
    void choosingChanged();
    void windowChanged();
    // No portal answered: the sheet shows its own save dialog with this name filled in.
    void fileDialogRequested(const QString &suggestedName);
    // Another program took over (a viewer, the file manager, the mail client): the sheet closes.
    void done();

private:
    void setStatus(const QString &text, bool error);
    void setChoosing(bool choosing);
    void copyToClipboard();
    [[nodiscard]] QString fileName() const;

    ShareItem m_item;
    QString m_status;
    bool m_statusIsError = false;
    bool m_choosing = false;
    DesktopShare *m_desktop = nullptr;
    // Answers that arrive for an item the sheet no longer shows are dropped.
    QUuid m_pendingFor;
    quint64 m_saveRequest = 0; // the save dialog asked for last; answers to any other are dropped
    QPointer<QWindow> m_window;
};
