// tivanel-widget-host: our stand-in for the platform's widget host. Loads a widget plug-in by
// path and shows its small and medium sizes in windows, or renders one of them to a PNG.

#include "i18n/translations.h"
#include "platform/atomicfile.h"
#include "platform/childprocess.h"
#include "platform/coredumps.h"
#include "platform/paths.h"
#include "widgethost/reloadmarkerwatcher.h"
#include "widgethost/widgethostlogging.h"
#include "widgethost/widgetplugin.h"
#include "widgethost/widgetrenderer.h"
#include "widgethost/widgettimeline.h"
#include "widgethost/widgetwindow.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTextStream>
#include <cstdio>
#include <memory>

namespace {

// Prints the message to stderr with the program's prefix and returns exit status 1, so main can
// return the result directly.
int fail(const QString &message)
{
    QTextStream(stderr) << "tivanel-widget-host: " << message << Qt::endl;
    return 1;
}

// Maps the --render value; anything but these exact lower-case names gives nullopt, which main
// reports as a usage error.
std::optional<TivanelWidgetApi::Family> familyFromName(const QString &name)
{
    if (name == QLatin1String("small"))
        return TivanelWidgetApi::Family::systemSmall;
    if (name == QLatin1String("medium"))
        return TivanelWidgetApi::Family::systemMedium;
    return std::nullopt;
}

// The app's command-line companion beside this program (installed together), in the build tree,
// or on the PATH.
QString cliProgram()
{
    // Checked in this order: beside this program, then the build-tree layout, then PATH; the first
    // executable file found wins, with its ../ part cleaned away.
    const QDir here(QCoreApplication::applicationDirPath());
    for (const QString &candidate : { here.filePath(QStringLiteral("tivanel-cli")),
             here.filePath(QStringLiteral("../cli/tivanel-cli")) }) {
        if (QFileInfo(candidate).isExecutable())
            return QDir::cleanPath(candidate);
    }
    return QStandardPaths::findExecutable(QStringLiteral("tivanel-cli"));
}

} // namespace

