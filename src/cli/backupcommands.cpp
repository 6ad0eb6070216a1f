/*
 * Implements the CLI's backup, restore and backups commands, plus the automatic backup that
 * data-changing commands make first. run parses the arguments itself and dispatches to one
 * command. backup writes one file from the profile. restore inspects the file, makes the day's
 * automatic backup unless it is a dry run, merges, prints the counts, and then brings the reminder
 * notifications and the widget snapshot in line with the merged files. Failures are printed on
 * err, prefixed with the command's name.
 */
#include "cli/backupcommands.h"

#include "backups/automaticbackups.h"
#include "backups/backup.h"
#include "cli/reminderfollow.h"
#include "data/appsettings.h"
#include "data/readingsmodel.h"
#include "data/readingstore.h"
#include "platform/calendarservice.h"
#include "platform/keyvaluesuite.h"
#include "platform/notificationcenter.h"
#include "platform/paths.h"
#include "reminders/reminderagentcontrol.h"
#include "reminders/reminderscheduler.h"
#include "widgetbridge/tivanelsnapshot.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace BackupCommands {

const char topHelpLines[] = R"(  backup FILE   write a backup of the readings, settings and reminders
  restore FILE  merge a backup's readings (and, if asked, its settings) into these
  backups       list the automatic backups
)";

namespace {

const char backupHelp[] = R"(Usage: tivanel-cli backup FILE

Writes one backup file: every reading, the settings and the reminders. The file is written
whole or not at all (an existing FILE stays as it was until the new one replaces it), with
mode 0600. Name it Tivanel-Backup-YYYY-MM-DD.tivanel, as the app does.

Options:
  -h, --help    show this help
)";

const char restoreHelp[] = R"(Usage: tivanel-cli restore FILE [--dry-run] [--with-settings]

Adds the backup's readings whose id is not here, in one transaction: nothing here is changed
or deleted, so restoring the same backup twice adds nothing the second time. The backup is
checked whole first; a file that is not a Tivanel backup, is newer, damaged or a symbolic link
is refused with the cause and nothing is written.

Options:
  --with-settings   also take its settings (unit, targets, diabetes type, appearance) and add
                    its reminders whose id is not here
  --dry-run         say what would be added, change nothing
  -h, --help        show this help
)";

const char backupsHelp[] = R"(Usage: tivanel-cli backups

Lists the automatic backups, newest first: the day, and the file. The app and the commands that
change data make one before the first change of each day; the last 7 days and the last 4 weeks
are kept, and the last one made before "Delete all data". They sit on the same disk as the
readings: use 'tivanel-cli backup FILE' to put a copy elsewhere.

Options:
  -h, --help    show this help
)";

// BadInput marks arguments or a file refused before anything is written; Failed marks a write,
// merge or refresh that did not go through.
enum Exit { Ok = 0, Failed = 1, BadInput = 2, NotScheduled = 3 };

struct Run {
    QString name;
    QTextStream &out;
    QTextStream &err;

    // Returns code so callers can write return run.fail(...); in follow the returned code is
    // dropped and only the message counts.
    int fail(const QString &message, int code) const
    {
        err << "tivanel-cli " << name << ": " << message << Qt::endl;
        return code;
    }
};

// The catalogues' context for the commands' reports.
struct BackupTexts {
    Q_DECLARE_TR_FUNCTIONS(BackupCommands)
};

QString readings(qint64 n)
{
    // %n with the count picks the plural form; the qint64 is narrowed to the int that tr takes.
    return BackupTexts::tr("%n reading(s)", nullptr, int(n));
}

QString settingsCount(qint64 n)
{
    return BackupTexts::tr("%n setting(s)", nullptr, int(n));
}

QString reminders(qint64 n)
{
    return BackupTexts::tr("%n reminder(s)", nullptr, int(n));
}

int runBackup(const Run &run, const QStringList &positional)
{
    if (positional.size() != 1)
        return run.fail(positional.isEmpty() ? QStringLiteral("needs the FILE to write")
                                             : QStringLiteral("takes one FILE"),
            BadInput);
    // Made absolute so the report names the file the same way wherever the command was run.
    const QString target = QFileInfo(positional.first()).absoluteFilePath();
    BackupSummary summary;
    QString error;
    if (!Backup::write(target, BackupSources::profile(), QDateTime::currentDateTimeUtc(), &summary, &error))
        return run.fail(error, Failed);
    run.out << BackupTexts::tr("Backed up %1, %2 and %3 to %4")
                   .arg(readings(summary.readings), settingsCount(summary.settings),
                       reminders(summary.reminders), target)
            << Qt::endl;
    return Ok;
}

