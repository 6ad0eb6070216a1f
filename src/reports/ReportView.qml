import QtQuick
import QtQuick.Layouts
import Tivanel.Ui
import Tivanel.Insights
import Tivanel.Reports

// The doctor-report sheet: the window picker, a preview card of what the PDF carries (the five
// figures and the window's chart), the note, and the export bar pinned to the bottom. An export
// that wrote its file opens the share sheet over the report; one that did not shows a short line
// over the buttons instead. Escape closes the share sheet first, then the report.
FocusScope {
    id: view

    readonly property alias model: reportModel
    readonly property alias shareSheet: shareSheet
    signal closeRequested()

    implicitWidth: 390
    implicitHeight: 832

    ReportModel {
        id: reportModel
        context: App
        onShareRequested: (item) => shareSheet.present(item)
    }

    SheetFrame {
        id: frame
        anchors.fill: parent
        focus: true
        title: qsTr("Doctor Report")
        leadingAction: qsTr("Done")
        onLeadingTriggered: view.closeRequested()
        spacing: 16

        SegmentedControl {
            objectName: "reportRange"
            Layout.fillWidth: true
            labels: reportModel.dayLabels
            currentIndex: reportModel.dayIndex
            segmentNamePrefix: "days"
            Accessible.name: qsTr("Range")
            onActivated: (index) => reportModel.dayIndex = index
        }

        TivanelCard {
            objectName: "reportPreview"
            Layout.fillWidth: true

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 12

                Label {
                    text: qsTr("Tivanel Report")
                    font: Theme.fontHeadline
                    color: Theme.textPrimary
                }
                Label {
                    objectName: "reportSubtitle"
                    Layout.fillWidth: true
                    text: reportModel.subtitle
                    font: Theme.fontFootnote
                    color: Theme.textSecondary
                    elide: Text.ElideRight
                }

                OlderReadingsNote {
                    objectName: "reportLoading"
                    Layout.fillWidth: true
                    waiting: reportModel.loading
                    horizontalAlignment: Text.AlignLeft
                }

                // One row where it fits; a longer language's figures go on over a second.
                Flow {
                    objectName: "reportFigures"
                    visible: !reportModel.loading
                    Layout.fillWidth: true
                    spacing: 20

                    // Counted, not listed: a window switch changes only the texts, and the
                    // five figures are not built again.
                    Repeater {
                        model: reportModel.figures.length
                        delegate: ColumnLayout {
                            id: figure
                            required property int index
                            readonly property var modelData: reportModel.figures[index]
                            objectName: "figure_" + modelData.label
                            spacing: 2
                            Accessible.role: Accessible.StaticText
                            Accessible.name: modelData.spoken

                            // Both texts are in the figure's name.
                            Text {
                                objectName: "figureValue"
                                Accessible.ignored: true
                                text: figure.modelData.value
                                font: Theme.fontHeadline
                                color: Theme.textPrimary
                            }
                            Text {
                                Accessible.ignored: true
                                text: figure.modelData.label
                                font: Theme.fontCaption
                                color: Theme.textTertiary
                            }
                        }
                    }
                }

                // Drawn whole, without its reveal.
                GlucoseLineChart {
                    objectName: "reportChart"
                    visible: reportModel.hasChart
                    Layout.fillWidth: true
                    Layout.preferredHeight: 140
                    series: reportModel.series
                    targetLow: reportModel.targetLow
                    targetHigh: reportModel.targetHigh
                    animate: false
                    ringColor: Theme.cardFill
                    Accessible.role: Accessible.Chart
                    Accessible.name: reportModel.chartSummary
                }
            }
        }

        Label {
            objectName: "reportNote"
            Layout.fillWidth: true
            text: qsTr("Preview reflects what your PDF will contain. Footer includes a note that Tivanel is not a medical device.")
            font: Theme.fontCaption
            color: Theme.textTertiary
            wrapMode: Text.WordWrap
        }

        // Flush with the content above; 16 points at the sides and 8 below.
        footer: Rectangle {
            height: bar.implicitHeight + 8
            color: Theme.withAlpha(Theme.appBackground, 0.82)

            ColumnLayout {
                id: bar
                x: 16
                y: 0
                width: parent.width - 32
                spacing: 8

                // The export wrote nothing: no file is offered, the user is told.
                Label {
                    objectName: "exportError"
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: reportModel.exportError
                    font: Theme.fontFootnote
                    color: Theme.danger
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                    Accessible.role: Accessible.AlertMessage
                }

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12

                    SecondaryButton {
                        objectName: "exportCsv"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        title: qsTr("Export CSV")
                        enabled: !reportModel.loading
                        onTapped: reportModel.exportCsv()
                    }
                    PrimaryButton {
                        objectName: "exportPdf"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        title: qsTr("Export PDF")
                        enabled: !reportModel.loading
                        onTapped: reportModel.exportPdf()
                    }
                }
            }
        }
    }

    ShareSheet {
        id: shareSheet
        objectName: "shareSheet"
        anchors.fill: parent
        covers: [frame]
        onClosed: reportModel.clearShareItem()
    }
}
