import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tivanel.Ui
import Tivanel.Reminders

// The reminders sheet: the reminders with their switches, or an invitation to add the first; the
// add button; the editor sliding up over the list for a new or a tapped reminder; and the
// "Notifications are off" alert when the permission is refused. closeRequested() asks the host
// to close the sheet ("Done", or Escape while no editor is open).
Item {
    id: view

    readonly property alias model: reminders
    readonly property Item editorSheet: editorLoader.item as Item
    readonly property alias deniedAlertDialog: alertDialog
    signal closeRequested()

    implicitWidth: 390
    implicitHeight: 832
    focus: true

    RemindersModel {
        id: reminders
        context: App
        onDeniedAlertChanged: if (reminders.deniedAlert) alertDialog.open()
        onEditorChanged: view.editorOpenedOrClosed()
    }

    SheetFrame {
        id: frame
        objectName: "remindersFrame"
        anchors.fill: parent
        focus: true
        // Out of the Tab chain while the editor is over it.
        enabled: reminders.editor === null
        title: qsTr("Reminders")
        leadingAction: qsTr("Done")
        spacing: 16
        onLeadingTriggered: view.closeRequested()

        EmptyStateView {
            objectName: "remindersEmpty"
            Layout.fillWidth: true
            Layout.topMargin: 32
            visible: reminders.isEmpty
            message: qsTr("Add a reminder and Tivanel will nudge you to check at the right times.")
            cta: qsTr("Add reminder")
            action: () => reminders.add()
        }

        Repeater {
            model: reminders
            delegate: ReminderRow {
                required property string reminderId
                required timeText
                required label
                required daysText
                required isEnabled
                required accessibleName
                objectName: "reminderRow"
                Layout.fillWidth: true
                onTapped: reminders.edit(reminderId)
                onToggleRequested: reminders.toggle(reminderId)
            }
        }

        ButtonBase {
            id: addButton
            objectName: "addReminderButton"
            Layout.fillWidth: true
            visible: !reminders.isEmpty
            text: qsTr("Add reminder")
            implicitHeight: addRow.implicitHeight + 32
            focusRadius: 23
            opacity: down ? 0.6 : 1
            onClicked: reminders.add()

            background: Rectangle {
                radius: 20
                color: Theme.cardFill
                border.width: 1
                border.color: Theme.separatorLine
            }
            RowLayout {
                id: addRow
                anchors.fill: parent
                anchors.margins: 16
                spacing: 10
                SymbolIcon {
                    name: "plus.circle.fill"
                    size: 22
                    color: Theme.brandMint
                }
                Text {
                    Accessible.ignored: true
                    Layout.fillWidth: true
                    text: qsTr("Add reminder")
                    font: Theme.fontLabel
                    color: Theme.textPrimary
                }
            }
        }
    }

    // The editor, built for each reminder opened and gone when it closes.
    property real editorShown: reminders.editor !== null ? 1 : 0
    Behavior on editorShown {
        enabled: reminders.editor !== null
        NumberAnimation { duration: 280; easing.type: Easing.OutCubic }
    }

    Loader {
        id: editorLoader
        objectName: "editorLoader"
        width: view.width
        height: view.height
        y: (1 - view.editorShown) * view.height
        z: 2
        active: reminders.editor !== null
        focus: active
        sourceComponent: Component {
            ReminderEditor {
                editor: reminders.editor
            }
        }
    }

    // What had focus when the editor opened, and whether it showed the ring, so that it gets both
    // back when the editor closes (unless it went with a deleted row).
    property Item opener: null
    property bool openerRinged: false
    function editorOpenedOrClosed() {
        if (reminders.editor !== null) {
            const focused = view.Window.activeFocusItem
            const control = focused as T.Control
            view.opener = focused
            view.openerRinged = control !== null && control.visualFocus
            Qt.callLater(view.focusEditor)
            return
        }
        Qt.callLater(view.restoreFocus)
    }
    function focusEditor() {
        if (view.editorSheet)
            view.editorSheet.forceActiveFocus()
    }
    function restoreFocus() {
        const item = view.opener
        view.opener = null
        const reason = view.openerRinged ? Qt.TabFocusReason : Qt.OtherFocusReason
        if (item && item.visible && item.enabled)
            item.forceActiveFocus(reason)
        else if (reminders.isEmpty)
            frame.forceActiveFocus(reason)
        else
            addButton.forceActiveFocus(reason)
    }

    AlertDialog {
        id: alertDialog
        objectName: "deniedAlert"
        title: qsTr("Notifications are off")
        message: qsTr("Enable notifications for Tivanel in your system settings so reminders can reach you.")
        actions: [{ text: qsTr("Open Settings"), role: "default" }, { text: qsTr("Cancel"), role: "cancel" }]
        onTriggered: (index) => reminders.answerAlert(index === 0)
    }
}
