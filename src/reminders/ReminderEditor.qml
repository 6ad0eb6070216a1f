import QtQuick
import QtQuick.Controls.Basic as C
import QtQuick.Layouts
import Tivanel.Ui
import Tivanel.Reminders

// The editor of one reminder: its time on wheels, the weekdays it repeats on, its label, and
// "Save reminder" and "Delete" for every reminder, a new one too. "Cancel" (or Escape) leaves
// without changing anything. All of it works on the editor model's copy.
SheetFrame {
    id: sheet

    required property ReminderEditorModel editor

    focus: true
    title: qsTr("Reminder")
    leadingAction: qsTr("Cancel")
    onLeadingTriggered: sheet.editor.cancel()
    Keys.onEscapePressed: sheet.editor.cancel()

    // The wheels report a turn only once they stand where the reminder's time put them.
    property bool wheelsReady: false
    Timer {
        interval: 0
        running: true
        onTriggered: sheet.wheelsReady = true
    }
    function wheelTurned() {
        if (wheelsReady)
            editor.setTimeFromWheels(hourWheel.currentIndex, minuteWheel.currentIndex, periodWheel.currentIndex)
    }

    // One wheel of the time picker. It turns with the arrow keys and the mouse wheel, and a click
    // on a text turns to it.
    component Wheel: C.Tumbler {
        id: wheel
        property string label
        implicitWidth: 72
        implicitHeight: 180
        visibleItemCount: 5
        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.SpinBox
        Accessible.name: wheel.label + ", " + (wheel.currentIndex >= 0 && wheel.count > 0 ? wheel.model[wheel.currentIndex] : "")

        function turn(steps) {
            if (count === 0)
                return
            const next = currentIndex + steps
            currentIndex = wrap ? ((next % count) + count) % count : Math.max(0, Math.min(count - 1, next))
        }

        // The wheel reports eighths of a degree; a notch is 120 of them, a touchpad sends less at a
        // time, so the deltas add up to whole notches.
        WheelHandler {
            property real pending: 0
            onWheel: (event) => {
                pending += event.angleDelta.y
                const notches = pending > 0 ? Math.floor(pending / 120) : Math.ceil(pending / 120)
                if (notches !== 0) {
                    pending -= notches * 120
                    wheel.turn(-notches)
                }
            }
        }

        delegate: Component {
            Text {
                id: wheelText
                // The wheel's name says the value chosen.
                Accessible.ignored: true
                required property string modelData
                required property int index
                text: modelData
                font: Theme.fontTitle
                color: Theme.textPrimary
                opacity: 1.0 - Math.abs(C.Tumbler.displacement) / (wheel.visibleItemCount / 2 + 0.5)
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                TapHandler {
                    onTapped: wheel.currentIndex = wheelText.index
                }
            }
        }

        FocusRing {
            radius: 12
        }
    }

    // 1. The time.
    Item {
        objectName: "timePicker"
        Layout.fillWidth: true
        implicitHeight: wheels.implicitHeight

        // The band the chosen time stands in.
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            height: hourWheel.height / hourWheel.visibleItemCount
            radius: 10
            color: Theme.cardRaisedFill
        }

        Row {
            id: wheels
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 4

            Wheel {
                id: hourWheel
                objectName: "hourWheel"
                focus: true
                label: qsTr("Hour")
                model: sheet.editor.hourTexts
                currentIndex: sheet.editor.hourIndex
                onCurrentIndexChanged: sheet.wheelTurned()
            }
            Text {
                Accessible.ignored: true
                anchors.verticalCenter: parent.verticalCenter
                text: ":"
                font: Theme.fontTitle
                color: Theme.textPrimary
            }
            Wheel {
                id: minuteWheel
                objectName: "minuteWheel"
                label: qsTr("Minute")
                model: sheet.editor.minuteTexts
                currentIndex: sheet.editor.minuteIndex
                onCurrentIndexChanged: sheet.wheelTurned()
            }
            Wheel {
                id: periodWheel
                objectName: "periodWheel"
                label: qsTr("AM or PM")
                visible: sheet.editor.twelveHour
                model: sheet.editor.periodTexts
                wrap: false
                currentIndex: sheet.editor.periodIndex
                onCurrentIndexChanged: sheet.wheelTurned()
            }
        }
    }

    // 2. The days it repeats on.
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 12

        CaptionLabel {
            text: qsTr("Repeat")
        }
        WrapHStack {
            objectName: "weekdayChips"
            Layout.fillWidth: true
            model: sheet.editor.weekdaySymbols
            delegate: TagChip {
                required property string modelData
                required property int index
                objectName: "dayChip" + (index + 1)
                title: modelData
                selected: sheet.editor.selectedDays[index] === true
                onTapped: sheet.editor.toggleDay(index + 1)
            }
        }
        Label {
            objectName: "summaryText"
            Layout.fillWidth: true
            text: sheet.editor.summaryText
            font: Theme.fontCaption
            color: Theme.textTertiary
            wrapMode: Text.WordWrap
        }
    }

    // 3. The label, which is also the notification's text.
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 8

        CaptionLabel {
            text: qsTr("Label")
        }
        InputField {
            objectName: "labelField"
            Layout.fillWidth: true
            topPadding: 12
            bottomPadding: 12
            placeholderText: qsTr("Glucose check")
            text: sheet.editor.label
            onTextEdited: sheet.editor.label = text
            Accessible.name: qsTr("Label")
            Keys.onReturnPressed: sheet.editor.save()
            Keys.onEnterPressed: sheet.editor.save()
        }
    }

    footer: Rectangle {
        height: buttons.implicitHeight + 16
        color: Theme.withAlpha(Theme.appBackground, 0.82)

        ColumnLayout {
            id: buttons
            x: 16
            y: 8
            width: parent.width - 32
            spacing: 4

            PrimaryButton {
                objectName: "saveButton"
                Layout.fillWidth: true
                title: qsTr("Save reminder")
                onTapped: sheet.editor.save()
            }
            TextButton {
                objectName: "deleteButton"
                Layout.fillWidth: true
                Layout.preferredHeight: 44
                title: qsTr("Delete")
                destructive: true
                onTapped: sheet.editor.remove()
            }
        }
    }
}
