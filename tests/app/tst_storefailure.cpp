/*
 * Checks what happens when the readings database cannot be opened: the services report the failing
 * path with a message and detail, write nothing to the file or beside it, and the window shows an
 * error view instead of the app. Helpers plant a broken or damaged store in a temporary data
 * folder laid out like the app's own, and SHA-256 digests taken before and after show the file was
 * left byte for byte. A damaged store with a same-day automatic backup beside it is offered a
 * recovery model, while a non-database file or one from a newer schema is not. One test runs the
 * built program offscreen on such a folder, and the last drives the restore from the keyboard
 * through the QML error screen and checks where the damaged files went.
 */
#include "app/appservices.h"
#include "app/qmlmodules.h"
#include "app/storerecoverymodel.h"
#include "backups/automaticbackups.h"
#include "backups/backup.h"
#include "data/readingsmodel.h"
#include "data/readingstore.h"
#include "fixedappearance.h"
#include "readings.h"
#include "ui/appcontext.h"
#include "ui/appqml.h"
#include "ui/theme.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A missing or unreadable file gives an empty result, which differs from any real digest, so a
// file that vanished still fails the comparison.
QByteArray fileDigest(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// The four paths in the order AppServices::Paths declares them: the readings store, the
// preferences, the shared group suite and the notification store, all under one root.
AppServices::Paths pathsIn(const QString &dir)
{
    return { dir + QStringLiteral("/tivanel/readings.sqlite"),
        dir + QStringLiteral("/tivanel/defaults.sqlite"),
        dir + QStringLiteral("/group.com.vorn.tivanel/defaults.sqlite"),
        dir + QStringLiteral("/tivanel/notifications.sqlite") };
}

// A readings file the store refuses: not SQLite at all.
QString plantBrokenStore(const QString &dataHome)
{
    // QFile does not create missing folders, so the app's folder is made first.
    QDir().mkpath(dataHome + QStringLiteral("/tivanel"));
    const QString path = dataHome + QStringLiteral("/tivanel/readings.sqlite");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    // 5000 bytes of text: 25 per line times 200.
    file.write(QByteArray("my notes, not a database\n").repeated(200));
    return path;
}

// A store of `count` readings with this morning's automatic backup beside it, then damaged as
// `how` says: "cut" (stray bytes after the last page), "malformed" (its schema page scribbled on),
// "text" (not SQLite at all) or "newer" (a later schema version).
bool plantDamagedStore(const QString &dataHome, const QString &how, int count)
{
    // A good store is written, backed up and only then damaged, so the backup always holds the
    // count readings that the restore test expects; any failing step returns false for the
    // caller's QVERIFY.
    const AppServices::Paths paths = pathsIn(dataHome);
    {
        // Scoped so the store is closed before the backup reads it and before its bytes are
        // damaged.
        auto store = ReadingStore::open(paths.readingStore);
        if (!store)
            return false;
        QList<GlucoseReading> readings;
        // Readings an hour apart going back from now, with values 90, 91 and so on, so each is
        // distinct.
        for (int i = 0; i < count; ++i)
            readings.append(makeReading(90 + i, QDateTime::currentDateTimeUtc().addSecs(-3600LL * i)));
        if (!store->insert(readings))
            return false;
    }
    // The backup is named for today's date, which is the date the recovery title in the tests
    // shows.
    const QString folder = dataHome + QStringLiteral("/tivanel/backups");
    if (!QDir().mkpath(folder)
        || !Backup::write(folder + QLatin1Char('/') + Backup::fileName(QDate::currentDate()),
            { paths.readingStore, paths.standardSuite }, QDateTime::currentDateTimeUtc()))
        return false;
    // The damage goes to the readings file alone; the backup beside it stays whole.
    QFile file(paths.readingStore);
    if (how == QLatin1String("text"))
        return file.open(QIODevice::WriteOnly) && file.write("my notes, not a database\n") > 0;
    // ReadWrite keeps the existing bytes, so the remaining kinds change the file in place.
    if (!file.open(QIODevice::ReadWrite))
        return false;
    if (how == QLatin1String("cut"))
        return file.seek(file.size()) && file.write(QByteArray(100, 'x')) == 100;
    if (how == QLatin1String("malformed"))
        return file.seek(100) && file.write(QByteArray(200, '\xa5')) == 200;
    if (how == QLatin1String("newer")) {
        const char version[4] = { 0, 0, 0, 99 }; // user_version, big-endian at offset 60
        return file.seek(60) && file.write(version, 4) == 4;
    }
    // An unknown kind damages nothing and returns false, so a misspelt row fails at its QVERIFY.
    return false;
}

} // namespace

class TestStoreFailure : public QObject
{
    Q_OBJECT

private slots:
    void servicesReportTheFileAndTouchNothing();
    void windowShowsTheMessageInsteadOfTheApp();
    void appStartsOnABrokenStoreWithoutTouchingIt();
    void onlyADamagedStoreIsOfferedTheBackup_data();
    void onlyADamagedStoreIsOfferedTheBackup();
    void restoringTheBackupBringsTheReadingsBack();
};

