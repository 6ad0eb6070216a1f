#include "cli/cliapp.h"

#include "cli/backupcommands.h"
#include "data/appsettings.h"
#include "data/glucose.h"
#include "data/numbertext.h"
#include "data/readingsmodel.h"
#include "data/readingstore.h"
#include "insights/insightsengine.h"
#include "insights/insightssummary.h"
#include "platform/calendarservice.h"
#include "platform/keyvaluesuite.h"
#include "platform/notificationcenter.h"
#include "platform/paths.h"
#include "reminders/reminderagentcontrol.h"
#include "reminders/reminderscheduler.h"
#include "reports/csvexport.h"
#include "reports/reportdocument.h"
#include "widgetbridge/tivanelsnapshot.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <memory>
#include <optional>
#include <sys/stat.h>

namespace {

constexpr int maxDays = 36500;

const char topHelp[] = R"(Usage: tivanel-cli COMMAND [OPTIONS]

Logs and reads glucose readings in the same files as the Tivanel app.

Commands:
  add VALUE     log a reading
  list          print readings, newest first
  stats         print the figures the app shows
  export csv    write the report CSV or the all-data CSV and print its path
  export pdf    write the doctor report PDF and print its path
  snapshot      refresh the widget snapshot and print its JSON
  reminders     list, add, remove, enable or disable reminders
%BACKUPS%
Run 'tivanel-cli COMMAND --help' for the options of a command.
)";

const char addHelp[] = R"(Usage: tivanel-cli add VALUE [OPTIONS]

Logs a reading and refreshes the widget snapshot, as the app does after a save.
VALUE is in --unit, by default the unit of the settings: from 10 to 600 mg/dL or from 0.6 to
33.3 mmol/L, as in the app. Text must be UTF-8.

Options:
  --unit mgdL|mmolL             the unit of VALUE
  --at YYYY-MM-DDTHH:MM[:SS]    local time the reading was taken (default: now)
  --meal CONTEXT                fasting, beforeMeal, afterMeal, bedtime, exercise or other
  --carbs G                     carbohydrates in grams, 0 or more
  --insulin U                   insulin in units, 0 or more
  --medication TEXT             medication, free text
  --notes TEXT                  notes, free text
  -h, --help                    show this help
)";

const char listHelp[] = R"(Usage: tivanel-cli list [--days N]

Prints one reading a line, newest first, in the unit of the settings.

Options:
  --days N      only readings from the last N days (default: all)
  -h, --help    show this help
)";

const char statsHelp[] = R"(Usage: tivanel-cli stats [--days N]

Prints the figures the Insights screen shows, formatted and ruled as it does: time in range, the
parts of the day, the meal impact, average, lows and highs. With fewer than 3 readings in the
window it prints no figures, only the screen's note that more are needed.

Options:
  --days N      only readings from the last N days (default: all)
  -h, --help    show this help
)";

const char exportHelp[] = R"(Usage: tivanel-cli export csv (--days N | --all)
       tivanel-cli export pdf --days N

Writes the file as the app does, into the private temporary directory, and prints its path.
  csv --days N    the report CSV of the last N days (Tivanel-Report.csv)
  csv --all       every reading (Tivanel-AllData.csv)
  pdf --days N    the doctor report of the last N days (Tivanel-Report.pdf)

Options:
  -h, --help      show this help
)";

const char snapshotHelp[] = R"(Usage: tivanel-cli snapshot

Refreshes the widget snapshot from the readings and settings, asks the widget to reload, and
prints the snapshot's JSON.

Options:
  -h, --help    show this help
)";

const char remindersHelp[] = R"(Usage: tivanel-cli reminders list
       tivanel-cli reminders add HH:MM [--days sun,mon,...] [--label TEXT] [--off]
       tivanel-cli reminders remove|enable|disable ID

