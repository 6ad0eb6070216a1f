/*
 * Shared helpers behind every tivanel-cli command: echoing input in messages, parsing numbers,
 * local times, units and reading ids, and opening the app's settings and readings into a Session.
 * Invocation::openSession runs loadSettings and then openReadings, prints any failure through
 * Invocation::fail with the command's name as prefix, and may bring a stale widget snapshot up to
 * date; writing commands call refreshSnapshot after their change. Failures travel as a Failure
 * (message and exit code) rather than as exceptions, so a command can end with return
 * run.fail(...).
 */
#include "cli/clicommand.h"

#include "data/glucose.h"
#include "data/numbertext.h"
#include "insights/insightsengine.h"
#include "platform/calendarservice.h"
#include "platform/paths.h"
#include "widgetbridge/tivanelsnapshot.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <cmath>
#include <sys/stat.h>

namespace Cli {

// Works on code points from toUcs4, so a character outside the basic plane is tested and copied as
// one unit. Backslash and quote are escaped so the echoed text cannot close the quotes early: it's
// becomes 'it\'s'.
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
        // Characters that could move the cursor, break the line or reverse the text direction are
        // shown as hex escapes instead of being printed.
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

std::optional<double> parseNumber(const QString &text)
{
    return NumberText::parse(text);
}

std::optional<QDateTime> parseLocalTime(const QString &text, const CalendarService &calendar)
{
    // The pattern fixes only the shape; whether that month, day and hour exist is left to
    // calendar.date.
    static const QRegularExpression pattern(
        QStringLiteral("\\A(\\d{4})-(\\d{2})-(\\d{2})T(\\d{2}):(\\d{2})(?::(\\d{2}))?\\z"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    // Without seconds, group 6 captures nothing and its empty text gives toInt() 0, so ...T08:30
    // means 08:30:00.
    return calendar.date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(),
        m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
}

EntryRange entryRange(GlucoseUnit unit)
{
    // The bounds are in the unit typed and are compared before any conversion; text is the phrase
    // put into range messages.
    if (unit == GlucoseUnit::mmolL)
        return { 0.6, 33.3, "0.6 to 33.3 mmol/L" };
    return { 10, 600, "10 to 600 mg/dL" };
}

std::optional<GlucoseUnit> parseUnit(const QString &text)
{
    // Lower-casing first lets mgdL, MG/DL and mmolL all match; anything else, an empty string
    // included, gives nullopt.
    const QString t = text.toLower();
    if (t == QLatin1String("mg/dl") || t == QLatin1String("mgdl"))
        return GlucoseUnit::mgdL;
    if (t == QLatin1String("mmol/l") || t == QLatin1String("mmol") || t == QLatin1String("mmoll"))
        return GlucoseUnit::mmolL;
    return std::nullopt;
}

QString unknownUnit(const QString &text)
{
    return QStringLiteral("unknown unit %1 (use mg/dL or mmol/L)").arg(quoted(text));
}

double shownValue(double mgdl, GlucoseUnit unit)
{
    // Formats without the unit and reads the text back, so the number carries the screens'
    // rounding rather than the full stored mg/dL value.
    return formatGlucose(mgdl, unit, false).toDouble();
}

QString readingIdText(const QUuid &id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

std::optional<IdMatch> findReadings(const ReadingsModel &readings, const QString &given, Failure &failure)
{
    // Braces and case as QUuid would print them are accepted too.
    QString wanted = given.toUpper();
    if (wanted.startsWith(QLatin1Char('{')) && wanted.endsWith(QLatin1Char('}')))
        wanted = wanted.mid(1, wanted.size() - 2);
    // Prefixes shorter than this never match, so three characters name nothing even when a single
    // id starts with them.
    constexpr qsizetype shortest = 4;
    QList<QUuid> ids;
    for (const GlucoseReading &r : readings.readings()) {
        const QString text = readingIdText(r.id);
        // An exact match replaces any prefix matches gathered so far, so a full id is never
        // reported as ambiguous.
        if (text == wanted) {
            ids = { r.id };
            break;
        }
        // Readings that share one id add it once, so a shared id alone never makes a prefix
        // ambiguous.
        if (wanted.size() >= shortest && text.startsWith(wanted) && !ids.contains(r.id))
            ids.append(r.id);
    }
    if (ids.isEmpty()) {
        // The hint about length is given only for non-empty text under four characters; empty text
        // gets the plain message.
        failure.message = wanted.size() < shortest && !wanted.isEmpty()
            ? QStringLiteral("no reading has the id %1 (give at least %2 characters of it)")
                  .arg(quoted(given))
                  .arg(shortest)
            : QStringLiteral("no reading has the id %1").arg(quoted(given));
        return std::nullopt;
    }
    if (ids.size() > 1) {
        QStringList names;
        for (const QUuid &id : ids)
            names.append(readingIdText(id));
        failure.message = QStringLiteral("%1 starts more than one id; give more of it:\n  %2")
                              .arg(quoted(given), names.join(QStringLiteral("\n  ")));
        return std::nullopt;
    }
    IdMatch match { ids.first(), {} };
    // A second pass is needed because the first records ids, not readings, and may stop early at
    // an exact match: here every reading with the chosen id is gathered, in the model's order.
    for (const GlucoseReading &r : readings.readings()) {
        if (r.id == match.id)
            match.readings.append(r);
    }
    return match;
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

bool loadSettings(Session &s, SettingsUse use, Failure &failure, QString *warning)
{
    const QString path = Paths::standardSuitePath();
    struct stat st {
    };
    QString error;
    // Only a path that lstat reports as missing (ENOENT) counts as a fresh profile with built-in
    // settings; any other lstat error falls through to the read-only open, which reports it. lstat
    // does not follow a symbolic link, so a dangling link is opened rather than treated as
    // missing.
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0 && errno == ENOENT)
        s.defaults = std::make_unique<InMemoryKeyValueSuite>();
    else
        s.defaults = SqliteKeyValueSuite::openReadOnly(path, &error);
    if (!s.defaults) {
        // Writing commands stop with exit status 1; reading commands get a warning and empty
        // in-memory settings instead. warning is written only on this path, so callers passing
        // SettingsUse::Required may pass nullptr.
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
    // Two distinct failures, both exit status 1: the store cannot be opened (the reason comes back
    // in error), or it opens but the model cannot load (the store's lastError says why).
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

std::pair<QByteArray, bool> refreshSnapshot(const Session &s, const CalendarService &calendar)
{
    std::unique_ptr<SqliteKeyValueSuite> group
        = SqliteKeyValueSuite::openSuite(QString::fromLatin1(Paths::appGroupSuiteName));
    // The snapshot is computed and its JSON returned even when the app-group suite does not open;
    // stored is then false, and the widget reload is requested either way.
    const TivanelSnapshot snapshot = computeSnapshot(*s.store, SnapshotInputs::of(*s.settings, calendar));
    const bool stored = group && snapshot.save(*group);
    MarkerWidgetReloader().reloadAllTimelines();
    return { snapshot.toJson(), stored };
}

// A run killed after its reading was committed and before the snapshot was written leaves the
// widget behind, as do a day gone by and other settings: every command that reads the readings
// has it computed again (and the widget asked to reload) when the snapshot stored is not the one
// of the store's change count, these settings and this day.
void catchUpSnapshot(const Session &s, const CalendarService &calendar)
{
    MarkerWidgetReloader reloader;
    catchUpWidgetSnapshot(*s.store, SnapshotInputs::of(*s.settings, calendar),
        Paths::suitePath(QString::fromLatin1(Paths::appGroupSuiteName)), reloader);
}

std::span<const GlucoseReading> window(
    const Session &s, std::optional<int> days, const CalendarService &calendar)
{
    const std::span<const GlucoseReading> all = s.readings->readings();
    // days is unset when --days was not given, and then every reading is returned.
    return days ? readingsOfLastDays(all, *days, calendar) : all;
}

QString listLine(const GlucoseReading &r, const AppSettings &settings, const SkeletonFormatter &dates)
{
    const GlucoseUnit unit = settings.unit();
    // Parts are joined with two spaces: date, value with its unit, and the status against the
    // settings' target range, followed only by the details the reading has.
    QStringList parts { dates.format(r.date), formatGlucose(r.valueMgdl, unit, true),
        label(r.status(settings.targetLow(), settings.targetHigh())) };
    if (const auto meal = r.mealContext())
        parts.append(label(*meal));
    // Carbs and insulin appear only when finite; medication and notes only when non-empty, and
    // through oneLine so each reading keeps to one line.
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

int Invocation::fail(const Failure &failure) const
{
    // Prints "tivanel-cli add: message", or "tivanel-cli: message" when name was cleared for an
    // unknown command; Qt::endl flushes err.
    err << "tivanel-cli" << (name.isEmpty() ? QString() : QLatin1Char(' ') + name) << ": " << failure.message
        << Qt::endl;
    return failure.code;
}

std::optional<QString> Invocation::strayArgument() const
{
    // Only the first extra argument is named.
    if (args.positional.isEmpty())
        return std::nullopt;
    return QStringLiteral("unexpected argument %1").arg(quoted(args.positional.first()));
}

std::optional<Session> Invocation::openSession(SettingsUse use, bool catchUp) const
{
    Session s;
    Failure failure;
    QString warning;
    // Settings come before readings, and the readings are not opened at all when the settings
    // fail; either failure is printed here, so the caller only has to return CliApp::Failed.
    if (!loadSettings(s, use, failure, &warning) || !openReadings(s, failure)) {
        fail(failure);
        return std::nullopt;
    }
    if (catchUp && warning.isEmpty()) // never from settings put in for unreadable ones
        catchUpSnapshot(s, calendar);
    // The warning goes through fail only for its prefix: its exit code is discarded and the
    // command carries on.
    if (!warning.isEmpty())
        fail(warning);
    return s;
}

} // namespace Cli
