import QtQuick
import QtQuick.Layouts
import Tivanel.Ui
import Tivanel.Settings

// The restore sheet: what one backup holds next to what is here, the switch that also takes its
// settings and reminders, and "Merge" or "Cancel". A file that is not a backup to merge shows why
// and only "Close"; after a merge, what it did and "Done". Escape closes it.
FocusScope {
    id: view

    property string path
    readonly property alias model: restore
    signal closeRequested()

    implicitWidth: 390
    implicitHeight: 832

    RestoreModel {
        id: restore
        context: App
        path: view.path
        // Focus follows what the sheet now offers, once the buttons for it are shown.
        onStateChanged: focusLater.restart()
    }
    Timer {
        id: focusLater
        interval: 0
        onTriggered: view.focusAction()
    }

    readonly property bool canMerge: restore.state === RestoreModel.Ready || restore.state === RestoreModel.Failed
    readonly property bool finished: restore.state === RestoreModel.Refused || restore.state === RestoreModel.Merged

    function focusAction() {
        if (view.canMerge)
            mergeButton.forceActiveFocus()
        else if (view.finished)
            closeButton.forceActiveFocus()
    }

    // One line of the comparison: what, and how many.
    component CountRow: RowLayout {
        id: countRow
        property string label
        property string value
        Layout.fillWidth: true
        spacing: 12
        Accessible.role: Accessible.StaticText
        Accessible.name: countRow.label + ": " + countRow.value
        Text {
            Accessible.ignored: true
            Layout.fillWidth: true
            text: countRow.label
            font: Theme.fontBody
            color: Theme.textPrimary
            wrapMode: Text.WordWrap
        }
        Text {
            Accessible.ignored: true
            text: countRow.value
            font: Theme.fontHeadline
            color: Theme.textPrimary
        }
    }

    SheetFrame {
        id: frame
        anchors.fill: parent
        focus: true
        title: qsTr("Restore")
        // Closing leaves a merge under way to finish: the screens follow it all the same.
        leadingAction: view.finished ? "" : qsTr("Cancel")
        onLeadingTriggered: view.closeRequested()
        spacing: 16

        // The file, and when it was made.
        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            Rectangle {
                Layout.preferredWidth: 44
                Layout.preferredHeight: 44
                radius: 10
                color: Theme.withAlpha(restore.state === RestoreModel.Refused ? Theme.danger : Theme.brandMint, 0.16)
                SymbolIcon {
                    anchors.centerIn: parent
                    Accessible.ignored: true
                    name: restore.state === RestoreModel.Refused ? "exclamationmark.triangle" : "clock.arrow.circlepath"
                    size: 24
                    color: restore.state === RestoreModel.Refused ? Theme.danger : Theme.brandMint
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Label {
                    objectName: "restoreFileName"
                    Layout.fillWidth: true
                    text: restore.fileName
                    font: Theme.fontHeadline
                    color: Theme.textPrimary
                    elide: Text.ElideMiddle
                }
                Label {
                    objectName: "restoreMade"
                    Layout.fillWidth: true
                    text: restore.state === RestoreModel.Checking ? qsTr("Checking the backup…") : restore.madeText
                    font: Theme.fontFootnote
                    color: Theme.textSecondary
                    elide: Text.ElideRight
                }
            }
        }

        // Why the file cannot be merged, or why the merge failed.
        Label {
            id: problemText
            objectName: "restoreProblem"
            Layout.fillWidth: true
            visible: restore.state === RestoreModel.Refused || restore.state === RestoreModel.Failed
            text: restore.state === RestoreModel.Refused ? qsTr("This file can't be restored: %1").arg(restore.problem)
                                                         : qsTr("Nothing was merged: %1").arg(restore.problem)
            font: Theme.fontFootnote
            color: Theme.danger
            wrapMode: Text.Wrap
            Accessible.role: Accessible.AlertMessage
        }

        // What the merge did.
        Label {
            objectName: "restoreResult"
            Layout.fillWidth: true
            visible: restore.state === RestoreModel.Merged
            text: restore.resultText
            font: Theme.fontBody
            color: Theme.textPrimary
            wrapMode: Text.WordWrap
            Accessible.role: Accessible.AlertMessage
        }

        CaptionLabel {
            Layout.fillWidth: true
            Layout.leftMargin: 4
            visible: comparison.visible
            text: qsTr("Readings")
            Accessible.role: Accessible.Heading
        }
        TivanelCard {
            id: comparison
            objectName: "readingsCard"
            Layout.fillWidth: true
            visible: restore.state === RestoreModel.Ready || restore.state === RestoreModel.Merging
                     || restore.state === RestoreModel.Failed
            padding: 16
            CountRow {
                objectName: "onlyInBackup"
                label: qsTr("In the backup, not here")
                value: restore.onlyInBackupText
            }
            CountRow {
                objectName: "onlyHere"
                label: qsTr("Here, not in the backup")
                value: restore.onlyHereText
            }
            CountRow {
                objectName: "inBoth"
                label: qsTr("In both")
                value: restore.inBothText
            }
            CountRow {
                objectName: "unusable"
                visible: restore.unusableText !== ""
                label: qsTr("In the backup, unreadable")
                value: restore.unusableText
            }
        }

        CaptionLabel {
            Layout.fillWidth: true
            Layout.leftMargin: 4
            visible: comparison.visible
            text: qsTr("Settings and reminders")
            Accessible.role: Accessible.Heading
        }
        TivanelCard {
            objectName: "settingsCard"
            Layout.fillWidth: true
            visible: comparison.visible
            padding: 16
            CountRow {
                objectName: "settingsDiffer"
                label: qsTr("Settings that differ")
                value: restore.settingsText
            }
            CountRow {
                objectName: "newReminders"
                label: qsTr("Reminders only in the backup")
                value: restore.newRemindersText
            }
            CountRow {
                objectName: "changedReminders"
                label: qsTr("Reminders that differ")
                value: restore.changedRemindersText
            }
            // The switch's title wraps rather than being cut short.
            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 6
                spacing: 12
                Text {
                    Accessible.ignored: true
                    Layout.fillWidth: true
                    text: settingsSwitch.Accessible.name
                    font: Theme.fontBody
                    color: Theme.textPrimary
                    wrapMode: Text.WordWrap
                }
                ToggleSwitch {
                    id: settingsSwitch
                    objectName: "withSettingsSwitch"
                    Accessible.name: qsTr("Also take its settings and reminders")
                    checked: restore.withSettings
                    enabled: view.canMerge
                    onTapped: {
                        App.hapticSelection()
                        restore.withSettings = !restore.withSettings
                    }
                }
            }
        }

        Label {
            Layout.fillWidth: true
            visible: comparison.visible
            text: qsTr("Merge adds the backup's readings that are not here. Nothing here is changed or deleted.")
            font: Theme.fontFootnote
            color: Theme.textSecondary
            wrapMode: Text.WordWrap
        }

        PrimaryButton {
            id: mergeButton
            objectName: "mergeButton"
            Layout.fillWidth: true
            visible: comparison.visible
            enabled: view.canMerge
            title: restore.state === RestoreModel.Merging ? qsTr("Merging…") : qsTr("Merge")
            onTapped: restore.merge()
        }
        SecondaryButton {
            objectName: "cancelButton"
            Layout.fillWidth: true
            visible: comparison.visible
            enabled: restore.state !== RestoreModel.Merging
            title: qsTr("Cancel")
            onTapped: view.closeRequested()
        }
        SecondaryButton {
            id: closeButton
            objectName: "closeButton"
            Layout.fillWidth: true
            visible: view.finished
            title: restore.state === RestoreModel.Merged ? qsTr("Done") : qsTr("Close")
            onTapped: view.closeRequested()
        }
    }
}
