/*
 * Implements tivanel-cli reminders. runReminders validates the action, its arguments and, for add,
 * the time, weekdays and label before any settings are opened. list reads the settings and prints
 * one line per reminder. remove, enable and disable first resolve the id against the stored list.
 * Every change then opens the settings store, takes an automatic backup, and applies itself to the
 * list as stored at that moment. Every path that ends in success, list included, calls
 * followReminders, which rebuilds the notification requests and exits NotScheduled when that
 * fails.
 */
#include "cli/backupcommands.h"
#include "cli/clicommand.h"
#include "cli/reminderfollow.h"
#include "platform/calendarservice.h"
#include "platform/notificationcenter.h"
#include "platform/paths.h"
#include "reminders/reminder.h"
#include "reminders/reminderagentcontrol.h"
#include "reminders/reminderscheduler.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTime>
#include <QUuid>

namespace Cli {

namespace {

const char help[] = R"(Usage: tivanel-cli reminders list
       tivanel-cli reminders add HH:MM [--days sun,mon,...] [--label TEXT] [--off]
       tivanel-cli reminders remove|enable|disable ID

Lists and changes the reminders the app shows under Settings. Each change is applied to the list
as stored at that moment, as the app does, then the pending notifications are rebuilt and a running
reminders agent is asked to look again (or one is started when a reminder is on). Every reminders
command, list too, also rebuilds pending notifications that do not match the stored list. Exit
status 3: the reminders were stored, but their notifications could not be rebuilt.
  list       one reminder a line: id, time, days, on or off, label
  add        a reminder at HH:MM (24-hour clock), on the days given (default: every day), labelled
             TEXT (default: Glucose check), switched on unless --off
  remove     delete the reminder
  enable     switch the reminder on
  disable    switch it off
ID is the id that list prints, or enough of its start to name one reminder.

Options:
  --days LIST    weekdays, comma-separated: sun, mon, tue, wed, thu, fri, sat
  --label TEXT   the reminder's label, also its notification's text
  --off          add the reminder switched off
  -h, --help     show this help
)";

// "7:30" or "07:30" on a 24-hour clock.
std::optional<QTime> parseClockTime(const QString &text)
{
    // The pattern is anchored with \A and \z, so "7:30pm" and " 7:30" fail. It takes one or two
    // hour digits and exactly two minute digits, so "7:5" fails too.
    static const QRegularExpression pattern(QStringLiteral("\\A([0-9]{1,2}):([0-9]{2})\\z"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const int hour = match.captured(1).toInt();
    const int minute = match.captured(2).toInt();
    // The range is checked after the pattern: "24:00" matches it but is refused here.
    if (hour > 23 || minute > 59)
        return std::nullopt;
    return QTime(hour, minute);
}

// "mon,wed,fri" to {2, 4, 6}; all seven days become the empty set, as the editor stores them.
std::optional<QSet<int>> parseWeekdays(const QString &text)
{
    static const QStringList names { QStringLiteral("sun"), QStringLiteral("mon"), QStringLiteral("tue"),
        QStringLiteral("wed"), QStringLiteral("thu"), QStringLiteral("fri"), QStringLiteral("sat") };
    QSet<int> days;
    for (const QString &part : text.split(QLatin1Char(','))) {
        // Matching ignores case. An empty part, as from "mon,,fri" or a trailing comma, finds no
        // name and fails the whole list.
        const qsizetype index = names.indexOf(part.toLower());
        if (index < 0)
            return std::nullopt;
        // Days are stored one-based: sun is index 0 and becomes 1, so sat is 7.
        days.insert(int(index) + 1);
    }
    // Repeats collapse in the set, so "mon,mon" gives {2}. Only all seven distinct days are
    // cleared to the empty set.
    if (days.size() == 7)
        days.clear();
    return days;
}

QString reminderLine(const Reminder &r, const CalendarService &calendar)
{
    // Five fields joined by two spaces: id, time, days, on or off, and the label flattened to one
    // line.
    return QStringList { reminderIdText(r.id), timeText(r, calendar), daysText(r, calendar),
        r.isEnabled ? QStringLiteral("on") : QStringLiteral("off"), oneLine(r.label) }
        .join(QStringLiteral("  "));
}

// remove, enable or disable on the list as stored: false when the reminder is gone.
bool applyReminderAction(QList<Reminder> &list, const QString &action, const QUuid &target, Reminder &changed)
{
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list[i].id != target)
            continue;
        if (action == QLatin1String("remove")) {
            // takeAt removes the reminder and returns it, so changed holds the removed reminder
            // for the "Removed" line. enable and disable edit in place and copy the new state.
            changed = list.takeAt(i);
        } else {
            list[i].isEnabled = action == QLatin1String("enable");
            changed = list[i];
        }
        return true;
    }
    return false;
}

// After every reminders command: the pending requests and the agent follow the stored list.
int followReminders(Invocation &run, const KeyValueSuite &settings, bool changed)
{
    // A failed rebuild exits NotScheduled. The message says the reminders were stored only when
    // changed is true, since only a change stored anything.
    const ReminderFollow follow = followRemindersCommand(settings, changed);
    if (follow.ok)
        return CliApp::Ok;
    return run.fail(changed ? QStringLiteral("the reminders were stored, but their notifications could "
                                             "not be rebuilt: %1")
                                  .arg(follow.error)
                            : QStringLiteral("the notifications could not be rebuilt: %1").arg(follow.error),
        CliApp::NotScheduled);
}

int runReminders(Invocation &run)
{
    const QStringList &positional = run.args.positional;
    const QString action = positional.value(0);
    static const QStringList actions { QStringLiteral("list"), QStringLiteral("add"),
        QStringLiteral("remove"), QStringLiteral("enable"), QStringLiteral("disable") };
    if (!actions.contains(action))
        return run.fail(positional.isEmpty()
                ? QStringLiteral(
                    "needs list, add, remove, enable or disable (see tivanel-cli reminders --help)")
                : QStringLiteral("unknown action %1 (see tivanel-cli reminders --help)").arg(quoted(action)));
    run.name = QStringLiteral("reminders ") + action;
    const bool adding = action == QLatin1String("add");
    if (!adding) {
        // Only add takes options: the loop returns on the first option it finds, naming it.
        for (auto it = run.args.options.cbegin(); it != run.args.options.cend(); ++it)
            return run.fail(QStringLiteral("takes no option %1").arg(it.key()));
    }
    // list wants just the action; every other action wants one more argument, the time for add and
    // the ID otherwise.
    const qsizetype wanted = action == QLatin1String("list") ? 1 : 2;
    if (positional.size() < wanted)
        return run.fail(adding ? QStringLiteral("needs the reminder's time, HH:MM")
                               : QStringLiteral("needs the reminder's ID"));
    if (positional.size() > wanted)
        return run.fail(QStringLiteral("unexpected argument %1").arg(quoted(positional.at(wanted))));

    // Everything given is checked before the settings are opened.
    Reminder added = Reminder::makeNew();
    if (adding) {
        const std::optional<QTime> time = parseClockTime(positional.at(1));
        if (!time)
            return run.fail(
                QStringLiteral("needs a time from 0:00 to 23:59, not %1").arg(quoted(positional.at(1))));
        added.hour = time->hour();
        added.minute = time->minute();
        if (const auto days = run.args.options.constFind(QStringLiteral("--days"));
            days != run.args.options.cend()) {
            const std::optional<QSet<int>> weekdays = parseWeekdays(*days);
            if (!weekdays)
                return run.fail(
                    QStringLiteral("--days needs weekdays from sun, mon, tue, wed, thu, fri, sat, "
                                   "separated by commas, not %1")
                        .arg(quoted(*days)));
            added.weekdays = *weekdays;
        }
        if (const auto label = run.args.options.constFind(QStringLiteral("--label"));
            label != run.args.options.cend())
            added.label = *label;
        // The new reminder is on unless --off is given.
        added.isEnabled = !run.args.options.contains(QStringLiteral("--off"));
    }

    if (action == QLatin1String("list")) {
        Session session;
        Failure failure;
        QString warning;
        if (!loadSettings(session, SettingsUse::BuiltInWhenUnreadable, failure, &warning))
            return run.fail(failure);
        if (!warning.isEmpty())
            run.fail(warning);
        for (const Reminder &r : session.settings->reminders())
            run.out << reminderLine(r, run.calendar) << '\n';
        run.out.flush();
        if (session.settings->reminders().isEmpty())
            run.err << "No reminders yet." << Qt::endl;
        // Listing also follows the stored list, with changed false, so requests left stale by an
        // earlier run are rebuilt.
        return followReminders(run, *session.defaults, false);
    }

    // The reminder to change is found before anything is opened for writing, so a wrong id
    // leaves a new profile without a settings file.
    QUuid target;
    if (!adding) {
        Session session;
        Failure failure;
        QString warning;
        if (!loadSettings(session, SettingsUse::Required, failure, &warning))
            return run.fail(failure);
        // IDs are compared in upper case. An exact match wins at once and ends the search.
        // Otherwise a prefix of four or more characters collects every id it starts: a
        // three-character prefix never matches, and two matches ask for more of the id.
        const QString id = positional.at(1).toUpper();
        QList<QUuid> matches;
        for (const Reminder &r : session.settings->reminders()) {
            const QString text = reminderIdText(r.id);
            if (text == id) {
                matches = { r.id };
                break;
            }
            if (id.size() >= 4 && text.startsWith(id))
                matches.append(r.id);
        }
        if (matches.isEmpty())
            return run.fail(QStringLiteral("no reminder has the id %1").arg(quoted(positional.at(1))));
        if (matches.size() > 1)
            return run.fail(
                QStringLiteral("%1 starts more than one id; give more of it").arg(quoted(positional.at(1))));
        target = matches.first();
    }

    // A change: the settings are opened for writing, as the app opens them, and the change is
    // applied to the list as stored at that moment, whoever else is changing it.
    QString error;
    // The store is opened for writing only after every argument and the target id have been
    // checked.
    std::unique_ptr<SqliteKeyValueSuite> defaults
        = SqliteKeyValueSuite::open(Paths::standardSuitePath(), &error);
    if (!defaults)
        return run.fail(QStringLiteral("cannot open the settings: %1").arg(error), CliApp::Failed);
    AppSettings settings(*defaults);
    // A backup is taken before the write, named after this command.
    BackupCommands::automaticBackup(run.calendar, QStringLiteral("tivanel-cli ") + run.name, run.err);
    Reminder changed = added;
    // add appends through addReminder. The other actions run applyReminderAction on the list as
    // stored at write time, and false from it means the reminder is no longer there.
    const AppSettings::Write write
        = adding ? settings.addReminder(added) : settings.changeReminders([&](QList<Reminder> &list) {
              return applyReminderAction(list, action, target, changed);
          });
    if (write.outcome == KeyValueSuite::Outcome::Declined) // removed by someone else in between
        return run.fail(
            QStringLiteral("no reminder has the id %1").arg(quoted(positional.at(1))), CliApp::Failed);
    // Any outcome that did not store the list fails, with the store's error text.
    if (!write.stored())
        return run.fail(QStringLiteral("could not store the reminders: %1").arg(write.error), CliApp::Failed);

    const QString line = action == QLatin1String("remove")
        ? QStringLiteral("Removed ") + reminderLine(changed, run.calendar)
        : reminderLine(changed, run.calendar);
    run.out << line << Qt::endl;
    // The write's own store is passed on, with changed true, so the agent is told even when the
    // requests already matched.
    return followReminders(run, *defaults, true);
}

} // namespace

const Command &remindersCommand()
{
    static const Command command {
        .name = QLatin1StringView("reminders"),
        .overview = "  reminders     list, add, remove, enable or disable reminders\n",
        .help = help,
        .valued = { QStringLiteral("--days"), QStringLiteral("--label") },
        .flags = { QStringLiteral("--off") },
        // --days names weekdays here, not a number of days.
        .daysCount = false,
        .run = runReminders,
    };
    return command;
}

} // namespace Cli
