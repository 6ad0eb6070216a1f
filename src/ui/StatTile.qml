import QtQuick
import Tivanel.Ui

// A labelled figure with a coloured dot in its top-trailing corner. On a narrow tile the label
// wraps to a second line rather than losing its end.
Rectangle {
    id: tile

    property string label
    property string value
    property color accent: Theme.brandMint

    // From the texts' own widths, never from the column's: the column follows the tile's width,
    // and a size that grows with itself never settles.
    implicitWidth: Math.max(Math.max(caption.implicitWidth + 16, figure.implicitWidth) + 2 * 16, 120)
    implicitHeight: Math.max(84, column.implicitHeight + 2 * 16)
    radius: 20
    color: Theme.cardFill
    border.width: 1
    border.color: Theme.separatorLine
    Accessible.role: Accessible.StaticText
    Accessible.name: label + ", " + value
    Accessible.ignored: !visible

    Column {
        id: column
        x: 16
        y: 16
        width: tile.width - 32
        spacing: 8

        // Both texts are in the tile's name.
        CaptionLabel {
            id: caption
            Accessible.ignored: true
            // Clear of the dot.
            width: parent.width - 16
            text: tile.label
            wrapMode: Text.WordWrap
            maximumLineCount: 3
            // A word longer than the tile is wide is drawn smaller rather than cut.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 9
            elide: Text.ElideRight
        }
        Text {
            id: figure
            objectName: "tileValue"
            Accessible.ignored: true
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
