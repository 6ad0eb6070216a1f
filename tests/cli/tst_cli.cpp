/*
 * Runs the command-line program as a child process against a throwaway profile and checks its exit
 * codes, both output streams and the files it leaves behind. Profile builds that profile: it
 * creates the XDG folders inside a temporary directory and points every run's environment at them.
 * It can also list every file written and read back the widget snapshot. Each test slot makes its
 * own Profile and runs commands in order, so later steps depend on the state earlier runs left.
 * Many slots also read the stores back directly, through the app's key-value suite,
 * SqliteDatabase, or the sqlite3 and python3 programs. In these tests exit code 0 means success, 2
 * refused input, 1 a failure to read or write a file, and 3 a reminder that was stored while its
 * notifications fell behind.
 */
#include "fileinfo.h"
#include "platform/keyvaluesuite.h"
#include "platform/paths.h"
#include "platform/sqlitedb.h"
#include "reminders/reminderagentcontrol.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Outcome of one run. code stays -1 when the process did not finish within the wait or did not
// exit normally, and out and err then stay empty. Any comparison with an expected code or text
// therefore fails instead of passing on a partial result.
struct Result {
    int code = -1;
    QString out;
    QString err;
};

// A profile of its own for each test: data, cache and runtime folders that start empty.
class Profile
{
public:
    // Creates the five XDG folders, empty, inside the temporary root. A fresh profile holds
    // folders but no file, which the files() checks rely on.
    Profile()
    {
        for (const char *sub : { "data", "cache", "runtime", "config", "state" })
            QDir(m_root.path()).mkdir(QLatin1String(sub));
        // The runtime folder gets mode 0700, read, write and execute for the owner only. That is
        // the mode the XDG base directory spec asks of a runtime folder, so the program finds it
        // as it would on a desktop.
        QFile::setPermissions(runtime(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Each accessor returns an absolute path inside the temporary root. The tests build store
    // paths from them, such as data() + "/tivanel/readings.sqlite".
    [[nodiscard]] QString data() const { return m_root.filePath(QStringLiteral("data")); }
    [[nodiscard]] QString runtime() const { return m_root.filePath(QStringLiteral("runtime")); }
    [[nodiscard]] QString config() const { return m_root.filePath(QStringLiteral("config")); }

    // Runs the program named by TIVANEL_CLI with this profile's environment.
    Result run(const QStringList &args) const { return runProgram(QStringLiteral(TIVANEL_CLI), args); }

    Result runProgram(const QString &program, const QStringList &args) const
    {
        // Starts from the system environment so PATH and the like survive. It then overrides HOME
        // and every XDG base folder, so nothing the program reads or writes resolves outside the
        // temporary root.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), data());
        env.insert(QStringLiteral("XDG_CACHE_HOME"), m_root.filePath(QStringLiteral("cache")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime());
        env.insert(QStringLiteral("HOME"), m_root.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config());
        env.insert(QStringLiteral("XDG_STATE_HOME"), m_root.filePath(QStringLiteral("state")));
        // No session bus: a reminder change must not start an agent on the user's desktop.
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent/bus"));
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(program, args);
        Result r;
        // A run that hangs past two minutes, or that crashes, returns the default Result with code
        // -1.
        if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
            return r;
        // The streams are read only after the process has ended, so both are complete; each is
        // decoded as UTF-8.
        r.code = process.exitCode();
        r.out = QString::fromUtf8(process.readAllStandardOutput());
        r.err = QString::fromUtf8(process.readAllStandardError());
        return r;
    }

    // The same with arguments as raw bytes, which need not be valid UTF-8 (QProcess would encode
    // them): Python hands them to execv as they are.
    Result runBytes(const QList<QByteArray> &args) const
    {
        // Python receives each argument as hex digits, which are plain ASCII and pass through
        // QProcess unchanged. bytes.fromhex then restores the raw bytes before execv replaces
        // Python with the program; for example "10\xff" travels as "3130ff". The program's path
        // comes in as sys.argv[1] and is also handed on as its argv[0].
        QStringList launcher { QStringLiteral("-c"),
            QStringLiteral("import os, sys; "
                           "os.execv(sys.argv[1], [sys.argv[1]] + [bytes.fromhex(a) for a in sys.argv[2:]])"),
            QStringLiteral(TIVANEL_CLI) };
        for (const QByteArray &arg : args)
            launcher.append(QString::fromLatin1(arg.toHex()));
        // Going through runProgram keeps the profile's environment, which execv passes on to the
        // program.
        return runProgram(QStringLiteral("python3"), launcher);
    }

    // Every file under the profile, for proving that nothing was written.
    [[nodiscard]] QStringList files() const
    {
        // Only files are listed, hidden and system ones included, from every subfolder. The
        // folders made by the constructor are not files, so a fresh profile gives an empty list
        // and any entry means a run wrote something.
        QStringList out;
        QDirIterator it(
            m_root.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext())
            out.append(it.next());
        return out;
    }

    [[nodiscard]] QJsonObject snapshot() const
    {
        // Reads the widget snapshot, stored as JSON under the key tivanel.snapshot in the shared
        // group folder's settings. A store that cannot be opened gives an empty object. A missing
        // key gives empty bytes, and fromJson of those yields a document whose object() is empty.
        auto suite
            = SqliteKeyValueSuite::open(data() + QStringLiteral("/group.com.vorn.tivanel/defaults.sqlite"));
        return suite
            ? QJsonDocument::fromJson(suite->data(QStringLiteral("tivanel.snapshot")).value_or(QByteArray()))
                  .object()
            : QJsonObject();
    }

private:
    // Temporary root of the profile. Its path is also HOME for every run, and it is removed when
    // the Profile goes out of scope.
    QTemporaryDir m_root;
};

// Formats a local time the way --at takes it, to the minute; noon on 2024-03-12 becomes
// "2024-03-12T12:00".
QString at(const QDateTime &when)
{
    return when.toString(QStringLiteral("yyyy-MM-ddTHH:mm"));
}

// Turns U+202F, the narrow no-break space, into a plain space. Expected texts written with plain
// spaces, such as "1:05 PM", then match output that uses U+202F before AM or PM.
QString space(const QString &text)
{
    return QString(text).replace(QChar(0x202F), QLatin1Char(' '));
}

} // namespace

// Each private slot is one test. A slot with a _data companion runs once per row of it, each row
// with a fresh Profile.
class TestCli : public QObject
{
    Q_OBJECT

private slots:
    // Help is requested from the top level, through the help word, and for every command and
    // subcommand, with both --help and -h.
    void help_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("top") << QStringList { "--help" };
        QTest::newRow("help word") << QStringList { "help" };
        QTest::newRow("add") << QStringList { "add", "--help" };
        // Help is answered even though 0 and lunch are both invalid, so the check for help comes
        // before any other argument is judged.
        QTest::newRow("add, help wins over bad input") << QStringList { "add", "0", "--meal", "lunch", "-h" };
        QTest::newRow("list") << QStringList { "list", "--help" };
        QTest::newRow("stats") << QStringList { "stats", "-h" };
        QTest::newRow("export") << QStringList { "export", "--help" };
        QTest::newRow("export csv") << QStringList { "export", "csv", "--help" };
        QTest::newRow("export pdf") << QStringList { "export", "pdf", "--help" };
        QTest::newRow("snapshot") << QStringList { "snapshot", "--help" };
        QTest::newRow("edit") << QStringList { "edit", "--help" };
        QTest::newRow("delete") << QStringList { "delete", "--help" };
        QTest::newRow("targets") << QStringList { "targets", "--help" };
        QTest::newRow("reminders") << QStringList { "reminders", "--help" };
    }
    // Help must go to stdout with exit 0 and nothing on stderr. It must also leave the fresh
    // profile without a single file, not even an empty store.
    void help()
    {
        QFETCH(QStringList, args);
        const Profile profile;
        const Result r = profile.run(args);
        QCOMPARE(r.code, 0);
        QVERIFY2(r.out.startsWith(QStringLiteral("Usage: tivanel-cli")), qPrintable(r.out));
        QCOMPARE(r.err, QString());
        QVERIFY(profile.files().isEmpty());
    }

    // Each row must be refused with exit 2. The rows cover the shape of the command line, numbers
    // in each unit, dates, targets, control characters, and reminder times, days and ids.
    void badInput_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("no command") << QStringList {};
        QTest::newRow("unknown command") << QStringList { "frobnicate" };
        QTest::newRow("value 0") << QStringList { "add", "0" };
        QTest::newRow("negative value") << QStringList { "add", "-5" };
        QTest::newRow("no value") << QStringList { "add" };
        QTest::newRow("two values") << QStringList { "add", "100", "120" };
        // Decimal separators other than '.' and surrounding whitespace make a value invalid rather
        // than being trimmed or converted.
        QTest::newRow("value with a comma") << QStringList { "add", "6,1" };
        QTest::newRow("value with a space") << QStringList { "add", " 100" };
        QTest::newRow("infinite value") << QStringList { "add", "inf" };
        QTest::newRow("huge value") << QStringList { "add", "1e400" };
        QTest::newRow("value with a trailing space") << QStringList { "add", "100 " };
        // Non-finite numbers such as inf and nan are refused like any other bad number, including
        // 1e400, which reads as infinity in a double.
        QTest::newRow("nan carbs") << QStringList { "add", "100", "--carbs", "nan" };
        QTest::newRow("unknown meal") << QStringList { "add", "100", "--meal", "lunch" };
        // Meals must be given by their raw key such as afterMeal, not by the label the program
        // prints, such as "After meal".
        QTest::newRow("meal label instead of raw value")
            << QStringList { "add", "100", "--meal", "After meal" };
        QTest::newRow("unknown unit") << QStringList { "add", "100", "--unit", "mmol/dL" };
        QTest::newRow("delete without an id") << QStringList { "delete" };
        QTest::newRow("delete two ids") << QStringList { "delete", "ABCD", "EF01" };
        // edit needs an id and at least one change. A --unit without --value has nothing to
        // convert, so it is refused too.
        QTest::newRow("edit without a change") << QStringList { "edit", "ABCD" };
        QTest::newRow("edit without an id") << QStringList { "edit", "--value", "100" };
        QTest::newRow("edit, unit without a value") << QStringList { "edit", "ABCD", "--unit", "mmol" };
        QTest::newRow("edit, unknown unit")
            << QStringList { "edit", "ABCD", "--value", "5", "--unit", "mol" };
        QTest::newRow("edit, value out of range")
            << QStringList { "edit", "ABCD", "--value", "40", "--unit", "mmol" };
        QTest::newRow("edit, unknown meal") << QStringList { "edit", "ABCD", "--meal", "lunch" };
        QTest::newRow("edit, negative carbs") << QStringList { "edit", "ABCD", "--carbs", "-1" };
        QTest::newRow("targets, one value") << QStringList { "targets", "80" };
        QTest::newRow("targets, three values") << QStringList { "targets", "80", "140", "200" };
        QTest::newRow("targets, not a number") << QStringList { "targets", "low", "140", "--unit", "mgdl" };
        QTest::newRow("targets, unknown unit") << QStringList { "targets", "80", "140", "--unit", "mg" };
        // The rows below check the target rules: a low of at least 54 mg/dL or 3.0 mmol/L, a high
        // of at most 400 mg/dL or 22.2 mmol/L, and a high at least 10 mg/dL above the low.
        QTest::newRow("targets, low below 54") << QStringList { "targets", "53", "140", "--unit", "mg/dL" };
        QTest::newRow("targets, low below 3.0") << QStringList { "targets", "2.9", "7.8", "--unit", "mmol" };
        QTest::newRow("targets, high above 400") << QStringList { "targets", "70", "401", "--unit", "mgdL" };
        QTest::newRow("targets, high above 22.2") << QStringList { "targets", "3.9", "22.3", "--unit=mmolL" };
        QTest::newRow("targets, 9 apart") << QStringList { "targets", "100", "109", "--unit", "mgdl" };
        // 0.5 mmol/L apart is 0.5 × 18.0182 = 9.0091 mg/dL, under the 10 mg/dL minimum, so this
        // pair is refused like 100 and 109 mg/dL.
        QTest::newRow("targets, 0.5 apart") << QStringList { "targets", "6.0", "6.5", "--unit", "mmol/L" };
        QTest::newRow("targets reversed") << QStringList { "targets", "180", "70", "--unit", "mgdl" };
        QTest::newRow("malformed date") << QStringList { "add", "100", "--at", "5 Aug 2024" };
        QTest::newRow("impossible date") << QStringList { "add", "100", "--at", "2024-02-30T10:00" };
        // A local time that does not exist on the clock must be refused rather than shifted.
        QTest::newRow("time in the spring-forward gap")
            << QStringList { "add", "100", "--at", "2024-03-10T02:30" };
        QTest::newRow("malformed carbs") << QStringList { "add", "100", "--carbs", "4,5" };
        QTest::newRow("malformed insulin") << QStringList { "add", "100", "--insulin=two" };
        QTest::newRow("option without value") << QStringList { "add", "100", "--notes" };
        QTest::newRow("unknown option") << QStringList { "add", "100", "--colour", "red" };
        QTest::newRow("single-dash option") << QStringList { "add", "100", "-x" };
        // Giving an option twice is an error, not "last one wins".
        QTest::newRow("repeated option")
            << QStringList { "add", "100", "--meal", "fasting", "--meal", "bedtime" };
        QTest::newRow("days 0") << QStringList { "list", "--days", "0" };
        QTest::newRow("days not a number") << QStringList { "stats", "--days", "week" };
        QTest::newRow("stray argument") << QStringList { "list", "all" };
        // csv needs exactly one of --all or --days, while pdf takes only --days. A flag such as
        // --all takes no "=value".
        QTest::newRow("csv needs a window") << QStringList { "export", "csv" };
        QTest::newRow("csv with both") << QStringList { "export", "csv", "--all", "--days", "7" };
        QTest::newRow("pdf needs days") << QStringList { "export", "pdf" };
        QTest::newRow("pdf all") << QStringList { "export", "pdf", "--all" };
        QTest::newRow("unknown export") << QStringList { "export", "xlsx", "--all" };
        QTest::newRow("flag with value") << QStringList { "export", "csv", "--all=yes" };
        QTest::newRow("snapshot argument") << QStringList { "snapshot", "now" };
        // 1e307 mmol/L times 18.0182 exceeds the largest double, about 1.8e308, so the conversion
        // overflows to infinity. It must still end in a plain refusal.
        QTest::newRow("value that overflows in mg/dL") << QStringList { "add", "1e307", "--unit", "mmolL" };
        // The sheet accepts 10–600 mg/dL and 0.6–33.3 mmol/L. These four rows sit just outside
        // each end.
        QTest::newRow("below the sheet's range") << QStringList { "add", "9.9" };
        QTest::newRow("above the sheet's range") << QStringList { "add", "601" };
        QTest::newRow("below the sheet's range in mmol/L") << QStringList { "add", "0.5", "--unit", "mmolL" };
        QTest::newRow("above the sheet's range in mmol/L") << QStringList { "add", "33.4", "--unit=mmolL" };
        QTest::newRow("negative carbs") << QStringList { "add", "100", "--carbs", "-5" };
        QTest::newRow("negative insulin") << QStringList { "add", "100", "--insulin=-0.5" };
        // --days takes plain ASCII digits only. A trailing line break, a sign, a leading space and
        // an Arabic-Indic seven are all refused.
        QTest::newRow("days with a line break") << QStringList { "list", "--days", "7\n" };
        QTest::newRow("days with a sign") << QStringList { "list", "--days=+7" };
        QTest::newRow("days with a space") << QStringList { "stats", "--days", " 7" };
        QTest::newRow("days in other digits") << QStringList { "export", "csv", "--days", "\u0667" };
        // Line breaks, escape sequences and line separators in arguments must not split the error.
        // badInput checks that its message is still one line.
        QTest::newRow("value with line breaks") << QStringList { "add", "1\n0\r\n0" };
        QTest::newRow("meal with a terminal escape") << QStringList { "add", "100", "--meal", "\x1b[2Jx\n" };
        QTest::newRow("unknown option with a line break") << QStringList { "list", "--da\nys", "7" };
        QTest::newRow("command with a line break") << QStringList { "li\nst" };
        QTest::newRow("stray argument with a line separator") << QStringList { "list", "a\u2028b" };
        QTest::newRow("reminders without an action") << QStringList { "reminders" };
        QTest::newRow("reminders, unknown action") << QStringList { "reminders", "snooze" };
        QTest::newRow("reminder without a time") << QStringList { "reminders", "add" };
        // Reminder times take hours 0–23 and two-digit minutes after a colon. Each row below
        // breaks one of these rules or gives a wrong count of times.
        QTest::newRow("reminder at 24:00") << QStringList { "reminders", "add", "24:00" };
        QTest::newRow("reminder at 7:60") << QStringList { "reminders", "add", "7:60" };
        QTest::newRow("reminder at 7") << QStringList { "reminders", "add", "7" };
        QTest::newRow("reminder at 7:5") << QStringList { "reminders", "add", "7:5" };
        QTest::newRow("reminder at 7.30") << QStringList { "reminders", "add", "7.30" };
        QTest::newRow("reminder time with a space") << QStringList { "reminders", "add", " 7:30" };
        QTest::newRow("reminder with two times") << QStringList { "reminders", "add", "7:30", "8:30" };
        QTest::newRow("reminder on an unknown day")
            << QStringList { "reminders", "add", "7:30", "--days", "mon,funday" };
        // --days must name at least one day, with no empty item between commas and no day numbers.
        QTest::newRow("reminder with no days") << QStringList { "reminders", "add", "7:30", "--days", "" };
        QTest::newRow("reminder days with a gap")
            << QStringList { "reminders", "add", "7:30", "--days", "mon,,tue" };
        QTest::newRow("reminder day numbers") << QStringList { "reminders", "add", "7:30", "--days", "2" };
        QTest::newRow("reminder --off with a value")
            << QStringList { "reminders", "add", "7:30", "--off=yes" };
        QTest::newRow("reminder label without text") << QStringList { "reminders", "add", "7:30", "--label" };
        QTest::newRow("reminders list with days") << QStringList { "reminders", "list", "--days", "mon" };
        QTest::newRow("reminders list, stray argument") << QStringList { "reminders", "list", "all" };
        QTest::newRow("remove without an id") << QStringList { "reminders", "remove" };
        QTest::newRow("remove an unknown id") << QStringList { "reminders", "remove", "NOPE" };
        QTest::newRow("enable an unknown id")
            << QStringList { "reminders", "enable", "00000000-0000-0000-0000-000000000000" };
        QTest::newRow("disable with a label")
            << QStringList { "reminders", "disable", "ABCD", "--label", "x" };
    }
    // The refusal contract is exit 2, nothing on stdout, and a one-line message that starts with
    // the program name. The profile must be left without any file, so input is checked before any
    // store is opened.
    void badInput()
    {
        QFETCH(QStringList, args);
        const Profile profile;
        const Result r = profile.run(args);
        QCOMPARE(r.code, 2);
        QCOMPARE(r.out, QString());
        if (!args.isEmpty()) { // with no command at all the usage goes to stderr
            QVERIFY2(r.err.startsWith(QStringLiteral("tivanel-cli")), qPrintable(r.err));
            QCOMPARE(r.err.count(QLatin1Char('\n')), 1);
        }
        QCOMPARE(profile.files(), QStringList());
    }

    // Reminders from the terminal: stored as the app stores them, the pending requests made to
    // mirror the list, the agent's autostart entry kept only while one is on.
    void remindersOnAFreshProfile()
    {
        const Profile profile;
        // Listing on a fresh profile reports that there is nothing on stderr, with exit 0, and
        // creates no store.
        Result r = profile.run({ "reminders", "list" });
        QCOMPARE(r.code, 0);
        QCOMPARE(r.out, QString());
        QCOMPARE(r.err, QStringLiteral("No reminders yet.\n"));
        QCOMPARE(profile.files(), QStringList());

        // Day names are accepted in any letter case.
        r = profile.run({ "reminders", "add", "13:05", "--days", "mon,WED,fri", "--label", "After lunch" });
        QCOMPARE(r.code, 0);
        QCOMPARE(r.err, QString());
        // Output begins with the reminder's id followed by two spaces. section takes the text
        // before the first double space, and 36 is the length of a hyphenated UUID.
        const QString id = r.out.section(QStringLiteral("  "), 0, 0);
        QCOMPARE(id.size(), 36);
        QCOMPARE(space(r.out), id + QStringLiteral("  1:05 PM  Mon Wed Fri  on  After lunch\n"));
        // All seven days print as "Every day", --off stores the reminder switched off, and without
        // --label it gets "Glucose check".
        r = profile.run({ "reminders", "add", "7:30", "--days", "sun,mon,tue,wed,thu,fri,sat", "--off" });
        QCOMPARE(r.code, 0);
        const QString second = r.out.section(QStringLiteral("  "), 0, 0);
        QCOMPARE(space(r.out), second + QStringLiteral("  7:30 AM  Every day  off  Glucose check\n"));

        r = profile.run({ "reminders", "list" });
        // The reminder added first is listed first, even though its time, 1:05 PM, is later in the
        // day than 7:30 AM.
        QCOMPARE(space(r.out),
            id + QStringLiteral("  1:05 PM  Mon Wed Fri  on  After lunch\n") + second
                + QStringLiteral("  7:30 AM  Every day  off  Glucose check\n"));

        // The app's own reader of the settings sees the list; sqlite3 sees the pending requests.
        auto suite = SqliteKeyValueSuite::open(profile.data() + QStringLiteral("/tivanel/defaults.sqlite"));
        // The suite opens the program's own settings store, where the reminders are kept as a JSON
        // array under the key "reminders".
        QVERIFY(suite);
        const QJsonArray stored
            = QJsonDocument::fromJson(suite->data(QStringLiteral("reminders")).value_or("")).array();
        QCOMPARE(stored.size(), 2);
        // The every-day reminder is stored with an empty weekdays array rather than with all seven
        // days.
        QCOMPARE(stored.at(1).toObject().value("weekdays").toArray(), QJsonArray());
        // Reads the pending notification requests with the sqlite3 program. It prints one line per
        // row with fields separated by '|', and rows are ordered by identifier so the comparison
        // is stable.
        const auto pending = [&profile] {
            QProcess sqlite;
            sqlite.start(QStringLiteral("sqlite3"),
                { profile.data() + QStringLiteral("/tivanel/notifications.sqlite"),
                    QStringLiteral("SELECT identifier, title, body, hour, minute, weekday FROM pending ORDER "
                                   "BY identifier") });
            sqlite.waitForFinished(30000);
            return QString::fromUtf8(sqlite.readAllStandardOutput());
        };
        // Each enabled reminder has one request per weekday, named id-weekday; the reminder that
        // is off has none. Mon, Wed and Fri appear as 2, 4 and 6, and the time is split into hour
        // 13 and minute 5. The body quotes the label.
        QCOMPARE(pending(),
            QStringLiteral("%1-2|Time to check|After lunch \u2014 log it in Tivanel.|13|5|2\n"
                           "%1-4|Time to check|After lunch \u2014 log it in Tivanel.|13|5|4\n"
                           "%1-6|Time to check|After lunch \u2014 log it in Tivanel.|13|5|6\n")
                .arg(id));
        // The entry of this profile, named by its key.
        const QString agentProfile = Paths::profileOf(profile.data() + QStringLiteral("/tivanel"));
        // The entry's file name carries the key of this profile's data folder.
        const QString autostart = profile.config()
            + QStringLiteral("/autostart/com.vorn.tivanel.reminders-%1.desktop")
                  .arg(Paths::profileKey(agentProfile));
        // The entry is written only for an agent no other user could have replaced (a build tree
        // under /tmp is not one of those).
        const bool entryExpected = ReminderAgentControl::safelyOwned(
            ReminderAgentControl::findAgentProgram(QFileInfo(QStringLiteral(TIVANEL_CLI)).absolutePath()));
        // The expectation is derived from the agent found next to the program under test, so it
        // holds whether that program runs from a build tree or from an installed layout.
        QCOMPARE(QFile::exists(autostart), entryExpected);
        // When the entry exists, it must start the reminder agent with a --profile argument.
        if (entryExpected) {
            QFile entry(autostart);
            QVERIFY(entry.open(QIODevice::ReadOnly));
            const QString entryText = QString::fromUtf8(entry.readAll());
            QVERIFY2(entryText.contains(QStringLiteral("\nExec="))
                    && entryText.contains(QStringLiteral("tivanel-reminders --profile ")),
                qPrintable(entryText));
        }

        // A unique start of the id is enough.
        r = profile.run({ "reminders", "disable", id.left(8).toLower() });
        // The only enabled reminder is now off, so every pending request goes. The autostart entry
        // goes too, even where it was expected before.
        QCOMPARE(r.code, 0);
        QCOMPARE(space(r.out), id + QStringLiteral("  1:05 PM  Mon Wed Fri  off  After lunch\n"));
        QCOMPARE(pending(), QString());
        QVERIFY(!QFile::exists(autostart));

        // Enabling the every-day reminder gives seven requests, one per day, and brings the entry
        // back wherever it is expected.
        r = profile.run({ "reminders", "enable", second });
        QCOMPARE(r.code, 0);
        QCOMPARE(pending().count(QLatin1Char('\n')), 7);
        QCOMPARE(QFile::exists(autostart), entryExpected);

        // remove echoes the reminder it removed, shown on. The one left is off, so the requests
        // and the entry are gone again.
        r = profile.run({ "reminders", "remove", second });
        QCOMPARE(r.code, 0);
        QCOMPARE(space(r.out),
            QStringLiteral("Removed ") + second
                + QStringLiteral("  7:30 AM  Every day  on  Glucose check\n"));
        QCOMPARE(pending(), QString());
        QVERIFY(!QFile::exists(autostart));
        r = profile.run({ "reminders", "list" });
        QCOMPARE(space(r.out), id + QStringLiteral("  1:05 PM  Mon Wed Fri  off  After lunch\n"));

        // A bad change on a profile that has reminders changes nothing either.
        const QByteArray before = suite->data(QStringLiteral("reminders")).value_or("");
        // 25 is not an hour, so the run exits 2 and the stored array keeps exactly its earlier
        // bytes.
        r = profile.run({ "reminders", "add", "25:00", "--label", "Never" });
        QCOMPARE(r.code, 2);
        QCOMPARE(suite->data(QStringLiteral("reminders")).value_or(""), before);
    }

    // Another program holding a file past the wait: with the settings held nothing is stored and
    // the run fails (1) saying why; with only the requests held the reminder is stored and the run
    // says that only its notifications are behind (3); the next reminders command catches them up.
    void remindersWhileAFileIsHeld_data()
    {
        // Each row names the file to hold, the expected exit code and the start of the message.
        // The held path and the reason follow that start in the message.
        QTest::addColumn<QString>("held");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("settings") << QStringLiteral("defaults.sqlite") << 1
                                  << QStringLiteral(
                                         "tivanel-cli reminders add: could not store the reminders: ");
        QTest::newRow("requests") << QStringLiteral("notifications.sqlite") << 3
                                  << QStringLiteral(
                                         "tivanel-cli reminders add: the reminders were stored, but "
                                         "their notifications could not be rebuilt: ");
    }

    void remindersWhileAFileIsHeld()
    {
        QFETCH(QString, held);
        QFETCH(int, code);
        QFETCH(QString, message);
        const Profile profile;
        // A first reminder is stored before anything is held, so both stores already exist when
        // the holder opens one.
        QCOMPARE(profile.run({ "reminders", "add", "7:00" }).code, 0);
        const QString path = profile.data() + QStringLiteral("/tivanel/") + held;
        // An open transaction in this test process holds the chosen database while the program
        // runs. The rollback right after the run releases the file for the steps that follow.
        SqliteDatabase holder;
        QVERIFY(holder.open(path));
        QVERIFY(holder.begin());
        Result r = profile.run({ "reminders", "add", "8:00", "--label", "Held" });
        holder.rollback();
        QCOMPARE(r.code, code);
        QVERIFY2(r.err.startsWith(message + path + QStringLiteral(": another program kept the file busy")),
            qPrintable(r.err));
        r = profile.run({ "reminders", "list" });
        QCOMPARE(r.code, 0);
        // With code 3 the Held reminder was stored, giving two lines. With code 1 nothing was
        // stored, so only the 7:00 reminder is listed.
        QCOMPARE(r.out.count(QLatin1Char('\n')), code == 3 ? 2 : 1);
        QCOMPARE(r.out.contains(QStringLiteral("Held")), code == 3);
        // The list run rebuilt what the held run could not.
        QProcess sqlite;
        sqlite.start(QStringLiteral("sqlite3"),
            { profile.data() + QStringLiteral("/tivanel/notifications.sqlite"),
                QStringLiteral("SELECT count(*) FROM pending WHERE body LIKE 'Held%'") });
        QVERIFY(sqlite.waitForFinished(30000));
        // Without --days a reminder covers every day, so the catch-up leaves seven Held requests
        // when the reminder was stored and none when it was not.
        QCOMPARE(QString::fromUtf8(sqlite.readAllStandardOutput()).trimmed(),
            code == 3 ? QStringLiteral("7") : QStringLiteral("0"));
    }

    // A reading committed without its snapshot (its writer killed in between, here written by
    // sqlite3 straight into the store) is in the snapshot after the next command that reads the
    // readings; a snapshot that is current is left alone.
    void staleSnapshotCatchesUp()
    {
        const Profile profile;
        // The add writes the snapshot and the reload marker. The marker is then removed so that a
        // new one later shows a new reload request.
        QCOMPARE(profile.run({ "add", "100" }).code, 0);
        QCOMPARE(profile.snapshot().value("latestMgdl").toDouble(), 100.0);
        const QString marker = profile.data() + QStringLiteral("/group.com.vorn.tivanel/reload-marker");
        QVERIFY(QFile::remove(marker));

        QProcess sqlite;
        // Inserts a 222 mg/dL reading dated now, in seconds with millisecond decimals, straight
        // into the store. The program never sees the insert, so the snapshot is not refreshed.
        sqlite.start(QStringLiteral("sqlite3"),
            { profile.data() + QStringLiteral("/tivanel/readings.sqlite"),
                QStringLiteral("INSERT INTO readings (id, valueMgdl, date, fromHealthKit) VALUES "
                               "('E621E1F8-C36C-495A-93FC-0C247A3E6E5F', 222, %1, 0)")
                    .arg(double(QDateTime::currentMSecsSinceEpoch()) / 1000.0, 0, 'f', 3) });
        QVERIFY(sqlite.waitForFinished(30000));
        QCOMPARE(sqlite.exitCode(), 0);
        // The snapshot still reports 100, so it is now behind the readings.
        QCOMPARE(profile.snapshot().value("latestMgdl").toDouble(), 100.0);

        // list reads the readings, finds the snapshot behind and rewrites it. 222 is the newest
        // value, and readingsToday counts both readings of today.
        QCOMPARE(profile.run({ "list" }).code, 0);
        QCOMPARE(profile.snapshot().value("latestMgdl").toDouble(), 222.0);
        QCOMPARE(profile.snapshot().value("readingsToday").toInt(), 2);
        QVERIFY(QFile::exists(marker)); // the widget was asked to reload

        QVERIFY(QFile::remove(marker));
        // stats also reads the readings, but with the snapshot already current neither the
        // snapshot nor the marker is written again.
        QCOMPARE(profile.run({ "stats" }).code, 0);
        QVERIFY(!QFile::exists(marker)); // current: not written again
        const Result quiet = profile.run({ "snapshot", "--if-stale" }); // what the widget host runs
        QCOMPARE(quiet.code, 0);
        QCOMPARE(quiet.out, QString());
        QVERIFY(!QFile::exists(marker));

        // Other settings than the snapshot's (the app changed the unit) make it stale too.
        {
            // The suite lives in an inner block so it is released before the next run.
            const auto settings
                = SqliteKeyValueSuite::open(profile.data() + QStringLiteral("/tivanel/defaults.sqlite"));
            QVERIFY(settings && settings->setText(QStringLiteral("unit"), QStringLiteral("mmolL")));
        }
        // --if-stale notices that the unit in the settings differs from the snapshot's and
        // rewrites it. useMmol becomes true while the latest value stays in mg/dL, and a reload is
        // asked for.
        QCOMPARE(profile.run({ "snapshot", "--if-stale" }).code, 0);
        QCOMPARE(profile.snapshot().value("useMmol").toBool(), true);
        QCOMPARE(profile.snapshot().value("latestMgdl").toDouble(), 222.0);
        QVERIFY(QFile::exists(marker));
    }

    // What a new user does first: add a reading, look at it, export it, show the widget data.
    void newUser()
    {
        const Profile profile;
        // An empty profile prints nothing to stdout and its notice to stderr, with exit 0.
        Result r = profile.run({ "list" });
        QCOMPARE(r.code, 0);
        QCOMPARE(r.out, QString());
        QCOMPARE(r.err, QStringLiteral("No readings yet.\n"));

        // The first reading uses every option of add at once.
        r = profile.run({ "add", "142", "--at", "2024-08-05T15:07", "--meal", "afterMeal", "--carbs", "30",
            "--insulin", "4", "--medication", "Metformin", "--notes", "after walk, felt fine" });
        QCOMPARE(r.code, 0);
        QCOMPARE(r.err, QString());
        // The echo shows the date in words, the value with its unit, and the status against the
        // default 70–180 mg/dL range. Then come the meal label, carbs and insulin with one
        // decimal, the medication and the notes.
        QCOMPARE(space(r.out),
            QStringLiteral("Saved Aug 5, 2024, 3:07 PM  142 mg/dL  In range  After meal  30.0 g carbs  "
                           "4.0 U insulin  Metformin  after walk, felt fine\n"));
        QVERIFY(QFile::exists(profile.data() + QStringLiteral("/tivanel/readings.sqlite")));

        // The add refreshed the widget snapshot and asked for a reload.
        const QJsonObject snapshot = profile.snapshot();
        QCOMPARE(snapshot.value("latestMgdl").toDouble(), 142.0);
        QCOMPARE(snapshot.value("latestDate").toDouble(), 744577620.0);
        QVERIFY(QFile::exists(profile.data() + QStringLiteral("/group.com.vorn.tivanel/reload-marker")));

        // An --all export goes to the runtime folder under a fixed name, and only its path is
        // printed.
        r = profile.run({ "export", "csv", "--all" });
        QCOMPARE(r.code, 0);
        const QString csvPath = profile.runtime() + QStringLiteral("/tivanel/Tivanel-AllData.csv");
        QCOMPARE(r.out, csvPath + QLatin1Char('\n'));
        QFile csv(csvPath);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        // One header and one row. The month is two digits while the day is not, and the comma
        // inside the notes becomes a semicolon in this row.
        QCOMPARE(space(QString::fromUtf8(csv.readAll())),
            QStringLiteral("Date,Time,Value (mg/dL),Context,Carbs,Insulin,Medication,Notes\n"
                           "08/5/2024,3:07 PM,142,After meal,30.0,4.0,Metformin,after walk; felt fine\n"));

        // The snapshot command prints the stored snapshot. Comparing the parsed objects makes the
        // check independent of key order and spacing.
        r = profile.run({ "snapshot" });
        QCOMPARE(r.code, 0);
        QCOMPARE(QJsonDocument::fromJson(r.out.toUtf8()).object(), profile.snapshot());
    }

    void windowsStatsAndExports()
    {
        const Profile profile;
        // Noon never falls in a daylight-saving gap; today's may lie ahead, which windows include.
        const QDateTime noon(QDate::currentDate(), QTime(12, 0));
        // The readings lie 20, 2 and 1 days back and today. Only the last three fall in a 7-day
        // window.
        const QList<QStringList> adds {
            { "add", "100", "--at", at(noon.addDays(-20)), "--meal", "beforeMeal" },
            { "add", "60", "--at", at(noon.addDays(-2)), "--meal", "beforeMeal" },
            { "add", "200", "--at", at(noon.addDays(-1)), "--meal", "afterMeal" },
            { "add", "120", "--at", at(noon), "--notes", "line one\nline two\r\n\x1b[31mred" },
        };
        for (const QStringList &args : adds)
            QCOMPARE(profile.run(args).code, 0);

        // Listing is newest first: today's 120, then 200, then 60, and the 20-day-old 100 last.
        Result r = profile.run({ "list" });
        QCOMPARE(r.code, 0);
        QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 4);
        // Line breaks in the note are shown as spaces and the ESC character is left out, so the
        // list never drives the terminal.
        QVERIFY(lines[0].contains(QStringLiteral("120 mg/dL  In range  line one line two  ")));
        QVERIFY(!r.out.contains(QChar(0x1b)));
        QVERIFY(lines[1].contains(QStringLiteral("200 mg/dL  High  After meal")));
        QVERIFY(lines[3].contains(QStringLiteral("100 mg/dL")));

        // --days 7 drops the 20-day-old reading, leaving three lines.
        r = profile.run({ "list", "--days", "7" });
        QCOMPARE(r.out.count(QLatin1Char('\n')), 3);

        // Figures for the window are derived as follows. The average is (60 + 200 + 120) / 3 ≈
        // 126.7, shown as 127. There is one low, one in range and one high, each 33%. Meal impact
        // is the after-meal 200 minus the before-meal 60, +140; the older before-meal 100 lies
        // outside the window.
        r = profile.run({ "stats", "--days", "7" });
        QCOMPARE(r.code, 0);
        lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines[0], QStringLiteral("Last 7 days"));
        QVERIFY(lines.contains(QStringLiteral("Readings        3")));
        QVERIFY(lines.contains(QStringLiteral("Average         127 mg/dL")));
        QVERIFY(lines.contains(QStringLiteral("Time in range   Low 33% · In range 33% · High 33%")));
        QVERIFY(lines.contains(QStringLiteral("Lows            1")));
        QVERIFY(lines.contains(QStringLiteral("Highs           1")));
        QVERIFY(lines.contains(QStringLiteral("Meal impact     +140 mg/dL")));

