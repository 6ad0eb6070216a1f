#pragma once

#include "backups/backup.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <functional>

class CalendarService;

// The store-error screen's offer for a readings file refused as damaged: "Restore from the backup
// of <date>" with the newest automatic backup. The damaged file and its -wal and -shm are moved
// aside (never deleted), the backup's readings go into a new store, off the GUI thread; then the
// app opens that store (`reopen`) and the screen says where the damaged files went, with
// "Continue". Made by the app's services, which know the files; QML only shows it.
class StoreRecoveryModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app's services")
    Q_PROPERTY(QString restoreTitle READ restoreTitle CONSTANT)
    Q_PROPERTY(bool busy READ busy NOTIFY stateChanged)
    Q_PROPERTY(bool recovered READ recovered NOTIFY stateChanged)
    // What the restore did or why it failed; empty before.
    Q_PROPERTY(QString status READ status NOTIFY stateChanged)
    Q_PROPERTY(bool statusIsError READ statusIsError NOTIFY stateChanged)

public:
    // Opens the new store in the running app; false with the cause.
    using Reopen = std::function<bool(QString *error)>;

    StoreRecoveryModel(const QString &backupPath, const QDate &backupDate, const BackupSources &here,
        const CalendarService &calendar, Reopen reopen, QObject *parent = nullptr);

    [[nodiscard]] QString restoreTitle() const;
    [[nodiscard]] bool busy() const { return m_busy; }
    [[nodiscard]] bool recovered() const { return m_recovered; }
    [[nodiscard]] QString status() const { return m_status; }
    [[nodiscard]] bool statusIsError() const { return m_statusIsError; }
    [[nodiscard]] QStringList movedTo() const { return m_movedTo; }

    Q_INVOKABLE void restore();
    // "Continue": the app goes on to its screens.
    Q_INVOKABLE void proceed() { emit proceedRequested(); }

signals:
    void stateChanged();
    void proceedRequested();

private:
    QString m_backupPath;
    QDate m_backupDate;
    BackupSources m_here;
    const CalendarService &m_calendar;
    Reopen m_reopen;
    bool m_busy = false;
    bool m_recovered = false;
    QString m_status;
    bool m_statusIsError = false;
    QStringList m_movedTo;
};
