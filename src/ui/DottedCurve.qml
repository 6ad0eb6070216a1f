import QtQuick
import Tivanel.Ui

// The empty state's S-shaped wave, dotted in the mint accent at half opacity.
Item {
    id: curve

    property color strokeColor: Theme.withAlpha(Theme.brandMint, 0.5)
    property real lineWidth: 3
    property list<real> dashPattern: [2, 8]

    implicitWidth: 220
    implicitHeight: 60

    CurveStroke {
        anchors.fill: parent
        anchors.margins: -inset
        inset: curve.lineWidth
        curve: CurveStroke.Dotted
        lineWidth: curve.lineWidth
        color: curve.strokeColor
        roundJoins: false
        dashPattern: curve.dashPattern
    }
}
