// tivanel: builds the long-lived services in start-up order, publishes them to QML and shows the
// window. Also renders screenshots (--screenshot) and checks every QML file (--self-test).

#include "app/appservices.h"
#include "app/selftest.h"
#include "data/readingsmodel.h"
#include "ui/appcontext.h"
#include "ui/appqml.h"
#include "ui/fonts.h"
#include "ui/theme.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QImage>
#include <QLoggingCategory>
#include <QPalette>
#include <QQmlApplicationEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(TivanelPlugin)

Q_DECLARE_LOGGING_CATEGORY(lcShell)

namespace {

// Once the window is on screen: quits after its first frame, or after the first frame of the main
// tabs, or writes a screenshot when the splash and the first animations are over.
class WindowWatcher : public QObject
{
public:
    enum class Goal { None, QuitAfterFirstFrame, QuitAfterMainFrame, Screenshot };

    WindowWatcher(QQuickWindow *window, Goal goal, QString file, int atMs, QString present, QString latestId)
        : m_window(window)
        , m_goal(goal)
        , m_file(std::move(file))
        , m_atMs(atMs)
        , m_present(std::move(present))
        , m_latestId(std::move(latestId))
    {
        connect(
            window, &QQuickWindow::frameSwapped, this, &WindowWatcher::frameSwapped, Qt::QueuedConnection);
        m_poll.setInterval(50);
        connect(&m_poll, &QTimer::timeout, this, &WindowWatcher::poll);
        // A picture or a timing that never comes (the main tabs not shown, say) ends the run.
        if (m_goal != Goal::None) {
            QTimer::singleShot(60000, this, [] {
                std::fprintf(stderr, "tivanel: the awaited screen did not appear within a minute\n");
                QCoreApplication::exit(2);
            });
        }
    }

private:
    [[nodiscard]] QQuickItem *root() const { return m_window->property("root").value<QQuickItem *>(); }

    void frameSwapped()
    {
        switch (m_goal) {
        case Goal::None:
            return;
        case Goal::QuitAfterFirstFrame:
            m_goal = Goal::None;
            QCoreApplication::exit(0);
            return;
        case Goal::QuitAfterMainFrame:
            if (m_mainShown) {
                m_goal = Goal::None;
                QCoreApplication::exit(0);
            } else if (QQuickItem *r = root(); r && r->property("mainReady").toBool()) {
                m_mainShown = true; // the next frame swapped holds the main tabs
                m_window->update();
            } else if (!m_poll.isActive()) {
                m_poll.start();
            }
            return;
        case Goal::Screenshot:
            if (!m_firstFrame) {
                m_firstFrame = true;
                if (m_atMs >= 0)
                    QTimer::singleShot(m_atMs, this, &WindowWatcher::capture);
                else
                    m_poll.start();
            }
            return;
        }
    }

    void poll()
    {
        QQuickItem *r = root();
        if (m_goal == Goal::QuitAfterMainFrame) {
            if (r && r->property("mainReady").toBool()) {
                m_poll.stop();
                m_window->update();
            }
            return;
        }
        // The store failure screen has no animation; the root flow is settled after its fade.
        const QVariant settledValue = r ? r->property("settled") : QVariant();
        const bool settled = !settledValue.isValid() || settledValue.toBool();
        if (!settled)
            return;
        m_poll.stop();
        present();
        QTimer::singleShot(r ? 1100 : 300, this, &WindowWatcher::capture);
    }

    // Opens a sheet over the settled main tabs for its picture: "quicklog" or "edit" (the newest
    // reading).
    void present()
    {
        if (m_present.isEmpty())
            return;
        QQuickItem *r = root();
        QQuickItem *mainTabs = r ? r->property("mainTabs").value<QQuickItem *>() : nullptr;
        QObject *controller = mainTabs ? mainTabs->property("controller").value<QObject *>() : nullptr;
        if (!controller)
            return;
        if (m_present == QLatin1String("quicklog"))
            QMetaObject::invokeMethod(controller, "openQuickLog");
        else if (m_present == QLatin1String("edit") && !m_latestId.isEmpty())
            QMetaObject::invokeMethod(controller, "edit", Q_ARG(QString, m_latestId));
    }

