// The backup rows' model and the restore sheet's model over a profile on real files: "Back up…"
// through a test double of the desktop portal on a private session bus (and the fallback when no
// portal answers), the "Last backup" line, the comparison a backup gets, refused files, and a
// merge that every screen and the widget follow.

#include "backupprofile.h"
#include "desktopdoubles.h"
#include "privatebus.h"
#include "readings.h"
#include "settings/backupmodel.h"
#include "settings/restoremodel.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

namespace {

const QTimeZone newYork("America/New_York");
// 9:14 AM in New York, a Tuesday.
const QDateTime now(QDate(2024, 3, 12), QTime(9, 14), newYork);

Reminder reminderAt(int hour, const QString &label)
{
    Reminder r = Reminder::makeNew();
    r.hour = hour;
    r.minute = 0;
    r.label = label;
    return r;
}

} // namespace

class TestBackupModel : public QObject
{
    Q_OBJECT

private:
    PrivateBus m_bus;

    // A backup of another profile: `readings` of its own, plus `shared` (also here), in mmol/L
    // with an evening reminder.
    static QString otherBackup(const QString &target, const QList<GlucoseReading> &readings)
    {
        BackupProfile other(now);
        other.store->insert(readings);
        other.settings.setUnit(GlucoseUnit::mmolL);
        other.settings.addReminder(reminderAt(21, QStringLiteral("Evening")));
        return Backup::write(target, { other.readingsPath, other.settingsPath }, now) ? target : QString();
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_bus.start(&error), qPrintable(error));
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus.address().toUtf8());
    }

    // "Back up…": the portal suggests today's name; the file there is a whole backup of every
    // reading; the line under the rows says where it went. Cancelling writes nothing.
    void backUpThroughThePortal()
    {
        BackupProfile profile(now);
        QVERIFY(profile.readings.insert(makeReading(104, now.addSecs(-600))));
        AppContext context(profile.services());
        FakeFilePortal portal;
        QVERIFY(portal.start(m_bus.address()));
        auto target = scratchDir(QStringLiteral("chosen"));
        portal.chosenPath = target->filePath(QStringLiteral("Tivanel-Backup-2024-03-12.tivanel"));

        BackupModel model;
        model.setContext(&context);
        QVERIFY(model.available());
        QSignalSpy written(&model, &BackupModel::backedUp);
        model.backUp();
        QVERIFY(model.busy());
        QTRY_COMPARE(written.count(), 1);
        QCOMPARE(portal.method, "SaveFile");
        QCOMPARE(portal.suggestedName, "Tivanel-Backup-2024-03-12.tivanel");
        QVERIFY(!model.busy());
        QCOMPARE(model.backUpDetail(), QString());
        QString error;
        const auto summary = Backup::inspect(portal.chosenPath, &error);
        QVERIFY2(summary, qPrintable(error));
        QCOMPARE(summary->readings, 1);
        QVERIFY(!model.statusIsError());
        QCOMPARE(model.status(),
            QStringLiteral("Backed up to ~%1.").arg(portal.chosenPath.mid(QDir::homePath().size())));

        QVERIFY(QFile::remove(portal.chosenPath));
        portal.answer = FakeFilePortal::Answer::Cancel;
        model.backUp();
        QTRY_VERIFY(!model.busy());
        QVERIFY(!QFile::exists(portal.chosenPath));
        QVERIFY(model.status().isEmpty());
        portal.stop();
    }

    // Without a portal our own dialog is asked for, with the name; its answer writes the file, and
    // a place that cannot be written says why.
    void backUpWithoutAPortal()
    {
        BackupProfile profile(now);
        AppContext context(profile.services());
        BackupModel model;
        model.setContext(&context);
        QSignalSpy dialog(&model, &BackupModel::saveDialogRequested);
        model.backUp();
        QTRY_COMPARE(dialog.count(), 1);
        QCOMPARE(dialog.first().first().toString(), "Tivanel-Backup-2024-03-12.tivanel");
        QVERIFY(model.busy());

        auto folder = scratchDir(QStringLiteral("own-dialog"));
        const QString path = folder->filePath(QStringLiteral("mine.tivanel"));
        QSignalSpy written(&model, &BackupModel::backedUp);
        model.backUpTo(QUrl::fromLocalFile(path));
        QTRY_COMPARE(written.count(), 1);
        QVERIFY(Backup::inspect(path));

        model.backUp();
        QTRY_COMPARE(dialog.count(), 2);
        model.backUpTo(QUrl::fromLocalFile(folder->filePath(QStringLiteral("no such folder/x.tivanel"))));
        QTRY_VERIFY(model.statusIsError());
        QVERIFY2(model.status().startsWith("Couldn't back up: "), qPrintable(model.status()));
        QVERIFY(!model.busy());
    }

    // The newest automatic backup, in the locale's words: today, yesterday, or the date.
    void lastBackup_data()
    {
        QTest::addColumn<QDateTime>("made");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << QDateTime() << "No automatic backup yet.";
        QTest::newRow("today") << now.addSecs(-3600) << QStringLiteral("Last backup: today, 8:14\u202FAM");
        QTest::newRow("yesterday, late") << QDateTime(QDate(2024, 3, 11), QTime(23, 50), newYork)
                                         << QStringLiteral("Last backup: yesterday, 11:50\u202FPM");
        QTest::newRow("days ago") << QDateTime(QDate(2024, 3, 9), QTime(7, 5), newYork)
                                  << QStringLiteral("Last backup: Mar 9, 2024, 7:05\u202FAM");
    }
    void lastBackup()
    {
        QFETCH(QDateTime, made);
        QFETCH(QString, text);
        BackupProfile profile(now);
        if (made.isValid())
            QVERIFY(profile.automaticBackup(made));
        AppContext context(profile.services());
        BackupModel model;
        QSignalSpy changed(&model, &BackupModel::lastBackupChanged);
        model.setContext(&context);
        if (made.isValid())
            QTRY_COMPARE(changed.count(), 1);
        QCOMPARE(model.lastBackupText(), text);
    }

    // "Restore…" hands the chosen file on; the portal is asked for one backup file.
    void restoreAsksForAFile()
    {
        BackupProfile profile(now);
        AppContext context(profile.services());
        FakeFilePortal portal;
        QVERIFY(portal.start(m_bus.address()));
        portal.chosenPath = profile.dir->filePath(QStringLiteral("some.tivanel"));
        BackupModel model;
        model.setContext(&context);
        QSignalSpy chosen(&model, &BackupModel::restoreRequested);
        model.chooseRestore();
        QTRY_COMPARE(chosen.count(), 1);
        QCOMPARE(chosen.first().first().toString(), portal.chosenPath);
        QCOMPARE(portal.method, "OpenFile");
        QCOMPARE(portal.filters, (QStringList { "Tivanel backups: *.tivanel", "All files: *" }));
        QVERIFY(!model.busy());
        portal.stop();
    }

    // The sheet's comparison, then a merge with the settings: the readings, the unit and the new
    // reminder reach the list the screens show, the pending notifications and the widget; a
    // second merge adds nothing.
    void compareThenMergeAndEveryoneFollows()
    {
        BackupProfile profile(now);
        const QList<GlucoseReading> mine { makeReading(100, now.addSecs(-60)),
            makeReading(120, now.addSecs(-7200)) };
        QVERIFY(profile.readings.insert(mine));
        profile.settings.addReminder(reminderAt(7, QStringLiteral("Morning")));
        const qsizetype requestsPerReminder = profile.notifications.pendingRequests().size();
        QVERIFY(requestsPerReminder > 0);
        auto folder = scratchDir(QStringLiteral("theirs"));
        const QList<GlucoseReading> theirs { makeReading(90, now.addDays(-1)),
            makeReading(95, now.addDays(-2)), makeReading(99, now.addDays(-3)), mine.first() };
        const QString backup = otherBackup(folder->filePath(QStringLiteral("b.tivanel")), theirs);
        QVERIFY(!backup.isEmpty());

        AppContext context(profile.services());
        RestoreModel model;
        model.setContext(&context);
        model.setPath(backup);
        QCOMPARE(model.state(), RestoreModel::Checking);
        QTRY_COMPARE(model.state(), RestoreModel::Ready);
        QCOMPARE(model.fileName(), "b.tivanel");
        QCOMPARE(model.madeText(), QStringLiteral("Made Mar 12, 2024, 9:14\u202FAM"));
        QCOMPARE(model.onlyInBackupText(), "3");
        QCOMPARE(model.onlyHereText(), "1");
        QCOMPARE(model.inBothText(), "1");
        QCOMPARE(model.unusableText(), QString());
        QCOMPARE(model.settingsText(), "Units");
        QCOMPARE(model.newRemindersText(), "1");
        QCOMPARE(model.changedRemindersText(), "0");
        QVERIFY(!model.withSettings());

        model.setWithSettings(true);
        const int reloadsBefore = profile.flushedReloads();
        QSignalSpy merged(&model, &RestoreModel::merged);
        model.merge();
        QCOMPARE(model.state(), RestoreModel::Merging);
        QTRY_COMPARE(merged.count(), 1);
        QCOMPARE(model.state(), RestoreModel::Merged);
        QCOMPARE(model.resultText(),
            "Added 3 readings. 1 was already here. Took its settings and added 1 reminder.");
        QCOMPARE(profile.readings.count(), 5);
        QCOMPARE(profile.settings.unit(), GlucoseUnit::mmolL);
        QCOMPARE(profile.settings.reminders().size(), 2);
        QCOMPARE(profile.notifications.pendingRequests().size(), 2 * requestsPerReminder);
        QVERIFY(profile.flushedReloads() > reloadsBefore);

        // Again: everything is already here.
        RestoreModel again;
        again.setContext(&context);
        again.setPath(backup);
        QTRY_COMPARE(again.state(), RestoreModel::Ready);
        QCOMPARE(again.onlyInBackupText(), "0");
        QCOMPARE(again.inBothText(), "4");
        again.merge();
        QTRY_COMPARE(again.state(), RestoreModel::Merged);
        QCOMPARE(profile.readings.count(), 5);
        QCOMPARE(again.resultText(), "Added 0 readings. 4 were already here.");
    }

    // A file that is not a whole backup of ours is refused with its cause; Merge does nothing.
    void refusedFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("cause");
        QTest::newRow("not ours") << "text"
                                  << "not a Tivanel backup";
        QTest::newRow("cut short") << "cut"
                                   << "the backup is damaged";
        QTest::newRow("symbolic link") << "link"
                                       << "is a symbolic link";
        QTest::newRow("gone") << "missing"
                              << "no such file";
    }
    void refusedFiles()
    {
        QFETCH(QString, kind);
        QFETCH(QString, cause);
        BackupProfile profile(now);
        auto folder = scratchDir(QStringLiteral("bad"));
        const QString good = otherBackup(folder->filePath(QStringLiteral("good.tivanel")), {});
        QVERIFY(!good.isEmpty());
        const QString path = folder->filePath(QStringLiteral("chosen.tivanel"));
        if (kind == QLatin1String("text")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray("timestamp,glucose\n").repeated(300));
        } else if (kind == QLatin1String("cut")) {
            QFile file(good);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(file.readAll().left(int(file.size() - 1000)));
        } else if (kind == QLatin1String("link")) {
            QVERIFY(QFile::link(good, path));
        }
        AppContext context(profile.services());
        RestoreModel model;
        model.setContext(&context);
        model.setPath(path);
        QTRY_COMPARE(model.state(), RestoreModel::Refused);
        QVERIFY2(model.problem().contains(cause), qPrintable(model.problem()));
        model.merge();
        QCOMPARE(model.state(), RestoreModel::Refused);
        QCOMPARE(profile.readings.count(), 0);
    }
};

QTEST_MAIN(TestBackupModel)
#include "tst_backupmodel.moc"
