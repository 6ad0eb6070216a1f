#pragma once

#include "ui/appcontext.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>
class RandomSource;
struct ScreenshotTarget;

// The state and actions of the main tabs: the selected tab, the sheets it presents and the
// start-up task that runs when the screen first appears.
class MainTabController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("ui/appcontext.h")
    Q_PROPERTY(AppContext *context READ context WRITE setContext NOTIFY contextChanged)
    Q_PROPERTY(int tab READ tab WRITE selectTab NOTIFY tabChanged)
    Q_PROPERTY(bool showQuickLog READ showQuickLog WRITE setShowQuickLog NOTIFY showQuickLogChanged)
    // The id of the reading whose edit sheet is shown; empty when none.
    Q_PROPERTY(QString editingId READ editingId WRITE setEditingId NOTIFY editingIdChanged)
    Q_PROPERTY(bool showReport READ showReport WRITE setShowReport NOTIFY showReportChanged)
    Q_PROPERTY(bool showRemindersDemo READ showRemindersDemo WRITE setShowRemindersDemo NOTIFY
            showRemindersDemoChanged)
    Q_PROPERTY(bool startupTaskDone READ startupTaskDone NOTIFY startupTaskDoneChanged)

public:
    // Raw values in bar order.
    enum Tab { Home = 0, History = 1, Insights = 2, Settings = 3 };
    Q_ENUM(Tab)

    explicit MainTabController(QObject *parent = nullptr);
    ~MainTabController() override;

    // A raw value of 4 or more (or below 0) gives no tab.
    [[nodiscard]] static std::optional<Tab> tabFromRaw(int raw);

    [[nodiscard]] AppContext *context() const { return m_context; }
    void setContext(AppContext *context);
    [[nodiscard]] int tab() const { return m_tab; }
    [[nodiscard]] bool showQuickLog() const { return m_showQuickLog; }
    void setShowQuickLog(bool show);
    [[nodiscard]] QString editingId() const { return m_editingId; }
    void setEditingId(const QString &id);
    [[nodiscard]] bool showReport() const { return m_showReport; }
    void setShowReport(bool show);
    [[nodiscard]] bool showRemindersDemo() const { return m_showRemindersDemo; }
    void setShowRemindersDemo(bool show);
    [[nodiscard]] bool startupTaskDone() const { return m_startupDone; }

    // A tab item's tap: a selection tick, then the tab (also when it is already selected).
    Q_INVOKABLE void selectTab(int tab);
    // The log button and the home screen's log action.
    Q_INVOKABLE void openQuickLog() { setShowQuickLog(true); }
    Q_INVOKABLE void edit(const QString &readingId) { setEditingId(readingId); }

    Q_INVOKABLE QString tabTitle(int tab) const;
    Q_INVOKABLE QString tabSymbol(int tab) const;
    // The file name (without .qml) of the screen a tab shows.
    Q_INVOKABLE QString tabScreen(int tab) const;

    // Runs the start-up task once per screen; later calls do nothing.
    Q_INVOKABLE void runStartupTask();

    // Tests hand in their own random source for demo seeding.
    void setRandomSource(RandomSource *random) { m_random = random; }

signals:
    void contextChanged();
    void tabChanged();
    void showQuickLogChanged();
    void editingIdChanged();
    void showReportChanged();
    void showRemindersDemoChanged();
    void startupTaskDoneChanged();

private:
    void setTab(int tab);

    QPointer<AppContext> m_context;
    RandomSource *m_random = nullptr;
    int m_tab = Home;
    bool m_showQuickLog = false;
    QString m_editingId;
    bool m_showReport = false;
    bool m_showRemindersDemo = false;
    bool m_startupDone = false;
};
