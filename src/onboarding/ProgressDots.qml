import QtQuick
import Tivanel.Ui

// The page indicator: one capsule per page, 7 points high and 6 apart; the current page's is 22
// points wide on the brand gradient, the others round dots in the separator colour. A page change
// moves the capsule with the app's spring.
Row {
    id: progress

    property int count: 0
    property int index: 0

    spacing: 6
    Accessible.role: Accessible.Indicator
    Accessible.name: qsTr("Page %1 of %2").arg(index + 1).arg(count)

    Repeater {
        model: progress.count
        delegate: Item {
            id: dot
            required property int index
            readonly property bool current: index === progress.index
            objectName: "progressDot" + index
            width: current ? 22 : 7
            height: 7
            Behavior on width {
                SmoothSpring {}
            }

            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: Theme.separatorLine
                opacity: dot.current ? 0 : 1
                Behavior on opacity {
                    SmoothSpring {}
                }
            }
            GradientRect {
                anchors.fill: parent
                radius: height / 2
                startColor: Theme.brandTeal
                endColor: Theme.brandBlue
                opacity: dot.current ? 1 : 0
                Behavior on opacity {
                    SmoothSpring {}
                }
            }
        }
    }
}
