import QtQuick
import Tivanel.Ui
import Tivanel.App

// The tab bar: Home and History, a gap for the raised log button, Insights and Settings, on a
// translucent strip with a hairline along its top.
Item {
    id: bar

    property MainTabController controller
    signal logTapped()

    readonly property real barHeight: tabList.height + 10 + 8

    implicitHeight: barHeight

    Rectangle {
        anchors.fill: parent
        color: Theme.withAlpha(Theme.cardFill, Theme.dark ? 0.82 : 0.78)
    }
    Rectangle {
        width: parent.width
        height: 1
        color: Theme.separatorLine
    }

    // A tab: a page tab to a screen reader, with its selected state. The four tabs are one Tab stop,
    // the selected tab; Left and Right switch to the neighbouring tab and keep focus on it; a tap,
    // Space or Enter switches to the tab itself.
    component TabItem: ChoiceBase {
        id: slot
        required property int tab
        readonly property bool selected: bar.controller !== null && bar.controller.tab === tab
        objectName: "tab" + tab
        width: tabList.itemWidth
        height: implicitHeight
        implicitHeight: column.implicitHeight
        text: bar.controller ? bar.controller.tabTitle(tab) : ""
        checked: selected
        tabStop: selected
        Accessible.role: Accessible.PageTab
        Accessible.selectable: true
        Accessible.selected: selected
        focusRadius: 10
        onClicked: bar.controller.selectTab(tab)
        Keys.onLeftPressed: bar.switchByKey(tab - 1)
        Keys.onRightPressed: bar.switchByKey(tab + 1)

        Column {
            id: column
            width: parent.width
            spacing: 3

            SymbolIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: bar.controller ? bar.controller.tabSymbol(slot.tab) : ""
                size: 20
                height: 22
                color: slot.selected ? Theme.brandMint : Theme.textTertiary
            }
            Text {
                Accessible.ignored: true
                anchors.horizontalCenter: parent.horizontalCenter
                text: slot.text
                font: Theme.fontCaption2
                color: slot.selected ? Theme.brandMint : Theme.textTertiary
            }
        }
    }

    // Switches to a tab from the keyboard; focus stays on the tab bar, on the new tab, whatever
    // the new screen does while it loads.
    function switchByKey(tab) {
        if (!bar.controller || tab < MainTabController.Home || tab > MainTabController.Settings)
            return
        bar.focusTab(tab)
        bar.controller.selectTab(tab)
        refocus.tab = tab
        refocus.restart()
    }
    Timer {
        id: refocus
        property int tab
        interval: 0
        onTriggered: bar.focusTab(tab)
    }
    function focusTab(tab) {
        const item = tabList.children[tab] as Item
        if (item && bar.controller)
            item.forceActiveFocus(Qt.TabFocusReason)
    }

    // The four tabs alone, in reading order, so that a screen reader counts four: Home and History,
    // the gap for the log button, Insights and Settings.
    Item {
        id: tabList
        objectName: "tabList"
        x: 12
        y: 10
        width: parent.width - 24
        height: childrenRect.height
        readonly property real itemWidth: (width - 64) / 4
        Accessible.role: Accessible.PageTabList
        Accessible.name: qsTr("Tabs")

        TabItem { tab: MainTabController.Home; x: 0 }
        TabItem { tab: MainTabController.History; x: tabList.itemWidth }
        TabItem { tab: MainTabController.Insights; x: 2 * tabList.itemWidth + 64 }
        TabItem { tab: MainTabController.Settings; x: 3 * tabList.itemWidth + 64 }
    }

    // The log button sits in the gap between History and Insights; it comes after the tabs in the
    // Tab order and to a screen reader.
    Item {
        id: gap
        objectName: "logGap"
        x: tabList.x + 2 * tabList.itemWidth
        y: tabList.y
        width: 64
        height: 1

        // The log button: a gradient circle ringed in the background colour, raised above the bar.
        ButtonBase {
            id: logButton
            objectName: "logButton"
            width: 66
            height: 66
            x: (gap.width - width) / 2
            y: bar.barHeight / 2 - 20 - height / 2 - gap.y
            opacity: pressed ? 0.8 : 1
            text: qsTr("Log a reading")
            focusRadius: width / 2 + 3
            onClicked: bar.logTapped()

            SoftShadow {
                x: -extent + 4
                y: -extent + 4 + 6
                width: 58 + 2 * extent
                height: 58 + 2 * extent
                radius: 29
                blur: 14
                color: Theme.withAlpha(Theme.brandBlue, 0.45)
            }
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                antialiasing: true
                color: Theme.appBackground
            }
            GradientRect {
                x: 4
                y: 4
                width: 58
                height: 58
                radius: 29
                startColor: Theme.brandTeal
                endColor: Theme.brandBlue
            }
            SymbolIcon {
                anchors.centerIn: parent
                name: "plus"
                size: Theme.fontTitle.pixelSize
                color: Theme.onAccent
            }
        }
    }
}
