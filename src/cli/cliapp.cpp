#include "cli/cliapp.h"

#include "data/appsettings.h"
#include "data/glucose.h"
#include "data/numbertext.h"
#include "data/readingsmodel.h"
#include "data/readingstore.h"
#include "insights/insightsengine.h"
#include "platform/calendarservice.h"
#include "platform/keyvaluesuite.h"
#include "platform/notificationcenter.h"
#include "platform/paths.h"
#include "reports/csvexport.h"
#include "reports/reportdocument.h"
#include "widgetbridge/tivanelsnapshot.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <charconv>
#include <cmath>
#include <memory>
#include <optional>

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

Run 'tivanel-cli COMMAND --help' for the options of a command.
)";

const char addHelp[] = R"(Usage: tivanel-cli add VALUE [OPTIONS]

Logs a reading and refreshes the widget snapshot, as the app does after a save.
VALUE is a number above 0 in --unit, by default the unit of the settings.

Options:
  --unit mgdL|mmolL             the unit of VALUE
  --at YYYY-MM-DDTHH:MM[:SS]    local time the reading was taken (default: now)
  --meal CONTEXT                fasting, beforeMeal, afterMeal, bedtime, exercise or other
  --carbs G                     carbohydrates in grams
  --insulin U                   insulin in units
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

Prints the figures the app shows: readings, average, time in range, lows, highs, the parts of
the day and the meal impact, formatted as the app formats them.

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

// Thrown-free error reporting: a message and the exit code it ends with.
struct Failure {
    QString message;
    int code = CliApp::BadInput;
};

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

