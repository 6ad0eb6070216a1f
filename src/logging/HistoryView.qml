import QtQuick
import QtQuick.Layouts
import Tivanel.Ui
import Tivanel.Logging

// The History tab: the title, the search field and the filter chips over either the readings,
// one section per day with its count and average, or an empty state. A tap on a row (or Enter)
// asks the main tabs to edit it; a full swipe to the left deletes it, as does the Delete key
// followed by Enter on the revealed button. Ctrl+F goes to the search field; the arrow keys move
// between rows. Everything shown comes ready from HistoryModel.
FocusScope {
    id: history

    signal editRequested(string readingId)

    readonly property alias model: historyModel
    readonly property alias list: list
    readonly property alias searchField: searchField
    // Room kept free under the last row for the tab bar that floats over the screen's bottom.
    readonly property real bottomSpace: 90

    HistoryModel {
        id: historyModel
        context: App
        onRestarted: list.positionViewAtBeginning()
    }

    // Gives keyboard focus to a row, bringing it into view first.
    function focusRow(row) {
        if (row < 0 || row >= list.count)
            return
        list.positionViewAtIndex(row, ListView.Contain)
        const item = list.itemAtIndex(row) as HistoryRow
        if (item)
            item.takeFocus()
    }

    function summaryOf(title, revision) {
        return revision >= 0 ? historyModel.sectionSummary(title) : ""
    }

    Shortcut {
        sequences: [StandardKey.Find]
        enabled: history.enabled && history.visible
        onActivated: searchField.forceActiveFocus(Qt.ShortcutFocusReason)
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.appBackground
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ColumnLayout {
            objectName: "historyHeader"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: 16
            Layout.bottomMargin: 12
            spacing: 12

            Label {
                objectName: "historyTitle"
                Layout.fillWidth: true
                text: qsTr("History")
                font: Theme.fontDisplay
                color: Theme.textPrimary
                Accessible.role: Accessible.Heading
            }

            Rectangle {
                objectName: "searchBox"
                Layout.fillWidth: true
                implicitHeight: searchRow.implicitHeight + 24
                radius: 12
                color: Theme.cardFill

                RowLayout {
                    id: searchRow
                    anchors.fill: parent
                    anchors.margins: 12
                    spacing: 8

                    SymbolIcon {
                        name: "magnifyingglass"
                        size: 17
                        color: Theme.textTertiary
                    }
                    InputField {
                        id: searchField
                        objectName: "searchField"
                        Layout.fillWidth: true
                        topPadding: 0
                        bottomPadding: 0
                        leftPadding: 0
                        rightPadding: 0
                        placeholderText: qsTr("Search readings")
                        text: historyModel.search
                        inputMethodHints: Qt.ImhNoPredictiveText
                        Accessible.name: qsTr("Search readings")
                        background: null
                        onTextEdited: historyModel.search = text
                        Keys.onDownPressed: history.focusRow(0)
                    }
                }
            }

            // The chips scroll sideways when they do not fit, inside the header's inset. The strip
            // reaches `ringRoom` beyond the chips on every side, only so that a focus ring is not
            // cut off; the negative margins keep the chips themselves 12 points from the search
            // field and from the list.
            Flickable {
                id: chipStrip
                objectName: "chipStrip"
                readonly property real ringRoom: 5
                Layout.fillWidth: true
                Layout.leftMargin: -ringRoom
                Layout.rightMargin: -ringRoom
                Layout.topMargin: -ringRoom
                Layout.bottomMargin: -ringRoom
                implicitHeight: chipRow.height + 2 * ringRoom
                contentWidth: chipRow.width + 2 * ringRoom
                contentHeight: height
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                Row {
                    id: chipRow
                    x: chipStrip.ringRoom
                    y: chipStrip.ringRoom
                    spacing: 8

                    Repeater {
                        model: historyModel.chipTitles.length

                        TagChip {
                            required property int index
                            objectName: "chip" + index
                            title: historyModel.chipTitles[index]
                            systemImage: historyModel.chipSymbols[index]
                            selected: historyModel.chipSelection[index]
                            onTapped: historyModel.tapChip(index)
                            // A chip reached with Tab scrolls into view.
                            onActiveFocusChanged: {
                                if (!activeFocus)
                                    return
                                const room = chipStrip.ringRoom
                                const left = x + chipRow.x
                                if (left - room < chipStrip.contentX)
                                    chipStrip.contentX = Math.max(0, left - room)
                                else if (left + width + room > chipStrip.contentX + chipStrip.width)
                                    chipStrip.contentX = Math.min(chipStrip.contentWidth - chipStrip.width,
                                                                  left + width + room - chipStrip.width)
                            }
                        }
                    }
                }
            }
        }

        Item {
            objectName: "historyBody"
            Layout.fillWidth: true
            Layout.fillHeight: true

            EmptyStateView {
                objectName: "historyEmpty"
                anchors.fill: parent
                visible: historyModel.bodyState !== HistoryModel.List
                message: historyModel.emptyMessage
                cta: historyModel.emptyAction
                action: historyModel.bodyState === HistoryModel.NothingMatches ? historyModel.clearFilters : null
            }

            ListView {
                id: list
                objectName: "historyList"
                anchors.fill: parent
                visible: historyModel.bodyState === HistoryModel.List
                model: historyModel
                spacing: 16
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                keyNavigationEnabled: false
                reuseItems: true
                cacheBuffer: 0

                section.property: "dayTitle"
                section.criteria: ViewSection.FullString
                section.labelPositioning: ViewSection.InlineLabels | ViewSection.CurrentLabelAtStart
                // The header and the usual gap under it; rows scroll under the header, not the gap.
                section.delegate: Item {
                    id: header
                    required property string section
                    objectName: "sectionHeader"
                    width: list.width
                    height: headerBand.height + 16

                    Rectangle {
                        id: headerBand
                        width: parent.width
                        height: headerRow.implicitHeight + 12
                        color: Theme.appBackground

                        RowLayout {
                            id: headerRow
                            x: 16
                            y: 6
                            width: parent.width - 32
                            spacing: 8

                            Label {
                                objectName: "sectionTitle"
                                Layout.fillWidth: true
                                text: header.section
                                font: Theme.fontFootnote
                                color: Theme.textSecondary
                                elide: Text.ElideRight
                                Accessible.role: Accessible.Heading
                            }
                            Label {
                                objectName: "sectionSummary"
                                text: history.summaryOf(header.section, historyModel.sectionsRevision)
                                font: Theme.fontCaption
                                color: Theme.textTertiary
                            }
                        }
                    }
                }

                delegate: HistoryRow {
                    id: historyRow
                    width: list.width
                    onEditRequested: (readingId) => history.editRequested(readingId)
                    onMoveRequested: (row) => history.focusRow(row)
                    onDeleteRequested: (row, byKey) => {
                        // A delete the store refused leaves the row, back in its place.
                        if (!historyModel.deleteRow(row)) {
                            historyRow.swipe.close()
                            historyRow.revealed = false
                            return
                        }
                        // The row is gone; a keyboard user goes on from the one now in its place.
                        if (byKey)
                            Qt.callLater(history.focusRow, Math.min(row, list.count - 1))
                    }
                }

                footer: Item {
                    width: list.width
                    height: history.bottomSpace + (loadingNote.visible ? loadingNote.height + 16 : 0)

                    OlderReadingsNote {
                        id: loadingNote
                        objectName: "loadingOlder"
                        y: 16
                        width: parent.width
                        waiting: !historyModel.complete
                        font: Theme.fontFootnote
                        color: Theme.textTertiary
                    }
                }
            }
        }
    }
}
