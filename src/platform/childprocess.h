#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Programs this one starts (the reminders agent, the app from a notification, xdg-open and its
// kin) get the user's environment without what only this run was started with: the demo and
// screenshot switches (SEED_DEMO, SCREENSHOT_TAB), the variables tests set for themselves
// (TIVANEL_*) and an off-screen or minimal Qt platform. A reminders agent started from a demo
// must not later open the app in demo mode, nor a window nobody can see.
namespace ChildProcess {

QProcessEnvironment environment(QProcessEnvironment from = QProcessEnvironment::systemEnvironment());

// Starts `program` detached, in environment(); false when it could not be started.
bool startDetached(const QString &program, const QStringList &arguments);

} // namespace ChildProcess
