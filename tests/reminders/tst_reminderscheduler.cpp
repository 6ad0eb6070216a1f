/*
 * Tests that rescheduleReminders turns a reminder list into repeating weekly notification requests
 * on a fake center. Each enabled reminder gets one request per chosen weekday, and its identifier
 * is the reminder's id text, a dash and the weekday number 1 to 7. Each call clears the center and
 * rebuilds, so a second call replaces the earlier requests instead of adding to them, and an empty
 * list leaves nothing pending. The helpers sort identifiers so that comparisons ignore the order
 * the center keeps requests in. The last test runs a real file-backed center while a second
 * connection holds a transaction open, and checks that syncPendingRequestsInBackground returns at
 * once and catches up after the rollback.
 */
#include "fakenotificationcenter.h"
#include "platform/keyvaluesuite.h"
#include "platform/notificationcenter.h"
#include "platform/sqlitedb.h"
#include "reminders/reminderscheduler.h"

#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

namespace {

// Starts from Reminder::makeNew and overrides only the schedule fields; the default label is the
// one whose body text the first test checks.
Reminder reminder(
    int hour, int minute, QSet<int> weekdays, bool enabled = true, QString label = "Glucose check")
{
    Reminder r = Reminder::makeNew();
    r.hour = hour;
    r.minute = minute;
    r.weekdays = std::move(weekdays);
    r.isEnabled = enabled;
    r.label = std::move(label);
    return r;
}

// Sorted so the comparison does not depend on the order in which the center stores its requests.
QStringList identifiers(const NotificationCenter &center)
{
    QStringList ids;
    for (const NotificationRequest &request : center.pendingRequests())
        ids.append(request.identifier);
    ids.sort();
    return ids;
}

// Builds identifiers in the format the scheduler is expected to produce: days {2, 4} give "<id>-2"
// and "<id>-4", sorted like identifiers() so the two lists compare directly.
QStringList expectedIds(const Reminder &r, const QList<int> &days)
{
    QStringList ids;
    for (int d : days)
        ids.append(reminderIdText(r.id) + QLatin1Char('-') + QString::number(d));
    ids.sort();
    return ids;
}

} // namespace

class TestReminderScheduler : public QObject
{
    Q_OBJECT

private slots:
    // An empty weekday set means every day, so one reminder at 8:00 yields seven repeating
    // requests, one for each of days 1 to 7.
    void everyDayBecomesSevenWeeklyRequests()
    {
        FakeNotificationCenter center;
        const Reminder r = reminder(8, 0, {});
        rescheduleReminders({ r }, center);
        QCOMPARE(identifiers(center), expectedIds(r, { 1, 2, 3, 4, 5, 6, 7 }));
        for (const NotificationRequest &request : center.pendingRequests()) {
            QCOMPARE(request.title, "Time to check");
            QCOMPARE(request.body, "Glucose check — log it in Tivanel.");
            QVERIFY(request.defaultSound);
            QVERIFY(request.repeats);
            QCOMPARE(request.hour, 8);
            QCOMPARE(request.minute, 0);
            // The identifier's suffix must match the request's own weekday, so the two can never
            // disagree.
            QVERIFY(request.identifier.endsWith("-" + QString::number(request.weekday)));
            QVERIFY(request.identifier.startsWith(reminderIdText(r.id)));
            // The whole identifier must already be upper case, so the id text is expected to carry
            // no lower-case letters.
            QCOMPARE(request.identifier, request.identifier.toUpper());
        }
    }

    void onlyEnabledRemindersOnTheirDays()
    {
        FakeNotificationCenter center;
        const Reminder weekdays = reminder(13, 0, { 2, 3, 4, 5, 6 });
        // A disabled reminder contributes no requests, even though an empty day set would
        // otherwise mean all seven days.
        const Reminder off = reminder(21, 15, {}, false);
        rescheduleReminders({ weekdays, off }, center);
        QCOMPARE(identifiers(center), expectedIds(weekdays, { 2, 3, 4, 5, 6 }));

        // Enabling it adds its requests at the next call; the others are rebuilt, not doubled.
        Reminder on = off;
        on.isEnabled = true;
        rescheduleReminders({ weekdays, on }, center);
        QStringList both
            = expectedIds(weekdays, { 2, 3, 4, 5, 6 }) + expectedIds(on, { 1, 2, 3, 4, 5, 6, 7 });
        both.sort();
        QCOMPARE(identifiers(center), both);
        // 5 weekday requests plus 7 for the newly enabled reminder make 12, which shows nothing
        // from the first call was left behind.
        QCOMPARE(center.pendingRequests().size(), 12);
    }

