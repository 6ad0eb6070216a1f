import QtQuick
import QtQuick.Layouts
import Tivanel.Ui
import Tivanel.Insights

// The Insights tab: the Week / Month / 90 days switch over the time in range, the parts of the
// day, the meal impact and the summary of that window, and the row that opens the doctor report;
// with too few readings, the empty state in their place. A control that takes keyboard focus
// below or above the visible part scrolls into view.
Flickable {
    id: view
    objectName: "insightsView"

    readonly property alias model: insights
    // The tab bar lies over the bottom of the screen: room is left for it below the content.
    readonly property real tabBarRoom: 90
    signal reportRequested()

    contentWidth: width
    contentHeight: column.implicitHeight + 16
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    InsightsModel {
        id: insights
        context: App
    }

    // One figure of the summary card over its label, in an equal share of the row.
    component SummaryStat: ColumnLayout {
        property alias value: valueText.text
        property alias label: labelText.text

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        spacing: 4
        // Heard as one: the label, then the figure.
        Accessible.role: Accessible.StaticText
        Accessible.name: labelText.text + ", " + valueText.text

        Text {
            id: valueText
            Accessible.ignored: true
            Layout.fillWidth: true
            font: Theme.fontLabel
            color: Theme.textPrimary
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
        }
        Text {
            id: labelText
            Accessible.ignored: true
            Layout.fillWidth: true
            font: Theme.fontCaption
            color: Theme.textTertiary
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
        }
    }

    component SummaryDivider: Rectangle {
        objectName: "summaryDivider"
        Layout.preferredWidth: 1
        Layout.preferredHeight: 40
        color: Theme.separatorLine
    }

    ColumnLayout {
        id: column
        x: 16
        y: 16
        width: view.width - 32
        spacing: 16

        Label {
            objectName: "insightsTitle"
            Layout.fillWidth: true
            text: qsTr("Insights")
            font: Theme.fontDisplay
            color: Theme.textPrimary
            Accessible.role: Accessible.Heading
        }

        SegmentedControl {
            objectName: "rangeSwitch"
            Layout.fillWidth: true
            labels: insights.rangeLabels
            currentIndex: insights.range
            segmentNamePrefix: "range"
            Accessible.name: qsTr("Time window")
            onActivated: index => insights.range = index
        }

        TivanelCard {
            objectName: "timeInRangeCard"
            Layout.fillWidth: true
            visible: insights.hasFigures

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 12

                CaptionLabel {
                    text: qsTr("Time in range")
                }
                RangeBar {
                    objectName: "rangeBar"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 14
                    low: insights.lowFraction
                    inRange: insights.inRangeFraction
                    high: insights.highFraction
                    Accessible.role: Accessible.Chart
                    Accessible.name: insights.timeInRangeSummary
                }
                // One line where it fits; a longer language's legend goes on over a second.
                Flow {
                    objectName: "rangeLegend"
                    Layout.fillWidth: true
                    spacing: 16

                    Repeater {
                        model: [
                            { text: insights.lowLegend, color: Theme.statusLow },
                            { text: insights.inRangeLegend, color: Theme.statusInRange },
                            { text: insights.highLegend, color: Theme.statusHigh }
                        ]
                        delegate: Row {
                            id: entry
                            required property var modelData
                            spacing: 5

                            Rectangle {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 8
                                height: 8
                                radius: 4
                                color: entry.modelData.color
                            }
                            Label {
                                anchors.verticalCenter: parent.verticalCenter
                                text: entry.modelData.text
                                font: Theme.fontCaption
                                color: Theme.textSecondary
                            }
                        }
                    }
                }
            }
        }

        TivanelCard {
            objectName: "dayPartsCard"
            Layout.fillWidth: true
            visible: insights.hasFigures

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 12

                CaptionLabel {
                    text: qsTr("Time-of-day pattern")
                }
                RowLayout {
                    objectName: "dayPartTiles"
                    Layout.fillWidth: true
                    spacing: 12

                    Repeater {
                        model: insights.dayParts
                        delegate: Rectangle {
                            id: tile
                            required property var modelData
                            objectName: "dayPart" + modelData.name
                            // Equal shares of the row, whatever the texts.
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            implicitHeight: tileColumn.implicitHeight + 24
                            radius: 12
                            color: Theme.cardRaisedFill
                            // In light mode the raised colour is the card's own: the outline
                            // every other tile has keeps the tile in sight.
                            border.width: 1
                            border.color: Theme.separatorLine
                            Accessible.role: Accessible.StaticText
                            Accessible.name: tile.modelData.spoken

                            Column {
                                id: tileColumn
                                y: 12
                                width: parent.width
                                spacing: 6

                                Text {
                                    Accessible.ignored: true
                                    width: parent.width
                                    text: tile.modelData.value
                                    font: Theme.fontHeadline
                                    color: Theme.textPrimary
                                    horizontalAlignment: Text.AlignHCenter
                                    // Smaller rather than cut where four tiles share 320 points.
                                    fontSizeMode: Text.HorizontalFit
                                    minimumPixelSize: 10
                                }
                                Text {
                                    Accessible.ignored: true
                                    width: parent.width
                                    text: tile.modelData.name
                                    font: Theme.fontCaption
                                    color: Theme.textTertiary
                                    horizontalAlignment: Text.AlignHCenter
                                    fontSizeMode: Text.HorizontalFit
                                    minimumPixelSize: 8
                                }
                            }
                        }
                    }
                }
                Label {
                    objectName: "timeOfDaySentence"
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: insights.timeOfDaySentence
                    font: Theme.fontCaption
                    color: Theme.textSecondary
                    wrapMode: Text.WordWrap
                }
            }
        }

        TivanelCard {
            objectName: "mealImpactCard"
            Layout.fillWidth: true
            visible: insights.hasFigures

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 8

                CaptionLabel {
                    text: qsTr("Meal impact")
                }
                Label {
                    objectName: "mealImpactValue"
                    Layout.fillWidth: true
                    visible: insights.hasMealImpact
                    text: insights.mealImpactValue
                    font: Theme.fontTitle
                    color: insights.mealImpactHigh ? Theme.statusHigh : Theme.textPrimary
                }
                Label {
                    objectName: "mealImpactNote"
                    Layout.fillWidth: true
                    text: insights.mealImpactNote
                    font: Theme.fontCaption
                    color: Theme.textTertiary
                    wrapMode: Text.WordWrap
                }
            }
        }

        TivanelCard {
            objectName: "summaryCard"
            Layout.fillWidth: true
            visible: insights.hasFigures

            RowLayout {
                Layout.fillWidth: true
                spacing: 0

                SummaryStat {
                    objectName: "statAverage"
                    value: insights.average
                    label: qsTr("Average")
                }
                SummaryDivider {}
                SummaryStat {
                    objectName: "statLows"
                    value: insights.lows
                    label: qsTr("Lows")
                }
                SummaryDivider {}
                SummaryStat {
                    objectName: "statHighs"
                    value: insights.highs
                    label: qsTr("Highs")
                }
            }
        }

        ButtonBase {
            id: reportRow
            objectName: "reportRow"
            Layout.fillWidth: true
            visible: insights.hasFigures
            text: qsTr("Export doctor report")
            implicitWidth: implicitContentWidth + leftPadding + rightPadding
            implicitHeight: implicitContentHeight + topPadding + bottomPadding
            padding: 16
            spacing: 8
            focusRadius: 23
            opacity: down ? 0.6 : 1
            onClicked: view.reportRequested()

            background: Rectangle {
                radius: 20
                color: Theme.cardFill
                border.width: 1
                border.color: Theme.separatorLine
            }
            contentItem: RowLayout {
                spacing: reportRow.spacing

                SymbolIcon {
                    name: "doc.text"
                    size: 22
                    color: Theme.brandMint
                }
                Text {
                    Accessible.ignored: true
                    Layout.fillWidth: true
                    text: reportRow.text
                    font: Theme.fontLabel
                    color: Theme.textPrimary
                    elide: Text.ElideRight
                }
                RowChevron {
                    objectName: "reportChevron"
                }
            }
        }

        EmptyStateView {
            objectName: "insightsEmpty"
            Layout.fillWidth: true
            Layout.topMargin: 24
            visible: insights.showsEmptyState
            message: insights.emptyText
        }

        // The window reaches past the readings loaded so far; they follow within moments.
        OlderReadingsNote {
            objectName: "insightsLoading"
            Layout.fillWidth: true
            Layout.topMargin: 24
            waiting: insights.loading
        }

        // Room for the tab bar.
        Item {
            Layout.preferredHeight: view.tabBarRoom
        }
    }

    // Keeps the control with keyboard focus clear of the edges, with a little room around it: at
    // once when focus moves, and again once a range switch has placed the cards' new heights.
    readonly property Item focusedItem: Window.activeFocusItem
    onFocusedItemChanged: view.reveal(view.focusedItem)
    Connections {
        target: column
        function onImplicitHeightChanged() { revealAfterLayout.restart() }
    }
    Timer {
        id: revealAfterLayout
        interval: 0
        onTriggered: view.reveal(view.focusedItem)
    }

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
