import QtQuick
import QtQuick.Layouts
import QtQml.Models
import Tivanel.Ui
import Tivanel.Onboarding

// The first-launch flow: the progress dots, five pages side by side that swipe either way, and the
// button that moves on (or, on the last page, finishes). The pager and the model's step follow
// each other both ways. Left / Right and Page Up / Page Down move between pages as well.
FocusScope {
    id: flow
    objectName: "onboardingFlow"

    readonly property alias model: onboarding
    readonly property alias pager: pager
    readonly property alias button: button

    OnboardingModel {
        id: onboarding
        context: App
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.appBackground
    }

    // Keys the focused control leaves alone arrive here.
    Keys.onPressed: (event) => {
        const back = event.key === Qt.Key_Left || event.key === Qt.Key_PageUp
        const forward = event.key === Qt.Key_Right || event.key === Qt.Key_PageDown
        if (back || forward)
            onboarding.step = onboarding.step + (forward ? 1 : -1)
        event.accepted = back || forward
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 20

        ProgressDots {
            objectName: "progressDots"
            Layout.topMargin: 16
            Layout.alignment: Qt.AlignHCenter
            count: onboarding.totalSteps
            index: onboarding.step
        }

        ListView {
            id: pager
            objectName: "onboardingPager"
            Layout.fillWidth: true
            Layout.fillHeight: true
            orientation: ListView.Horizontal
            snapMode: ListView.SnapOneItem
            highlightRangeMode: ListView.StrictlyEnforceRange
            highlightMoveDuration: 350
            highlightMoveVelocity: -1
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            // Pages are not keyboard stops of their own: their controls are.
            keyNavigationEnabled: false
            currentIndex: 0
            onCurrentIndexChanged: onboarding.step = currentIndex
            Connections {
                target: onboarding
                function onStepChanged() {
                    if (pager.currentIndex !== onboarding.step)
                        pager.currentIndex = onboarding.step
                }
            }

            // Only the page on screen takes focus and presses; a page wholly out of view is not drawn,
            // so a screen reader does not see it as showing.
            function shows(pageX, pageWidth) {
                return pageX + pageWidth > contentX && pageX < contentX + width
            }

            model: ObjectModel {
                WelcomeStep {
                    width: pager.width
                    height: pager.height
                    model: onboarding
                    enabled: ObjectModel.index === pager.currentIndex
                    visible: pager.shows(x, width)
                }

                SetupStep {
                    width: pager.width
                    height: pager.height
                    model: onboarding
                    enabled: ObjectModel.index === pager.currentIndex
                    visible: pager.shows(x, width)
                }

                TasteStep {
                    width: pager.width
                    height: pager.height
                    model: onboarding
                    enabled: ObjectModel.index === pager.currentIndex
                    visible: pager.shows(x, width)
                }

                InsightsStep {
                    width: pager.width
                    height: pager.height
                    model: onboarding
                    enabled: ObjectModel.index === pager.currentIndex
                    visible: pager.shows(x, width)
                }

                PermissionsStep {
                    width: pager.width
                    height: pager.height
                    model: onboarding
                    enabled: ObjectModel.index === pager.currentIndex
                    visible: pager.shows(x, width)
                }
            }
        }

        PrimaryButton {
            id: button
            objectName: "onboardingButton"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.bottomMargin: 20
            title: onboarding.buttonTitle
            focus: true
            onTapped: onboarding.advance()
        }
    }
}
