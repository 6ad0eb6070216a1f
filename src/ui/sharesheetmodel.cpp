/*
 * Holds the item being shared and derives from it the sheet's heading, detail, symbol and action
 * list, then carries out a chosen action through DesktopShare. Actions that answer later (show in
 * folder, the save chooser) take a callback that first checks the answer still belongs to the
 * current item or request, since setItem may have replaced it meanwhile. "Save a copy" keeps
 * `choosing` true from the request until saveCopyTo runs or the chooser fails.
 */
#include "ui/sharesheetmodel.h"

#include "platform/desktopshare.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QMimeData>
#include <QStandardPaths>

namespace {

// These ids are both the `action` key of each map actions() builds and what trigger() compares
// against, so both sides use the same constants.
const QString actionOpen = QStringLiteral("open");
const QString actionSaveCopy = QStringLiteral("saveCopy");
const QString actionShowInFolder = QStringLiteral("showInFolder");
const QString actionCopy = QStringLiteral("copy");
const QString actionEmail = QStringLiteral("email");
const QString actionOpenInBrowser = QStringLiteral("openInBrowser");
const QString actionCopyLink = QStringLiteral("copyLink");

QVariantMap action(const QString &id, const QString &title, const char *symbol)
{
    return { { QStringLiteral("action"), id }, { QStringLiteral("title"), title },
        { QStringLiteral("symbol"), QString::fromLatin1(symbol) } };
}

// "~/Documents" for a folder under the home folder, the full path otherwise.
QString folderText(const QString &path)
{
    // Comparing with home plus a slash keeps a sibling such as "/home/ab" from passing as under
    // "/home/a". With home "/home/a", a file in "/home/a/Documents" reads "~/Documents".
    const QString folder = QFileInfo(path).absolutePath();
    const QString home = QDir::homePath();
    if (folder == home)
        return QStringLiteral("~");
    if (folder.startsWith(home + QLatin1Char('/')))
        return QStringLiteral("~") + folder.mid(home.size());
    return folder;
}

} // namespace

ShareItem ShareItem::file(const QString &path, const QString &title)
{
    ShareItem item;
    item.id = QUuid::createUuid();
    item.kind = File;
    // The path is made absolute at creation, so later existence checks and the file URL do not
    // depend on the working directory.
    item.path = QFileInfo(path).absoluteFilePath();
    item.url = QUrl::fromLocalFile(item.path);
    item.title = title;
    return item;
}

ShareItem ShareItem::link(const QUrl &url, const QString &title)
{
    ShareItem item;
    item.id = QUuid::createUuid();
    item.kind = Url;
    item.url = url;
    item.title = title;
    return item;
}

ShareSheetModel::ShareSheetModel(QObject *parent)
    : QObject(parent)
    , m_desktop(new DesktopShare(QDBusConnection::sessionBus(), this))
{ }

ShareSheetModel::~ShareSheetModel() = default;

void ShareSheetModel::setItem(const ShareItem &item)
{
    if (m_item == item)
        return;
    // Only a new id counts as another item; the same item with an edited title keeps any save in
    // progress.
    const bool another = m_item.id != item.id;
    m_item = item;
    if (another) {
        // A dialog still open for the old item answers into nothing; the new one starts afresh.
        ++m_saveRequest;
        m_pendingFor = QUuid();
        setChoosing(false);
    }
    emit itemChanged();
    // The status is cleared on every change of item, so a message about the previous item never
    // stays on screen.
    setStatus(QString(), false);
}

void ShareSheetModel::setWindow(QWindow *window)
{
    if (m_window == window)
        return;
    m_window = window;
    emit windowChanged();
}

QString ShareSheetModel::portalParentWindow(const QString &platformName, quintptr windowId)
{
    // Only X11 with a non-zero window id gets a handle; for example, id 0x3a00007 gives
    // "x11:3a00007". Any other platform, or a zero id, gives an empty string.
    if (platformName == QLatin1String("xcb") && windowId != 0)
        return QStringLiteral("x11:") + QString::number(windowId, 16);
    return {};
}

QString ShareSheetModel::fileName() const
{
    return QFileInfo(m_item.path).fileName();
}

QString ShareSheetModel::heading() const
{
    if (!m_item.title.isEmpty())
        return m_item.title;
    return m_item.isFile() ? fileName() : m_item.url.toString();
}

QString ShareSheetModel::detail() const
{
    if (!m_item.isValid())
        return {};
    // A link shows its host, or the whole address when it has none, as with a mailto: address.
    if (!m_item.isFile())
        return m_item.url.host().isEmpty() ? m_item.url.toString() : m_item.url.host();
    const QFileInfo info(m_item.path);
    const QString suffix = info.suffix().toLower();
    const QString kind = suffix == QLatin1String("pdf") ? tr("PDF document")
        : suffix == QLatin1String("csv")                ? tr("CSV spreadsheet")
                                                        : tr("File");
    if (!info.exists())
        return kind;
    return tr("%1 · %2").arg(kind, QLocale().formattedDataSize(info.size(), 0, QLocale::DataSizeSIFormat));
}

QString ShareSheetModel::symbol() const
{
    if (!m_item.isFile())
        return QStringLiteral("link");
    return m_item.path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive) ? QStringLiteral("doc.plaintext")
                                                                            : QStringLiteral("doc.text");
}

