#pragma once

// The stage of the screen benchmarks: a profile to show a screen over (as the app opens one, or on
// a fixed clock), the screen in a phone-sized window, drawn on demand, and the run in a Qt Quick
// application.

#include "app/appservices.h"
#include "app/qmlmodules.h"
#include "benchsupport.h"
#include "data/appsettings.h"
#include "data/readingsmodel.h"
#include "data/readingstore.h"
#include "fixedappearance.h"
#include "fixedcalendar.h"
#include "platform/fonts.h"
#include "platform/keyvaluesuite.h"
#include "quickitems.h"
#include "recordinghaptics.h"
#include "ui/appcontext.h"
#include "ui/appqml.h"
#include "ui/theme.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>

namespace bench {

// An app profile as the app opens one (reading store, settings suites, notification store), in a
// scratch folder, with every service of a normal run; the desktop prefers light.
struct AppProfile {
    explicit AppProfile(const char *bench)
        : bench(bench)
        , dir(scratchTemplate(bench))
    {
        AppServices::Paths paths;
        paths.readingStore = dir.filePath(QStringLiteral("readings.sqlite"));
        paths.standardSuite = dir.filePath(QStringLiteral("defaults.sqlite"));
        paths.groupSuite = dir.filePath(QStringLiteral("group.sqlite"));
        paths.notificationStore = dir.filePath(QStringLiteral("notifications.sqlite"));
        services = std::make_unique<AppServices>(paths, &appearance);
        if (!services->storeOpened())
            fail(bench, QStringLiteral("no store in %1").arg(dir.path()));
    }

    const char *bench;
    QTemporaryDir dir;
    FixedAppearance appearance { false };
    std::unique_ptr<AppServices> services;

    [[nodiscard]] AppContext *context() const { return services->context(); }
    [[nodiscard]] Theme *theme() const { return services->theme(); }

    // Through the readings model, as a save or an import stores them.
    void fill(const QList<GlucoseReading> &readings) const
    {
        if (!context()->readings()->insert(readings))
            fail(bench, QStringLiteral("could not fill the store"));
    }
};

// A store filled once and opened again with every reading loaded, on a clock that stands still
// at `now` in New York, and only the services the figures read (no notifications, no health, no
// widget); the desktop prefers light.
struct FixedClockProfile {
    FixedClockProfile(const char *bench, const QDateTime &now, const QList<GlucoseReading> &fill)
        : dir(scratchTemplate(bench))
        , calendar(now, QTimeZone("America/New_York"))
    {
        const QString path = dir.filePath(QStringLiteral("readings.sqlite"));
        {
            auto filling = ReadingStore::open(path);
            if (!filling || !filling->insert(fill))
                fail(bench, QStringLiteral("cannot fill %1").arg(path));
        }
        store = ReadingStore::open(path);
        readings = std::make_unique<ReadingsModel>(*store);
        if (readings->count() != fill.size())
            fail(bench, QStringLiteral("the store holds %1 readings").arg(readings->count()));
        AppContext::Services services;
        services.settings = &settings;
        services.readings = readings.get();
        services.calendar = &calendar;
        services.haptics = &haptics;
        services.defaults = &defaults;
        context = std::make_unique<AppContext>(services);
    }

    QTemporaryDir dir;
    FixedCalendar calendar;
    InMemoryKeyValueSuite defaults;
    AppSettings settings { defaults };
    RecordingHaptics haptics;
    FixedAppearance appearance { false };
    Theme theme { &settings, &appearance };
    std::unique_ptr<ReadingStore> store;
    std::unique_ptr<ReadingsModel> readings;
    std::unique_ptr<AppContext> context;
};

// The app's screens over `context` in a window of `size`, shown, drawn when asked.
struct ScreenWindow {
    ScreenWindow(const char *bench, AppContext *context, Theme *theme, QSize size = { 390, 844 })
        : bench(bench)
        , size(size)
    {
        registerAppSingletons(context, theme);
        engine = std::make_unique<QQmlEngine>();
        addTivanelImportPath(*engine);
        window = std::make_unique<QQuickWindow>();
        window->resize(size);
        window->show();
    }

    const char *bench;
    QSize size;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;

    // The QML file at `url` (qrc:/qt/qml/…), compiled.
    [[nodiscard]] std::unique_ptr<QQmlComponent> component(const char *url) const
    {
        auto c = std::make_unique<QQmlComponent>(engine.get(), QUrl(QString::fromLatin1(url)));
        if (c->isError())
            fail(bench, c->errorString());
        return c;
    }

    // A new item of `component`, filling the window.
    QQuickItem *create(QQmlComponent &component) const
    {
        auto *item = qobject_cast<QQuickItem *>(component.create());
        if (!item)
            fail(bench, component.errorString());
        place(item);
        return item;
    }
    QQuickItem *show(const char *url) const { return create(*component(url)); }

    void place(QQuickItem *item) const
    {
        item->setParentItem(window->contentItem());
        item->setSize(size);
    }

    // One frame of the whole window, drawn.
    void frame() const
    {
        const QImage image = window->grabWindow();
        benchmark::DoNotOptimize(image.constBits());
    }
};

// A screen benchmark's whole run: the application, offscreen unless told otherwise (and with
// `softwareScene` on the software scene graph unless QT_QUICK_BACKEND names another: no GPU on the
// machines these run on), the app's style and faces, every benchmark the command line selects,
// then `report`. 1 when the command line names an option the library does not know.
inline int runQuick(int argc, char **argv, const std::function<void()> &report, bool softwareScene = true)
{
    if (softwareScene && !qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    Fonts::load();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    report();
    return 0;
}

} // namespace bench