Lists and changes the reminders the app shows under Settings. Each change stores the list, as the
app does, replaces the pending notifications and asks a running reminders agent to look again (or
starts one when a reminder is on).
  list       one reminder a line: id, time, days, on or off, label
  add        a reminder at HH:MM (24-hour clock), on the days given (default: every day), labelled
             TEXT (default: Glucose check), switched on unless --off
  remove     delete the reminder
  enable     switch the reminder on
  disable    switch it off
ID is the id that list prints, or enough of its start to name one reminder.

Options:
  --days LIST    weekdays, comma-separated: sun, mon, tue, wed, thu, fri, sat
  --label TEXT   the reminder's label, also its notification's text
  --off          add the reminder switched off
  -h, --help     show this help
)";

// Thrown-free error reporting: a message and the exit code it ends with.
struct Failure {
    QString message;
    int code = CliApp::BadInput;
};

// Input echoed in a message: in single quotes and on one line, with line breaks, control and
// format characters (terminal escapes, direction overrides) shown as escapes.
QString quoted(const QString &text)
{
    QString out = QStringLiteral("'");
    for (const char32_t c : text.toUcs4()) {
        switch (c) {
        case U'\\':
            out += QStringLiteral("\\\\");
            continue;
        case U'\'':
            out += QStringLiteral("\\'");
            continue;
        case U'\n':
            out += QStringLiteral("\\n");
            continue;
        case U'\r':
            out += QStringLiteral("\\r");
            continue;
        case U'\t':
            out += QStringLiteral("\\t");
            continue;
        default:
            break;
        }
        switch (QChar::category(c)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            out += c < 0x80 ? QStringLiteral("\\x%1").arg(uint(c), 2, 16, QLatin1Char('0'))
                            : QStringLiteral("\\u{%1}").arg(uint(c), 4, 16, QLatin1Char('0'));
            break;
        default:
            out += QString::fromUcs4(&c, 1);
        }
    }
    return out + QLatin1Char('\'');
}

// One command-line argument as text, and whether its bytes were valid UTF-8.
struct Token {
    QString text;
    bool validUtf8 = true;
};

Token decodeArgument(const QByteArray &bytes)
{
    // Stateless: a sequence cut short at the end is an error, not the start of more input. An
    // initial byte-order mark is text the user gave, not a marker to drop.
    QStringDecoder decoder(
        QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    Token token;
    token.text = decoder(bytes);
    token.validUtf8 = !decoder.hasError();
    return token;
}

struct Arguments {
    QStringList positional;
    QHash<QString, QString> options; // "--days" -> "7"; flags map to ""
    bool help = false;
};

bool looksLikeOption(const QString &token)
{
    if (token.size() < 2 || !token.startsWith(QLatin1Char('-')))
        return false;
    // "-5" and "-.5" are (bad) values, not options: they get the clearer value message.
    const QChar second = token.at(1);
    return !(second.isDigit() || second == QLatin1Char('.'));
}

// Text that is not UTF-8 is refused rather than stored with replacement characters.
std::optional<Arguments> parseArguments(
    const QList<Token> &tokens, const QSet<QString> &valued, const QSet<QString> &flags, Failure &failure)
{
    Arguments args;
    bool onlyPositional = false;
    const auto notText = [&failure](const QString &what) -> std::optional<Arguments> {
        failure.message = what + QStringLiteral(" not valid UTF-8 text");
        return std::nullopt;
    };
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const QString &token = tokens[i].text;
        if (onlyPositional || !looksLikeOption(token)) {
            if (!tokens[i].validUtf8)
                return notText(QStringLiteral("an argument is"));
            args.positional.append(token);
            continue;
        }
        if (token == QLatin1String("--")) {
            onlyPositional = true;
            continue;
        }
        if (token == QLatin1String("-h") || token == QLatin1String("--help")) {
            args.help = true;
            continue;
        }
        const qsizetype eq = token.indexOf(QLatin1Char('='));
        const QString name = eq < 0 ? token : token.left(eq);
        if (!valued.contains(name) && !flags.contains(name)) {
            if (!tokens[i].validUtf8)
                return notText(QStringLiteral("an argument is"));
            failure.message = QStringLiteral("unknown option %1").arg(quoted(name));
            return std::nullopt;
        }
        // Option names are ASCII: text that is not UTF-8 can only be in the value.
        const QString notUtf8 = QStringLiteral("the value of %1 is").arg(name);
        if (args.options.contains(name)) {
            failure.message = QStringLiteral("%1 is given more than once").arg(name);
            return std::nullopt;
        }
        if (flags.contains(name)) {
            if (eq >= 0) {
                failure.message = QStringLiteral("%1 takes no value").arg(name);
                return std::nullopt;
            }
            args.options.insert(name, QString());
        } else if (eq >= 0) {
            if (!tokens[i].validUtf8)
                return notText(notUtf8);
            args.options.insert(name, token.mid(eq + 1));
        } else if (i + 1 < tokens.size()) {
            if (!tokens[++i].validUtf8)
                return notText(notUtf8);
            args.options.insert(name, tokens[i].text);
        } else {
            failure.message = QStringLiteral("%1 needs a value").arg(name);
            return std::nullopt;
        }
    }
    return args;
}

