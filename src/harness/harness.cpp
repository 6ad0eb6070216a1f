/*
 * Turns the harness command-line options into a watcher on the app's window. options() declares
 * the options, drivesWindow() and windowSize() read them, and attach() builds a WindowWatcher
 * owned by the window whenever a goal is set. The watcher reacts to each swapped frame in one of
 * three ways: quit after the first frame; wait for the QML root's mainReady flag and quit on the
 * frame after it; or wait for the root's settled flag, optionally open a sheet through the main
 * tabs' controller, then grab the window into a PNG written through AtomicFile. Exit codes are 0
 * on success, 1 when the screenshot cannot be written, and 2 when nothing happens within a minute.
 */
#include "harness/harness.h"

#include "platform/atomicfile.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTimer>
#include <cstdio>

namespace {

// One name per option, shared by options(), drivesWindow() and attach(), so the name that is
// declared and the name that is queried cannot drift apart.
const QString screenshotName = QStringLiteral("screenshot");
const QString screenshotAtName = QStringLiteral("screenshot-at");
const QString quitAfterFirstFrameName = QStringLiteral("quit-after-first-frame");
const QString presentName = QStringLiteral("present");
const QString firstFrameOfName = QStringLiteral("first-frame-of");
const QString sizeName = QStringLiteral("size");

// Once the window is on screen: quits after its first frame, or after the first frame of the main
// tabs, or writes a screenshot when the splash and the first animations are over.
class WindowWatcher : public QObject
{
public:
    // attach() picks the goal, and Screenshot wins over the two quitting goals; None means the
    // watcher does nothing at all.
    enum class Goal { None, QuitAfterFirstFrame, QuitAfterMainFrame, Screenshot };

    // A negative atMs means "wait until the root is settled", and zero or more means "capture that
    // many ms after the first frame". latestId is only read by the "edit" sheet.
    WindowWatcher(QQuickWindow *window, Goal goal, QString file, int atMs, QString present, QString latestId)
        : m_window(window)
        , m_goal(goal)
        , m_file(std::move(file))
        , m_atMs(atMs)
        , m_present(std::move(present))
        , m_latestId(std::move(latestId))
    {
        // Queued, so the handler runs on the watcher's own thread, where it reads QML properties
        // and may exit the application, and not on the thread that emits the signal.
        connect(
            window, &QQuickWindow::frameSwapped, this, &WindowWatcher::frameSwapped, Qt::QueuedConnection);
        // One timer serves two modes: it waits for mainReady in the main-frame mode and for
        // settled in the screenshot mode.
        m_poll.setInterval(50);
        connect(&m_poll, &QTimer::timeout, this, &WindowWatcher::poll);
        // A picture or a timing that never comes (the main tabs not shown, say) ends the run.
        if (m_goal != Goal::None) {
            // The single-shot timer is tied to the watcher as its context, so it dies with the
            // watcher. By the time it fires on a finished run, exit has already been requested.
            QTimer::singleShot(60000, this, [] {
                std::fprintf(stderr, "tivanel: the awaited screen did not appear within a minute\n");
                QCoreApplication::exit(2);
            });
        }
    }

private:
    // Can be null, or can hold no item, before the QML has loaded; every caller checks for that.
    [[nodiscard]] QQuickItem *root() const { return m_window->property("root").value<QQuickItem *>(); }

