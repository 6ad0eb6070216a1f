/*
 * Exercises the SQLite-backed key-value suite through its public API and checks the results
 * against the sqlite3 command-line shell, which reads and writes the same file independently. Each
 * test gets a fresh scratch directory from init(), and the database sits in a subfolder that does
 * not exist yet, so the first open has to create it. The tests cover typed round trips across a
 * reopen, kind replacement and removal, file and folder permissions, visibility to another process
 * while the suite is open, and refusal of foreign or newer files without touching them. They also
 * cover the read-only form, NaN refusal, suite-name checks, transactions, busy timeouts and racing
 * first opens, and they check the in-memory suite where it must match the SQLite one.
 */
#include "atonce.h"
#include "fileinfo.h"
#include "platform/keyvaluesuite.h"
#include "platform/paths.h"
#include "scratchdir.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <sys/stat.h>

namespace {

// Runs the sqlite3 shell on the file: an independent reader and writer of the suite.
QString sqliteShell(const QString &path, const QString &sql)
{
    QProcess shell;
    // -batch keeps the shell non-interactive, and the SQL is passed as the last argument, so
    // several statements separated by semicolons run in one invocation.
    shell.start(QStringLiteral("sqlite3"), { QStringLiteral("-batch"), path, sql });
    // A nonzero exit or a run past 30 seconds returns a marker string carrying the shell's stderr,
    // so the caller's QCOMPARE fails and shows the reason.
    if (!shell.waitForFinished(30000) || shell.exitCode() != 0)
        return QStringLiteral("<sqlite3 failed: %1>").arg(QString::fromUtf8(shell.readAllStandardError()));
    // Trimming drops the trailing newline so a one-row result compares directly; rows stay
    // separated by newlines and columns by '|', the shell's default list output.
    return QString::fromUtf8(shell.readAllStandardOutput()).trimmed();
}

} // namespace

