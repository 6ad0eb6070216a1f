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

    Column {
        anchors.centerIn: parent
        spacing: 24

        Label {
            id: wordmark
            objectName: "wordmark"
            anchors.horizontalCenter: parent.horizontalCenter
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

    Component.onCompleted: {
        draw.start()
        reveal.start()
    }
}
