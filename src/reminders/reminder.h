#pragma once

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QUuid>
#include <optional>

class CalendarService;

// A weekly reminder to check glucose: a time of day and the weekdays it fires on
// (1 = Sunday ... 7 = Saturday; empty means every day).
struct Reminder {
    QUuid id;
    int hour = 8;
    int minute = 0;
    QSet<int> weekdays;
    bool isEnabled = true;
    QString label;

    // A new reminder as the add action makes it: fresh id, 8:00, every day, on, "Glucose check".
    static Reminder makeNew();

    friend bool operator==(const Reminder &, const Reminder &) = default;
};

// The stored form: a compact JSON array of objects with exactly the keys id (upper-case UUID),
// hour, minute, weekdays, isEnabled and label. Decoding needs all six with their types (other keys
// are ignored); anything else makes the whole list unreadable (nullopt).
QByteArray encodeReminders(const QList<Reminder> &reminders);
std::optional<QList<Reminder>> decodeReminders(const QByteArray &json);
QString reminderIdText(const QUuid &id); // canonical upper-case form, no braces

// "8:00 AM" in US English: the locale's hour-and-minute pattern.
QString timeText(const Reminder &reminder, const CalendarService &calendar);
// "Every day", or the short weekday names in Sunday-first order joined by spaces ("Mon Wed Fri").
QString daysText(const Reminder &reminder, const CalendarService &calendar);
