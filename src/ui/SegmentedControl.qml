import QtQuick
import Tivanel.Ui

// A row of mutually exclusive segments on a grey track, the chosen one on a raised thumb that
// slides to it. To a screen reader it is one group of radio buttons (name the group with
// Accessible.name), each named by its label and saying whether it is chosen. It is one Tab stop,
// the chosen segment; Left and Right (Up and Down as well) choose the neighbour and keep focus
// on it, as in a desktop radio group; a click, Space or Enter chooses the segment itself.
Rectangle {
    id: control

    property var labels: [] // the segments' texts, in order
    property int currentIndex: 0
    // The objectName of each segment is this prefix followed by its label.
    property string segmentNamePrefix: "segment"
    signal activated(int index)

    implicitHeight: 32
    radius: 9
    color: Theme.controlFill
    Accessible.role: Accessible.Grouping
    Accessible.ignored: !visible

    readonly property real segmentWidth: labels.length > 0 ? (width - 4) / labels.length : 0
    // The segment that takes Tab: the chosen one, or the first while none is.
    readonly property int tabStopIndex: currentIndex >= 0 && currentIndex < labels.length ? currentIndex : 0

    Rectangle {
        // the chosen segment's raised thumb
        x: 2 + control.currentIndex * control.segmentWidth
        y: 2
        width: control.segmentWidth
        height: control.height - 4
        radius: 7
        color: Theme.controlThumb
        border.width: Theme.dark ? 0 : 0.5
        border.color: Theme.separatorLine
        Behavior on x {
            NumberAnimation { duration: 200; easing.type: Easing.OutCubic }
        }
    }

    Row {
        anchors.fill: parent
        anchors.margins: 2
        Repeater {
            id: segments
            model: control.labels
            delegate: ChoiceBase {
                id: segment
                required property int index
                required property string modelData
                readonly property bool chosen: control.currentIndex === index
                objectName: control.segmentNamePrefix + modelData
                width: control.segmentWidth
                height: control.height - 4
                text: modelData
                checked: chosen
                focusRadius: 9
                tabStop: index === control.tabStopIndex
                Accessible.role: Accessible.RadioButton
                Accessible.checkable: true
                Accessible.checked: chosen
                Keys.onLeftPressed: segment.chooseNeighbour(-1)
                Keys.onRightPressed: segment.chooseNeighbour(1)
                Keys.onUpPressed: segment.chooseNeighbour(-1)
                Keys.onDownPressed: segment.chooseNeighbour(1)
                onClicked: control.activated(index)

                function chooseNeighbour(offset) {
                    const next = index + offset
                    if (next < 0 || next >= control.labels.length)
                        return
                    const item = segments.itemAt(next)
                    if (item)
                        item.forceActiveFocus(Qt.TabFocusReason)
                    control.activated(next)
                }
                Text {
                    Accessible.ignored: true
                    anchors.fill: parent
                    text: segment.modelData
                    font: segment.chosen ? Theme.fontSegmentChosen : Theme.fontSegment
                    color: Theme.textPrimary
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }
}