// The widget and the pending reminders follow the merged files, as after a change in the app.
void follow(const CalendarService &calendar, const Backup::MergeResult &result, const Run &run)
{
    const BackupSources here = BackupSources::profile();
    // If the settings file cannot be opened read-only, AppSettings reads an empty in-memory suite
    // instead, so the widget is still refreshed.
    std::unique_ptr<SqliteKeyValueSuite> defaults = SqliteKeyValueSuite::openReadOnly(here.settingsPath);
    InMemoryKeyValueSuite none;
    AppSettings settings(defaults ? static_cast<KeyValueSuite &>(*defaults) : none);
    // Notifications are rebuilt only when reminders were added and the settings opened; a failure
    // there is reported but the widget refresh still runs.
    if (result.remindersAdded > 0 && defaults) {
        const ReminderFollow follow = followRemindersCommand(*defaults, true);
        if (!follow.ok)
            run.fail(QStringLiteral("the backup is merged, but the reminders' notifications could not be "
                                    "rebuilt: %1")
                         .arg(follow.error),
                NotScheduled);
    }
    std::unique_ptr<ReadingStore> store = ReadingStore::open(here.readingsPath);
    // Without a readings store there is nothing to refresh, and nothing is reported.
    if (!store)
        return;
    const ReadingsModel readings(*store);
    std::unique_ptr<SqliteKeyValueSuite> group
        = SqliteKeyValueSuite::openSuite(QString::fromLatin1(Paths::appGroupSuiteName));
    MarkerWidgetReloader reloader;
    // group.get() is null when the app group's suite did not open, and it is passed on as it is.
    if (!refreshWidgetSnapshot(readings, settings, calendar, group.get(), reloader))
        run.fail(QStringLiteral("the backup is merged, but the widget snapshot could not be stored"), Failed);
}

int runRestore(
    const Run &run, const QStringList &positional, const QStringList &flags, const CalendarService &calendar)
{
    if (positional.size() != 1)
        return run.fail(
            positional.isEmpty() ? QStringLiteral("needs the backup FILE") : QStringLiteral("takes one FILE"),
            BadInput);
    const QString path = QFileInfo(positional.first()).absoluteFilePath();
    Backup::MergeOptions options;
    options.dryRun = flags.contains(QStringLiteral("--dry-run"));
    options.withSettings = flags.contains(QStringLiteral("--with-settings"));

    // A file that is not a whole backup of ours is bad input; nothing is opened here for it.
    QString error;
    // inspect refuses a bad FILE before any automatic backup or merge runs, so the profile and the
    // backups folder stay untouched.
    if (!Backup::inspect(path, &error))
        return run.fail(error, BadInput);
    // A dry run changes nothing, so no automatic backup is made for it.
    if (!options.dryRun)
        automaticBackup(calendar, QStringLiteral("tivanel-cli restore"), run.err);
    Backup::MergeResult result;
    const bool merged = Backup::merge(path, BackupSources::profile(), options, &result, &error);
    // merge can return false after readings went in, when the settings step failed. For example,
    // false with 3 readings added still prints the report and follows the files, then fails with
    // the error.
    if (!merged && result.readingsAdded == 0)
        return run.fail(error, Failed);

    const QString here = BackupTexts::tr("%n were already here", nullptr, int(result.readingsAlreadyHere));
    run.out << (options.dryRun ? BackupTexts::tr("Would add %1 from %2; %3")
                               : BackupTexts::tr("Added %1 from %2; %3"))
                   .arg(readings(result.readingsAdded), path, here);
    // The skipped count is appended to the same line only when there were any.
    if (result.readingsSkipped > 0) {
        const int skipped = int(result.readingsSkipped);
        run.out << (options.dryRun
                ? BackupTexts::tr(", %n could not be read and would be skipped", nullptr, skipped)
                : BackupTexts::tr(", %n could not be read and were skipped", nullptr, skipped));
    }
    run.out << Qt::endl;
    // A false merge means the settings were not taken, so their line is printed only when they
    // were asked for and merge succeeded.
    if (options.withSettings && merged) {
        run.out << (options.dryRun ? BackupTexts::tr("Would take %1 and add %2")
                                   : BackupTexts::tr("Took %1 and added %2"))
                       .arg(settingsCount(result.settingsTaken), reminders(result.remindersAdded))
                << Qt::endl;
        if (result.remindersUnreadableHere)
            run.err << "tivanel-cli restore: the reminders here could not be read; they were left as they are"
                    << Qt::endl;
    }
    // Followed after every real merge, even when the settings failed, because the readings have
    // changed.
    if (!options.dryRun)
        follow(calendar, result, run);
    if (!merged) // the readings are in; the settings could not be taken
        return run.fail(error, Failed);
    return Ok;
}

