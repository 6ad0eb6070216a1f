import QtQuick
import Tivanel.Ui

// A text-only action: "Cancel" and "Done" in a navigation bar, "Delete reading" under a form.
// `emphasized` is the bar's main action (semibold); `destructive` takes the danger colour.
ButtonBase {
    id: control

    property string title
    property bool emphasized: false
    property bool destructive: false
    signal tapped()

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: 44
    leftPadding: 4
    rightPadding: 4
    text: title
    focusRadius: 8
    opacity: !enabled ? 0.4 : (down ? 0.5 : 1)
    onClicked: control.tapped()

    contentItem: Text {
        Accessible.ignored: true
        text: control.title
        font: control.emphasized ? Theme.fontNavTitle : Theme.fontNavAction
        color: control.destructive ? Theme.danger : Theme.brandMint
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
