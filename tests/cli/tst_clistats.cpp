// `tivanel-cli stats` in process, on a fixed clock, zone and locale: it prints the insights
// screen's figures under the screen's rules, and nothing but the screen's note below 3 readings.

#include "cli/cliapp.h"
#include "fixedcalendar.h"
#include "platform/calendarservice.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <memory>

namespace {

// The one zone for both the fixed clock and the reading of local times, so every --at time and
// every time-of-day bucket is New York wall time.
const QTimeZone newYork("America/New_York");

// What one CLI invocation left behind: its exit code (-1 until run sets it) and all it wrote to
// each stream.
struct Output {
    int code = -1;
    QString out;
    QString err;
};

} // namespace

class TestCliStats : public QObject
{
    Q_OBJECT

private:
    // Tuesday 12 March 2024, 14:41 in New York.
    FixedCalendar m_calendar { QDateTime(QDate(2024, 3, 12), QTime(14, 41), newYork), newYork };
    // Held by pointer so init can drop the previous case's directory and make a new one;
    // QTemporaryDir removes its directory when destroyed.
    std::unique_ptr<QTemporaryDir> m_profile;

    // Runs one command the way a shell would: the program name goes first as argv[0], each
    // argument follows as UTF-8, and a fresh CliApp on the shared fixed calendar handles it, so
    // every invocation sees the same instant.
    Output run(const QStringList &args)
    {
        QList<QByteArray> argv { QByteArrayLiteral("tivanel-cli") };
        for (const QString &a : args)
            argv.append(a.toUtf8());
        Output o;
        QTextStream out(&o.out);
        QTextStream err(&o.err);
        o.code = CliApp(m_calendar).run(argv, out, err);
        // QTextStream buffers its writes, so both streams are flushed before the strings are
        // handed back.
        out.flush();
        err.flush();
        return o;
    }

private slots:
    // A profile of its own for every case: the readings of one case never meet another's.
    void init()
    {
        m_profile = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/clistats-XXXXXX"));
        QVERIFY(m_profile->isValid());
        // Points XDG_DATA_HOME at the new directory, so a data location that follows that variable
        // resolves inside it.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_profile->path()));
    }

    void stats_data()
    {
        // Each entry of adds is the argument list of one add command, run in order before args.
        QTest::addColumn<QList<QStringList>>("adds");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("expected");

        const QString tooFew = QStringLiteral(
            "Log a few more readings and your patterns will appear here (we need at least 3).\n");
        // Against the clock at 12 March 14:41, first is 21 days back, second 15 hours 41 minutes
        // back on the evening before, and third 1 hour 41 minutes back; only the first two carry
        // meal tags.
        const QStringList first { "100", "--at", "2024-02-20T08:00", "--meal", "beforeMeal" };
        const QStringList second { "250", "--at", "2024-03-11T23:00", "--meal", "afterMeal" };
        const QStringList third { "120", "--at", "2024-03-12T13:00" };

        QTest::newRow("no reading") << QList<QStringList> {} << QStringList { "stats" }
                                    << QStringLiteral("All readings\n") + tooFew;
        // Once "Time in range 100%" from a single reading.
        QTest::newRow("1 reading") << QList<QStringList> { third } << QStringList { "stats" }
                                   << QStringLiteral("All readings\n") + tooFew;
        // Once a time-of-day sentence and a meal impact of +150 mg/dL from two readings three weeks apart.
        QTest::newRow("2 readings") << QList<QStringList> { first, second } << QStringList { "stats" }
                                    << QStringLiteral("All readings\n") + tooFew;
        // All three count: 100 and 120 are in range and 250 is high, so 2 of 3 prints as 66% (not
        // 67) and 1 of 3 as 33%. The average 470 / 3 = 156.67 prints as 157, and the meal impact
        // is 250 after-meal minus 100 before-meal. The evening bucket has no reading and shows a
        // dash.
        QTest::newRow("3 readings")
            << QList<QStringList> { first, second, third } << QStringList { "stats" }
            << QStringLiteral("All readings\n"
                              "Readings        3\n"
                              "Time in range   Low 0% · In range 66% · High 33%\n"
                              "Morning         100\n"
                              "Afternoon       120\n"
                              "Evening         —\n"
                              "Night           250\n"
                              "Steadiest in the afternoon; most out-of-range in the night.\n"
                              "Meal impact     +150 mg/dL\n"
                              "                Average change from before-meal to after-meal readings.\n"
                              "Average         157 mg/dL\n"
                              "Lows            0\n"
                              "Highs           1\n");
        // Seven days back from 12 March 14:41 reaches the 11 March and 12 March readings but not
        // 20 February, so two readings leave only the note, under the window's own heading.
        QTest::newRow("3 readings, 2 of them in the week")
            << QList<QStringList> { first, second, third } << QStringList { "stats", "--days", "7" }
            << QStringLiteral("Last 7 days\n") + tooFew;
        // Thirty days back reaches 20 February, so the figures match the all-readings case and
        // only the heading changes.
        QTest::newRow("3 readings in the month")
            << QList<QStringList> { first, second, third } << QStringList { "stats", "--days", "30" }
            << QStringLiteral("Last 30 days\n"
                              "Readings        3\n"
                              "Time in range   Low 0% · In range 66% · High 33%\n"
                              "Morning         100\n"
                              "Afternoon       120\n"
                              "Evening         —\n"
                              "Night           250\n"
                              "Steadiest in the afternoon; most out-of-range in the night.\n"
                              "Meal impact     +150 mg/dL\n"
                              "                Average change from before-meal to after-meal readings.\n"
                              "Average         157 mg/dL\n"
                              "Lows            0\n"
                              "Highs           1\n");
        // Values typed in mmol/L are still shown in mg/dL: their mean of 6.5 mmol/L prints as 117.
        // With one bucket filled there is no time-of-day sentence, and with no after-meal reading
        // the meal line asks for tags instead of showing a number.
        QTest::newRow("only before-meal readings, typed in mmol/L, all in the morning")
            << QList<QStringList> { { "5.5", "--unit", "mmolL", "--at", "2024-03-12T07:00", "--meal",
                                        "beforeMeal" },
                   { "6.5", "--unit", "mmolL", "--at", "2024-03-12T08:00", "--meal", "beforeMeal" },
                   { "7.5", "--unit", "mmolL", "--at", "2024-03-12T09:00" } }
            << QStringList { "stats", "--days", "7" }
            << QStringLiteral("Last 7 days\n"
                              "Readings        3\n"
                              "Time in range   Low 0% · In range 100% · High 0%\n"
                              "Morning         117\n"
                              "Afternoon       —\n"
                              "Evening         —\n"
                              "Night           —\n"
                              "Meal impact     Tag readings as “Before meal” and “After meal” to see your "
                              "typical spike.\n"
                              "Average         117 mg/dL\n"
                              "Lows            0\n"
                              "Highs           0\n");
    }
    // Each add must succeed (its stderr becomes the failure message); then the stats command must
    // exit Ok, write nothing to stderr and print exactly the expected text.
    void stats()
    {
        QFETCH(QList<QStringList>, adds);
        QFETCH(QStringList, args);
        for (const QStringList &add : adds) {
            const Output added = run(QStringList { QStringLiteral("add") } + add);
            QVERIFY2(added.code == CliApp::Ok, qPrintable(added.err));
        }
        const Output r = run(args);
        QCOMPARE(r.code, int(CliApp::Ok));
        QCOMPARE(r.err, QString());
        QTEST(r.out, "expected");
    }
};

QTEST_GUILESS_MAIN(TestCliStats)
#include "tst_clistats.moc"
