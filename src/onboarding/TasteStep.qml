import QtQuick
import QtQuick.Layouts
import Tivanel.Ui
import Tivanel.Insights
import Tivanel.Onboarding

// The taste page: the demo chart and the button that lands a reading on it, once. The landing
// plays on the app's spring: the line makes room and the new dot glides out of its end, and the
// pill fades in.
StepScaffold {
    id: page
    objectName: "tasteStep"

    required property OnboardingModel model

    title: page.model.titles[2]
    subtitle: page.model.subtitles[2]
    ColumnLayout {
        width: parent.width
        spacing: 16
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 150 + 32
            radius: 20
            color: Theme.cardFill
            // The target band reaches past a chart of values well inside it: the card clips it to
            // its rounded shape.
            clip: true
            GlucoseLineChart {
                objectName: "demoChart"
                anchors.fill: parent
                anchors.margins: 16
                points: page.model.demoPoints
                targetLow: 70
                targetHigh: 180
                animate: true
                springChanges: true
            }
            RoundedClip {
                objectName: "demoCardClip"
                anchors.fill: parent
                radius: 20
                backdrop: Theme.appBackground
            }
        }
        RowLayout {
            Layout.fillWidth: true
            RangePill {
                objectName: "demoPill"
                visible: page.model.tapped
                opacity: page.model.tapped ? 1 : 0
                status: Glucose.InRange
                Behavior on opacity {
                    SmoothSpring {}
                }
            }
            Item { Layout.fillWidth: true }
            SecondaryButton {
                objectName: "tryButton"
                Layout.preferredWidth: 160
                title: page.model.tryTitle
                onTapped: page.model.tryIt()
            }
        }
    }
}
