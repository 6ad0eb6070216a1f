import QtQuick
import Tivanel.Ui
import Tivanel.App

// The tab bar: Home and History, a gap for the raised log button, Insights and Settings, on a
// translucent strip with a hairline along its top.
Item {
    id: bar

    property MainTabController controller
    signal logTapped()

    readonly property real barHeight: items.implicitHeight + 10 + 8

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

    // A tab item is a real button: reached with Tab, chosen with Enter or Space, named by its title.
    component TabItem: ButtonBase {
        id: slot
        required property int tab
        readonly property bool selected: bar.controller !== null && bar.controller.tab === tab
        objectName: "tab" + tab
        width: items.itemWidth
        implicitHeight: implicitContentHeight
        height: implicitHeight
        text: bar.controller ? bar.controller.tabTitle(tab) : ""
        Accessible.role: Accessible.PageTab
        Accessible.checkable: true
        Accessible.checked: selected
        focusRadius: 10
        onClicked: bar.controller.selectTab(tab)

        contentItem: Column {
            spacing: 3

            SymbolIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: bar.controller ? bar.controller.tabSymbol(slot.tab) : ""
                size: 20
                height: 22
                color: slot.selected ? Theme.brandMint : Theme.textTertiary
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: slot.text
                font: Theme.fontCaption2
                color: slot.selected ? Theme.brandMint : Theme.textTertiary
            }
        }
    }

    // In reading order, which is also the Tab order: the log button sits in the gap between
    // History and Insights.
    Row {
        id: items
        x: 12
        y: 10
        width: parent.width - 24
        readonly property real itemWidth: (width - 64) / 4

        TabItem { tab: MainTabController.Home }
        TabItem { tab: MainTabController.History }
        Item {
            id: gap
            objectName: "logGap"
            width: 64
            // A row skips items of no height: one point keeps the gap in its place.
            height: 1

            // The log button: a gradient circle ringed in the background colour, raised above the bar.
            ButtonBase {
                id: logButton
                objectName: "logButton"
                width: 66
                height: 66
                x: (gap.width - width) / 2
                y: bar.barHeight / 2 - 20 - height / 2 - items.y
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
        TabItem { tab: MainTabController.Insights }
        TabItem { tab: MainTabController.Settings }
    }
}
