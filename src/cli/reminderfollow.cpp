/*
 * Rebuilds pending reminder notifications from the stored list and records whether that failed.
 * When the list changed or the requests were replaced, it sets up agent control for the current
 * profile and hands it the stored reminders.
 */
#include "cli/reminderfollow.h"

#include "platform/keyvaluesuite.h"
#include "platform/paths.h"
#include "reminders/reminderagentcontrol.h"
#include "reminders/reminderscheduler.h"

#include <QCoreApplication>

ReminderFollow followRemindersCommand(const KeyValueSuite &settings, bool listChanged)
{
    ReminderFollow follow;
    const NotificationCenter::Replace requests
        = followStoredReminders(settings, Paths::notificationStorePath(), &follow.error);
    // Only Failed counts as failure; requests left as they were are fine.
    follow.ok = requests != NotificationCenter::Replace::Failed;
    if (listChanged || requests == NotificationCenter::Replace::Replaced) {
        ReminderAgentControl::Options options;
        options.profile = Paths::currentProfile();
        options.agentProgram = ReminderAgentControl::findAgentProgram(QCoreApplication::applicationDirPath());
        options.autostartPath = Paths::reminderAutostartPath(options.profile);
        options.waitForReload = true;
        ReminderAgentControl(options).remindersStored(storedReminders(settings));
    }
    return follow;
}
