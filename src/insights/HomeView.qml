import QtQuick
import QtQuick.Layouts
import Tivanel.Ui
import Tivanel.Insights

// The Home tab: the greeting with today's date and the logging streak, the latest reading (or the
// first-run invitation to log one), the chart card, today's four tiles and the three newest
// readings. Everything it shows comes ready from HomeModel; it only reads.
Flickable {
    id: home

    signal logRequested()

    readonly property alias model: homeModel
    // Room kept free under the content for the tab bar that floats over the screen's bottom.
    readonly property real bottomSpace: 90

    contentWidth: width
    contentHeight: column.implicitHeight
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    HomeModel {
        id: homeModel
        context: App
    }

    ColumnLayout {
        id: column
        x: 16
        width: home.width - 32
        spacing: 16

        // Greeting and date on the left, the streak chip on the right.
        RowLayout {
            objectName: "homeHeader"
            Layout.fillWidth: true
            Layout.topMargin: 16
            spacing: 12

            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: 2

                Label {
                    objectName: "greeting"
                    Layout.fillWidth: true
                    text: homeModel.greeting
                    font: Theme.fontDisplay
                    color: Theme.textPrimary
                    wrapMode: Text.WordWrap
                    Accessible.role: Accessible.Heading
                }
                Label {
                    objectName: "dateLine"
                    Layout.fillWidth: true
                    text: homeModel.dateLine
                    font: Theme.fontSubhead
                    color: Theme.textSecondary
                    wrapMode: Text.WordWrap
                }
            }

            Rectangle {
                objectName: "streakChip"
                visible: homeModel.showsStreak
                Layout.alignment: Qt.AlignTop
                implicitWidth: streakRow.implicitWidth + 24
                implicitHeight: streakRow.implicitHeight + 14
                radius: height / 2
                color: Theme.cardFill
                border.width: 1
                border.color: Theme.separatorLine
                Accessible.role: Accessible.StaticText
                Accessible.name: homeModel.streakAccessibleName
                Accessible.ignored: !visible

                Row {
                    id: streakRow
                    anchors.centerIn: parent
                    spacing: 5

                    SymbolIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "flame.fill"
                        size: Theme.fontLabel.pixelSize
                        color: Theme.statusLow
                    }
                    Text {
                        objectName: "streakText"
                        // In the chip's name.
                        Accessible.ignored: true
                        anchors.verticalCenter: parent.verticalCenter
                        text: homeModel.streakText
                        font: Theme.fontLabel
                        color: Theme.textPrimary
                    }
                }
            }
        }

        // A streak that reaches into older readings: the chip waits for them, and the wait is
        // only spoken of when they could not be read.
        OlderReadingsNote {
            id: streakNote
            objectName: "streakLoading"
            Layout.fillWidth: true
            waiting: homeModel.streakLoading && streakNote.failed
            horizontalAlignment: Text.AlignRight
        }

        // The newest reading, large, with how long ago it was taken and its status.
        TivanelCard {
            objectName: "latestCard"
            visible: homeModel.hasReadings
            Layout.fillWidth: true
            Accessible.role: Accessible.StaticText
            Accessible.name: homeModel.latestAccessibleName
            Accessible.ignored: !visible
            // A Tab stop, so that the keyboard reads the newest reading, and where focus lands once
            // the first reading saved from the first-run card replaces it.
            activeFocusOnTab: true

            RowLayout {
                Layout.fillWidth: true
                spacing: 12

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    spacing: 8

                    // The card's name says all it shows.
                    CaptionLabel {
                        text: qsTr("Latest reading")
                        Accessible.ignored: true
                    }
                    // The value and its unit on one baseline.
                    Item {
                        Layout.fillWidth: true
                        implicitWidth: latestValue.implicitWidth + 6 + latestUnit.implicitWidth
                        implicitHeight: latestValue.implicitHeight

                        Text {
                            id: latestValue
                            objectName: "latestValue"
                            Accessible.ignored: true
                            text: homeModel.latestValueText
                            font: Theme.rounded(52, Font.Bold)
                            color: Theme.textPrimary
                        }
                        Text {
                            id: latestUnit
                            objectName: "latestUnit"
                            Accessible.ignored: true
                            anchors.left: latestValue.right
                            anchors.leftMargin: 6
                            anchors.baseline: latestValue.baseline
                            text: homeModel.latestUnitText
                            font: Theme.fontHeadline
                            color: Theme.textSecondary
                        }
                    }
                    Text {
                        objectName: "latestRelative"
                        Accessible.ignored: true
                        Layout.fillWidth: true
                        text: homeModel.latestRelativeText
                        font: Theme.fontFootnote
                        color: Theme.textTertiary
                        wrapMode: Text.WordWrap
                    }
                }

                RangePill {
                    objectName: "latestPill"
                    spoken: false
                    Layout.alignment: Qt.AlignTop
                    status: homeModel.latestStatus
                }
            }
        }

        // First run: the invitation to log, in place of the latest reading.
        EmptyStateView {
            objectName: "homeEmpty"
            visible: !homeModel.hasReadings
            Layout.fillWidth: true
            message: qsTr("Log your first reading to see your line come alive.")
            cta: qsTr("Add reading")
            action: () => home.logRequested()
        }

        HomeChartCard {
            objectName: "homeChartCard"
            Layout.fillWidth: true
        }

        // Today in four tiles, two by two.
        GridLayout {
            objectName: "todayTiles"
            Layout.fillWidth: true
            columns: 2
            rowSpacing: 12
            columnSpacing: 12

            StatTile {
                objectName: "tileTimeInRange"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 10
                Layout.minimumWidth: 10
                label: qsTr("Time in range")
                value: homeModel.timeInRangeText
                accent: Theme.statusInRange
            }
            StatTile {
                objectName: "tileAverage"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 10
                Layout.minimumWidth: 10
                label: qsTr("Average")
                value: homeModel.averageText
                accent: Theme.brandMint
            }
            StatTile {
                objectName: "tileOutOfRange"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 10
                Layout.minimumWidth: 10
                label: qsTr("Out of range")
                value: homeModel.outOfRangeText
                accent: Theme.statusHigh
            }
            StatTile {
                objectName: "tileReadingsToday"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 10
                Layout.minimumWidth: 10
                label: qsTr("Readings today")
                value: homeModel.readingsTodayText
                accent: Theme.statusLow
            }
        }

        // The three newest readings.
        ColumnLayout {
            objectName: "recentSection"
            visible: homeModel.hasReadings
            Layout.fillWidth: true
            spacing: 12

            SectionHeader {
                Layout.fillWidth: true
                title: qsTr("Recent")
                Accessible.role: Accessible.Heading
                Accessible.name: title
            }
            Repeater {
                model: homeModel.recent
                delegate: LogEntryRow {
                    Layout.fillWidth: true
                }
            }
        }

        Item {
            Layout.preferredHeight: home.bottomSpace
        }
    }

    // Keeps the control that gets keyboard focus in view, clear of the tab bar.
    readonly property Item focusedItem: Window.activeFocusItem
    onFocusedItemChanged: revealLater.restart()
    Timer {
        id: revealLater
        interval: 0
        onTriggered: home.reveal(home.focusedItem)
    }

    function reveal(item) {
        if (!item || !item.visible)
            return
        let up = item
        while (up && up !== column)
            up = up.parent
        if (!up)
            return
        const top = item.mapToItem(home.contentItem, 0, 0).y
        const bottom = top + item.height
        const margin = 12
        let y = home.contentY
        if (top - margin < y)
            y = top - margin
        else if (bottom + margin > y + home.height - home.bottomSpace)
            y = bottom + margin - (home.height - home.bottomSpace)
        home.contentY = Math.max(0, Math.min(y, home.contentHeight - home.height))
    }
}
