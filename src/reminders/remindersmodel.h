#pragma once

#include "data/appsettings.h"
#include "reminders/reminder.h"
#include "reminders/remindereditormodel.h"
#include "ui/appcontext.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

// The reminders sheet: one row per reminder of the settings, in list order, with its switch; the
// add action behind the notification permission; the editor it opens (`editor`, null while
// closed); and the "Notifications are off" alert. Every change is sent to the settings as one
// operation (switch, save, delete by id), applied to the list as stored at that moment; the
// notifications follow the stored list. An open editor keeps its own copy whatever changes.
class RemindersModel : public QAbstractListModel, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("ui/appcontext.h")
    Q_PROPERTY(AppContext *context READ context WRITE setContext NOTIFY contextChanged)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY isEmptyChanged)
    Q_PROPERTY(ReminderEditorModel *editor READ editor NOTIFY editorChanged)
    Q_PROPERTY(bool deniedAlert READ deniedAlert NOTIFY deniedAlertChanged)

public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        TimeTextRole, // "8:00 AM"
        LabelRole, // as stored, possibly empty
        DaysTextRole, // "· Every day", "· Mon Wed Fri"
        IsEnabledRole,
        // The row's button and its switch as a screen reader names them.
        AccessibleNameRole,
    };
    Q_ENUM(Role)

    explicit RemindersModel(QObject *parent = nullptr);
    ~RemindersModel() override;

    [[nodiscard]] AppContext *context() const { return m_context; }
    void setContext(AppContext *context);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] bool isEmpty() const { return m_rows.isEmpty(); }
    [[nodiscard]] ReminderEditorModel *editor() const { return m_editor; }
    [[nodiscard]] bool deniedAlert() const { return m_deniedAlert; }

    // "Add reminder": asks the notification service for permission, every time; its answer, on
    // the GUI thread, opens the editor on a new reminder or shows the alert.
    Q_INVOKABLE void add();
    // What a granted answer does: the editor on a new reminder (8:00, every day, "Glucose check"),
    // which joins the list only when saved.
    Q_INVOKABLE void editNew();
    // A row tapped: the editor on that reminder as the list holds it now.
    Q_INVOKABLE void edit(const QString &id);
    // A row's switch: flips the reminder of that id in the list as it is now (never a row's copy).
    Q_INVOKABLE void toggle(const QString &id);
    // The alert's answer: "Open Settings" (the desktop's notification settings) or "Cancel".
    Q_INVOKABLE void answerAlert(bool openSettings);

    // The editor's two ways to change the list.
    void save(const Reminder &reminder);
    void remove(const Reminder &reminder);

    void classBegin() override { }
    void componentComplete() override;

signals:
    void contextChanged();
    void isEmptyChanged();
    void editorChanged();
    void deniedAlertChanged();

private:
    void reload();
    void openEditor(const Reminder &reminder);
    void closeEditor();
    void setDeniedAlert(bool shown);
    void report(const AppSettings::Write &write);
    [[nodiscard]] QList<Reminder> current() const;

    QPointer<AppContext> m_context;
    QMetaObject::Connection m_settingsConnection;
    bool m_complete = false;
    QList<Reminder> m_rows; // the list as last read from the settings
    ReminderEditorModel *m_editor = nullptr;
    bool m_deniedAlert = false;
};
