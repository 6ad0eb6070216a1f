// The settings screen's model over a real store on a scratch file: what each row shows, and what
// each action writes, deletes, asks for or leaves alone.

#include "backups/backupscheduler.h"
#include "health/healthkitmanager.h"
#include "platform/sqlitedb.h"
#include "platform/urlopener.h"
#include "readings.h"
#include "recordinghealthstore.h"
#include "settings/settingsmodel.h"
#include "testservices.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

namespace {

// Builds a 2026 wall-clock time in an explicit New York zone, so each date the tests compute is
// the same whatever zone the machine runs in.
QDateTime ny(int month, int day, int hour, int minute)
{
    return QDateTime(QDate(2026, month, day), QTime(hour, minute), QTimeZone("America/New_York"));
}

// Records each URL it is asked to open and reports success, so a test can check exactly which
// pages a row opened.
class RecordingUrlOpener final : public UrlOpener
{
public:
    bool open(const QUrl &url) override
    {
        opened.append(url);
        return true;
    }
    QList<QUrl> opened;
};

// Gives the shared test services the moment 12 March 2026, 14:41 New York. It then builds a
// context whose URL opener is the recorder and hands that context to the model under test.
struct Fixture : TestServices {
    Fixture()
        : TestServices(ny(3, 12, 14, 41))
    {
        // The services get this fixture's health manager, and only the URL opener is replaced
        // before the context is made. The model must not receive the context until the context
        // exists.
        AppContext::Services s = contextServices(&health);
        s.urls = &urls;
        context = std::make_unique<AppContext>(s);
        model.setContext(context.get());
    }

    RecordingHealthStore healthStore;
    // health takes a reference to healthStore, which is constructed first only because it is
    // declared above. Swapping the two declarations would hand it an unconstructed store.
    HealthKitManager health { healthStore };
    RecordingUrlOpener urls;
    // context is declared before model, so model is destroyed first and never outlives the context
    // it points to.
    std::unique_ptr<AppContext> context;
    SettingsModel model;

    // Adds n readings going back from 14:00, one every 10 minutes, with values cycling through
    // 80–199 by i % 120. For example, i = 0 gives 80 at 14:00, i = 1 gives 81 at 13:50, and i =
    // 120 gives 80 again 20 hours earlier. Because QVERIFY sits inside a void helper, a failed
    // insert only returns from the helper, so callers check the count themselves.
    void addReadings(int n)
    {
        QList<GlucoseReading> batch;
        for (int i = 0; i < n; ++i)
            batch.append(makeReading(80 + i % 120, ny(3, 12, 14, 0).addSecs(-600LL * i)));
        QVERIFY(readings.insert(batch));
    }

    // The writer is flushed first, so the group holds what the app last wrote. A missing entry, or
    // data that is not a JSON object, gives an empty object.
    QJsonObject snapshot()
    {
        writer.flush();
        const auto data = group.data(QStringLiteral("tivanel.snapshot"));
        return data ? QJsonDocument::fromJson(*data).object() : QJsonObject();
    }

    // Opens a separate read-only connection to the store's file, so the count reflects what is
    // committed on disk, not what the model holds in memory. It returns -1 when the open fails or
    // no row comes back, which keeps a failure apart from a genuine 0.
    qint64 rowsOnDisk() const
    {
        SqliteDatabase db;
        if (!db.open(store->path(), SqliteDatabase::Mode::ReadOnly))
            return -1;
        SqliteStatement st = db.prepare("SELECT count(*) FROM readings");
        return st.step() == SqliteStatement::Step::Row ? st.columnInt64(0) : -1;
    }
};

// Makes a fresh reminder with only its enabled flag chosen.
Reminder reminder(bool enabled)
{
    Reminder r = Reminder::makeNew();
    r.isEnabled = enabled;
    return r;
}

} // namespace

