/*
 * Implements tivanel-cli list. runList opens a session, takes the readings in the requested day
 * window, and prints them either as one formatted line each or, with --json, as an indented JSON
 * array built by readingObject. The orNull helpers turn missing details into JSON null, and the
 * status uses the target range from the settings. An empty result still exits Ok.
 */
#include "cli/clicommand.h"
#include "platform/calendarservice.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace Cli {

namespace {

const char help[] = R"(Usage: tivanel-cli list [--days N] [--ids] [--json]

Prints one reading a line, newest first, in the unit of the settings.

Options:
  --days N      only readings from the last N days (default: all)
  --ids         start each line with the reading's id, for edit and delete
  --json        print a JSON array instead, newest first, one object a reading:
                  id, date (ISO 8601 with the local offset), valueMgdl (as stored),
                  value and unit (in the unit of the settings, as the lines show it),
                  status (low, inRange or high), meal (its raw name), carbs, insulin,
                  medication, notes; a detail the reading lacks is null
  -h, --help    show this help
)";

// Gives null both for an absent value and for NaN or infinity, since JSON has no number for those.
QJsonValue orNull(const std::optional<double> &v)
{
    return v && std::isfinite(*v) ? QJsonValue(*v) : QJsonValue(QJsonValue::Null);
}

QJsonValue orNull(const std::optional<QString> &v)
{
    // An empty string counts as absent too, so a blank note prints as null rather than as "".
    return v && !v->isEmpty() ? QJsonValue(*v) : QJsonValue(QJsonValue::Null);
}

// The names match the ones the help text promises. The trailing empty return only covers a value
// outside the three cases.
QString statusName(RangeStatus status)
{
    switch (status) {
    case RangeStatus::low:
        return QStringLiteral("low");
    case RangeStatus::inRange:
        return QStringLiteral("inRange");
    case RangeStatus::high:
        return QStringLiteral("high");
    }
    return {};
}

QJsonObject readingObject(
    const GlucoseReading &r, const AppSettings &settings, const CalendarService &calendar)
{
    const GlucoseUnit unit = settings.unit();
    QJsonObject o;
    o.insert(QStringLiteral("id"), readingIdText(r.id));
    // The local time is moved to a fixed offset equal to its own UTC offset, so ISO formatting
    // writes a +hh:mm or -hh:mm suffix instead of a zone-less or UTC form.
    o.insert(QStringLiteral("date"),
        calendar.toLocal(r.date)
            .toOffsetFromUtc(calendar.toLocal(r.date).offsetFromUtc())
            .toString(Qt::ISODate));
    // valueMgdl is the stored value untouched, while value is converted by shownValue into the
    // settings' unit, as the text lines show it.
    o.insert(QStringLiteral("valueMgdl"), r.valueMgdl);
    o.insert(QStringLiteral("value"), shownValue(r.valueMgdl, unit));
    o.insert(QStringLiteral("unit"), label(unit));
    o.insert(QStringLiteral("status"), statusName(r.status(settings.targetLow(), settings.targetHigh())));
    const auto meal = r.mealContext();
    // The meal is written under its raw name, or as null when the reading has no meal context.
    o.insert(QStringLiteral("meal"), meal ? QJsonValue(rawValue(*meal)) : QJsonValue(QJsonValue::Null));
    o.insert(QStringLiteral("carbs"), orNull(r.carbs));
    o.insert(QStringLiteral("insulin"), orNull(r.insulin));
    o.insert(QStringLiteral("medication"), orNull(r.medication));
    o.insert(QStringLiteral("notes"), orNull(r.notes));
    return o;
}

int runList(Invocation &run)
{
    // list takes no positional argument; the stray argument is reported before any store is
    // opened.
    if (const auto stray = run.strayArgument())
        return run.fail(*stray);
    const std::optional<Session> session = run.openSession(SettingsUse::BuiltInWhenUnreadable);
    if (!session)
        return CliApp::Failed;
    const std::span<const GlucoseReading> readings = window(*session, run.days, run.calendar);
    if (run.args.options.contains(QStringLiteral("--json"))) {
        QJsonArray array;
        for (const GlucoseReading &r : readings)
            array.append(readingObject(r, *session->settings, run.calendar));
        // The JSON branch returns before the empty-result check, so an empty window prints [] and
        // no note.
        run.out << QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Indented));
        run.out.flush();
        return CliApp::Ok;
    }
    const bool ids = run.args.options.contains(QStringLiteral("--ids"));
    // The skeleton asks the calendar for its local pattern for year, abbreviated month, day, hour
    // and minute.
    const SkeletonFormatter dates = run.calendar.formatter(QStringLiteral("yMMMdjm"));
    for (const GlucoseReading &r : readings)
        run.out << (ids ? readingIdText(r.id) + QStringLiteral("  ") : QString())
                << listLine(r, *session->settings, dates) << '\n';
    run.out.flush();
    // An empty window leaves stdout empty and puts a note on stderr. The note names the window
    // when --days was given.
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
        .flags = { QStringLiteral("--ids"), QStringLiteral("--json") },
        .run = runList,
    };
    return command;
}

} // namespace Cli
