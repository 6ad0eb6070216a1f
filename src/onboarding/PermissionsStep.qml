import QtQuick
import QtQuick.Layouts
import Tivanel.Onboarding

// The last page: where reminders and health sync are turned on later.
StepScaffold {
    id: page
    objectName: "permissionsStep"

    required property OnboardingModel model

    title: page.model.titles[4]
    subtitle: page.model.subtitles[4]
    ColumnLayout {
        width: parent.width
        spacing: 12
        Repeater {
            model: page.model.explainerRows
            delegate: ExplainerRow {
                required property var modelData
                Layout.fillWidth: true
                icon: modelData.icon
                title: modelData.title
                subtitle: modelData.subtitle
            }
        }
    }
}
