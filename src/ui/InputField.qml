import QtQuick
import QtQuick.Templates as T
import Tivanel.Ui

// The app's text field: body text on the raised card colour, the accent's mint cursor and
// selection, and the focus ring for keyboard focus. Name it with Accessible.name.
T.TextField {
    id: control

    implicitWidth: 200
    implicitHeight: contentHeight + topPadding + bottomPadding
    topPadding: 8
    bottomPadding: 8
    leftPadding: 12
    rightPadding: 12
    font: Theme.fontBody
    color: Theme.textPrimary
    selectionColor: Theme.withAlpha(Theme.brandMint, 0.4)
    selectedTextColor: Theme.textPrimary
    placeholderTextColor: Theme.textTertiary
    verticalAlignment: TextInput.AlignVCenter
    Accessible.role: Accessible.EditableText

    cursorDelegate: Rectangle {
        objectName: "cursor"
        width: 2
        color: Theme.brandMint
        visible: control.activeFocus && control.selectionStart === control.selectionEnd
        // Blinks while the field has focus, as a desktop cursor does.
        SequentialAnimation on opacity {
            running: control.activeFocus
            loops: Animation.Infinite
            PropertyAction { value: 1 }
            PauseAnimation { duration: 530 }
            PropertyAction { value: 0 }
            PauseAnimation { duration: 530 }
        }
    }

    // The template draws no placeholder: the hint while the field is empty.
    Text {
        objectName: "placeholder"
        x: control.leftPadding
        y: control.topPadding
        width: control.width - control.leftPadding - control.rightPadding
        height: control.height - control.topPadding - control.bottomPadding
        text: control.placeholderText
        font: control.font
        color: control.placeholderTextColor
        verticalAlignment: control.verticalAlignment
        elide: Text.ElideRight
        visible: control.text === "" && control.preeditText === "" && text !== ""
        Accessible.ignored: true
    }

    background: Rectangle {
        radius: 12
        color: Theme.cardRaisedFill
    }

    FocusRing {
        radius: 15
    }
}
