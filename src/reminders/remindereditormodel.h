#pragma once

#include "platform/calendarservice.h"
#include "reminders/reminder.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The reminder editor's state: its own copy of one reminder, changed by the time wheels, the
// weekday chips and the label field. Nothing is stored here: "Save reminder" and "Delete" hand the
// copy to whoever opened the editor (saveRequested, deleteRequested), and every way out asks for
// the editor to close (closeRequested).
class ReminderEditorModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by RemindersModel")

    // The wheels: hours and minutes in the locale's clock, and its AM/PM on a 12-hour clock.
    Q_PROPERTY(bool twelveHour READ twelveHour CONSTANT)
    Q_PROPERTY(QStringList hourTexts READ hourTexts CONSTANT)
    Q_PROPERTY(QStringList minuteTexts READ minuteTexts CONSTANT)
    Q_PROPERTY(QStringList periodTexts READ periodTexts CONSTANT) // empty on a 24-hour clock
    Q_PROPERTY(int hourIndex READ hourIndex NOTIFY timeChanged)
    Q_PROPERTY(int minuteIndex READ minuteIndex NOTIFY timeChanged)
    Q_PROPERTY(int periodIndex READ periodIndex NOTIFY timeChanged)
    Q_PROPERTY(QString timeText READ timeText NOTIFY timeChanged) // "8:00 AM"

    // The seven chips, Sunday first: their titles, and whether each is selected.
    Q_PROPERTY(QStringList weekdaySymbols READ weekdaySymbols CONSTANT)
    Q_PROPERTY(QVariantList selectedDays READ selectedDays NOTIFY weekdaysChanged)
    Q_PROPERTY(QString summaryText READ summaryText NOTIFY weekdaysChanged)

    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)

public:
    // `weekdaySymbols` is taken from the calendar now, as the sheet is built.
    ReminderEditorModel(const Reminder &reminder, const CalendarService &calendar, QObject *parent = nullptr);

    [[nodiscard]] const Reminder &reminder() const { return m_reminder; }

    [[nodiscard]] bool twelveHour() const { return m_wheels.twelveHour; }
    [[nodiscard]] QStringList hourTexts() const { return m_wheels.hours; }
    [[nodiscard]] QStringList minuteTexts() const { return m_wheels.minutes; }
    [[nodiscard]] QStringList periodTexts() const { return m_wheels.periods; }
    [[nodiscard]] int hourIndex() const;
    [[nodiscard]] int minuteIndex() const;
    [[nodiscard]] int periodIndex() const;
    [[nodiscard]] QString timeText() const;

    [[nodiscard]] QStringList weekdaySymbols() const { return m_weekdaySymbols; }
    [[nodiscard]] QVariantList selectedDays() const;
    [[nodiscard]] QString summaryText() const;

    [[nodiscard]] QString label() const { return m_reminder.label; }
    void setLabel(const QString &label);

    // The time the wheels show, as hourTexts, minuteTexts and periodTexts list them.
    Q_INVOKABLE void setTimeFromWheels(int hourIndex, int minuteIndex, int periodIndex);
    // A chip tapped: `day` 1 (Sunday) to 7 in or out of the set. Every day becomes the six other
    // days; the seventh day, or the last one taken away, becomes every day again (the empty set),
    // so the set of all seven is never kept.
    Q_INVOKABLE void toggleDay(int day);

    Q_INVOKABLE void save();
    Q_INVOKABLE void remove();
    Q_INVOKABLE void cancel();

signals:
    void timeChanged();
    void weekdaysChanged();
    void labelChanged();
    void saveRequested(const Reminder &reminder);
    void deleteRequested(const Reminder &reminder);
    void closeRequested();

private:
    Reminder m_reminder;
    const CalendarService &m_calendar;
    ClockWheels m_wheels;
    QStringList m_weekdaySymbols;
};
