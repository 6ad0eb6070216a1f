/*
 * Runs one restore of a damaged readings store from a backup and turns its result into the status
 * text the screen binds to. restore() marks the model busy, copies the backup path, the sources
 * and the current time into a worker, and calls Backup::recoverDamagedStore off the GUI thread.
 * The result handler then reopens the store through the callback it was handed. The three cases
 * are full success, restored but not reopened, and failure, and each one appends where the damaged
 * files went when any were moved.
 */
#include "app/storerecoverymodel.h"

#include "i18n/translations.h"
#include "platform/calendarservice.h"
#include "platform/offthread.h"

#include <QFileInfo>
#include <QLocale>
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcShell)

namespace {

// Carries the worker's result back by value; recoverDamagedStore fills it through its
// out-parameters.
struct Recovery {
    bool ok = false;
    QStringList movedTo;
    Backup::MergeResult result;
    QString error;
};

} // namespace

StoreRecoveryModel::StoreRecoveryModel(const QString &backupPath, const QDate &backupDate,
    const BackupSources &here, const CalendarService &calendar, Reopen reopen, QObject *parent)
    : QObject(parent)
    , m_backupPath(backupPath)
    , m_backupDate(backupDate)
    , m_here(here)
    , m_calendar(calendar)
    , m_reopen(std::move(reopen))
{ }

QString StoreRecoveryModel::restoreTitle() const
{
    return tr("Restore from the backup of %1")
        .arg(m_calendar.format(
            QDateTime(m_backupDate, QTime(12, 0), m_calendar.timeZone()), QStringLiteral("yMMMd")));
}

void StoreRecoveryModel::restore()
{
    // A restore in progress or one already finished blocks another call; after a failure
    // m_recovered stays false, so restore() can run again.
    if (m_busy || m_recovered)
        return;
    m_busy = true;
    m_status.clear();
    emit stateChanged();
    runOffThread(
        this,
        [backup = m_backupPath, here = m_here, now = m_calendar.now()] {
            Recovery recovery;
            recovery.ok = Backup::recoverDamagedStore(
                backup, here, now, &recovery.movedTo, &recovery.result, &recovery.error);
            return recovery;
        },
        [this](const Recovery &recovery) {
            m_busy = false;
            m_movedTo = recovery.movedTo;
            QStringList names;
            for (const QString &path : recovery.movedTo)
                names.append(QFileInfo(path).fileName());
            const QString folder
                = recovery.movedTo.isEmpty() ? QString() : QFileInfo(recovery.movedTo.first()).absolutePath();
            const QString moved = names.isEmpty()
                ? QString()
                : tr("The damaged files were moved aside, not deleted, in %1: %2.")
                      .arg(folder, QLocale().createSeparatedList(names));
            QString reopenError;
            // A null reopen callback counts as success and falls through to the recovered case.
            if (recovery.ok && m_reopen && !m_reopen(&reopenError)) {
                qCWarning(lcShell).noquote() << "the restored store could not be opened:" << reopenError;
                m_status = tr("The backup was restored, but the new readings file could not be opened: %1")
                               .arg(reopenError);
                if (!moved.isEmpty())
                    m_status += QLatin1Char(' ') + moved;
                // m_recovered stays false, so the screen does not treat this as done and restore()
                // may be called again.
                m_statusIsError = true;
            } else if (recovery.ok) {
                m_recovered = true;
                m_statusIsError = false;
                const qint64 added = recovery.result.readingsAdded;
                // The number is formatted with the current locale, so 1200 may read as "1,200" and
                // not as the raw digits.
                m_status = Translations::withCount(
                    tr("Restored %n reading(s) from the backup.", nullptr, int(added)), added,
                    QLocale().toString(added));
                if (!moved.isEmpty())
                    m_status += QLatin1Char(' ') + moved;
            } else {
                qCWarning(lcShell).noquote() << "restore from the automatic backup failed:" << recovery.error;
                m_statusIsError = true;
                m_status = tr("Couldn't restore the backup: %1").arg(recovery.error);
                if (!moved.isEmpty())
                    m_status += QLatin1Char(' ') + moved;
            }
            emit stateChanged();
        });
}
