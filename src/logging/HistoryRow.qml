import QtQuick
import QtQuick.Templates as T
import Tivanel.Ui

// One row of History: the reading's LogEntryRow over its trailing "Delete" action. A full swipe
// to the left deletes; the Delete key slides the row aside and focuses the action, which Enter
// presses and Escape (or focus going elsewhere) puts away.
T.SwipeDelegate {
    id: swipeRow

    required property int index
    required property string readingId
    required property string valueText
    required property string unitText
    required property string mealText
    required property string timeText
    required property int status
    required property string accessibleName

    signal editRequested(string readingId)
    signal moveRequested(int row)
    signal deleteRequested(int row, bool byKey)

    // The action shown by the keyboard, as a part swipe would show it.
    property bool revealed: false
    readonly property real revealWidth: deleteButton.width + 8

    function takeFocus() {
        entryRow.forceActiveFocus(Qt.TabFocusReason)
    }

    objectName: "historyRow"
    focusPolicy: Qt.NoFocus
    leftPadding: 16
    rightPadding: 16
    topPadding: 0
    bottomPadding: 0
    implicitHeight: entryRow.implicitHeight
    background: null
    Accessible.ignored: true

    // What the swipe reveals is drawn below; this only gives the swipe its length, the row's width.
    swipe.right: Item {
        width: swipeRow.width
        height: swipeRow.height
    }
    swipe.onCompleted: swipeRow.deleteRequested(swipeRow.index, false)

    ListView.onReused: revealed = false
    ListView.onPooled: swipe.close()

    Rectangle {
        objectName: "deleteBackdrop"
        x: swipeRow.leftPadding
        width: swipeRow.width - swipeRow.leftPadding - swipeRow.rightPadding
        height: swipeRow.height
        z: -1
        radius: 20
        color: Theme.danger
        visible: swipeRow.revealed || swipeRow.swipe.position < 0

        ButtonBase {
            id: deleteButton
            objectName: "deleteAction"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: 88
            text: qsTr("Delete")
            focusRadius: 20
            Accessible.name: qsTr("Delete reading")
            onClicked: swipeRow.deleteRequested(swipeRow.index, activeFocus)
            onActiveFocusChanged: {
                if (!activeFocus)
                    swipeRow.revealed = false
            }
            Keys.onEscapePressed: swipeRow.takeFocus()
            Keys.onUpPressed: swipeRow.moveRequested(swipeRow.index - 1)
            Keys.onDownPressed: swipeRow.moveRequested(swipeRow.index + 1)

            contentItem: Column {
                spacing: 2
                topPadding: (deleteButton.height - implicitHeight) / 2

                SymbolIcon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "trash"
                    size: 18
                    color: Theme.onAccent
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("Delete")
                    font: Theme.fontCaption
                    color: Theme.onAccent
                }
            }
        }
    }

    contentItem: LogEntryRow {
        id: entryRow
        objectName: "historyEntry"
        valueText: swipeRow.valueText
        unitText: swipeRow.unitText
        mealText: swipeRow.mealText
        timeText: swipeRow.timeText
        status: swipeRow.status
        accessibleName: swipeRow.accessibleName
        interactive: true
        onClicked: swipeRow.editRequested(swipeRow.readingId)
        Keys.onUpPressed: swipeRow.moveRequested(swipeRow.index - 1)
        Keys.onDownPressed: swipeRow.moveRequested(swipeRow.index + 1)
        Keys.onDeletePressed: {
            swipeRow.revealed = true
            deleteButton.forceActiveFocus(Qt.TabFocusReason)
        }
        transform: Translate {
            x: swipeRow.revealed ? -swipeRow.revealWidth : 0
            Behavior on x {
                NumberAnimation { duration: 160; easing.type: Easing.OutCubic }
            }
        }
    }
}
