import QtQuick
import Tivanel.Ui
import Tivanel.App

// Shown instead of the app when the readings file cannot be opened: what happened, which file,
// and that it was left alone. A file refused as damaged is offered the newest automatic backup.
Rectangle {
    id: view

    property string title
    property string message
    property string path
    property string detail
    property StoreRecoveryModel recovery: null

    color: Theme.appBackground

    // The one thing to do here has the keys: Enter restores. Once the view is in the window.
    Timer {
        running: true
        interval: 0
        onTriggered: {
            if (restoreButton.visible)
                restoreButton.forceActiveFocus()
        }
    }

    // Centred while it fits; a long path in a low window scrolls instead of being cut off.
    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, column.height + 48)
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height

        Column {
            id: column
            y: Math.max(24, (view.height - height) / 2)
            x: 24
            width: view.width - 48
            spacing: 16

            SymbolIcon {
                name: "exclamationmark.shield"
                size: 44
                color: Theme.statusLow
            }
            Label {
                width: parent.width
                Accessible.role: Accessible.Heading
                text: view.title
                font: Theme.fontTitle
                color: Theme.textPrimary
                wrapMode: Text.WordWrap
            }
            Label {
                width: parent.width
                text: view.message
                font: Theme.fontBody
                color: Theme.textSecondary
                wrapMode: Text.Wrap
            }
            Rectangle {
                width: parent.width
                height: pathText.implicitHeight + 24
                radius: 12
                color: Theme.cardFill
                border.width: 1
                border.color: Theme.separatorLine

                TextEdit {
                    id: pathText
                    objectName: "storePath"
                    x: 12
                    y: 12
                    width: parent.width - 24
                    text: view.path
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.WrapAnywhere
                    font: Theme.fontFootnote
                    color: Theme.textPrimary
                }
            }
            Label {
                width: parent.width
                visible: view.detail !== ""
                text: view.detail
                font: Theme.fontFootnote
                color: Theme.textTertiary
                wrapMode: Text.Wrap
            }

            // The date makes the title long: the quieter button's face fits it on a narrow phone.
            SecondaryButton {
                id: restoreButton
                objectName: "restoreFromBackup"
                width: parent.width
                visible: view.recovery !== null && !view.recovery.recovered
                enabled: view.recovery !== null && !view.recovery.busy
                title: view.recovery ? (view.recovery.busy ? qsTr("Restoring…") : view.recovery.restoreTitle) : ""
                onTapped: view.recovery.restore()
            }
            Label {
                objectName: "recoveryStatus"
                width: parent.width
                visible: text !== ""
                text: view.recovery ? view.recovery.status : ""
                font: Theme.fontFootnote
                color: view.recovery && view.recovery.statusIsError ? Theme.danger : Theme.textPrimary
                wrapMode: Text.Wrap
                Accessible.role: Accessible.AlertMessage
            }
            PrimaryButton {
                id: continueButton
                objectName: "continueAfterRestore"
                width: parent.width
                visible: view.recovery !== null && view.recovery.recovered
                title: qsTr("Continue")
                onTapped: view.recovery.proceed()
                onVisibleChanged: if (visible) forceActiveFocus()
            }
        }
    }
}
