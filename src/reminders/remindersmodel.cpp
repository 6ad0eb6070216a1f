/*
 * Mirrors the settings' reminder list as the rows of a list model and sends the sheet's actions
 * back to the settings as single operations, whose change notification then reloads the rows. Rows
 * are first read in componentComplete; after that, each new context reloads at once. At most one
 * editor is open: openEditor replaces any open one and wires its save, delete and close signals
 * here, and closeEditor detaches it before deleting it later. The permission request behind add
 * answers through a guarded pointer, so a model destroyed meanwhile is left alone.
 */
#include "reminders/remindersmodel.h"

#include "data/appsettings.h"
#include "platform/haptics.h"
#include "platform/notificationcenter.h"
#include "platform/notificationsettings.h"

#include <QLoggingCategory>
#include <algorithm>

Q_LOGGING_CATEGORY(lcReminders, "tivanel.reminders", QtWarningMsg)

RemindersModel::RemindersModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

RemindersModel::~RemindersModel() = default;

void RemindersModel::setContext(AppContext *context)
{
    if (m_context == context)
        return;
    // The old settings must stop triggering reloads before the context changes; disconnecting a
    // default connection does nothing.
    disconnect(m_settingsConnection);
    m_context = context;
    if (m_context && m_context->settings()) {
        m_settingsConnection
            = connect(m_context->settings(), &AppSettings::remindersChanged, this, &RemindersModel::reload);
    }
    emit contextChanged();
    // Before componentComplete no read happens, whatever order QML sets properties in; the first
    // reload comes from there.
    if (m_complete)
        reload();
}

void RemindersModel::componentComplete()
{
    m_complete = true;
    reload();
}

QList<Reminder> RemindersModel::current() const
{
    // Without a context or settings the list is empty, so a reload then removes every row.
    if (!m_context || !m_context->settings())
        return {};
    return m_context->settings()->reminders();
}

// Follows the list with the smallest change a view can take, so that a row keeps its delegate
// (and the keyboard focus on its switch) when only its fields change.
void RemindersModel::reload()
{
    const QList<Reminder> next = current();
    const bool wasEmpty = m_rows.isEmpty();
    auto idsOf = [](const QList<Reminder> &list) {
        QList<QUuid> ids;
        ids.reserve(list.size());
        for (const Reminder &r : list)
            ids.append(r.id);
        return ids;
    };
    // The rows that stayed may have changed too (another screen assigned the list).
    auto emitChangedBefore = [this](qsizetype rows) {
        if (rows > 0)
            emit dataChanged(index(0), index(int(rows) - 1));
    };
    const QList<QUuid> oldIds = idsOf(m_rows);
    const QList<QUuid> newIds = idsOf(next);
    // The length of the shared leading run of ids, which decides whether the change is an append
    // or a single removal.
    qsizetype common = 0;
    while (common < oldIds.size() && common < newIds.size() && oldIds.at(common) == newIds.at(common))
        ++common;

    if (oldIds == newIds) {
        m_rows = next;
        if (!m_rows.isEmpty())
            emit dataChanged(index(0), index(int(m_rows.size()) - 1));
    } else if (common == oldIds.size()) { // appended
        beginInsertRows({}, int(oldIds.size()), int(newIds.size()) - 1);
        m_rows = next;
        endInsertRows();
        // For example, old [a, b] and new [a, b, d] insert row 2, then refresh rows 0 and 1 in
        // case their fields changed.
        emitChangedBefore(common);
    } else if (newIds.size() + 1 == oldIds.size() && oldIds.mid(common + 1) == newIds.mid(common)) {
        beginRemoveRows({}, int(common), int(common));
        m_rows = next;
        endRemoveRows();
        // Every row that remains is refreshed, since any of them may have new fields.
        emitChangedBefore(m_rows.size());
    } else {
        beginResetModel();
        m_rows = next;
        endResetModel();
    }
    if (wasEmpty != m_rows.isEmpty())
        emit isEmptyChanged();
}

int RemindersModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant RemindersModel::data(const QModelIndex &index, int role) const
{
    // The time and day texts need the context's calendar, so no context yields no data.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) || !m_context)
        return {};
    const Reminder &reminder = m_rows.at(index.row());
    switch (role) {
    case IdRole:
        return reminderIdText(reminder.id);
    case TimeTextRole:
        return timeText(reminder, m_context->calendar());
    case LabelRole:
        return reminder.label;
    case DaysTextRole:
        return tr("· %1").arg(daysText(reminder, m_context->calendar()));
    case IsEnabledRole:
        return reminder.isEnabled;
    case AccessibleNameRole: {
        QStringList parts { timeText(reminder, m_context->calendar()) };
        if (!reminder.label.isEmpty())
            parts.append(reminder.label);
        parts.append(daysText(reminder, m_context->calendar()));
        return parts.join(QStringLiteral(", "));
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> RemindersModel::roleNames() const
{
    return {
        { IdRole, "reminderId" },
        { TimeTextRole, "timeText" },
        { LabelRole, "label" },
        { DaysTextRole, "daysText" },
        { IsEnabledRole, "isEnabled" },
        { AccessibleNameRole, "accessibleName" },
    };
}

void RemindersModel::add()
{
    if (!m_context)
        return;
    // The answer may come after the sheet is gone; it then changes nothing.
    m_context->notifications().requestAuthorization([self = QPointer<RemindersModel>(this)](bool granted) {
        if (!self)
            return;
        // A refusal shows the alert whether or not an editor is open.
        if (!granted)
            self->setDeniedAlert(true);
        else if (!self->m_editor) // a second tap's answer must not throw away the open editor's edits
            self->editNew();
    });
}

void RemindersModel::editNew()
{
    openEditor(Reminder::makeNew());
}

void RemindersModel::edit(const QString &id)
{
    // Looks up the list as the settings hold it now, not the rows. An unknown id opens nothing.
    const QList<Reminder> list = current();
    const auto it = std::find_if(
        list.cbegin(), list.cend(), [&](const Reminder &r) { return reminderIdText(r.id) == id; });
    if (it != list.cend())
        openEditor(*it);
}

void RemindersModel::toggle(const QString &id)
{
    const QList<Reminder> list = current();
    const auto it = std::find_if(
        list.cbegin(), list.cend(), [&](const Reminder &r) { return reminderIdText(r.id) == id; });
    if (it == list.cend())
        return;
    m_context->haptics().play(Haptics::Feedback::Selection);
    // The switch's new state is sent, not a list: applied to the list as stored now.
    report(m_context->settings()->setReminderEnabled(it->id, !it->isEnabled));
}

void RemindersModel::answerAlert(bool openSettings)
{
    setDeniedAlert(false);
    if (openSettings && m_context) {
        if (NotificationSettings *settings = m_context->notificationSettings())
            settings->open();
    }
}

void RemindersModel::save(const Reminder &reminder)
{
    if (!m_context || !m_context->settings())
        return;
    // Replaces the reminder with its id in the list as stored now, or appends it.
    report(m_context->settings()->saveReminder(reminder));
    // report only logs a failure, so the haptic plays whatever the outcome.
    m_context->haptics().play(Haptics::Feedback::Success);
}

void RemindersModel::remove(const Reminder &reminder)
{
    if (!m_context || !m_context->settings())
        return;
    report(m_context->settings()->removeReminder(reminder.id));
    m_context->haptics().play(Haptics::Feedback::RigidImpact);
}

void RemindersModel::report(const AppSettings::Write &write)
{
    // Only a failed write is logged; other outcomes pass silently.
    if (write.outcome == KeyValueSuite::Outcome::Failed)
        qCWarning(lcReminders) << "the reminders could not be stored:" << write.error;
}

void RemindersModel::openEditor(const Reminder &reminder)
{
    if (!m_context)
        return;
    // Any open editor, with its unsaved edits, is dropped first, so at most one exists.
    closeEditor();
    m_editor = new ReminderEditorModel(reminder, m_context->calendar(), this);
    connect(m_editor, &ReminderEditorModel::saveRequested, this, &RemindersModel::save);
    connect(m_editor, &ReminderEditorModel::deleteRequested, this, &RemindersModel::remove);
    connect(m_editor, &ReminderEditorModel::closeRequested, this, &RemindersModel::closeEditor);
    emit editorChanged();
}

void RemindersModel::closeEditor()
{
    if (!m_editor)
        return;
    // The editor may be the sender, and QML may still read it while the sheet goes.
    ReminderEditorModel *old = m_editor;
    m_editor = nullptr;
    // Detached so that nothing the old editor still emits reaches save, remove or closeEditor.
    old->disconnect(this);
    emit editorChanged();
    old->deleteLater();
}

void RemindersModel::setDeniedAlert(bool shown)
{
    if (m_deniedAlert == shown)
        return;
    m_deniedAlert = shown;
    emit deniedAlertChanged();
}
