import QtQuick
import QtQuick.Dialogs
import QtQuick.Layouts
import Tivanel.Ui
import Tivanel.Settings

// Under the Data group: what the last "Back up…" did, when the newest automatic backup was made,
// and that those sit on the same disk. It holds the backup rows' model and the file dialogs they
// fall back on where no desktop portal answers.
ColumnLayout {
    id: caption

    readonly property alias model: backups
    readonly property bool available: backups.available
    readonly property string backUpDetail: backups.backUpDetail
    signal restoreRequested(string path)

    spacing: 4

    BackupModel {
        id: backups
        context: App
        window: caption.Window.window
        onRestoreRequested: (path) => caption.restoreRequested(path)
        onSaveDialogRequested: (name) => {
            saveDialog.currentFolder = backups.suggestedFolder()
            saveDialog.selectedFile = backups.suggestedFolder() + "/" + name
            saveDialog.open()
        }
        onOpenDialogRequested: {
            openDialog.currentFolder = backups.suggestedFolder()
            openDialog.open()
        }
    }

    FileDialog {
        id: saveDialog
        objectName: "backupSaveDialog"
        title: qsTr("Back up")
        fileMode: FileDialog.SaveFile
        nameFilters: [qsTr("Tivanel backups (*.tivanel)")]
        onAccepted: backups.backUpTo(selectedFile)
        onRejected: backups.backUpTo("")
    }

    FileDialog {
        id: openDialog
        objectName: "restoreOpenDialog"
        title: qsTr("Restore a backup")
        fileMode: FileDialog.OpenFile
        nameFilters: [qsTr("Tivanel backups (*.tivanel)"), qsTr("All files (*)")]
        onAccepted: backups.restoreFrom(selectedFile)
        onRejected: backups.restoreFrom("")
    }

    Label {
        objectName: "backupStatus"
        Layout.fillWidth: true
        Layout.leftMargin: 4
        Layout.rightMargin: 4
        visible: text !== ""
        text: backups.status
        font: Theme.fontFootnote
        color: backups.statusIsError ? Theme.danger : Theme.textPrimary
        wrapMode: Text.Wrap
        Accessible.role: backups.statusIsError ? Accessible.AlertMessage : Accessible.StaticText
    }
    Label {
        objectName: "lastBackup"
        Layout.fillWidth: true
        Layout.leftMargin: 4
        Layout.rightMargin: 4
        text: backups.lastBackupText
        font: Theme.fontFootnote
        color: Theme.textSecondary
        wrapMode: Text.WordWrap
    }
    Label {
        objectName: "backupNote"
        Layout.fillWidth: true
        Layout.leftMargin: 4
        Layout.rightMargin: 4
        text: backups.note
        font: Theme.fontFootnote
        color: Theme.textTertiary
        wrapMode: Text.WordWrap
    }
}
