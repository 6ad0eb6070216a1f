/*
 * Implements tivanel-cli edit: every option is parsed and checked first, then the settings are
 * read (required, because --value without --unit is in the settings' unit), the value's range is
 * checked in that unit, and only then are the readings opened and the ID resolved. The edit is
 * applied to a copy of each matching reading; when the copies for a shared id would still differ,
 * nothing is written. One update saves the result, which is printed, and the widget snapshot is
 * refreshed; a snapshot that cannot be stored still exits 0.
 */
#include "cli/clicommand.h"
#include "platform/calendarservice.h"

namespace Cli {

namespace {

const char help[] = R"(Usage: tivanel-cli edit ID [OPTIONS]

Changes a reading and refreshes the widget snapshot, as the app's Save does for an edit. Only the
options given change; an empty TEXT, or "none" for --meal, clears that detail. ID is what
list --ids prints, or enough of its start (4 characters or more) to name one id; a start shared
by several ids is refused with the ids it matches. Readings that share one id (the store does not
make ids unique) are edited together, and the count is said; when they would still differ
after the edit, nothing is changed.

Options:
  --value V                     the value, in --unit (default: the unit of the settings),
                                from 10 to 600 mg/dL or from 0.6 to 33.3 mmol/L
  --unit UNIT                   the unit of V: mg/dL (mgdl) or mmol/L (mmol)
  --at YYYY-MM-DDTHH:MM[:SS]    local time the reading was taken
  --meal CONTEXT                fasting, beforeMeal, afterMeal, bedtime, exercise, other or none
  --carbs G                     carbohydrates in grams, 0 or more; empty clears
  --insulin U                   insulin in units, 0 or more; empty clears
  --medication TEXT             medication, free text
  --notes TEXT                  notes, free text
  -h, --help                    show this help
)";

int runEdit(Invocation &run)
{
    const Arguments &args = run.args;
    const QStringList &positional = args.positional;
    if (positional.isEmpty())
        return run.fail(QStringLiteral("needs the reading's ID (see tivanel-cli list --ids)"));
    if (positional.size() > 1)
        return run.fail(QStringLiteral("unexpected argument %1").arg(quoted(positional.at(1))));
    // Only the ID was given; --help never gets here, since cliapp answers it before calling run.
    if (args.options.isEmpty())
        return run.fail(QStringLiteral("nothing to change (see tivanel-cli edit --help)"));
    const auto option = [&](const char *name) { return args.options.constFind(QLatin1String(name)); };
    const auto none = args.options.constEnd();

    // Everything given is checked before the readings are opened.
    std::optional<GlucoseUnit> unit;
    // --unit without --value is refused, as there is nothing for it to convert.
    if (const auto it = option("--unit"); it != none) {
        unit = parseUnit(*it);
        if (!unit)
            return run.fail(unknownUnit(*it));
        if (option("--value") == none)
            return run.fail(QStringLiteral("--unit needs --value"));
    }
    std::optional<double> value;
    if (const auto it = option("--value"); it != none) {
        value = parseNumber(*it);
        if (!value)
            return run.fail(QStringLiteral("--value must be a number, not %1").arg(quoted(*it)));
    }
    std::optional<QDateTime> at;
    if (const auto it = option("--at"); it != none) {
        at = parseLocalTime(*it, run.calendar);
        if (!at)
            return run.fail(
                QStringLiteral("--at needs an existing local time as YYYY-MM-DDTHH:MM[:SS], not %1")
                    .arg(quoted(*it)));
    }
    // Two levels: an empty outer optional leaves the meal alone, an empty inner one clears it.
    // --meal none gives the empty inner value; --meal fasting stores fasting once
    // mealContextFromRaw accepts it.
    std::optional<std::optional<QString>> meal;
    if (const auto it = option("--meal"); it != none) {
        if (*it == QLatin1String("none"))
            meal = std::optional<QString>();
        else if (mealContextFromRaw(*it))
            meal = *it;
        else
            return run.fail(QStringLiteral("unknown meal %1 (use fasting, beforeMeal, afterMeal, bedtime, "
                                           "exercise, other or none)")
                                .arg(quoted(*it)));
    }
    // The same two levels for carbs and insulin: --carbs= clears, --carbs 12 sets 12. --carbs -1
    // arrives as a value, since the argument parser does not take -1 for an option, and is refused
    // below as less than 0.
    std::optional<std::optional<double>> carbs, insulin;
    for (const auto &[name, field] :
        { std::pair { "--carbs", &carbs }, std::pair { "--insulin", &insulin } }) {
        const auto it = option(name);
        if (it == none)
            continue;
        if (it->isEmpty()) {
            *field = std::optional<double>();
            continue;
        }
        const std::optional<double> number = parseNumber(*it);
        if (!number || *number < 0)
            return run.fail(QStringLiteral("%1 needs a number of 0 or more, not %2")
                                .arg(QLatin1String(name), quoted(*it)));
        *field = number;
    }

    Session session;
    Failure failure;
    // nullptr is passed for the warning because Required never writes one. No catch-up runs here;
    // the snapshot is refreshed after the save.
    if (!loadSettings(session, SettingsUse::Required, failure, nullptr))
        return run.fail(failure);
    // Example: settings in mmol/L and --value 110 without --unit checks 110 against 0.6 to 33.3
    // and fails; with --unit mg/dL it passes and is converted.
    const GlucoseUnit valueUnit = unit.value_or(session.settings->unit());
    if (value) {
        const EntryRange range = entryRange(valueUnit);
        if (*value < range.lower || *value > range.upper)
            return run.fail(
                QStringLiteral("--value must be from %1, not %2")
                    .arg(QLatin1String(range.text), quoted(args.options.value(QStringLiteral("--value")))));
    }
    if (!openReadings(session, failure))
        return run.fail(failure);
    const std::optional<IdMatch> match = findReadings(*session.readings, positional.first(), failure);
    if (!match)
        return run.fail(failure);

    // Takes its reading by value and overwrites only the fields whose options were given; the
    // value is converted to mg/dL and the time stored as UTC.
    const auto applied = [&](GlucoseReading edited) {
        if (value)
            edited.valueMgdl = toMgdl(valueUnit, *value);
        if (at)
            edited.date = at->toUTC();
        if (meal)
            edited.mealContextRaw = *meal;
        if (carbs)
            edited.carbs = *carbs;
        if (insulin)
            edited.insulin = *insulin;
        // Empty text is no text, as in the log sheet.
        if (const auto it = option("--medication"); it != none)
            edited.medication = it->isEmpty() ? std::nullopt : std::optional<QString>(*it);
        if (const auto it = option("--notes"); it != none)
            edited.notes = it->isEmpty() ? std::nullopt : std::optional<QString>(*it);
        return edited;
    };
    // The store changes every reading of an id at once, to the same values: readings that share
    // the id but would still differ after the edit are refused rather than made alike.
    const GlucoseReading edited = applied(match->readings.first());
    // The loop includes the first reading, which matches trivially. Example: two readings share an
    // id, one with notes and one without; --value alone leaves them different and is refused,
    // while adding --notes can make them equal.
    for (const GlucoseReading &other : match->readings) {
        if (!(applied(other) == edited))
            return run.fail(QStringLiteral("%1 readings share the id %2 and differ in what the options "
                                           "given leave alone; give each of those too, or nothing is changed")
                                .arg(match->readings.size())
                                .arg(readingIdText(match->id)));
    }
    // One update with the edited copy of the first reading; every match has the same id.
    if (!session.readings->update(edited))
        return run.fail(QStringLiteral("could not save: %1").arg(session.store->lastError()), CliApp::Failed);
    const SkeletonFormatter dates = run.calendar.formatter(QStringLiteral("yMMMdjm"));
    // After the check above every match is equal to edited, so one line describes each.
    if (match->readings.size() > 1)
        run.out << "Edited " << match->readings.size() << " readings with the id " << readingIdText(match->id)
                << ", each now:\n  ";
    else
        run.out << "Saved ";
    run.out << listLine(edited, *session.settings, dates) << Qt::endl;
    if (!refreshSnapshot(session, run.calendar).second)
        run.err << "tivanel-cli edit: the reading is saved, but the widget snapshot could not be stored"
                << Qt::endl;
    return CliApp::Ok;
}

} // namespace

const Command &editCommand()
{
    // All eight options take a value and none are flags; --days is not listed, so it is refused as
    // unknown.
    static const Command command {
        .name = QLatin1StringView("edit"),
        .overview = "  edit ID       change a reading\n",
        .help = help,
        .valued = { QStringLiteral("--value"), QStringLiteral("--unit"), QStringLiteral("--at"),
            QStringLiteral("--meal"), QStringLiteral("--carbs"), QStringLiteral("--insulin"),
            QStringLiteral("--medication"), QStringLiteral("--notes") },
        .run = runEdit,
    };
    return command;
}

} // namespace Cli
