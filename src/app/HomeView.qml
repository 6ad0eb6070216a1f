import QtQuick
import QtQuick.Layouts
import Tivanel.Ui
import Tivanel.App

// The Home tab until the full dashboard lands: its title and the chart card.
Flickable {
    id: home

    signal logRequested()

    contentWidth: width
    contentHeight: column.implicitHeight + 16
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    ColumnLayout {
        id: column
        x: 16
        y: 16
        width: home.width - 32
        spacing: 16

        Text {
            Layout.fillWidth: true
            text: qsTr("Home")
            font: Theme.fontDisplay
            color: Theme.textPrimary
        }

        Loader {
            objectName: "homeChartCard"
            Layout.fillWidth: true
            active: Screens.has("HomeChartCard")
            source: active ? Screens.url("HomeChartCard") : ""
        }

        // Room for the tab bar.
        Item {
            Layout.preferredHeight: 90
        }
    }
}
