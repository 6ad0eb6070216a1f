/*
 * Tests the Reminder value type and the text made from it. The checks cover makeNew's defaults,
 * compact JSON with alphabetical keys and an upper-case id, and equality across every field. They
 * also cover a strict decoder that rejects a whole list over one bad element, and timeText and
 * daysText rendered through a FixedCalendar with a fixed clock, zone and locale. sample builds one
 * reminder with every field changed. storedWith builds a stored list whose single object differs
 * from a valid one in exactly one field, so each decoding row tests one rule.
 */
#include "fixedcalendar.h"
#include "platform/calendarservice.h"
#include "reminders/reminder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QTimeZone>

namespace {

const QTimeZone newYork("America/New_York");
// The same UUID is parsed here from lower-case text and held below as the upper-case text the
// encoder is expected to write.
const QUuid fixedId = QUuid::fromString(QStringLiteral("e621e1f8-c36c-495a-93fc-0c247a3e6e5f"));
const QByteArray fixedIdText = "E621E1F8-C36C-495A-93FC-0C247A3E6E5F";

// Every field differs from makeNew's defaults. The label carries quotes, an em dash and ü to
// exercise escaping and UTF-8. Weekdays are listed out of order because they form a set.
Reminder sample()
{
    Reminder reminder;
    reminder.id = fixedId;
    reminder.hour = 13;
    reminder.minute = 5;
    reminder.weekdays = { 4, 2 };
    reminder.isEnabled = false;
    reminder.label = QStringLiteral("After lunch \"big\" — ü");
    return reminder;
}

// One stored object with a field replaced (or removed when value is undefined).
QByteArray storedWith(const QString &key, const QJsonValue &value)
{
    // A valid baseline object, so storedWith("hour", 8) yields an unchanged, readable list.
    QJsonObject object { { "id", QString::fromLatin1(fixedIdText) }, { "hour", 8 }, { "minute", 0 },
        { "weekdays", QJsonArray { 2 } }, { "isEnabled", true }, { "label", "Glucose check" } };
    // An undefined value removes the key to test missing fields. QJsonValue::Null is inserted as a
    // JSON null instead.
    if (value.isUndefined())
        object.remove(key);
    else
        object.insert(key, value);
    // Compact form in a one-element array, so the text starts with "[{" as decodingIsStrict
    // expects.
    return QJsonDocument(QJsonArray { object }).toJson(QJsonDocument::Compact);
}

} // namespace

class TestReminder : public QObject
{
    Q_OBJECT

private slots:
    void newReminderDefaults()
    {
        const Reminder a = Reminder::makeNew();
        const Reminder b = Reminder::makeNew();
        // Each call is expected to draw a new non-null id, so two reminders from makeNew differ.
        QVERIFY(!a.id.isNull());
        QVERIFY(a.id != b.id);
        QCOMPARE(a.hour, 8);
        QCOMPARE(a.minute, 0);
        QVERIFY(a.weekdays.isEmpty());
        QVERIFY(a.isEnabled);
        QCOMPARE(a.label, "Glucose check");
    }

    void encodesCompactWithUpperCaseId()
    {
        Reminder reminder = Reminder::makeNew();
        reminder.id = fixedId;
        const QByteArray json = encodeReminders({ reminder });
        // Keys come out alphabetically with no spaces, and an empty weekdays set is written as []
        // rather than left out.
        QCOMPARE(json,
            "[{\"hour\":8,\"id\":\"" + fixedIdText
                + "\",\"isEnabled\":true,\"label\":\"Glucose check\",\"minute\":0,\"weekdays\":[]}]");
        QCOMPARE(encodeReminders({}), "[]");
        QCOMPARE(reminderIdText(fixedId), QString::fromLatin1(fixedIdText));
    }

