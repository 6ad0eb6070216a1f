import QtQuick
import QtQuick.Layouts
import Tivanel.Ui
import Tivanel.Onboarding

// The setup page: the unit and what the user tracks, written through at once.
StepScaffold {
    id: page
    objectName: "setupStep"

    required property OnboardingModel model

    title: page.model.titles[1]
    subtitle: page.model.subtitles[1]
    ColumnLayout {
        width: parent.width
        spacing: 20
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 8
            CaptionLabel { text: qsTr("Units") }
            SegmentedControl {
                objectName: "unitPicker"
                Layout.fillWidth: true
                labels: page.model.unitLabels
                currentIndex: page.model.unitIndex
                segmentNamePrefix: "unit"
                Accessible.name: qsTr("Units")
                onActivated: (index) => {
                    App.hapticSelection()
                    page.model.unitIndex = index
                }
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 8
            CaptionLabel { text: qsTr("What are you tracking?") }
            WrapHStack {
                objectName: "typeChips"
                Layout.fillWidth: true
                model: page.model.chips
                delegate: TagChip {
                    required property var modelData
                    required property int index
                    objectName: "chip" + index
                    title: modelData.title
                    selected: modelData.selected
                    onTapped: page.model.toggleChip(index)
                }
            }
        }
    }
}