// A number as the app's log sheet reads one: the whole text, "C" locale, finite, no spaces.
std::optional<double> parseNumber(const QString &text)
{
    return NumberText::parse(text);
}

std::optional<int> parseDays(const QHash<QString, QString> &options, Failure &failure)
{
    const auto it = options.constFind(QStringLiteral("--days"));
    if (it == options.constEnd())
        return std::nullopt;
    // ASCII digits and nothing else: no sign, space or line break ("$" would allow a final one).
    static const QRegularExpression digits(QStringLiteral("\\A[0-9]{1,9}\\z"));
    const int days = digits.match(*it).hasMatch() ? it->toInt() : 0;
    if (days < 1 || days > maxDays)
        failure.message = QStringLiteral("--days needs a whole number from 1 to %1, not %2")
                              .arg(maxDays)
                              .arg(quoted(*it));
    return days;
}

QString oneLine(QString text)
{
    // Stored free text may hold line breaks or terminal control characters: neither reaches the
    // terminal, so every reading stays on its own line.
    for (QChar &c : text) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    }
    return text;
}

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
bool loadSettings(Session &s, SettingsUse use, Failure &failure, QString *warning)
{
    const QString path = Paths::standardSuitePath();
    struct stat st {
    };
    QString error;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0 && errno == ENOENT)
        s.defaults = std::make_unique<InMemoryKeyValueSuite>();
    else
        s.defaults = SqliteKeyValueSuite::openReadOnly(path, &error);
    if (!s.defaults) {
        if (use == SettingsUse::Required) {
            failure = { QStringLiteral("cannot read the settings: %1").arg(error), CliApp::Failed };
            return false;
        }
        *warning = QStringLiteral("the settings could not be read (%1); using the built-in ones").arg(error);
        s.defaults = std::make_unique<InMemoryKeyValueSuite>();
    }
    s.settings = std::make_unique<AppSettings>(*s.defaults);
    return true;
}

bool openReadings(Session &s, Failure &failure)
{
    QString error;
    s.store = ReadingStore::open(Paths::readingStorePath(), &error);
    if (!s.store) {
        failure = { QStringLiteral("cannot open the readings: %1").arg(error), CliApp::Failed };
        return false;
    }
    s.readings = std::make_unique<ReadingsModel>(*s.store);
    if (s.readings->loadFailed()) {
        failure
            = { QStringLiteral("cannot read the readings: %1").arg(s.store->lastError()), CliApp::Failed };
        return false;
    }
    return true;
}

