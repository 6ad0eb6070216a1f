import QtQuick
import QtQuick.Layouts
import Tivanel.Ui

// A titled on/off switch across a settings row. It never flips itself: a tap, Space or Enter asks
// for the other state (toggleRequested) and the switch shows `checked` as its owner sets it, so a
// switch that waits for an answer stays where it is until the answer comes. A screen reader hears
// it named by the title, with whether it is on.
ChoiceBase {
    id: control

    property string title
    signal toggleRequested(bool on)

    implicitWidth: layout.implicitWidth
    implicitHeight: Math.max(31, layout.implicitHeight)
    text: title
    // Qt 6.4 reads a checkable button as a plain push button, without its state; a check box is
    // read with it.
    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: checked
    focusRadius: 12
    onClicked: {
        App.hapticSelection()
        control.toggleRequested(!control.checked)
    }

    RowLayout {
        id: layout
        anchors.fill: parent
        spacing: 12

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

        Rectangle {
            objectName: "switchTrack"
            implicitWidth: 51
            implicitHeight: 31
            radius: height / 2
            color: control.checked ? Theme.brandMint : Theme.controlFill
            Behavior on color {
                ColorAnimation { duration: 150 }
            }

            Rectangle {
                width: 27
                height: 27
                radius: width / 2
                y: 2
                x: control.checked ? parent.width - width - 2 : 2
                color: Theme.knobFill
                Behavior on x {
                    NumberAnimation { duration: 150; easing.type: Easing.OutCubic }
                }
            }
        }
    }
}
