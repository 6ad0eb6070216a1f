#include "cli/clicommand.h"
#include "insights/insightssummary.h"
#include "platform/calendarservice.h"

#include <QStringList>

namespace Cli {

namespace {

const char help[] = R"(Usage: tivanel-cli stats [--days N]

Prints the figures the Insights screen shows, formatted and ruled as it does: time in range, the
parts of the day, the meal impact, average, lows and highs. With fewer than 3 readings in the
window it prints no figures, only the screen's note that more are needed.

Options:
  --days N      only readings from the last N days (default: all)
  -h, --help    show this help
)";

int runStats(Invocation &run)
{
    if (const auto stray = run.strayArgument())
        return run.fail(*stray);
    const std::optional<Session> session = run.openSession(SettingsUse::BuiltInWhenUnreadable);
    if (!session)
        return CliApp::Failed;
    const AppSettings &settings = *session->settings;
    const std::optional<int> days = run.days;
    QTextStream &out = run.out;
    // The insights screen's own summary, so that the figures, the dashes and the empty state are
    // the screen's.
    const InsightsSummary summary = summarizeInsights(window(*session, days, run.calendar), settings.unit(),
        settings.targetLow(), settings.targetHigh(), run.calendar);
    const auto row = [&out](const QString &name, const QString &value) {
        out << name.leftJustified(16) << value << '\n';
    };
    out << (days ? QStringLiteral("Last %1 days").arg(*days) : QStringLiteral("All readings")) << '\n';
    if (!summary.hasFigures) {
        out << InsightsSummary::emptyText() << '\n';
        out.flush();
        return CliApp::Ok;
    }
    row(QStringLiteral("Readings"), QString::number(summary.readings));
    row(QStringLiteral("Time in range"),
        QStringList { summary.lowLegend, summary.inRangeLegend, summary.highLegend }.join(
            QStringLiteral(" · ")));
    for (const InsightsSummary::DayPartTile &part : summary.dayParts)
        row(part.name, part.value);
    if (!summary.timeOfDaySentence.isEmpty())
        out << summary.timeOfDaySentence << '\n';
    if (summary.hasMealImpact) {
        row(QStringLiteral("Meal impact"), summary.mealImpactValue);
        row(QString(), summary.mealImpactNote);
    } else {
        row(QStringLiteral("Meal impact"), summary.mealImpactNote);
    }
    row(QStringLiteral("Average"), summary.average);
    row(QStringLiteral("Lows"), summary.lows);
    row(QStringLiteral("Highs"), summary.highs);
    out.flush();
    return CliApp::Ok;
}

} // namespace

const Command &statsCommand()
{
    static const Command command {
        .name = QLatin1StringView("stats"),
        .overview = "  stats         print the figures the app shows\n",
        .help = help,
        .valued = { QStringLiteral("--days") },
        .run = runStats,
    };
    return command;
}

} // namespace Cli
