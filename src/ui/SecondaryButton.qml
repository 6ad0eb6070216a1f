import QtQuick
import Tivanel.Ui

// A quieter action: the title on the raised card colour with a hairline outline.
ButtonBase {
    id: control

    property string title
    signal tapped()

    implicitWidth: Math.max(120, implicitContentWidth + 32)
    implicitHeight: 44
    text: title
    focusRadius: 19
    opacity: down ? 0.75 : 1
    onClicked: {
        App.hapticLightImpact()
        control.tapped()
    }

    background: Rectangle {
        radius: 16
        color: Theme.cardRaisedFill
        border.width: 1
        border.color: Theme.separatorLine
    }

    contentItem: Text {
        Accessible.ignored: true
        text: control.title
        font: Theme.fontLabel
        color: Theme.textPrimary
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
