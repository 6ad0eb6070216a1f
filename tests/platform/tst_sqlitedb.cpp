/*
 * Checks SqliteDatabase and SqliteStatement against real files in a folder from scratchDir. A new
 * file, its -wal and -shm companions and the folder made for it must come out private even under
 * umask 0. Unreadable or damaged files must be refused with an error that starts with the path.
 * NULL, non-ASCII text and an empty blob must round-trip. A second connection in this process must
 * let an outside sqlite3 process read and exit without disturbing the first. Each slot opens its
 * own SqliteDatabase, and init replaces m_dir before every slot, so no database carries over
 * between tests.
 */
#include "fileinfo.h"
#include "platform/sqlitedb.h"
#include "scratchdir.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <sqlite3.h>
#include <sys/stat.h>

class TestSqliteDb : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // QTest calls init before every test function, so the previous QTemporaryDir is destroyed
        // here and each test gets its own folder.
        m_dir = scratchDir(QStringLiteral("db"));
        QVERIFY(m_dir->isValid());
    }

    void newFileIsPrivate()
    {
        const QString path = m_dir->filePath(QStringLiteral("new/store.sqlite"));
        // With umask 0 nothing is masked off, so a 0600 or 0700 result can only come from modes
        // SqliteDatabase chooses itself. The mask is restored right after open, before any QVERIFY
        // can return early and leave it at 0.
        const mode_t oldMask = ::umask(0);
        SqliteDatabase db;
        const bool ok = db.open(path);
        ::umask(oldMask);
        QVERIFY2(ok, qPrintable(db.lastError()));
        // WAL mode plus a write makes SQLite create the -wal and -shm files whose modes are
        // checked next.
        QVERIFY(db.exec("PRAGMA journal_mode=WAL; CREATE TABLE t(x)"));
        QCOMPARE(modeOf(path), mode_t(0600));
        QCOMPARE(modeOf(path + QStringLiteral("-wal")), mode_t(0600));
        QCOMPARE(modeOf(path + QStringLiteral("-shm")), mode_t(0600));
        // The "new" folder did not exist before open, so open had to create it, and it is expected
        // at 0700.
        QCOMPARE(modeOf(QFileInfo(path).path()), mode_t(0700));
    }

    void refusals_data()
    {
        QTest::addColumn<QByteArray>("contents"); // null: no file
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("reason");

        // A 24-byte prefix that starts with the SQLite magic text, used alone and zero-padded
        // below. The explicit size keeps the embedded NUL bytes that a plain C string would cut
        // off.
        const QByteArray header = QByteArray("SQLite format 3\0\x10\0\1\1\0\x40\x20\x20", 24);
        // Each row gives a file body, an open mode and a word the error must contain. The
        // missing-file row has an empty reason because only its path prefix and the absence of a
        // created file are checked.
        QTest::newRow("not a database") << QByteArray("plain text, certainly not SQLite\n").repeated(300)
                                        << int(SqliteDatabase::Mode::ReadWriteCreate) << "not a database";
        QTest::newRow("not a database, read only")
            << QByteArray("x").repeated(4096) << int(SqliteDatabase::Mode::ReadOnly) << "not a database";
        QTest::newRow("missing file without create")
            << QByteArray() << int(SqliteDatabase::Mode::ReadWrite) << QString();
        QTest::newRow("cut short inside the header")
            << header << int(SqliteDatabase::Mode::ReadWriteCreate) << "damaged";
        // Zero padding brings the file to 2 × 4096 − 1 = 8191 bytes, one byte short of two
        // 4096-byte pages.
        QTest::newRow("not whole pages, read only") << header + QByteArray(4096 * 2 - 1 - header.size(), '\0')
                                                    << int(SqliteDatabase::Mode::ReadOnly) << "damaged";
    }

    void refusals()
    {
        QFETCH(QByteArray, contents);
        QFETCH(int, mode);
        QFETCH(QString, reason);

        const QString path = m_dir->filePath(QStringLiteral("store.sqlite"));
        // A null QByteArray, unlike an empty one, means no file is written at all.
        if (!contents.isNull()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(contents);
        }
        SqliteDatabase db;
        // Every row must fail to open, leave the object closed and report an error prefixed with
        // the file's path.
        QVERIFY(!db.open(path, SqliteDatabase::Mode(mode)));
        QVERIFY(!db.isOpen());
        QVERIFY2(db.lastError().startsWith(path), qPrintable(db.lastError()));
        // Opening a missing path in ReadWrite mode without create must not leave a file behind.
        // Every other row must name its reason word in the message.
        if (contents.isNull())
            QVERIFY(!QFileInfo::exists(path));
        else
            QVERIFY2(db.lastError().contains(reason), qPrintable(db.lastError()));
    }

    void valuesAndVersion()
    {
        SqliteDatabase db;
        QVERIFY(db.open(m_dir->filePath(QStringLiteral("v.sqlite"))));
        // A fresh database reads user_version 0, and the value set next must read back unchanged.
        QCOMPARE(db.userVersion(), 0);
        QVERIFY(db.setUserVersion(3));
        QCOMPARE(db.userVersion(), 3);

        QVERIFY(db.exec("CREATE TABLE t(a, b, c)"));
        QVERIFY(db.begin());
        SqliteStatement insert = db.prepare("INSERT INTO t VALUES (?1, ?2, ?3)");
        // An empty optional binds as SQL NULL and comes back as an empty optional, and the
        // non-ASCII é checks text encoding in both directions.
        insert.bindOptional(1, std::optional<double>());
        insert.bindOptional(2, std::optional<QString>(QStringLiteral("é")));
        insert.bindBlob(3, QByteArray(""));
        QCOMPARE(insert.step(), SqliteStatement::Step::Done);
        QVERIFY(db.commit());

        SqliteStatement select = db.prepare("SELECT a, b, c FROM t");
        QCOMPARE(select.step(), SqliteStatement::Step::Row);
        QCOMPARE(select.columnOptionalDouble(0), std::optional<double>());
        QCOMPARE(select.columnOptionalText(1), std::optional<QString>(QStringLiteral("é")));
        QCOMPARE(select.columnType(2), SQLITE_BLOB); // an empty blob is not NULL
        QCOMPARE(select.step(), SqliteStatement::Step::Done);

        // A query naming an unknown column yields an invalid statement, and SQLite's message
        // reaches lastError.
        QVERIFY(!db.prepare("SELECT nope FROM t").isValid());
        QVERIFY(db.lastError().contains(QStringLiteral("no such column")));
    }

    // A second connection opened in this process leaves the first one's locks alone: while it is
    // open, another program closing the file is not its last user, so it neither checkpoints nor
    // deletes the write-ahead log under it.
    void aSecondConnectionKeepsTheFirstOnesLocks()
    {
        const QString path = m_dir->filePath(QStringLiteral("shared.sqlite"));
        SqliteDatabase first;
        QVERIFY(first.open(path));
        QVERIFY(first.exec("PRAGMA journal_mode=WAL; CREATE TABLE t(x); INSERT INTO t VALUES (1)"));
        SqliteDatabase second;
        QVERIFY2(second.open(path, SqliteDatabase::Mode::ReadWrite), qPrintable(second.lastError()));
        QVERIFY(second.exec("INSERT INTO t VALUES (2)"));

        QProcess other;
        other.start(QStringLiteral("sqlite3"),
            { QStringLiteral("-batch"), path, QStringLiteral("SELECT count(*) FROM t") });
        QVERIFY(other.waitForFinished(30000));
        // A count of 2 shows the outside process saw the committed rows of both in-process
        // connections.
        QCOMPARE(other.readAllStandardOutput().trimmed(), QByteArray("2"));
        QVERIFY(QFile::exists(path + QStringLiteral("-wal")));
        QVERIFY(first.exec("INSERT INTO t VALUES (3)"));
        SqliteStatement count = first.prepare("SELECT count(*) FROM t");
        QCOMPARE(count.step(), SqliteStatement::Step::Row);
        // After the outside process has exited, first can still write and sees all three rows.
        QCOMPARE(count.columnInt64(0), 3);
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(TestSqliteDb)
#include "tst_sqlitedb.moc"
