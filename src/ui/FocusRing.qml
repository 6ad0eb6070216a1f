import QtQuick
import QtQuick.Templates as T
import Tivanel.Ui

// The keyboard focus ring: an outline just outside its control, drawn only while the control has
// focus from the keyboard (Tab, Backtab or a shortcut), never after a click or a tap. Declare it
// inside the control (a button, a slider, a text field); set `radius` near the control's corners.
Rectangle {
    id: ring

    // The control whose focus it shows: by default the item it is declared in. Text fields are no
    // controls and say how they got focus in their own way.
    property T.Control control: parent as T.Control
    property T.TextField field: parent as T.TextField
    // Space between the control's edge and the ring.
    property real gap: 3

    objectName: "focusRing"
    anchors.fill: parent
    anchors.margins: -gap
    radius: 8
    color: "transparent"
    border.width: 2
    border.color: Theme.focusRing
    visible: (control !== null && control.visualFocus)
             || (field !== null && field.activeFocus
                 && (field.focusReason === Qt.TabFocusReason || field.focusReason === Qt.BacktabFocusReason
                     || field.focusReason === Qt.ShortcutFocusReason))
    z: 100
}
