#include "app/appservices.h"
#include "app/qmlmodules.h"
#include "fixedappearance.h"
#include "ui/appcontext.h"
#include "ui/appqml.h"
#include "ui/theme.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray fileDigest(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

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
    QDir().mkpath(dataHome + QStringLiteral("/tivanel"));
    const QString path = dataHome + QStringLiteral("/tivanel/readings.sqlite");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(QByteArray("my notes, not a database\n").repeated(200));
    return path;
}

} // namespace

class TestStoreFailure : public QObject
{
    Q_OBJECT

private slots:
    void servicesReportTheFileAndTouchNothing();
    void windowShowsTheMessageInsteadOfTheApp();
    void appStartsOnABrokenStoreWithoutTouchingIt();
};

void TestStoreFailure::servicesReportTheFileAndTouchNothing()
{
    QTemporaryDir dir;
    const QString path = plantBrokenStore(dir.path());
    const QByteArray before = fileDigest(path);
    const QDateTime modified = QFileInfo(path).lastModified();

    FixedAppearance light;
    {
        AppServices services(pathsIn(dir.path()), &light);
        QVERIFY(!services.storeOpened());
        QVERIFY(!services.context()->readings());
        QCOMPARE(services.failure().path, path);
        QVERIFY(services.failure().message().contains(path));
        QVERIFY(!services.failure().detail.isEmpty());
        QVERIFY(services.context()->settings()); // the preferences still load
    }
    QCOMPARE(fileDigest(path), before);
    QCOMPARE(QFileInfo(path).lastModified(), modified);
    QVERIFY(!QFile::exists(path + QStringLiteral("-wal")));
    QVERIFY(!QFile::exists(path + QStringLiteral("-journal")));
}

void TestStoreFailure::windowShowsTheMessageInsteadOfTheApp()
{
    QTemporaryDir dir;
    const QString path = plantBrokenStore(dir.path());
    FixedAppearance light;
    AppServices services(pathsIn(dir.path()), &light);
    registerAppSingletons(services.context(), services.theme());

    QQmlApplicationEngine engine;
    addTivanelImportPath(engine);
    const StoreFailure &failure = services.failure();
    engine.setInitialProperties(
        { { "storeErrorTitle", failure.title() }, { "storeErrorMessage", failure.message() },
            { "storeErrorPath", failure.path }, { "storeErrorDetail", failure.detail } });
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Tivanel/App/AppWindow.qml")));
    QCOMPARE(engine.rootObjects().size(), 1);
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    QVERIFY(window);
    auto *errorView = window->property("root").value<QQuickItem *>();
    QVERIFY(errorView);
    QCOMPARE(errorView->objectName(), QStringLiteral("storeErrorView"));
    auto *pathText = errorView->findChild<QQuickItem *>(QStringLiteral("storePath"));
    QVERIFY(pathText);
    QCOMPARE(pathText->property("text").toString(), path);
}

void TestStoreFailure::appStartsOnABrokenStoreWithoutTouchingIt()
{
    // The real program, on its own scratch profile, the way a user would meet it.
    QTemporaryDir dir;
    const QString dataHome = dir.filePath(QStringLiteral("data"));
    const QString path = plantBrokenStore(dataHome);
    const QByteArray before = fileDigest(path);

    QProcess app;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("SEED_DEMO"), QStringLiteral("1")); // demo seeding must not run either
    app.setProcessEnvironment(env);
    const QString shot = dir.filePath(QStringLiteral("error.png"));
    app.start(QStringLiteral(TIVANEL_BINARY), { QStringLiteral("--screenshot"), shot });
    QVERIFY(app.waitForFinished(60000));
    QCOMPARE(app.exitCode(), 0);
    QVERIFY(QFile::exists(shot));
    QCOMPARE(fileDigest(path), before);
    QVERIFY(!QFile::exists(path + QStringLiteral("-wal")));
    // Nothing was written for the widget either.
    QVERIFY(!QFile::exists(dataHome + QStringLiteral("/group.com.vorn.tivanel/reload-marker")));
}

QTEST_MAIN(TestStoreFailure)
#include "tst_storefailure.moc"