        r = profile.run({ "export", "csv", "--days", "7" });
        QCOMPARE(r.code, 0);
        QFile csv(r.out.trimmed());
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QByteArray text = csv.readAll();
        QVERIFY(text.contains(
            ",\"line one\nline two\r\n\x1b[31mred\"\n")); // the note's breaks stay inside quotes
        // The header and three rows make four line breaks. The note's LF and CRLF add one '\n'
        // each inside its quotes, giving 6.
        QCOMPARE(text.count('\n'), 4 + 2);
        // A windowed export is named Report, while --all gives AllData.
        QCOMPARE(QFileInfo(csv).fileName(), QStringLiteral("Tivanel-Report.csv"));

        // The PDF covers 30 days, is written to the same runtime folder and begins with the PDF
        // signature.
        r = profile.run({ "export", "pdf", "--days", "30" });
        QCOMPARE(r.code, 0);
        QCOMPARE(r.out, profile.runtime() + QStringLiteral("/tivanel/Tivanel-Report.pdf\n"));
        QFile pdf(r.out.trimmed());
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.readAll().startsWith("%PDF-"));
    }

    void unitComesFromTheSettings()
    {
        const Profile profile;
        {
            // The unit is set in the settings store before any run; the block releases the suite
            // before the program starts.
            auto defaults
                = SqliteKeyValueSuite::open(profile.data() + QStringLiteral("/tivanel/defaults.sqlite"));
            QVERIFY(defaults);
            QVERIFY(defaults->setText(QStringLiteral("unit"), QStringLiteral("mmolL")));
        }
        // Without --unit, 6.1 is read as mmol/L and stored as 6.1 × 18.0182 = 109.91102 mg/dL.
        // QCOMPARE compares doubles fuzzily, so the product matches.
        QCOMPARE(profile.run({ "add", "6.1" }).code, 0);
        QCOMPARE(profile.snapshot().value("latestMgdl").toDouble(), 109.91102);
        QCOMPARE(profile.snapshot().value("useMmol").toBool(), true);
        // --unit overrides the settings for this one reading only.
        QCOMPARE(profile.run({ "add", "110", "--unit", "mgdL" }).code, 0);
        QCOMPARE(profile.snapshot().value("latestMgdl").toDouble(), 110.0);
        const Result r = profile.run({ "list" });
        // The list is in the settings' unit. 110 / 18.0182 ≈ 6.105 also shows as 6.1, so both
        // lines read 6.1 mmol/L.
        QCOMPARE(r.out.count(QStringLiteral("  6.1 mmol/L  ")), 2);
        // Two readings are too few for figures; a third brings them, in the settings' unit.
        QVERIFY(!profile.run({ "stats" }).out.contains(QStringLiteral("Average")));
        QCOMPARE(profile.run({ "add", "6.1" }).code, 0);
        // The three readings average about 109.94 mg/dL, which is 6.1 mmol/L.
        QVERIFY(profile.run({ "stats" }).out.contains(QStringLiteral("Average         6.1 mmol/L\n")));
    }

    // Units as people type them, for add as for every command that takes one.
    void unitsAsTyped_data()
    {
        // Each row gives a spelling of the unit, a value in it and the mg/dL expected. The mmol/L
        // rows expect 5.5 × 18.0182 = 99.1001.
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("value");
        QTest::addColumn<double>("mgdl");
        for (const char *u : { "mg/dL", "mgdl", "mgdL", "MG/DL" })
            QTest::newRow(u) << QString::fromLatin1(u) << QStringLiteral("110") << 110.0;
        for (const char *u : { "mmol/L", "mmol", "mmolL", "mmoll" })
            QTest::newRow(u) << QString::fromLatin1(u) << QStringLiteral("5.5") << 5.5 * 18.0182;
    }
    void unitsAsTyped()
    {
        QFETCH(QString, unit);
        QFETCH(QString, value);
        QFETCH(double, mgdl);
        const Profile profile;
        // Every row has a fresh profile, so latestMgdl is this one reading.
        const Result r = profile.run({ "add", value, "--unit", unit });
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QCOMPARE(profile.snapshot().value("latestMgdl").toDouble(), mgdl);
    }

    // The range from the terminal: shown in any unit, set with the sheet's rules, stored exactly
    // as converted, followed by the snapshot and by every reading's status.
    void targets()
    {
        // A profile without settings shows the built-in range of 70–180 mg/dL, and 150 lies inside
        // it.
        const Profile profile;
        Result r = profile.run({ "targets" });
        QCOMPARE(r.code, 0);
        QCOMPARE(r.out, QStringLiteral("70–180 mg/dL\n"));
        QCOMPARE(profile.run({ "add", "150" }).code, 0);
        QVERIFY(profile.run({ "list" }).out.contains(QStringLiteral("  In range")));

        // Setting the range confirms it in the unit typed, and showing it converts to whichever
        // unit is asked for.
        r = profile.run({ "targets", "3.9", "7.8", "--unit", "mmol" });
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QCOMPARE(r.out, QStringLiteral("Target range 3.9–7.8 mmol/L\n"));
        QCOMPARE(profile.run({ "targets", "--unit", "mmol/L" }).out, QStringLiteral("3.9–7.8 mmol/L\n"));
        // In mg/dL the range is rounded for display: 3.9 × 18.0182 = 70.27 shows as 70, and 7.8 ×
        // 18.0182 = 140.54 shows as 141.
        QCOMPARE(profile.run({ "targets" }).out, QStringLiteral("70–141 mg/dL\n"));
        // The snapshot holds the unrounded products, the values as converted.
        QCOMPARE(profile.snapshot().value("targetLow").toDouble(), 3.9 * 18.0182);
        QCOMPARE(profile.snapshot().value("targetHigh").toDouble(), 7.8 * 18.0182);
        // The stored high of 140.54 now puts the earlier 150 above range, so the status follows
        // the stored range.
        QVERIFY(profile.run({ "list" }).out.contains(QStringLiteral("  High")));

        // A broken rule is said, and the stored range stays.
        r = profile.run({ "targets", "100", "105" });
        // 105 is only 5 mg/dL above 100, so the run exits 2 with the rule in its message.
        QCOMPARE(r.code, 2);
        QCOMPARE(r.err,
            QStringLiteral(
                "tivanel-cli targets: The high target must be at least 10 mg/dL above the low one.\n"));
        // The refused change left the stored 3.9–7.8 mmol/L in place.
        QCOMPARE(profile.run({ "targets", "--unit", "mmol" }).out, QStringLiteral("3.9–7.8 mmol/L\n"));
        // The bounds themselves are ranges.
        QCOMPARE(profile.run({ "targets", "54", "400" }).code, 0);
        QCOMPARE(profile.run({ "targets", "3.0", "22.2", "--unit", "mmol" }).code, 0);
        QCOMPARE(profile.run({ "targets", "--unit", "mmol" }).out, QStringLiteral("3.0–22.2 mmol/L\n"));
    }

    // Readings by id: list --ids, edit and delete by a prefix, an ambiguous prefix refused with the
    // ids it matches, and an id several readings share changing all of them.
    void readingsById()
    {
        const Profile profile;
        // Four readings one hour apart on one day, 100 to 160 mg/dL.
        for (const auto &[v, t] : { std::pair { "100", "08" }, std::pair { "120", "09" },
                 std::pair { "140", "10" }, std::pair { "160", "11" } })
            QCOMPARE(
                profile.run({ "add", v, "--at", QStringLiteral("2024-03-12T%1:00").arg(QLatin1String(t)) })
                    .code,
                0);
        {
            // The ids are rewritten directly to control the prefixes: 100 and 120 share ABCD,
            // while 140 and 160 get one id between them. The block closes the database before the
            // next run.
            SqliteDatabase db;
            QVERIFY(db.open(profile.data() + QStringLiteral("/tivanel/readings.sqlite"),
                SqliteDatabase::Mode::ReadWrite));
            QVERIFY(db.exec(
                "UPDATE readings SET id = 'ABCD1111-0000-0000-0000-000000000001' WHERE valueMgdl = 100"));
            QVERIFY(db.exec(
                "UPDATE readings SET id = 'ABCD2222-0000-0000-0000-000000000002' WHERE valueMgdl = 120"));
            QVERIFY(db.exec(
                "UPDATE readings SET id = 'EEEE0000-0000-0000-0000-000000000003' WHERE valueMgdl >= 140"));
        }
        Result r = profile.run({ "list", "--ids" });
        QCOMPARE(r.code, 0);
        QVERIFY2(r.out.contains(QStringLiteral("ABCD1111-0000-0000-0000-000000000001  ")), qPrintable(r.out));

        // abcd matches two ids, so the delete is refused with exit 2, both ids appear on stderr,
        // and all four readings stay.
        r = profile.run({ "delete", "abcd" });
        QCOMPARE(r.code, 2);
        QVERIFY(r.err.contains(QStringLiteral("ABCD1111-0000-0000-0000-000000000001")));
        QVERIFY(r.err.contains(QStringLiteral("ABCD2222-0000-0000-0000-000000000002")));
        QCOMPARE(profile.run({ "list" }).out.count(QLatin1Char('\n')), 4);
        // A prefix that matches no id is also refused with exit 2.
        QCOMPARE(profile.run({ "delete", "FFFF" }).code, 2);

        // abcd1 matches only the 100 reading, with letter case ignored.
        r = profile.run(
            { "edit", "abcd1", "--value", "6.1", "--unit", "mmol", "--meal", "fasting", "--notes", "walk" });
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QVERIFY2(r.out.startsWith(QStringLiteral("Saved ")), qPrintable(r.out));
        // The snapshot's latest reading is the newest by date, 160 at 11:00, not the reading just
        // edited at 08:00.
        QCOMPARE(profile.snapshot().value("latestMgdl").toDouble(), 160.0);

        // Two readings of one id that an edit would not make alike are left as they are.
        r = profile.run({ "edit", "EEEE", "--carbs", "30" });
        // Changing only carbs would leave the two readings with different values and times, so the
        // edit is refused and reports the share.
        QCOMPARE(r.code, 2);
        QVERIFY2(r.err.contains(QStringLiteral("2 readings share the id")), qPrintable(r.err));
        // Setting the value and time as well makes both readings alike, so both are edited and the
        // list shows two identical lines.
        r = profile.run({ "edit", "EEEE", "--carbs", "30", "--value", "150", "--at", "2024-03-12T10:30" });
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QVERIFY2(r.out.startsWith(QStringLiteral("Edited 2 readings")), qPrintable(r.out));
        QCOMPARE(profile.run({ "list" }).out.count(QStringLiteral("150 mg/dL  In range  30.0 g carbs")), 2);

        // Deleting the full id removes every reading that carries it.
        r = profile.run({ "delete", "EEEE0000-0000-0000-0000-000000000003" });
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QVERIFY2(r.out.startsWith(QStringLiteral("Deleted 2 readings")), qPrintable(r.out));
        // A full id in braces and lower case is accepted.
        r = profile.run({ "delete", "{abcd2222-0000-0000-0000-000000000002}" });
        QVERIFY2(r.code == 0, qPrintable(r.err));
        r = profile.run({ "list" });
        QCOMPARE(r.out.count(QLatin1Char('\n')), 1);
        // The one reading left is the edited one: 6.1 mmol/L is 109.91 mg/dL, shown as 110. It is
        // now the only reading, so the snapshot reports 6.1 × 18.0182.
        QVERIFY2(r.out.contains(QStringLiteral("110 mg/dL  In range  Fasting  walk")), qPrintable(r.out));
        QCOMPARE(profile.snapshot().value("latestMgdl").toDouble(), 6.1 * 18.0182);
    }

    // list --json and stats --json, read by Python's json module against their schema.
    void jsonOutput()
    {
        const Profile profile;
        // Two readings on one morning, one before and one after a meal.
        QCOMPARE(profile.run({ "add", "100", "--at", "2024-03-12T08:00", "--meal", "beforeMeal" }).code, 0);
        QCOMPARE(
            profile.run({ "add", "190", "--at", "2024-03-12T09:00", "--meal", "afterMeal", "--carbs", "40" })
                .code,
            0);
        // With only two readings, stats --json gives just the window, the count and an empty flag,
        // and the window echoes --days.
        const Result few = profile.run({ "stats", "--json", "--days", "36500" });
        QCOMPARE(few.code, 0);
        // A third reading with double quotes in its note tests JSON string escaping.
        QCOMPARE(
            profile.run({ "add", "60", "--at", "2024-03-12T20:00", "--notes", "a \"quoted\" note" }).code, 0);
        const Result list = profile.run({ "list", "--json" });
        const Result stats = profile.run({ "stats", "--json" });
        QCOMPARE(list.code, 0);
        QCOMPARE(stats.code, 0);
        // The JSON texts are written to a separate temporary folder, so the profile's files are
        // not involved.
        QTemporaryDir dir;
        const auto save = [&](const char *name, const QString &text) {
            QFile f(dir.filePath(QLatin1String(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(text.toUtf8());
        };
        save("list.json", list.out);
        save("stats.json", stats.out);
        save("few.json", few.out);
        // The script checks exact key sets, uppercase UUID ids, ISO dates with an offset, nulls
        // for fields never set and newest-first order. For stats: without --days the window is
        // null, and the average is (100 + 190 + 60) / 3 ≈ 116.7, or 117. Morning is the mean of
        // 100 and 190, 145, and Evening holds the 20:00 reading. mealImpact is 190 − 100 = 90.
        const char *check = R"(
import json, re, sys
d = sys.argv[1]
rows = json.load(open(d + "/list.json"))
assert isinstance(rows, list) and len(rows) == 3, rows
keys = {"id", "date", "valueMgdl", "value", "unit", "status", "meal", "carbs", "insulin", "medication", "notes"}
for r in rows:
    assert set(r) == keys, r
    assert re.fullmatch(r"[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}", r["id"]), r
    assert re.fullmatch(r"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d", r["date"]), r
    assert r["unit"] == "mg/dL" and r["status"] in ("low", "inRange", "high"), r
    assert r["insulin"] is None and r["medication"] is None, r
newest, middle, oldest = rows
assert newest["valueMgdl"] == 60 and newest["status"] == "low" and newest["notes"] == 'a "quoted" note'
assert newest["meal"] is None and newest["carbs"] is None
assert middle["meal"] == "afterMeal" and middle["carbs"] == 40 and middle["status"] == "high"
assert oldest["value"] == 100 and oldest["status"] == "inRange" and oldest["date"].startswith("2024-03-12T08:00:00")
s = json.load(open(d + "/stats.json"))
assert set(s) == {"window", "count", "average", "low", "inRange", "high", "lows", "highs", "dayParts", "mealImpact", "sentence"}, s
assert s["window"] is None and s["count"] == 3 and s["average"] == 117
assert (s["low"], s["inRange"], s["high"], s["lows"], s["highs"]) == (33, 33, 33, 1, 1), s
assert s["dayParts"] == {"Morning": 145, "Afternoon": None, "Evening": 60, "Night": None}, s
assert s["mealImpact"] == 90, s
assert isinstance(s["sentence"], str), s
f = json.load(open(d + "/few.json"))
assert f == {"window": 36500, "count": 2, "empty": True}, f
)";
        QProcess python;
        python.start(
            QStringLiteral("python3"), { QStringLiteral("-c"), QString::fromUtf8(check), dir.path() });
        // A failed assert makes python exit nonzero. Its traceback on stderr becomes the failure
        // message.
        QVERIFY(python.waitForFinished(60000));
        QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
    }

    // The sheet's range in the unit typed, checked before any file is opened; carbs and insulin
    // may be 0 but not below; echoed input stays on one line.
    void valueChecks_data()
    {
        // Each row gives the arguments, the expected exit code and the exact stderr, which is
        // empty when the input is accepted.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("err");

        // 10 and 600 mg/dL, 0.6 and 33.3 mmol/L, and carbs and insulin of 0 are all accepted, so
        // every bound is inclusive.
        QTest::newRow("lowest mg/dL") << QStringList { "add", "10" } << 0 << QString();
        QTest::newRow("highest mg/dL") << QStringList { "add", "600" } << 0 << QString();
        QTest::newRow("lowest mmol/L") << QStringList { "add", "0.6", "--unit", "mmolL" } << 0 << QString();
        QTest::newRow("highest mmol/L") << QStringList { "add", "33.3", "--unit", "mmolL" } << 0 << QString();
        QTest::newRow("no carbs, no insulin")
            << QStringList { "add", "100", "--carbs", "0", "--insulin", "0" } << 0 << QString();
        QTest::newRow("above mg/dL") << QStringList { "add", "601" } << 2
                                     << "tivanel-cli add: VALUE must be from 10 to 600 mg/dL, not '601'\n";
        QTest::newRow("zero") << QStringList { "add", "0" } << 2
                              << "tivanel-cli add: VALUE must be from 10 to 600 mg/dL, not '0'\n";
        QTest::newRow("above mmol/L") << QStringList { "add", "40", "--unit", "mmolL" } << 2
                                      << "tivanel-cli add: VALUE must be from 0.6 to 33.3 mmol/L, not '40'\n";
        // The message quotes the range in the unit typed and the text as typed, not the overflowed
        // conversion.
        QTest::newRow("overflow in mg/dL") << QStringList { "add", "1e307", "--unit",
            "mmolL" } << 2 << "tivanel-cli add: VALUE must be from 0.6 to 33.3 mmol/L, not '1e307'\n";
        QTest::newRow("not a number")
            << QStringList { "add", "high" } << 2 << "tivanel-cli add: VALUE must be a number, not 'high'\n";
        QTest::newRow("negative carbs") << QStringList { "add", "100", "--carbs", "-1" } << 2
                                        << "tivanel-cli add: --carbs needs a number of 0 or more, not '-1'\n";
        // Echoed input has its control characters spelled out, so the line break shows as \n and
        // the message stays on one line.
        QTest::newRow("days with a line break") << QStringList { "list", "--days",
            "7\n" } << 2 << "tivanel-cli list: --days needs a whole number from 1 to 36500, not '7\\n'\n";
        // The expected text shows a tab as \t, ESC as \x1b, the apostrophe as \' and the backslash
        // doubled. In the C++ literal each backslash of that text is written twice again.
        QTest::newRow("escapes and quotes shown as such")
            << QStringList { "add", "100", "--meal", "it's\t\x1b[31m\\" } << 2
            << "tivanel-cli add: unknown meal 'it\\'s\\t\\x1b[31m\\\\' (use fasting, beforeMeal, afterMeal, "
               "bedtime, exercise or other)\n";
    }
    // The stderr comparison comes first, so a wrong code still shows the message. Files are
    // checked only for refusals, because an accepted add writes its stores.
    void valueChecks()
    {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QString, err);
        const Profile profile;
        const Result r = profile.run(args);
        QCOMPARE(r.err, err);
        QCOMPARE(r.code, code);
        if (code != 0)
            QCOMPARE(profile.files(), QStringList());
    }

    // Numbers read as the log sheet reads them, and come back in plain digits.
    void numbersAsTheSheetReadsThem()
    {
        const Profile profile;
        // 0x1p7 is a hexadecimal float, 1 × 2^7 = 128, and 25e-1 is 2.5. The echo gives plain
        // digits, and carbs of 100000 are accepted and printed with one decimal.
        Result r = profile.run(
            { "add", "0x1p7", "--at", "2024-08-05T15:07", "--carbs", "100000", "--insulin", "25e-1" });
        QCOMPARE(r.code, 0);
        QCOMPARE(space(r.out),
            QStringLiteral(
                "Saved Aug 5, 2024, 3:07 PM  128 mg/dL  In range  100000.0 g carbs  2.5 U insulin\n"));
        QCOMPARE(profile.snapshot().value("latestMgdl").toDouble(), 128.0);
    }

    // Without --unit the value is read in the unit of the settings, and still checked before the
    // readings are opened.
    void valueInTheUnitOfTheSettingsIsChecked()
    {
        const Profile profile;
        {
            auto defaults
                = SqliteKeyValueSuite::open(profile.data() + QStringLiteral("/tivanel/defaults.sqlite"));
            QVERIFY(defaults);
            QVERIFY(defaults->setText(QStringLiteral("unit"), QStringLiteral("mmolL")));
        }
        // Setting the unit already created the settings store, so the listing before the run is
        // not empty. Comparing it afterwards shows the refused add created nothing more.
        const QStringList before = profile.files();
        // Read in mmol/L, 100 is outside 0.6–33.3 and is refused.
        const Result r = profile.run({ "add", "100" });
        QCOMPARE(r.code, 2);
        QCOMPARE(
            r.err, QStringLiteral("tivanel-cli add: VALUE must be from 0.6 to 33.3 mmol/L, not '100'\n"));
        QCOMPARE(profile.files(), before);
    }

    // Text that is not UTF-8 would be stored with replacement characters: refused instead.
    void invalidUtf8IsRefused_data()
    {
        // Each row gives raw argument bytes and the exact message expected on stderr.
        QTest::addColumn<QList<QByteArray>>("args");
        QTest::addColumn<QString>("err");

        const QString notes
            = QStringLiteral("tivanel-cli add: the value of --notes is not valid UTF-8 text\n");
        // The rows cover a lone Latin-1 byte, an overlong two-byte form, an encoded surrogate, a
        // sequence cut short, and bytes after an '='.
        QTest::newRow("Latin-1 notes") << QList<QByteArray> { "add", "100", "--notes", "caf\xe9" } << notes;
        QTest::newRow("overlong encoding")
            << QList<QByteArray> { "add", "100", "--notes", "\xc0\xaf" } << notes;
        QTest::newRow("encoded surrogate")
            << QList<QByteArray> { "add", "100", "--notes", "\xed\xa0\x80" } << notes;
        QTest::newRow("cut short") << QList<QByteArray> { "add", "100", "--notes", "\xe2\x82" } << notes;
        QTest::newRow("medication after =")
            << QList<QByteArray> { "add", "100", "--medication=\xff\xfe" }
            << QStringLiteral("tivanel-cli add: the value of --medication is not valid UTF-8 text\n");
        // A bad byte in the bare VALUE gives a message that names no option.
        QTest::newRow("value") << QList<QByteArray> { "add", "10\xff" }
                               << QStringLiteral("tivanel-cli add: an argument is not valid UTF-8 text\n");
    }
    void invalidUtf8IsRefused()
    {
        QFETCH(QList<QByteArray>, args);
        QFETCH(QString, err);
        const Profile profile;
        // runBytes is needed here because QProcess would convert the arguments before they reach
        // the program.
        const Result r = profile.runBytes(args);
        QCOMPARE(r.err, err);
        QCOMPARE(r.code, 2);
        QCOMPARE(r.out, QString());
        QCOMPARE(profile.files(), QStringList());

        // Valid UTF-8 from the same launcher is stored as it was typed.
        const QByteArray text = "Apr\xc3\xa8s \xe9\xa3\x9f\xe5\xbe\x8c \xf0\x9f\x8d\x8e";
        const Result saved = profile.runBytes({ "add", "100", "--notes", text, "--medication", text });
        QCOMPARE(saved.code, 0);
        // Both the medication and the notes are echoed as the decoded text.
        QVERIFY2(saved.out.endsWith(QStringLiteral("  Après 食後 🍎  Après 食後 🍎\n")), qPrintable(saved.out));
    }

    // Like the app, the reading commands carry on with the built-in settings when the settings
    // file cannot be read; the commands that write refuse rather than guess the unit or targets.
    void readingCommandsWorkWithoutTheSettings_data()
    {
        // Each row leaves a different kind of unreadable settings: bytes that are not a database,
        // a store marked with a higher user_version, and a folder.
        QTest::addColumn<QString>("damage");
        QTest::newRow("not a database") << "garbage";
        QTest::newRow("newer version") << "newer";
        QTest::newRow("a folder in its place") << "folder";
    }
    void readingCommandsWorkWithoutTheSettings()
    {
        QFETCH(QString, damage);
        const Profile profile;
        // Three readings: the fewest that stats shows figures for.
        for (const char *time : { "2024-08-05T15:07", "2024-08-05T16:07", "2024-08-05T17:07" })
            QCOMPARE(profile.run({ "add", "142", "--at", time }).code, 0);
        // The three adds made the settings store. Removing it ignores whether it existed, since
        // the rows replace it anyway.
        const QString settings = profile.data() + QStringLiteral("/tivanel/defaults.sqlite");
        QFile::remove(settings);
        // The text names mmolL, so mg/dL in the output later shows none of it was taken up.
        if (damage == QLatin1String("garbage")) {
            QFile file(settings);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray("unit=mmolL\n").repeated(500));
        } else if (damage == QLatin1String("newer")) {
            auto suite = SqliteKeyValueSuite::open(settings);
            QVERIFY(suite);
            QVERIFY(suite->setText(QStringLiteral("unit"), QStringLiteral("mmolL")));
            suite.reset();
            QProcess sqlite;
            sqlite.start(QStringLiteral("sqlite3"), { settings, QStringLiteral("PRAGMA user_version = 9") });
            QVERIFY(sqlite.waitForFinished() && sqlite.exitCode() == 0);
        } else {
            // A folder stands where the settings file belongs.
            QVERIFY(QDir().mkdir(settings));
        }
        // A folder has no bytes to keep. For a file, its content is kept so the end of the test
        // can show it was left alone.
        const QByteArray before = QFileInfo(settings).isDir() ? QByteArray() : fileBytes(settings);

        // The warning is checked in pieces around the path: the command prefix, the path, the
        // closing text, and a single line in all.
        const QString warning = QStringLiteral("the settings could not be read (%1").arg(settings);
        Result r = profile.run({ "list" });
        QCOMPARE(r.code, 0);
        QVERIFY2(r.out.contains(QStringLiteral("142 mg/dL  In range")), qPrintable(r.out));
        QVERIFY2(r.err.startsWith(QStringLiteral("tivanel-cli list: ") + warning), qPrintable(r.err));
        QVERIFY2(r.err.endsWith(QStringLiteral("); using the built-in ones\n")), qPrintable(r.err));
        QCOMPARE(r.err.count(QLatin1Char('\n')), 1);

        // stats and the csv export also work with the built-in settings. Three readings are enough
        // for stats to show figures.
        r = profile.run({ "stats" });
        QCOMPARE(r.code, 0);
        QVERIFY2(r.out.contains(QStringLiteral("Average         142 mg/dL")), qPrintable(r.out));
        r = profile.run({ "export", "csv", "--all" });
        QCOMPARE(r.code, 0);
        QVERIFY(QFile::exists(r.out.trimmed()));

        // add and snapshot both write, and with the settings unreadable they exit 1 with a message
        // naming the settings path.
        for (const QStringList &writing : { QStringList { "add", "100" }, QStringList { "snapshot" } }) {
            r = profile.run(writing);
            QCOMPARE(r.code, 1);
            QVERIFY2(r.err.startsWith(QStringLiteral("tivanel-cli %1: cannot read the settings: %2")
                                          .arg(writing.first(), settings)),
                qPrintable(r.err));
        }
        QCOMPARE(profile.run({ "list" }).out.count(QLatin1Char('\n')), 3); // nothing was added
        // The damaged settings file keeps its exact bytes after all those runs.
        if (!before.isEmpty())
            QCOMPARE(fileBytes(settings), before);
    }

    void exportThatCannotBeWrittenFails_data()
    {
        // Each row puts a different object where the export folder belongs and gives the cause the
        // message must state.
        QTest::addColumn<QString>("blocker");
        QTest::addColumn<QString>("cause");
        QTest::newRow("a file where the folder should be") << "file"
                                                           << "is not a folder";
        QTest::newRow("a symbolic link to a folder") << "symlink"
                                                     << "is a symbolic link";
    }
    void exportThatCannotBeWrittenFails()
    {
        QFETCH(QString, blocker);
        QFETCH(QString, cause);
        const Profile profile;
        // One reading is added so the export has something to write.
        QCOMPARE(profile.run({ "add", "100" }).code, 0);
        const QString folder = profile.runtime() + QStringLiteral("/tivanel");
        // Opening the path for writing creates an empty file where the folder would go.
        if (blocker == QLatin1String("file")) {
            QFile file(folder);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else {
            // The link points at an owner-only folder elsewhere in the runtime folder, so the test
            // can see whether anything passed through it.
            const QString elsewhere = profile.runtime() + QStringLiteral("/elsewhere");
            QVERIFY(QDir().mkdir(elsewhere));
            QVERIFY(QFile::setPermissions(elsewhere, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
            QVERIFY(QFile::link(elsewhere, folder));
        }
        const Result r = profile.run({ "export", "csv", "--all" });
        QCOMPARE(r.code, 1);
        QCOMPARE(r.out, QString());
        // The export exits 1 with nothing on stdout and one message naming the target file, the
        // folder and the cause.
        QCOMPARE(r.err,
            QStringLiteral("tivanel-cli export csv: could not write %1/Tivanel-AllData.csv: the temporary "
                           "folder %1 %2\n")
                .arg(folder, cause));
        // Nothing landed in the link's target. In the file row that folder does not exist and the
        // list is empty as well.
        QCOMPARE(
            QDir(profile.runtime() + QStringLiteral("/elsewhere")).entryList(QDir::Files), QStringList());
    }
};

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication without a GUI. The moc include is
// needed because TestCli, a Q_OBJECT class, is declared in this .cpp.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
