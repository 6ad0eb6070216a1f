/*
 * Carries out tivanel-cli import and tivanel-cli imports. runImport checks the file argument and
 * the --zone, --dates and --format values, then drives an Importer through open, read, plan and
 * commit, printing the planned summary before anything is stored. runImports either lists the
 * import history or undoes one import by its id. Both return an Outcome whose changed flag is true
 * only when readings were added or removed; the Cli wrappers pass it to refreshAfter, which
 * refreshes the widget snapshot only in that case. Argument and file-content problems end with
 * BadInput, store failures with Failed.
 */
#include "cli/importcommand.h"

#include "cli/cliapp.h"
#include "cli/clicommand.h"
#include "imports/importer.h"
#include "platform/calendarservice.h"
#include "platform/paths.h"

#include <QTimeZone>

namespace CliImport {

const char importHelp[]
    = R"(Usage: tivanel-cli import FILE [--format NAME] [--zone ZONE] [--dates dmy|mdy|ymd] [--dry-run]

Reads another program's export (or Tivanel's own CSV), prints what it holds and adds the readings
that are not stored yet, all in one go: everything or nothing. The format is recognised from the
content of the file:
  tivanel        Tivanel's all-data and report CSV (any of its locales, either unit)
  clarity        Dexcom Clarity CSV
  libreview      LibreView CSV (web and phone app)
  libre-desktop  the older Libre desktop program's tab-separated export
  nightscout     Nightscout entries and treatments (JSON array or one object per line)
  tidepool       Tidepool JSON export
  mysugr         mySugr CSV (English headers)
  carelink       Medtronic CareLink CSV
  glooko         Glooko CSV

A reading already stored (same minute, same value to half a step of the file's unit) is not added
again, so importing a file twice adds nothing. Carbs, insulin and notes are joined to the new
reading in the same minute, else to the nearest within 15 minutes that has none. Rows that cannot
be read are counted with their line and reason. Undo an import with 'tivanel-cli imports undo ID'.

Options:
  --format NAME   read the file as this format instead of recognising it
  --zone ZONE     the time zone of times written without one (default: this computer's zone),
                  an IANA name such as Europe/Berlin
  --dates ORDER   the order of day and month where the file does not make it clear:
                  dmy (31-12-2024), mdy (12-31-2024) or ymd
  --dry-run       print the summary and import nothing
  -h, --help      show this help

Exit status: 0 imported (or nothing new), 2 bad input (unreadable or unknown file, bad option,
day/month order unclear without --dates), 1 the readings could not be stored.
)";

const char importsHelp[] = R"(Usage: tivanel-cli imports
       tivanel-cli imports undo ID

Lists past imports (ID, when, file, format, what each added), or undoes one: removes exactly the
readings that import added. A reading a later import found already stored is kept.

Options:
  -h, --help    show this help

Exit status: 0 done, 2 no such import or already undone, 1 the readings could not be changed.
)";

