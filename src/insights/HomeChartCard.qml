import QtQuick
import QtQuick.Layouts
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
        SegmentedControl {
            objectName: "rangeSwitch"
            Layout.fillWidth: true
            labels: chartModel.rangeLabels
            currentIndex: chartModel.range
            segmentNamePrefix: "range"
            Accessible.name: qsTr("Chart range")
            onActivated: index => chartModel.range = index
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
                Accessible.role: Accessible.Chart
                Accessible.name: chartModel.summary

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
        Item {
            objectName: "homeChartLoading"
            visible: chartModel.loading
            Layout.fillWidth: true
            Layout.preferredHeight: 170

            OlderReadingsNote {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                waiting: chartModel.loading
            }
        }
    }
}
