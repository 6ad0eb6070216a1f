// tivanel: builds the long-lived services in start-up order, publishes them to QML and shows the
// window. Also renders screenshots (--screenshot) and checks every QML file (--self-test).
//
// One copy runs per profile: an interactive launch that finds the app already running on its data
// asks that copy to come forward and ends. Screenshots, timings, tests and the self-test neither
// take part nor remember the window's size, so they run beside the user's copy and always look
// the same.

#include "app/appservices.h"
#include "app/desktopwindow.h"
#include "app/qmlmodules.h"
#include "app/selftest.h"
#include "app/storerecoverymodel.h"
#include "data/appsettings.h"
#include "data/readingsmodel.h"
#include "harness/harness.h"
#include "i18n/translations.h"
#include "platform/coredumps.h"
#include "platform/fonts.h"
#include "platform/paths.h"
#include "platform/quitonsignal.h"
#include "platform/singleinstance.h"
#include "reminders/reminderagentcontrol.h"
#include "reports/exportfiles.h"
#include "ui/appcontext.h"
#include "ui/appqml.h"
#include "ui/theme.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPalette>
#include <QQmlApplicationEngine>
#include <QQmlExtensionPlugin>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <future>
#include <memory>
#include <optional>

Q_DECLARE_LOGGING_CATEGORY(lcShell)

namespace {

void applyAccent(QGuiApplication &app)
{
    // Controls that take the accent colour read it from the palette's highlight.
    QPalette palette = QGuiApplication::palette();
    palette.setColor(QPalette::Highlight, Theme::color(Theme::Token::brandMint, false));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    app.setPalette(palette);
}

} // namespace

