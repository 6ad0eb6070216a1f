import QtQuick
import Tivanel.Ui
import Tivanel.App

// The main screen: the selected tab's screen under the tab bar, and the sheets opened from here.
// The start-up task runs the first time the screen is shown.
Item {
    id: main
    objectName: "mainTabView"

    property bool shown: false
    readonly property alias controller: tabs
    readonly property Item tabContent: content.item as Item
    readonly property alias quickLogSheet: quickLogSheet
    readonly property alias editSheet: editSheet
    readonly property alias reviewPrompt: reviewPrompt

    onShownChanged: {
        if (shown)
            tabs.runStartupTask()
        takeImport()
    }
    Component.onCompleted: if (shown) tabs.runStartupTask()

    MainTabController {
        id: tabs
        context: App
        onTabChanged: content.load()
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.appBackground
    }

    // Rebuilt on every tab change, so a screen's own state starts fresh each time.
    Loader {
        id: content
        objectName: "tabContent"
        anchors.fill: parent

        function load() {
            const screen = tabs.tabScreen(tabs.tab)
            if (Screens.has(screen))
                setSource(Screens.url(screen), tabs.tab === MainTabController.Settings ? { asTab: true } : {})
            else
                setSource(Screens.url("ScreenPlaceholder"), { title: tabs.tabTitle(tabs.tab) })
        }

        Component.onCompleted: load()
    }

    Connections {
        target: content.item
        ignoreUnknownSignals: true
        function onLogRequested() { tabs.openQuickLog() }
        function onEditRequested(readingId) { tabs.edit(readingId) }
        function onReportRequested() { tabs.showReport = true }
    }

    // What Settings asks of the main tabs: the reminders sheet, and the share sheet for the
    // all-data CSV or the app's link.
    property bool showReminders: false
    property bool showTargetRange: false
    Connections {
        target: content.item
        ignoreUnknownSignals: true
        function onRemindersRequested() { main.showReminders = true }
        function onTargetRangeRequested() { main.showTargetRange = true }
        function onShareFileRequested(path) { shareSheet.presentFile(path, "") }
        function onShareUrlRequested(link) { shareSheet.presentLink(link, qsTr("Share Tivanel")) }
        function onRestoreRequested(path) { main.restorePath = path }
    }
    // The backup the restore sheet shows; none while it is closed.
    property string restorePath

    // The import sheet: from Settings (it asks the desktop for a file), or with a file handed over
    // by a drop on the window or another launch; and the list of past imports.
    property bool showImport: false
    property bool showImports: false
    property string importPath
    Connections {
        target: content.item
        ignoreUnknownSignals: true
        function onImportRequested() {
            main.importPath = ""
            main.showImport = true
        }
        function onImportsRequested() { main.showImports = true }
    }
    Connections {
        target: App
        function onPendingImportChanged() { main.takeImport() }
    }
    // While the import sheet is open it takes the file itself.
    function takeImport() {
        if (!main.shown || main.showImport || App.pendingImport === "")
            return
        main.importPath = App.takePendingImport()
        main.showImport = true
    }
    DropArea {
        objectName: "importDropArea"
        anchors.fill: parent
        onEntered: (drag) => { drag.accepted = drag.hasUrls }
        onDropped: (drop) => {
            if (!drop.hasUrls)
                return
            drop.accept(Qt.CopyAction)
            App.requestImportUrl(drop.urls[0])
        }
    }

    // Focus on the screen's first control (the latest reading on Home, once there is one), or on the
    // tab bar when the screen has none: where a sheet's opener went away, and after onboarding.
    function focusScreen() {
        const screen = content.item as Item
        let first = screen ? screen.nextItemInFocusChain(true) : null
        if (!first || !first.visible)
            first = tabBar.nextItemInFocusChain(true)
        if (first)
            first.forceActiveFocus(Qt.TabFocusReason)
    }

    MainTabBar {
        id: tabBar
        objectName: "mainTabBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        controller: tabs
        onLogTapped: tabs.openQuickLog()
    }

    SheetHost {
        id: quickLogSheet
        objectName: "quickLogSheet"
        anchors.fill: parent
        covers: [content, tabBar]
        onOpenerGone: main.focusScreen()
        screen: "QuickLogSheet"
        placeholderTitle: qsTr("New reading")
        open: tabs.showQuickLog
        onDismissed: tabs.showQuickLog = false
    }

    SheetHost {
        id: editSheet
        objectName: "editSheet"
        anchors.fill: parent
        covers: [content, tabBar]
        onOpenerGone: main.focusScreen()
        screen: "QuickLogSheet"
        placeholderTitle: qsTr("Edit reading")
        properties: ({ editingId: tabs.editingId })
        open: tabs.editingId !== ""
        onDismissed: tabs.editingId = ""
    }

    SheetHost {
        objectName: "reportSheet"
        anchors.fill: parent
        covers: [content, tabBar]
        onOpenerGone: main.focusScreen()
        screen: "ReportView"
        placeholderTitle: qsTr("Report")
        open: tabs.showReport
        onDismissed: tabs.showReport = false
    }

    SheetHost {
        objectName: "remindersSheet"
        anchors.fill: parent
        covers: [content, tabBar]
        onOpenerGone: main.focusScreen()
        screen: "RemindersView"
        placeholderTitle: qsTr("Reminders")
        open: tabs.showRemindersDemo || main.showReminders
        onDismissed: {
            tabs.showRemindersDemo = false
            main.showReminders = false
        }
    }

    SheetHost {
        objectName: "targetRangeSheet"
        anchors.fill: parent
        covers: [content, tabBar]
        screen: "TargetRangeSheet"
        placeholderTitle: qsTr("Target range")
        open: main.showTargetRange
        onDismissed: main.showTargetRange = false
    }

    SheetHost {
        objectName: "restoreSheet"
        anchors.fill: parent
        covers: [content, tabBar]
        onOpenerGone: main.focusScreen()
        screen: "RestoreSheet"
        placeholderTitle: qsTr("Restore")
        properties: ({ path: main.restorePath })
        open: main.restorePath !== ""
        onDismissed: main.restorePath = ""
    }

    SheetHost {
        id: importSheet
        objectName: "importSheet"
        anchors.fill: parent
        covers: [content, tabBar]
        onOpenerGone: main.focusScreen()
        screen: "ImportSheet"
        placeholderTitle: qsTr("Import readings")
        properties: ({ path: main.importPath, chooseFile: main.importPath === "" })
        open: main.showImport
        onDismissed: main.showImport = false
    }

    SheetHost {
        objectName: "importsSheet"
        anchors.fill: parent
        covers: [content, tabBar]
        onOpenerGone: main.focusScreen()
        screen: "ImportsSheet"
        placeholderTitle: qsTr("Imports")
        open: main.showImports
        onDismissed: main.showImports = false
    }

    ShareSheet {
        id: shareSheet
        objectName: "shareSheet"
        anchors.fill: parent
        covers: [content, tabBar]
    }

    // The review request's prompt: over the main tabs once the sheet that asked for it has closed,
    // and only while the window is the active one, as the request says.
    property bool reviewPending: false
    Connections {
        target: App
        function onReviewPromptRequested() {
            main.reviewPending = true
            main.showReviewIfDue()
        }
    }
    // A sheet closed before its first frame never turns visible: its open flag counts too.
    Connections {
        target: quickLogSheet
        function onVisibleChanged() { main.showReviewIfDue() }
        function onOpenChanged() { main.showReviewIfDue() }
    }
    function showReviewIfDue() {
        if (!reviewPending || quickLogSheet.open || quickLogSheet.visible || editSheet.open || editSheet.visible)
            return
        reviewPending = false
        if (main.Window.active)
            reviewPrompt.open()
    }

    AlertDialog {
        id: reviewPrompt
        objectName: "reviewPrompt"
        title: qsTr("Enjoying Tivanel?")
        message: ""
        actions: [{ text: qsTr("Rate in Software"), role: "default" }, { text: qsTr("Not now"), role: "cancel" }]
        onTriggered: (index) => {
            if (index === 0)
                App.openStorePage()
        }
    }
}
