#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <memory>
#include <optional>

// Formats dates with the locale's pattern for an ICU skeleton ("jm", "yMMd", "MMMdjm", ...).
// Build one per skeleton and reuse it: creating the ICU formatter is the expensive part.
class SkeletonFormatter
{
public:
    SkeletonFormatter(const QString &skeleton, const QString &localeName, const QTimeZone &zone);
    ~SkeletonFormatter();
    SkeletonFormatter(SkeletonFormatter &&) noexcept;
    SkeletonFormatter &operator=(SkeletonFormatter &&) noexcept;

    [[nodiscard]] QString format(const QDateTime &when) const;
    [[nodiscard]] QString pattern() const; // the locale's pattern chosen for the skeleton

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// How long ago (or how far ahead) an instant is, in words of the locale: the largest calendar unit
// that differs (years, months, weeks, days, hours, minutes, seconds), named where the language has
// a name for it ("yesterday", "now", "last week") and with full unit names otherwise ("5 minutes
// ago", "in 2 hours"). Build one and reuse it, as with SkeletonFormatter; not for several threads.
class RelativeTimeFormatter
{
public:
    RelativeTimeFormatter(const QString &localeName, const QTimeZone &zone);
    ~RelativeTimeFormatter();
    RelativeTimeFormatter(RelativeTimeFormatter &&) noexcept;
    RelativeTimeFormatter &operator=(RelativeTimeFormatter &&) noexcept;

    [[nodiscard]] QString format(const QDateTime &when, const QDateTime &relativeTo) const;
    // The locale's name for the day `days` from today ("today", "yesterday", "tomorrow"), where
    // the language has one; empty otherwise.
    [[nodiscard]] QString dayName(int days) const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// The texts of a time picker's wheels in a locale, as its clock pattern writes them.
struct ClockWheels {
    bool twelveHour = false;
    // In wheel order: hours 0 to 23, or on a 12-hour clock the hours 0 to 11 ("12", "1" ... "11").
    QStringList hours;
    QStringList minutes; // 0 to 59
    QStringList periods; // before and after noon ("AM", "PM"); empty on a 24-hour clock
};

// The one calendar of the app: the clock, the time zone and the locale, and all calendar
// arithmetic the app does. Tests replace it with a fixed calendar to pin all three.
class CalendarService
{
public:
    virtual ~CalendarService() = default;

    [[nodiscard]] virtual QDateTime now() const = 0;
    [[nodiscard]] virtual QTimeZone timeZone() const = 0;
    [[nodiscard]] virtual QString localeName() const = 0; // ICU form, e.g. "en_US"
    // The system's time zone became `ianaId` (empty when not known): a calendar that follows the
    // system takes it from now on. Call on the GUI thread, where the calendar is read.
    virtual void systemTimeZoneChanged(const QByteArray &ianaId) { Q_UNUSED(ianaId) }

    // Calendar arithmetic in timeZone(). Weekdays are numbered 1 = Sunday ... 7 = Saturday.
    [[nodiscard]] QDateTime toLocal(const QDateTime &when) const;
    [[nodiscard]] QDateTime startOfDay(const QDateTime &when) const;
    // The same clock time `days` local dates away. A clock time the day skips (spring forward)
    // moves forward by the skipped length; a repeated one keeps the side `when` is on when it can.
    [[nodiscard]] QDateTime addDays(const QDateTime &when, int days) const;
    [[nodiscard]] QDateTime addMinutes(const QDateTime &when, qint64 minutes) const;
    [[nodiscard]] int hour(const QDateTime &when) const;
    [[nodiscard]] int weekday(const QDateTime &when) const;
    [[nodiscard]] bool isDateInToday(const QDateTime &when) const;
    [[nodiscard]] bool isSameDay(const QDateTime &a, const QDateTime &b) const;
    // A local date-time from components; nullopt when the zone has no such time.
    [[nodiscard]] std::optional<QDateTime> date(
        int year, int month, int day, int hour, int minute, int second = 0) const;
    // Today at hour:minute, or nullopt.
    [[nodiscard]] std::optional<QDateTime> todayAt(int hour, int minute) const;

    // ICU formatting in localeName() and timeZone().
    [[nodiscard]] SkeletonFormatter formatter(const QString &skeleton) const;
    [[nodiscard]] QString format(const QDateTime &when, const QString &skeleton) const;
    [[nodiscard]] RelativeTimeFormatter relativeTimeFormatter() const;
    [[nodiscard]] QStringList shortWeekdaySymbols() const; // Sunday first
    [[nodiscard]] int firstWeekday() const; // the locale's first day of the week, 1 = Sunday
    [[nodiscard]] ClockWheels clockWheels() const;
};

// The device's clock, zone (TZ or /etc/localtime) and locale (LC_ALL, LC_TIME, LANG). The zone is
// read once and then follows systemTimeZoneChanged(), unless TZ pins it for the process.
class SystemCalendar final : public CalendarService
{
public:
    SystemCalendar();
    [[nodiscard]] QDateTime now() const override;
    [[nodiscard]] QTimeZone timeZone() const override;
    [[nodiscard]] QString localeName() const override;
    void systemTimeZoneChanged(const QByteArray &ianaId) override;

private:
    QTimeZone m_zone;
    QString m_locale;
};
