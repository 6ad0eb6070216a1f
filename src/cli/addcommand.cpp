/*
 * Implements the CLI's add command. It checks VALUE and every option first, then loads the
 * settings and, when --unit was not given, checks the value against the unit of the settings. Only
 * then does it open the readings, make the day's automatic backup if due, insert the reading and
 * refresh the widget snapshot. The Command built at the bottom ties the command's name, help text
 * and value-taking options to runAdd.
 */
#include "cli/backupcommands.h"
#include "cli/clicommand.h"
#include "data/glucose.h"
#include "platform/calendarservice.h"

#include <QUuid>
#include <utility>

namespace Cli {

namespace {

const char help[] = R"(Usage: tivanel-cli add VALUE [OPTIONS]

Logs a reading and refreshes the widget snapshot, as the app does after a save.
VALUE is in --unit, by default the unit of the settings: from 10 to 600 mg/dL or from 0.6 to
33.3 mmol/L, as in the app. Text must be UTF-8.

Options:
  --unit UNIT                   the unit of VALUE: mg/dL (mgdl) or mmol/L (mmol)
  --at YYYY-MM-DDTHH:MM[:SS]    local time the reading was taken (default: now)
  --meal CONTEXT                fasting, beforeMeal, afterMeal, bedtime, exercise or other
  --carbs G                     carbohydrates in grams, 0 or more
  --insulin U                   insulin in units, 0 or more
  --medication TEXT             medication, free text
  --notes TEXT                  notes, free text
  -h, --help                    show this help
)";

int runAdd(Invocation &run)
{
    const Arguments &args = run.args;
    // With several positionals, all of them are joined and quoted in the message so the user sees
    // what was taken as VALUE.
    if (args.positional.size() != 1) {
        return run.fail(args.positional.isEmpty() ? QStringLiteral("needs the reading's VALUE")
                                                  : QStringLiteral("takes one VALUE, got %1")
                                                        .arg(quoted(args.positional.join(QLatin1Char(' ')))));
    }
    const QString &valueText = args.positional[0];
    const std::optional<double> value = parseNumber(valueText);
    if (!value)
        return run.fail(QStringLiteral("VALUE must be a number, not %1").arg(quoted(valueText)));
    // The range is inclusive at both ends, and the lambda reports the failure itself so callers
    // only return BadInput; with mg/dL's 10 to 600 from the help, 10 and 600 pass and 9.9 fails.
    const auto outOfRange = [&](GlucoseUnit unit) {
        const EntryRange range = entryRange(unit);
        if (*value >= range.lower && *value <= range.upper)
            return false;
        run.fail(QStringLiteral("VALUE must be from %1, not %2")
                     .arg(QLatin1String(range.text), quoted(valueText)));
        return true;
    };
    std::optional<GlucoseUnit> unit;
    if (args.options.contains(QStringLiteral("--unit"))) {
        unit = parseUnit(args.options.value(QStringLiteral("--unit")));
        if (!unit)
            return run.fail(unknownUnit(args.options.value(QStringLiteral("--unit"))));
        // With --unit the range is checked at once; without it the check waits until the settings
        // give the unit.
        if (outOfRange(*unit))
            return CliApp::BadInput;
    }
    QDateTime date = run.calendar.now();
    if (args.options.contains(QStringLiteral("--at"))) {
        const QString at = args.options.value(QStringLiteral("--at"));
        const std::optional<QDateTime> parsed = parseLocalTime(at, run.calendar);
        if (!parsed) {
            return run.fail(
                QStringLiteral("--at needs an existing local time as YYYY-MM-DDTHH:MM[:SS], not %1")
                    .arg(quoted(at)));
        }
        date = *parsed;
    }
    GlucoseReading reading;
    reading.id = QUuid::createUuid();
    // The reading is stored in UTC, whatever zone the calendar's time or the --at time was in.
    reading.date = date.toUTC();
    if (args.options.contains(QStringLiteral("--meal"))) {
        const QString raw = args.options.value(QStringLiteral("--meal"));
        // Only text that mealContextFromRaw recognises is kept, and it is stored as typed.
        if (!mealContextFromRaw(raw)) {
            return run.fail(QStringLiteral("unknown meal %1 (use fasting, beforeMeal, afterMeal, bedtime, "
                                           "exercise or other)")
                                .arg(quoted(raw)));
        }
        reading.mealContextRaw = raw;
    }
    // field points into reading, so each parse result lands straight in carbs or insulin and is
    // refused if it failed or is negative; 0 is allowed.
    for (const auto &[name, field] : { std::pair { QStringLiteral("--carbs"), &reading.carbs },
             std::pair { QStringLiteral("--insulin"), &reading.insulin } }) {
        if (!args.options.contains(name))
            continue;
        *field = parseNumber(args.options.value(name));
        if (!*field || **field < 0) {
            return run.fail(QStringLiteral("%1 needs a number of 0 or more, not %2")
                                .arg(name, quoted(args.options.value(name))));
        }
    }
    // Empty text is no text, as in the log sheet.
    if (const QString m = args.options.value(QStringLiteral("--medication")); !m.isEmpty())
        reading.medication = m;
    if (const QString n = args.options.value(QStringLiteral("--notes")); !n.isEmpty())
        reading.notes = n;

    // Without --unit the value is in the unit of the settings, which are only read; the readings
    // are opened once the value is known to be one the app would log.
    Session session;
    Failure failure;
    if (!loadSettings(session, SettingsUse::Required, failure, nullptr))
        return run.fail(failure);
    // For example, 5.5 passes when the settings are in mmol/L (0.6 to 33.3) but fails in mg/dL.
    if (!unit && outOfRange(session.settings->unit()))
        return CliApp::BadInput;
    // valueMgdl is always in mg/dL: the value is converted from whichever unit was checked above.
    reading.valueMgdl = toMgdl(unit.value_or(session.settings->unit()), *value);
    if (!openReadings(session, failure))
        return run.fail(failure);
    // The backup comes before the insert, so the day's backup holds the store as it was before
    // this reading; a failed backup is only reported on err and the save goes ahead.
    BackupCommands::automaticBackup(run.calendar, QStringLiteral("tivanel-cli add"), run.err);
    if (!session.readings->insert(reading)) {
        return run.fail(
            QStringLiteral("could not save the reading: %1").arg(session.store->lastError()), CliApp::Failed);
    }
    // Only whether the snapshot was stored matters here; when it was not, the command still
    // returns Ok because the reading itself is saved.
    const auto [json, stored] = refreshSnapshot(session, run.calendar);
    Q_UNUSED(json);
    run.out << "Saved "
            << listLine(reading, *session.settings, run.calendar.formatter(QStringLiteral("yMMMdjm")))
            << Qt::endl;
    if (!stored)
        run.err << "tivanel-cli add: the reading is saved, but the widget snapshot could not be stored"
                << Qt::endl;
    return CliApp::Ok;
}

} // namespace

const Command &addCommand()
{
    // Built once on first use and returned by reference; valued lists exactly the options runAdd
    // reads with a value from args.options.
    static const Command command {
        .name = QLatin1StringView("add"),
        .overview = "  add VALUE     log a reading\n",
        .help = help,
        .valued = { QStringLiteral("--unit"), QStringLiteral("--at"), QStringLiteral("--meal"),
            QStringLiteral("--carbs"), QStringLiteral("--insulin"), QStringLiteral("--medication"),
            QStringLiteral("--notes") },
        .run = runAdd,
    };
    return command;
}

} // namespace Cli
