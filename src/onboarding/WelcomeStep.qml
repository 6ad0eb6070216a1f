import QtQuick
import Tivanel.Onboarding

// The welcome page: the signature curve with its glow.
StepScaffold {
    id: page
    objectName: "welcomeStep"

    required property OnboardingModel model

    title: page.model.titles[0]
    subtitle: page.model.subtitles[0]
    AnimatedHeroCurve {
        objectName: "heroCurve"
        width: parent.width
    }
}
