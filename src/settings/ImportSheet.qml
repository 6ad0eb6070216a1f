import QtQuick
import QtQuick.Controls.Basic as C
import QtQuick.Dialogs
import QtQuick.Layouts
import Tivanel.Ui
import Tivanel.Settings

// The import sheet: the file chosen (or handed over: `path`), what it holds and what would come in,
// the choices the file leaves open, a preview of the new readings' daily averages, then "Import N
// readings" with its progress, and "Undo" once it is in. A file that cannot be read shows why, and
// only "Close". Enter imports, Escape cancels (an import running: stops it, nothing written).
FocusScope {
    id: view

    // A file to read at once; else, with chooseFile, the desktop's open dialog asks for one.
    property string path
    property bool chooseFile: false
    readonly property alias model: importer
    readonly property bool hasSummary: importer.formatText !== ""
    readonly property int state: importer.state
    signal closeRequested()

    implicitWidth: 390
    implicitHeight: 832

    ImportSheetModel {
        id: importer
        context: App
        window: view.Window.window
        onFileDialogRequested: openDialog.open()
        onCloseRequested: view.closeRequested()
        onStateChanged: {
            focusSoon.restart()
            view.takePending()
        }
    }

    FileDialog {
        id: openDialog
        objectName: "importOpenDialog"
        title: qsTr("Import readings")
        fileMode: FileDialog.OpenFile
        nameFilters: [qsTr("Exports (*.csv *.txt *.tsv *.json *.jsonl)"), qsTr("All files (*)")]
        onAccepted: importer.openUrl(selectedFile)
        onRejected: importer.openUrl("")
    }

    // Once the state's controls have shown or hidden.
    Timer {
        id: focusSoon
        interval: 0
        onTriggered: view.focusMain()
    }

    Component.onCompleted: {
        if (view.path !== "")
            importer.openFile(view.path)
        else if (view.chooseFile)
            importer.choose()
    }

    // Another file handed over while the sheet is open (a second drop): read it instead, once
    // nothing is running.
    Connections {
        target: App
        function onPendingImportChanged() { view.takePending() }
    }
    function takePending() {
        if (App.pendingImport === "" || importer.busy)
            return
        importer.openFile(App.takePendingImport())
    }

    function leave() {
        if (importer.state === ImportSheetModel.Importing)
            importer.cancel()
        else if (!importer.busy || importer.state === ImportSheetModel.Reading)
            view.closeRequested()
    }

    // The state's main button takes focus, so Enter does what the sheet is for; a new summary
    // after a choice leaves focus on that choice.
    property bool summaryFocused: false
    function focusMain() {
        let target = null
        switch (importer.state) {
        case ImportSheetModel.Ready: {
            const current = view.Window.activeFocusItem
            if (view.summaryFocused && current && current.activeFocusOnTab && current.visible && current.enabled
                    && view.isInside(current))
                return
            view.summaryFocused = true
            target = importButton.enabled ? importButton : cancelButton
            break
        }
        case ImportSheetModel.Importing:
            target = stopButton
            break
        case ImportSheetModel.Imported:
        case ImportSheetModel.Undone:
            target = doneButton
            break
        case ImportSheetModel.Failed:
            target = closeButton
            break
        default:
            return
        }
        target.forceActiveFocus()
    }
    function isInside(item) {
        let up = item
        while (up && up !== view)
            up = up.parent
        return up === view
    }

    Keys.onEscapePressed: view.leave()
    Keys.onReturnPressed: if (importer.canImport) importer.startImport()
    Keys.onEnterPressed: if (importer.canImport) importer.startImport()

    // A bar of progress that reads as one: its value is the readings done, out of all of them.
    component ProgressTrack: ImportProgressBar {
        id: track
        implicitHeight: 8
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: Theme.controlFill
        }
        Rectangle {
            objectName: "progressFill"
            height: parent.height
            radius: height / 2
            width: parent.width * track.position
            color: Theme.brandMint
        }
    }

    // One fact of the file: its name on the left, what it is on the right.
    component FactRow: RowLayout {
        id: fact
        property string name
        property string value
        Layout.fillWidth: true
        spacing: 12
        visible: value !== ""
        Accessible.role: Accessible.StaticText
        Accessible.name: name + ", " + value
        Accessible.ignored: !visible
        Text {
            Accessible.ignored: true
            text: fact.name
            font: Theme.fontSubhead
            color: Theme.textSecondary
        }
        Text {
            Accessible.ignored: true
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignRight
            text: fact.value
            font: Theme.fontSubhead
            color: Theme.textPrimary
            elide: Text.ElideMiddle
        }
    }

    // The zone picker: a row that opens a scrolling list of zones. Up and Down move through the
    // list, Enter or Space chooses, Escape closes it and focus returns to the row.
    component ZonePicker: ButtonBase {
        id: picker
        property string title
        property var labels: []
        property int currentIndex: 0
        signal activated(int index)
        implicitHeight: 48
        leftPadding: 12
        rightPadding: 12
        text: title
        Accessible.role: Accessible.ComboBox
        Accessible.description: labels[currentIndex] ?? ""
        focusRadius: 12
        onClicked: {
            zoneMenu.byKeys = picker.visualFocus
            zoneMenu.open()
        }
        background: Rectangle {
            radius: 12
            color: picker.down || zoneMenu.visible ? Theme.controlFill : Theme.cardRaisedFill
            border.width: 1
            border.color: Theme.separatorLine
        }
        contentItem: RowLayout {
            spacing: 8
            Text {
                Accessible.ignored: true
                text: picker.title
                font: Theme.fontBody
                color: Theme.textPrimary
            }
            Text {
                Accessible.ignored: true
                objectName: "zoneValue"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignRight
                text: picker.labels[picker.currentIndex] ?? ""
                font: Theme.fontBody
                color: Theme.brandMint
                elide: Text.ElideRight
            }
            SymbolIcon {
                name: "chevron.down"
                size: 14
                color: Theme.brandMint
            }
        }

        C.Popup {
            id: zoneMenu
            objectName: "zoneMenu"
            x: 0
            y: picker.height + 4
            width: picker.width
            height: 280
            padding: 6
            modal: false
            focus: true
            closePolicy: C.Popup.CloseOnEscape | C.Popup.CloseOnPressOutside
            property bool byKeys: false
            onOpened: {
                zoneList.positionViewAtIndex(picker.currentIndex, ListView.Center)
                zoneList.currentIndex = picker.currentIndex
                zoneList.focusCurrent()
            }
            onClosed: picker.forceActiveFocus(byKeys ? Qt.TabFocusReason : Qt.OtherFocusReason)
            background: Rectangle {
                radius: 12
                color: Theme.cardRaisedFill
                border.width: 1
                border.color: Theme.separatorLine
            }
            ListView {
                id: zoneList
                objectName: "zoneList"
                anchors.fill: parent
                clip: true
                model: picker.labels
                keyNavigationEnabled: false
                boundsBehavior: Flickable.StopAtBounds
                Accessible.role: Accessible.List
                Accessible.name: picker.title
                function focusCurrent() {
                    const item = zoneList.itemAtIndex(zoneList.currentIndex)
                    if (item)
                        item.forceActiveFocus(zoneMenu.byKeys ? Qt.TabFocusReason : Qt.OtherFocusReason)
                }
                function move(offset) {
                    const next = Math.max(0, Math.min(count - 1, currentIndex + offset))
                    currentIndex = next
                    positionViewAtIndex(next, ListView.Contain)
                    focusCurrent()
                }
                delegate: ButtonBase {
                    id: zone
                    required property int index
                    required property string modelData
                    readonly property bool chosen: zone.index === picker.currentIndex
                    objectName: "zone_" + zone.modelData
                    width: zoneList.width
                    implicitHeight: 36
                    leftPadding: 10
                    rightPadding: 10
                    text: zone.modelData
                    Accessible.role: Accessible.MenuItem
                    Accessible.checkable: true
                    Accessible.checked: zone.chosen
                    focusRadius: 8
                    focusGap: -2
                    Keys.onUpPressed: zoneList.move(-1)
                    Keys.onDownPressed: zoneList.move(1)
                    Keys.onPressed: (event) => {
                        if (event.key === Qt.Key_PageUp) { zoneList.move(-8); event.accepted = true }
                        else if (event.key === Qt.Key_PageDown) { zoneList.move(8); event.accepted = true }
                    }
                    onClicked: {
                        picker.activated(zone.index)
                        zoneMenu.close()
                    }
                    background: Rectangle {
                        radius: 8
                        color: zone.down || zone.activeFocus ? Theme.controlFill : "transparent"
                    }
                    contentItem: RowLayout {
                        spacing: 8
                        SymbolIcon {
                            Layout.preferredWidth: 16
                            name: "checkmark"
                            size: 14
                            color: Theme.brandMint
                            opacity: zone.chosen ? 1 : 0
                        }
                        Text {
                            Accessible.ignored: true
                            Layout.fillWidth: true
                            text: zone.modelData
                            font: Theme.fontBody
                            color: Theme.textPrimary
                            elide: Text.ElideRight
                        }
                    }
                }
            }
        }
    }

    SheetFrame {
        id: frame
        anchors.fill: parent
        focus: true
        title: qsTr("Import readings")
        spacing: 16

        // Waiting for the desktop's dialog.
        Label {
            objectName: "choosingText"
            Layout.fillWidth: true
            visible: importer.state === ImportSheetModel.Choosing || importer.state === ImportSheetModel.Idle
            text: qsTr("Choose the file to import in the dialog.")
            font: Theme.fontBody
            color: Theme.textSecondary
            wrapMode: Text.WordWrap
        }

        // The file and what was found in it.
        TivanelCard {
            objectName: "fileCard"
            Layout.fillWidth: true
            visible: importer.fileName !== "" && importer.state !== ImportSheetModel.Choosing
            padding: 16

            Label {
                objectName: "importFileName"
                Layout.fillWidth: true
                text: importer.fileName
                font: Theme.fontHeadline
                color: Theme.textPrimary
                elide: Text.ElideMiddle
            }
            FactRow {
                objectName: "importFormat"
                name: qsTr("Format")
                value: importer.formatText
            }
            FactRow {
                objectName: "importUnit"
                name: qsTr("Unit")
                value: view.hasSummary ? importer.unitText : ""
            }
            FactRow {
                objectName: "importDates"
                name: qsTr("Dates")
                value: importer.dateRangeText
            }
        }

        // Why the file cannot be read.
        Label {
            objectName: "importError"
            Layout.fillWidth: true
            visible: importer.state === ImportSheetModel.Failed
            text: importer.error
            font: Theme.fontBody
            color: Theme.danger
            wrapMode: Text.WordWrap
            Accessible.role: Accessible.AlertMessage
        }

        // Reading the file, or planning again after a choice.
        ColumnLayout {
            Layout.fillWidth: true
            visible: importer.state === ImportSheetModel.Reading || importer.state === ImportSheetModel.Undoing
            spacing: 8
            ProgressTrack {
                objectName: "readProgress"
                Layout.fillWidth: true
                value: importer.progress
                label: importer.progressText
            }
            Label {
                Layout.fillWidth: true
                text: importer.progressText
                font: Theme.fontFootnote
                color: Theme.textSecondary
                elide: Text.ElideMiddle
            }
        }

        // The counts.
        GridLayout {
            objectName: "importCounts"
            Layout.fillWidth: true
            visible: view.hasSummary && importer.state !== ImportSheetModel.Failed
            columns: 2
            rowSpacing: 12
            columnSpacing: 12
            StatTile {
                objectName: "countNew"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: qsTr("New readings")
                value: importer.newText
            }
            StatTile {
                objectName: "countDuplicates"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: qsTr("Already here")
                value: importer.duplicateText
                accent: Theme.textTertiary
            }
            StatTile {
                objectName: "countJoined"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: qsTr("Events joined")
                value: importer.joinedText
                accent: Theme.brandMint
            }
            StatTile {
                objectName: "countSkipped"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: qsTr("Rows skipped")
                value: importer.skippedText
                accent: importer.skippedCount > 0 ? Theme.danger : Theme.textTertiary
            }
        }

        // Which rows were skipped, and why.
        TextButton {
            id: skippedToggle
            objectName: "showSkipped"
            property bool shown: false
            visible: view.hasSummary && importer.skippedCount > 0 && importer.state !== ImportSheetModel.Failed
            title: shown ? qsTr("Hide skipped rows") : qsTr("Show skipped rows")
            onTapped: shown = !shown
        }
        ColumnLayout {
            objectName: "skippedList"
            Layout.fillWidth: true
            visible: skippedToggle.visible && skippedToggle.shown
            spacing: 4
            Repeater {
                model: importer.skippedRows
                delegate: Label {
                    required property string modelData
                    Layout.fillWidth: true
                    text: modelData
                    font: Theme.fontFootnote
                    color: Theme.textSecondary
                    wrapMode: Text.WordWrap
                }
            }
            Label {
                Layout.fillWidth: true
                visible: text !== ""
                text: importer.skippedMore
                font: Theme.fontFootnote
                color: Theme.textTertiary
            }
        }

        // The choices the file leaves open.
        ColumnLayout {
            objectName: "dateOrderChoice"
            Layout.fillWidth: true
            visible: view.hasSummary && importer.dateOrderOpen && importer.state !== ImportSheetModel.Failed
            spacing: 6
            CaptionLabel {
                Layout.fillWidth: true
                Layout.leftMargin: 4
                text: qsTr("Day and month")
            }
            SegmentedControl {
                objectName: "dateOrderPicker"
                Layout.fillWidth: true
                labels: importer.dateOrderLabels
                currentIndex: importer.dateOrderIndex
                segmentNamePrefix: "dateOrder"
                Accessible.name: qsTr("Day and month order")
                onActivated: (index) => importer.dateOrderIndex = index
            }
            Label {
                Layout.fillWidth: true
                text: qsTr("The file does not say which comes first. Check the dates above.")
                font: Theme.fontFootnote
                color: Theme.textSecondary
                wrapMode: Text.WordWrap
            }
        }
        ColumnLayout {
            objectName: "zoneChoice"
            Layout.fillWidth: true
            visible: view.hasSummary && importer.zoneOpen && importer.state !== ImportSheetModel.Failed
            spacing: 6
            ZonePicker {
                objectName: "zonePicker"
                Layout.fillWidth: true
                title: qsTr("Time zone")
                labels: importer.zoneLabels
                currentIndex: importer.zoneIndex
                onActivated: (index) => importer.zoneIndex = index
            }
            Label {
                Layout.fillWidth: true
                text: importer.zoneNote !== "" ? importer.zoneNote
                                              : qsTr("The file's times carry no zone: they are read in this one.")
                font: Theme.fontFootnote
                color: Theme.textSecondary
                wrapMode: Text.WordWrap
            }
        }

        // What will come in: one point per day.
        TivanelCard {
            objectName: "previewCard"
            Layout.fillWidth: true
            visible: view.hasSummary && importer.newCount > 0 && importer.state !== ImportSheetModel.Failed
            padding: 16
            Accessible.role: Accessible.Graphic
            Accessible.name: importer.previewText
            Accessible.ignored: !visible
            CaptionLabel {
                Accessible.ignored: true
                Layout.fillWidth: true
                text: qsTr("Daily averages")
            }
            ImportPreviewChart {
                objectName: "previewChart"
                Layout.fillWidth: true
                Layout.preferredHeight: 110
                values: importer.previewValues
                days: importer.previewDays
                low: App.settings ? App.settings.targetLow : 70
                high: App.settings ? App.settings.targetHigh : 180
                lineColor: Theme.brandMint
                bandColor: Theme.withAlpha(Theme.brandMint, 0.12)
            }
            Text {
                Accessible.ignored: true
                Layout.fillWidth: true
                text: importer.previewText
                font: Theme.fontFootnote
                color: Theme.textSecondary
                wrapMode: Text.WordWrap
            }
        }

        // What was done last.
        Label {
            objectName: "importStatus"
            Layout.fillWidth: true
            visible: text !== ""
            text: importer.status
            font: importer.state === ImportSheetModel.Imported || importer.state === ImportSheetModel.Undone
                  ? Theme.fontHeadline : Theme.fontFootnote
            color: importer.statusIsError ? Theme.danger : Theme.textPrimary
            wrapMode: Text.WordWrap
            Accessible.role: importer.statusIsError ? Accessible.AlertMessage : Accessible.StaticText
        }

        // Importing: how far, and a way out that leaves nothing written.
        ColumnLayout {
            Layout.fillWidth: true
            visible: importer.state === ImportSheetModel.Importing
            spacing: 8
            ProgressTrack {
                objectName: "importProgress"
                Layout.fillWidth: true
                value: importer.progressCount
                maximumValue: Math.max(1, importer.newCount)
                label: importer.progressText
            }
            Text {
                Accessible.ignored: true
                Layout.fillWidth: true
                text: importer.progressText
                font: Theme.fontFootnote
                color: Theme.textSecondary
            }
            SecondaryButton {
                id: stopButton
                objectName: "stopImport"
                Layout.fillWidth: true
                title: qsTr("Cancel")
                onTapped: importer.cancel()
            }
        }

        // The summary's two actions.
        PrimaryButton {
            id: importButton
            objectName: "importButton"
            Layout.fillWidth: true
            visible: view.hasSummary && (importer.state === ImportSheetModel.Ready || importer.state === ImportSheetModel.Reading)
            enabled: importer.canImport
            opacity: enabled ? (down ? 0.75 : 1) : 0.4
            title: importer.importTitle
            onTapped: importer.startImport()
        }
        SecondaryButton {
            id: cancelButton
            objectName: "cancelImport"
            Layout.fillWidth: true
            focus: true
            visible: importer.state === ImportSheetModel.Ready || importer.state === ImportSheetModel.Reading
                     || importer.state === ImportSheetModel.Choosing
            title: qsTr("Cancel")
            onTapped: view.closeRequested()
        }

        // Done: undo it, or leave.
        PrimaryButton {
            id: doneButton
            objectName: "doneButton"
            Layout.fillWidth: true
            visible: importer.state === ImportSheetModel.Imported || importer.state === ImportSheetModel.Undone
            title: qsTr("Done")
            onTapped: view.closeRequested()
        }
        SecondaryButton {
            objectName: "undoImport"
            Layout.fillWidth: true
            visible: importer.state === ImportSheetModel.Imported
            title: qsTr("Undo")
            onTapped: importer.undo()
        }

        // A file that cannot be read: only this.
        PrimaryButton {
            id: closeButton
            objectName: "closeButton"
            Layout.fillWidth: true
            visible: importer.state === ImportSheetModel.Failed
            title: qsTr("Close")
            onTapped: view.closeRequested()
        }
    }
}
