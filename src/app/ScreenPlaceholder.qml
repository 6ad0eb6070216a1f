import QtQuick
import Tivanel.Ui

// Stands in for a screen that is not built yet: its name as the title, and in a sheet a Done
// button that closes it.
Rectangle {
    id: placeholder

    property string title
    property bool inSheet: false
    property string actionTitle
    signal closeRequested()
    signal actionTriggered()

    color: Theme.appBackground

    Label {
        id: heading
        Accessible.role: Accessible.Heading
        x: 16
        y: placeholder.inSheet ? 56 : 32
        width: parent.width - 32
        text: placeholder.title
        font: Theme.fontDisplay
        color: Theme.textPrimary
        elide: Text.ElideRight
    }

    TextButton {
        visible: placeholder.inSheet
        objectName: "placeholderDone"
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: 4
        focus: placeholder.inSheet
        title: qsTr("Done")
        emphasized: true
        onTapped: placeholder.closeRequested()
    }

    PrimaryButton {
        visible: placeholder.actionTitle !== ""
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        anchors.bottomMargin: 20
        title: placeholder.actionTitle
        onTapped: placeholder.actionTriggered()
    }
}