    void roundTripsEveryField()
    {
        const Reminder reminder = sample();
        const QByteArray json = encodeReminders({ reminder, Reminder::makeNew() });
        const QJsonArray array = QJsonDocument::fromJson(json).array();
        QCOMPARE(array.size(), 2);
        const QJsonObject first = array.at(0).toObject();
        // The object holds exactly these six keys, with nothing extra.
        QCOMPARE(first.keys(), (QStringList { "hour", "id", "isEnabled", "label", "minute", "weekdays" }));
        QCOMPARE(first.value("id").toString(), QString::fromLatin1(fixedIdText));
        QList<int> days;
        for (const QJsonValue &v : first.value("weekdays").toArray())
            days.append(v.toInt());
        // The encoded array follows the set's iteration order, which is not fixed, so the days are
        // sorted before comparing.
        std::sort(days.begin(), days.end());
        QCOMPARE(days, (QList<int> { 2, 4 }));
        const auto decoded = decodeReminders(json);
        QVERIFY(decoded);
        QCOMPARE(decoded->size(), 2);
        QCOMPARE(decoded->at(0), reminder);
        QCOMPARE(decoded->at(0).label, reminder.label);
    }

    void equalityComparesEveryField()
    {
        const Reminder base = sample();
        Reminder same = base;
        // The same days in a different insertion order must still compare equal, since weekdays
        // are treated as a set.
        same.weekdays = { 2, 4 };
        QCOMPARE(same, base);
        // Copies base, applies one change and reports whether the copy now differs; each call
        // below alters a single field.
        auto differs = [&](auto change) {
            Reminder other = base;
            change(other);
            return !(other == base);
        };
        QVERIFY(differs([](Reminder &r) { r.id = QUuid::createUuid(); }));
        QVERIFY(differs([](Reminder &r) { r.hour = 14; }));
        QVERIFY(differs([](Reminder &r) { r.minute = 6; }));
        QVERIFY(differs([](Reminder &r) { r.weekdays.insert(6); }));
        QVERIFY(differs([](Reminder &r) { r.isEnabled = true; }));
        QVERIFY(differs([](Reminder &r) { r.label += QLatin1Char(' '); }));
    }

