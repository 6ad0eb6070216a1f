import QtQuick
import Tivanel.Ui

// A round button that shows only a symbol (the minus and plus beside a slider, a month arrow).
// It has no text, so `label` names it to a screen reader. With `repeats`, holding it repeats its
// action, faster the longer it is held.
ButtonBase {
    id: control

    property string symbol
    property string label
    property bool repeats: false
    property real symbolSize: Theme.fontHeadline.pixelSize
    signal tapped()

    implicitWidth: 44
    implicitHeight: 44
    text: label
    focusRadius: width / 2 + 3
    opacity: !enabled ? 0.35 : (down ? 0.6 : 1)

    autoRepeat: repeats
    autoRepeatDelay: 400
    autoRepeatInterval: 120
    // Each repeat comes a little sooner, down to 30 ms; a new press starts slow again.
    // (Repeats emit pressed() again, but never change `pressed`.)
    onPressedChanged: if (pressed) autoRepeatInterval = 120
    onClicked: {
        if (pressed && repeats)
            autoRepeatInterval = Math.max(30, autoRepeatInterval * 0.85)
        control.tapped()
    }

    background: Rectangle {
        radius: width / 2
        color: Theme.cardRaisedFill
    }
    contentItem: SymbolIcon {
        name: control.symbol
        size: control.symbolSize
        color: Theme.brandMint
    }
}
