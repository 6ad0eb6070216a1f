import QtQuick
import QtQuick.Templates as T
import Tivanel.Ui

// What every button of the app shares: reached with Tab, pressed with Space, Enter or Return (the
// template alone ignores Enter), named to a screen reader by its text unless told otherwise, and
// ringed while it has keyboard focus. Buttons with only a symbol set Accessible.name. The texts a
// button draws are in its name, so they stay out of the accessibility tree (Accessible.ignored).
T.AbstractButton {
    id: control

    // The corner radius of the focus ring; about the button's own.
    property alias focusRadius: ring.radius
    // The ring's distance outside the button's edge; negative draws it inside (rows of a clipped card).
    property alias focusGap: ring.gap
    // A toggle (a chip) answers Space alone and leaves Enter to the screen's main action, as a
    // check box does.
    property bool enterActivates: true

    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: text
    // A hidden button (an action a screen does not offer now) is no control to a screen reader.
    Accessible.ignored: !visible
    // A disabled button (on a page not shown, under a sheet) does nothing, whoever asks.
    Accessible.onPressAction: if (control.enabled) control.clicked()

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

    FocusRing {
        id: ring
    }
}