int main(int argc, char *argv[])
{
    forbidCoreDumpsInRelease();

    // Rendering a PNG and printing the help need no display.
    bool headless = false;
    // The arguments are scanned by hand because the platform must be chosen before QGuiApplication
    // exists, and the parser below needs the application.
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        headless
            = headless || arg == "--render" || arg.startsWith("--render=") || arg == "--help" || arg == "-h";
    }
    // A QT_QPA_PLATFORM already set in the environment is left as it is.
    if (headless && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("tivanel-widget-host"));
    // The plug-in's texts go through this process's catalogues.
    Translations::install();

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Shows the Tivanel widget in its small and medium sizes, or renders one size to a PNG."));
    parser.addHelpOption();
    // Without --plugin the path is WidgetPlugin::defaultPath().
    const QCommandLineOption pluginOption(QStringLiteral("plugin"),
        QStringLiteral("The widget plug-in to load."), QStringLiteral("path"), WidgetPlugin::defaultPath());
    const QCommandLineOption renderOption(QStringLiteral("render"),
        QStringLiteral("Render one size (small or medium) to FILE and quit."), QStringLiteral("size"));
    const QCommandLineOption previewOption(
        QStringLiteral("preview"), QStringLiteral("Render what the widget gallery shows."));
    const QCommandLineOption placeholderOption(
        QStringLiteral("placeholder"), QStringLiteral("Render the placeholder."));
    const QCommandLineOption nowOption(QStringLiteral("now"),
        QStringLiteral("The moment to render at (ISO 8601), instead of the clock."),
        QStringLiteral("date-time"));
    const QCommandLineOption scaleOption(QStringLiteral("scale"),
        QStringLiteral("Device pixels per point of the PNG (default 2)."), QStringLiteral("factor"),
        QStringLiteral("2"));
    const QCommandLineOption textsOption(
        QStringLiteral("texts"), QStringLiteral("Also print the texts the widget shows, one per line."));
    parser.addOptions({ pluginOption, renderOption, previewOption, placeholderOption, nowOption, scaleOption,
        textsOption });
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The PNG to write (with --render)."));
    parser.process(app);

    QString error;
    // Loaded in both modes; a failed load ends the program with the loader's message before any
    // window or file exists.
    const std::unique_ptr<WidgetPlugin> plugin
        = WidgetPlugin::load(parser.value(pluginOption), QStringLiteral("TivanelWidget"), &error);
    if (!plugin)
        return fail(error);
    const TivanelWidgetApi::Widget &widget = plugin->widget();
    const QString dataHome = Paths::dataHome();

    if (parser.isSet(renderOption)) {
        const auto family = familyFromName(parser.value(renderOption));
        if (!family)
            return fail(QStringLiteral("--render takes small or medium"));
        if (parser.positionalArguments().size() != 1)
            return fail(QStringLiteral("--render needs exactly one FILE"));
        // Without --now the local clock is used; a --now value that does not parse is rejected
        // rather than replaced by the clock.
        QDateTime now = QDateTime::currentDateTime();
        if (parser.isSet(nowOption)) {
            now = QDateTime::fromString(parser.value(nowOption), Qt::ISODateWithMs);
            if (!now.isValid())
                return fail(QStringLiteral("--now: not an ISO 8601 date-time"));
        }
        bool scaleOk = false;
        const double scale = parser.value(scaleOption).toDouble(&scaleOk);
        // Non-numeric and out-of-range factors are rejected; a factor of 2 renders each point as 2
        // by 2 device pixels.
        if (!scaleOk || scale < 0.5 || scale > 8)
            return fail(QStringLiteral("--scale takes a factor from 0.5 to 8"));

        // The request carries the size, the preview flag, the moment and the data home the
        // provider reads the snapshot from.
        TivanelWidgetApi::Request request;
        request.family = *family;
        request.isPreview = parser.isSet(previewOption);
        request.now = now;
        request.sharedDataHome = dataHome;
        const TivanelWidgetApi::Provider &provider = widget.provider();
        std::unique_ptr<TivanelWidgetApi::Entry> entry;
        // --placeholder wins over --preview when both are given.
        if (parser.isSet(placeholderOption)) {
            entry = provider.placeholder(request);
        } else if (request.isPreview) {
            entry = provider.snapshot(request);
        } else {
            // What the home screen shows: the timeline's entry for this moment.
            TivanelWidgetApi::Timeline timeline = provider.timeline(request);
            // Walking in timeline order, this keeps the last entry dated at or before now, or the
            // first entry when all lie after it. Example: entries at 10:00, 10:15 and 10:30 with
            // now at 10:20 give the 10:15 one.
            for (auto &candidate : timeline.entries) {
                if (!entry || candidate->date() <= now)
                    entry = std::move(candidate);
            }
        }
        if (!entry)
            return fail(QStringLiteral("the provider gave no entry"));

        const QImage image = WidgetRenderer::render(widget, *entry, *family, now, scale);
        // Encoded into memory first, so AtomicFile::write replaces FILE in one step and a failed
        // encoding leaves an existing FILE untouched.
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "PNG"))
            return fail(QStringLiteral("cannot encode the PNG"));
        const QString file = parser.positionalArguments().constFirst();
        // The texts are printed only after the PNG is written, so a failed write prints nothing to
        // stdout.
        if (!AtomicFile::write(file, png, &error))
            return fail(error);
        if (parser.isSet(textsOption)) {
            QTextStream out(stdout);
            for (const QString &text : entry->texts(*family, now))
                out << QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')) << Qt::endl;
        }
        return 0;
    }

    // The home screen: both sizes, each with its own timeline, reloaded on the timeline's policy
    // and whenever the app rewrites the reload marker.
    WidgetTimeline small(widget, TivanelWidgetApi::Family::systemSmall, dataHome);
    WidgetTimeline medium(widget, TivanelWidgetApi::Family::systemMedium, dataHome);
    ReloadMarkerWatcher marker(Paths::widgetReloadMarkerPath());
    QObject::connect(&marker, &ReloadMarkerWatcher::reloadRequested, &small, &WidgetTimeline::reload);
    QObject::connect(&marker, &ReloadMarkerWatcher::reloadRequested, &medium, &WidgetTimeline::reload);
    // Loaded once before the windows appear, so each has an entry to draw without waiting for the
    // marker to change.
    small.reload();
    medium.reload();
    // The plug-in only ever reads the snapshot. One left behind the readings (its writer killed
    // after the commit) is caught up through the app's own code in tivanel-cli, which rewrites the
    // reload marker when it does: the timelines above reload then.
    if (const QString cli = cliProgram(); cli.isEmpty()
        || !ChildProcess::startDetached(cli, { QStringLiteral("snapshot"), QStringLiteral("--if-stale") }))
        qCInfo(lcWidgetHost) << "tivanel-cli not found; the snapshot is shown as stored";
    WidgetWindow smallWindow(widget, small);
    WidgetWindow mediumWindow(widget, medium);
    smallWindow.setPosition(40, 40);
    // The medium window sits to the right of the small one, 16 units apart, both 40 units from the
    // top.
    mediumWindow.setPosition(40 + smallWindow.width() + 16, 40);
    smallWindow.show();
    mediumWindow.show();
    return QGuiApplication::exec();
}
