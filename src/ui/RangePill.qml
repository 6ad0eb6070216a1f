import QtQuick
import Tivanel.Ui

// The status of a value (Glucose.Low, InRange or High) as a small tinted capsule.
Rectangle {
    id: pill

    property int status: Glucose.None

    implicitWidth: label.implicitWidth + 20
    implicitHeight: label.implicitHeight + 10
    radius: height / 2
    color: Theme.withAlpha(Theme.statusColor(status), 0.16)

    Text {
        id: label
        anchors.centerIn: parent
        text: Theme.statusLabel(pill.status)
        font: Theme.fontMicro
        color: Theme.statusColor(pill.status)
    }
}
