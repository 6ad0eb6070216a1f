import QtQuick
import QtQuick.Templates as T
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

    Row {
        id: items
        x: 12
        y: 10
        width: parent.width - 24
        readonly property real itemWidth: (width - 64) / 4

        Repeater {
            model: [0, 1, -1, 2, 3]
            // A tab item is a real button: reached with Tab, chosen with Enter or Space, named by its
            // title. The gap under the log button takes no focus and is hidden from screen readers.
            delegate: T.AbstractButton {
                id: slot
                required property int modelData
                readonly property bool isTab: modelData >= 0
                readonly property bool selected: bar.controller && bar.controller.tab === modelData
                objectName: modelData >= 0 ? "tab" + modelData : "logGap"
                width: modelData >= 0 ? items.itemWidth : 64
                implicitHeight: implicitContentHeight
                height: implicitHeight
                enabled: isTab
                focusPolicy: isTab ? Qt.StrongFocus : Qt.NoFocus
                text: bar.controller && isTab ? bar.controller.tabTitle(modelData) : ""
                Accessible.role: Accessible.PageTab
                Accessible.name: text
                Accessible.ignored: !isTab
                Accessible.checkable: true
                Accessible.checked: selected
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                // A screen reader's activation: Qt 6.4's buttons do nothing on it by themselves.
                Accessible.onPressAction: clicked()
                onClicked: bar.controller.selectTab(modelData)

                contentItem: Column {
                    visible: slot.isTab
                    spacing: 3

                    SymbolIcon {
                        anchors.horizontalCenter: parent.horizontalCenter
                        name: bar.controller ? bar.controller.tabSymbol(slot.modelData) : ""
                        // The icon font draws its artwork on 20 of a glyph's 24 units: a 24-pixel
                        // glyph is a 20-point symbol.
                        size: 24
                        height: 24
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
        }
    }

    // The log button: a gradient circle ringed in the background colour, raised above the bar.
    T.AbstractButton {
        id: logButton
        objectName: "logButton"
        width: 66
        height: 66
        x: (bar.width - width) / 2
        y: bar.barHeight / 2 - 20 - height / 2
        opacity: pressed ? 0.8 : 1
        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Log a reading")
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        Accessible.onPressAction: clicked()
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
            // The icon font draws its glyphs smaller in their box than text of the same size.
            size: 30
            color: "white"
        }
    }
}