void TestStoreFailure::servicesReportTheFileAndTouchNothing()
{
    QTemporaryDir dir;
    const QString path = plantBrokenStore(dir.path());
    const QByteArray before = fileDigest(path);
    // The modification time is checked as well as the digest, since rewriting identical bytes
    // would still change it.
    const QDateTime modified = QFileInfo(path).lastModified();

    FixedAppearance light;
    {
        // Scoped so the services are destroyed before the checks below, and anything they write on
        // close shows up there.
        AppServices services(pathsIn(dir.path()), &light);
        QVERIFY(!services.storeOpened());
        // With the store refused the context has no readings object, while the preferences load
        // from their own file.
        QVERIFY(!services.context()->readings());
        QCOMPARE(services.failure().path, path);
        QVERIFY(services.failure().message().contains(path));
        QVERIFY(!services.failure().detail.isEmpty());
        QVERIFY(services.context()->settings()); // the preferences still load
    }
    QCOMPARE(fileDigest(path), before);
    QCOMPARE(QFileInfo(path).lastModified(), modified);
    // SQLite creates these beside a database it writes to, so their absence shows the file was
    // never opened for writing.
    QVERIFY(!QFile::exists(path + QStringLiteral("-wal")));
    QVERIFY(!QFile::exists(path + QStringLiteral("-journal")));
}

void TestStoreFailure::windowShowsTheMessageInsteadOfTheApp()
{
    QTemporaryDir dir;
    const QString path = plantBrokenStore(dir.path());
    FixedAppearance light;
    AppServices services(pathsIn(dir.path()), &light);
    // The QML singletons are registered before the engine loads the window that uses them.
    registerAppSingletons(services.context(), services.theme());

    QQmlApplicationEngine engine;
    addTivanelImportPath(engine);
    const StoreFailure &failure = services.failure();
    // Initial properties must be set before load, so the window's first bindings already see the
    // failure.
    engine.setInitialProperties(
        { { "storeErrorTitle", failure.title() }, { "storeErrorMessage", failure.message() },
            { "storeErrorPath", failure.path }, { "storeErrorDetail", failure.detail } });
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Tivanel/App/AppWindow.qml")));
    // One root object means the window loaded without QML errors.
    QCOMPARE(engine.rootObjects().size(), 1);
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    QVERIFY(window);
    // The window exposes its current top-level view as root; here it must be the error view, not
    // the app.
    auto *errorView = window->property("root").value<QQuickItem *>();
    QVERIFY(errorView);
    QCOMPARE(errorView->objectName(), QStringLiteral("storeErrorView"));
    auto *pathText = errorView->findChild<QQuickItem *>(QStringLiteral("storePath"));
    QVERIFY(pathText);
    // The path shown is exactly the store's path.
    QCOMPARE(pathText->property("text").toString(), path);
}

void TestStoreFailure::appStartsOnABrokenStoreWithoutTouchingIt()
{
    // The real program, on its own scratch profile, the way a user would meet it.
    QTemporaryDir dir;
    // XDG_DATA_HOME points the program at this folder, so plantBrokenStore lays out the file where
    // it will look.
    const QString dataHome = dir.filePath(QStringLiteral("data"));
    const QString path = plantBrokenStore(dataHome);
    const QByteArray before = fileDigest(path);

    QProcess app;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    // The offscreen platform lets the program run without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("SEED_DEMO"), QStringLiteral("1")); // demo seeding must not run either
    app.setProcessEnvironment(env);
    const QString shot = dir.filePath(QStringLiteral("error.png"));
    // The program path comes from the TIVANEL_BINARY macro; with --screenshot the program must
    // save the image and exit on its own within the minute waited below.
    app.start(QStringLiteral(TIVANEL_BINARY), { QStringLiteral("--screenshot"), shot });
    QVERIFY(app.waitForFinished(60000));
    // Exit code 0: meeting a broken store is a handled state, not a crash.
    QCOMPARE(app.exitCode(), 0);
    QVERIFY(QFile::exists(shot));
    // The store is unchanged and no write-ahead log was created beside it.
    QCOMPARE(fileDigest(path), before);
    QVERIFY(!QFile::exists(path + QStringLiteral("-wal")));
    // Nothing was written for the widget either.
    QVERIFY(!QFile::exists(dataHome + QStringLiteral("/group.com.vorn.tivanel/reload-marker")));
}

void TestStoreFailure::onlyADamagedStoreIsOfferedTheBackup_data()
{
    // offered says whether the failure counts as damage for which the backup is offered.
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("offered");
    QTest::newRow("cut short or grown") << "cut" << true;
    QTest::newRow("malformed") << "malformed" << true;
    // A file that is not a database and one from a newer schema are not counted as damaged, so no
    // backup is offered for them.
    QTest::newRow("not a database") << "text" << false;
    QTest::newRow("a newer version's") << "newer" << false;
}