QVariantList ShareSheetModel::actions() const
{
    if (!m_item.isValid())
        return {};
    if (!m_item.isFile()) {
        return { action(actionOpenInBrowser, tr("Open in browser"), "globe"),
            action(actionCopyLink, tr("Copy link"), "link") };
    }
    QVariantList list { action(actionOpen, tr("Open"), "arrow.up.forward.app"),
        action(actionSaveCopy, tr("Save a copy…"), "square.and.arrow.down"),
        action(actionShowInFolder, tr("Show in folder"), "folder"),
        action(actionCopy, tr("Copy"), "doc.on.doc") };
    if (DesktopShare::canEmail())
        list.append(action(actionEmail, tr("Send by e-mail"), "envelope"));
    return list;
}

QUrl ShareSheetModel::suggestedFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QUrl::fromLocalFile(
        !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath());
}

void ShareSheetModel::setStatus(const QString &text, bool error)
{
    if (m_status == text && m_statusIsError == error)
        return;
    m_status = text;
    m_statusIsError = error;
    emit statusChanged();
}

void ShareSheetModel::setChoosing(bool choosing)
{
    if (m_choosing == choosing)
        return;
    m_choosing = choosing;
    emit choosingChanged();
}

void ShareSheetModel::trigger(const QString &action)
{
    if (!m_item.isValid())
        return;
    // Any previous message is cleared before an action runs, so the status only describes the
    // latest action.
    setStatus(QString(), false);
    const QUuid id = m_item.id;
    if (action == actionOpen || action == actionOpenInBrowser) {
        if (m_desktop->open(m_item.url))
            emit done();
        else
            setStatus(m_item.isFile() ? tr("Couldn't open the file.") : tr("Couldn't open the link."), true);
    } else if (action == actionEmail) {
        if (m_desktop->email(m_item.path))
            emit done();
        else
            setStatus(tr("Couldn't start your e-mail program."), true);
    } else if (action == actionShowInFolder) {
        m_desktop->showInFolder(m_item.path, [this, id](bool ok) {
            if (m_item.id != id)
                return;
            if (ok)
                emit done();
            else
                setStatus(tr("Couldn't show the folder."), true);
        });
    } else if (action == actionCopy || action == actionCopyLink) {
        copyToClipboard();
    } else if (action == actionSaveCopy) {
        // While a dialog is open, another tap does nothing. A missing source file fails at once,
        // before the user picks a place.
        if (m_choosing)
            return;
        if (!QFileInfo::exists(m_item.path)) {
            setStatus(tr("The file to copy is gone."), true);
            return;
        }
        setChoosing(true);
        m_pendingFor = id;
        // Each request gets a new number, and setItem bumps the same counter, so only the answer
        // to the latest request for the current item is acted on.
        const quint64 request = ++m_saveRequest;
        const QString parent
            = m_window ? portalParentWindow(QGuiApplication::platformName(), m_window->winId()) : QString();
        m_desktop->chooseSaveLocation(tr("Save a copy"), fileName(), parent,
            [this, request](DesktopShare::ChooserAnswer answer, const QString &path) {
                if (request != m_saveRequest)
                    return;
                switch (answer) {
                case DesktopShare::ChooserAnswer::Chosen:
                    saveCopyTo(QUrl::fromLocalFile(path));
                    return;
                case DesktopShare::ChooserAnswer::Cancelled:
                    saveCopyTo(QUrl());
                    return;
                case DesktopShare::ChooserAnswer::Unavailable:
                    // Without a portal, the sheet's own dialog takes over and `choosing` stays
                    // true until it calls saveCopyTo() or cancelSave(). Otherwise an empty
                    // saveCopyTo() only clears `choosing`.
                    if (m_item.id == m_pendingFor)
                        emit fileDialogRequested(fileName());
                    else
                        saveCopyTo(QUrl());
                    return;
                case DesktopShare::ChooserAnswer::Failed:
                    // A failed request clears `choosing` so the action can be tried again, and
                    // reports the failure only if the item is still the one asked about.
                    setChoosing(false);
                    if (m_item.id == m_pendingFor)
                        setStatus(tr("Couldn't open the save dialog."), true);
                    return;
                }
            });
    }
}

void ShareSheetModel::saveCopyTo(const QUrl &target)
{
    // `choosing` is cleared on every path before the checks, so a cancel, a stale answer or an
    // error all leave the sheet ready for another save.
    const bool current = m_item.id == m_pendingFor;
    setChoosing(false);
    if (!current || target.isEmpty())
        return;
    // Only local paths can be copied to; a remote URL from the dialog is refused with a status.
    if (!target.isLocalFile()) {
        setStatus(tr("Couldn't save the copy there."), true);
        return;
    }
    const QString path = target.toLocalFile();
    QString error;
    // copyFile writes its failure text into `error`, which becomes the status as it is. On success
    // the folder is shown in short form, as in "Saved in ~/Documents.".
    if (copyFile(m_item.path, path, &error))
        setStatus(tr("Saved in %1.").arg(folderText(path)), false);
    else
        setStatus(error, true);
}

void ShareSheetModel::copyToClipboard()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard) {
        setStatus(tr("Couldn't copy."), true);
        return;
    }
    // QClipboard::setMimeData takes ownership of this object, so it is not deleted here.
    auto *mime = new QMimeData;
    mime->setUrls({ m_item.url });
    if (m_item.isFile()) {
        // File managers of the GNOME family paste a file from this; editors paste the path.
        mime->setData(
            QStringLiteral("x-special/gnome-copied-files"), QByteArray("copy\n") + m_item.url.toEncoded());
        mime->setText(m_item.path);
    } else {
        mime->setText(m_item.url.toString());
    }
    clipboard->setMimeData(mime);
    setStatus(m_item.isFile() ? tr("Copied.") : tr("Link copied."), false);
}
