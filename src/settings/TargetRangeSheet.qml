import QtQuick
import QtQuick.Layouts
import Tivanel.Ui
import Tivanel.Settings

// The target range sheet: low and high in the user's unit, each typed or stepped, the rule a value
// breaks said under them, a reset to the default range, and Save. "Cancel" (or Escape) leaves
// without storing anything.
FocusScope {
    id: view

    readonly property alias model: range
    signal closeRequested()

    implicitWidth: 390
    implicitHeight: 832

    TargetRangeModel {
        id: range
        context: App
    }

    function trySave() {
        if (range.save())
            view.closeRequested()
        else
            problemText.forceActiveFocus()
    }

    // One target: its name, the field with the unit after it, and its two steppers.
    component TargetField: RowLayout {
        id: field
        property string name
        property string unit
        property alias text: input.text
        property alias input: input
        signal edited(string text)
        signal stepped(int direction)
        signal submitted()
        spacing: 8

        Text {
            Layout.preferredWidth: 64
            text: field.name
            font: Theme.fontBody
            // A longer language's name takes a second line.
            wrapMode: Text.WordWrap
            color: Theme.textPrimary
            Accessible.ignored: true
        }
        IconButton {
            objectName: field.objectName + "Down"
            symbol: "minus"
            label: qsTr("Decrease %1").arg(field.name)
            repeats: true
            onTapped: field.stepped(-1)
        }
        InputField {
            id: input
            objectName: field.objectName + "Input"
            Layout.fillWidth: true
            horizontalAlignment: TextInput.AlignHCenter
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            Accessible.name: field.name + ", " + field.unit
            onTextEdited: field.edited(text)
            Keys.onUpPressed: field.stepped(1)
            Keys.onDownPressed: field.stepped(-1)
            onAccepted: field.submitted()
        }
        IconButton {
            objectName: field.objectName + "Up"
            symbol: "plus"
            label: qsTr("Increase %1").arg(field.name)
            repeats: true
            onTapped: field.stepped(1)
        }
        Text {
            Layout.preferredWidth: 52
            text: field.unit
            font: Theme.fontSubhead
            color: Theme.textSecondary
            Accessible.ignored: true
        }
    }

    SheetFrame {
        id: frame
        anchors.fill: parent
        focus: true
        title: qsTr("Target range")
        leadingAction: qsTr("Cancel")
        trailingAction: qsTr("Save")
        onLeadingTriggered: view.closeRequested()
        onTrailingTriggered: view.trySave()
        spacing: 16

        TivanelCard {
            Layout.fillWidth: true

            TargetField {
                id: lowField
                objectName: "lowTarget"
                Layout.fillWidth: true
                name: qsTr("Low")
                unit: range.unitLabel
                text: range.lowText
                focus: true
                onEdited: (text) => range.lowText = text
                onStepped: (direction) => range.stepLow(direction)
                onSubmitted: view.trySave()
            }
            TargetField {
                objectName: "highTarget"
                Layout.fillWidth: true
                name: qsTr("High")
                unit: range.unitLabel
                text: range.highText
                onEdited: (text) => range.highText = text
                onStepped: (direction) => range.stepHigh(direction)
                onSubmitted: view.trySave()
            }
        }

        Text {
            id: problemText
            objectName: "rangeProblem"
            Layout.fillWidth: true
            visible: text !== ""
            text: range.saveProblem !== "" ? range.saveProblem : range.problem
            font: Theme.fontFootnote
            color: Theme.danger
            wrapMode: Text.WordWrap
            activeFocusOnTab: visible
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
            FocusRing { radius: 6 }
        }

        Text {
            Layout.fillWidth: true
            text: qsTr("Readings between the two targets, both included, count as in range everywhere in Tivanel.")
            font: Theme.fontFootnote
            color: Theme.textSecondary
            wrapMode: Text.WordWrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        SecondaryButton {
            objectName: "resetRange"
            Layout.fillWidth: true
            title: range.resetTitle
            onTapped: range.reset()
        }

        PrimaryButton {
            objectName: "saveRange"
            Layout.fillWidth: true
            title: qsTr("Save")
            onTapped: view.trySave()
        }
    }
}