int runBackups(const Run &run, const QStringList &positional, const CalendarService &calendar)
{
    if (!positional.isEmpty())
        return run.fail(QStringLiteral("takes no argument"), BadInput);
    const QList<AutomaticBackups::Entry> entries = AutomaticBackups::list(AutomaticBackups::folder());
    const SkeletonFormatter dates = calendar.formatter(QStringLiteral("yMMMd"));
    for (const AutomaticBackups::Entry &e : entries) {
        // Each date-only entry is shown at noon in the calendar's zone, so the formatter shows
        // that day and not a neighbouring one.
        run.out << dates.format(QDateTime(e.date, QTime(12, 0), calendar.timeZone())) << "  " << e.path;
        if (e.beforeDelete)
            run.out << "  (before Delete all data)";
        run.out << '\n';
    }
    // Flushed so the list is fully out before anything is written to err.
    run.out.flush();
    // The note goes to err, so out carries only the list.
    if (entries.isEmpty())
        run.err << "No automatic backups yet." << Qt::endl;
    return Ok;
}

} // namespace

bool handles(const QString &command)
{
    return command == QLatin1String("backup") || command == QLatin1String("restore")
        || command == QLatin1String("backups");
}

int run(const QString &command, const QStringList &arguments, bool validUtf8, const CalendarService &calendar,
    QTextStream &out, QTextStream &err)
{
    const Run r { command, out, err };
    // The help page is chosen before parsing, so -h or --help anywhere before -- shows the right
    // page.
    const char *help = command == QLatin1String("backup") ? backupHelp
        : command == QLatin1String("restore")             ? restoreHelp
                                                          : backupsHelp;
    // Non-UTF-8 arguments are refused before any of them is looked at.
    if (!validUtf8)
        return r.fail(QStringLiteral("arguments must be UTF-8"), BadInput);
    QStringList positional;
    QStringList flags;
    bool optionsEnded = false;
    for (const QString &argument : arguments) {
        // Help wins even after other arguments, so 'restore x.tivanel -h' only prints help; after
        // -- the same word counts as a FILE.
        if (!optionsEnded && (argument == QLatin1String("-h") || argument == QLatin1String("--help"))) {
            out << help;
            return Ok;
        }
        if (!optionsEnded && argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (!optionsEnded && argument.startsWith(QLatin1Char('-')) && argument.size() > 1) {
            // Only restore has flags; backup and backups refuse every option except help.
            const bool known = command == QLatin1String("restore")
                && (argument == QLatin1String("--dry-run") || argument == QLatin1String("--with-settings"));
            if (!known) {
                QString shown = argument; // on one line, with no terminal escapes
                // Each non-printable character, control codes included, becomes '?' before the
                // argument is echoed.
                for (QChar &c : shown) {
                    if (!c.isPrint())
                        c = QLatin1Char('?');
                }
                return r.fail(
                    QStringLiteral("unknown option '%1' (see tivanel-cli %2 --help)").arg(shown, command),
                    BadInput);
            }
            // A repeated flag is simply appended again; runRestore only asks whether it is
            // present.
            flags.append(argument);
        } else {
            positional.append(argument);
        }
    }
    if (command == QLatin1String("backup"))
        return runBackup(r, positional);
    if (command == QLatin1String("restore"))
        return runRestore(r, positional, flags, calendar);
    // Any command other than backup and restore ends up here as backups.
    return runBackups(r, positional, calendar);
}

// The day is taken in the calendar's zone, so 23:30 local time counts toward that local day even
// when UTC has moved on. A failure is written to err under prefix and otherwise ignored, so the
// caller's change goes ahead.
void automaticBackup(const CalendarService &calendar, const QString &prefix, QTextStream &err)
{
    const QDateTime now = calendar.now();
    QString error;
    if (AutomaticBackups::makeIfDue(BackupSources::profile(), AutomaticBackups::folder(),
            now.toTimeZone(calendar.timeZone()).date(), now, &error)
        == AutomaticBackups::Outcome::Failed)
        err << prefix << ": the automatic backup could not be made: " << error << Qt::endl;
}

} // namespace BackupCommands
