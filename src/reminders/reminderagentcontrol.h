#pragma once

#include "reminders/reminder.h"

#include <QDBusConnection>
#include <QString>

// Keeps the reminder delivery agent of one profile in step with its stored list; the app and
// tivanel-cli call remindersStored() after each store (and the app once at start). Each profile
// (data folder) has an agent of its own, under a bus name that carries the profile's key, and an
// autostart entry of its own that records the profile. While at least one reminder is enabled the
// entry is in place, so the agent runs at login, and a running agent is asked to plan again
// (Reload) or, when none runs, one is started. With no reminder enabled the entry is removed; a
// running agent reloads and finds nothing to wait for. An entry that records another profile (or
// none) is never replaced or removed.
class ReminderAgentControl
{
public:
    static constexpr const char *agentServicePrefix = "com.vorn.Tivanel.Reminders";
    static constexpr const char *agentPath = "/com/vorn/Tivanel/Reminders";
    static constexpr const char *agentInterface = "com.vorn.Tivanel.Reminders";

    struct Options {
        QString profile; // the data folder whose reminders these are (Paths::profileOf)
        QString agentProgram; // absolute path of tivanel-reminders; empty: no entry, no start
        QString autostartPath; // the user's autostart entry for this profile's agent
        QDBusConnection bus = QDBusConnection::sessionBus();
        // A short-lived caller (the CLI) waits for the agent's answer, so the request is not lost
        // when it exits; the app does not wait.
        bool waitForReload = false;
    };

    explicit ReminderAgentControl(Options options);

    enum class Action { None, Reloaded, Started, NoBus };
    Action remindersStored(const QList<Reminder> &reminders);

    // The agent program beside `programDir` (installed together), in the build tree, or on PATH;
    // its canonical path.
    [[nodiscard]] static QString findAgentProgram(const QString &programDir);
    // The bus name of the agent that serves `profile`: the prefix and ".P" with the profile's key.
    [[nodiscard]] static QString agentService(const QString &profile);
    // The autostart entry's text for an agent at `program` serving `profile`.
    [[nodiscard]] static QByteArray autostartEntry(const QString &program, const QString &profile);
    // Whether a program may be run at login from an entry: the file and every folder above it
    // belong to root or this user and none is writable by group or others (so nobody else can
    // put another program there, as anyone can in /tmp). `why` names the first that fails.
    [[nodiscard]] static bool safelyOwned(const QString &program, QString *why = nullptr);

private:
    void keepAutostartEntry(bool wanted);

    Options m_options;
};
