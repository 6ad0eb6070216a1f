import QtQuick
import Tivanel.Ui

// The base of the controls a screen reader must hear as what they are, with their state: a page
// tab and whether it is selected, a radio button and whether it is chosen, a toggle and whether it
// is on. Qt Quick Controls' buttons put a push button's role over any role given to them, so these
// build on a plain item instead, with what ButtonBase gives the other buttons: pressed with a tap,
// Space or (unless `enterActivates` is off) Enter, or a screen reader's press action; named by
// `text`; focused by a tap as well, and ringed only while it has focus that did not come from one.
Item {
    id: control

    property string text
    // Chosen, selected or on: the screen's state, shown and reported, never flipped here.
    property bool checked: false
    property bool enterActivates: true
    // Whether Tab stops here: a group that is one Tab stop (tabs, segments) sets it on the chosen one.
    property bool tabStop: true
    property alias focusRadius: ring.radius
    readonly property bool down: pointer.pressed
    readonly property bool hovered: pointer.containsMouse
    // Focus came from a tap or a click: no ring.
    property bool pointerFocus: false
    signal clicked()

    activeFocusOnTab: tabStop
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.focusable: true
    Accessible.ignored: !visible
    Accessible.onPressAction: if (control.enabled) control.clicked()
    Accessible.onToggleAction: if (control.enabled) control.clicked()

    // Qt keeps an item in the Tab chain while it has focus; it leaves once focus does.
    onActiveFocusChanged: {
        if (activeFocus)
            return
        pointerFocus = false
        if (activeFocusOnTab !== tabStop)
            activeFocusOnTab = Qt.binding(() => control.tabStop)
    }

    Keys.onSpacePressed: (event) => {
        if (!event.isAutoRepeat)
            control.clicked()
    }
    Keys.onReturnPressed: (event) => control.activateByKey(event)
    Keys.onEnterPressed: (event) => control.activateByKey(event)

    function activateByKey(event) {
        if (!control.enterActivates) {
            event.accepted = false
            return
        }
        if (!event.isAutoRepeat)
            control.clicked()
    }

    MouseArea {
        id: pointer
        anchors.fill: parent
        hoverEnabled: true
        onPressed: {
            if (control.activeFocus)
                return
            control.pointerFocus = true
            control.forceActiveFocus(Qt.MouseFocusReason)
        }
        onClicked: control.clicked()
    }

    FocusRing {
        id: ring
        visible: control.activeFocus && !control.pointerFocus
    }
}
