/*
 * Checks the calendar services against real time-zone and locale rules. FixedCalendar pins now,
 * the zone and the locale, and most cases call one of its operations: day arithmetic that keeps
 * the wall-clock time across clock changes, start of day, weekday and hour, today checks, building
 * a time from fields, and text through date skeletons, clock wheels and relative times.
 * springCalendar sets now at noon on 10 March 2024 in New York, a day when 02:00 to 03:00 does not
 * exist. SystemCalendar cases change LC_ALL, LC_TIME, LANG or TZ before building a calendar,
 * because it takes its locale and zone from them.
 */
#include "fixedcalendar.h"
#include "platform/calendarservice.h"

#include <QTest>

namespace {

const QTimeZone newYork("America/New_York");

// A local time in New York; seconds default to 0.
QDateTime ny(int y, int mo, int d, int h, int mi, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), newYork);
}

// Noon on the spring-forward Sunday of 2024 in New York.
FixedCalendar springCalendar(const QString &locale = QStringLiteral("en_US"))
{
    // The locale defaults to en_US; the other cases pass de_DE, en_GB, ar_EG, ja_JP or ko_KR.
    return FixedCalendar(ny(2024, 3, 10, 12, 0), newYork, locale);
}

} // namespace

class TestCalendarService : public QObject
{
    Q_OBJECT

private slots:
    void addDaysKeepsClockTime_data()
    {
        QTest::addColumn<QDateTime>("from");
        QTest::addColumn<int>("days");
        QTest::addColumn<QDateTime>("expected");
        QTest::addColumn<qint64>("elapsedHours");

        // One day from 9 March 08:00 lasts 23 hours because an hour is skipped, two days back from
        // the 11th lasts 47, and the fall-back day lasts 25. A week back over the change is 7 × 24
        // − 1 = 167 hours.
        QTest::newRow("across spring forward")
            << ny(2024, 3, 9, 8, 0) << 1 << ny(2024, 3, 10, 8, 0) << qint64(23);
        QTest::newRow("back across spring forward")
            << ny(2024, 3, 11, 8, 0) << -2 << ny(2024, 3, 9, 8, 0) << qint64(-47);
        QTest::newRow("across fall back")
            << ny(2024, 11, 2, 8, 0) << 1 << ny(2024, 11, 3, 8, 0) << qint64(25);
        QTest::newRow("a week back over the change")
            << ny(2024, 3, 14, 21, 15) << -7 << ny(2024, 3, 7, 21, 15) << qint64(-7 * 24 + 1);
        // Given in UTC: the clock time that is kept is New York's.
        QTest::newRow("utc input") << QDateTime(QDate(2024, 3, 9), QTime(13, 0), QTimeZone::utc()) << 1
                                   << ny(2024, 3, 10, 8, 0) << qint64(23);
    }

    // Equal QDateTimes only need the same instant, so the clock time and the elapsed seconds are
    // checked as well.
    void addDaysKeepsClockTime()
    {
        QFETCH(QDateTime, from);
        QFETCH(int, days);
        QFETCH(QDateTime, expected);
        QFETCH(qint64, elapsedHours);

        const FixedCalendar calendar = springCalendar();
        const QDateTime result = calendar.addDays(from, days);
        QCOMPARE(result, expected);
        QCOMPARE(result.time(), expected.time());
        QCOMPARE(from.secsTo(result), elapsedHours * 3600);
    }

    void addDaysIntoTheGapMovesForward()
    {
        // 02:30 does not exist on 10 March 2024; the result must still be a real instant that day.
        const FixedCalendar calendar = springCalendar();
        // 02:30 on 10 March falls in the gap and moves forward by the gap's hour to 03:30.
        const QDateTime result = calendar.addDays(ny(2024, 3, 9, 2, 30), 1);
        QVERIFY(result.isValid());
        QCOMPARE(result.date(), QDate(2024, 3, 10));
        QCOMPARE(result.time(), QTime(3, 30));
    }

    // Every 7-, 30- and 90-day window starts here, so each row names the instant exactly: a local
    // date and clock time with its UTC offset in minutes.
    void addDaysAcrossClockChanges_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("from");
        QTest::addColumn<int>("days");
        QTest::addColumn<QDateTime>("expected");

