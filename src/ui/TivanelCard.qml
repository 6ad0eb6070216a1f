import QtQuick
import Tivanel.Ui
import QtQuick.Layouts

// The card container: its content 20 points in, on the card colour with a hairline outline and
// rounded corners, clipped to the card (content inset by the padding never meets the corners, so
// the rectangular clip is the rounded one). The content is laid out in a column; give it
// Layout.fillWidth to stretch.
Rectangle {
    id: card

    default property alias content: column.data
    property real padding: 20

    implicitWidth: column.implicitWidth + 2 * padding
    implicitHeight: column.implicitHeight + 2 * padding
    radius: 20
    color: Theme.cardFill
    border.width: 1
    border.color: Theme.separatorLine
    clip: true

    // A card that takes focus (one that reads out what it shows) is ringed inside its edge, which
    // the clip would cut.
    FocusRing {
        gap: -2
        radius: 18
        visible: card.activeFocus
    }

    ColumnLayout {
        id: column
        x: card.padding
        y: card.padding
        width: card.width - 2 * card.padding
        spacing: 0
    }
}