// Refreshes the snapshot as the app does; returns the JSON and whether it was stored.
std::pair<QByteArray, bool> refreshSnapshot(const Session &s, const CalendarService &calendar)
{
    std::unique_ptr<SqliteKeyValueSuite> group
        = SqliteKeyValueSuite::openSuite(QString::fromLatin1(Paths::appGroupSuiteName));
    MarkerWidgetReloader reloader;
    const bool stored = refreshWidgetSnapshot(*s.readings, *s.settings, calendar, group.get(), reloader);
    return { computeSnapshot(*s.readings, *s.settings, calendar).toJson(), stored };
}

std::span<const GlucoseReading> window(
    const Session &s, std::optional<int> days, const CalendarService &calendar)
{
    const std::span<const GlucoseReading> all = s.readings->readings();
    return days ? readingsOfLastDays(all, *days, calendar) : all;
}

QString listLine(const GlucoseReading &r, const AppSettings &settings, const SkeletonFormatter &dates)
{
    const GlucoseUnit unit = settings.unit();
    QStringList parts { dates.format(r.date), formatGlucose(r.valueMgdl, unit, true),
        label(r.status(settings.targetLow(), settings.targetHigh())) };
    if (const auto meal = r.mealContext())
        parts.append(label(*meal));
    if (r.carbs && std::isfinite(*r.carbs))
        parts.append(QStringLiteral("%1 g carbs").arg(NumberText::shortestWithFractionText(*r.carbs)));
    if (r.insulin && std::isfinite(*r.insulin))
        parts.append(QStringLiteral("%1 U insulin").arg(NumberText::shortestWithFractionText(*r.insulin)));
    if (r.medication && !r.medication->isEmpty())
        parts.append(oneLine(*r.medication));
    if (r.notes && !r.notes->isEmpty())
        parts.append(oneLine(*r.notes));
    return parts.join(QStringLiteral("  "));
}

// One run of one command: its parsed arguments, where it prints, and how it fails.
struct Invocation {
    const CalendarService &calendar;
    QTextStream &out;
    QTextStream &err;
    QString name; // as it prefixes messages: "add", "export csv"
    Arguments args;
    std::optional<int> days;

    int fail(const Failure &failure) const
    {
        err << "tivanel-cli" << (name.isEmpty() ? QString() : QLatin1Char(' ') + name) << ": "
            << failure.message << Qt::endl;
        return failure.code;
    }
    int fail(const QString &message, int code = CliApp::BadInput) const { return fail({ message, code }); }

    // Commands other than add and export take no positional arguments.
    [[nodiscard]] std::optional<QString> strayArgument() const
    {
        if (args.positional.isEmpty())
            return std::nullopt;
        return QStringLiteral("unexpected argument %1").arg(quoted(args.positional.first()));
    }

    // The settings and the readings, opened the way the app opens them.
    std::optional<Session> openSession(SettingsUse use) const
    {
        Session s;
        Failure failure;
        QString warning;
        if (!loadSettings(s, use, failure, &warning) || !openReadings(s, failure)) {
            fail(failure);
            return std::nullopt;
        }
        if (!warning.isEmpty())
            fail(warning);
        return s;
    }
};

// The quick-log sheet's range, in the unit typed: what the app lets anyone log.
struct EntryRange {
    double lower;
    double upper;
    const char *text;
};

EntryRange entryRange(GlucoseUnit unit)
{
    if (unit == GlucoseUnit::mmolL)
        return { 0.6, 33.3, "0.6 to 33.3 mmol/L" };
    return { 10, 600, "10 to 600 mg/dL" };
}

