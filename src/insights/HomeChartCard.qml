import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tivanel.Ui
import Tivanel.Insights

// The home screen's chart card: the Day / Week / Month switch over the glucose line of that
// window, or a short note when the window holds no reading or its older readings are still loading.
TivanelCard {
    id: card

    readonly property alias model: chartModel
    // The chart on screen (null while the window is empty); rebuilt on every range switch.
    readonly property GlucoseLineChart chart: shown.chart

    QtObject {
        id: shown
        property GlucoseLineChart chart: null
    }

    Layout.fillWidth: true

    HomeChartModel {
        id: chartModel
        context: App
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 12

        // The segmented switch of the three ranges.
        Rectangle {
            id: segments
            objectName: "rangeSwitch"
            Layout.fillWidth: true
            implicitHeight: 32
            radius: 9
            color: Theme.dark ? Qt.rgba(0.46, 0.46, 0.5, 0.24) : Qt.rgba(0.46, 0.46, 0.5, 0.12)

            Rectangle {
                // the selected segment's raised thumb
                readonly property real segmentWidth: (segments.width - 4) / 3
                x: 2 + chartModel.range * segmentWidth
                y: 2
                width: segmentWidth
                height: segments.height - 4
                radius: 7
                color: Theme.dark ? "#636366" : "#FFFFFF"
                border.width: Theme.dark ? 0 : 0.5
                border.color: Qt.rgba(0, 0, 0, 0.04)
                Behavior on x {
                    NumberAnimation { duration: 200; easing.type: Easing.OutCubic }
                }
            }

            Row {
                anchors.fill: parent
                anchors.margins: 2
                Repeater {
                    model: chartModel.rangeLabels
                    delegate: T.AbstractButton {
                        required property int index
                        required property string modelData
                        objectName: "range" + modelData
                        width: (segments.width - 4) / 3
                        height: segments.height - 4
                        onClicked: chartModel.range = index
                        contentItem: Text {
                            text: modelData
                            font: Theme.plain(13, chartModel.range === index ? Font.DemiBold : Font.Medium)
                            color: Theme.textPrimary
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                    }
                }
            }
        }

        // One delegate per range value: switching the range builds a new chart, which replays
        // its reveal.
        Repeater {
            id: chartSlot
            model: chartModel.isEmpty || chartModel.loading ? [] : [chartModel.range]
            delegate: Item {
                required property int modelData
                Layout.fillWidth: true
                Layout.preferredHeight: 170

                GlucoseLineChart {
                    id: line
                    objectName: "homeChart"
                    Component.onCompleted: shown.chart = line
                    Component.onDestruction: if (shown.chart === line) shown.chart = null
                    anchors.fill: parent
                    points: chartModel.points
                    targetLow: chartModel.targetLow
                    targetHigh: chartModel.targetHigh
                    animate: true
                    ringColor: Theme.appBackground
                }
            }
        }

        EmptyStateView {
            objectName: "homeChartEmpty"
            visible: chartModel.isEmpty
            Layout.fillWidth: true
            Layout.preferredHeight: 170
            message: qsTr("No readings in this range yet.")
        }

        // The window reaches past the readings loaded so far; they follow within moments.
        Text {
            objectName: "homeChartLoading"
            visible: chartModel.loading
            Layout.fillWidth: true
            Layout.preferredHeight: 170
            text: chartModel.loadingText
            font: Theme.fontLabel
            color: Theme.textSecondary
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
        }
    }
}