std::optional<Arguments> parseArguments(
    const QStringList &tokens, const QSet<QString> &valued, const QSet<QString> &flags, Failure &failure)
{
    Arguments args;
    bool onlyPositional = false;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const QString &token = tokens[i];
        if (onlyPositional || !looksLikeOption(token)) {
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
            failure.message = QStringLiteral("unknown option %1").arg(name);
            return std::nullopt;
        }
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
            args.options.insert(name, token.mid(eq + 1));
        } else if (i + 1 < tokens.size()) {
            args.options.insert(name, tokens[++i]);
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
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    const int days = digits.match(*it).hasMatch() ? it->toInt() : 0;
    if (days < 1 || days > maxDays)
        failure.message
            = QStringLiteral("--days needs a whole number from 1 to %1, not '%2'").arg(maxDays).arg(*it);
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

// The files the app uses, opened the way the app opens them.
struct Session {
    std::unique_ptr<SqliteKeyValueSuite> defaults;
    std::unique_ptr<LocalNotificationCenter> notifications;
    std::unique_ptr<AppSettings> settings;
    std::unique_ptr<ReadingStore> store;
    std::unique_ptr<ReadingsModel> readings;
};

std::optional<Session> openSession(Failure &failure)
{
    Session s;
    QString error;
    s.defaults = SqliteKeyValueSuite::openStandard(&error);
    if (!s.defaults) {
        failure = { QStringLiteral("cannot open the settings: %1").arg(error), CliApp::Failed };
        return std::nullopt;
    }
    s.notifications = std::make_unique<LocalNotificationCenter>(Paths::notificationStorePath());
    s.settings = std::make_unique<AppSettings>(*s.defaults, *s.notifications);
    s.store = ReadingStore::open(Paths::readingStorePath(), &error);
    if (!s.store) {
        failure = { QStringLiteral("cannot open the readings: %1").arg(error), CliApp::Failed };
        return std::nullopt;
    }
    s.readings = std::make_unique<ReadingsModel>(*s.store);
    if (s.readings->loadFailed()) {
        failure
            = { QStringLiteral("cannot read the readings: %1").arg(s.store->lastError()), CliApp::Failed };
        return std::nullopt;
    }
    return s;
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

} // namespace

CliApp::CliApp(const CalendarService &calendar)
    : m_calendar(calendar)
{ }

bool CliApp::needsGui(const QStringList &arguments)
{
    return arguments.size() >= 3 && arguments[1] == QLatin1String("export")
        && arguments[2] == QLatin1String("pdf");
}

int CliApp::run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    const QString command = arguments.value(1);
    QStringList rest = arguments.mid(2);
    Failure failure;
    QString commandName = command;

    const auto fail = [&]() {
        err << "tivanel-cli" << (commandName.isEmpty() ? QString() : QLatin1Char(' ') + commandName) << ": "
            << failure.message << Qt::endl;
        return failure.code;
    };

    if (command.isEmpty()) {
        err << topHelp;
        return BadInput;
    }
    if (command == QLatin1String("-h") || command == QLatin1String("--help")
        || command == QLatin1String("help")) {
        out << topHelp;
        return Ok;
    }

    // Parse and check everything first: nothing is opened, let alone written, on bad input.
    const char *help = nullptr;
    QSet<QString> valued;
    QSet<QString> flags;
    if (command == QLatin1String("add")) {
        help = addHelp;
        valued = { QStringLiteral("--unit"), QStringLiteral("--at"), QStringLiteral("--meal"),
            QStringLiteral("--carbs"), QStringLiteral("--insulin"), QStringLiteral("--medication"),
            QStringLiteral("--notes") };
    } else if (command == QLatin1String("list") || command == QLatin1String("stats")) {
        help = command == QLatin1String("list") ? listHelp : statsHelp;
        valued = { QStringLiteral("--days") };
    } else if (command == QLatin1String("export")) {
        help = exportHelp;
        valued = { QStringLiteral("--days") };
        flags = { QStringLiteral("--all") };
    } else if (command == QLatin1String("snapshot")) {
        help = snapshotHelp;
    } else {
        commandName.clear();
        failure.message = QStringLiteral("unknown command '%1' (see tivanel-cli --help)").arg(command);
        return fail();
    }

    const std::optional<Arguments> args = parseArguments(rest, valued, flags, failure);
    if (args && args->help) {
        out << help;
        return Ok;
    }
    if (!args)
        return fail();
    const std::optional<int> days = parseDays(args->options, failure);
    if (!failure.message.isEmpty())
        return fail();

    if (command == QLatin1String("add")) {
        if (args->positional.size() != 1) {
            failure.message = args->positional.isEmpty()
                ? QStringLiteral("needs the reading's VALUE")
                : QStringLiteral("takes one VALUE, got '%1'").arg(args->positional.join(QLatin1Char(' ')));
            return fail();
        }
        const std::optional<double> value = parseNumber(args->positional[0]);
        if (!value || *value <= 0) {
            failure.message
                = QStringLiteral("VALUE must be a number above 0, not '%1'").arg(args->positional[0]);
            return fail();
        }
        std::optional<GlucoseUnit> unit;
        if (args->options.contains(QStringLiteral("--unit"))) {
            unit = glucoseUnitFromRaw(args->options.value(QStringLiteral("--unit")));
            if (!unit) {
                failure.message = QStringLiteral("unknown unit '%1' (use mgdL or mmolL)")
                                      .arg(args->options.value(QStringLiteral("--unit")));
                return fail();
            }
        }
        QDateTime date = m_calendar.now();
        if (args->options.contains(QStringLiteral("--at"))) {
            const QString at = args->options.value(QStringLiteral("--at"));
            static const QRegularExpression pattern(
                QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})T(\\d{2}):(\\d{2})(?::(\\d{2}))?$"));
            const QRegularExpressionMatch m = pattern.match(at);
            const std::optional<QDateTime> parsed = m.hasMatch()
                ? m_calendar.date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(),
                    m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt())
                : std::nullopt;
            if (!parsed) {
                failure.message
                    = QStringLiteral("--at needs an existing local time as YYYY-MM-DDTHH:MM[:SS], not '%1'")
                          .arg(at);
                return fail();
            }
            date = *parsed;
        }
        GlucoseReading reading;
        reading.id = QUuid::createUuid();
        reading.date = date.toUTC();
        if (args->options.contains(QStringLiteral("--meal"))) {
            const QString raw = args->options.value(QStringLiteral("--meal"));
            if (!mealContextFromRaw(raw)) {
                failure.message
                    = QStringLiteral("unknown meal '%1' (use fasting, beforeMeal, afterMeal, bedtime, "
                                     "exercise or other)")
                          .arg(raw);
                return fail();
            }
            reading.mealContextRaw = raw;
        }
        for (const auto &[name, field] : { std::pair { QStringLiteral("--carbs"), &reading.carbs },
                 std::pair { QStringLiteral("--insulin"), &reading.insulin } }) {
            if (!args->options.contains(name))
                continue;
            *field = parseNumber(args->options.value(name));
            if (!*field) {
                failure.message
                    = QStringLiteral("%1 needs a number, not '%2'").arg(name, args->options.value(name));
                return fail();
            }
        }
        // Empty text is no text, as in the log sheet.
        if (const QString m = args->options.value(QStringLiteral("--medication")); !m.isEmpty())
            reading.medication = m;
        if (const QString n = args->options.value(QStringLiteral("--notes")); !n.isEmpty())
            reading.notes = n;

        std::optional<Session> session = openSession(failure);
        if (!session)
            return fail();
        reading.valueMgdl = toMgdl(unit.value_or(session->settings->unit()), *value);
        if (!session->readings->insert(reading)) {
            failure = { QStringLiteral("could not save the reading: %1").arg(session->store->lastError()),
                Failed };
            return fail();
        }
        const auto [json, stored] = refreshSnapshot(*session, m_calendar);
        Q_UNUSED(json);
        out << "Saved "
            << listLine(reading, *session->settings, m_calendar.formatter(QStringLiteral("yMMMdjm")))
            << Qt::endl;
        if (!stored)
            err << "tivanel-cli add: the reading is saved, but the widget snapshot could not be stored"
                << Qt::endl;
        return Ok;
    }

    if (!args->positional.isEmpty() && command != QLatin1String("export")) {
        failure.message = QStringLiteral("unexpected argument '%1'").arg(args->positional.first());
        return fail();
    }

    if (command == QLatin1String("export")) {
        const QString kind = args->positional.value(0);
        const bool all = args->options.contains(QStringLiteral("--all"));
        if (args->positional.size() != 1 || (kind != QLatin1String("csv") && kind != QLatin1String("pdf"))) {
            failure.message = QStringLiteral("needs csv or pdf (see tivanel-cli export --help)");
            return fail();
        }
        commandName = QStringLiteral("export ") + kind;
        if (kind == QLatin1String("csv") && days.has_value() == all) {
            failure.message = QStringLiteral("needs exactly one of --days N and --all");
            return fail();
        }
        if (kind == QLatin1String("pdf") && (!days || all)) {
            failure.message
                = all ? QStringLiteral("takes --days N, not --all") : QStringLiteral("needs --days N");
            return fail();
        }
        std::optional<Session> session = openSession(failure);
        if (!session)
            return fail();
        const AppSettings &settings = *session->settings;
        bool written = false;
        QString path;
        if (kind == QLatin1String("pdf"))
            path = exportPDF(reportSelection(session->readings->readings(), *days, m_calendar), *days,
                settings, m_calendar, &written);
        else if (all)
            path = exportAllCSV(session->readings->readings(), settings.unit(), m_calendar, &written);
        else
            path = exportCSV(reportSelection(session->readings->readings(), *days, m_calendar),
                settings.unit(), m_calendar, &written);
        if (!written) {
            failure = { QStringLiteral("could not write %1").arg(path), Failed };
            return fail();
        }
        out << path << Qt::endl;
        return Ok;
    }

    std::optional<Session> session = openSession(failure);
    if (!session)
        return fail();
    const AppSettings &settings = *session->settings;
    const GlucoseUnit unit = settings.unit();

    if (command == QLatin1String("list")) {
        const std::span<const GlucoseReading> readings = window(*session, days, m_calendar);
        const SkeletonFormatter dates = m_calendar.formatter(QStringLiteral("yMMMdjm"));
        for (const GlucoseReading &r : readings)
            out << listLine(r, settings, dates) << '\n';
        out.flush();
        if (readings.empty())
            err << (days ? QStringLiteral("No readings in the last %1 days.").arg(*days)
                         : QStringLiteral("No readings yet."))
                << Qt::endl;
        return Ok;
    }

    if (command == QLatin1String("stats")) {
        const InsightsEngine engine(
            window(*session, days, m_calendar), settings.targetLow(), settings.targetHigh(), m_calendar);
        const auto row = [&out](const QString &name, const QString &value) {
            out << name.leftJustified(16) << value << '\n';
        };
        out << (days ? QStringLiteral("Last %1 days").arg(*days) : QStringLiteral("All readings")) << '\n';
        row(QStringLiteral("Readings"), QString::number(engine.count()));
        const std::optional<double> average = engine.average();
        row(QStringLiteral("Average"), average ? formatGlucose(*average, unit, true) : QStringLiteral("—"));
        const InsightsEngine::TimeInRange tir = engine.timeInRange();
        row(QStringLiteral("Time in range"),
            QStringLiteral("%1%   (Low %2% · High %3%)")
                .arg(InsightsEngine::percent(tir.inRange))
                .arg(InsightsEngine::percent(tir.low))
                .arg(InsightsEngine::percent(tir.high)));
        row(QStringLiteral("Lows"), QString::number(engine.lowCount()));
        row(QStringLiteral("Highs"), QString::number(engine.highCount()));
        for (const InsightsEngine::DayPart &part : engine.dayParts())
            row(part.name, part.average ? formatGlucose(*part.average, unit, false) : QStringLiteral("—"));
        const auto steadiest = engine.steadiestPart();
        const auto mostOut = engine.mostOutOfRangePart();
        if (steadiest && mostOut && steadiest->name != mostOut->name)
            out << QStringLiteral("Steadiest in the %1; most out-of-range in the %2.")
                       .arg(steadiest->name.toLower(), mostOut->name.toLower())
                << '\n';
        const std::optional<double> spike = engine.mealSpike();
        row(QStringLiteral("Meal impact"),
            spike ? (*spike >= 0 ? QStringLiteral("+") : QString())
                    + formatGlucose(std::abs(*spike), unit, true)
                  : QStringLiteral(
                      "Tag readings as “Before meal” and “After meal” to see your typical spike."));
        out.flush();
        return Ok;
    }

    // snapshot
    const auto [json, stored] = refreshSnapshot(*session, m_calendar);
    out << QString::fromUtf8(json) << Qt::endl;
    if (!stored) {
        failure = { QStringLiteral("could not store the snapshot in the app-group suite"), Failed };
        return fail();
    }
    return Ok;
}
