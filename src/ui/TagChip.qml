import QtQuick
import Tivanel.Ui

// A selectable capsule: gradient with white text when selected, raised colour with an outline
// otherwise. Tapping ticks a selection, then emits tapped().
ButtonBase {
    id: control

    property string title
    property string systemImage
    property bool selected: false
    signal tapped()

    readonly property color foreground: selected ? Theme.onAccent : Theme.textSecondary

    implicitWidth: implicitContentWidth + 24
    implicitHeight: 32
    text: title
    focusRadius: height / 2 + 3
    enterActivates: false
    Accessible.checkable: true
    Accessible.checked: selected
    opacity: down ? 0.75 : 1
    onClicked: {
        App.hapticSelection()
        control.tapped()
    }

    background: Item {
        Rectangle {
            anchors.fill: parent
            visible: !control.selected
            radius: height / 2
            color: Theme.cardRaisedFill
            border.width: 1
            border.color: Theme.separatorLine
        }
        GradientRect {
            anchors.fill: parent
            visible: control.selected
            radius: height / 2
            startColor: Theme.brandTeal
            endColor: Theme.brandBlue
        }
    }

    contentItem: Item {
        implicitWidth: children[0].implicitWidth
        Row {
            anchors.centerIn: parent
            spacing: 5

            SymbolIcon {
                visible: control.systemImage !== ""
                anchors.verticalCenter: parent.verticalCenter
                name: control.systemImage
                size: 13
                color: control.foreground
            }
            Text {
                Accessible.ignored: true
                anchors.verticalCenter: parent.verticalCenter
                text: control.title
                font: Theme.fontSubhead
                color: control.foreground
            }
        }
    }
}
