/*
 * Runs the snapshot subcommand. runSnapshot refuses stray arguments and opens a session whose
 * settings must be readable. Under --if-stale it stops there; otherwise it refreshes the widget
 * snapshot and prints its JSON. snapshotCommand registers it with its help and its single flag.
 */
#include "cli/clicommand.h"

namespace Cli {

namespace {

const char help[] = R"(Usage: tivanel-cli snapshot [--if-stale]

Refreshes the widget snapshot from the readings and settings, asks the widget to reload, and
prints the snapshot's JSON.

Options:
  --if-stale    only when the stored snapshot is behind the readings, the settings or the day,
                and print nothing (what the widget host runs when it starts)
  -h, --help    show this help
)";

int runSnapshot(Invocation &run)
{
    if (const auto stray = run.strayArgument())
        return run.fail(*stray);
    const bool ifStale = run.args.options.contains(QStringLiteral("--if-stale"));
    // The --if-stale flag is handed to openSession, and with it the command returns as soon as the
    // session opens, without calling refreshSnapshot here or printing anything.
    const std::optional<Session> session = run.openSession(SettingsUse::Required, ifStale);
    if (!session)
        return CliApp::Failed;
    if (ifStale)
        return CliApp::Ok;
    const auto [json, stored] = refreshSnapshot(*session, run.calendar);
    // The JSON is printed even when storing it failed; only then does the exit become Failed.
    run.out << QString::fromUtf8(json) << Qt::endl;
    if (!stored)
        return run.fail(
            QStringLiteral("could not store the snapshot in the app-group suite"), CliApp::Failed);
    return CliApp::Ok;
}

} // namespace

const Command &snapshotCommand()
{
    static const Command command {
        .name = QLatin1StringView("snapshot"),
        .overview = "  snapshot      refresh the widget snapshot and print its JSON\n",
        .help = help,
        .flags = { QStringLiteral("--if-stale") },
        .run = runSnapshot,
    };
    return command;
}

} // namespace Cli