class TestSettingsModel : public QObject
{
    Q_OBJECT

private slots:
    // An empty raw value and "tracking" must both read as "Just tracking".
    void diabetesTypePicker_data()
    {
        QTest::addColumn<QString>("stored"); // raw value, "" for none
        QTest::addColumn<QString>("shown");
        QTest::newRow("none reads Just tracking") << ""
                                                  << "Just tracking";
        QTest::newRow("type 1") << "type1"
                                << "Type 1";
        QTest::newRow("gestational") << "gestational"
                                     << "Gestational";
        QTest::newRow("tracking chosen") << "tracking"
                                         << "Just tracking";
    }
    void diabetesTypePicker()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        Fixture f;
        f.settings.setDiabetesTypeRaw(stored);
        // value() on an out-of-range index yields an empty string, so a bad index fails the
        // comparison instead of crashing.
        QCOMPARE(f.model.diabetesTypeLabels().value(f.model.diabetesTypeIndex()), shown);
    }

    void choosingType2StoresIt()
    {
        Fixture f;
        QCOMPARE(
            f.model.diabetesTypeLabels().value(f.model.diabetesTypeIndex()), QStringLiteral("Just tracking"));
        QSignalSpy changed(&f.model, &SettingsModel::diabetesTypeIndexChanged);
        // indexOf returns a qsizetype, hence the cast. A missing label would pass -1.
        f.model.setDiabetesTypeIndex(int(f.model.diabetesTypeLabels().indexOf(QStringLiteral("Type 2"))));
        QCOMPARE(f.defaults.value(QStringLiteral("diabetesType")).toString(), QStringLiteral("type2"));
        QCOMPARE(f.model.diabetesTypeLabels().value(f.model.diabetesTypeIndex()), QStringLiteral("Type 2"));
        QCOMPARE(changed.count(), 1);
        // Out of range changes nothing.
        f.model.setDiabetesTypeIndex(9);
        // Index 9 lies past the labels, so the stored raw value stays "type2".
        QCOMPARE(f.settings.diabetesTypeRaw(), QStringLiteral("type2"));
    }

    void remindersSummary_data()
    {
        QTest::addColumn<QList<bool>>("enabled");
        QTest::addColumn<QString>("summary");
        QTest::newRow("two of three") << QList<bool> { true, false, true } << "2 on";
        QTest::newRow("one") << QList<bool> { true } << "1 on";
        QTest::newRow("none enabled") << QList<bool> { false, false } << "Off";
        QTest::newRow("none at all") << QList<bool> {} << "Off";
    }
    void remindersSummary()
    {
        QFETCH(QList<bool>, enabled);
        QFETCH(QString, summary);
        Fixture f;
        QSignalSpy changed(&f.model, &SettingsModel::remindersSummaryChanged);
        QList<Reminder> list;
        for (bool on : enabled)
            list.append(reminder(on));
        f.settings.setReminders(list);
        QCOMPARE(f.model.remindersSummary(), summary);
        // An empty list is expected to raise no change signal. A non-empty list raises exactly
        // one, even when it still reads "Off", as in the "none enabled" row.
        QCOMPARE(changed.count(), enabled.isEmpty() ? 0 : 1);
    }

    void targetRange_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<QString>("text");
        // The bounds are always given in mg/dL, whatever the unit. With mmol/L, the same 70 and
        // 180 must read 3.9–10.0.
        QTest::newRow("mg/dL defaults") << "mgdL" << 70.0 << 180.0 << QString::fromUtf8("70–180 mg/dL");
        QTest::newRow("mmol/L defaults") << "mmolL" << 70.0 << 180.0 << QString::fromUtf8("3.9–10.0 mmol/L");
        // 80.5 is shown rounded to 81, while 140 stays as is.
        QTest::newRow("stored as is") << "mgdL" << 80.5 << 140.0 << QString::fromUtf8("81–140 mg/dL");
    }
    void targetRange()
    {
        QFETCH(QString, unit);
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(QString, text);
        Fixture f;
        f.settings.setTargetLow(low);
        f.settings.setTargetHigh(high);
        f.settings.setUnitRaw(unit);
        QCOMPARE(f.model.targetRangeText(), text);
    }

    // A unit chosen elsewhere (onboarding, the CLI's settings) shows at once.
    void unitFollowsTheSettings()
    {
        // The unit is changed on the settings directly, not through the model. The model must
        // follow with one unit signal and one range signal.
        Fixture f;
        QSignalSpy unit(&f.model, &SettingsModel::unitIndexChanged);
        QSignalSpy range(&f.model, &SettingsModel::targetRangeTextChanged);
        f.settings.setUnit(GlucoseUnit::mmolL);
        QCOMPARE(f.model.unitLabels().value(f.model.unitIndex()), QStringLiteral("mmol/L"));
        QCOMPARE(unit.count(), 1);
        QCOMPARE(range.count(), 1);
        // Index 0 is mg/dL. Setting it writes "mgdL" back into the stored defaults.
        f.model.setUnitIndex(0);
        QCOMPARE(f.settings.unit(), GlucoseUnit::mgdL);
        QCOMPARE(f.defaults.value(QStringLiteral("unit")).toString(), QStringLiteral("mgdL"));
    }

    void appearanceWritesThrough()
    {
        Fixture f;
        // The label order fixes the mapping: index 0 is System, index 1 is Dark, index 2 is Light.
        QCOMPARE(f.model.appearanceLabels(), (QStringList { "System", "Dark", "Light" }));
        QCOMPARE(f.model.appearanceIndex(), 0);
        f.model.setAppearanceIndex(1);
        QCOMPARE(f.settings.appearance(), AppearanceMode::dark);
        QCOMPARE(f.model.appearanceIndex(), 1);
    }

    void healthSwitch_data()
    {
        QTest::addColumn<bool>("available");
        // requests is how many authorization requests the store should see. Without a health store
        // there are none, and the switch stays off.
        QTest::addColumn<bool>("grant"); // the request completes (true) or fails
        QTest::addColumn<bool>("on");
        QTest::addColumn<int>("requests");
        QTest::newRow("request completes") << true << true << true << 1;
        QTest::newRow("request fails") << true << false << false << 1;
        QTest::newRow("no health store") << false << true << false << 0;
    }
    void healthSwitch()
    {
        QFETCH(bool, available);
        QFETCH(bool, grant);
        QFETCH(bool, on);
        QFETCH(int, requests);
        Fixture f;
        f.healthStore.available = available;
        f.healthStore.grantAuthorization = grant;
        // A deferred store answers later, so the switch can be observed while the answer is still
        // pending.
        f.healthStore.deferred = true;
        QCOMPARE(f.model.healthAvailable(), available);
        // The caption is empty exactly when health data is available.
        QCOMPARE(f.model.healthCaption().isEmpty(), available);

        f.model.setHealthSync(true);
        // Off until the answer comes.
        QVERIFY(!f.model.healthSyncOn());
        // QTRY_COMPARE spins the event loop until the deferred answer arrives or the default
        // timeout passes.
        QTRY_COMPARE(f.healthStore.authorizationRequests, requests);
        QTRY_COMPARE(f.model.healthSyncOn(), on);
        QCOMPARE(f.settings.healthSyncEnabled(), on);

        // Off is at once, and asks nothing.
        f.model.setHealthSync(false);
        QVERIFY(!f.model.healthSyncOn());
        // The count is unchanged, so turning the switch off asked nothing.
        QCOMPARE(f.healthStore.authorizationRequests, requests);
    }

    // The answer may come after the screen is gone; it still lands in the settings.
    void healthAnswerAfterTheScreenWent()
    {
        // The screen model is destroyed at the closing brace, before the deferred answer is
        // delivered. The setting must still end up enabled.
        Fixture f;
        f.healthStore.deferred = true;
        {
            SettingsModel screen;
            screen.setContext(f.context.get());
            screen.setHealthSync(true);
        }
        QTRY_VERIFY(f.settings.healthSyncEnabled());
    }

    void deleteAllData()
    {
        // Sets every other kind of setting to a non-default value, so the checks after the delete
        // show that each one survived.
        Fixture f;
        f.settings.setUnit(GlucoseUnit::mmolL);
        f.settings.setTargetLow(75);
        f.settings.setTargetHigh(160);
        f.settings.setDiabetesType(DiabetesType::type1);
        f.settings.setReminders({ reminder(true), reminder(false) });
        const int pending = int(f.notifications.pendingRequests().size());
        // Scheduled notifications must exist first, or the later equality check could not show
        // they were kept.
        QVERIFY(pending > 0);
        f.addReadings(500);
        QCOMPARE(f.rowsOnDisk(), 500);
        QSignalSpy changed(&f.readings, &ReadingsModel::readingsChanged);

        QVERIFY(f.model.deleteAllData());

        QCOMPARE(f.rowsOnDisk(), 0);
        QCOMPARE(f.readings.count(), 0);
        // 500 readings are deleted, yet the readings model must report exactly one change.
        QCOMPARE(changed.count(), 1);
        const QJsonObject snap = f.snapshot();
        QVERIFY(!snap.isEmpty());
        QVERIFY(!snap.contains(QStringLiteral("latestMgdl")));
        QCOMPARE(snap.value(QStringLiteral("readingsToday")).toInt(-1), 0);
        QCOMPARE(snap.value(QStringLiteral("recent")).toArray().size(), 0);
        QCOMPARE(f.haptics.played, QList<Haptics::Feedback> { Haptics::Feedback::RigidImpact });
        // Everything but the readings stays.
        QCOMPARE(f.settings.unit(), GlucoseUnit::mmolL);
        QCOMPARE(f.settings.targetLow(), 75.0);
        QCOMPARE(f.settings.targetHigh(), 160.0);
        QCOMPARE(f.settings.diabetesType(), std::optional(DiabetesType::type1));
        QCOMPARE(f.settings.reminders().size(), 2);
        QCOMPARE(int(f.notifications.pendingRequests().size()), pending);
        QCOMPARE(f.model.remindersSummary(), QStringLiteral("1 on"));
        QVERIFY(f.model.problem().isEmpty());
    }

    // With automatic backups on, everything goes into a backup first, off the GUI thread, and the
    // readings go once it is written.
    void deleteAllDataBacksUpFirst()
    {
        // The scheduler backs up the store file and a defaults file in the fixture's folder into
        // its own backups folder. A local context carrying it replaces the fixture's context.
        Fixture f;
        const QString dir = f.dir.filePath(QStringLiteral("backups"));
        BackupScheduler backups(
            { f.store->path(), f.dir.filePath(QStringLiteral("defaults.sqlite")) }, dir, f.calendar);
        AppContext::Services s = f.contextServices(&f.health);
        s.backups = &backups;
        AppContext context(s);
        f.model.setContext(&context);
        f.addReadings(50);
        QSignalSpy finished(&backups, &BackupScheduler::finished);

        QVERIFY(f.model.deleteAllData());
        // Right after the call, all 50 readings remain; they go only once the backup has been
        // written.
        QCOMPARE(f.readings.count(), 50); // until the backup is written
        // Waits up to 30 seconds for the backup running off the GUI thread.
        QVERIFY(finished.wait(30000));
        QCOMPARE(
            finished.first().first().value<AutomaticBackups::Outcome>(), AutomaticBackups::Outcome::Made);
        QCOMPARE(f.rowsOnDisk(), 0);
        QCOMPARE(f.readings.count(), 0);
        const std::optional<AutomaticBackups::Entry> latest = AutomaticBackups::latest(dir);
        QVERIFY(latest);
        // The newest backup is flagged as taken before a delete and holds all 50 readings.
        QVERIFY(latest->beforeDelete);
        QCOMPARE(Backup::inspect(latest->path)->readings, 50);
        // f was declared before backups and context, so its model outlives them. Handing back the
        // fixture's context keeps the model from pointing at a destroyed one.
        f.model.setContext(f.context.get());
    }

    // A store that refuses keeps every reading, in the list as on disk, and says so.
    void deleteThatFails()
    {
        // A trigger that aborts every delete on readings stands in for a store that refuses. It is
        // created in its own scope, so that connection closes before the model deletes.
        Fixture f;
        f.addReadings(20);
        {
            SqliteDatabase db;
            QVERIFY(db.open(f.store->path(), SqliteDatabase::Mode::ReadWrite));
            QVERIFY(db.exec("CREATE TRIGGER no_delete BEFORE DELETE ON readings BEGIN SELECT RAISE(ABORT, "
                            "'disk full'); END;"));
        }
        // The warning must be seen; QTest fails the test if an ignored message never arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("delete all: disk full"));
        QVERIFY(!f.model.deleteAllData());
        QCOMPARE(f.rowsOnDisk(), 20);
        QCOMPARE(f.readings.count(), 20);
        QCOMPARE(f.model.problem(), QStringLiteral("Couldn't delete your readings. Please try again."));
    }

    // Each call emits a share request; a repeat is not suppressed.
    void shareTwicePresentsTwice()
    {
        Fixture f;
        QSignalSpy share(&f.model, &SettingsModel::shareUrlRequested);
        f.model.shareApp();
        f.model.shareApp();
        QCOMPARE(share.count(), 2);
        for (const auto &args : share) {
            const QUrl url = args.at(0).toUrl();
            QCOMPARE(url.scheme(), QStringLiteral("https"));
            QCOMPARE(url, SettingsModel::shareUrl());
        }
    }

    void links_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("page"); // the path under the homepage
        QTest::newRow("support") << "support"
                                 << "support/";
        QTest::newRow("privacy") << "privacy"
                                 << "privacy/";
        QTest::newRow("terms") << "terms"
                               << "terms/";
    }
    // Builds the invokable name from the row, so "support" becomes "openSupport". invokeMethod
    // returns false when no such method exists, which fails the test.
    void links()
    {
        QFETCH(QString, row);
        QFETCH(QString, page);
        Fixture f;
        QVERIFY(QMetaObject::invokeMethod(
            &f.model, qPrintable(QStringLiteral("open") + row.at(0).toUpper() + row.mid(1))));
        QCOMPARE(f.urls.opened.size(), 1);
        // The expected page is the path resolved against the share URL, for example "privacy/".
        QCOMPARE(f.urls.opened.first(), SettingsModel::shareUrl().resolved(QUrl(page)));
    }

    // The second call finds the current version already stored as lastReviewVersion, so no second
    // prompt is requested.
    void rateAsksOncePerVersion()
    {
        Fixture f;
        QSignalSpy prompt(f.context.get(), &AppContext::reviewPromptRequested);
        f.model.rateApp();
        f.model.rateApp();
        QCOMPARE(prompt.count(), 1);
        QCOMPARE(f.defaults.value(QStringLiteral("lastReviewVersion")).toString(),
            QStringLiteral(TIVANEL_VERSION));
    }

    // The exported file must have 31 newlines for 30 readings, one more line than the readings.
    void exportAllData()
    {
        Fixture f;
        f.addReadings(30);
        QSignalSpy share(&f.model, &SettingsModel::shareFileRequested);
        f.model.exportAllData();
        QCOMPARE(share.count(), 1);
        const QString path = share.first().at(0).toString();
        QVERIFY(path.endsWith(QStringLiteral("/Tivanel-AllData.csv")));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll().count('\n'), 31);
        QVERIFY(f.model.problem().isEmpty());
    }

    // A file that could not be written is never offered: the screen says so instead.
    void exportThatFails()
    {
        // Points XDG_RUNTIME_DIR at a scratch folder whose "tivanel" entry is a symbolic link to
        // the temp folder. The export must then refuse, offer nothing, raise one problem change,
        // and name that path.
        Fixture f;
        f.addReadings(3);
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        QTemporaryDir scratch;
        QVERIFY(QFile::link(QDir::tempPath(), scratch.filePath(QStringLiteral("tivanel"))));
        qputenv("XDG_RUNTIME_DIR", scratch.path().toLocal8Bit());
        QSignalSpy share(&f.model, &SettingsModel::shareFileRequested);
        QSignalSpy problem(&f.model, &SettingsModel::problemChanged);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("all-data export failed: .*symbolic link"));
        f.model.exportAllData();
        // The environment is restored before the checks, so a failing comparison, which returns
        // early, does not leave it changed.
        qputenv("XDG_RUNTIME_DIR", runtime);
        QCOMPARE(share.count(), 0);
        QCOMPARE(problem.count(), 1);
        QCOMPARE(f.model.problem(),
            QStringLiteral("Couldn't create the file: the temporary folder %1 is a symbolic link.")
                .arg(scratch.filePath(QStringLiteral("tivanel"))));
        // Clearing the problem must empty the message again.
        f.model.clearProblem();
        QVERIFY(f.model.problem().isEmpty());
    }

    void versionText()
    {
        Fixture f;
        // The string literal and the version macro join at compile time.
        QCOMPARE(f.model.versionText(), QStringLiteral("Version " TIVANEL_VERSION));
    }
};

// Runs the tests with a non-GUI application object, since the model needs no window.
QTEST_GUILESS_MAIN(TestSettingsModel)
#include "tst_settingsmodel.moc"
