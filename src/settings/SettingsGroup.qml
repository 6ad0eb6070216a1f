import QtQuick
import QtQuick.Layouts
import Tivanel.Ui

// A titled group of settings rows: the caption, then 8 points below it the rows stacked on one
// card, clipped to the card's rounded shape (a pressed row's highlight stops at the corners). The
// rows draw their focus ring inside themselves, so the clip never cuts it.
ColumnLayout {
    id: group

    property string title
    default property alias rows: column.data

    spacing: 8

    CaptionLabel {
        Layout.fillWidth: true
        Layout.leftMargin: 4
        text: group.title
        Accessible.role: Accessible.Heading
    }

    Rectangle {
        objectName: "groupCard"
        Layout.fillWidth: true
        implicitHeight: column.implicitHeight
        radius: 20
        color: Theme.cardFill

        Column {
            id: column
            width: parent.width
        }

        RoundedClip {
            objectName: "groupClip"
            anchors.fill: parent
            radius: 20
            backdrop: Theme.appBackground
            outline: Theme.separatorLine
        }
    }
}
