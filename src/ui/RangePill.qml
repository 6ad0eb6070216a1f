import QtQuick
import Tivanel.Ui

// The status of a value (Glucose.Low, InRange or High) as a small tinted capsule. A screen reader
// hears its label, unless it sits inside something whose name already says the status (`spoken`).
Rectangle {
    id: pill

    property int status: Glucose.None
    property bool spoken: true

    implicitWidth: label.implicitWidth + 20
    implicitHeight: label.implicitHeight + 10
    radius: height / 2
    color: Theme.withAlpha(Theme.statusColor(status), 0.16)
    Accessible.role: Accessible.StaticText
    Accessible.name: label.text
    Accessible.ignored: !spoken || !visible || label.text === ""

    Text {
        id: label
        anchors.centerIn: parent
        text: Theme.statusLabel(pill.status)
        font: Theme.fontMicro
        color: Theme.statusColor(pill.status)
        Accessible.ignored: true
    }
}
