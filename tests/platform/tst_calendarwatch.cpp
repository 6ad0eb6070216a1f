// When the clock-dependent texts are looked at again: local midnight by the calendar's clock, a
// new system time zone (heard from timedated on a private bus standing in for the system bus),
// and the application's return to the active state.

#include "faketimezonesource.h"
#include "fixedcalendar.h"
#include "platform/calendarwatch.h"
#include "platform/timezonesource.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

namespace {

const QTimeZone newYork("America/New_York");
const QString listenerConnection = QStringLiteral("tivanel-test-system");
const QString timedatedConnection = QStringLiteral("tivanel-test-timedated");

QDateTime at(const QTimeZone &zone, int y, int mo, int d, int h, int mi, int msec = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi), zone).addMSecs(msec);
}

} // namespace

class TestCalendarWatch : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_busDir;
    QProcess m_daemon;

    // What timedated sends when a property of its interface changes.
    static void announce(const QString &interface, const QVariantMap &changed, const QStringList &invalidated)
    {
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/timedate1"),
            QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"));
        signal << interface << changed << invalidated;
        QVERIFY(QDBusConnection(timedatedConnection).send(signal));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_busDir.isValid());
        // A private bus in place of the system bus: only our stand-in for timedated speaks on it.
        const QString config = m_busDir.filePath(QStringLiteral("bus.conf"));
        QFile file(config);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral(
            "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
            " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
            "<busconfig><type>system</type><listen>unix:dir=%1</listen><auth>EXTERNAL</auth>"
            "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
            "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n")
                       .arg(m_busDir.path())
                       .toUtf8());
        file.close();
        m_daemon.setProgram(QStringLiteral("dbus-daemon"));
        m_daemon.setArguments({ QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
            QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1") });
        m_daemon.start();
        QVERIFY2(m_daemon.waitForStarted(), qPrintable(m_daemon.errorString()));
        while (!m_daemon.canReadLine())
            QVERIFY2(m_daemon.waitForReadyRead(30000), "dbus-daemon printed no address");
        const QString address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        QVERIFY(QDBusConnection::connectToBus(address, listenerConnection).isConnected());
        QVERIFY(QDBusConnection::connectToBus(address, timedatedConnection).isConnected());
    }

    void cleanupTestCase()
    {
        QDBusConnection::disconnectFromBus(listenerConnection);
        QDBusConnection::disconnectFromBus(timedatedConnection);
        m_daemon.terminate();
        m_daemon.waitForFinished(30000);
    }

    void nextDayStart_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDateTime>("expected");
        const QTimeZone santiago("America/Santiago");
        QTest::newRow("an ordinary afternoon")
            << QByteArray("America/New_York") << at(newYork, 2024, 3, 12, 14, 41)
            << at(newYork, 2024, 3, 13, 0, 0);
        QTest::newRow("the 23-hour day") << QByteArray("America/New_York") << at(newYork, 2024, 3, 10, 1, 0)
                                         << at(newYork, 2024, 3, 11, 0, 0);
        QTest::newRow("the 25-hour day") << QByteArray("America/New_York") << at(newYork, 2024, 11, 3, 23, 30)
                                         << at(newYork, 2024, 11, 4, 0, 0);
        QTest::newRow("the last millisecond of a day")
            << QByteArray("America/New_York") << at(newYork, 2024, 3, 12, 23, 59, 59'999)
            << at(newYork, 2024, 3, 13, 0, 0);
        // Santiago skips from 00:00 to 01:00 on 8 September 2024: that day starts at 01:00.
        QTest::newRow("a day whose midnight is skipped")
            << QByteArray("America/Santiago") << at(santiago, 2024, 9, 7, 22, 0)
            << QDateTime(QDate(2024, 9, 8), QTime(1, 0), santiago);
    }
    void nextDayStart()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, now);
        FixedCalendar calendar(now, QTimeZone(zone));
        CalendarWatch watch(calendar);
        QTEST(watch.nextDayStart(), "expected");
        QCOMPARE(watch.nextDayStart().timeZone().id(), zone);
    }

    // The timer waits as long as the calendar's clock says, and speaks only once its day turned.
    void wakesWhenTheDayTurns()
    {
        FixedCalendar calendar(at(newYork, 2024, 3, 12, 23, 59, 59'700), newYork);
        CalendarWatch watch(calendar);
        QSignalSpy changed(&watch, &CalendarWatch::changed);
        // The wait runs out, but by this calendar the day has not turned: nothing is said.
        QVERIFY(!changed.wait(1000));

        calendar.setNow(at(newYork, 2024, 3, 13, 0, 0, 50));
        QVERIFY(changed.wait(5000));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(watch.nextDayStart(), at(newYork, 2024, 3, 14, 0, 0));
    }

    void followsTheSystemZone()
    {
        FixedCalendar calendar(at(newYork, 2024, 3, 12, 14, 41), newYork);
        FakeTimeZoneSource zones;
        CalendarWatch watch(calendar, &zones);
        QSignalSpy changed(&watch, &CalendarWatch::changed);
        zones.change("Asia/Tokyo");
        QCOMPARE(changed.count(), 1);
        QCOMPARE(calendar.timeZone().id(), QByteArray("Asia/Tokyo"));
        // 03:41 on Wednesday in Tokyo: the next day starts there, on Thursday.
        QCOMPARE(watch.nextDayStart(), QDateTime(QDate(2024, 3, 14), QTime(0, 0), QTimeZone("Asia/Tokyo")));
    }

    void speaksWhenTheApplicationIsActiveAgain()
    {
        FixedCalendar calendar(at(newYork, 2024, 3, 12, 14, 41), newYork);
        CalendarWatch watch(calendar);
        QSignalSpy changed(&watch, &CalendarWatch::changed);
        // A window shown and activated makes the application active.
        QWindow window;
        window.resize(10, 10);
        window.show();
        window.requestActivate();
        QTRY_COMPARE(QGuiApplication::applicationState(), Qt::ApplicationActive);
        const int atStart = int(changed.count()); // 1 when it was not active before
        QVERIFY(atStart <= 1);
        watch.applicationStateChanged(Qt::ApplicationActive);
        QCOMPARE(changed.count(), atStart); // already active: nothing new
        watch.applicationStateChanged(Qt::ApplicationInactive);
        watch.applicationStateChanged(Qt::ApplicationHidden);
        QCOMPARE(changed.count(), atStart);
        watch.applicationStateChanged(Qt::ApplicationActive);
        QCOMPARE(changed.count(), atStart + 1);
    }

    // timedated's announcement on the (private) system bus, through the real listener.
    void hearsTimedated()
    {
        TimedateZoneSource source(listenerConnection);
        QSignalSpy zones(&source, &TimeZoneSource::timeZoneChanged);
        QVERIFY(source.listen());
        QVERIFY(source.listening());

        // Another property of timedated, and another interface on its path: not a zone change.
        announce(QStringLiteral("org.freedesktop.timedate1"), { { QStringLiteral("NTP"), true } }, {});
        announce(QStringLiteral("org.freedesktop.hostname1"),
            { { QStringLiteral("Timezone"), QStringLiteral("Europe/Paris") } }, {});
        announce(QStringLiteral("org.freedesktop.timedate1"),
            { { QStringLiteral("Timezone"), QStringLiteral("Asia/Tokyo") } }, {});
        QVERIFY(zones.wait(5000));
        QCOMPARE(zones.count(), 1);
        QCOMPARE(zones.at(0).at(0).toByteArray(), QByteArray("Asia/Tokyo"));

        // Named only as changed, without its value: the calendar reads the system's zone itself.
        announce(QStringLiteral("org.freedesktop.timedate1"), {}, { QStringLiteral("Timezone") });
        QVERIFY(zones.wait(5000));
        QCOMPARE(zones.count(), 2);
        QCOMPARE(zones.at(1).at(0).toByteArray(), QByteArray());
    }

    // The whole road: timedated announces, the watch moves the calendar and speaks.
    void timedatedMovesTheCalendar()
    {
        FixedCalendar calendar(at(newYork, 2024, 3, 12, 14, 41), newYork);
        TimedateZoneSource source(listenerConnection);
        QVERIFY(source.listen());
        CalendarWatch watch(calendar, &source);
        QSignalSpy changed(&watch, &CalendarWatch::changed);
        announce(QStringLiteral("org.freedesktop.timedate1"),
            { { QStringLiteral("Timezone"), QStringLiteral("Europe/Berlin") } }, {});
        QVERIFY(changed.wait(5000));
        QCOMPARE(calendar.timeZone().id(), QByteArray("Europe/Berlin"));
    }

    void silentWithoutABus()
    {
        TimedateZoneSource source(QStringLiteral("no-such-connection"));
        QVERIFY(!source.listen());
        QVERIFY(!source.listening());
    }
};

int main(int argc, char **argv)
{
    // The application's state is one of the moments; it needs a GUI application, drawn nowhere.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    TestCalendarWatch test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_calendarwatch.moc"
