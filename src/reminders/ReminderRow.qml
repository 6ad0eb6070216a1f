import QtQuick
import QtQuick.Layouts
import Tivanel.Ui

// One reminder on its card: its time (greyed while it is off), label and days make one button
// that opens it; the switch beside it asks for it to be turned on or off. The row never changes
// the reminder itself.
Rectangle {
    id: row

    property string timeText
    property string label
    property string daysText // "· Every day"
    property bool isEnabled: true
    property string accessibleName
    signal tapped()
    signal toggleRequested()

    implicitHeight: layout.implicitHeight + 32
    radius: 20
    color: Theme.cardFill
    border.width: 1
    border.color: Theme.separatorLine

    RowLayout {
        id: layout
        anchors.fill: parent
        anchors.margins: 16
        spacing: 16

        ButtonBase {
            objectName: "reminderButton"
            Layout.fillWidth: true
            implicitHeight: texts.implicitHeight
            text: row.accessibleName
            focusRadius: 10
            opacity: down ? 0.6 : 1
            onClicked: row.tapped()

            // A child rather than the content item, which is built late and may hold no ids.
            ColumnLayout {
                id: texts
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 3

                Text {
                    objectName: "timeText"
                    Accessible.ignored: true
                    text: row.timeText
                    font: Theme.fontTitle
                    color: row.isEnabled ? Theme.textPrimary : Theme.textTertiary
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 6
                    Text {
                        objectName: "labelText"
                        Accessible.ignored: true
                        Layout.alignment: Qt.AlignBaseline
                        Layout.maximumWidth: texts.width - daysLabel.implicitWidth - 6
                        visible: row.label !== ""
                        text: row.label
                        font: Theme.fontSubhead
                        color: Theme.textSecondary
                        elide: Text.ElideRight
                    }
                    Text {
                        id: daysLabel
                        objectName: "daysText"
                        Accessible.ignored: true
                        Layout.alignment: Qt.AlignBaseline
                        text: row.daysText
                        font: Theme.fontFootnote
                        color: Theme.textTertiary
                    }
                    Item { Layout.fillWidth: true }
                }
            }
        }

        ToggleSwitch {
            objectName: "reminderSwitch"
            checked: row.isEnabled
            Accessible.name: row.accessibleName
            onTapped: row.toggleRequested()
        }
    }
}
