#include "platform/calendarservice.h"

#include <QHash>
#include <QMutex>
#include <algorithm>
#include <unicode/calendar.h>
#include <unicode/dtfmtsym.h>
#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/reldatefmt.h>
#include <unicode/simpletz.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <utility>

namespace {

QString fromUnicode(const icu::UnicodeString &text)
{
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

icu::UnicodeString toUnicode(const QString &text)
{
    return icu::UnicodeString(reinterpret_cast<const char16_t *>(text.utf16()), int32_t(text.size()));
}

// ICU's zone for a Qt zone. IANA ids map one to one; a fixed-offset zone that ICU does not
// know by name becomes a SimpleTimeZone with that offset.
icu::TimeZone *icuZone(const QTimeZone &zone)
{
    if (!zone.isValid())
        return icu::TimeZone::createTimeZone(icu::UnicodeString(u"UTC"));
    const QByteArray id = zone.id();
    icu::TimeZone *tz = icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(id.toStdString()));
    if (*tz == icu::TimeZone::getUnknown()) {
        delete tz;
        const int offsetMs = zone.standardTimeOffset(QDateTime::currentDateTimeUtc()) * 1000;
        tz = new icu::SimpleTimeZone(offsetMs, icu::UnicodeString::fromUTF8(id.toStdString()));
    }
    return tz;
}

icu::Locale icuLocale(const QString &name)
{
    return icu::Locale::createCanonical(name.toUtf8().constData());
}

// POSIX locale names ("de_DE.UTF-8", "sr_RS@latin") to ICU's form; the C locale means en_US.
QString icuLocaleName(QString posix)
{
    const auto cut = std::find_if(
        posix.cbegin(), posix.cend(), [](QChar c) { return c == QLatin1Char('.') || c == QLatin1Char('@'); });
    posix.truncate(cut - posix.cbegin());
    if (posix.isEmpty() || posix == QLatin1String("C") || posix == QLatin1String("POSIX"))
        return QStringLiteral("en_US");
    return posix;
}

// The pattern ICU finds best for a skeleton in a locale, worked out once per process: creating the
// pattern generator loads the locale's date-format data, the dearest step in building a formatter,
// and every screen builds formatters for the same few skeletons. Any thread may ask.
icu::UnicodeString bestPattern(const QString &skeleton, const QString &localeName, const icu::Locale &locale)
{
    static QMutex mutex;
    static QHash<QString, icu::UnicodeString> patterns; // by locale and skeleton
    const QString key = localeName + QLatin1Char('\n') + skeleton;
    {
        const QMutexLocker lock(&mutex);
        if (const auto found = patterns.constFind(key); found != patterns.cend())
            return *found;
    }
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    icu::UnicodeString pattern;
    if (U_SUCCESS(status))
        pattern = generator->getBestPattern(toUnicode(skeleton), status);
    if (U_FAILURE(status)) {
        // Fall back to the skeleton itself: still a valid pattern for ICU, if not a pretty one.
        pattern = toUnicode(skeleton);
    }
    const QMutexLocker lock(&mutex);
    patterns.insert(key, pattern);
    return pattern;
}

} // namespace

struct SkeletonFormatter::Impl {
    std::unique_ptr<icu::SimpleDateFormat> format;
    QString pattern;
};

SkeletonFormatter::SkeletonFormatter(
    const QString &skeleton, const QString &localeName, const QTimeZone &zone)
    : d(std::make_unique<Impl>())
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icuLocale(localeName);
    const icu::UnicodeString pattern = bestPattern(skeleton, localeName, locale);
    d->pattern = fromUnicode(pattern);
    auto format = std::make_unique<icu::SimpleDateFormat>(pattern, locale, status);
    if (U_SUCCESS(status)) {
        format->adoptTimeZone(icuZone(zone));
        d->format = std::move(format);
    }
}

SkeletonFormatter::~SkeletonFormatter() = default;
SkeletonFormatter::SkeletonFormatter(SkeletonFormatter &&) noexcept = default;
SkeletonFormatter &SkeletonFormatter::operator=(SkeletonFormatter &&) noexcept = default;

