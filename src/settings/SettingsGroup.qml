import QtQuick
import QtQuick.Layouts
import Tivanel.Ui

// A titled group of settings rows: the caption, then 8 points below it the rows stacked on one
// card. The card is not clipped: rows draw nothing into its corners, and a clip would cut the
// keyboard focus ring of the first and last row.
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
        Layout.fillWidth: true
        implicitHeight: column.implicitHeight
        radius: 20
        color: Theme.cardFill
        border.width: 1
        border.color: Theme.separatorLine

        Column {
            id: column
            width: parent.width
        }
    }
}
