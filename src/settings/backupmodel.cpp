/*
 * Drives the backup rows of a settings page. backUp() and chooseRestore() ask DesktopShare for a
 * file chooser, and each answer goes to backUpTo() or restoreFrom(); QML also calls these from its
 * own dialogs when the chooser is unavailable. A backup is written by write() through
 * runOffThread, and its outcome lands in status and statusIsError, while a restore only emits
 * restoreRequested with an absolute path. m_choosing and m_writing together make busy, which
 * blocks a second start, and m_request tags each chooser request so only the latest answer is
 * acted on. refreshLastBackup() reads the newest automatic backup's time and lastBackupText()
 * renders it.
 */
#include "settings/backupmodel.h"

#include "backups/automaticbackups.h"
#include "backups/backup.h"
#include "backups/backupscheduler.h"
#include "platform/calendarservice.h"
#include "platform/calendarwatch.h"
#include "platform/desktopshare.h"
#include "platform/offthread.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QStandardPaths>

Q_DECLARE_LOGGING_CATEGORY(lcSettings)

namespace {

// "~/Documents/x.tivanel" for a file under the home folder, the full path otherwise.
QString shownPath(const QString &path)
{
    // The slash in the check keeps a sibling such as /home/ab from matching home /home/a. With
    // home /home/a, /home/a/Documents/b.x shows as ~/Documents/b.x, while /home/a itself stays in
    // full.
    const QString home = QDir::homePath();
    if (path.startsWith(home + QLatin1Char('/')))
        return QStringLiteral("~") + path.mid(home.size());
    return path;
}

QString portalParent(const QWindow *window)
{
    // Builds the portal parent-window handle, "x11:" plus the window id in hexadecimal. It does so
    // only on X11 and only for a window with a native id; otherwise the handle is empty.
    if (window && QGuiApplication::platformName() == QLatin1String("xcb") && window->winId() != 0)
        return QStringLiteral("x11:") + QString::number(window->winId(), 16);
    return {};
}

// What write()'s worker hands back: the path tried, whether the write succeeded, and the error
// text when it did not.
struct Written {
    bool ok = false;
    QString path;
    QString error;
};

} // namespace

// The DesktopShare is parented to this model, so it is destroyed with it; it talks over the
// session bus.
BackupModel::BackupModel(QObject *parent)
    : QObject(parent)
    , m_desktop(new DesktopShare(QDBusConnection::sessionBus(), this))
{ }

BackupModel::~BackupModel() = default;

void BackupModel::setContext(AppContext *context)
{
    if (m_context == context)
        return;
    // Signals from the previous context's scheduler and watch are cut first, so a replaced context
    // can no longer refresh this model.
    if (m_context) {
        if (BackupScheduler *backups = m_context->backups())
            disconnect(backups, nullptr, this, nullptr);
        if (CalendarWatch *watch = m_context->calendarWatch())
            disconnect(watch, nullptr, this, nullptr);
    }
    m_context = context;
    if (m_context) {
        // A new automatic backup, and a new day (today becomes yesterday).
        if (BackupScheduler *backups = m_context->backups())
            connect(backups, &BackupScheduler::finished, this, &BackupModel::refreshLastBackup);
        // The watch goes straight to lastBackupChanged. The stored time is unchanged; only
        // lastBackupText must be recomputed against the new today.
        if (CalendarWatch *watch = m_context->calendarWatch())
            connect(watch, &CalendarWatch::changed, this, &BackupModel::lastBackupChanged);
    }
    // contextChanged also notifies available. The refresh that follows does nothing when the new
    // context has no scheduler.
    emit contextChanged();
    refreshLastBackup();
}

void BackupModel::setWindow(QWindow *window)
{
    if (m_window == window)
        return;
    m_window = window;
    emit windowChanged();
}

bool BackupModel::available() const
{
    return m_context && m_context->backups();
}

QString BackupModel::backUpDetail() const
{
    return m_writing ? tr("Backing up…") : QString();
}