QString SkeletonFormatter::format(const QDateTime &when) const
{
    if (!d || !d->format || !when.isValid())
        return {};
    icu::UnicodeString out;
    d->format->format(UDate(when.toMSecsSinceEpoch()), out);
    return fromUnicode(out);
}

QString SkeletonFormatter::pattern() const
{
    return d ? d->pattern : QString();
}

struct RelativeTimeFormatter::Impl {
    std::unique_ptr<icu::RelativeDateTimeFormatter> format;
    std::unique_ptr<icu::Calendar> calendar; // moved along by every difference taken
};

RelativeTimeFormatter::RelativeTimeFormatter(const QString &localeName, const QTimeZone &zone)
    : d(std::make_unique<Impl>())
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icuLocale(localeName);
    auto format = std::make_unique<icu::RelativeDateTimeFormatter>(
        locale, nullptr, UDAT_STYLE_LONG, UDISPCTX_CAPITALIZATION_NONE, status);
    if (U_FAILURE(status))
        return;
    std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(icuZone(zone), locale, status));
    if (U_FAILURE(status) || !calendar)
        return;
    d->format = std::move(format);
    d->calendar = std::move(calendar);
}

RelativeTimeFormatter::~RelativeTimeFormatter() = default;
RelativeTimeFormatter::RelativeTimeFormatter(RelativeTimeFormatter &&) noexcept = default;
RelativeTimeFormatter &RelativeTimeFormatter::operator=(RelativeTimeFormatter &&) noexcept = default;

QString RelativeTimeFormatter::format(const QDateTime &when, const QDateTime &relativeTo) const
{
    if (!d || !d->format || !when.isValid() || !relativeTo.isValid())
        return {};
    // Whole units from `when` up to `relativeTo`, largest first, each difference moving the
    // calendar on (so 1 day and 3 hours is one day); the first that is not zero names the gap.
    static constexpr std::pair<UCalendarDateFields, URelativeDateTimeUnit> units[] = {
        { UCAL_YEAR, UDAT_REL_UNIT_YEAR },
        { UCAL_MONTH, UDAT_REL_UNIT_MONTH },
        { UCAL_WEEK_OF_YEAR, UDAT_REL_UNIT_WEEK },
        { UCAL_DATE, UDAT_REL_UNIT_DAY },
        { UCAL_HOUR_OF_DAY, UDAT_REL_UNIT_HOUR },
        { UCAL_MINUTE, UDAT_REL_UNIT_MINUTE },
        { UCAL_SECOND, UDAT_REL_UNIT_SECOND },
    };
    UErrorCode status = U_ZERO_ERROR;
    d->calendar->setTime(UDate(when.toMSecsSinceEpoch()), status);
    const UDate target = UDate(relativeTo.toMSecsSinceEpoch());
    double offset = 0;
    URelativeDateTimeUnit unit = UDAT_REL_UNIT_SECOND;
    for (const auto &[field, relativeUnit] : units) {
        const int32_t difference = d->calendar->fieldDifference(target, field, status);
        if (U_FAILURE(status))
            return {};
        if (difference != 0) {
            // The difference runs from `when` to `relativeTo`; the text speaks from now.
            offset = -double(difference);
            unit = relativeUnit;
            break;
        }
    }
    icu::UnicodeString out;
    d->format->format(offset, unit, out, status);
    return U_SUCCESS(status) ? fromUnicode(out) : QString();
}

QString RelativeTimeFormatter::dayName(int days) const
{
    if (!d || !d->format)
        return {};
    UDateDirection direction = UDAT_DIRECTION_PLAIN;
    UDateAbsoluteUnit unit = UDAT_ABSOLUTE_DAY;
    switch (days) {
    case 0:
        direction = UDAT_DIRECTION_THIS;
        break;
    case -1:
        direction = UDAT_DIRECTION_LAST;
        break;
    case 1:
        direction = UDAT_DIRECTION_NEXT;
        break;
    default:
        return {};
    }
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString out;
    d->format->format(direction, unit, out, status);
    return U_SUCCESS(status) ? fromUnicode(out) : QString();
}

