import QtQuick
import Tivanel.Ui

// What a screen shows when it has nothing to show: the dotted wave, a message and, when both a
// call to action and its action are given, a text button.
Item {
    id: empty

    property string message
    property string cta
    property var action: null

    readonly property bool showsButton: cta !== "" && typeof action === "function"

    // Through a local, so that the call is to a function and not to a property of unknown kind.
    function runAction() {
        const act = empty.action
        if (typeof act === "function")
            act()
    }

    implicitWidth: 300
    implicitHeight: column.implicitHeight + 48

    Column {
        id: column
        x: 24
        // Centred in a view taller than it asks for (a chart's place, for one).
        y: Math.max(24, (empty.height - height) / 2)
        width: empty.width - 48
        spacing: 16

        DottedCurve {
            Accessible.ignored: true
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(220, parent.width)
            height: 60
        }
        Label {
            objectName: "emptyStateMessage"
            width: parent.width
            text: empty.message
            font: Theme.fontLabel
            color: Theme.textSecondary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
        ButtonBase {
            objectName: "emptyStateButton"
            visible: empty.showsButton
            anchors.horizontalCenter: parent.horizontalCenter
            text: empty.cta
            implicitWidth: implicitContentWidth + 16
            implicitHeight: implicitContentHeight + 12
            focusRadius: 10
            opacity: down ? 0.6 : 1
            onClicked: empty.runAction()
            contentItem: Text {
                Accessible.ignored: true
                text: empty.cta
                font: Theme.fontLabel
                color: Theme.brandMint
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
}
