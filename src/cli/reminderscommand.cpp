#include "cli/clicommand.h"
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

Lists and changes the reminders the app shows under Settings. Each change stores the list, as the
app does, replaces the pending notifications and asks a running reminders agent to look again (or
starts one when a reminder is on).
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
    static const QRegularExpression pattern(QStringLiteral("\\A([0-9]{1,2}):([0-9]{2})\\z"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const int hour = match.captured(1).toInt();
    const int minute = match.captured(2).toInt();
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
        const qsizetype index = names.indexOf(part.toLower());
        if (index < 0)
            return std::nullopt;
        days.insert(int(index) + 1);
    }
    if (days.size() == 7)
        days.clear();
    return days;
}

QString reminderLine(const Reminder &r, const CalendarService &calendar)
{
    return QStringList { reminderIdText(r.id), timeText(r, calendar), daysText(r, calendar),
        r.isEnabled ? QStringLiteral("on") : QStringLiteral("off"), oneLine(r.label) }
        .join(QStringLiteral("  "));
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
        for (auto it = run.args.options.cbegin(); it != run.args.options.cend(); ++it)
            return run.fail(QStringLiteral("takes no option %1").arg(it.key()));
    }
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
        return CliApp::Ok;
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

    // A change: the settings are opened for writing, as the app opens them.
    QString error;
    std::unique_ptr<SqliteKeyValueSuite> defaults
        = SqliteKeyValueSuite::open(Paths::standardSuitePath(), &error);
    if (!defaults)
        return run.fail(QStringLiteral("cannot open the settings: %1").arg(error), CliApp::Failed);
    AppSettings settings(*defaults);
    QList<Reminder> reminders = settings.reminders();
    qsizetype index = -1;
    if (adding) {
        reminders.append(added);
        index = reminders.size() - 1;
    } else {
        for (qsizetype i = 0; i < reminders.size() && index < 0; ++i) {
            if (reminders[i].id == target)
                index = i;
        }
        if (index < 0) // removed by someone else in between
            return run.fail(
                QStringLiteral("no reminder has the id %1").arg(quoted(positional.at(1))), CliApp::Failed);
    }
    const Reminder changed = reminders[index];
    if (action == QLatin1String("remove"))
        reminders.removeAt(index);
    else if (action != QLatin1String("add"))
        reminders[index].isEnabled = action == QLatin1String("enable");

    // Stored, then the pending requests made to mirror the list, as the app's setter does.
    LocalNotificationCenter notifications(Paths::notificationStorePath());
    QObject::connect(&settings, &AppSettings::remindersAssigned, &settings,
        [&] { rescheduleReminders(settings.reminders(), notifications); });
    settings.setReminders(reminders);
    if (decodeReminders(defaults->data(QStringLiteral("reminders")).value_or(QByteArray())) != reminders)
        return run.fail(QStringLiteral("could not store the reminders"), CliApp::Failed);

    ReminderAgentControl::Options options;
    options.agentProgram = ReminderAgentControl::findAgentProgram(QCoreApplication::applicationDirPath());
    options.autostartPath = Paths::reminderAutostartPath();
    options.waitForReload = true;
    ReminderAgentControl(options).remindersStored(reminders);

    if (action == QLatin1String("remove"))
        run.out << "Removed " << reminderLine(changed, run.calendar) << Qt::endl;
    else
        run.out << reminderLine(reminders[index], run.calendar) << Qt::endl;
    return CliApp::Ok;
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
