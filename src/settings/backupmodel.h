#pragma once

#include "ui/appcontext.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWindow>
#include <QtQml/qqmlregistration.h>

class DesktopShare;

// The backup rows of Settings › Data: "Back up…" writes a backup where the user chooses (the
// portal's save dialog, or ours where no portal answers) off the GUI thread and says where it went
// or why it did not; "Restore…" asks for a backup file (the portal's open dialog, or ours) and
// hands it to the restore sheet; under them, when the newest automatic backup was made.
class BackupModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("ui/appcontext.h")
    Q_PROPERTY(AppContext *context READ context WRITE setContext NOTIFY contextChanged)
    // The window the portal's dialogs open over.
    Q_PROPERTY(QWindow *window READ window WRITE setWindow NOTIFY windowChanged)
    // False where there is nothing to back up (no store open).
    Q_PROPERTY(bool available READ available NOTIFY contextChanged)
    // A dialog is open or a backup is being written: a second one is not started.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    // "Backing up…" beside the row while the file is written; empty otherwise.
    Q_PROPERTY(QString backUpDetail READ backUpDetail NOTIFY busyChanged)
    // What the last backup or choice did: "Backed up to ~/Tivanel-Backup-2026-12-14.tivanel." or
    // why not; empty before.
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)
    Q_PROPERTY(bool statusIsError READ statusIsError NOTIFY statusChanged)
    // "Last backup: today, 9:14 AM", of the automatic ones; "No automatic backup yet." before one.
    Q_PROPERTY(QString lastBackupText READ lastBackupText NOTIFY lastBackupChanged)
    Q_PROPERTY(QString note READ note CONSTANT)

public:
    explicit BackupModel(QObject *parent = nullptr);
    ~BackupModel() override;

    [[nodiscard]] AppContext *context() const { return m_context; }
    void setContext(AppContext *context);
    [[nodiscard]] QWindow *window() const { return m_window; }
    void setWindow(QWindow *window);
    [[nodiscard]] bool available() const;
    [[nodiscard]] bool busy() const { return m_choosing || m_writing; }
    [[nodiscard]] QString backUpDetail() const;
    [[nodiscard]] QString status() const { return m_status; }
    [[nodiscard]] bool statusIsError() const { return m_statusIsError; }
    [[nodiscard]] QString lastBackupText() const;
    [[nodiscard]] QString note() const;
    [[nodiscard]] QDateTime lastBackup() const { return m_lastBackup; }

    // "Back up…": asks where, then writes the backup there.
    Q_INVOKABLE void backUp();
    // Where our own save dialog said to write it; an empty URL is a cancel.
    Q_INVOKABLE void backUpTo(const QUrl &target);
    // "Restore…": asks for the backup file, then restoreRequested().
    Q_INVOKABLE void chooseRestore();
    // The file our own open dialog chose; an empty URL is a cancel.
    Q_INVOKABLE void restoreFrom(const QUrl &file);
    // Reads again when the newest automatic backup was made (off the GUI thread).
    Q_INVOKABLE void refreshLastBackup();
    // The name a backup made today gets: "Tivanel-Backup-2026-12-14.tivanel".
    [[nodiscard]] Q_INVOKABLE QString suggestedName() const;
    // The folder our own dialogs open in.
    [[nodiscard]] Q_INVOKABLE static QUrl suggestedFolder();

signals:
    void contextChanged();
    void windowChanged();
    void busyChanged();
    void statusChanged();
    void lastBackupChanged();
    // No portal answered: QML shows its own save dialog with this name, or its own open dialog.
    void saveDialogRequested(const QString &suggestedName);
    void openDialogRequested();
    // The backup to show in the restore sheet.
    void restoreRequested(const QString &path);
    // A backup was written (for tests and the pictures).
    void backedUp(const QString &path);

private:
    void write(const QString &target);
    void setStatus(const QString &text, bool error);
    void setChoosing(bool choosing);
    [[nodiscard]] QString parentWindow() const;

    QPointer<AppContext> m_context;
    QPointer<QWindow> m_window;
    DesktopShare *m_desktop = nullptr;
    bool m_choosing = false;
    bool m_writing = false;
    QString m_status;
    bool m_statusIsError = false;
    QDateTime m_lastBackup; // UTC; invalid when there is none
    quint64 m_request = 0; // the dialog asked for last; answers to any other are dropped
};
