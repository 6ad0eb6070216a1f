/*
 * Implements tivanel-cli delete: checks that exactly one ID was given, opens the session (built-in
 * settings allowed when unreadable, stale snapshot caught up), resolves the ID with findReadings,
 * removes that id through the model, prints what was removed and refreshes the widget snapshot. A
 * snapshot that cannot be stored is reported on err while the exit status stays 0, since the
 * reading is already gone.
 */
#include "cli/clicommand.h"
#include "platform/calendarservice.h"

namespace Cli {

namespace {

const char help[] = R"(Usage: tivanel-cli delete ID

Deletes the reading with that id and refreshes the widget snapshot, as the app's Delete does. ID
is what list --ids prints, or enough of its start (4 characters or more) to name one id; a start
shared by several ids is refused with the ids it matches. Readings that share one id (the
store does not make ids unique) are deleted together, and the count is said.

Options:
  -h, --help    show this help
)";

int runDelete(Invocation &run)
{
    const QStringList &positional = run.args.positional;
    if (positional.isEmpty())
        return run.fail(QStringLiteral("needs the reading's ID (see tivanel-cli list --ids)"));
    if (positional.size() > 1)
        return run.fail(QStringLiteral("unexpected argument %1").arg(quoted(positional.at(1))));
    std::optional<Session> session = run.openSession(SettingsUse::BuiltInWhenUnreadable);
    if (!session)
        return CliApp::Failed;
    Failure failure;
    const std::optional<IdMatch> match = findReadings(*session->readings, positional.first(), failure);
    if (!match)
        return run.fail(failure);
    if (!session->readings->remove(match->id))
        return run.fail(
            QStringLiteral("could not delete: %1").arg(session->store->lastError()), CliApp::Failed);
    const SkeletonFormatter dates = run.calendar.formatter(QStringLiteral("yMMMdjm"));
    // Three readings sharing the id print a header and three indented lines; a single reading
    // prints one Deleted line.
    if (match->readings.size() > 1)
        run.out << "Deleted " << match->readings.size() << " readings with the id "
                << readingIdText(match->id) << '\n';
    for (const GlucoseReading &r : match->readings)
        run.out << (match->readings.size() > 1 ? "  " : "Deleted ") << listLine(r, *session->settings, dates)
                << '\n';
    // Flushing here puts the confirmation out before any snapshot message written to err.
    run.out.flush();
    if (!refreshSnapshot(*session, run.calendar).second)
        run.err << "tivanel-cli delete: the reading is deleted, but the widget snapshot could not be stored"
                << Qt::endl;
    return CliApp::Ok;
}

} // namespace

const Command &deleteCommand()
{
    // No options are listed, so any option other than --help is refused as unknown before
    // runDelete runs.
    static const Command command {
        .name = QLatin1StringView("delete"),
        .overview = "  delete ID     delete a reading\n",
        .help = help,
        .run = runDelete,
    };
    return command;
}

} // namespace Cli
