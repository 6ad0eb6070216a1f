import QtQuick
import Tivanel.Ui

// A labelled figure with a coloured dot in its top-trailing corner.
Rectangle {
    id: tile

    property string label
    property string value
    property color accent: Theme.brandMint

    implicitWidth: Math.max(column.implicitWidth + 2 * 16 + 16, 120)
    implicitHeight: Math.max(84, column.implicitHeight + 2 * 16)
    radius: 20
    color: Theme.cardFill
    border.width: 1
    border.color: Theme.separatorLine

    Column {
        id: column
        x: 16
        y: 16
        width: tile.width - 32
        spacing: 8

        CaptionLabel {
            width: parent.width - 16
            text: tile.label
            elide: Text.ElideRight
        }
        Text {
            width: parent.width
            text: tile.value
            font: Theme.fontTitle
            color: Theme.textPrimary
            elide: Text.ElideRight
        }
    }

    Rectangle {
        x: tile.width - 16 - width
        y: 16
        width: 8
        height: 8
        radius: 4
        color: tile.accent
    }
}
