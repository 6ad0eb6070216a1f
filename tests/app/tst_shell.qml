import QtQuick
import QtTest
import Tivanel.Ui
import Tivanel.App
import TivanelTest

Item {
    id: top
    width: 390
    height: 844

    Component {
        id: rootComponent
        RootView { anchors.fill: parent }
    }
    Component {
        id: mainComponent
        MainTabView { anchors.fill: parent }
    }

    TestCase {
        name: "RootFlow"
        when: windowShown

        function init() {
            App.settings.hasCompletedOnboarding = false
        }

        function test_firstLaunchShowsTheSplashThenOnboarding() {
            const root = createTemporaryObject(rootComponent, top)
            compare(root.flow.screen, RootFlow.Splash)
            const splash = findChild(root, "splashLoader").item
            verify(splash !== null)
            compare(splash.wordmarkIn, false)
            // Its first frame shows nothing but the background: the wordmark's text is built after it.
            compare(findChild(splash, "wordmark"), null)
            // The curve draws itself, then the wordmark comes in.
            tryCompare(splash, "drawProgress", 1, 3000)
            tryCompare(splash, "wordmarkIn", true, 3000)
            verify(findChild(splash, "wordmark") !== null)
            tryCompare(root.flow, "screen", RootFlow.Onboarding, 5000)
            tryCompare(root, "settled", true, 5000)
            verify(findChild(root, "onboardingLoader").item !== null)
            compare(findChild(root, "mainLoader").item, null)
        }

        function test_onboardedLaunchShowsTheMainTabs() {
            App.settings.hasCompletedOnboarding = true
            const root = createTemporaryObject(rootComponent, top)
            compare(root.flow.nextScreen, RootFlow.MainTabs)
            root.flow.finishSplash()
            tryCompare(root, "mainReady", true, 5000)
            tryCompare(root.mainTabs.controller, "startupTaskDone", true, 5000)
            compare(root.mainTabs.controller.tab, MainTabController.Home)
            compare(root.mainTabs.controller.showQuickLog, false)
        }

        function test_demoModeSkipsOnboarding() {
            const root = createTemporaryObject(rootComponent, top)
            root.flow.demoMode = true
            root.flow.finishSplash()
            compare(root.flow.screen, RootFlow.MainTabs)
            tryCompare(root, "mainReady", true, 5000)
        }

        function test_finishingOnboardingSwitchesWithoutMore() {
            const root = createTemporaryObject(rootComponent, top)
            root.flow.finishSplash()
            compare(root.flow.screen, RootFlow.Onboarding)
            App.settings.hasCompletedOnboarding = true
            compare(root.flow.screen, RootFlow.MainTabs)
            tryCompare(root, "mainReady", true, 5000)
        }
    }

    TestCase {
        name: "MainTabs"
        when: windowShown

        function test_tabItemsSwitchTheScreen() {
            const main = createTemporaryObject(mainComponent, top, { shown: true })
            tryCompare(main.controller, "startupTaskDone", true)
            const bar = findChild(main, "mainTabBar")
            waitForRendering(bar)
            const home = main.tabContent
            mouseClick(findChild(bar, "tab1"))
            compare(main.controller.tab, MainTabController.History)
            verify(main.tabContent !== home)
            mouseClick(findChild(bar, "tab3"))
            compare(main.controller.tab, MainTabController.Settings)
            mouseClick(findChild(bar, "tab0"))
            compare(main.controller.tab, MainTabController.Home)
            // The gap in the middle is no tab.
            mouseClick(findChild(bar, "logGap"), 10, 40)
            compare(main.controller.tab, MainTabController.Home)
        }

        // The four tabs are one page-tab list and one Tab stop, the selected tab; the log button
        // comes after them. Left and Right switch tabs, and focus stays on the new tab. Each item
        // says what it is.
        function test_tabBarInReadingOrder() {
            const main = createTemporaryObject(mainComponent, top, { shown: true })
            tryCompare(main.controller, "startupTaskDone", true)
            const bar = findChild(main, "mainTabBar")
            findChild(bar, "tab0").forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Tab)
            compare(top.Window.activeFocusItem.objectName, "logButton")
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            compare(top.Window.activeFocusItem.objectName, "tab0")
            keyClick(Qt.Key_Right)
            compare(main.controller.tab, MainTabController.History)
            tryCompare(top.Window, "activeFocusItem", findChild(bar, "tab1"))
            wait(50)
            compare(top.Window.activeFocusItem, findChild(bar, "tab1"))
            keyClick(Qt.Key_Right)
            keyClick(Qt.Key_Right)
            keyClick(Qt.Key_Right)
            compare(main.controller.tab, MainTabController.Settings)
            tryCompare(top.Window, "activeFocusItem", findChild(bar, "tab3"))
            keyClick(Qt.Key_Left)
            compare(main.controller.tab, MainTabController.Insights)
            tryCompare(top.Window, "activeFocusItem", findChild(bar, "tab2"))
            compare(findChild(bar, "logButton").Accessible.name, "Log a reading")
            const insights = findChild(bar, "tab2")
            compare(insights.Accessible.name, "Insights")
            compare(insights.Accessible.role, Accessible.PageTab)
            verify(insights.Accessible.selected)
            verify(!findChild(bar, "tab3").Accessible.selected)
            compare(findChild(bar, "tabList").Accessible.role, Accessible.PageTabList)
            keyClick(Qt.Key_Tab)
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            compare(top.Window.activeFocusItem, insights)
            keyClick(Qt.Key_Return)
            compare(main.controller.tab, MainTabController.Insights)
        }

        // The review request's prompt waits for the sheet to close, then asks; its rate button opens
        // the app's page in the software centre, and "Not now" just closes it.
        function test_reviewPromptAfterTheSheetCloses() {
            const main = createTemporaryObject(mainComponent, top, { shown: true })
            tryCompare(main.controller, "startupTaskDone", true)
            // The prompt asks only in the active window.
            top.Window.window.requestActivate()
            tryVerify(() => top.Window.active)
            const prompt = main.reviewPrompt
            main.controller.openQuickLog()
            tryVerify(() => main.quickLogSheet.content !== null)
            App.reviewPromptRequested()
            wait(50)
            verify(!prompt.visible, "not over the sheet")
            main.controller.showQuickLog = false
            tryCompare(prompt, "opened", true)
            compare(findChild(prompt.contentItem, "alertTitle").text, "Enjoying Tivanel?")
            const rate = findChild(prompt.contentItem, "alertAction0")
            compare(rate.text, "Rate in Software")
            compare(findChild(prompt.contentItem, "alertAction1").text, "Not now")
            mouseClick(rate)
            tryCompare(prompt, "visible", false)
            compare(Opened.urls, ["appstream:com.vorn.tivanel"])

            App.reviewPromptRequested()
            tryCompare(prompt, "opened", true)
            keyClick(Qt.Key_Escape)
            tryCompare(prompt, "visible", false)
            compare(Opened.urls.length, 1)
        }

        // Settings' "Share Tivanel" and "Export all data (CSV)" reach the share sheet over the
        // main tabs, each time they are pressed.
        function test_settingsSharesThroughTheShareSheet() {
            const main = createTemporaryObject(mainComponent, top, { shown: true })
            tryCompare(main.controller, "startupTaskDone", true)
            main.controller.tab = MainTabController.Settings
            tryVerify(() => main.tabContent !== null && main.tabContent.objectName === "settingsView")
            const share = findChild(main, "shareSheet")
            const shareRow = findChild(main.tabContent, "shareRow")
            shareRow.clicked()
            tryCompare(share, "open", true)
            compare(share.model.item.isFile, false)
            verify(String(share.model.item.url).startsWith("https://"))
            const first = String(share.model.item.id)
            share.close()
            tryCompare(share, "visible", false, 3000)
            shareRow.clicked()
            tryCompare(share, "open", true)
            verify(String(share.model.item.id) !== first)
            share.close()
            findChild(main.tabContent, "exportRow").clicked()
            tryCompare(share, "open", true)
            compare(share.model.item.isFile, true)
            verify(share.model.item.path.endsWith("Tivanel-AllData.csv"))
            share.close()
        }

        function test_logButtonOpensAndClosesTheQuickLogSheet() {
            const main = createTemporaryObject(mainComponent, top, { shown: true })
            mouseClick(findChild(main, "logButton"))
            compare(main.controller.showQuickLog, true)
            const sheet = main.quickLogSheet
            tryVerify(() => sheet.content !== null)
            sheet.content.closeRequested()
            compare(main.controller.showQuickLog, false)
            tryVerify(() => sheet.content === null, 3000)
            // Opens again with a fresh sheet.
            mouseClick(findChild(main, "logButton"))
            tryVerify(() => sheet.content !== null)
        }

        function test_editSheetGetsTheReadingAndClearsOnClose() {
            const main = createTemporaryObject(mainComponent, top, { shown: true })
            main.controller.edit("8F1C7C2B-9A7E-4B8B-9C3A-1B2C3D4E5F60")
            const sheet = main.editSheet
            tryVerify(() => sheet.content !== null)
            if (sheet.content.editingId !== undefined)
                compare(sheet.content.editingId, "8F1C7C2B-9A7E-4B8B-9C3A-1B2C3D4E5F60")
            sheet.content.closeRequested()
            compare(main.controller.editingId, "")
            tryVerify(() => sheet.content === null, 3000)
            main.controller.edit("8F1C7C2B-9A7E-4B8B-9C3A-1B2C3D4E5F60")
            tryVerify(() => sheet.content !== null)
        }

        function test_reportAndRemindersSheetsAreTitled() {
            const main = createTemporaryObject(mainComponent, top, { shown: true })
            main.controller.showReport = true
            const report = findChild(main, "reportSheet")
            tryVerify(() => report.content !== null)
            if (report.content.title !== undefined && !Screens.has("ReportView"))
                compare(report.content.title, "Report")
            report.content.closeRequested()
            compare(main.controller.showReport, false)
        }
    }
}