    void frameSwapped()
    {
        switch (m_goal) {
        case Goal::None:
            return;
        // The goal is cleared before exiting, so frames still queued behind this one do nothing.
        case Goal::QuitAfterFirstFrame:
            m_goal = Goal::None;
            QCoreApplication::exit(0);
            return;
        case Goal::QuitAfterMainFrame:
            // Two steps: a frame that sees mainReady only sets m_mainShown and asks for another
            // frame, and the frame after that, which shows the main tabs, ends the run.
            if (m_mainShown) {
                m_goal = Goal::None;
                QCoreApplication::exit(0);
            } else if (QQuickItem *r = root(); r && r->property("mainReady").toBool()) {
                // The next frame swapped holds the main tabs, so the run quits on that one.
                m_mainShown = true; // the next frame swapped holds the main tabs
                m_window->update();
            } else if (!m_poll.isActive()) {
                // Neither the tabs nor a pending frame yet: poll() asks for a frame once mainReady
                // turns true, and that frame comes back here.
                m_poll.start();
            }
            return;
        case Goal::Screenshot:
            // Only the first frame starts the wait; later frames change nothing.
            if (!m_firstFrame) {
                m_firstFrame = true;
                // A fixed --screenshot-at delay skips the settled wait and the sheet presentation
                // entirely.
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
        // In the main-frame mode the poll only watches mainReady, then stops and requests a frame,
        // and frameSwapped() finishes the job.
        if (m_goal == Goal::QuitAfterMainFrame) {
            if (r && r->property("mainReady").toBool()) {
                m_poll.stop();
                m_window->update();
            }
            return;
        }
        // The store failure screen has no animation; the root flow is settled after its fade.
        const QVariant settledValue = r ? r->property("settled") : QVariant();
        // A missing root, or a root without the property (an invalid QVariant), counts as settled,
        // so a screen that has no such flag is captured at once.
        const bool settled = !settledValue.isValid() || settledValue.toBool();
        if (!settled)
            return;
        m_poll.stop();
        present();
        // The picture is taken 1100 ms after presenting when there is a root, and 300 ms after
        // when there is none.
        QTimer::singleShot(r ? 1100 : 300, this, &WindowWatcher::capture);
    }

    // Opens a sheet over the settled main tabs for its picture: "quicklog", "edit" (the newest
    // reading); "report", which may go on with a window and an export: "report-7",
    // "report-90-pdf", "report-csv" (the share sheet over the report, or the export's error line);
    // "reminders", and over it "reminders-new" (the editor on a new reminder), "reminders-weekend"
    // (that editor with Saturday and Sunday chosen) or "reminders-add" (the add button tapped: the
    // editor, or the alert when the permission is refused); "targets" (the target range sheet).
    void present()
    {
        // Without --present nothing is opened, and capture still follows.
        if (m_present.isEmpty())
            return;
        QQuickItem *r = root();
        // Each link in the chain root, mainTabs, controller can be missing; any gap returns
        // quietly and the screenshot shows the plain main tabs.
        QQuickItem *mainTabs = r ? r->property("mainTabs").value<QQuickItem *>() : nullptr;
        QObject *controller = mainTabs ? mainTabs->property("controller").value<QObject *>() : nullptr;
        if (!controller)
            return;
        // quicklog, edit and targets must match exactly, while report and reminders match as
        // prefixes and carry their own steps. "edit" needs a newest reading's id and otherwise
        // opens nothing.
        if (m_present == QLatin1String("quicklog"))
            QMetaObject::invokeMethod(controller, "openQuickLog");
        else if (m_present == QLatin1String("edit") && !m_latestId.isEmpty())
            QMetaObject::invokeMethod(controller, "edit", Q_ARG(QString, m_latestId));
        else if (m_present.startsWith(QLatin1String("report")))
            presentReport(mainTabs, controller);
        else if (m_present.startsWith(QLatin1String("reminders")))
            presentReminders(mainTabs, controller);
        else if (m_present == QLatin1String("targets"))
            mainTabs->setProperty("showTargetRange", true);
    }

    void presentReport(QQuickItem *mainTabs, QObject *controller)
    {
        controller->setProperty("showReport", true);
        const auto *sheet = mainTabs->findChild<QQuickItem *>(QStringLiteral("reportSheet"));
        const auto *view = sheet ? sheet->property("content").value<QQuickItem *>() : nullptr;
        QObject *model = view ? view->property("model").value<QObject *>() : nullptr;
        if (!model)
            return;
        // The steps after the first dash are applied in order. For example, "report-90-pdf" sets
        // days to 90 and then calls exportPdf. A step that is neither pdf nor csv goes through
        // toInt, so a non-numeric step sets days to 0.
        for (const QString &step : m_present.split(QLatin1Char('-')).mid(1)) {
            if (step == QLatin1String("pdf"))
                QMetaObject::invokeMethod(model, "exportPdf");
            else if (step == QLatin1String("csv"))
                QMetaObject::invokeMethod(model, "exportCsv");
            else
                model->setProperty("days", step.toInt());
        }
    }

    void presentReminders(QQuickItem *mainTabs, QObject *controller)
    {
        controller->setProperty("showRemindersDemo", true);
        auto *host = mainTabs->findChild<QQuickItem *>(QStringLiteral("remindersSheet"));
        auto *view = host ? host->property("content").value<QQuickItem *>() : nullptr;
        QObject *model = view ? view->property("model").value<QObject *>() : nullptr;
        if (!model)
            return;
        // Any other reminders-… value, such as plain "reminders", only shows the sheet.
        if (m_present == QLatin1String("reminders-add")) {
            QMetaObject::invokeMethod(model, "add");
        } else if (m_present == QLatin1String("reminders-new")
            || m_present == QLatin1String("reminders-weekend")) {
            QMetaObject::invokeMethod(model, "editNew");
            QObject *editor = model->property("editor").value<QObject *>();
            if (editor && m_present == QLatin1String("reminders-weekend")) {
                // Runs only when editNew left an editor on the model; it toggles days 2 through 6
                // one call at a time.
                for (int day = 2; day <= 6; ++day)
                    QMetaObject::invokeMethod(editor, "toggleDay", Q_ARG(int, day));
            }
        }
    }

    void capture()
    {
        // Encoded in memory and written whole through the atomic writer: 0600 whatever the umask,
        // and a link planted at the path is replaced, never written through.
        const QImage image = m_window->grabWindow();
        QByteArray png;
        QBuffer buffer(&png);
        QString error;
        // The chain short-circuits: a null image skips the encoding and the write. Only AtomicFile
        // fills `error`, so earlier failures print an empty reason.
        const bool ok = !image.isNull() && buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "PNG")
            && AtomicFile::write(m_file, png, &error);
        if (!ok)
            std::fprintf(stderr, "tivanel: could not write the screenshot %s %s\n", qPrintable(m_file),
                qPrintable(error));
        else
            std::printf("%s\n", qPrintable(m_file));
        // This is the end of every screenshot run: exit code 0 after a written file, 1 otherwise.
        QCoreApplication::exit(ok ? 0 : 1);
    }

    QQuickWindow *m_window;
    Goal m_goal;
    QString m_file;
    int m_atMs;
    QString m_present;
    QString m_latestId;
    // Runs only between start() and stop(); it is never restarted once a screenshot capture has
    // been scheduled.
    QTimer m_poll;
    bool m_firstFrame = false;
    bool m_mainShown = false;
};

} // namespace

namespace Harness {

// Only --screenshot and --size get help text, because the others are hidden.
QList<QCommandLineOption> options()
{
    const QCommandLineOption screenshot(screenshotName,
        QStringLiteral("Render the window once start-up and its first animations "
                       "are over, write it to <file> as PNG and quit."),
        QStringLiteral("file"));
    QCommandLineOption screenshotAt(screenshotAtName, QString(), QStringLiteral("ms"));
    QCommandLineOption quitAfterFirstFrame(quitAfterFirstFrameName);
    QCommandLineOption present(presentName, QString(), QStringLiteral("sheet"));
    const QCommandLineOption size(sizeName,
        QStringLiteral("Open the window at <size> points, such as 320x568, instead of 390x844."),
        QStringLiteral("size"));
    QCommandLineOption firstFrameOf(firstFrameOfName, QString(), QStringLiteral("screen"));
    // The hidden options are copied into this list and flagged there, so the flags travel with the
    // copies that are returned.
    QList<QCommandLineOption> hidden { screenshotAt, quitAfterFirstFrame, present, firstFrameOf };
    for (QCommandLineOption &option : hidden)
        option.setFlags(QCommandLineOption::HiddenFromHelp);
    // Public options come first, then the hidden ones.
    return QList<QCommandLineOption> { screenshot, size } + hidden;
}

bool drivesWindow(const QCommandLineParser &parser)
{
    for (const QString &name : { screenshotName, screenshotAtName, quitAfterFirstFrameName, presentName,
             firstFrameOfName, sizeName }) {
        if (parser.isSet(name))
            return true;
    }
    return false;
}

bool windowSize(const QCommandLineParser &parser, std::optional<QSize> *size, QString *error)
{
    *size = std::nullopt;
    if (!parser.isSet(sizeName))
        return true;
    // Each side is 1 to 5 digits with no leading zero, joined by a lowercase x. "320x568" gives
    // QSize(320, 568), while "0x10", "320X568" and "320 x 568" fail. The largest accepted side is
    // 99999.
    static const QRegularExpression pattern(QStringLiteral("^([1-9][0-9]{0,4})x([1-9][0-9]{0,4})$"));
    const QString text = parser.value(sizeName);
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) {
        *error = QStringLiteral("--size needs WIDTHxHEIGHT in points, such as 320x568, not '%1'").arg(text);
        return false;
    }
    *size = QSize(match.captured(1).toInt(), match.captured(2).toInt());
    return true;
}

bool mainFirst(const QCommandLineParser &parser)
{
    // Only the exact value "main" counts; any other value of --first-frame-of leaves the goal as
    // it would be without it.
    return parser.value(firstFrameOfName) == QLatin1String("main");
}

void attach(QQuickWindow *window, const QCommandLineParser &parser, const QString &latestId)
{
    // Without --screenshot, --present and --screenshot-at have no effect. --size alone builds no
    // watcher.
    WindowWatcher::Goal goal = WindowWatcher::Goal::None;
    if (parser.isSet(screenshotName))
        goal = WindowWatcher::Goal::Screenshot;
    else if (mainFirst(parser))
        goal = WindowWatcher::Goal::QuitAfterMainFrame;
    else if (parser.isSet(quitAfterFirstFrameName))
        goal = WindowWatcher::Goal::QuitAfterFirstFrame;
    if (goal == WindowWatcher::Goal::None)
        return;
    // A non-numeric --screenshot-at reads as 0, which captures on the first event-loop turn after
    // the first frame.
    const int atMs = parser.isSet(screenshotAtName) ? parser.value(screenshotAtName).toInt() : -1;
    // Lives as long as the window.
    auto *watcher = new WindowWatcher(
        window, goal, parser.value(screenshotName), atMs, parser.value(presentName), latestId);
    // Owned by the window, so the watcher and its timers are deleted together with the window.
    watcher->setParent(window);
}

} // namespace Harness
