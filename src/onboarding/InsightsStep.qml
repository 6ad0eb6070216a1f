import QtQuick
import QtQuick.Layouts
import Tivanel.Onboarding

// The insights page: what the figures are and where they are computed.
StepScaffold {
    id: page
    objectName: "insightsStep"

    required property OnboardingModel model

    title: page.model.titles[3]
    subtitle: page.model.subtitles[3]
    ColumnLayout {
        width: parent.width
        spacing: 16
        Repeater {
            model: page.model.insightRows
            delegate: InsightRow {
                required property var modelData
                Layout.fillWidth: true
                icon: modelData.icon
                text: modelData.text
            }
        }
    }
}