        // Each expected value uses a fixed offset in minutes, such as -240 for UTC−4 or 630 for
        // UTC+10:30, so it names one exact instant.
        const auto at = [](int y, int mo, int d, int h, int mi, int offsetMinutes) {
            return QDateTime(QDate(y, mo, d), QTime(h, mi), QTimeZone(offsetMinutes * 60));
        };
        // Back from summer time to a clock time the spring-forward day skipped: forward by the gap.
        QTest::newRow("New York, a week back into the gap")
            << QByteArray("America/New_York") << at(2026, 3, 15, 2, 30, -240) << -7
            << at(2026, 3, 8, 3, 30, -240);
        QTest::newRow("New York, 30 days back into the gap")
            << QByteArray("America/New_York") << at(2026, 4, 7, 2, 30, -240) << -30
            << at(2026, 3, 8, 3, 30, -240);
        QTest::newRow("New York, 90 days back into the gap")
            << QByteArray("America/New_York") << at(2026, 6, 6, 2, 59, -240) << -90
            << at(2026, 3, 8, 3, 59, -240);
        // 2:00 EST on 7 March plus one day lands in the 2026 gap, and comes out at 03:00 EDT.
        QTest::newRow("New York, forward into the gap")
            << QByteArray("America/New_York") << at(2026, 3, 7, 2, 0, -300) << 1
            << at(2026, 3, 8, 3, 0, -240);
        QTest::newRow("Berlin, a week back into the gap")
            << QByteArray("Europe/Berlin") << at(2026, 4, 5, 2, 30, 120) << -7 << at(2026, 3, 29, 3, 30, 120);
        QTest::newRow("Berlin, the gap's first minute")
            << QByteArray("Europe/Berlin") << at(2026, 4, 5, 2, 0, 120) << -7 << at(2026, 3, 29, 3, 0, 120);
        // A 30-minute change: 02:00 to 02:30 does not exist.
        QTest::newRow("Lord Howe, a week back into the gap")
            << QByteArray("Australia/Lord_Howe") << at(2026, 10, 11, 2, 15, 660) << -7
            << at(2026, 10, 4, 2, 45, 660);
        QTest::newRow("Lord Howe, just after the gap")
            << QByteArray("Australia/Lord_Howe") << at(2026, 10, 11, 2, 30, 660) << -7
            << at(2026, 10, 4, 2, 30, 660);
        QTest::newRow("Lord Howe, just before the gap")
            << QByteArray("Australia/Lord_Howe") << at(2026, 10, 11, 1, 59, 660) << -7
            << at(2026, 10, 4, 1, 59, 630);
        // Ordinary days: the clock time is kept and the offset is the one of that day.
        QTest::newRow("New York, an ordinary month")
            << QByteArray("America/New_York") << at(2026, 6, 20, 9, 0, -240) << -30
            << at(2026, 5, 21, 9, 0, -240);
        // The clock time 21:15 is kept while the offset changes from EDT to EST.
        QTest::newRow("New York, back over spring forward")
            << QByteArray("America/New_York") << at(2026, 3, 12, 21, 15, -240) << -7
            << at(2026, 3, 5, 21, 15, -300);
        // A repeated clock time keeps the side the start is on.
        QTest::newRow("New York, overlap from winter")
            << QByteArray("America/New_York") << at(2026, 11, 8, 1, 30, -300) << -7
            << at(2026, 11, 1, 1, 30, -300);
        QTest::newRow("New York, overlap from summer")
            << QByteArray("America/New_York") << at(2026, 10, 25, 1, 30, -240) << 7
            << at(2026, 11, 1, 1, 30, -240);
        QTest::newRow("Berlin, overlap from winter")
            << QByteArray("Europe/Berlin") << at(2026, 11, 1, 2, 30, 60) << -7 << at(2026, 10, 25, 2, 30, 60);
        QTest::newRow("Lord Howe, overlap from winter")
            << QByteArray("Australia/Lord_Howe") << at(2026, 4, 12, 1, 45, 630) << -7
            << at(2026, 4, 5, 1, 45, 630);
        QTest::newRow("Lord Howe, overlap from summer")
            << QByteArray("Australia/Lord_Howe") << at(2026, 3, 29, 1, 45, 660) << 7
            << at(2026, 4, 5, 1, 45, 660);
    }
    // The zone of `expected` is a fixed offset, not `tz`. So the instant and the offset are
    // compared one by one, and the result must carry `tz` itself.
    void addDaysAcrossClockChanges()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, from);
        QFETCH(int, days);
        QFETCH(QDateTime, expected);

        const QTimeZone tz(zone);
        // The message names any zone id the system's zone data does not know.
        QVERIFY2(tz.isValid(), zone.constData());
        const FixedCalendar calendar(from, tz);
        const QDateTime result = calendar.addDays(from, days);
        QCOMPARE(result.toMSecsSinceEpoch(), expected.toMSecsSinceEpoch());
        QCOMPARE(result.offsetFromUtc(), expected.offsetFromUtc());
        QCOMPARE(result.timeZone(), tz);
    }

    void startOfDay_data()
    {
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<QDateTime>("expected");
        QTest::addColumn<qint64>("dayLengthHours");

        // The day's length runs from its start to the next day's start: 23 hours on the
        // spring-forward day, 25 on the fall-back day.
        QTest::newRow("spring forward day") << ny(2024, 3, 10, 15, 0) << ny(2024, 3, 10, 0, 0) << qint64(23);
        QTest::newRow("fall back day") << ny(2024, 11, 3, 23, 59) << ny(2024, 11, 3, 0, 0) << qint64(25);
        QTest::newRow("ordinary day at midnight")
            << ny(2024, 6, 1, 0, 0) << ny(2024, 6, 1, 0, 0) << qint64(24);
        // 02:00 UTC on 1 June is still 31 May in New York.
        QTest::newRow("utc after midnight") << QDateTime(QDate(2024, 6, 1), QTime(2, 0), QTimeZone::utc())
                                            << ny(2024, 5, 31, 0, 0) << qint64(24);
    }

    void startOfDay()
    {
        QFETCH(QDateTime, when);
        QFETCH(QDateTime, expected);
        QFETCH(qint64, dayLengthHours);

        const FixedCalendar calendar = springCalendar();
        const QDateTime start = calendar.startOfDay(when);
        QCOMPARE(start, expected);
        QCOMPARE(start.time(), QTime(0, 0));
        // The next start is found by adding a day and then taking the start of that day, so the
        // row checks addDays and startOfDay together.
        QCOMPARE(start.secsTo(calendar.startOfDay(calendar.addDays(when, 1))), dayLengthHours * 3600);
    }

    void weekdayAndHour_data()
    {
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<int>("weekday");
        QTest::addColumn<int>("hour");

        // Weekdays count from 1 for Sunday to 7 for Saturday.
        QTest::newRow("sunday") << ny(2024, 3, 10, 12, 0) << 1 << 12;
        QTest::newRow("monday") << ny(2024, 3, 11, 0, 0) << 2 << 0;
        QTest::newRow("saturday late") << ny(2024, 3, 16, 23, 59) << 7 << 23;
        // Sunday 03:30 in UTC is still Saturday evening in New York.
        QTest::newRow("utc sunday is local saturday")
            << QDateTime(QDate(2024, 3, 17), QTime(3, 30), QTimeZone::utc()) << 7 << 23;
    }

    void weekdayAndHour()
    {
        QFETCH(QDateTime, when);
        QFETCH(int, weekday);
        QFETCH(int, hour);

        const FixedCalendar calendar = springCalendar();
        QCOMPARE(calendar.weekday(when), weekday);
        QCOMPARE(calendar.hour(when), hour);
    }

    void isDateInToday_data()
    {
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<bool>("today");

        // Today is the calendar's pinned day, 10 March in New York: midnight and 23:59:59 are both
        // in it.
        QTest::newRow("today 00:00") << ny(2024, 3, 10, 0, 0) << true;
        QTest::newRow("today 23:59:59") << ny(2024, 3, 10, 23, 59, 59) << true;
        QTest::newRow("yesterday 23:59") << ny(2024, 3, 9, 23, 59) << false;
        QTest::newRow("tomorrow 00:00") << ny(2024, 3, 11, 0, 0) << false;
        // 01:00 UTC on 11 March is 21:00 EDT on the 10th. An invalid QDateTime is never today.
        QTest::newRow("utc date differs, local is today")
            << QDateTime(QDate(2024, 3, 11), QTime(1, 0), QTimeZone::utc()) << true; // 21:00 EDT
        QTest::newRow("invalid") << QDateTime() << false;
    }

    void isDateInToday()
    {
        QFETCH(QDateTime, when);
        QFETCH(bool, today);
        QCOMPARE(springCalendar().isDateInToday(when), today);
    }

    void dateFromComponents_data()
    {
        QTest::addColumn<QList<int>>("parts");
        QTest::addColumn<QDateTime>("expected"); // invalid: no such local time

        // Parts are year, month, day, hour and minute. A skipped time, 30 February and hour 24
        // give no value.
        QTest::newRow("ordinary") << QList<int> { 2024, 3, 9, 8, 0 } << ny(2024, 3, 9, 8, 0);
        QTest::newRow("spring forward gap") << QList<int> { 2024, 3, 10, 2, 30 } << QDateTime();
        QTest::newRow("right after the gap") << QList<int> { 2024, 3, 10, 3, 0 } << ny(2024, 3, 10, 3, 0);
        // For a repeated clock time only the local date and time are checked, not which of the two
        // instants is returned.
        QTest::newRow("fall back repeated hour")
            << QList<int> { 2024, 11, 3, 1, 30 } << ny(2024, 11, 3, 1, 30);
        QTest::newRow("february 30") << QList<int> { 2024, 2, 30, 8, 0 } << QDateTime();
        QTest::newRow("hour 24") << QList<int> { 2024, 3, 9, 24, 0 } << QDateTime();
    }

    void dateFromComponents()
    {
        QFETCH(QList<int>, parts);
        QFETCH(QDateTime, expected);

        const auto result = springCalendar().date(parts[0], parts[1], parts[2], parts[3], parts[4]);
        if (!expected.isValid()) {
            QVERIFY(!result.has_value());
            return;
        }
        QVERIFY(result.has_value());
        QCOMPARE(result->date(), expected.date());
        QCOMPARE(result->time(), expected.time());
    }

    void todayAt()
    {
        FixedCalendar calendar = springCalendar();
        // 08:00 exists on the pinned day, while 02:15 was skipped and gives no value.
        QCOMPARE(calendar.todayAt(8, 0), std::optional<QDateTime>(ny(2024, 3, 10, 8, 0)));
        QVERIFY(!calendar.todayAt(2, 15).has_value()); // the skipped hour
        // Late evening in UTC terms is still the local day.
        calendar.setNow(QDateTime(QDate(2024, 3, 11), QTime(2, 0), QTimeZone::utc()));
        QCOMPARE(calendar.todayAt(22, 30), std::optional<QDateTime>(ny(2024, 3, 10, 22, 30)));
    }

    void format_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("skeleton");
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<QString>("expected");

        // ICU 72's CLDR puts a narrow no-break space (U+202F) before the day period.
        const QString nnbsp(QChar(0x202F));
        // Skeletons name the fields and the locale decides their order, padding and punctuation:
        // "jm" is hour and minute in the locale's hour cycle.
        QTest::newRow("jm morning") << "en_US"
                                    << "jm" << ny(2024, 3, 10, 8, 0) << "8:00" + nnbsp + "AM";
        QTest::newRow("jm evening") << "en_US"
                                    << "jm" << ny(2024, 3, 10, 22, 30) << "10:30" + nnbsp + "PM";
        QTest::newRow("jm midnight") << "en_US"
                                     << "jm" << ny(2024, 3, 10, 0, 5) << "12:05" + nnbsp + "AM";
        // 12:00 UTC is 08:00 EDT, so the text shows the calendar's local time.
        QTest::newRow("jm utc input shows local time")
            << "en_US"
            << "jm" << QDateTime(QDate(2024, 3, 10), QTime(12, 0), QTimeZone::utc()) << "8:00" + nnbsp + "AM";
        QTest::newRow("yMMd") << "en_US"
                              << "yMMd" << ny(2024, 3, 9, 8, 0)
                              << "03/9/2024"; // the skeleton asks for a one-digit day
        QTest::newRow("MMMdjm") << "en_US"
                                << "MMMdjm" << ny(2024, 3, 9, 22, 30) << "Mar 9, 10:30" + nnbsp + "PM";
        // de_DE uses a 24-hour clock with a two-digit hour.
        QTest::newRow("jm 24-hour locale") << "de_DE"
                                           << "jm" << ny(2024, 3, 10, 8, 0) << "08:00";
        QTest::newRow("yMMd german") << "de_DE"
                                     << "yMMd" << ny(2024, 3, 9, 8, 0) << "9.03.2024";
    }

    void format()
    {
        QFETCH(QString, locale);
        QFETCH(QString, skeleton);
        QFETCH(QDateTime, when);
        QFETCH(QString, expected);

        const FixedCalendar calendar = springCalendar(locale);
        QCOMPARE(calendar.format(when, skeleton), expected);
        // A reused formatter gives the same text every time.
        const SkeletonFormatter formatter = calendar.formatter(skeleton);
        QCOMPARE(formatter.format(when), expected);
        QCOMPARE(formatter.format(when), expected);
    }

    void formatterPattern()
    {
        const FixedCalendar calendar = springCalendar();
        // pattern() gives the locale pattern a skeleton resolves to: in en_US, "yMMd" becomes
        // "MM/d/y".
        QCOMPARE(calendar.formatter(QStringLiteral("yMMd")).pattern(), QStringLiteral("MM/d/y"));
        QCOMPARE(
            calendar.formatter(QStringLiteral("jm")).pattern(), QStringLiteral("h:mm") + QChar(0x202F) + "a");
        // An invalid QDateTime formats as empty text.
        QVERIFY(calendar.format(QDateTime(), QStringLiteral("jm")).isEmpty());
    }

    void formatInOtherZone()
    {
        // A Tokyo calendar formats in Tokyo's time, whatever zone its argument carries.
        const FixedCalendar tokyo(ny(2024, 3, 10, 12, 0), QTimeZone("Asia/Tokyo"));
        // 08:00 EDT is 21:00 in Tokyo.
        QCOMPARE(tokyo.format(ny(2024, 3, 10, 8, 0), QStringLiteral("jm")),
            "9:00" + QString(QChar(0x202F)) + "PM");
    }

    void shortWeekdaySymbols_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("expected");

        // Both lists begin on Sunday, whatever the locale's first weekday.
        QTest::newRow("en_US") << "en_US" << QStringList { "Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat" };
        QTest::newRow("de_DE") << "de_DE" << QStringList { "So.", "Mo.", "Di.", "Mi.", "Do.", "Fr.", "Sa." };
    }

    void shortWeekdaySymbols()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, expected);
        QCOMPARE(springCalendar(locale).shortWeekdaySymbols(), expected);
    }

    void firstWeekday_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("first");
        // The first weekday uses the same 1 = Sunday to 7 = Saturday numbering as weekday().
        QTest::newRow("en_US starts on Sunday") << "en_US" << 1;
        QTest::newRow("de_DE starts on Monday") << "de_DE" << 2;
        QTest::newRow("en_GB starts on Monday") << "en_GB" << 2;
        QTest::newRow("ar_EG starts on Saturday") << "ar_EG" << 7;
    }
    void firstWeekday()
    {
        QFETCH(QString, locale);
        QTEST(springCalendar(locale).firstWeekday(), "first");
    }

    void clockWheels_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("twelveHour");
        QTest::addColumn<QStringList>("firstHours");
        QTest::addColumn<QString>("lastHour");
        QTest::addColumn<QStringList>("periods");
        // Hour labels number 12 on a 12-hour clock and 24 otherwise, padded as the locale writes
        // hours. Periods are empty for 24-hour locales. Minutes are always 60 two-digit labels.
        QTest::newRow("en_US: 12 first, unpadded")
            << "en_US" << true << QStringList { "12", "1", "2" } << "11" << QStringList { "AM", "PM" };
        QTest::newRow("de_DE: padded 24-hour")
            << "de_DE" << false << QStringList { "00", "01", "02" } << "23" << QStringList {};
        QTest::newRow("ja_JP: unpadded 24-hour")
            << "ja_JP" << false << QStringList { "0", "1", "2" } << "23" << QStringList {};
        QTest::newRow("ko_KR: period before the hour")
            << "ko_KR" << true << QStringList { "12", "1", "2" } << "11" << QStringList { "오전", "오후" };
    }
    void clockWheels()
    {
        QFETCH(QString, locale);
        QFETCH(bool, twelveHour);
        QFETCH(QStringList, firstHours);
        QFETCH(QString, lastHour);
        const ClockWheels wheels = springCalendar(locale).clockWheels();
        QCOMPARE(wheels.twelveHour, twelveHour);
        QCOMPARE(wheels.hours.size(), twelveHour ? 12 : 24);
        QCOMPARE(wheels.hours.first(3), firstHours);
        QCOMPARE(wheels.hours.last(), lastHour);
        QCOMPARE(wheels.minutes.size(), 60);
        QCOMPARE(wheels.minutes.first(), QStringLiteral("00"));
        QCOMPARE(wheels.minutes.at(7), QStringLiteral("07"));
        QCOMPARE(wheels.minutes.last(), QStringLiteral("59"));
        QTEST(wheels.periods, "periods");
    }

    void systemCalendarLocale_data()
    {
        QTest::addColumn<QString>("lcAll");
        QTest::addColumn<QString>("lcTime");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("expected");

        // Precedence is LC_ALL, then LC_TIME, then LANG. The encoding and any @modifier are
        // dropped, and C, C.UTF-8, POSIX or nothing set all give en_US.
        QTest::newRow("LC_ALL wins") << "de_DE.UTF-8"
                                     << "fr_FR.UTF-8"
                                     << "en_GB.UTF-8"
                                     << "de_DE";
        QTest::newRow("LC_TIME over LANG") << ""
                                           << "fr_FR.UTF-8"
                                           << "en_GB.UTF-8"
                                           << "fr_FR";
        QTest::newRow("LANG") << ""
                              << ""
                              << "en_GB.UTF-8"
                              << "en_GB";
        QTest::newRow("modifier stripped") << ""
                                           << ""
                                           << "sr_RS.UTF-8@latin"
                                           << "sr_RS";
        QTest::newRow("C") << "C"
                           << ""
                           << ""
                           << "en_US";
        QTest::newRow("C.UTF-8") << "C.UTF-8"
                                 << ""
                                 << ""
                                 << "en_US";
        QTest::newRow("POSIX") << ""
                               << "POSIX"
                               << ""
                               << "en_US";
        QTest::newRow("nothing set") << ""
                                     << ""
                                     << ""
                                     << "en_US";
    }

    void systemCalendarLocale()
    {
        QFETCH(QString, lcAll);
        QFETCH(QString, lcTime);
        QFETCH(QString, lang);
        QFETCH(QString, expected);

        const QByteArray saved[3] = { qgetenv("LC_ALL"), qgetenv("LC_TIME"), qgetenv("LANG") };
        // An empty value unsets the variable, so a variable that was unset before is unset again
        // afterwards.
        const auto set = [](const char *name, const QByteArray &value) {
            if (value.isEmpty())
                qunsetenv(name);
            else
                qputenv(name, value);
        };
        set("LC_ALL", lcAll.toUtf8());
        set("LC_TIME", lcTime.toUtf8());
        set("LANG", lang.toUtf8());
        // The environment is restored before QCOMPARE, because a failed comparison returns at once
        // and would leave it changed for later cases.
        const SystemCalendar calendar;
        set("LC_ALL", saved[0]);
        set("LC_TIME", saved[1]);
        set("LANG", saved[2]);
        QCOMPARE(calendar.localeName(), expected);
    }

    // The largest calendar unit that differs, named where the language names it.
    void relativeTime_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("expected");

        const QDateTime noon = ny(2024, 3, 12, 12, 0);
        QTest::newRow("same instant") << "en_US" << noon << noon << "now";
        QTest::newRow("45 seconds") << "en_US" << noon.addSecs(-45) << noon << "45 seconds ago";
        QTest::newRow("1 minute") << "en_US" << noon.addSecs(-60) << noon << "1 minute ago";
        // 5 minutes 59 seconds reads as 5 minutes: the unit is cut down, not rounded.
        QTest::newRow("5 minutes 59 seconds") << "en_US" << noon.addSecs(-359) << noon << "5 minutes ago";
        // From 12:30 on the 11th to noon on the 12th is 23.5 hours, so it reads in hours rather
        // than as yesterday.
        QTest::newRow("23 hours") << "en_US" << ny(2024, 3, 11, 12, 30) << noon << "23 hours ago";
        // 27 hours back crosses one calendar day, so it reads as yesterday.
        QTest::newRow("a day and 3 hours") << "en_US" << ny(2024, 3, 11, 9, 0) << noon << "yesterday";
        QTest::newRow("2 days") << "en_US" << ny(2024, 3, 10, 11, 0) << noon << "2 days ago";
        // 10 March is 23 hours long: a calendar day back is still a day.
        QTest::newRow("a day across spring forward")
            << "en_US" << ny(2024, 3, 10, 12, 0) << ny(2024, 3, 11, 12, 0) << "yesterday";
        // 8 days back is the previous week, and 15 days back is two weeks ago.
        QTest::newRow("8 days") << "en_US" << ny(2024, 3, 4, 12, 0) << noon << "last week";
        QTest::newRow("15 days") << "en_US" << ny(2024, 2, 26, 12, 0) << noon << "2 weeks ago";
        QTest::newRow("a month") << "en_US" << ny(2024, 2, 12, 12, 0) << noon << "last month";
        // 14 months back is in the previous calendar year, so it reads as last year.
        QTest::newRow("14 months") << "en_US" << ny(2023, 1, 12, 12, 0) << noon << "last year";
        QTest::newRow("3 years") << "en_US" << ny(2021, 3, 12, 12, 0) << noon << "3 years ago";
        QTest::newRow("ahead") << "en_US" << noon.addSecs(7200) << noon << "in 2 hours";
        QTest::newRow("tomorrow") << "en_US" << noon.addDays(1) << noon << "tomorrow";
        QTest::newRow("german, 2 days") << "de_DE" << ny(2024, 3, 10, 11, 0) << noon << "vorgestern";
        QTest::newRow("german, minutes") << "de_DE" << noon.addSecs(-300) << noon << "vor 5 Minuten";
    }

    void relativeTime()
    {
        QFETCH(QString, locale);
        QFETCH(QDateTime, when);
        QFETCH(QDateTime, now);
        const FixedCalendar calendar(now, newYork, locale);
        const RelativeTimeFormatter formatter = calendar.relativeTimeFormatter();
        QTEST(formatter.format(when, now), "expected");
        // The formatter moves its calendar along while it works; a second use starts afresh.
        QTEST(formatter.format(when, now), "expected");
    }

    void systemCalendarFollowsTz()
    {
        // The test runner sets TZ=America/New_York.
        const SystemCalendar calendar;
        // The check expects TZ=America/New_York in the environment.
        QCOMPARE(calendar.timeZone().id(), QByteArray("America/New_York"));
        // now() must be within a minute of the system clock.
        QVERIFY(qAbs(calendar.now().secsTo(QDateTime::currentDateTimeUtc())) < 60);
    }

    // Told of a new system zone, the calendar takes it, unless TZ pinned the process's zone.
    void systemCalendarFollowsTheSystemZone()
    {
        const QByteArray savedTz = qgetenv("TZ");
        // TZ is removed first so that the new calendar follows zone-change notices.
        qunsetenv("TZ");
        SystemCalendar calendar;
        calendar.systemTimeZoneChanged("Asia/Tokyo");
        QCOMPARE(calendar.timeZone().id(), QByteArray("Asia/Tokyo"));
        QCOMPARE(calendar.now().timeZone().id(), QByteArray("Asia/Tokyo"));
        calendar.systemTimeZoneChanged("Not/AZone"); // read from the system instead
        QVERIFY(calendar.timeZone().isValid());

        qputenv("TZ", "America/New_York");
        // With TZ set when it is built, the calendar keeps that zone and ignores the notice.
        SystemCalendar pinned;
        pinned.systemTimeZoneChanged("Asia/Tokyo");
        QCOMPARE(pinned.timeZone().id(), QByteArray("America/New_York"));
        qputenv("TZ", savedTz);
    }
};

QTEST_GUILESS_MAIN(TestCalendarService)
#include "tst_calendarservice.moc"