namespace {

// Gives an instant as wall time to the minute in the given zone, without naming the zone;
// printSummary appends the zone id itself where it shows dates.
QString localText(const QDateTime &when, const QTimeZone &zone)
{
    return when.toTimeZone(zone).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

// The words shown beside the order's name on the Day/month line. ymd breaks out of the switch to
// the final return, so any value outside dmy and mdy reads as year first.
QString orderExample(DateOrder order)
{
    switch (order) {
    case DateOrder::dmy:
        return QStringLiteral("day first");
    case DateOrder::mdy:
        return QStringLiteral("month first");
    case DateOrder::ymd:
        break;
    }
    return QStringLiteral("year first");
}

// Prints the planned import as fixed, labelled lines. The date span appears only when a valid
// first date was found, the time-zone line only when some times carried no zone, and the Day/month
// line only when the order was in question. The counts come from s.counts, while the listed
// skipped rows come from s.skipped.
void printSummary(const ImportSummary &s, const QTimeZone &zone, bool orderGiven, QTextStream &out)
{
    out << "File:       " << s.fileName << Qt::endl;
    out << "Format:     " << s.formatLabel << " (" << s.format << ")" << Qt::endl;
    out << "Unit:       " << (s.unit ? label(*s.unit) : QStringLiteral("not stated")) << Qt::endl;
    if (s.first.isValid())
        out << "Dates:      " << localText(s.first, zone) << " to " << localText(s.last, zone) << " ("
            << QString::fromUtf8(zone.id()) << ")" << Qt::endl;
    if (s.wallTimes) {
        out << "Time zone:  times without a zone read in " << s.zone;
        if (s.shiftedForward > 0)
            out << "; " << s.shiftedForward << " moved forward past a spring-forward gap";
        if (s.repeatedHour > 0)
            out << "; " << s.repeatedHour << " in the hour a fall-back repeats";
        out << Qt::endl;
    }
    if (s.dateOrderInQuestion) {
        out << "Day/month:  " << dateOrderName(s.dateOrder) << " (" << orderExample(s.dateOrder) << ", "
            << (orderGiven                    ? QStringLiteral("as given")
                       : s.dateOrderAmbiguous ? QStringLiteral("not clear from the file: choose with --dates")
                                              : QStringLiteral("from the file"))
            << ")" << Qt::endl;
    }
    const ImportCounts &c = s.counts;
    out << "Rows:       " << c.readings << " readings, " << c.events << " carbs/insulin/note rows"
        << Qt::endl;
    out << "New:        " << c.added << " readings" << Qt::endl;
    out << "Joined:     " << c.merged << " carbs/insulin/note rows joined to new readings" << Qt::endl;
    out << "Duplicates: " << c.duplicates << " already stored or repeated in the file" << Qt::endl;
    out << "Skipped:    " << c.skipped << Qt::endl;
    // At most ten skipped rows are listed. For example, with 23 skipped there are ten "line"
    // entries followed by "... and 13 more".
    const qsizetype listed = std::min<qsizetype>(s.skipped.size(), 10);
    for (qsizetype i = 0; i < listed; ++i)
        out << "  line " << s.skipped.at(i).line << ": " << s.skipped.at(i).reason << Qt::endl;
    if (c.skipped > listed)
        out << "  ... and " << (c.skipped - listed) << " more" << Qt::endl;
}

} // namespace

// Validates everything given before the store is opened, so a bad option never touches it. Exit
// codes: BadInput for a bad argument, an unreadable or unrecognised file, or an unclear day/month
// order; Failed when the store cannot be opened, planned or committed; Ok otherwise. changed is
// true only after a commit that returned a nonzero id.
Outcome runImport(const QStringList &positional, const QHash<QString, QString> &options,
    const CalendarService &calendar, QTextStream &out, QTextStream &err)
{
    // Every argument error goes through this helper: it writes the prefixed message to err and
    // yields BadInput with changed false.
    const auto bad = [&](const QString &message) {
        err << "tivanel-cli import: " << message << Qt::endl;
        return Outcome { CliApp::BadInput, false };
    };
    if (positional.isEmpty())
        return bad(QStringLiteral("needs the FILE to import"));
    if (positional.size() > 1)
        return bad(QStringLiteral("takes one FILE, got %1").arg(positional.size()));
    ImportChoices choices;
    // Times without a zone default to the calendar's zone; --zone replaces it.
    choices.zone = calendar.timeZone();
    if (options.contains(QStringLiteral("--zone"))) {
        const QString zone = options.value(QStringLiteral("--zone"));
        choices.zone = QTimeZone(zone.toUtf8());
        // The zone is built before the check, but an empty name is refused either way, as is any
        // name QTimeZone does not recognise as valid.
        if (zone.isEmpty() || !choices.zone.isValid())
            return bad(QStringLiteral("unknown time zone \"%1\" (use an IANA name such as Europe/Berlin)")
                           .arg(zone));
    }
    if (options.contains(QStringLiteral("--dates"))) {
        // dateOrder stays empty when --dates is absent. That lets printSummary tell an order "as
        // given" from one taken from the file.
        choices.dateOrder = dateOrderFromName(options.value(QStringLiteral("--dates")));
        if (!choices.dateOrder)
            return bad(QStringLiteral("--dates takes dmy, mdy or ymd, not \"%1\"")
                           .arg(options.value(QStringLiteral("--dates"))));
    }
    // When --format is absent, format stays an empty string, and that empty name is what read
    // receives.
    QString format = options.value(QStringLiteral("--format"));
    if (options.contains(QStringLiteral("--format"))) {
        bool known = false;
        QStringList names;
        // The loop continues past a match so that names collects every format for the error
        // message.
        for (const ImportFormat &f : importFormats()) {
            known = known || f.name == format;
            names.append(f.name);
        }
        if (!known)
            return bad(QStringLiteral("unknown format \"%1\" (one of %2)")
                           .arg(format, names.join(QStringLiteral(", "))));
    }
    const bool dryRun = options.contains(QStringLiteral("--dry-run"));

    QString error;
    std::unique_ptr<Importer> importer = Importer::open(Paths::readingStorePath(), &error);
    if (!importer) {
        err << "tivanel-cli import: cannot open the readings: " << error << Qt::endl;
        return { CliApp::Failed, false };
    }
    // A failed read counts as bad input about the file (BadInput); a failed plan is reported as
    // Failed.
    if (!importer->read(positional.first(), format))
        return bad(importer->lastError());
    if (!importer->plan(choices)) {
        err << "tivanel-cli import: " << importer->lastError() << Qt::endl;
        return { CliApp::Failed, false };
    }
    const ImportSummary &summary = importer->summary();
    // The summary is printed before the ambiguity check, so the user sees how the dates were read
    // before choosing --dates.
    printSummary(summary, choices.zone, choices.dateOrder.has_value(), out);
    // An unclear order stops here, ahead of the dry-run check. Even a dry run then exits BadInput,
    // and nothing is stored with a guessed order.
    if (summary.dateOrderAmbiguous) {
        return bad(QStringLiteral("the order of day and month is not clear from the file (read as %1 above); "
                                  "give --dates dmy or --dates mdy")
                       .arg(dateOrderName(summary.dateOrder)));
    }
    if (dryRun) {
        out << "Dry run: nothing was imported." << Qt::endl;
        return { CliApp::Ok, false };
    }
    // commit yields no value on failure, 0 when nothing was new, and otherwise the id of the new
    // import. Only the last case reports changed, so only it triggers a snapshot refresh.
    const std::optional<qint64> id = importer->commit();
    if (!id) {
        err << "tivanel-cli import: nothing was imported: " << importer->lastError() << Qt::endl;
        return { CliApp::Failed, false };
    }
    if (*id == 0) {
        out << "Nothing new to import." << Qt::endl;
        return { CliApp::Ok, false };
    }
    // A store changed by another process meanwhile is matched again under the lock: report that.
    out << "Imported " << importer->summary().counts.added << " readings as import " << *id
        << " (undo with: tivanel-cli imports undo " << *id << ")." << Qt::endl;
    return { CliApp::Ok, true };
}

// With no arguments, lists the history. Otherwise it accepts only "undo" followed by exactly one
// whole number above 0; for example, "undo 0", "undo x" and "undo 3 4" all return BadInput before
// the store is opened.
Outcome runImports(
    const QStringList &positional, const CalendarService &calendar, QTextStream &out, QTextStream &err)
{
    const auto bad = [&](const QString &message) {
        err << "tivanel-cli imports: " << message << Qt::endl;
        return Outcome { CliApp::BadInput, false };
    };
    std::optional<qint64> undoId;
    if (!positional.isEmpty()) {
        if (positional.first() != QLatin1String("undo"))
            return bad(QStringLiteral("unknown action \"%1\" (see tivanel-cli imports --help)")
                           .arg(positional.first()));
        if (positional.size() != 2)
            return bad(QStringLiteral("undo needs one import ID"));
        bool ok = false;
        const qint64 id = positional.at(1).toLongLong(&ok);
        if (!ok || id <= 0)
            return bad(QStringLiteral("ID must be a whole number above 0, not \"%1\"").arg(positional.at(1)));
        undoId = id;
    }
    QString error;
    std::unique_ptr<Importer> importer = Importer::open(Paths::readingStorePath(), &error);
    if (!importer) {
        err << "tivanel-cli imports: cannot open the readings: " << error << Qt::endl;
        return { CliApp::Failed, false };
    }
    // The history is read here only to choose the exit status of a failed undo. An id that is
    // listed and not yet undone makes the failure a store failure (Failed). An unknown or already
    // undone id, or an unreadable history, is reported as BadInput with the importer's message.
    if (undoId) {
        const std::optional<QList<ImportHistoryEntry>> history = importer->history();
        bool known = false;
        if (history) {
            for (const ImportHistoryEntry &e : *history) {
                if (e.id == *undoId)
                    known = !e.undoneAt.isValid();
            }
        }
        const std::optional<ImportUndoResult> result = importer->undo(*undoId);
        if (!result) {
            if (!known)
                return bad(importer->lastError());
            err << "tivanel-cli imports: nothing was changed: " << importer->lastError() << Qt::endl;
            return { CliApp::Failed, false };
        }
        out << "Undid import " << *undoId << ": " << result->removed << " readings removed";
        if (result->kept > 0)
            out << ", " << result->kept << " kept (a later import found them already stored)";
        if (result->missing > 0)
            out << ", " << result->missing << " already deleted";
        out << "." << Qt::endl;
        // changed is true only when readings were actually removed. An undo whose readings were
        // all kept or already deleted still exits Ok but skips the snapshot refresh.
        return { CliApp::Ok, result->removed > 0 };
    }
    // Listing needs the history itself, so here an unreadable history is a failure rather than a
    // fallback.
    const std::optional<QList<ImportHistoryEntry>> history = importer->history();
    if (!history) {
        err << "tivanel-cli imports: " << importer->lastError() << Qt::endl;
        return { CliApp::Failed, false };
    }
    if (history->isEmpty()) {
        out << "No imports." << Qt::endl;
        return { CliApp::Ok, false };
    }
    // Import and undo times are shown in the calendar's zone, without naming it.
    const QTimeZone zone = calendar.timeZone();
    for (const ImportHistoryEntry &e : *history) {
        out << e.id << "  " << localText(e.importedAt, zone) << "  " << e.fileName << "  " << e.format << "  "
            << e.added << " added, " << e.merged << " joined, " << e.duplicates << " duplicates, "
            << e.skipped << " skipped";
        if (e.undoneAt.isValid())
            out << "  (undone " << localText(e.undoneAt, zone) << ")";
        out << Qt::endl;
    }
    return { CliApp::Ok, false };
}

} // namespace CliImport