int runAdd(Invocation &run)
{
    const Arguments &args = run.args;
    if (args.positional.size() != 1) {
        return run.fail(args.positional.isEmpty() ? QStringLiteral("needs the reading's VALUE")
                                                  : QStringLiteral("takes one VALUE, got %1")
                                                        .arg(quoted(args.positional.join(QLatin1Char(' ')))));
    }
    const QString &valueText = args.positional[0];
    const std::optional<double> value = parseNumber(valueText);
    if (!value)
        return run.fail(QStringLiteral("VALUE must be a number, not %1").arg(quoted(valueText)));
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
        unit = glucoseUnitFromRaw(args.options.value(QStringLiteral("--unit")));
        if (!unit) {
            return run.fail(QStringLiteral("unknown unit %1 (use mgdL or mmolL)")
                                .arg(quoted(args.options.value(QStringLiteral("--unit")))));
        }
        if (outOfRange(*unit))
            return CliApp::BadInput;
    }
    QDateTime date = run.calendar.now();
    if (args.options.contains(QStringLiteral("--at"))) {
        const QString at = args.options.value(QStringLiteral("--at"));
        static const QRegularExpression pattern(
            QStringLiteral("\\A(\\d{4})-(\\d{2})-(\\d{2})T(\\d{2}):(\\d{2})(?::(\\d{2}))?\\z"));
        const QRegularExpressionMatch m = pattern.match(at);
        const std::optional<QDateTime> parsed = m.hasMatch()
            ? run.calendar.date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(),
                m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt())
            : std::nullopt;
        if (!parsed) {
            return run.fail(
                QStringLiteral("--at needs an existing local time as YYYY-MM-DDTHH:MM[:SS], not %1")
                    .arg(quoted(at)));
        }
        date = *parsed;
    }
    GlucoseReading reading;
    reading.id = QUuid::createUuid();
    reading.date = date.toUTC();
    if (args.options.contains(QStringLiteral("--meal"))) {
        const QString raw = args.options.value(QStringLiteral("--meal"));
        if (!mealContextFromRaw(raw)) {
            return run.fail(QStringLiteral("unknown meal %1 (use fasting, beforeMeal, afterMeal, bedtime, "
                                           "exercise or other)")
                                .arg(quoted(raw)));
        }
        reading.mealContextRaw = raw;
    }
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
    if (!unit && outOfRange(session.settings->unit()))
        return CliApp::BadInput;
    reading.valueMgdl = toMgdl(unit.value_or(session.settings->unit()), *value);
    if (!openReadings(session, failure))
        return run.fail(failure);
    BackupCommands::automaticBackup(run.calendar, QStringLiteral("tivanel-cli add"), run.err);
    if (!session.readings->insert(reading)) {
        return run.fail(
            QStringLiteral("could not save the reading: %1").arg(session.store->lastError()), CliApp::Failed);
    }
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

int runExport(Invocation &run)
{
    const QString kind = run.args.positional.value(0);
    const bool all = run.args.options.contains(QStringLiteral("--all"));
    const std::optional<int> days = run.days;
    if (run.args.positional.size() != 1 || (kind != QLatin1String("csv") && kind != QLatin1String("pdf")))
        return run.fail(QStringLiteral("needs csv or pdf (see tivanel-cli export --help)"));
    run.name = QStringLiteral("export ") + kind;
    if (kind == QLatin1String("csv") && days.has_value() == all)
        return run.fail(QStringLiteral("needs exactly one of --days N and --all"));
    if (kind == QLatin1String("pdf") && (!days || all))
        return run.fail(all ? QStringLiteral("takes --days N, not --all") : QStringLiteral("needs --days N"));

    const std::optional<Session> session = run.openSession(SettingsUse::BuiltInWhenUnreadable);
    if (!session)
        return CliApp::Failed;
    const AppSettings &settings = *session->settings;
    const std::span<const GlucoseReading> readings = session->readings->readings();
    bool written = false;
    QString error;
    QString path;
    if (kind == QLatin1String("pdf")) {
        path = exportPDF(
            reportSelection(readings, *days, run.calendar), *days, settings, run.calendar, &written, &error);
    } else if (all) {
        path = exportAllCSV(readings, settings.unit(), run.calendar, &written, &error);
    } else {
        path = exportCSV(
            reportSelection(readings, *days, run.calendar), settings.unit(), run.calendar, &written, &error);
    }
    if (!written)
        return run.fail(
            QStringLiteral("could not write %1").arg(error.isEmpty() ? path : error), CliApp::Failed);
    run.out << path << Qt::endl;
    return CliApp::Ok;
}