    void bodyFollowsTheLabel_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("body");
        // A non-empty label is followed by a dash and the fixed suffix; an empty label switches to
        // a separate fallback sentence.
        QTest::newRow("label") << "After lunch" << QString::fromUtf8("After lunch \u2014 log it in Tivanel.");
        QTest::newRow("empty") << ""
                               << "Log your blood sugar in Tivanel.";
        // Whitespace is not trimmed, so a label of two spaces still counts as a label; percent
        // signs pass through unchanged rather than being filled in as arguments.
        QTest::newRow("spaces are a label") << "  " << QString::fromUtf8("   \u2014 log it in Tivanel.");
        QTest::newRow("percent signs kept")
            << "%1 %2" << QString::fromUtf8("%1 %2 \u2014 log it in Tivanel.");
    }
    void bodyFollowsTheLabel()
    {
        QFETCH(QString, label);
        QFETCH(QString, body);
        FakeNotificationCenter center;
        rescheduleReminders({ reminder(7, 45, { 1 }, true, label) }, center);
        QCOMPARE(center.pendingRequests().size(), 1);
        QCOMPARE(center.pendingRequests().at(0).body, body);
        QCOMPARE(center.pendingRequests().at(0).weekday, 1);
        QCOMPARE(center.pendingRequests().at(0).minute, 45);
    }

    void emptyListRemovesEverything()
    {
        FakeNotificationCenter center;
        rescheduleReminders({ reminder(8, 0, {}) }, center);
        rescheduleReminders({}, center);
        QVERIFY(center.pendingRequests().isEmpty());
        // Each call clears the center once, including the call with an empty list, so two calls
        // count 2.
        QCOMPARE(center.removeAllCalls, 2);
    }

    void dayNumbersOutsideTheWeekAreLeftOut()
    {
        FakeNotificationCenter center;
        // Days 0 and 8 fall outside 1 to 7 and are dropped, leaving only day 3; the set was not
        // empty, so it is not read as every day.
        const Reminder r = reminder(8, 0, { 0, 3, 8 });
        rescheduleReminders({ r }, center);
        QCOMPARE(identifiers(center), expectedIds(r, { 3 }));
    }

    // The app's start-up rebuild waits for the requests' write lock on a pool thread, never on the
    // caller's: it returns while another process holds the lock, and the requests follow the stored
    // list once it is let go.
    void backgroundRebuildLeavesTheCallerFree()
    {
        QTemporaryDir dir(qEnvironmentVariable("HOME") + QStringLiteral("/sync-XXXXXX"));
        QVERIFY(dir.isValid());
        const QString requestsPath = dir.filePath(QStringLiteral("notifications.sqlite"));
        const auto settings = SqliteKeyValueSuite::open(dir.filePath(QStringLiteral("defaults.sqlite")));
        QVERIFY(settings);
        const Reminder r = reminder(8, 0, { 2, 4 });
        // The reminder list goes into the settings store under remindersKey, which the background
        // sync reads back.
        QVERIFY(settings->setData(QLatin1String(remindersKey), encodeReminders({ r })));
        LocalNotificationCenter center(requestsPath);
        // The center must be backed by the sqlite file; otherwise the transaction held below could
        // not block it.
        QVERIFY(center.isPersistent());

        SqliteDatabase holder;
        QVERIFY(holder.open(requestsPath));
        // A second connection on the same file opens a transaction, which the test relies on to
        // hold the lock that the center's rebuild needs.
        QVERIFY(holder.begin());
        syncPendingRequestsInBackground(*settings, center);
        QVERIFY(center.pendingRequests().isEmpty()); // not rebuilt here, under the held lock
        holder.rollback();
        // Waits up to 60 seconds for the blocked pool task to finish once the rollback frees the
        // file.
        QVERIFY(QThreadPool::globalInstance()->waitForDone(60000));
        QCOMPARE(identifiers(center), expectedIds(r, { 2, 4 }));
    }
};

QTEST_GUILESS_MAIN(TestReminderScheduler)
#include "tst_reminderscheduler.moc"