namespace Cli {

namespace {

// After an import or an undo that changed the readings, the widget snapshot follows, as after any
// other write.
int refreshAfter(Invocation &run, const CliImport::Outcome &outcome)
{
    // When the readings did not change there is nothing to refresh, and the exit code passes
    // through as it is.
    if (!outcome.changed)
        return outcome.code;
    const std::optional<Session> session = run.openSession(SettingsUse::Required, false);
    if (!session)
        return CliApp::Failed;
    // A snapshot that cannot be stored only adds a warning. The readings are already saved, so the
    // exit code stays that of the import or undo.
    if (!refreshSnapshot(*session, run.calendar).second)
        run.err << "tivanel-cli " << run.name
                << ": the readings are saved, but the widget snapshot could not be stored" << Qt::endl;
    return outcome.code;
}

// The import runs with the parsed arguments, and its Outcome then decides whether the snapshot is
// refreshed.
int runImportCommand(Invocation &run)
{
    return refreshAfter(
        run, CliImport::runImport(run.args.positional, run.args.options, run.calendar, run.out, run.err));
}

int runImportsCommand(Invocation &run)
{
    return refreshAfter(run, CliImport::runImports(run.args.positional, run.calendar, run.out, run.err));
}

} // namespace

// Registers --format, --zone and --dates as options that carry values and --dry-run as a flag;
// runImport checks the values itself.
const Command &importCommand()
{
    static const Command command {
        .name = QLatin1StringView("import"),
        .overview = "  import FILE   import another program's export (or Tivanel's own CSV)\n",
        .help = CliImport::importHelp,
        .valued = { QStringLiteral("--format"), QStringLiteral("--zone"), QStringLiteral("--dates") },
        .flags = { QStringLiteral("--dry-run") },
        .run = runImportCommand,
    };
    return command;
}

const Command &importsCommand()
{
    // imports declares no options of its own; its only arguments are positional.
    static const Command command {
        .name = QLatin1StringView("imports"),
        .overview = "  imports       list past imports, or undo one\n",
        .help = CliImport::importsHelp,
        .run = runImportsCommand,
    };
    return command;
}

} // namespace Cli
