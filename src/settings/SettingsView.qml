import QtQuick
import QtQuick.Layouts
import Tivanel.Ui
import Tivanel.Settings

// The Settings tab: preferences, reminders, health sync, data, support and legal, then the footer
// with the version. The sheets it opens (report, reminders, share) belong to whoever shows it:
// it asks for them through its signals. A control that takes keyboard focus scrolls into view.
Flickable {
    id: view
    objectName: "settingsView"

    property bool asTab: true
    readonly property alias model: settings
    readonly property alias deleteAlert: deleteAlert
    readonly property alias problemAlert: problemAlert
    // The tab bar lies over the bottom of the screen: room is left for it below the content.
    readonly property real tabBarRoom: asTab ? 90 : 0

    signal reportRequested()
    signal remindersRequested()
    signal targetRangeRequested()
    signal shareFileRequested(string path)
    signal shareUrlRequested(url link)
    signal restoreRequested(string path)
    signal importRequested()
    signal importsRequested()

    contentWidth: width
    contentHeight: column.implicitHeight + 32
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    SettingsModel {
        id: settings
        context: App
        onShareFileRequested: (path) => view.shareFileRequested(path)
        onShareUrlRequested: (link) => view.shareUrlRequested(link)
        onProblemChanged: if (settings.problem !== "") problemAlert.open()
    }

    ColumnLayout {
        id: column
        x: 16
        y: 16
        width: view.width - 32
        spacing: 16

        Label {
            objectName: "settingsTitle"
            Layout.fillWidth: true
            text: qsTr("Settings")
            font: view.asTab ? Theme.fontDisplay : Theme.fontNavTitle
            color: Theme.textPrimary
            Accessible.role: Accessible.Heading
        }

        SettingsGroup {
            Layout.fillWidth: true
            title: qsTr("Preferences")

            SettingsPicker {
                objectName: "unitPicker"
                symbol: "drop"
                title: qsTr("Units")
                labels: settings.unitLabels
                currentIndex: settings.unitIndex
                choiceNamePrefix: "unit"
                onActivated: (index) => settings.unitIndex = index
            }
            SettingsButtonRow {
                objectName: "targetRangeRow"
                symbol: "target"
                title: qsTr("Target range")
                detail: settings.targetRangeText
                onTapped: view.targetRangeRequested()
            }
            SettingsPicker {
                objectName: "diabetesTypePicker"
                symbol: "cross.case"
                title: qsTr("Diabetes type")
                labels: settings.diabetesTypeLabels
                currentIndex: settings.diabetesTypeIndex
                choiceNamePrefix: "type"
                onActivated: (index) => settings.diabetesTypeIndex = index
            }
            SettingsPicker {
                objectName: "appearancePicker"
                symbol: "circle.lefthalf.filled"
                title: qsTr("Appearance")
                labels: settings.appearanceLabels
                currentIndex: settings.appearanceIndex
                choiceNamePrefix: "appearance"
                onActivated: (index) => settings.appearanceIndex = index
            }
            // The desktop's language, which the app follows; nothing to choose here.
            SettingsRow {
                objectName: "languageRow"
                symbol: "globe"
                divider: false
                Label {
                    Layout.fillWidth: true
                    text: qsTr("Language")
                    font: Theme.fontBody
                    color: Theme.textPrimary
                    wrapMode: Text.WordWrap
                }
                Label {
                    objectName: "languageName"
                    text: settings.languageName
                    font: Theme.fontSubhead
                    color: Theme.textSecondary
                }
            }
        }

        SettingsGroup {
            Layout.fillWidth: true
            title: qsTr("Reminders")

            SettingsButtonRow {
                objectName: "remindersRow"
                symbol: "bell.badge"
                title: qsTr("Check reminders")
                detail: settings.remindersSummary
                divider: false
                onTapped: view.remindersRequested()
            }
        }

        SettingsGroup {
            Layout.fillWidth: true
            title: qsTr("Health")

            SettingsRow {
                symbol: "heart.text.square"
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 6
                    SettingsSwitch {
                        objectName: "healthSwitch"
                        Layout.fillWidth: true
                        title: qsTr("Sync with health store")
                        checked: settings.healthSyncOn
                        onToggleRequested: (on) => settings.setHealthSync(on)
                    }
                    Label {
                        objectName: "healthCaption"
                        Layout.fillWidth: true
                        visible: text !== ""
                        text: settings.healthCaption
                        font: Theme.fontFootnote
                        color: Theme.textSecondary
                        wrapMode: Text.WordWrap
                    }
                }
            }
        }

        SettingsGroup {
            Layout.fillWidth: true
            title: qsTr("Data")

            SettingsButtonRow {
                objectName: "reportRow"
                symbol: "doc.text"
                title: qsTr("Export doctor report")
                onTapped: view.reportRequested()
            }
            SettingsButtonRow {
                objectName: "exportRow"
                symbol: "square.and.arrow.up"
                title: qsTr("Export all data (CSV)")
                onTapped: settings.exportAllData()
            }
            SettingsButtonRow {
                objectName: "backupRow"
                symbol: "externaldrive"
                title: qsTr("Back up…")
                detail: backups.backUpDetail
                enabled: backups.available
                onTapped: backups.model.backUp()
            }
            SettingsButtonRow {
                objectName: "restoreRow"
                symbol: "clock.arrow.circlepath"
                title: qsTr("Restore…")
                enabled: backups.available
                onTapped: backups.model.chooseRestore()
            }
            SettingsButtonRow {
                objectName: "importRow"
                symbol: "square.and.arrow.down"
                title: qsTr("Import readings…")
                onTapped: view.importRequested()
            }
            SettingsButtonRow {
                objectName: "importsRow"
                symbol: "list.bullet"
                title: qsTr("Imports")
                detail: String(importHistory.count)
                onTapped: view.importsRequested()
                ImportHistoryModel { id: importHistory; context: App }
            }
            SettingsButtonRow {
                objectName: "deleteRow"
                symbol: "trash"
                title: qsTr("Delete all data")
                destructive: true
                onTapped: deleteAlert.open()
            }
        }

        BackupCaption {
            id: backups
            objectName: "backupCaption"
            Layout.fillWidth: true
            Layout.topMargin: -8
            onRestoreRequested: (path) => view.restoreRequested(path)
        }

        SettingsGroup {
            Layout.fillWidth: true
            title: qsTr("Support")

            SettingsLinkRow {
                objectName: "supportRow"
                symbol: "envelope"
                title: qsTr("Contact support")
                onTapped: settings.openSupport()
            }
            SettingsButtonRow {
                objectName: "rateRow"
                symbol: "star"
                title: qsTr("Rate Tivanel")
                onTapped: settings.rateApp()
            }
            SettingsButtonRow {
                objectName: "shareRow"
                symbol: "square.and.arrow.up"
                title: qsTr("Share Tivanel")
                onTapped: settings.shareApp()
            }
        }

        SettingsGroup {
            Layout.fillWidth: true
            title: qsTr("Legal")

            SettingsLinkRow {
                objectName: "privacyRow"
                symbol: "hand.raised"
                title: qsTr("Privacy Policy")
                onTapped: settings.openPrivacy()
            }
            SettingsLinkRow {
                objectName: "termsRow"
                symbol: "doc.plaintext"
                title: qsTr("Terms of Use")
                onTapped: settings.openTerms()
            }
            SettingsRow {
                symbol: "exclamationmark.shield"
                Label {
                    objectName: "disclaimer"
                    Layout.fillWidth: true
                    text: qsTr("Tivanel is not a medical device and does not provide medical advice.")
                    font: Theme.fontFootnote
                    color: Theme.textSecondary
                    wrapMode: Text.WordWrap
                }
            }
        }

        ColumnLayout {
            objectName: "settingsFooter"
            Layout.fillWidth: true
            Layout.topMargin: 16
            spacing: 8
            Label {
                Layout.fillWidth: true
                text: qsTr("Made with care. Your data stays on your device.")
                font: Theme.fontFootnote
                color: Theme.textTertiary
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
            Label {
                objectName: "versionText"
                Layout.fillWidth: true
                text: settings.versionText
                font: Theme.fontCaption
                color: Theme.textTertiary
                horizontalAlignment: Text.AlignHCenter
            }
        }

        Item {
            objectName: "tabSpacer"
            visible: view.asTab
            Layout.preferredHeight: view.asTab ? 90 : 0
        }
    }

    AlertDialog {
        id: deleteAlert
        objectName: "deleteAlert"
        title: qsTr("Delete all data?")
        message: qsTr("This permanently removes every reading from this device. It cannot be undone.")
        actions: [{ text: qsTr("Delete"), role: "destructive" }, { text: qsTr("Cancel"), role: "cancel" }]
        onTriggered: (index) => {
            if (index === 0)
                settings.deleteAllData()
        }
    }

    AlertDialog {
        id: problemAlert
        objectName: "problemAlert"
        title: settings.problem
        message: ""
        actions: [{ text: qsTr("OK"), role: "default" }]
        // However it closes (OK, Escape): the same failure again must open it again.
        onClosed: settings.clearProblem()
    }

    readonly property Item focusedItem: Window.activeFocusItem
    onFocusedItemChanged: view.reveal(view.focusedItem)

    function reveal(item) {
        if (!item || !item.visible)
            return
        let up = item
        while (up && up !== column)
            up = up.parent
        if (!up)
            return
        const top = item.mapToItem(view.contentItem, 0, 0).y
        const bottom = top + item.height
        const margin = 12
        let y = view.contentY
        if (top - margin < y)
            y = top - margin
        else if (bottom + margin > y + view.height - view.tabBarRoom)
            y = bottom + margin - view.height + view.tabBarRoom
        view.contentY = Math.max(0, Math.min(y, view.contentHeight - view.height))
    }
}