int runSnapshot(Invocation &run)
{
    if (const auto stray = run.strayArgument())
        return run.fail(*stray);
    const std::optional<Session> session = run.openSession(SettingsUse::Required);
    if (!session)
        return CliApp::Failed;
    const auto [json, stored] = refreshSnapshot(*session, run.calendar);
    run.out << QString::fromUtf8(json) << Qt::endl;
    if (!stored)
        return run.fail(
            QStringLiteral("could not store the snapshot in the app-group suite"), CliApp::Failed);
    return CliApp::Ok;
}

// "7:30" or "07:30" on a 24-hour clock.
std::optional<QTime> parseClockTime(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("\\A([0-9]{1,2}):([0-9]{2})\\z"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const int hour = match.captured(1).toInt();
    const int minute = match.captured(2).toInt();
    if (hour > 23 || minute > 59)
        return std::nullopt;
    return QTime(hour, minute);
}

// "mon,wed,fri" to {2, 4, 6}; all seven days become the empty set, as the editor stores them.
std::optional<QSet<int>> parseWeekdays(const QString &text)
{
    static const QStringList names { QStringLiteral("sun"), QStringLiteral("mon"), QStringLiteral("tue"),
        QStringLiteral("wed"), QStringLiteral("thu"), QStringLiteral("fri"), QStringLiteral("sat") };
    QSet<int> days;
    for (const QString &part : text.split(QLatin1Char(','))) {
        const qsizetype index = names.indexOf(part.toLower());
        if (index < 0)
            return std::nullopt;
        days.insert(int(index) + 1);
    }
    if (days.size() == 7)
        days.clear();
    return days;
}

QString reminderLine(const Reminder &r, const CalendarService &calendar)
{
    return QStringList { reminderIdText(r.id), timeText(r, calendar), daysText(r, calendar),
        r.isEnabled ? QStringLiteral("on") : QStringLiteral("off"), oneLine(r.label) }
        .join(QStringLiteral("  "));
}

int runReminders(Invocation &run)
{
    const QStringList &positional = run.args.positional;
    const QString action = positional.value(0);
    static const QStringList actions { QStringLiteral("list"), QStringLiteral("add"),
        QStringLiteral("remove"), QStringLiteral("enable"), QStringLiteral("disable") };
    if (!actions.contains(action))
        return run.fail(positional.isEmpty()
                ? QStringLiteral(
                    "needs list, add, remove, enable or disable (see tivanel-cli reminders --help)")
                : QStringLiteral("unknown action %1 (see tivanel-cli reminders --help)").arg(quoted(action)));
    run.name = QStringLiteral("reminders ") + action;
    const bool adding = action == QLatin1String("add");
    if (!adding) {
        for (auto it = run.args.options.cbegin(); it != run.args.options.cend(); ++it)
            return run.fail(QStringLiteral("takes no option %1").arg(it.key()));
    }
    const qsizetype wanted = action == QLatin1String("list") ? 1 : 2;
    if (positional.size() < wanted)
        return run.fail(adding ? QStringLiteral("needs the reminder's time, HH:MM")
                               : QStringLiteral("needs the reminder's ID"));
    if (positional.size() > wanted)
        return run.fail(QStringLiteral("unexpected argument %1").arg(quoted(positional.at(wanted))));

    // Everything given is checked before the settings are opened.
    Reminder added = Reminder::makeNew();
    if (adding) {
        const std::optional<QTime> time = parseClockTime(positional.at(1));
        if (!time)
            return run.fail(
                QStringLiteral("needs a time from 0:00 to 23:59, not %1").arg(quoted(positional.at(1))));
        added.hour = time->hour();
        added.minute = time->minute();
        if (const auto days = run.args.options.constFind(QStringLiteral("--days"));
            days != run.args.options.cend()) {
            const std::optional<QSet<int>> weekdays = parseWeekdays(*days);
            if (!weekdays)
                return run.fail(
                    QStringLiteral("--days needs weekdays from sun, mon, tue, wed, thu, fri, sat, "
                                   "separated by commas, not %1")
                        .arg(quoted(*days)));
            added.weekdays = *weekdays;
        }
        if (const auto label = run.args.options.constFind(QStringLiteral("--label"));
            label != run.args.options.cend())
            added.label = *label;
        added.isEnabled = !run.args.options.contains(QStringLiteral("--off"));
    }

    if (action == QLatin1String("list")) {
        Session session;
        Failure failure;
        QString warning;
        if (!loadSettings(session, SettingsUse::BuiltInWhenUnreadable, failure, &warning))
            return run.fail(failure);
        if (!warning.isEmpty())
            run.fail(warning);
        for (const Reminder &r : session.settings->reminders())
            run.out << reminderLine(r, run.calendar) << '\n';
        run.out.flush();
        if (session.settings->reminders().isEmpty())
            run.err << "No reminders yet." << Qt::endl;
        return CliApp::Ok;
    }

    // The reminder to change is found before anything is opened for writing, so a wrong id
    // leaves a new profile without a settings file.
    QUuid target;
    if (!adding) {
        Session session;
        Failure failure;
        QString warning;
        if (!loadSettings(session, SettingsUse::Required, failure, &warning))
            return run.fail(failure);
        const QString id = positional.at(1).toUpper();
        QList<QUuid> matches;
        for (const Reminder &r : session.settings->reminders()) {
            const QString text = reminderIdText(r.id);
            if (text == id) {
                matches = { r.id };
                break;
            }
            if (id.size() >= 4 && text.startsWith(id))
                matches.append(r.id);
        }
        if (matches.isEmpty())
            return run.fail(QStringLiteral("no reminder has the id %1").arg(quoted(positional.at(1))));
        if (matches.size() > 1)
            return run.fail(
                QStringLiteral("%1 starts more than one id; give more of it").arg(quoted(positional.at(1))));
        target = matches.first();
    }

    // A change: the settings are opened for writing, as the app opens them.
    QString error;
    std::unique_ptr<SqliteKeyValueSuite> defaults
        = SqliteKeyValueSuite::open(Paths::standardSuitePath(), &error);
    if (!defaults)
        return run.fail(QStringLiteral("cannot open the settings: %1").arg(error), CliApp::Failed);
    AppSettings settings(*defaults);
    QList<Reminder> reminders = settings.reminders();
    qsizetype index = -1;
    if (adding) {
        reminders.append(added);
        index = reminders.size() - 1;
    } else {
        for (qsizetype i = 0; i < reminders.size() && index < 0; ++i) {
            if (reminders[i].id == target)
                index = i;
        }
        if (index < 0) // removed by someone else in between
            return run.fail(
                QStringLiteral("no reminder has the id %1").arg(quoted(positional.at(1))), CliApp::Failed);
    }
    const Reminder changed = reminders[index];
    if (action == QLatin1String("remove"))
        reminders.removeAt(index);
    else if (action != QLatin1String("add"))
        reminders[index].isEnabled = action == QLatin1String("enable");

    // Stored, then the pending requests made to mirror the list, as the app's setter does.
    LocalNotificationCenter notifications(Paths::notificationStorePath());
    QObject::connect(&settings, &AppSettings::remindersAssigned, &settings,
        [&] { rescheduleReminders(settings.reminders(), notifications); });
    BackupCommands::automaticBackup(run.calendar, QStringLiteral("tivanel-cli ") + run.name, run.err);
    settings.setReminders(reminders);
    if (decodeReminders(defaults->data(QStringLiteral("reminders")).value_or(QByteArray())) != reminders)
        return run.fail(QStringLiteral("could not store the reminders"), CliApp::Failed);

    ReminderAgentControl::Options options;
    options.agentProgram = ReminderAgentControl::findAgentProgram(QCoreApplication::applicationDirPath());
    options.autostartPath = Paths::reminderAutostartPath();
    options.waitForReload = true;
    ReminderAgentControl(options).remindersStored(reminders);

    if (action == QLatin1String("remove"))
        run.out << "Removed " << reminderLine(changed, run.calendar) << Qt::endl;
    else
        run.out << reminderLine(reminders[index], run.calendar) << Qt::endl;
    return CliApp::Ok;
}

// The commands, their help and the options each accepts.
struct Command {
    QLatin1StringView name;
    const char *help;
    QSet<QString> valued; // options that take a value
    QSet<QString> flags; // options that take none
    int (*run)(Invocation &);
};

const Command *findCommand(const QString &name)
{
    static const Command commands[] = {
        { QLatin1StringView("add"), addHelp,
            { QStringLiteral("--unit"), QStringLiteral("--at"), QStringLiteral("--meal"),
                QStringLiteral("--carbs"), QStringLiteral("--insulin"), QStringLiteral("--medication"),
                QStringLiteral("--notes") },
            {}, runAdd },
        { QLatin1StringView("list"), listHelp, { QStringLiteral("--days") }, {}, runList },
        { QLatin1StringView("stats"), statsHelp, { QStringLiteral("--days") }, {}, runStats },
        { QLatin1StringView("export"), exportHelp, { QStringLiteral("--days") }, { QStringLiteral("--all") },
            runExport },
        { QLatin1StringView("snapshot"), snapshotHelp, {}, {}, runSnapshot },
        { QLatin1StringView("reminders"), remindersHelp,
            { QStringLiteral("--days"), QStringLiteral("--label") }, { QStringLiteral("--off") },
            runReminders },
    };
    for (const Command &command : commands) {
        if (command.name == name)
            return &command;
    }
    return nullptr;
}

} // namespace

