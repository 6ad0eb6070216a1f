/*
 * Prints the Insights figures for the stats subcommand. runStats opens a session, falling back to
 * built-in settings when the stored ones are unreadable, cuts the readings to the --days window
 * and builds the screen's own summary with summarizeInsights. The text output prints that
 * summary's preformatted strings, while --json hands the same readings, settings and summary to
 * statsObject, which takes its numbers from an InsightsEngine. Both outputs decide the empty case
 * by the summary's hasFigures, so they agree on when figures appear.
 */
#include "cli/clicommand.h"
#include "insights/insightsengine.h"
#include "insights/insightssummary.h"
#include "platform/calendarservice.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <cmath>

namespace Cli {

namespace {

const char help[] = R"(Usage: tivanel-cli stats [--days N]

Prints the figures the Insights screen shows, formatted and ruled as it does: time in range, the
parts of the day, the meal impact, average, lows and highs. With fewer than 3 readings in the
window it prints no figures, only the screen's note that more are needed.

Options:
  --days N      only readings from the last N days (default: all)
  --json        print one JSON object instead: window (the days, or null for all), count,
                average (in the unit of the settings), low, inRange and high (whole percent,
                as the screen shows them), lows, highs, dayParts (each part's name to its
                average, or null), mealImpact (after-meal minus before-meal average, or
                null), sentence (the time-of-day sentence, or null); with fewer than 3
                readings only window, count and "empty": true
  -h, --help    show this help
)";

QJsonObject statsObject(std::span<const GlucoseReading> readings, std::optional<int> days,
    const AppSettings &settings, const InsightsSummary &summary, const CalendarService &calendar)
{
    const GlucoseUnit unit = settings.unit();
    QJsonObject o;
    // window is the day count, or JSON null for all readings; count is given even in the empty
    // case.
    o.insert(QStringLiteral("window"), days ? QJsonValue(*days) : QJsonValue(QJsonValue::Null));
    o.insert(QStringLiteral("count"), qint64(readings.size()));
    if (!summary.hasFigures) {
        o.insert(QStringLiteral("empty"), true);
        return o;
    }
    // The engine is built only once the summary has figures, over the same window and targets as
    // the summary.
    const InsightsEngine engine(readings, settings.targetLow(), settings.targetHigh(), calendar);
    // Turns an engine value in mg/dL into the settings' unit through shownValue, or gives null
    // when the engine had none.
    const auto shown = [unit](const std::optional<double> &mgdl) {
        return mgdl ? QJsonValue(shownValue(*mgdl, unit)) : QJsonValue(QJsonValue::Null);
    };
    o.insert(QStringLiteral("average"), shown(engine.average()));
    const InsightsEngine::TimeInRange tir = engine.timeInRange();
    o.insert(QStringLiteral("low"), InsightsEngine::percent(tir.low));
    o.insert(QStringLiteral("inRange"), InsightsEngine::percent(tir.inRange));
    o.insert(QStringLiteral("high"), InsightsEngine::percent(tir.high));
    o.insert(QStringLiteral("lows"), engine.lowCount());
    o.insert(QStringLiteral("highs"), engine.highCount());
    QJsonObject parts;
    // Each day part's name becomes a key; QJsonObject::insert replaces an existing key, so two
    // parts with one name would leave only the last.
    for (const InsightsEngine::DayPart &part : engine.dayParts())
        parts.insert(part.name, shown(part.average));
    o.insert(QStringLiteral("dayParts"), parts);
    // Signed, in the unit of the settings: a fall is negative.
    const std::optional<double> spike = engine.mealSpike();
    // mmol/L is rounded to one decimal and mg/dL to a whole number: a converted 1.96 gives
    // round(19.6)/10 = 2.0, and a spike of 35.6 mg/dL gives 36.
    o.insert(QStringLiteral("mealImpact"),
        spike ? QJsonValue(
            unit == GlucoseUnit::mmolL ? std::round(fromMgdl(unit, *spike) * 10) / 10 : std::round(*spike))
              : QJsonValue(QJsonValue::Null));
    // An empty sentence becomes null instead of "".
    o.insert(QStringLiteral("sentence"),
        summary.timeOfDaySentence.isEmpty() ? QJsonValue(QJsonValue::Null)
                                            : QJsonValue(summary.timeOfDaySentence));
    return o;
}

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
    const std::span<const GlucoseReading> readings = window(*session, days, run.calendar);
    const InsightsSummary summary = summarizeInsights(
        readings, settings.unit(), settings.targetLow(), settings.targetHigh(), run.calendar);
    // --json skips the header line and the text rows: the object alone is printed, indented.
    if (run.args.options.contains(QStringLiteral("--json"))) {
        out << QString::fromUtf8(QJsonDocument(statsObject(readings, days, settings, summary, run.calendar))
                                     .toJson(QJsonDocument::Indented));
        out.flush();
        return CliApp::Ok;
    }
    // Pads each label to 16 columns so the values line up; a longer label is not cut, it just
    // pushes its value to the right.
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
    // The three legends share one row, joined by " · ".
    row(QStringLiteral("Time in range"),
        QStringList { summary.lowLegend, summary.inRangeLegend, summary.highLegend }.join(
            QStringLiteral(" · ")));
    for (const InsightsSummary::DayPartTile &part : summary.dayParts)
        row(part.name, part.value);
    if (!summary.timeOfDaySentence.isEmpty())
        out << summary.timeOfDaySentence << '\n';
    // With a meal impact, the value sits on the labelled row and its note on an unlabelled row
    // under it; without one, the note takes the labelled row itself.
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
        .flags = { QStringLiteral("--json") },
        .run = runStats,
    };
    return command;
}

} // namespace Cli