QString BackupModel::lastBackupText() const
{
    if (!m_context)
        return {};
    if (!m_lastBackup.isValid())
        return tr("No automatic backup yet.");
    const CalendarService &calendar = m_context->calendar();
    const QDate day = calendar.toLocal(m_lastBackup).date();
    // This counts whole local calendar days, not 24-hour spans: a backup at 23:50 read at 00:10
    // the next day gives days = 1.
    const qint64 days = day.daysTo(calendar.toLocal(calendar.now()).date());
    // Only 0 and 1 take a relative name, passed as 0 and -1. A future time (negative days), an
    // older one, or an empty name falls back to the formatted date.
    QString dayText
        = days == 0 || days == 1 ? calendar.relativeTimeFormatter().dayName(int(-days)) : QString();
    if (dayText.isEmpty())
        dayText = calendar.format(m_lastBackup, QStringLiteral("yMMMd"));
    return tr("Last backup: %1, %2").arg(dayText, calendar.format(m_lastBackup, QStringLiteral("jm")));
}

QString BackupModel::note() const
{
    return tr("Automatic backups are kept on this computer's disk, beside your readings. “Back up…” puts a "
              "copy elsewhere.");
}

QString BackupModel::suggestedName() const
{
    // Without a context, the system's local date is used instead of the calendar service's.
    if (!m_context)
        return Backup::fileName(QDate::currentDate());
    const CalendarService &calendar = m_context->calendar();
    return Backup::fileName(calendar.toLocal(calendar.now()).date());
}

QUrl BackupModel::suggestedFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Falls back to the home folder when the documents location is unknown or is not an existing
    // folder.
    return QUrl::fromLocalFile(
        !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath());
}

QString BackupModel::parentWindow() const
{
    return portalParent(m_window);
}

void BackupModel::setStatus(const QString &text, bool error)
{
    if (m_status == text && m_statusIsError == error)
        return;
    m_status = text;
    m_statusIsError = error;
    emit statusChanged();
}

void BackupModel::setChoosing(bool choosing)
{
    if (m_choosing == choosing)
        return;
    m_choosing = choosing;
    emit busyChanged();
}

void BackupModel::backUp()
{
    // busy blocks a second start while a chooser is open or a backup is being written.
    if (!available() || busy())
        return;
    setStatus({}, false);
    setChoosing(true);
    // Each request bumps the counter, so an answer carrying an older number, such as one arriving
    // after chooseRestore() started, is dropped in the callback.
    const quint64 request = ++m_request;
    const QString name = suggestedName();
    m_desktop->chooseSaveLocation(tr("Back up"), name, parentWindow(),
        [this, request, name](DesktopShare::ChooserAnswer answer, const QString &path) {
            if (request != m_request)
                return;
            switch (answer) {
            case DesktopShare::ChooserAnswer::Chosen:
                backUpTo(QUrl::fromLocalFile(path));
                return;
            case DesktopShare::ChooserAnswer::Cancelled:
                backUpTo(QUrl());
                return;
            // m_choosing stays set here; backUpTo() clears it when QML's own dialog answers, even
            // on cancel.
            case DesktopShare::ChooserAnswer::Unavailable:
                emit saveDialogRequested(name); // answered by backUpTo()
                return;
            // Failed is the only answer that clears m_choosing in the callback itself, since no
            // later call will come.
            case DesktopShare::ChooserAnswer::Failed:
                setChoosing(false);
                setStatus(tr("Couldn't open the save dialog."), true);
                return;
            }
        });
}

void BackupModel::backUpTo(const QUrl &target)
{
    // Cleared first so that a cancel, which arrives as an empty URL, also ends busy.
    setChoosing(false);
    if (target.isEmpty())
        return;
    // Only local files are written; any other URL scheme is refused with an error status.
    if (!target.isLocalFile()) {
        setStatus(tr("Couldn't back up there: choose a folder on this computer."), true);
        return;
    }
    // absoluteFilePath turns a relative local path into a full one before it is written and
    // reported.
    write(QFileInfo(target.toLocalFile()).absoluteFilePath());
}