int main(int argc, char *argv[])
{
    forbidCoreDumpsInRelease();
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Tivanel"));
    QGuiApplication::setApplicationVersion(QStringLiteral(TIVANEL_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("com.vorn.tivanel"));
    Translations::install();
    quitOnTerminationSignals(app);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Tivanel, a private blood-glucose log."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption selfTest(
        QStringLiteral("self-test"), QStringLiteral("Load every QML file of the app and quit."));
    parser.addOption(selfTest);
    parser.addOptions(Harness::options());
    parser.addPositionalArgument(QStringLiteral("file"),
        QStringLiteral("An export of another program (or Tivanel's own CSV) to import: the import sheet "
                       "opens with it, in the running window when there is one."),
        QStringLiteral("[file]"));
    parser.process(app);
    if (parser.positionalArguments().size() > 1) {
        std::fprintf(stderr, "tivanel: takes one file to import, got %lld\n",
            static_cast<long long>(parser.positionalArguments().size()));
        return 2;
    }
    const QString importPath = parser.positionalArguments().isEmpty()
        ? QString()
        : QFileInfo(parser.positionalArguments().first()).absoluteFilePath();
    std::optional<QSize> harnessSize;
    if (QString error; !Harness::windowSize(parser, &harnessSize, &error)) {
        std::fprintf(stderr, "tivanel: %s\n", qPrintable(error));
        return 2;
    }
    const bool interactive = !parser.isSet(selfTest) && !Harness::drivesWindow(parser);

    std::unique_ptr<SingleInstance> instance;
    if (interactive) {
        instance = std::make_unique<SingleInstance>(Paths::currentProfile());
        switch (instance->claim(10000, importPath)) {
        case SingleInstance::Claim::Owned:
        case SingleInstance::Claim::NoBus:
            break;
        case SingleInstance::Claim::OtherProfile:
            qCDebug(lcShell) << "running beside the copy that works on another profile";
            break;
        case SingleInstance::Claim::Activated:
            if (importPath.isEmpty())
                std::fprintf(stderr, "tivanel: already running; its window was brought forward\n");
            else
                std::fprintf(stderr, "tivanel: already running; the file was handed to its window\n");
            return 0;
        case SingleInstance::Claim::Unanswered:
            std::fprintf(stderr,
                "tivanel: a running copy owns %s on the session bus but did not answer: %s\n",
                SingleInstance::serviceName, qPrintable(instance->error()));
            return 1;
        }
    }

    applyAccent(app);

    // The stores are opened on a thread of their own while this one makes the QML engine: each
    // takes milliseconds, and a second core is there at start. The services are declared before the
    // engine, so that they outlive everything the engine built on them.
    const AppServices::Paths paths = AppServices::standardPaths();
    std::future<AppServices::OpenedFiles> opening
        = std::async(std::launch::async, [paths] { return AppServices::openFiles(paths); });
    std::optional<AppServices> services;
    QQmlApplicationEngine engine;
    addTivanelImportPath(engine);

    // Settings, health, then the reading store: the order every screen relies on.
    services.emplace(opening.get(), paths);

    // The splash's first frame shows no text: its wordmark's face is loaded once that frame is out,
    // and the root view loads the rest behind the splash.
    const bool mainFirst = Harness::mainFirst(parser);
    if (mainFirst || parser.isSet(selfTest) || !services->storeOpened())
        Fonts::load();
    registerAppSingletons(services->context(), services->theme());

    if (parser.isSet(selfTest))
        return runSelfTest(engine) ? 0 : 1;

    QVariantMap initial { { QStringLiteral("skipSplash"), mainFirst } };
    QSize windowSize;
    if (harnessSize) {
        windowSize = *harnessSize;
    } else if (interactive) {
        const QScreen *screen = QGuiApplication::primaryScreen();
        windowSize
            = DesktopWindow::initialSize(DesktopWindow::rememberedSize(services->context()->defaults()),
                screen ? screen->availableGeometry() : QRect());
    }
    if (windowSize.isValid()) {
        initial.insert(QStringLiteral("width"), windowSize.width());
        initial.insert(QStringLiteral("height"), windowSize.height());
    }
    if (!services->storeOpened()) {
        const StoreFailure &failure = services->failure();
        initial.insert(QStringLiteral("storeErrorTitle"), failure.title());
        initial.insert(QStringLiteral("storeErrorMessage"), failure.message());
        initial.insert(QStringLiteral("storeErrorPath"), failure.path);
        initial.insert(QStringLiteral("storeErrorDetail"), failure.detail);
        if (services->recovery())
            initial.insert(
                QStringLiteral("storeRecovery"), QVariant::fromValue<QObject *>(services->recovery()));
    }
    engine.setInitialProperties(initial);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Tivanel/App/AppWindow.qml")));
    auto *window = engine.rootObjects().isEmpty()
        ? nullptr
        : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    if (!window) {
        qCCritical(lcShell) << "the window could not be built";
        return 1;
    }

    QString latestId;
    if (services->storeOpened() && services->context()->readings()->count() > 0)
        latestId
            = services->context()->readings()->readings().first().id.toString(QUuid::WithoutBraces).toUpper();
    Harness::attach(window, parser, latestId);
    // The import sheet opens with the file once the main tabs are shown.
    if (!importPath.isEmpty() && services->storeOpened())
        services->context()->requestImport(importPath);

    if (interactive) {
        QObject::connect(instance.get(), &SingleInstance::activationRequested, window, [window] {
            qCDebug(lcShell) << "another launch asked for the window";
            DesktopWindow::bringForward(*window);
        });
        QObject::connect(instance.get(), &SingleInstance::openRequested, window,
            [window, context = services->context()](const QString &path) {
                qCDebug(lcShell) << "another launch handed over a file to import";
                DesktopWindow::bringForward(*window);
                context->requestImport(path);
            });
        QObject::connect(&app, &QGuiApplication::aboutToQuit, window,
            [window, &services] { DesktopWindow::rememberSize(*window, services->context()->defaults()); });
    }

    // The reminder delivery agent follows the stored list: started while a reminder is on, asked to
    // plan again after every change, at login only for people who use reminders. Screenshots,
    // timings and tests leave the user's agent and autostart entry alone.
    std::unique_ptr<ReminderAgentControl> reminderAgent;
    if (interactive) {
        ReminderAgentControl::Options options;
        options.profile = Paths::currentProfile();
        options.agentProgram = ReminderAgentControl::findAgentProgram(QCoreApplication::applicationDirPath());
        options.autostartPath = Paths::reminderAutostartPath(options.profile);
        reminderAgent = std::make_unique<ReminderAgentControl>(options);
        AppSettings *settings = services->context()->settings();
        const auto follow
            = [agent = reminderAgent.get(), settings] { agent->remindersStored(settings->reminders()); };
        QObject::connect(settings, &AppSettings::remindersAssigned, &app, follow);
        QTimer::singleShot(1500, &app, follow);
    }

    // Exports older than a day go at start and at quit: they are copies of the readings, made to
    // be shared at once, and the cache-folder fallback would otherwise keep them for ever.
    if (interactive) {
        ExportFiles::removeOld();
        QObject::connect(&app, &QGuiApplication::aboutToQuit, &app, [] { ExportFiles::removeOld(); });
    }

    // Older readings load once the first frame is out, so reading them does not compete with it
    // for the processor.
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &app, [&services] { services->loadOlderReadings(); },
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));

    // The portal's colour scheme is asked once the first frame is out of the way.
    if (auto *desktop = qobject_cast<DesktopAppearance *>(services->appearance()))
        QTimer::singleShot(0, desktop, &DesktopAppearance::watchPortal);

    return app.exec();
}
