import QtQuick
import Tivanel.Ui

// The main action of a screen: white title (and optional symbol) on the brand gradient, with a
// soft blue shadow. Tapping ticks a light impact, then emits tapped().
ButtonBase {
    id: control

    property string title
    property string systemImage
    signal tapped()

    implicitWidth: Math.max(160, implicitContentWidth + 40)
    implicitHeight: 54
    text: title
    focusRadius: 19
    opacity: down ? 0.75 : 1
    onClicked: {
        App.hapticLightImpact()
        control.tapped()
    }

    background: Item {
        SoftShadow {
            x: -extent
            y: -extent + 6
            width: parent.width + 2 * extent
            height: parent.height + 2 * extent
            radius: 16
            blur: 16
            color: Theme.withAlpha(Theme.brandBlue, 0.35)
        }
        GradientRect {
            anchors.fill: parent
            radius: 16
            startColor: Theme.brandTeal
            endColor: Theme.brandBlue
        }
    }

    // No ids inside: the content item is built late, and an id would build it at once.
    contentItem: Item {
        implicitWidth: children[0].implicitWidth
        Row {
            anchors.centerIn: parent
            spacing: 8

            SymbolIcon {
                visible: control.systemImage !== ""
                anchors.verticalCenter: parent.verticalCenter
                name: control.systemImage
                size: 20
                color: Theme.onAccent
            }
            Text {
                Accessible.ignored: true
                anchors.verticalCenter: parent.verticalCenter
                text: control.title
                font: Theme.fontHeadline
                color: Theme.onAccent
            }
        }
    }
}
