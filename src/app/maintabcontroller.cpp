/*
 * Keeps the main tabs' state for QML: the selected tab, which sheets are shown and whether the
 * start-up task has run. Each setter compares first and emits its signal only on a real change.
 * Tab numbers come in as plain ints and pass through tabFromRaw, which drops anything outside 0 to
 * 3, while the title, symbol and screen lookups read such values as Home. runStartupTask needs a
 * context with settings and readings, and it may move to a tab and open a sheet from what the task
 * returns.
 */
#include "app/maintabcontroller.h"

#include "app/startuptask.h"
#include "data/appsettings.h"
#include "data/demoseed.h"
#include "ui/appcontext.h"

MainTabController::MainTabController(QObject *parent)
    : QObject(parent)
{ }

MainTabController::~MainTabController() = default;

std::optional<MainTabController::Tab> MainTabController::tabFromRaw(int raw)
{
    // The check relies on the enum running without gaps from Home to Settings, so both 4 and -1
    // give nullopt.
    if (raw < Home || raw > Settings)
        return std::nullopt;
    return Tab(raw);
}

void MainTabController::setContext(AppContext *context)
{
    if (m_context == context)
        return;
    m_context = context;
    emit contextChanged();
}

void MainTabController::setTab(int tab)
{
    // An out-of-range value is dropped without a signal, and setting the current tab again emits
    // nothing.
    if (!tabFromRaw(tab) || m_tab == tab)
        return;
    m_tab = tab;
    emit tabChanged();
}

void MainTabController::selectTab(int tab)
{
    if (!tabFromRaw(tab))
        return;
    // Without a context there is no tick, but the tab still changes.
    if (m_context)
        m_context->haptics().play(Haptics::Feedback::Selection);
    setTab(tab);
}

void MainTabController::setShowQuickLog(bool show)
{
    if (m_showQuickLog == show)
        return;
    m_showQuickLog = show;
    emit showQuickLogChanged();
}

void MainTabController::setEditingId(const QString &id)
{
    if (m_editingId == id)
        return;
    m_editingId = id;
    emit editingIdChanged();
}

void MainTabController::setShowReport(bool show)
{
    if (m_showReport == show)
        return;
    m_showReport = show;
    emit showReportChanged();
}

void MainTabController::setShowRemindersDemo(bool show)
{
    if (m_showRemindersDemo == show)
        return;
    m_showRemindersDemo = show;
    emit showRemindersDemoChanged();
}

QString MainTabController::tabTitle(int tab) const
{
    // An out-of-range tab reads as Home here, where setTab would ignore it, so tabTitle(7) gives
    // "Home".
    switch (tabFromRaw(tab).value_or(Home)) {
    case Home:
        return tr("Home");
    case History:
        return tr("History");
    case Insights:
        return tr("Insights");
    case Settings:
        return tr("Settings");
    }
    return {};
}

QString MainTabController::tabSymbol(int tab) const
{
    switch (tabFromRaw(tab).value_or(Home)) {
    case Home:
        return QStringLiteral("house.fill");
    case History:
        return QStringLiteral("list.bullet");
    case Insights:
        return QStringLiteral("chart.line.uptrend.xyaxis");
    case Settings:
        return QStringLiteral("gearshape.fill");
    }
    return {};
}

QString MainTabController::tabScreen(int tab) const
{
    switch (tabFromRaw(tab).value_or(Home)) {
    case Home:
        return QStringLiteral("HomeView");
    case History:
        return QStringLiteral("HistoryView");
    case Insights:
        return QStringLiteral("InsightsView");
    case Settings:
        return QStringLiteral("SettingsView");
    }
    return {};
}

void MainTabController::runStartupTask()
{
    // An early return does not mark the task done, so a later call still runs it once the context
    // and its services are set.
    if (m_startupDone || !m_context || !m_context->settings() || !m_context->readings())
        return;
    // Used only when no random source was handed in; it lives for this call, which is as long as
    // the task needs it.
    SystemRandomSource systemRandom;
    const StartupOutcome outcome
        = ::runStartupTask({ *m_context->readings(), *m_context->settings(), m_context->calendar(),
            m_random ? *m_random : systemRandom, m_context->snapshotWriter(), m_context->notifications() });
    if (outcome.target) {
        // This calls setTab and not selectTab, so the jump plays no haptic.
        setTab(outcome.target->tab);
        if (outcome.target->showReport)
            setShowReport(true);
        if (outcome.target->showReminders)
            setShowRemindersDemo(true);
    }
    // Set after a full run whether or not demo mode gave a target, which makes every later call
    // return early.
    m_startupDone = true;
    emit startupTaskDoneChanged();
}
