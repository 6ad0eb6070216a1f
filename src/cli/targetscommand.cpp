/*
 * Prints or sets the target range for the targets subcommand. runTargets first checks the
 * arguments: zero or two positionals and, if given, a known --unit. With none, it loads the
 * settings, built-in when unreadable, and prints the range in --unit or the settings' unit. With
 * two, it parses both numbers, settles the unit and checks the range under TargetRange's rules. It
 * then opens the standard suite afresh, stores both ends in one transaction, prints the stored
 * range and rewrites the widget snapshot.
 */
#include "cli/clicommand.h"
#include "data/targetrange.h"
#include "platform/paths.h"

namespace Cli {

namespace {

const char help[] = R"(Usage: tivanel-cli targets [LOW HIGH] [--unit UNIT]

Without values, prints the target range. With LOW and HIGH, sets it as the app's Target range
sheet does: both targets are stored together, readings are classified by the new range everywhere
(their values do not change), and the widget snapshot is refreshed. LOW and HIGH are in --unit,
by default the unit of the settings, and follow the app's rules, checked in the unit given:
  LOW at least 54 mg/dL (3.0 mmol/L)
  HIGH at most 400 mg/dL (22.2 mmol/L)
  HIGH at least 10 mg/dL (0.6 mmol/L) above LOW
A value that breaks a rule is refused with that rule (exit status 2) and nothing is stored.

Options:
  --unit UNIT   the unit of LOW and HIGH: mg/dL (mgdl) or mmol/L (mmol)
  -h, --help    show this help
)";

int runTargets(Invocation &run)
{
    const QStringList &positional = run.args.positional;
    const bool hasUnit = run.args.options.contains(QStringLiteral("--unit"));
    if (positional.size() == 1)
        return run.fail(QStringLiteral("needs both LOW and HIGH, or neither"));
    if (positional.size() > 2)
        return run.fail(QStringLiteral("unexpected argument %1").arg(quoted(positional.at(2))));
    std::optional<GlucoseUnit> unit;
    if (hasUnit) {
        unit = parseUnit(run.args.options.value(QStringLiteral("--unit")));
        if (!unit)
            return run.fail(unknownUnit(run.args.options.value(QStringLiteral("--unit"))));
    }

    if (positional.isEmpty()) {
        Session session;
        Failure failure;
        QString warning;
        if (!loadSettings(session, SettingsUse::BuiltInWhenUnreadable, failure, &warning))
            return run.fail(failure);
        // A settings warning goes to run.fail, but its result is dropped, so the range still
        // prints and the exit stays Ok.
        if (!warning.isEmpty())
            run.fail(warning);
        const AppSettings &settings = *session.settings;
        run.out << TargetRange::text(
            settings.targetLow(), settings.targetHigh(), unit.value_or(settings.unit()))
                << Qt::endl;
        return CliApp::Ok;
    }

    // Both values are parsed before any settings are opened, so a bad number fails without
    // touching storage.
    std::optional<double> values[2];
    for (int i = 0; i < 2; ++i) {
        values[i] = parseNumber(positional.at(i));
        if (!values[i])
            return run.fail(QStringLiteral("%1 must be a number, not %2")
                                .arg(QLatin1String(i == 0 ? "LOW" : "HIGH"), quoted(positional.at(i))));
    }
    // Without --unit the values are in the unit of the settings, read before anything is written.
    Session session;
    Failure failure;
    if (!unit) {
        if (!loadSettings(session, SettingsUse::Required, failure, nullptr))
            return run.fail(failure);
        unit = session.settings->unit();
    }
    // The rules are checked in the unit the values were given in, before anything is written; a
    // broken rule returns its own message.
    if (const auto broken = TargetRange::check(*values[0], *values[1], *unit))
        return run.fail(TargetRange::message(*broken, *unit));

    QString error;
    std::unique_ptr<SqliteKeyValueSuite> defaults
        = SqliteKeyValueSuite::open(Paths::standardSuitePath(), &error);
    if (!defaults)
        return run.fail(QStringLiteral("cannot open the settings: %1").arg(error), CliApp::Failed);
    // A new AppSettings over the freshly opened suite replaces any loaded one before the suite
    // pointer moves into the session; moving the unique_ptr keeps its object in place, so the
    // reference the settings hold stays valid.
    session.settings = std::make_unique<AppSettings>(*defaults);
    session.defaults = std::move(defaults);
    // storedValue turns each value from the given unit into the stored form, which AppSettings
    // keeps in mg/dL.
    if (!session.settings->setTargetRange(
            TargetRange::storedValue(*values[0], *unit), TargetRange::storedValue(*values[1], *unit)))
        return run.fail(QStringLiteral("could not store the target range"), CliApp::Failed);
    run.out << "Target range "
            << TargetRange::text(session.settings->targetLow(), session.settings->targetHigh(), *unit)
            << Qt::endl;
    // The widget shows the range too: its snapshot is written again with the new one.
    if (!openReadings(session, failure))
        return run.fail(QStringLiteral("the range is stored, but the widget snapshot was not refreshed: %1")
                            .arg(failure.message),
            CliApp::Failed);
    if (!refreshSnapshot(session, run.calendar).second)
        run.err << "tivanel-cli targets: the range is stored, but the widget snapshot could not be stored"
                << Qt::endl;
    return CliApp::Ok;
}

} // namespace

const Command &targetsCommand()
{
    static const Command command {
        .name = QLatin1StringView("targets"),
        .overview = "  targets       print or set the target range\n",
        .help = help,
        .valued = { QStringLiteral("--unit") },
        .run = runTargets,
    };
    return command;
}

} // namespace Cli
