/*
 * Converts reminders to and from their stored JSON and formats their time and days for display.
 * decodeReminders parses one array and passes each element to decodeOne, which checks every field
 * through integral() and uuid(). The first bad element rejects the whole list. encodeReminders
 * writes the same six keys with the weekdays sorted. timeText and daysText take the locale and the
 * weekday names from the CalendarService.
 */
#include "reminders/reminder.h"

#include "platform/calendarservice.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The catalogues' context for this file's texts.
struct ReminderTexts {
    Q_DECLARE_TR_FUNCTIONS(Reminder)
};

// JSON numbers are doubles; an int field takes only an integral value that fits.
std::optional<int> integral(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // The range is checked on the double before the cast, because converting an out-of-range
    // double to int is undefined. So 2.5 and 3e9 are refused, while 7.0 becomes 7.
    if (!std::isfinite(number) || std::trunc(number) != number || number < std::numeric_limits<int>::min()
        || number > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(number);
}

std::optional<QUuid> uuid(const QJsonValue &value)
{
    if (!value.isString())
        return std::nullopt;
    const QString text = value.toString();
    // Only the plain 36-character form; QUuid would also take braces.
    if (text.size() != 36)
        return std::nullopt;
    const QUuid id = QUuid::fromString(text);
    if (id.isNull() && text != QLatin1String("00000000-0000-0000-0000-000000000000"))
        return std::nullopt;
    return id;
}

std::optional<Reminder> decodeOne(const QJsonValue &element)
{
    if (!element.isObject())
        return std::nullopt;
    const QJsonObject object = element.toObject();
    Reminder reminder;
    const std::optional<QUuid> id = uuid(object.value(QLatin1String("id")));
    const std::optional<int> hour = integral(object.value(QLatin1String("hour")));
    const std::optional<int> minute = integral(object.value(QLatin1String("minute")));
    const QJsonValue weekdays = object.value(QLatin1String("weekdays"));
    const QJsonValue isEnabled = object.value(QLatin1String("isEnabled"));
    const QJsonValue label = object.value(QLatin1String("label"));
    // A missing key yields an undefined QJsonValue, which fails these type tests just as a wrong
    // type does.
    if (!id || !hour || !minute || !weekdays.isArray() || !isEnabled.isBool() || !label.isString())
        return std::nullopt;
    // A time of day that does not exist would be listed at some other time and never delivered.
    if (*hour < 0 || *hour > 23 || *minute < 0 || *minute > 59)
        return std::nullopt;
    reminder.id = *id;
    reminder.hour = *hour;
    reminder.minute = *minute;
    // Weekday numbers are only checked for being integral here, not for lying between 1 and 7.
    // Duplicates collapse in the set, and daysText later skips out-of-range numbers.
    for (const QJsonValue &day : weekdays.toArray()) {
        const std::optional<int> d = integral(day);
        if (!d)
            return std::nullopt;
        reminder.weekdays.insert(*d);
    }
    reminder.isEnabled = isEnabled.toBool();
    reminder.label = label.toString();
    return reminder;
}

} // namespace

Reminder Reminder::makeNew()
{
    Reminder reminder;
    reminder.id = QUuid::createUuid();
    reminder.hour = 8;
    reminder.minute = 0;
    reminder.isEnabled = true;
    reminder.label = ReminderTexts::tr("Glucose check");
    return reminder;
}

QString reminderIdText(const QUuid &id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

QByteArray encodeReminders(const QList<Reminder> &reminders)
{
    QJsonArray list;
    for (const Reminder &reminder : reminders) {
        // QSet iteration order is unspecified, so sorting makes the same reminders always encode
        // to the same bytes.
        QList<int> days(reminder.weekdays.cbegin(), reminder.weekdays.cend());
        std::sort(days.begin(), days.end());
        QJsonArray weekdays;
        for (int day : days)
            weekdays.append(day);
        list.append(QJsonObject {
            { QStringLiteral("id"), reminderIdText(reminder.id) },
            { QStringLiteral("hour"), reminder.hour },
            { QStringLiteral("minute"), reminder.minute },
            { QStringLiteral("weekdays"), weekdays },
            { QStringLiteral("isEnabled"), reminder.isEnabled },
            { QStringLiteral("label"), reminder.label },
        });
    }
    return QJsonDocument(list).toJson(QJsonDocument::Compact);
}

std::optional<QList<Reminder>> decodeReminders(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // Malformed text and a top-level object both give nullopt, unlike an empty array, which
    // decodes to an empty list.
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    QList<Reminder> reminders;
    for (const QJsonValue &element : document.array()) {
        std::optional<Reminder> reminder = decodeOne(element);
        if (!reminder)
            return std::nullopt;
        reminders.append(std::move(*reminder));
    }
    return reminders;
}

QString timeText(const Reminder &reminder, const CalendarService &calendar)
{
    // Only the clock time is shown, so it is built on a fixed day in UTC and formatted there: a
    // daylight-saving gap in the user's zone today must not swallow a 2:30 reminder.
    const QString skeleton = QStringLiteral("jm");
    const QTime time(reminder.hour, reminder.minute);
    // An hour or minute out of range gives an invalid QTime, and the current time is shown
    // instead.
    if (!time.isValid())
        return calendar.format(calendar.now(), skeleton);
    const QTimeZone utc = QTimeZone::utc();
    // 2001-01-01 in UTC has no offset change, so 2:30 formats as 2:30 even on a day when the
    // user's zone skips that hour.
    return SkeletonFormatter(skeleton, calendar.localeName(), utc)
        .format(QDateTime(QDate(2001, 1, 1), time, utc));
}

QString daysText(const Reminder &reminder, const CalendarService &calendar)
{
    QList<int> days;
    for (int day : reminder.weekdays) {
        // Stored lists come from outside: a day number that names no weekday is left out.
        if (day >= 1 && day <= 7)
            days.append(day);
    }
    // An empty set and a set of all seven valid days both read "Every day". A set holding only
    // out-of-range numbers leaves days empty and joins to an empty string.
    if (reminder.weekdays.isEmpty() || days.size() == 7)
        return ReminderTexts::tr("Every day");
    std::sort(days.begin(), days.end());
    const QStringList symbols = calendar.shortWeekdaySymbols();
    QStringList names;
    for (int day : days)
        names.append(symbols.value(day - 1));
    return names.join(QLatin1Char(' '));
}
