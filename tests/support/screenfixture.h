#pragma once

#include "app/qmlmodules.h"
#include "fixedappearance.h"
#include "health/healthkitmanager.h"
#include "platform/fonts.h"
#include "quickitems.h"
#include "testservices.h"
#include "ui/appcontext.h"
#include "ui/appqml.h"
#include "ui/theme.h"

#include <QDir>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <QTimeZone>
#include <memory>

// Waits until animations are over: the window draws the same picture for 150 ms on end.
inline bool settleWindow(QQuickWindow *window)
{
    QImage last = window->grabWindow();
    QElapsedTimer sameSince;
    sameSince.start();
    return QTest::qWaitFor(
        [&] {
            const QImage now = window->grabWindow();
            if (now != last) {
                last = now;
                sameSince.restart();
            }
            return sameSince.elapsed() >= 150;
        },
        10000);
}

// The stage of a screen test: a profile on a fixed clock (a real store in a scratch folder, a
// double for every other service, no health data), the app's context, theme and QML singletons
// over it, an engine that finds the app's modules, and a phone-sized window to show a screen in.
// The desktop prefers light until told otherwise. Not run through moc: no signals of its own.
struct ScreenFixture {
    // A Tuesday afternoon in New York, so that the pictures never change.
    static QDateTime tuesdayAfternoon()
    {
        return { QDate(2024, 3, 12), QTime(14, 41), QTimeZone("America/New_York") };
    }

    // The main tabs as the root view shows them once onboarding is done.
    static constexpr const char *mainTabs
        = "import QtQuick\nimport Tivanel.App\nMainTabView { width: 390; height: 844; shown: true }";

    explicit ScreenFixture(const QDateTime &now = tuesdayAfternoon())
        : services(now)
    { }
    ScreenFixture(const ScreenFixture &) = delete;
    ScreenFixture &operator=(const ScreenFixture &) = delete;
    ~ScreenFixture() { tearDown(); }

    TestServices services;
    UnavailableHealthStore healthStore;
    HealthKitManager health { healthStore };
    FixedAppearance appearance { false };
    std::unique_ptr<AppContext> context;
    std::unique_ptr<Theme> theme;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    // Why the last create() built nothing.
    QString error;

    // The controls' style and the app's faces, as the app sets them before its first screen.
    static void setUpQuick()
    {
        QQuickStyle::setStyle(QStringLiteral("Basic"));
        Fonts::load();
    }

    // The app's context over `s` (the services with the test's own changes), its theme, the QML
    // singletons and the engine.
    void start(const AppContext::Services &s)
    {
        context = std::make_unique<AppContext>(s);
        theme = std::make_unique<Theme>(&services.settings, &appearance);
        registerAppSingletons(context.get(), theme.get());
        engine = std::make_unique<QQmlEngine>();
        addTivanelImportPath(*engine);
    }
    void start() { start(services.contextServices(&health)); }

    // Builds `qml`; nullptr, with the reason in `error`, when it does not build.
    QQuickItem *create(const char *qml)
    {
        QQmlComponent component(engine.get());
        component.setData(qml, QUrl());
        auto *item = qobject_cast<QQuickItem *>(component.create());
        error = item ? QString() : component.errorString();
        return item;
    }

    // The window, 390 by 844 on black, shown with `content` (if any) filling it; false when it
    // is never exposed.
    bool openWindow(QQuickItem *content = nullptr)
    {
        if (!window) {
            window = std::make_unique<QQuickWindow>();
            window->resize(390, 844);
            window->setColor(Qt::black);
        }
        if (content)
            content->setParentItem(window->contentItem());
        window->show();
        return QTest::qWaitForWindowExposed(window.get());
    }

    // Builds `qml` and shows it in the window; nullptr (the reason in `error`) when it does not
    // build or the window is never exposed.
    QQuickItem *show(const char *qml)
    {
        QQuickItem *item = create(qml);
        if (!item)
            return nullptr;
        if (!openWindow(item)) {
            error = QStringLiteral("the window was never exposed");
            return nullptr;
        }
        return item;
    }

    // The main tabs over the profile as it stands, onboarding done, with the app's context over the
    // services as they are; nullptr (the reason in `error`) when something is missing.
    QQuickItem *showMainTabs()
    {
        if (!services.store) {
            error = QStringLiteral("no reading store");
            return nullptr;
        }
        services.settings.setHasCompletedOnboarding(true);
        start();
        return show(mainTabs);
    }

    // Waits until animations are over: the window draws the same picture for 150 ms on end.
    bool settle() { return settleWindow(window.get()); }

    // The window as drawn now; with TIVANEL_SCREENS_DIR set, also written there as `name`.png.
    void shoot(const QString &name)
    {
        const QImage image = window->grabWindow();
        QVERIFY(!image.isNull());
        const QString dir = qEnvironmentVariable("TIVANEL_SCREENS_DIR");
        if (!dir.isEmpty()) {
            QDir().mkpath(dir);
            QVERIFY(image.save(dir + QLatin1Char('/') + name + QStringLiteral(".png")));
        }
    }

    // Light, then dark, each once settled, as `name`-light and `name`-dark; light again after.
    void shootBoth(const QString &name)
    {
        for (const bool dark : { false, true }) {
            appearance.setPrefersDark(dark);
            QVERIFY(settle());
            shoot(name + (dark ? QStringLiteral("-dark") : QStringLiteral("-light")));
        }
        appearance.setPrefersDark(false);
    }

    // The desktop's wish, followed by the theme at once.
    void setDark(bool dark)
    {
        appearance.setPrefersDark(dark);
        QCOMPARE(theme->dark(), dark);
    }

    // `root` (the item the test showed) first, then the window and the engine; the context last.
    void tearDown(QQuickItem *root = nullptr)
    {
        delete root;
        window.reset();
        engine.reset();
        context.reset();
    }
};
