import QtQuick
import QtQuick.Templates as T
import Tivanel.Ui

// A row of mutually exclusive segments on a grey track, the chosen one on a raised thumb that
// slides to it. Each segment is a button a screen reader names by its label; Tab reaches them and
// Enter or Space chooses.
Rectangle {
    id: control

    property var labels: [] // the segments' texts, in order
    property int currentIndex: 0
    // The objectName of each segment is this prefix followed by its label.
    property string segmentNamePrefix: "segment"
    signal activated(int index)

    implicitHeight: 32
    radius: 9
    color: Theme.dark ? Qt.rgba(0.46, 0.46, 0.5, 0.24) : Qt.rgba(0.46, 0.46, 0.5, 0.12)
    Accessible.role: Accessible.PageTabList

    readonly property real segmentWidth: labels.length > 0 ? (width - 4) / labels.length : 0

    Rectangle {
        // the chosen segment's raised thumb
        x: 2 + control.currentIndex * control.segmentWidth
        y: 2
        width: control.segmentWidth
        height: control.height - 4
        radius: 7
        color: Theme.dark ? "#636366" : "#FFFFFF"
        border.width: Theme.dark ? 0 : 0.5
        border.color: Qt.rgba(0, 0, 0, 0.04)
        Behavior on x {
            NumberAnimation { duration: 200; easing.type: Easing.OutCubic }
        }
    }

    Row {
        anchors.fill: parent
        anchors.margins: 2
        Repeater {
            model: control.labels
            delegate: T.AbstractButton {
                id: segment
                required property int index
                required property string modelData
                readonly property bool chosen: control.currentIndex === index
                objectName: control.segmentNamePrefix + modelData
                width: control.segmentWidth
                height: control.height - 4
                focusPolicy: Qt.StrongFocus
                text: modelData
                Accessible.role: Accessible.PageTab
                Accessible.name: modelData
                Accessible.checkable: true
                Accessible.checked: chosen
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                onClicked: control.activated(index)
                contentItem: Text {
                    text: segment.modelData
                    font: Theme.plain(13, segment.chosen ? Font.DemiBold : Font.Medium)
                    color: Theme.textPrimary
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }
}