void BackupModel::write(const QString &target)
{
    // Guards against a write already running, or a context that lost its scheduler since the
    // chooser opened.
    if (!available() || m_writing)
        return;
    m_writing = true;
    // busyChanged also refreshes backUpDetail, which now returns the in-progress text.
    emit busyChanged();
    setStatus({}, false);
    // The sources and the time are taken here and captured by value, so the work lambda never
    // touches m_context.
    const BackupSources sources = m_context->backups()->sources();
    const QDateTime now = m_context->calendar().now();
    runOffThread(
        this,
        [target, sources, now] {
            // The first lambda does the write; the Written value it returns is what the second
            // lambda receives.
            Written result;
            result.path = target;
            result.ok = Backup::write(target, sources, now, nullptr, &result.error);
            return result;
        },
        [this](const Written &result) {
            // m_writing is cleared before the status is set, so busy is already false when status
            // listeners react.
            m_writing = false;
            emit busyChanged();
            if (result.ok) {
                setStatus(tr("Backed up to %1.").arg(shownPath(result.path)), false);
                emit backedUp(result.path);
            } else {
                // A failure is logged as well as shown in the status.
                qCWarning(lcSettings).noquote() << "backup failed:" << result.error;
                setStatus(tr("Couldn't back up: %1").arg(result.error), true);
            }
        });
}

void BackupModel::chooseRestore()
{
    // As with backing up, nothing starts while busy or without a scheduler.
    if (!available() || busy())
        return;
    setStatus({}, false);
    setChoosing(true);
    // Shares the counter with backUp(), so an answer from either chooser is dropped once the other
    // has asked.
    const quint64 request = ++m_request;
    // The backup pattern is listed first, with an all-files fallback.
    const QList<DesktopShare::FileFilter> filters {
        { tr("Tivanel backups"), { QStringLiteral("*.tivanel") } },
        { tr("All files"), { QStringLiteral("*") } },
    };
    m_desktop->chooseOpenFile(tr("Restore a backup"), filters, parentWindow(),
        [this, request](DesktopShare::ChooserAnswer answer, const QString &path) {
            if (request != m_request)
                return;
            switch (answer) {
            case DesktopShare::ChooserAnswer::Chosen:
                restoreFrom(QUrl::fromLocalFile(path));
                return;
            case DesktopShare::ChooserAnswer::Cancelled:
                restoreFrom(QUrl());
                return;
            // As with saving, m_choosing stays set until restoreFrom() is called.
            case DesktopShare::ChooserAnswer::Unavailable:
                emit openDialogRequested(); // answered by restoreFrom()
                return;
            case DesktopShare::ChooserAnswer::Failed:
                setChoosing(false);
                setStatus(tr("Couldn't open the file dialog."), true);
                return;
            }
        });
}

void BackupModel::restoreFrom(const QUrl &file)
{
    // Cleared before the checks, so a cancel or a refused URL still ends busy.
    setChoosing(false);
    if (file.isEmpty())
        return;
    if (!file.isLocalFile()) {
        setStatus(tr("Couldn't read that file: choose one on this computer."), true);
        return;
    }
    // Nothing is read here; the absolute path is only handed on.
    emit restoreRequested(QFileInfo(file.toLocalFile()).absoluteFilePath());
}

void BackupModel::refreshLastBackup()
{
    // Without a scheduler this does nothing, and m_lastBackup keeps its value.
    if (!available())
        return;
    const QString dir = m_context->backups()->folder();
    runOffThread(
        this,
        [dir] {
            // Stays invalid when the folder lists no backups, which lastBackupText shows as no
            // automatic backup yet.
            QDateTime newest;
            for (const AutomaticBackups::Entry &entry : AutomaticBackups::list(dir)) {
                // Times are compared in UTC, matching m_lastBackup, and the latest modification
                // wins: entries modified at 09:00 and 21:00 give 21:00.
                const QDateTime modified = QFileInfo(entry.path).lastModified().toUTC();
                if (!newest.isValid() || modified > newest)
                    newest = modified;
            }
            return newest;
        },
        [this](const QDateTime &newest) {
            // An unchanged time emits nothing, so a finished backup that did not move the newest
            // time leaves the text alone.
            if (newest == m_lastBackup)
                return;
            m_lastBackup = newest;
            emit lastBackupChanged();
        });
}
