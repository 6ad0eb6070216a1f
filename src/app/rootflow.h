#pragma once

#include "ui/appcontext.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

// The top-level screen switch: the splash for a fixed time at every launch, then the main tabs
// when onboarding is done or demo mode is on, else onboarding.
class RootFlow : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("ui/appcontext.h")
    Q_PROPERTY(AppContext *context READ context WRITE setContext NOTIFY contextChanged)
    Q_PROPERTY(bool showSplash READ showSplash NOTIFY showSplashChanged)
    Q_PROPERTY(Screen screen READ screen NOTIFY screenChanged)
    // The screen that follows the splash, known from the start so it can be prepared underneath.
    Q_PROPERTY(Screen nextScreen READ nextScreen NOTIFY screenChanged)
    Q_PROPERTY(bool demoMode READ demoMode WRITE setDemoMode NOTIFY screenChanged)
    Q_PROPERTY(int splashMilliseconds READ splashMilliseconds WRITE setSplashMilliseconds NOTIFY
            splashMillisecondsChanged)

public:
    enum Screen { Splash, Onboarding, MainTabs };
    Q_ENUM(Screen)

    static constexpr int defaultSplashMilliseconds = 1150;

    explicit RootFlow(QObject *parent = nullptr); // demo mode from SEED_DEMO

    // The rule of the switch.
    [[nodiscard]] static Screen resolve(bool showSplash, bool onboarded, bool demoMode);

    [[nodiscard]] AppContext *context() const { return m_context; }
    void setContext(AppContext *context);
    [[nodiscard]] bool showSplash() const { return m_showSplash; }
    [[nodiscard]] Screen screen() const;
    [[nodiscard]] Screen nextScreen() const;
    [[nodiscard]] bool demoMode() const { return m_demoMode; }
    void setDemoMode(bool on);
    [[nodiscard]] int splashMilliseconds() const { return m_splashMs; }
    void setSplashMilliseconds(int ms);

    // Starts the splash's wait; a second call does nothing.
    Q_INVOKABLE void start();
    // Ends the splash at once (also what a cancelled wait does). Never brings it back.
    Q_INVOKABLE void finishSplash();

signals:
    void contextChanged();
    void showSplashChanged();
    void screenChanged();
    void splashMillisecondsChanged();

private:
    [[nodiscard]] bool onboarded() const;

    QPointer<AppContext> m_context;
    QTimer m_timer;
    bool m_showSplash = true;
    bool m_started = false;
    bool m_demoMode = false;
    int m_splashMs = defaultSplashMilliseconds;
};