    void capture()
    {
        const QImage image = m_window->grabWindow();
        const bool ok = !image.isNull() && image.save(m_file, "PNG");
        if (!ok)
            std::fprintf(stderr, "tivanel: could not write the screenshot %s\n", qPrintable(m_file));
        else
            std::printf("%s\n", qPrintable(m_file));
        QCoreApplication::exit(ok ? 0 : 1);
    }

    QQuickWindow *m_window;
    Goal m_goal;
    QString m_file;
    int m_atMs;
    QString m_present;
    QString m_latestId;
    QTimer m_poll;
    bool m_firstFrame = false;
    bool m_mainShown = false;
};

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
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Tivanel"));
    QGuiApplication::setApplicationVersion(QStringLiteral(TIVANEL_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("tivanel"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Tivanel, a private blood-glucose log."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
        QStringLiteral("Render the window once start-up and its first animations "
                       "are over, write it to <file> as PNG and quit."),
        QStringLiteral("file"));
    const QCommandLineOption selfTest(
        QStringLiteral("self-test"), QStringLiteral("Load every QML file of the app and quit."));
    QCommandLineOption screenshotAt(QStringLiteral("screenshot-at"), QString(), QStringLiteral("ms"));
    screenshotAt.setFlags(QCommandLineOption::HiddenFromHelp);
    QCommandLineOption quitAfterFirstFrame(QStringLiteral("quit-after-first-frame"));
    quitAfterFirstFrame.setFlags(QCommandLineOption::HiddenFromHelp);
    QCommandLineOption present(QStringLiteral("present"), QString(), QStringLiteral("sheet"));
    present.setFlags(QCommandLineOption::HiddenFromHelp);
    QCommandLineOption firstFrameOf(QStringLiteral("first-frame-of"), QString(), QStringLiteral("screen"));
    firstFrameOf.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOptions({ screenshot, selfTest, screenshotAt, quitAfterFirstFrame, firstFrameOf, present });
    parser.process(app);

    QQuickStyle::setStyle(QStringLiteral("Basic"));
    applyAccent(app);

    // Settings, health, then the reading store: the order every screen relies on.
    AppServices services;

    // The splash needs only its wordmark's face; the root view loads the rest behind it.
    const bool mainFirst = parser.value(firstFrameOf) == QLatin1String("main");
    if (mainFirst || parser.isSet(selfTest) || !services.storeOpened())
        Fonts::load();
    else
        Fonts::loadWordmark();
    registerAppSingletons(services.context(), services.theme());

    QQmlApplicationEngine engine;
    addTivanelImportPath(engine);

    if (parser.isSet(selfTest))
        return runSelfTest(engine) ? 0 : 1;

    QVariantMap initial { { QStringLiteral("skipSplash"), mainFirst } };
    if (!services.storeOpened()) {
        const StoreFailure &failure = services.failure();
        initial.insert(QStringLiteral("storeErrorTitle"), failure.title());
        initial.insert(QStringLiteral("storeErrorMessage"), failure.message());
        initial.insert(QStringLiteral("storeErrorPath"), failure.path);
        initial.insert(QStringLiteral("storeErrorDetail"), failure.detail);
    }
    engine.setInitialProperties(initial);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Tivanel/AppWindow.qml")));
    auto *window = engine.rootObjects().isEmpty()
        ? nullptr
        : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    if (!window) {
        qCCritical(lcShell) << "the window could not be built";
        return 1;
    }

    WindowWatcher::Goal goal = WindowWatcher::Goal::None;
    if (parser.isSet(screenshot))
        goal = WindowWatcher::Goal::Screenshot;
    else if (mainFirst)
        goal = WindowWatcher::Goal::QuitAfterMainFrame;
    else if (parser.isSet(quitAfterFirstFrame))
        goal = WindowWatcher::Goal::QuitAfterFirstFrame;
    const int atMs = parser.isSet(screenshotAt) ? parser.value(screenshotAt).toInt() : -1;
    QString latestId;
    if (services.storeOpened() && services.context()->readings()->count() > 0)
        latestId
            = services.context()->readings()->readings().first().id.toString(QUuid::WithoutBraces).toUpper();
    WindowWatcher watcher(window, goal, parser.value(screenshot), atMs, parser.value(present), latestId);

    // The portal's colour scheme is asked once the first frame is out of the way.
    if (auto *desktop = qobject_cast<DesktopAppearance *>(services.appearance()))
        QTimer::singleShot(0, desktop, &DesktopAppearance::watchPortal);

    return app.exec();
}