QDateTime CalendarService::toLocal(const QDateTime &when) const
{
    return when.toTimeZone(timeZone());
}

QDateTime CalendarService::startOfDay(const QDateTime &when) const
{
    return toLocal(when).date().startOfDay(timeZone());
}

QDateTime CalendarService::addDays(const QDateTime &when, int days) const
{
    if (!when.isValid())
        return {};
    const QDateTime local = toLocal(when);
    const QTimeZone zone = timeZone();
    // The target's date and clock time written as if they were UTC: a local time minus an
    // offset in force at the result is the instant.
    const qint64 wall
        = QDateTime(local.date().addDays(days), local.time(), QTimeZone::utc()).toMSecsSinceEpoch();
    const auto at = [&](int offsetSeconds) {
        return QDateTime::fromMSecsSinceEpoch(wall - qint64(offsetSeconds) * 1000, zone);
    };
    const auto fits = [&](int offsetSeconds) { return at(offsetSeconds).offsetFromUtc() == offsetSeconds; };

    // Keeping the offset of `when` settles an ordinary day and picks the same side of a repeated
    // hour. Otherwise the offsets in force a day before and a day after decide: one of them fits
    // unless the clock time was skipped.
    if (fits(local.offsetFromUtc()))
        return at(local.offsetFromUtc());
    constexpr qint64 dayMs = 24 * 3600 * 1000;
    const int before = zone.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(wall - dayMs, QTimeZone::utc()));
    const int after = zone.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(wall + dayMs, QTimeZone::utc()));
    if (fits(after))
        return at(after);
    if (fits(before))
        return at(before);
    // Inside a gap: read with the offset from before the change, the clock time lands as far
    // past the gap's start as it was meant to, so it moves forward by the gap's length.
    return at(before);
}

QDateTime CalendarService::addMinutes(const QDateTime &when, qint64 minutes) const
{
    return toLocal(when).addSecs(minutes * 60);
}

int CalendarService::hour(const QDateTime &when) const
{
    return toLocal(when).time().hour();
}

int CalendarService::weekday(const QDateTime &when) const
{
    // Qt counts Monday = 1 ... Sunday = 7.
    return toLocal(when).date().dayOfWeek() % 7 + 1;
}

bool CalendarService::isDateInToday(const QDateTime &when) const
{
    return isSameDay(when, now());
}

bool CalendarService::isSameDay(const QDateTime &a, const QDateTime &b) const
{
    return a.isValid() && b.isValid() && toLocal(a).date() == toLocal(b).date();
}

std::optional<QDateTime> CalendarService::date(
    int year, int month, int day, int hour, int minute, int second) const
{
    const QDate d(year, month, day);
    const QTime t(hour, minute, second);
    if (!d.isValid() || !t.isValid())
        return std::nullopt;
    const QDateTime result(d, t, timeZone());
    // A time inside a daylight-saving gap does not exist; Qt moves it, we refuse it.
    if (!result.isValid() || result.date() != d || result.time() != t)
        return std::nullopt;
    return result;
}

std::optional<QDateTime> CalendarService::todayAt(int hour, int minute) const
{
    const QDate today = toLocal(now()).date();
    return date(today.year(), today.month(), today.day(), hour, minute);
}

SkeletonFormatter CalendarService::formatter(const QString &skeleton) const
{
    return SkeletonFormatter(skeleton, localeName(), timeZone());
}

QString CalendarService::format(const QDateTime &when, const QString &skeleton) const
{
    return formatter(skeleton).format(when);
}

RelativeTimeFormatter CalendarService::relativeTimeFormatter() const
{
    return RelativeTimeFormatter(localeName(), timeZone());
}

