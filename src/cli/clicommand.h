#pragma once

#include "cli/cliapp.h"
#include "data/appsettings.h"
#include "data/glucose.h"
#include "data/readingsmodel.h"
#include "data/readingstore.h"
#include "platform/keyvaluesuite.h"
#include "platform/notificationcenter.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <QUuid>
#include <memory>
#include <optional>
#include <span>
#include <utility>

class CalendarService;
class SkeletonFormatter;
struct GlucoseReading;

// What the commands of tivanel-cli share: how a run is described and how it fails, how input is
// echoed, and how the settings and the readings are opened. Each command lives in a file of its
// own (addcommand.cpp, listcommand.cpp, …) with its help text beside it.
namespace Cli {

// Thrown-free error reporting: a message and the exit code it ends with.
struct Failure {
    QString message;
    int code = CliApp::BadInput;
};

// Input echoed in a message: in single quotes and on one line, with line breaks, control and
// format characters (terminal escapes, direction overrides) shown as escapes.
[[nodiscard]] QString quoted(const QString &text);

// Stored free text on one terminal line: line breaks and control characters become spaces.
[[nodiscard]] QString oneLine(QString text);

// A number as the app's log sheet reads one: the whole text, "C" locale, finite, no spaces.
[[nodiscard]] std::optional<double> parseNumber(const QString &text);

// "YYYY-MM-DDTHH:MM[:SS]" as a local time that exists in the calendar's zone.
[[nodiscard]] std::optional<QDateTime> parseLocalTime(const QString &text, const CalendarService &calendar);

// The quick-log sheet's range, in the unit typed: what the app lets anyone log.
struct EntryRange {
    double lower;
    double upper;
    const char *text;
};

[[nodiscard]] EntryRange entryRange(GlucoseUnit unit);

// A unit as people type it: "mg/dL", "mgdl", "mgdL", "mmol/L", "mmol", "mmolL", any case.
[[nodiscard]] std::optional<GlucoseUnit> parseUnit(const QString &text);
// The message for a unit that is none of those.
[[nodiscard]] QString unknownUnit(const QString &text);

// A value in `unit` as the screens show it, as a number: 5.5 (mmol/L), 110 (mg/dL).
[[nodiscard]] double shownValue(double mgdl, GlucoseUnit unit);

// A reading's id as list --ids prints it (and the store keeps it): upper-case hex with hyphens, no
// braces. Ids given are matched in any case.
[[nodiscard]] QString readingIdText(const QUuid &id);

// The id a user gave: the whole of a reading's id, or enough of its start to name one id. Every
// reading that has that id is in `readings` (ids need not be unique). On failure `failure` says
// why: no reading, or a prefix of several ids (listed).
struct IdMatch {
    QUuid id;
    QList<GlucoseReading> readings;
};
[[nodiscard]] std::optional<IdMatch> findReadings(
    const ReadingsModel &readings, const QString &given, Failure &failure);

struct Arguments {
    QStringList positional;
    QHash<QString, QString> options; // "--days" -> "7"; flags map to ""
    bool help = false;
};

// The settings the app keeps, read and never written here, and the readings.
struct Session {
    std::unique_ptr<KeyValueSuite> defaults;
    std::unique_ptr<LocalNotificationCenter> notifications;
    std::unique_ptr<AppSettings> settings;
    std::unique_ptr<ReadingStore> store;
    std::unique_ptr<ReadingsModel> readings;
};

// When the settings cannot be read, commands that only read carry on with the built-in ones, as
// the app does; commands that write refuse rather than guess the unit or the targets.
enum class SettingsUse { Required, BuiltInWhenUnreadable };

// Reads the settings without creating or changing anything: a profile without a settings file
// has the built-in ones. `warning` receives what to tell the user when they were replaced.
bool loadSettings(Session &s, SettingsUse use, Failure &failure, QString *warning);
bool openReadings(Session &s, Failure &failure);

// Refreshes the snapshot as the app does; returns the JSON and whether it was stored.
std::pair<QByteArray, bool> refreshSnapshot(const Session &s, const CalendarService &calendar);

// The readings of the last `days` days, or all of them.
[[nodiscard]] std::span<const GlucoseReading> window(
    const Session &s, std::optional<int> days, const CalendarService &calendar);

// One reading as list prints it and add confirms it.
[[nodiscard]] QString listLine(
    const GlucoseReading &r, const AppSettings &settings, const SkeletonFormatter &dates);

// One run of one command: its parsed arguments, where it prints, and how it fails.
struct Invocation {
    const CalendarService &calendar;
    QTextStream &out;
    QTextStream &err;
    QString name; // as it prefixes messages: "add", "export csv"
    Arguments args;
    std::optional<int> days;

    int fail(const Failure &failure) const;
    int fail(const QString &message, int code = CliApp::BadInput) const { return fail({ message, code }); }

    // Commands other than add and export take no positional arguments.
    [[nodiscard]] std::optional<QString> strayArgument() const;

    // The settings and the readings, opened the way the app opens them. Commands that only read
    // also bring a stale widget snapshot up to date.
    std::optional<Session> openSession(SettingsUse use, bool catchUp = true) const;
};

// A command: its name, its lines in the overview, its help, the options it accepts and what it
// does. Every argument is parsed and checked against these before `run` is called.
struct Command {
    QLatin1StringView name;
    const char *overview; // its lines under "Commands:" in `tivanel-cli --help`
    const char *help;
    QSet<QString> valued; // options that take a value
    QSet<QString> flags; // options that take none
    // Whether --days is a number of days, checked and given to `run` as `Invocation::days`.
    bool daysCount = true;
    int (*run)(Invocation &) = nullptr;
};

// The commands, each defined in its own file.
const Command &addCommand();
const Command &listCommand();
const Command &statsCommand();
const Command &exportCommand();
const Command &snapshotCommand();
const Command &remindersCommand();
const Command &importCommand();
const Command &importsCommand();
const Command &targetsCommand();
const Command &deleteCommand();
const Command &editCommand();

} // namespace Cli
