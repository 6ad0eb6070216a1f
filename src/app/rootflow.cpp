/*
 * Decides which top-level screen QML shows from three inputs: whether the splash is still up,
 * whether the context's settings say onboarding is complete, and demo mode. The splash ends either
 * when the single-shot timer started by start() fires or when finishSplash() is called directly,
 * and it never comes back. Changes to the onboarding flag are forwarded as screenChanged, so
 * screen and nextScreen are read again.
 */
#include "app/rootflow.h"

#include "data/appsettings.h"
#include "data/launch.h"
#include "ui/appcontext.h"

RootFlow::RootFlow(QObject *parent)
    : QObject(parent)
    , m_demoMode(Launch::demoModeEnabled())
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &RootFlow::finishSplash);
}

RootFlow::Screen RootFlow::resolve(bool showSplash, bool onboarded, bool demoMode)
{
    if (showSplash)
        return Splash;
    return onboarded || demoMode ? MainTabs : Onboarding;
}

void RootFlow::setContext(AppContext *context)
{
    if (m_context == context)
        return;
    // The old settings' connections to this object are dropped, so a replaced context cannot still
    // emit screenChanged here.
    if (m_context && m_context->settings())
        disconnect(m_context->settings(), nullptr, this, nullptr);
    m_context = context;
    if (m_context && m_context->settings())
        connect(m_context->settings(), &AppSettings::hasCompletedOnboardingChanged, this,
            &RootFlow::screenChanged);
    emit contextChanged();
    emit screenChanged();
}

bool RootFlow::onboarded() const
{
    return m_context && m_context->settings() && m_context->settings()->hasCompletedOnboarding();
}

RootFlow::Screen RootFlow::screen() const
{
    return resolve(m_showSplash, onboarded(), m_demoMode);
}

RootFlow::Screen RootFlow::nextScreen() const
{
    return resolve(false, onboarded(), m_demoMode);
}

void RootFlow::setDemoMode(bool on)
{
    if (m_demoMode == on)
        return;
    m_demoMode = on;
    emit screenChanged();
}

void RootFlow::setSplashMilliseconds(int ms)
{
    if (m_splashMs == ms)
        return;
    m_splashMs = ms;
    emit splashMillisecondsChanged();
}

void RootFlow::start()
{
    if (m_started)
        return;
    m_started = true;
    // A zero or negative duration skips the wait and ends the splash within this call.
    if (m_splashMs <= 0)
        finishSplash();
    else
        m_timer.start(m_splashMs);
}

void RootFlow::finishSplash()
{
    // Stopping first lets a direct call cancel a pending timeout; the early return keeps repeated
    // calls from emitting again.
    m_timer.stop();
    if (!m_showSplash)
        return;
    m_showSplash = false;
    emit showSplashChanged();
    emit screenChanged();
}
