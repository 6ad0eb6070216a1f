import QtQuick
import Tivanel.Ui

// The welcome page's signature curve, drawn whole with the brand gradient, 4 points wide, over a
// soft blue glow. Qt Quick 6.4 has no blur for a path, so the glow is the same curve stroked a few
// times, wider and fainter each time; it reads as a blur of about 20 points and costs nothing
// after the first frame. Nothing on it moves.
Item {
    id: hero

    implicitHeight: 120

    Repeater {
        // Widths out to about the blur radius; their opacities add up to roughly 40 % in the middle.
        model: [{ w: 40, a: 0.05 }, { w: 28, a: 0.07 }, { w: 18, a: 0.1 }, { w: 10, a: 0.14 }]
        delegate: CurveStroke {
            required property var modelData
            anchors.fill: parent
            anchors.margins: -inset
            inset: 20
            curve: CurveStroke.Signature
            lineWidth: modelData.w
            color: Theme.brandBlue
            gradientEnd: Theme.brandBlue
            roundJoins: true
            opacity: modelData.a
        }
    }

    CurveStroke {
        objectName: "heroStroke"
        anchors.fill: parent
        anchors.margins: -inset
        inset: 20
        curve: CurveStroke.Signature
        lineWidth: 4
        color: Theme.brandTeal
        gradientEnd: Theme.brandBlue
        roundJoins: true
        trim: 1
    }
}
