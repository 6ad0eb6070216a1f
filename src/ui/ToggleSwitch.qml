import QtQuick
import Tivanel.Ui

// An on/off switch with no visible title: a track in the brand mint when on, a white knob. It shows
// `checked` as bound and never flips it itself: a tap or Space emits tapped(), and the screen's
// action decides (and plays the selection tick). Like a chip it leaves Enter to the screen. Name it
// with Accessible.name; a screen reader hears it with whether it is on.
ChoiceBase {
    id: control

    signal tapped()

    implicitWidth: 51
    implicitHeight: 31
    focusRadius: height / 2 + 3
    enterActivates: false
    // Qt 6.4 reads a checkable button as a plain push button, without its state; a check box is
    // read with it.
    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: checked
    opacity: !enabled ? 0.4 : 1
    onClicked: control.tapped()

    Rectangle {
        objectName: "switchTrack"
        anchors.fill: parent
        radius: height / 2
        color: control.checked ? Theme.brandMint : Theme.controlFill
        Behavior on color {
            ColorAnimation { duration: 150 }
        }
    }

    Item {
        anchors.fill: parent
        Rectangle {
            objectName: "knob"
            width: control.height - 4
            height: width
            radius: width / 2
            y: 2
            x: control.checked ? control.width - width - 2 : 2
            color: Theme.knobFill
            border.width: 0.5
            border.color: Theme.withAlpha(Theme.shadow, 0.06)
            Behavior on x {
                NumberAnimation { duration: 150; easing.type: Easing.OutCubic }
            }
            SoftShadow {
                z: -1
                x: -extent
                y: -extent + 2
                width: parent.width + 2 * extent
                height: parent.height + 2 * extent
                radius: parent.radius
                blur: 6
                color: Theme.shadow
            }
        }
    }
}