QStringList CalendarService::shortWeekdaySymbols() const
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::DateFormatSymbols symbols(icuLocale(localeName()), status);
    QStringList result;
    if (U_FAILURE(status))
        return result;
    int32_t count = 0;
    // ABBREVIATED is "Sun"; ICU's SHORT width is the two-letter "Su".
    const icu::UnicodeString *names
        = symbols.getWeekdays(count, icu::DateFormatSymbols::FORMAT, icu::DateFormatSymbols::ABBREVIATED);
    // Index 0 is unused; 1 is Sunday, as in UCAL_SUNDAY.
    for (int32_t i = 1; i < count && i <= 7; ++i)
        result.append(fromUnicode(names[i]));
    return result;
}

int CalendarService::firstWeekday() const
{
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(
        icu::TimeZone::createTimeZone(icu::UnicodeString(u"UTC")), icuLocale(localeName()), status));
    if (U_FAILURE(status) || !calendar)
        return 1;
    const UCalendarDaysOfWeek first = calendar->getFirstDayOfWeek(status);
    return U_SUCCESS(status) ? int(first) : 1;
}

ClockWheels CalendarService::clockWheels() const
{
    // The hour field of the locale's own clock pattern ("h a", "HH:mm", "H時") decides the hour
    // cycle and the padding; quoted literals are skipped.
    const QString clock = formatter(QStringLiteral("j")).pattern();
    QString hourField;
    bool quoted = false;
    for (qsizetype i = 0; i < clock.size(); ++i) {
        const QChar c = clock.at(i);
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        else if (!quoted && QStringView(u"hHkK").contains(c)) {
            while (i < clock.size() && clock.at(i) == c)
                hourField += clock.at(i++);
            break;
        }
    }
    if (hourField.isEmpty())
        hourField = QStringLiteral("HH");

    ClockWheels wheels;
    wheels.twelveHour = hourField.front() == QLatin1Char('h') || hourField.front() == QLatin1Char('K');
    const icu::Locale locale = icuLocale(localeName());
    // Each text comes from formatting one instant of a UTC day with a one-field pattern.
    const auto texts = [&](const QString &pattern, int count, qint64 stepMs, qint64 firstMs = 0) {
        QStringList out;
        UErrorCode status = U_ZERO_ERROR;
        icu::SimpleDateFormat format(toUnicode(pattern), locale, status);
        if (U_FAILURE(status))
            return out;
        format.adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString(u"UTC")));
        for (int i = 0; i < count; ++i) {
            icu::UnicodeString text;
            format.format(UDate(firstMs + i * stepMs), text);
            out.append(fromUnicode(text));
        }
        return out;
    };
    constexpr qint64 minuteMs = 60 * 1000;
    constexpr qint64 hourMs = 60 * minuteMs;
    wheels.hours = texts(hourField, wheels.twelveHour ? 12 : 24, hourMs);
    wheels.minutes = texts(QStringLiteral("mm"), 60, minuteMs);
    if (wheels.twelveHour)
        wheels.periods = texts(QStringLiteral("a"), 2, 12 * hourMs);
    return wheels;
}

SystemCalendar::SystemCalendar()
    : m_zone(QTimeZone::systemTimeZone())
{
    QString posix;
    for (const char *name : { "LC_ALL", "LC_TIME", "LANG" }) {
        posix = qEnvironmentVariable(name);
        if (!posix.isEmpty())
            break;
    }
    m_locale = icuLocaleName(posix);
}

QDateTime SystemCalendar::now() const
{
    return QDateTime::currentDateTimeUtc().toTimeZone(m_zone);
}

QTimeZone SystemCalendar::timeZone() const
{
    return m_zone;
}

QString SystemCalendar::localeName() const
{
    return m_locale;
}

void SystemCalendar::systemTimeZoneChanged(const QByteArray &ianaId)
{
    // A zone given to the process through TZ stays its zone, as it would for the C library.
    const QByteArray tz = qgetenv("TZ");
    if (!tz.isEmpty() && tz != ":/etc/localtime")
        return;
    const QTimeZone named = ianaId.isEmpty() ? QTimeZone() : QTimeZone(ianaId);
    m_zone = named.isValid() ? named : QTimeZone::systemTimeZone();
}