    void decodingIsStrict_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("readable");
        QTest::newRow("valid") << storedWith("hour", 8) << true;
        QTest::newRow("empty list") << QByteArray("[]") << true;
        QTest::newRow("unknown key ignored") << storedWith("sound", "chime") << true;
        // 8.0 is a JSON double with no fraction and is accepted, while the fractional 30.5 and the
        // out-of-range 1e12 below are rejected.
        QTest::newRow("integral double hour")
            << QByteArray(storedWith("hour", 8).replace("\"hour\":8", "\"hour\":8.0")) << true;
        // Lower-case id text is accepted, but braces, non-UUID text and a number are not.
        QTest::newRow("lower-case id")
            << storedWith("id", QString::fromLatin1(fixedIdText).toLower()) << true;
        QTest::newRow("missing label") << storedWith("label", QJsonValue::Undefined) << false;
        QTest::newRow("missing id") << storedWith("id", QJsonValue::Undefined) << false;
        QTest::newRow("missing weekdays") << storedWith("weekdays", QJsonValue::Undefined) << false;
        QTest::newRow("hour as text") << storedWith("hour", "8") << false;
        QTest::newRow("fractional minute") << storedWith("minute", 30.5) << false;
        QTest::newRow("huge hour") << storedWith("hour", 1e12) << false;
        // 23:59 is the last accepted time; hour 24 and minute 60 are each one past their ranges of
        // 0–23 and 0–59.
        QTest::newRow("last minute of the day")
            << QByteArray(storedWith("hour", 23).replace("\"minute\":0", "\"minute\":59")) << true;
        QTest::newRow("hour 24") << storedWith("hour", 24) << false;
        QTest::newRow("negative hour") << storedWith("hour", -1) << false;
        QTest::newRow("minute 60") << storedWith("minute", 60) << false;
        QTest::newRow("negative minute") << storedWith("minute", -1) << false;
        QTest::newRow("null label") << storedWith("label", QJsonValue::Null) << false;
        QTest::newRow("enabled as number") << storedWith("isEnabled", 1) << false;
        QTest::newRow("weekdays as number") << storedWith("weekdays", 2) << false;
        QTest::newRow("weekday as text") << storedWith("weekdays", QJsonArray { 2, "3" }) << false;
        QTest::newRow("fractional weekday") << storedWith("weekdays", QJsonArray { 2.5 }) << false;
        QTest::newRow("id not a uuid") << storedWith("id", "reminder-1") << false;
        QTest::newRow("id in braces")
            << storedWith("id", "{" + QString::fromLatin1(fixedIdText) + "}") << false;
        QTest::newRow("id as number") << storedWith("id", 7) << false;
        QTest::newRow("object, not a list") << QByteArray("{\"hour\":8}") << false;
        QTest::newRow("element not an object") << QByteArray("[1]") << false;
        QTest::newRow("not JSON") << QByteArray("[{") << false;
        QTest::newRow("empty data") << QByteArray() << false;
    }
    void decodingIsStrict()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, readable);
        // A bad element spoils the whole list, even after a good one.
        QByteArray withGoodFirst = json;
        // Splices sample's object in front of the row's objects. chopped(1) drops the trailing "]"
        // and mid(1) drops the row's leading "[", giving "[{good},{row}]". Rows such as "[]" are
        // left as they are.
        if (json.startsWith("[{"))
            withGoodFirst = encodeReminders({ sample() }).chopped(1) + "," + json.mid(1);
        QCOMPARE(decodeReminders(json).has_value(), readable);
        // Both forms must give the same answer, so a good first element never rescues a list with
        // a bad one.
        QCOMPARE(decodeReminders(withGoodFirst).has_value(), readable);
    }

    void timeTextUsesTheLocalePattern_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<QString>("text");
        const QString nnbsp(QChar(0x202F)); // CLDR's space before the day period
        QTest::newRow("8:00") << "en_US" << 8 << 0 << "8:00" + nnbsp + "AM";
        QTest::newRow("22:30") << "en_US" << 22 << 30 << "10:30" + nnbsp + "PM";
        QTest::newRow("midnight") << "en_US" << 0 << 5 << "12:05" + nnbsp + "AM";
        // de_DE uses a 24-hour pattern with no day period.
        QTest::newRow("24-hour locale") << "de_DE" << 22 << 30 << "22:30";
        // 2:30 does not exist on today's spring-forward day; the reminder still reads 2:30.
        QTest::newRow("daylight-saving gap") << "en_US" << 2 << 30 << "2:30" + nnbsp + "AM";
        // A time no clock shows, from a foreign stored list: the current time stands in.
        QTest::newRow("hour out of range") << "en_US" << 25 << 0 << "9:41" + nnbsp + "AM";
    }
    void timeTextUsesTheLocalePattern()
    {
        QFETCH(QString, locale);
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(QString, text);
        // The fixed clock reads 9:41 local time, which the out-of-range row expects back.
        const FixedCalendar calendar(QDateTime(QDate(2024, 3, 10), QTime(9, 41), newYork), newYork, locale);
        Reminder reminder = Reminder::makeNew();
        reminder.hour = hour;
        reminder.minute = minute;
        QCOMPARE(timeText(reminder, calendar), text);
    }

    void daysTextNamesDaysSundayFirst_data()
    {
        QTest::addColumn<QList<int>>("days");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        // An empty set and all seven days both read "Every day".
        QTest::newRow("every day") << QList<int> {} << "en_US"
                                   << "Every day";
        QTest::newRow("all seven") << QList<int> { 1, 2, 3, 4, 5, 6, 7 } << "en_US"
                                   << "Every day";
        // Days print Sunday first whatever order they are given in: 6, 2, 4 becomes Mon Wed Fri
        // and 7, 1 becomes Sun Sat.
        QTest::newRow("unsorted") << QList<int> { 6, 2, 4 } << "en_US"
                                  << "Mon Wed Fri";
        QTest::newRow("weekend") << QList<int> { 7, 1 } << "en_US"
                                 << "Sun Sat";
        QTest::newRow("German") << QList<int> { 2, 3 } << "de_DE"
                                << "Mo. Di.";
        // Days outside 1–7 are dropped from the text without failing.
        QTest::newRow("out-of-range day from a stored list") << QList<int> { 2, 9, 0 } << "en_US"
                                                             << "Mon";
    }
    void daysTextNamesDaysSundayFirst()
    {
        QFETCH(QList<int>, days);
        QFETCH(QString, locale);
        QFETCH(QString, text);
        const FixedCalendar calendar(QDateTime(QDate(2024, 3, 13), QTime(9, 0), newYork), newYork, locale);
        Reminder reminder = Reminder::makeNew();
        // Building a QSet from the list loses its order and would merge duplicates before daysText
        // sees it.
        reminder.weekdays = QSet<int>(days.cbegin(), days.cend());
        QCOMPARE(daysText(reminder, calendar), text);
    }
};

QTEST_GUILESS_MAIN(TestReminder)
#include "tst_reminder.moc"
