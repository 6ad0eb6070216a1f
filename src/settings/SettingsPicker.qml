import QtQuick
import QtQuick.Controls.Basic as C
import QtQuick.Layouts
import Tivanel.Ui

// A settings row whose whole width opens a small menu of choices: the title, the current choice
// and an up-down chevron. Space, Enter or a tap opens the menu; Up and Down move through it, Enter
// or Space chooses, Escape closes it and focus returns to the row. Choosing emits activated().
ButtonBase {
    id: control

    property string symbol
    property string title
    property var labels: []
    property int currentIndex: 0
    property bool divider: true
    // The objectName of each choice is this prefix followed by its label.
    property string choiceNamePrefix: "choice"
    readonly property alias menu: menu
    signal activated(int index)

    width: parent ? parent.width : implicitWidth
    implicitWidth: implicitContentWidth + 32
    implicitHeight: implicitContentHeight + 24
    leftPadding: 16
    rightPadding: 16
    topPadding: 12
    bottomPadding: 12
    text: title
    Accessible.role: Accessible.ComboBox
    Accessible.description: labels[currentIndex] ?? ""
    focusRadius: 12
    focusGap: -3
    onClicked: {
        App.hapticSelection()
        menu.byKeys = control.visualFocus
        menu.open()
    }

    background: Item {
        Rectangle {
            objectName: "pressedHighlight"
            anchors.fill: parent
            color: Theme.controlFill
            visible: control.down || menu.visible
        }
        Rectangle {
            visible: control.divider
            x: 44
            width: parent.width - 44
            height: 1
            anchors.bottom: parent.bottom
            color: Theme.separatorLine
        }
    }

    contentItem: RowLayout {
        spacing: 16

        SymbolIcon {
            Layout.preferredWidth: 24
            name: control.symbol
            size: 20
            color: Theme.brandMint
        }
        Text {
            Accessible.ignored: true
            Layout.fillWidth: true
            text: control.title
            font: Theme.fontBody
            color: Theme.textPrimary
            wrapMode: Text.WordWrap
            // A word wider than the room left is drawn smaller rather than cut.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
        }
        Text {
            Accessible.ignored: true
            objectName: "pickerValue"
            // At most half the row, so that the title keeps room; a longer value wraps.
            Layout.maximumWidth: control.availableWidth / 2 - 36
            text: control.labels[control.currentIndex] ?? ""
            font: Theme.fontBody
            color: Theme.brandMint
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignRight
        }
        SymbolIcon {
            name: "chevron.down"
            size: 14
            color: Theme.brandMint
        }
    }

    C.Popup {
        id: menu
        objectName: "pickerMenu"
        x: control.width - width - 8
        y: control.height - 4
        width: 200
        padding: 6
        modal: false
        focus: true
        closePolicy: C.Popup.CloseOnEscape | C.Popup.CloseOnPressOutside
        // Opened from the keyboard: the focus ring follows into the menu and back out of it.
        property bool byKeys: false
        onOpened: {
            const item = choices.itemAt(control.currentIndex)
            if (item)
                item.forceActiveFocus(byKeys ? Qt.TabFocusReason : Qt.OtherFocusReason)
        }
        onClosed: control.forceActiveFocus(byKeys ? Qt.TabFocusReason : Qt.OtherFocusReason)

        background: Rectangle {
            radius: 12
            color: Theme.cardRaisedFill
            border.width: 1
            border.color: Theme.separatorLine
        }

        Column {
            Repeater {
                id: choices
                model: control.labels
                delegate: ButtonBase {
                    id: choice
                    required property int index
                    required property string modelData
                    readonly property bool chosen: index === control.currentIndex
                    objectName: control.choiceNamePrefix + modelData
                    width: 188
                    implicitHeight: 40
                    leftPadding: 12
                    rightPadding: 12
                    text: modelData
                    Accessible.role: Accessible.MenuItem
                    Accessible.checkable: true
                    Accessible.checked: chosen
                    focusRadius: 8
                    Keys.onUpPressed: choice.focusNeighbour(-1)
                    Keys.onDownPressed: choice.focusNeighbour(1)
                    onClicked: {
                        control.activated(index)
                        menu.close()
                    }

                    function focusNeighbour(offset) {
                        const item = choices.itemAt(index + offset)
                        if (item)
                            item.forceActiveFocus(Qt.TabFocusReason)
                    }

                    background: Rectangle {
                        radius: 8
                        color: choice.down ? Theme.controlFill : "transparent"
                    }
                    contentItem: RowLayout {
                        spacing: 8
                        SymbolIcon {
                            Layout.preferredWidth: 16
                            name: "checkmark"
                            size: 14
                            color: Theme.brandMint
                            opacity: choice.chosen ? 1 : 0
                        }
                        Text {
                            Accessible.ignored: true
                            Layout.fillWidth: true
                            text: choice.modelData
                            font: Theme.fontBody
                            color: Theme.textPrimary
                        }
                    }
                }
            }
        }
    }
}
