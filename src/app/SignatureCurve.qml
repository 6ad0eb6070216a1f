import QtQuick
import Tivanel.Ui

// The brand's signature wave in a 200 x 60 frame, drawn from its start up to `drawProgress` of its
// length with the brand gradient.
Item {
    id: signature

    property real drawProgress: 1

    implicitWidth: 200
    implicitHeight: 60

    CurveStroke {
        objectName: "signatureStroke"
        anchors.fill: parent
        anchors.margins: -inset
        inset: 4
        curve: CurveStroke.Signature
        lineWidth: 4
        color: Theme.brandTeal
        gradientEnd: Theme.brandBlue
        roundJoins: true
        trim: signature.drawProgress
    }
}
