import QtQuick
import QtQuick.Dialogs
import QtQuick.Layouts
import QtQuick.Templates as T
import Tivanel.Ui

// The share sheet: a panel over the bottom of the screen that showed it, with what can be done
// with one file or web address. Put one over a screen and present items to it:
//
//     ShareSheet { id: shareSheet; anchors.fill: parent; covers: [content] }
//     shareSheet.present(item)                   // a ShareItem from C++: ShareItem::file(path, title)
//                                                // or ShareItem::link(url, title)
//     shareSheet.presentFile(path, title)        // the same, made here
//     shareSheet.presentLink(url, title)
//
// For a file it offers "Open", "Save a copy…", "Show in folder", "Copy" and "Send by e-mail" (when
// xdg-email is installed); for an address "Open in browser" and "Copy link". Each present() shows
// the sheet again for the new item. Nothing waits for the desktop; a failure is one line on the
// sheet. Escape, "Close" or a tap beside the panel closes it (closed() then), and focus goes back
// to what had it; while it is open, `covers` are out of the Tab chain.
Item {
    id: sheet

    property list<Item> covers
    property bool open: false
    readonly property alias model: sheetModel
    readonly property Item panel: panel
    signal closed()

    function present(item) {
        sheetModel.item = item
        if (!open) {
            const focused = sheet.Window.activeFocusItem
            const control = focused as T.Control
            sheet.opener = focused
            sheet.openerRinged = control !== null && control.visualFocus
        }
        open = true
        for (let i = 0; i < covers.length; ++i)
            covers[i].enabled = false
        panel.forceActiveFocus()
    }
    function presentFile(path, title) { present(sheetModel.fileItem(path, title ?? "")) }
    function presentLink(url, title) { present(sheetModel.linkItem(url, title ?? "")) }

    function close() {
        if (!open)
            return
        open = false
        for (let i = 0; i < covers.length; ++i)
            covers[i].enabled = true
        Qt.callLater(sheet.restoreFocus)
        sheet.closed()
    }

    property Item opener: null
    property bool openerRinged: false
    function restoreFocus() {
        const item = sheet.opener
        sheet.opener = null
        if (item && item.visible && item.enabled)
            item.forceActiveFocus(sheet.openerRinged ? Qt.TabFocusReason : Qt.OtherFocusReason)
    }

    // 0 hidden, 1 shown; the panel slides up from the bottom edge.
    property real presentation: open ? 1 : 0
    Behavior on presentation {
        NumberAnimation { duration: 260; easing.type: Easing.OutCubic }
    }
    visible: presentation > 0
    z: 20

    ShareSheetModel {
        id: sheetModel
        window: sheet.Window.window
        onDone: sheet.close()
        onFileDialogRequested: (name) => {
            saveDialog.currentFolder = ShareSheetModel.suggestedFolder()
            saveDialog.selectedFile = ShareSheetModel.suggestedFolder() + "/" + name
            saveDialog.open()
        }
    }

    FileDialog {
        id: saveDialog
        objectName: "saveCopyDialog"
        title: qsTr("Save a copy")
        fileMode: FileDialog.SaveFile
        onAccepted: sheetModel.saveCopyTo(selectedFile)
        onRejected: sheetModel.cancelSave()
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        opacity: sheet.presentation
        MouseArea {
            anchors.fill: parent
            onClicked: sheet.close()
        }
    }

    FocusScope {
        id: panel
        objectName: "sharePanel"
        width: sheet.width
        height: column.implicitHeight + 40
        y: sheet.height - sheet.presentation * height
        Accessible.role: Accessible.Dialog
        Accessible.name: qsTr("Share %1").arg(sheetModel.heading)
        // Closed, it is no dialog to a screen reader.
        Accessible.ignored: !sheet.visible
        Keys.onEscapePressed: sheet.close()

        Rectangle {
            // the panel's card, its bottom corners below the edge
            width: parent.width
            height: parent.height + 16
            radius: 16
            color: Theme.cardFill
            border.width: 1
            border.color: Theme.separatorLine
            // Taps on the panel stay on the panel.
            MouseArea { anchors.fill: parent }
        }

        ColumnLayout {
            id: column
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 4

            RowLayout {
                Layout.fillWidth: true
                Layout.bottomMargin: 8
                spacing: 12

                Rectangle {
                    Layout.preferredWidth: 44
                    Layout.preferredHeight: 44
                    radius: 10
                    color: Theme.withAlpha(Theme.brandMint, 0.16)
                    SymbolIcon {
                        anchors.centerIn: parent
                        // decoration: the heading names the item
                        Accessible.ignored: true
                        name: sheetModel.symbol
                        size: 24
                        color: Theme.brandMint
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Label {
                        objectName: "shareHeading"
                        Layout.fillWidth: true
                        text: sheetModel.heading
                        font: Theme.fontHeadline
                        color: Theme.textPrimary
                        elide: Text.ElideMiddle
                    }
                    Label {
                        objectName: "shareDetail"
                        Layout.fillWidth: true
                        text: sheetModel.detail
                        font: Theme.fontFootnote
                        color: Theme.textSecondary
                        elide: Text.ElideRight
                    }
                }
            }

            Repeater {
                id: actionsRepeater
                model: sheetModel.actions
                delegate: ButtonBase {
                    id: row
                    required property var modelData
                    required property int index
                    objectName: "shareAction_" + modelData.action
                    Layout.fillWidth: true
                    implicitHeight: 48
                    text: modelData.title
                    focusRadius: 12
                    focus: index === 0
                    enabled: !(row.modelData.action === "saveCopy" && sheetModel.choosing)
                    opacity: !enabled ? 0.4 : (down ? 0.6 : 1)
                    onClicked: {
                        App.hapticLightImpact()
                        sheetModel.trigger(row.modelData.action)
                    }
                    background: Rectangle {
                        radius: 12
                        color: row.hovered || row.down ? Theme.controlFill : "transparent"
                    }
                    contentItem: RowLayout {
                        spacing: 14
                        SymbolIcon {
                            Layout.leftMargin: 8
                            Layout.preferredWidth: 24
                            name: row.modelData.symbol
                            size: 22
                            color: Theme.brandMint
                        }
                        Text {
                            Accessible.ignored: true
                            Layout.fillWidth: true
                            text: row.modelData.title
                            font: Theme.fontBody
                            color: Theme.textPrimary
                            elide: Text.ElideRight
                        }
                    }
                }
            }

            // What the last action did, in one short line.
            Label {
                objectName: "shareStatus"
                Layout.fillWidth: true
                Layout.topMargin: 4
                visible: text !== ""
                text: sheetModel.status
                font: Theme.fontFootnote
                color: sheetModel.statusIsError ? Theme.danger : Theme.textSecondary
                wrapMode: Text.WordWrap
                Accessible.role: sheetModel.statusIsError ? Accessible.AlertMessage : Accessible.StaticText
            }

            SecondaryButton {
                objectName: "shareClose"
                Layout.fillWidth: true
                Layout.topMargin: 8
                title: qsTr("Close")
                onTapped: sheet.close()
            }
        }
    }
}
