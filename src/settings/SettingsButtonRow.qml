import QtQuick
import QtQuick.Layouts
import Tivanel.Ui

// A settings row that is one button from edge to edge: symbol, title, an optional detail text
// (the reminders' summary) and a chevron. Destructive rows show symbol and title in the danger
// colour. A tap ticks a light impact, then emits tapped().
ButtonBase {
    id: control

    property string symbol
    property string title
    property string detail
    property bool destructive: false
    property bool divider: true
    signal tapped()

    width: parent ? parent.width : implicitWidth
    implicitWidth: implicitContentWidth + 32
    implicitHeight: implicitContentHeight + 24
    leftPadding: 16
    rightPadding: 16
    topPadding: 12
    bottomPadding: 12
    text: title
    Accessible.description: detail
    focusRadius: 12
    focusGap: -3
    onClicked: {
        App.hapticLightImpact()
        control.tapped()
    }

    background: Item {
        Rectangle {
            objectName: "pressedHighlight"
            anchors.fill: parent
            color: Theme.controlFill
            visible: control.down
        }
        Rectangle {
            visible: control.divider
            x: 44
            width: parent.width - 44
            height: 1
            anchors.bottom: parent.bottom
            color: Theme.separatorLine
        }
    }

    contentItem: RowLayout {
        spacing: 16

        SymbolIcon {
            Layout.preferredWidth: 24
            name: control.symbol
            size: 20
            color: control.destructive ? Theme.danger : Theme.brandMint
        }
        Text {
            Accessible.ignored: true
            Layout.fillWidth: true
            text: control.title
            font: Theme.fontBody
            color: control.destructive ? Theme.danger : Theme.textPrimary
            wrapMode: Text.WordWrap
            // A word wider than the room left is drawn smaller rather than cut.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
        }
        Text {
            Accessible.ignored: true
            visible: control.detail !== ""
            // At most half the row, so that the title keeps room; a longer detail wraps.
            Layout.maximumWidth: control.availableWidth / 2 - 24
            text: control.detail
            font: Theme.fontSubhead
            color: Theme.textSecondary
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignRight
        }
        RowChevron {}
    }
}