class TestKeyValueSuite : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function, so each test starts with no database; m_path points into a
    // subfolder that is not created here.
    void init()
    {
        // Kept in m_dir so the directory lives until the next init() replaces it.
        m_dir = scratchDir(QStringLiteral("kv"));
        QVERIFY(m_dir->isValid());
        m_path = m_dir->filePath(QStringLiteral("suite/defaults.sqlite"));
    }

    // The rows cover each of the four kinds with edge values: empty text and empty bytes,
    // non-ASCII text, bytes including a zero byte, a fraction, a negative number and a value near
    // the double maximum. They show nothing is truncated or converted on the way through the file.
    void roundTripAcrossReopen_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");

        // The value is a QVariant holding a QString, so store() takes its text branch; the
        // variant's type id alone decides which setter runs.
        QTest::newRow("text") << "unit" << QVariant(QStringLiteral("mmolL"));
        QTest::newRow("empty text") << "empty" << QVariant(QString(""));
        QTest::newRow("unicode text") << "label" << QVariant(QStringLiteral("Après — 食後 🍎"));
        QTest::newRow("number") << "targetLow" << QVariant(80.0);
        QTest::newRow("fraction") << "x" << QVariant(109.91102);
        QTest::newRow("negative zero-ish") << "y" << QVariant(-0.5);
        QTest::newRow("huge") << "z" << QVariant(1e300);
        QTest::newRow("boolean true") << "onboarded" << QVariant(true);
        QTest::newRow("boolean false") << "healthSync" << QVariant(false);
        // These bytes look like JSON but are stored as data, not text, because the kind follows
        // the QVariant type, QByteArray.
        QTest::newRow("data") << "reminders" << QVariant(QByteArrayLiteral("[{\"hour\":8}]"));
        // The explicit length of 4 keeps the leading zero byte, where the C-string constructor
        // would stop at it.
        QTest::newRow("binary data") << "bin" << QVariant(QByteArray("\0\1\2\xff", 4));
        QTest::newRow("empty data") << "none" << QVariant(QByteArray(""));
    }

    // The writes happen in their own scope so the first suite is destroyed before reopening; the
    // checks then read what reached the file, not state held by the first object.
    void roundTripAcrossReopen()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);

        {
            QString error;
            auto suite = SqliteKeyValueSuite::open(m_path, &error);
            QVERIFY2(suite, qPrintable(error));
            QVERIFY(store(*suite, key, value));
        }
        auto reopened = SqliteKeyValueSuite::open(m_path);
        QVERIFY(reopened);
        const QVariant read = reopened->value(key);
        // The type ids are compared first, so a value read back under another kind fails here
        // rather than being judged by QVariant equality alone.
        QCOMPARE(read.typeId(), value.typeId());
        QCOMPARE(read, value);

        // Exactly one typed read answers.
        QCOMPARE(reopened->text(key).has_value(), value.typeId() == QMetaType::QString);
        QCOMPARE(reopened->number(key).has_value(), value.typeId() == QMetaType::Double);
        QCOMPARE(reopened->boolean(key).has_value(), value.typeId() == QMetaType::Bool);
        QCOMPARE(reopened->data(key).has_value(), value.typeId() == QMetaType::QByteArray);
    }

    // Writing a key again under another kind replaces its row, removing a key succeeds even when
    // it was never set, and only committed state survives the reopen.
    void replaceKindAndRemove()
    {
        auto suite = SqliteKeyValueSuite::open(m_path);
        QVERIFY(suite);
        // A fresh file has no entries, and absence shows as an invalid QVariant rather than as an
        // error.
        QVERIFY(!suite->value(QStringLiteral("targetLow")).isValid());
        QVERIFY(suite->setText(QStringLiteral("targetLow"), QStringLiteral("80")));
        QVERIFY(suite->setNumber(QStringLiteral("targetLow"), 80));
        QCOMPARE(suite->number(QStringLiteral("targetLow")), std::optional<double>(80));
        // After setNumber the text getter gives nothing, so the earlier text row for this key is
        // gone, not kept beside the number.
        QVERIFY(!suite->text(QStringLiteral("targetLow")));

        QVERIFY(suite->setText(QStringLiteral("diabetesType"), QStringLiteral("type1")));
        QVERIFY(suite->remove(QStringLiteral("diabetesType")));
        // Removing a key that was never set still returns true.
        QVERIFY(suite->remove(QStringLiteral("never-set")));
        // Closing the connection before reopening makes the checks below read only what reached
        // the file.
        suite.reset();

        auto reopened = SqliteKeyValueSuite::open(m_path);
        QVERIFY(!reopened->value(QStringLiteral("diabetesType")).isValid());
        QCOMPARE(reopened->value(QStringLiteral("targetLow")), QVariant(80.0));
    }

    // Checks owner-only permissions on the database, its -wal file and its folder, and that a
    // separate process reads committed values while this suite is still open.
    void filesArePrivateAndReadableByTheShell()
    {
        auto suite = SqliteKeyValueSuite::open(m_path);
        QVERIFY(suite);
        QVERIFY(suite->setData(QStringLiteral("tivanel.snapshot"), QByteArrayLiteral("{\"useMmol\":false}")));
        QVERIFY(suite->setBool(QStringLiteral("onboarded"), true));
        QVERIFY(suite->setNumber(QStringLiteral("targetHigh"), 180.5));

        // The -wal file is checked as well because the file is in WAL mode, as the journal_mode
        // query below confirms.
        QCOMPARE(modeOf(m_path), mode_t(0600));
        QCOMPARE(modeOf(m_path + QStringLiteral("-wal")), mode_t(0600));
        // The folder that open created is owner-only (0700).
        QCOMPARE(modeOf(QFileInfo(m_path).path()), mode_t(0700));

        // Another process reads whole committed values while the suite stays open.
        QCOMPARE(sqliteShell(m_path, QStringLiteral("PRAGMA journal_mode")), QStringLiteral("wal"));
        // CAST(value AS TEXT) prints the stored bytes as text so the shell output can be compared;
        // the kind column reads 'data'.
        QCOMPARE(sqliteShell(m_path,
                     QStringLiteral("SELECT kind, CAST(value AS TEXT) FROM entries "
                                    "WHERE key = 'tivanel.snapshot'")),
            QStringLiteral("data|{\"useMmol\":false}"));
        // typeof shows the boolean stored as an integer 1 and the number as a real; ORDER BY key
        // puts 'onboarded' before 'targetHigh', which matches the two expected lines.
        QCOMPARE(sqliteShell(m_path,
                     QStringLiteral("SELECT kind, typeof(value), value FROM entries "
                                    "WHERE key IN ('onboarded', 'targetHigh') ORDER BY key")),
            QStringLiteral("boolean|integer|1\nnumber|real|180.5"));
    }

    // Each row stores a value whose SQLite type does not match its kind, or a kind the suite does
    // not know; the NULL row checks that an empty value does not read back as valid text.
    void foreignRowsReadAsAbsent_data()
    {
        QTest::addColumn<QString>("insert");

        QTest::newRow("number kind holding text") << "('k', 'number', 'abc')";
        QTest::newRow("boolean kind holding a blob") << "('k', 'boolean', x'01')";
        QTest::newRow("text kind holding null") << "('k', 'text', NULL)";
        QTest::newRow("data kind holding text") << "('k', 'data', 'abc')";
        QTest::newRow("unknown kind") << "('k', 'date', 12)";
    }

    void foreignRowsReadAsAbsent()
    {
        QFETCH(QString, insert);
        // This open is dropped at once; it only creates the file and its table for the shell to
        // insert into.
        QVERIFY(SqliteKeyValueSuite::open(m_path));
        // ignore_check_constraints lets the shell store rows that the table's checks would reject;
        // empty shell output means the statements succeeded.
        QCOMPARE(sqliteShell(m_path,
                     QStringLiteral("PRAGMA ignore_check_constraints = 1; "
                                    "INSERT INTO entries(key, kind, value) VALUES %1;")
                         .arg(insert)),
            QString());
        // A new open reads the row written by the shell, not anything cached from before the
        // insert.
        auto suite = SqliteKeyValueSuite::open(m_path);
        QVERIFY(suite);
        // The row exists in the file, yet it reads as absent both through value() and through the
        // matching typed getter.
        QVERIFY(!suite->value(QStringLiteral("k")).isValid());
        QVERIFY(!suite->text(QStringLiteral("k")));
        // And a write replaces the foreign row.
        QVERIFY(suite->setText(QStringLiteral("k"), QStringLiteral("ok")));
        QCOMPARE(suite->text(QStringLiteral("k")), std::optional<QString>(QStringLiteral("ok")));
    }

    // There are two ways to get a file the suite must refuse: bytes that are not a database
    // written directly, or a valid suite whose user_version is raised to 2 afterwards.
    void unusableFilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("contents"); // written before opening
        QTest::addColumn<QString>("shellSql"); // or run through the shell on a fresh suite

        QTest::newRow("not a database")
            << QByteArray("this is a text file, not a database\n").repeated(200) << QString();
        QTest::newRow("newer schema") << QByteArray() << QStringLiteral("PRAGMA user_version = 2");
    }

    void unusableFilesAreRefused()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, shellSql);

        // The folder is created first, because on the first path the file is written here before
        // any open could create the folder.
        QVERIFY(Paths::ensurePrivateDir(QFileInfo(m_path).path()));
        // A non-empty contents column selects the direct-write path; an empty one selects the
        // shell path.
        if (!contents.isEmpty()) {
            QFile file(m_path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(contents);
        } else {
            // A normal open creates the schema; the shell then changes the file after that suite
            // has been dropped.
            QVERIFY(SqliteKeyValueSuite::open(m_path));
            QCOMPARE(sqliteShell(m_path, shellSql), QString());
        }
        QString error;
        QVERIFY(!SqliteKeyValueSuite::open(m_path, &error));
        // The error message names the refused file's path.
        QVERIFY2(error.contains(m_path), qPrintable(error));
    }

    // Files that are not ours, or are ours from a newer version, are refused before anything is
    // written: not even the journal mode changes, and no journal files appear beside them.
    void refusedFilesAreLeftUntouched_data()
    {
        // The reason column is the phrase the open error must contain, compared without regard to
        // case.
        QTest::addColumn<QString>("setup"); // run through the sqlite3 shell on a new file
        QTest::addColumn<QString>("reason");

        // The table here even has an extra 'since' column, so refusal follows the user_version of
        // 2, whatever the table looks like.
        QTest::newRow("newer schema")
            << "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value, since REAL);"
               "INSERT INTO entries VALUES ('unit', 'text', 'mmolL', 0); PRAGMA user_version = 2;"
            << "newer version";
        QTest::newRow("another program's database")
            << "CREATE TABLE contacts (name TEXT); INSERT INTO contacts VALUES ('keep me');"
            << "not a Tivanel settings file";
        // Having the right table is not enough: an extra table marks the file as belonging to
        // another program.
        QTest::newRow("our table beside another program's")
            << "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value);"
               "CREATE TABLE contacts (name TEXT);"
            << "not a Tivanel settings file";
        // A matching user_version of 1 without the entries table is refused as well.
        QTest::newRow("our version without our table")
            << "CREATE TABLE contacts (name TEXT); PRAGMA user_version = 1;"
            << "not a Tivanel settings file";
    }

    void refusedFilesAreLeftUntouched()
    {
        QFETCH(QString, setup);
        QFETCH(QString, reason);

        QVERIFY(Paths::ensurePrivateDir(QFileInfo(m_path).path()));
        // The shell creates the file in its default journal mode, and empty output means setup
        // succeeded.
        QCOMPARE(sqliteShell(m_path, setup), QString());
        // The file's bytes and the folder listing are captured before the failed opens, so the
        // checks below show that no open rewrote the file or left -wal, -shm or -journal files
        // beside it.
        const QByteArray before = fileBytes(m_path);
        const QStringList filesBefore = QDir(QFileInfo(m_path).path()).entryList(QDir::Files);

        QString error;
        QVERIFY(!SqliteKeyValueSuite::open(m_path, &error));
        QVERIFY2(error.contains(m_path), qPrintable(error));
        QVERIFY2(error.contains(reason, Qt::CaseInsensitive), qPrintable(error));
        // The read-only form refuses the same files.
        QVERIFY(!SqliteKeyValueSuite::openReadOnly(m_path));
        QCOMPARE(fileBytes(m_path), before);
        QCOMPARE(QDir(QFileInfo(m_path).path()).entryList(QDir::Files), filesBefore);
        // The file is still in 'delete' journal mode, which shows the suite decided to refuse
        // before switching the file to WAL.
        QCOMPARE(sqliteShell(m_path, QStringLiteral("PRAGMA journal_mode")), QStringLiteral("delete"));
    }

    // The reading-only form reads what the writer stored, sees later writes, creates nothing and
    // changes nothing.
    void readOnlySuite()
    {
        QString error;
        // The read-only open never creates the file: with nothing at the path it fails and names
        // the path.
        QVERIFY(!SqliteKeyValueSuite::openReadOnly(m_path, &error));
        QVERIFY2(error.contains(m_path), qPrintable(error));
        QVERIFY(!QFileInfo::exists(m_path));

        QVERIFY(Paths::ensurePrivateDir(QFileInfo(m_path).path()));
        // A zero-length file counts as an empty database, so the reader opens it and reports every
        // key absent.
        QFile(m_path).open(QIODevice::WriteOnly); // empty: no table yet
        auto empty = SqliteKeyValueSuite::openReadOnly(m_path, &error);
        QVERIFY2(empty, qPrintable(error));
        QVERIFY(!empty->value(QStringLiteral("unit")).isValid());
        // A write through the reader returns false, and the file stays at zero bytes.
        QVERIFY(!empty->setText(QStringLiteral("unit"), QStringLiteral("mmolL")));
        QCOMPARE(QFileInfo(m_path).size(), 0);
        empty.reset();

        auto writer = SqliteKeyValueSuite::open(m_path);
        QVERIFY(writer);
        QVERIFY(writer->setText(QStringLiteral("unit"), QStringLiteral("mmolL")));
        // This reader is opened after the writer has created the table; it sees the later write of
        // 75 without reopening.
        auto reader = SqliteKeyValueSuite::openReadOnly(m_path, &error);
        QVERIFY2(reader, qPrintable(error));
        QCOMPARE(reader->text(QStringLiteral("unit")), std::optional<QString>(QStringLiteral("mmolL")));
        QVERIFY(writer->setNumber(QStringLiteral("targetLow"), 75));
        QCOMPARE(reader->number(QStringLiteral("targetLow")), std::optional<double>(75));
        // Writes and removes through the reader fail and leave the writer's values as they were.
        QVERIFY(!reader->setNumber(QStringLiteral("targetLow"), 90));
        QVERIFY(!reader->remove(QStringLiteral("unit")));
        QCOMPARE(writer->number(QStringLiteral("targetLow")), std::optional<double>(75));
        QCOMPARE(writer->text(QStringLiteral("unit")), std::optional<QString>(QStringLiteral("mmolL")));

        // Once every connection is closed, a reader leaves no file behind.
        writer.reset();
        reader.reset();
        // The listing is taken with every connection closed; one more read-only open must leave it
        // unchanged, so the reader adds no -wal or -shm file of its own.
        const QStringList files = QDir(QFileInfo(m_path).path()).entryList(QDir::Files);
        QVERIFY(SqliteKeyValueSuite::openReadOnly(m_path));
        QCOMPARE(QDir(QFileInfo(m_path).path()).entryList(QDir::Files), files);
    }

    // SQLite has no NaN and would store NULL, which reads as absent: a write reported as done
    // would lose the old value. Both suites refuse it and keep what was there.
    void notANumberIsRefused()
    {
        auto suite = SqliteKeyValueSuite::open(m_path);
        QVERIFY(suite);
        InMemoryKeyValueSuite memory;
        // The same assertions run against both implementations through the base class, so they
        // must behave alike.
        for (KeyValueSuite *s :
            { static_cast<KeyValueSuite *>(suite.get()), static_cast<KeyValueSuite *>(&memory) }) {
            QVERIFY(s->setNumber(QStringLiteral("targetLow"), 75));
            // Both a plain NaN and a negated NaN with another payload argument are refused,
            // whatever their sign or bits.
            QVERIFY(!s->setNumber(QStringLiteral("targetLow"), std::nan("")));
            QVERIFY(!s->setNumber(QStringLiteral("fresh"), -std::nan("1")));
            QCOMPARE(s->number(QStringLiteral("targetLow")), std::optional<double>(75));
            // A refused write to a new key creates nothing.
            QVERIFY(!s->value(QStringLiteral("fresh")).isValid());
        }
        suite.reset();
        // Reopening shows the refused writes never reached the file either.
        QCOMPARE(SqliteKeyValueSuite::open(m_path)->number(QStringLiteral("targetLow")),
            std::optional<double>(75));
    }

    // Only the app group name is accepted here; empty, '.', '..' and any name containing a slash
    // are refused, so a name cannot reach outside the data home.
    void suiteNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");

        QTest::newRow("app group") << QString::fromLatin1(Paths::appGroupSuiteName) << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("dot") << "." << false;
        QTest::newRow("dot dot") << ".." << false;
        QTest::newRow("climbs out") << "../outside" << false;
        QTest::newRow("nested") << "a/b" << false;
    }

    void suiteNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);

        QString error;
        auto suite = SqliteKeyValueSuite::openSuite(name, &error);
        QCOMPARE(bool(suite), accepted);
        if (accepted) {
            QVERIFY(suite->setText(QStringLiteral("k"), QStringLiteral("v")));
            QVERIFY(QFileInfo::exists(Paths::suitePath(name)));
            // The suite's folder under the data home is created owner-only.
            QCOMPARE(modeOf(Paths::dataHome() + QLatin1Char('/') + name), mode_t(0700));
        } else {
            QVERIFY(!error.isEmpty());
            // The climbing name must not have created anything at the place it would resolve to.
            QVERIFY(!QFileInfo::exists(Paths::dataHome() + QStringLiteral("/outside")));
        }
    }

    void standardSuiteLivesInAppData()
    {
        // The shell reading the value back from standardSuitePath shows that the standard suite
        // writes to that file.
        auto suite = SqliteKeyValueSuite::openStandard();
        QVERIFY(suite);
        QVERIFY(suite->setText(QStringLiteral("unit"), QStringLiteral("mgdL")));
        QCOMPARE(sqliteShell(Paths::standardSuitePath(),
                     QStringLiteral("SELECT value FROM entries WHERE key='unit'")),
            QStringLiteral("mgdL"));
    }

    // One read-modify-write: what the change writes is stored together, or with Declined nothing;
    // another connection sees the value it read replaced only at the commit.
    void transactionsStoreAllOrNothing()
    {
        auto suite = SqliteKeyValueSuite::open(m_path);
        auto other = SqliteKeyValueSuite::open(m_path);
        QVERIFY(suite && other);
        QVERIFY(suite->setNumber(QStringLiteral("targetLow"), 70));

        // Returning false declines the whole change: the write of 75 and the new targetHigh are
        // both dropped, and the second connection still sees 70 and no targetHigh.
        QCOMPARE(suite->transact([&] {
            // Reads inside the transaction see the suite's own state, and value_or(0) covers a
            // missing key.
            const double low = suite->number(QStringLiteral("targetLow")).value_or(0);
            suite->setNumber(QStringLiteral("targetLow"), low + 5);
            suite->setNumber(QStringLiteral("targetHigh"), 170);
            return false;
        }),
            KeyValueSuite::Outcome::Declined);
        QCOMPARE(other->number(QStringLiteral("targetLow")), std::optional<double>(70));
        QVERIFY(!other->value(QStringLiteral("targetHigh")).isValid());

        // Worked example: 70 + 5 = 75 is committed together with 170. If the first write fails, &&
        // skips the second, the lambda returns false, and nothing is stored.
        QCOMPARE(suite->transact([&] {
            const double low = suite->number(QStringLiteral("targetLow")).value_or(0);
            return suite->setNumber(QStringLiteral("targetLow"), low + 5)
                && suite->setNumber(QStringLiteral("targetHigh"), 170);
        }),
            KeyValueSuite::Outcome::Stored);
        QCOMPARE(other->number(QStringLiteral("targetLow")), std::optional<double>(75));
        QCOMPARE(other->number(QStringLiteral("targetHigh")), std::optional<double>(170));
        // 170 is stored as a real, so the shell prints it as 170.0.
        QCOMPARE(sqliteShell(m_path, QStringLiteral("SELECT value FROM entries WHERE key='targetHigh'")),
            QStringLiteral("170.0"));
    }

    // A writer kept out past the busy timeout stores nothing and says why in plain words; the
    // one holding the lock is not disturbed.
    void busyPastTheTimeoutIsReported()
    {
        auto suite = SqliteKeyValueSuite::open(m_path);
        auto other = SqliteKeyValueSuite::open(m_path);
        QVERIFY(suite && other);
        // It starts as Stored, so the check below proves the inner call replaced it.
        KeyValueSuite::Outcome late = KeyValueSuite::Outcome::Stored;
        QCOMPARE(suite->transact([&] {
            // The nested transaction on the second connection runs while the first holds the write
            // lock; it waits out the busy timeout and returns Failed, while the outer transaction
            // still commits 'mgdL'.
            late = other->transact(
                [&] { return other->setText(QStringLiteral("unit"), QStringLiteral("mmolL")); });
            return suite->setText(QStringLiteral("unit"), QStringLiteral("mgdL"));
        }),
            KeyValueSuite::Outcome::Stored);
        QCOMPARE(late, KeyValueSuite::Outcome::Failed);
        QVERIFY2(
            other->lastError().startsWith(m_path + QStringLiteral(": another program kept the file busy")),
            qPrintable(other->lastError()));
        // The second connection later reads the outer value, so its failed transaction wrote
        // nothing.
        QCOMPARE(other->text(QStringLiteral("unit")), std::optional<QString>(QStringLiteral("mgdL")));
    }

    // Another process creating the table at the moment this one opens the new file: the opener
    // waits for it and takes its table, instead of failing with "table entries already exists".
    void openWhileAnotherProcessCreatesTheFile()
    {
        QVERIFY(Paths::ensurePrivateDir(QFileInfo(m_path).path()));
        QProcess shell;
        // The shell reads the script from stdin. BEGIN IMMEDIATE takes the write lock at once, and
        // the one-second sleep before COMMIT keeps the lock held while the suite opens.
        shell.start(QStringLiteral("sqlite3"), { QStringLiteral("-batch"), m_path });
        shell.write("BEGIN IMMEDIATE;\n"
                    "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL"
                    " CHECK(kind IN ('text','number','boolean','data')), value);\n"
                    "INSERT INTO entries VALUES ('unit', 'text', 'mmolL');\n"
                    "PRAGMA user_version = 1;\n"
                    ".shell sleep 1\n"
                    "COMMIT;\n");
        // Closing stdin ends the script, so the shell exits after COMMIT.
        shell.closeWriteChannel();
        // The shell holds the write lock once its journal is there.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(m_path + QStringLiteral("-journal")), 10000);
        QString error;
        // The open must wait past the lock, then find the shell's table and row instead of
        // creating its own.
        auto suite = SqliteKeyValueSuite::open(m_path, &error);
        QVERIFY2(suite, qPrintable(error));
        QCOMPARE(suite->text(QStringLiteral("unit")), std::optional<QString>(QStringLiteral("mmolL")));
        // The shell's commit went through too, so the waiting open did not break it.
        QVERIFY(shell.waitForFinished(30000));
        QCOMPARE(shell.exitCode(), 0);
    }

    // Several first opens of a new file at the same moment: one creates the table, the others
    // take it, and none mistakes the half-made file for someone else's.
    void racingFirstOpensAllSucceed()
    {
        // 100 rounds of 4 simultaneous opens, each on a new file, make it likely that the creation
        // race is hit at least once.
        constexpr int rounds = 100;
        constexpr int openers = 4;
        for (int round = 0; round < rounds; ++round) {
            const QString path = m_dir->filePath(QStringLiteral("race/%1.sqlite").arg(round));
            QVERIFY(Paths::ensurePrivateDir(QFileInfo(path).path()));
            // Each opener returns a string, and an empty one means it opened the file and wrote
            // its own key n0 to n3.
            const QStringList errors = runAtOnce(openers, [&](int i) {
                QString error;
                auto suite = SqliteKeyValueSuite::open(path, &error);
                if (!suite || !suite->setNumber(QStringLiteral("n%1").arg(i), i))
                    return error.isEmpty() ? QStringLiteral("write failed") : error;
                return QString();
            });
            for (const QString &error : std::as_const(errors))
                QVERIFY2(error.isEmpty(), qPrintable(QStringLiteral("round %1: %2").arg(round).arg(error)));
        }
    }

    // With setFailWrites(true), setNumber, setText and remove all return false, and the stored 70
    // and the absent unit stay as they were.
    void inMemoryFailingWritesKeepOldValues()
    {
        InMemoryKeyValueSuite suite;
        QVERIFY(suite.setNumber(QStringLiteral("targetLow"), 70));
        suite.setFailWrites(true);
        QVERIFY(!suite.setNumber(QStringLiteral("targetLow"), 90));
        QVERIFY(!suite.setText(QStringLiteral("unit"), QStringLiteral("mmolL")));
        QVERIFY(!suite.remove(QStringLiteral("targetLow")));
        QCOMPARE(suite.number(QStringLiteral("targetLow")), std::optional<double>(70));
        QVERIFY(!suite.value(QStringLiteral("unit")).isValid());
    }

private:
    // Dispatches on the QVariant's type id to the matching typed setter; any other type returns
    // false, which makes the caller's QVERIFY fail.
    static bool store(KeyValueSuite &suite, const QString &key, const QVariant &value)
    {
        switch (value.typeId()) {
        case QMetaType::QString:
            return suite.setText(key, value.toString());
        case QMetaType::Double:
            return suite.setNumber(key, value.toDouble());
        case QMetaType::Bool:
            return suite.setBool(key, value.toBool());
        case QMetaType::QByteArray:
            return suite.setData(key, value.toByteArray());
        default:
            return false;
        }
    }

    // Replaced in each init(), so each test works in its own directory.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

QTEST_GUILESS_MAIN(TestKeyValueSuite)
#include "tst_keyvaluesuite.moc"
