#pragma once

#include "reminders/reminder.h"

#include <QDBusConnection>
#include <QString>

// Keeps the reminder delivery agent in step with the stored list; the app and tivanel-cli call
// remindersStored() after each store (and the app once at start). While at least one reminder is
// enabled the user's autostart entry for the agent is in place, so it runs at login, and a running
// agent is asked to plan again (Reload) or, when none runs, one is started. With no reminder
// enabled the entry is removed; a running agent reloads and finds nothing to wait for.
class ReminderAgentControl
{
public:
    static constexpr const char *agentService = "com.vorn.Tivanel.Reminders";
    static constexpr const char *agentPath = "/com/vorn/Tivanel/Reminders";

    struct Options {
        QString agentProgram; // absolute path of tivanel-reminders; empty: no entry, no start
        QString autostartPath; // the user's autostart entry for the agent
        QDBusConnection bus = QDBusConnection::sessionBus();
        // A short-lived caller (the CLI) waits for the agent's answer, so the request is not lost
        // when it exits; the app does not wait.
        bool waitForReload = false;
    };

    explicit ReminderAgentControl(Options options);

    enum class Action { None, Reloaded, Started, NoBus };
    Action remindersStored(const QList<Reminder> &reminders);

    // The agent program beside `programDir` (installed together), in the build tree, or on PATH.
    [[nodiscard]] static QString findAgentProgram(const QString &programDir);
    // The autostart entry's text for an agent at `program`.
    [[nodiscard]] static QByteArray autostartEntry(const QString &program);

private:
    void keepAutostartEntry(bool wanted);

    Options m_options;
};
