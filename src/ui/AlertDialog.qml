import QtQuick
import QtQuick.Controls.Basic as C
import QtQuick.Layouts
import QtQuick.Templates as T
import Tivanel.Ui

// A small modal question over a scrim: a title, a message and up to three actions side by side
// or stacked. Keys stay inside while it is open; Escape is the cancel action; focus goes back to
// what had it when the alert closes. Each action is a map {text, role}: role "cancel",
// "destructive" (danger colour) or "default" (emphasized). triggered(index) reports the choice,
// after which the alert closes.
C.Popup {
    id: alert

    property string title
    property string message
    property var actions: [{ text: qsTr("OK"), role: "default" }]
    signal triggered(int index)

    readonly property int cancelIndex: {
        for (let i = 0; i < actions.length; ++i) {
            if (actions[i].role === "cancel")
                return i
        }
        return -1
    }

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 64 : 270, 300)
    modal: true
    focus: true
    padding: 0
    closePolicy: C.Popup.CloseOnEscape
    // Focus goes back to what had it, ringed as before.
    property Item opener: null
    property bool openerRinged: false
    onAboutToShow: {
        const focused = alert.parent ? alert.parent.Window.activeFocusItem : null
        const control = focused as T.Control
        opener = focused
        openerRinged = control !== null && control.visualFocus
    }
    onClosed: {
        if (opener && opener.visible && opener.enabled)
            opener.forceActiveFocus(openerRinged ? Qt.TabFocusReason : Qt.OtherFocusReason)
        opener = null
        if (alert.pendingIndex >= 0)
            alert.triggered(alert.pendingIndex)
        else if (alert.cancelIndex >= 0)
            alert.triggered(alert.cancelIndex)
        alert.pendingIndex = -1
    }
    property int pendingIndex: -1

    function choose(index) {
        pendingIndex = index
        close()
    }

    T.Overlay.modal: Rectangle {
        color: Theme.scrim
    }

    background: Rectangle {
        radius: 14
        color: Theme.cardFill
        border.width: 1
        border.color: Theme.separatorLine
    }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 160 }
        NumberAnimation { property: "scale"; from: 1.08; to: 1; duration: 160; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 120 }
    }

    contentItem: ColumnLayout {
        spacing: 0
        Accessible.role: Accessible.AlertMessage
        Accessible.name: alert.title
        Accessible.description: alert.message

        ColumnLayout {
            Layout.fillWidth: true
            Layout.margins: 16
            spacing: 6
            // The alert's name and description say both texts.
            Text {
                objectName: "alertTitle"
                Accessible.ignored: true
                Layout.fillWidth: true
                text: alert.title
                font: Theme.fontNavTitle
                color: Theme.textPrimary
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
            }
            Text {
                objectName: "alertMessage"
                Accessible.ignored: true
                Layout.fillWidth: true
                visible: alert.message !== ""
                text: alert.message
                font: Theme.fontFootnote
                color: Theme.textSecondary
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: Theme.separatorLine
        }

        GridLayout {
            Layout.fillWidth: true
            // Two short actions sit side by side; three, or long ones, stack.
            columns: alert.actions.length === 2 ? 2 : 1
            rowSpacing: 0
            columnSpacing: 0
            Repeater {
                model: alert.actions
                delegate: TextButton {
                    required property var modelData
                    required property int index
                    objectName: "alertAction" + index
                    Layout.fillWidth: true
                    title: modelData.text
                    emphasized: modelData.role === "default"
                    destructive: modelData.role === "destructive"
                    focus: index === (alert.cancelIndex >= 0 ? alert.cancelIndex : 0)
                    onTapped: alert.choose(index)
                }
            }
        }
    }
}