void TestStoreFailure::onlyADamagedStoreIsOfferedTheBackup()
{
    QFETCH(QString, how);
    QFETCH(bool, offered);
    QTemporaryDir dir;
    QVERIFY(plantDamagedStore(dir.path(), how, 5));
    const QString path = pathsIn(dir.path()).readingStore;
    const QByteArray before = fileDigest(path);
    FixedAppearance light;
    AppServices services(pathsIn(dir.path()), &light);
    QVERIFY(!services.storeOpened());
    // The damaged flag and a non-null recovery model go together in every row.
    QCOMPARE(services.failure().damaged, offered);
    QCOMPARE(services.recovery() != nullptr, offered);
    // The title names the backup's day in US English month, day and year form, for today, since
    // plantDamagedStore names the backup after today.
    if (offered)
        QCOMPARE(services.recovery()->restoreTitle(),
            QStringLiteral("Restore from the backup of %1")
                .arg(QLocale(QStringLiteral("en_US"))
                         .toString(QDate::currentDate(), QStringLiteral("MMM d, yyyy"))));
    // Even when a restore is offered, building the services alone does not change the file.
    QCOMPARE(fileDigest(path), before);
}

// The store-error screen, from the keyboard: Enter restores the automatic backup; the damaged file
// and its -wal and -shm are moved aside, not deleted, and the screen says where; Enter on
// "Continue" opens the app on the restored readings.
void TestStoreFailure::restoringTheBackupBringsTheReadingsBack()
{
    QTemporaryDir dir;
    // Cut damage is a kind that is offered the backup, which holds 25 readings.
    QVERIFY(plantDamagedStore(dir.path(), QStringLiteral("cut"), 25));
    const QString path = pathsIn(dir.path()).readingStore;
    // A leftover write-ahead log beside the damaged store, so the move-aside step has a second
    // file to handle.
    QFile wal(path + QStringLiteral("-wal"));
    QVERIFY(wal.open(QIODevice::WriteOnly));
    wal.write("left over");
    wal.close();
    // The digest of the store alone; the moved copy must match it exactly.
    const QByteArray damaged = fileDigest(path);

    FixedAppearance light;
    AppServices services(pathsIn(dir.path()), &light);
    QVERIFY(services.recovery());
    registerAppSingletons(services.context(), services.theme());
    QQmlApplicationEngine engine;
    addTivanelImportPath(engine);
    const StoreFailure &failure = services.failure();
    // storeRecovery goes in as a QObject pointer wrapped in a QVariant, so QML can reach its
    // properties and slots.
    engine.setInitialProperties({ { "storeErrorTitle", failure.title() },
        { "storeErrorMessage", failure.message() }, { "storeErrorPath", failure.path },
        { "storeErrorDetail", failure.detail },
        { "storeRecovery", QVariant::fromValue<QObject *>(services.recovery()) }, { "skipSplash", true } });
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Tivanel/App/AppWindow.qml")));
    QCOMPARE(engine.rootObjects().size(), 1);
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    QVERIFY(window);
    // Key presses reach only an exposed, active window, so both are awaited before the first key.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // Polled because the QML may move initial focus after the window appears; the restore button
    // must hold it.
    QTRY_COMPARE(window->activeFocusItem() ? window->activeFocusItem()->objectName() : QString(),
        QStringLiteral("restoreFromBackup"));
    QTest::keyClick(window, Qt::Key_Return);
    // The restore can finish after the key press returns, so recovered is polled.
    QTRY_VERIFY(services.recovery()->recovered());
    // Once recovered, the services report the store open and the context gains a readings model
    // that counts all 25.
    QVERIFY(services.storeOpened());
    QTRY_COMPARE(services.context()->readings()->count(), 25);

    const QStringList moved = services.recovery()->movedTo();
    // Two moved files, the store first and its -wal last; the store's digest shows it was moved
    // byte for byte.
    QCOMPARE(moved.size(), 2);
    QVERIFY(moved.first().startsWith(path + QStringLiteral(".damaged-")));
    QCOMPARE(fileDigest(moved.first()), damaged);
    QVERIFY(moved.last().endsWith(QStringLiteral("-wal")));
    const QString status = services.recovery()->status();
    // QVERIFY2 prints the actual status on failure.
    QVERIFY2(status.startsWith(QStringLiteral("Restored 25 readings from the backup.")), qPrintable(status));
    QVERIFY2(status.contains(QFileInfo(moved.first()).fileName()), qPrintable(status));

    // After the restore, focus moves on to Continue without the test tabbing to it.
    QTRY_COMPARE(window->activeFocusItem() ? window->activeFocusItem()->objectName() : QString(),
        QStringLiteral("continueAfterRestore"));
    QTest::keyClick(window, Qt::Key_Return);
    // Continue swaps the window's root from the error view to the app's main view.
    QTRY_COMPARE(window->property("root").value<QQuickItem *>()->objectName(), QStringLiteral("rootView"));
}

QTEST_MAIN(TestStoreFailure)
#include "tst_storefailure.moc"
