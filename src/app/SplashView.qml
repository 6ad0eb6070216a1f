import QtQuick
import Tivanel.Ui
import Tivanel.App

// The launch splash: the wordmark fades in and grows to full size while the signature curve draws
// itself underneath.
Rectangle {
    id: splash

    property real drawProgress: 0
    property bool wordmarkIn: false

    color: Theme.appBackground

    // Nothing of the splash shows in its first frame (the wordmark comes in after 0.35 s, the curve
    // starts from nothing), so the wordmark, its face and the animations wait until that frame is
    // out: the window appears without laying out any text or starting the font machinery.
    FirstFrame {
        id: firstFrame
        window: splash.Window.window
        onShownChanged: {
            Theme.loadWordmarkFont()
            wordmarkSlot.active = true
            draw.start()
            reveal.start()
        }
    }

    Column {
        anchors.centerIn: parent
        spacing: 24

        Loader {
            id: wordmarkSlot
            anchors.horizontalCenter: parent.horizontalCenter
            active: false
            sourceComponent: Label {
                objectName: "wordmark"
                text: "Tivanel"
                font: Theme.fontWordmark
                color: Theme.textPrimary
                opacity: splash.wordmarkIn ? 1 : 0
                scale: splash.wordmarkIn ? 1 : 0.94
                Behavior on opacity {
                    NumberAnimation { duration: 320; easing.type: Easing.BezierSpline; easing.bezierCurve: [0, 0, 0.58, 1, 1, 1] }
                }
                Behavior on scale {
                    NumberAnimation { duration: 320; easing.type: Easing.BezierSpline; easing.bezierCurve: [0, 0, 0.58, 1, 1, 1] }
                }
            }
        }

        SignatureCurve {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 200
            height: 60
            drawProgress: splash.drawProgress
        }
    }

    NumberAnimation {
        id: draw
        target: splash
        property: "drawProgress"
        from: 0
        to: 1
        duration: 600
        easing.type: Easing.BezierSpline
        easing.bezierCurve: [0.42, 0, 0.58, 1, 1, 1]
    }

    SequentialAnimation {
        id: reveal
        PauseAnimation { duration: 350 }
        PropertyAction { target: splash; property: "wordmarkIn"; value: true }
    }
}
