/*
 * Keeps the editor's own copy of one reminder and translates it to and from the wheel positions
 * and the seven day chips. The wheel layout and weekday titles are read from the calendar once, at
 * construction. The label and time setters write and signal only on a real change. save and remove
 * hand the copy out through a signal and then ask to close, while cancel only asks to close.
 */
#include "reminders/remindereditormodel.h"

ReminderEditorModel::ReminderEditorModel(
    const Reminder &reminder, const CalendarService &calendar, QObject *parent)
    : QObject(parent)
    , m_reminder(reminder)
    , m_calendar(calendar)
    , m_wheels(calendar.clockWheels())
    , m_weekdaySymbols(calendar.shortWeekdaySymbols())
{
    // A stored hour or minute out of range shows (and saves) the add action's time instead.
    if (m_reminder.hour < 0 || m_reminder.hour > 23)
        m_reminder.hour = 8;
    if (m_reminder.minute < 0 || m_reminder.minute > 59)
        m_reminder.minute = 0;
}

int ReminderEditorModel::hourIndex() const
{
    // A 12-hour wheel lists 12, 1, ... 11: the hour of the day modulo 12 is its position.
    return m_wheels.twelveHour ? m_reminder.hour % 12 : m_reminder.hour;
}

int ReminderEditorModel::minuteIndex() const
{
    return m_reminder.minute;
}

int ReminderEditorModel::periodIndex() const
{
    return m_reminder.hour >= 12 ? 1 : 0;
}

QString ReminderEditorModel::timeText() const
{
    return ::timeText(m_reminder, m_calendar);
}

QVariantList ReminderEditorModel::selectedDays() const
{
    QVariantList selected;
    for (int day = 1; day <= 7; ++day)
        selected.append(m_reminder.weekdays.isEmpty() || m_reminder.weekdays.contains(day));
    return selected;
}

QString ReminderEditorModel::summaryText() const
{
    // daysText also says "Every day" for the empty set; the editor never holds all seven.
    return daysText(m_reminder, m_calendar);
}

void ReminderEditorModel::setLabel(const QString &label)
{
    if (m_reminder.label == label)
        return;
    m_reminder.label = label;
    emit labelChanged();
}

void ReminderEditorModel::setTimeFromWheels(int hourIndex, int minuteIndex, int periodIndex)
{
    const bool twelve = m_wheels.twelveHour;
    if (hourIndex < 0 || hourIndex >= (twelve ? 12 : 24) || minuteIndex < 0 || minuteIndex >= 60)
        return;
    // On a 12-hour wheel the period adds 12: index 0 with period 1 is 12:00 (noon), and index 7
    // with period 0 is 7:00.
    const int hour = twelve ? hourIndex + (periodIndex == 1 ? 12 : 0) : hourIndex;
    if (hour == m_reminder.hour && minuteIndex == m_reminder.minute)
        return;
    m_reminder.hour = hour;
    m_reminder.minute = minuteIndex;
    emit timeChanged();
}

void ReminderEditorModel::toggleDay(int day)
{
    if (day < 1 || day > 7)
        return;
    QSet<int> &days = m_reminder.weekdays;
    // Expanding the empty set first means a tap on an every-day reminder takes that one day out:
    // tapping 3 leaves {1, 2, 4, 5, 6, 7}.
    if (days.isEmpty())
        days = { 1, 2, 3, 4, 5, 6, 7 };
    if (days.contains(day))
        days.remove(day);
    else
        days.insert(day);
    if (days.size() == 7)
        days.clear();
    emit weekdaysChanged();
}

void ReminderEditorModel::save()
{
    // The copy goes out before the close request, since closing detaches the editor from the model
    // that opened it.
    emit saveRequested(m_reminder);
    emit closeRequested();
}

void ReminderEditorModel::remove()
{
    emit deleteRequested(m_reminder);
    emit closeRequested();
}

void ReminderEditorModel::cancel()
{
    emit closeRequested();
}
