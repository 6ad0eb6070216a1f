#pragma once

#include "backups/backup.h"
#include "ui/appcontext.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>

// The restore sheet: one backup file checked whole and set beside what is here (off the GUI
// thread), then merged on "Merge": the backup's readings that are not here are added in one
// transaction, and with "Also take its settings and reminders" its preferences replace these and
// its reminders are added. A file that is not a whole backup of ours is refused with the cause.
// After a merge every screen and the widget show the merged data.
class RestoreModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("ui/appcontext.h")
    Q_PROPERTY(AppContext *context READ context WRITE setContext NOTIFY contextChanged)
    // The backup file; setting it starts the check.
    Q_PROPERTY(QString path READ path WRITE setPath NOTIFY pathChanged)
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(QString fileName READ fileName NOTIFY pathChanged)
    // "Made Dec 13, 2026, 9:14 AM"
    Q_PROPERTY(QString madeText READ madeText NOTIFY stateChanged)
    // Refused or Failed: why, in one line.
    Q_PROPERTY(QString problem READ problem NOTIFY stateChanged)
    // The comparison, as the sheet shows it.
    Q_PROPERTY(QString onlyInBackupText READ onlyInBackupText NOTIFY stateChanged)
    Q_PROPERTY(QString onlyHereText READ onlyHereText NOTIFY stateChanged)
    Q_PROPERTY(QString inBothText READ inBothText NOTIFY stateChanged)
    // Rows of the backup a merge skips; empty when there are none.
    Q_PROPERTY(QString unusableText READ unusableText NOTIFY stateChanged)
    // "Units, Target range", or "None".
    Q_PROPERTY(QString settingsText READ settingsText NOTIFY stateChanged)
    Q_PROPERTY(QString newRemindersText READ newRemindersText NOTIFY stateChanged)
    Q_PROPERTY(QString changedRemindersText READ changedRemindersText NOTIFY stateChanged)
    Q_PROPERTY(bool withSettings READ withSettings WRITE setWithSettings NOTIFY withSettingsChanged)
    // After a merge: what it did.
    Q_PROPERTY(QString resultText READ resultText NOTIFY stateChanged)

public:
    enum State {
        Empty, // no file yet
        Checking,
        Ready, // compared: Merge and Cancel
        Refused, // not a backup to merge: the cause and Close
        Merging,
        Merged,
        Failed, // the merge changed nothing: the cause; Merge may be tried again
    };
    Q_ENUM(State)

    explicit RestoreModel(QObject *parent = nullptr);
    ~RestoreModel() override;

    [[nodiscard]] AppContext *context() const { return m_context; }
    void setContext(AppContext *context);
    [[nodiscard]] QString path() const { return m_path; }
    void setPath(const QString &path);
    [[nodiscard]] State state() const { return m_state; }
    [[nodiscard]] QString fileName() const;
    [[nodiscard]] QString madeText() const;
    [[nodiscard]] QString problem() const { return m_problem; }
    [[nodiscard]] QString onlyInBackupText() const;
    [[nodiscard]] QString onlyHereText() const;
    [[nodiscard]] QString inBothText() const;
    [[nodiscard]] QString unusableText() const;
    [[nodiscard]] QString settingsText() const;
    [[nodiscard]] QString newRemindersText() const;
    [[nodiscard]] QString changedRemindersText() const;
    [[nodiscard]] bool withSettings() const { return m_withSettings; }
    void setWithSettings(bool on);
    [[nodiscard]] QString resultText() const;
    [[nodiscard]] const Backup::Comparison &comparison() const { return m_comparison; }
    [[nodiscard]] const Backup::MergeResult &result() const { return m_result; }

    // Merges the backup (Ready or Failed only); the state goes Merging, then Merged or Failed.
    Q_INVOKABLE void merge();

signals:
    void contextChanged();
    void pathChanged();
    void stateChanged();
    void withSettingsChanged();
    void merged();

private:
    void check();
    void setState(State state);
    // The screens and the widget take in what a merge wrote.
    static void follow(AppContext &context, bool withSettings, const Backup::MergeResult &result,
        std::function<void()> then);
    static void followSettings(AppContext &context, bool withSettings, const Backup::MergeResult &result);

    QPointer<AppContext> m_context;
    QString m_path;
    State m_state = Empty;
    QString m_problem;
    Backup::Comparison m_comparison;
    Backup::MergeResult m_result;
    bool m_withSettings = false;
    bool m_partial = false; // the readings were merged, the settings not
    quint64 m_generation = 0; // answers for an earlier file are dropped
};
