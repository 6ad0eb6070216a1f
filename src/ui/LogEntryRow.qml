import QtQuick
import QtQuick.Layouts
import Tivanel.Ui

// One reading in a list (the home screen's recent readings, history): a dot in the status colour,
// the value with its unit and meal, the time of day, and a chevron. The texts come ready from a
// LogEntryListModel, whose role names are these properties. A row that opens its reading sets
// `interactive` and answers clicked(); the others are read by a screen reader but not reached
// with Tab. Its name (accessibleName) says everything the row shows.
ButtonBase {
    id: row

    required property string valueText
    required property string unitText
    required property string mealText
    required property string timeText
    required property int status
    required property string accessibleName
    property bool interactive: false

    text: accessibleName
    focusPolicy: interactive ? Qt.StrongFocus : Qt.NoFocus
    hoverEnabled: interactive
    Accessible.role: interactive ? Accessible.Button : Accessible.StaticText
    focusRadius: 23
    padding: 16
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    opacity: interactive && down ? 0.7 : 1

    background: Rectangle {
        radius: 20
        color: Theme.cardFill
        border.width: 1
        border.color: Theme.separatorLine
    }

    // No ids inside: the content item is built late, and an id would build it at once.
    contentItem: RowLayout {
        spacing: 16

        Rectangle {
            objectName: "statusDot"
            Layout.preferredWidth: 12
            Layout.preferredHeight: 12
            radius: 6
            color: Theme.statusColor(row.status)
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            RowLayout {
                Layout.fillWidth: true
                spacing: 6

                Text {
                    objectName: "rowValue"
                    Accessible.ignored: true
                    text: row.valueText
                    font: Theme.fontHeadline
                    color: Theme.textPrimary
                }
                Text {
                    objectName: "rowUnit"
                    Accessible.ignored: true
                    text: row.unitText
                    font: Theme.fontCaption
                    color: Theme.textTertiary
                }
                Text {
                    objectName: "rowMeal"
                    Accessible.ignored: true
                    visible: row.mealText !== ""
                    Layout.fillWidth: true
                    text: row.mealText
                    font: Theme.fontFootnote
                    color: Theme.textSecondary
                    elide: Text.ElideRight
                }
                // Keeps the line at the leading edge when there is no meal to take the room.
                Item {
                    Layout.fillWidth: true
                }
            }
            Text {
                objectName: "rowTime"
                Accessible.ignored: true
                text: row.timeText
                font: Theme.fontCaption
                color: Theme.textTertiary
            }
        }

        RowChevron {}
    }
}