CliApp::CliApp(const CalendarService &calendar)
    : m_calendar(calendar)
{ }

bool CliApp::needsGui(const QList<QByteArray> &arguments)
{
    return arguments.size() >= 3 && arguments[1] == "export" && arguments[2] == "pdf";
}

int CliApp::run(const QList<QByteArray> &arguments, QTextStream &out, QTextStream &err)
{
    QList<Token> tokens;
    tokens.reserve(arguments.size());
    for (const QByteArray &argument : arguments)
        tokens.append(decodeArgument(argument));
    const QString name = tokens.value(1).text;
    const QString help = QString::fromUtf8(topHelp).replace(
        QLatin1String("%BACKUPS%"), QString::fromUtf8(BackupCommands::topHelpLines));
    if (name.isEmpty()) {
        err << help;
        return BadInput;
    }
    if (name == QLatin1String("-h") || name == QLatin1String("--help") || name == QLatin1String("help")) {
        out << help;
        return Ok;
    }
    if (BackupCommands::handles(name)) {
        QStringList rest;
        bool valid = true;
        for (const Token &token : tokens.mid(2)) {
            rest.append(token.text);
            valid = valid && token.validUtf8;
        }
        return BackupCommands::run(name, rest, valid, m_calendar, out, err);
    }
    Invocation run { m_calendar, out, err, name, {}, std::nullopt };
    const Command *command = findCommand(name);
    if (!command) {
        run.name.clear();
        return run.fail(QStringLiteral("unknown command %1 (see tivanel-cli --help)").arg(quoted(name)));
    }

    // Parse and check everything first: nothing is opened, let alone written, on bad input.
    Failure failure;
    const std::optional<Arguments> args
        = parseArguments(tokens.mid(2), command->valued, command->flags, failure);
    if (args && args->help) {
        out << command->help;
        return Ok;
    }
    if (!args)
        return run.fail(failure);
    run.args = *args;
    // The reminders' --days names weekdays, not a number of days.
    if (command->run != runReminders)
        run.days = parseDays(args->options, failure);
    if (!failure.message.isEmpty())
        return run.fail(failure);
    return command->run(run);
}
