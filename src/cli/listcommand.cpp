#include "cli/clicommand.h"
#include "platform/calendarservice.h"

namespace Cli {

namespace {

const char help[] = R"(Usage: tivanel-cli list [--days N]

Prints one reading a line, newest first, in the unit of the settings.

Options:
  --days N      only readings from the last N days (default: all)
  -h, --help    show this help
)";

int runList(Invocation &run)
{
    if (const auto stray = run.strayArgument())
        return run.fail(*stray);
    const std::optional<Session> session = run.openSession(SettingsUse::BuiltInWhenUnreadable);
    if (!session)
        return CliApp::Failed;
    const std::span<const GlucoseReading> readings = window(*session, run.days, run.calendar);
    const SkeletonFormatter dates = run.calendar.formatter(QStringLiteral("yMMMdjm"));
    for (const GlucoseReading &r : readings)
        run.out << listLine(r, *session->settings, dates) << '\n';
    run.out.flush();
    if (readings.empty())
        run.err << (run.days ? QStringLiteral("No readings in the last %1 days.").arg(*run.days)
                             : QStringLiteral("No readings yet."))
                << Qt::endl;
    return CliApp::Ok;
}

} // namespace

const Command &listCommand()
{
    static const Command command {
        .name = QLatin1StringView("list"),
        .overview = "  list          print readings, newest first\n",
        .help = help,
        .valued = { QStringLiteral("--days") },
        .run = runList,
    };
    return command;
}

} // namespace Cli
