import QtQuick
import QtQuick.Layouts
import Tivanel.Ui
import Tivanel.Settings

// Past imports, oldest first: each file with when it came in and how many readings it added, and
// "Undo" on each one still in effect, which removes exactly what that import added.
FocusScope {
    id: view

    readonly property alias model: pastImports
    signal closeRequested()

    implicitWidth: 390
    implicitHeight: 832

    ImportHistoryModel {
        id: pastImports
        context: App
    }

    SheetFrame {
        anchors.fill: parent
        focus: true
        title: qsTr("Imports")
        trailingAction: qsTr("Done")
        onTrailingTriggered: view.closeRequested()
        spacing: 12

        Label {
            objectName: "noImports"
            Layout.fillWidth: true
            visible: pastImports.count === 0
            text: qsTr("No imports yet. Bring readings in with Import readings… in Settings.")
            font: Theme.fontBody
            color: Theme.textSecondary
            wrapMode: Text.WordWrap
        }

        Repeater {
            model: pastImports.entries
            delegate: TivanelCard {
                id: entry
                required property var modelData
                required property int index
                objectName: "importEntry" + index
                Layout.fillWidth: true
                padding: 16

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Label {
                            Layout.fillWidth: true
                            text: entry.modelData.title
                            font: Theme.fontHeadline
                            color: Theme.textPrimary
                            elide: Text.ElideMiddle
                        }
                        Label {
                            Layout.fillWidth: true
                            text: entry.modelData.detail
                            font: Theme.fontFootnote
                            color: Theme.textSecondary
                            wrapMode: Text.WordWrap
                        }
                    }
                    TextButton {
                        objectName: "undoEntry" + entry.index
                        visible: !entry.modelData.undone
                        enabled: !pastImports.busy
                        destructive: true
                        title: qsTr("Undo")
                        Accessible.name: qsTr("Undo import of %1").arg(entry.modelData.title)
                        onTapped: pastImports.undo(entry.modelData.id)
                    }
                }
            }
        }

        Label {
            objectName: "importsStatus"
            Layout.fillWidth: true
            visible: text !== ""
            text: pastImports.status
            font: Theme.fontFootnote
            color: pastImports.statusIsError ? Theme.danger : Theme.textSecondary
            wrapMode: Text.WordWrap
            Accessible.role: pastImports.statusIsError ? Accessible.AlertMessage : Accessible.StaticText
        }
    }
}
