import QtQuick
import QtQuick.Templates as T
import Tivanel.Ui

// One row of History: the reading's LogEntryRow over its trailing "Delete" action. The row is one
// button: a tap, Enter or Space edits the reading. A full swipe to the left deletes; the Delete
// key slides the row aside and focuses the action, which Enter presses and Escape (or focus going
// elsewhere) puts away. The swipe takes only presses the row itself gets, so the LogEntryRow
// inside is drawn but takes none (it is disabled), and the row carries its focus ring and name.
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
        swipeRow.forceActiveFocus(Qt.TabFocusReason)
    }

    objectName: "historyRow"
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    leftPadding: 16
    rightPadding: 16
    topPadding: 0
    bottomPadding: 0
    implicitHeight: implicitContentHeight
    background: null
    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Accessible.onPressAction: swipeRow.clicked()
    onClicked: {
        if (swipe.position === 0)
            swipeRow.editRequested(swipeRow.readingId)
    }
    // The focused row is the view's current one, so the view keeps it when rows come and go.
    onActiveFocusChanged: {
        if (activeFocus && ListView.view)
            ListView.view.currentIndex = index
    }
    Keys.onReturnPressed: (event) => swipeRow.activate(event)
    Keys.onEnterPressed: (event) => swipeRow.activate(event)
    Keys.onUpPressed: swipeRow.moveRequested(swipeRow.index - 1)
    Keys.onDownPressed: swipeRow.moveRequested(swipeRow.index + 1)
    Keys.onDeletePressed: {
        swipeRow.revealed = true
        deleteButton.forceActiveFocus(Qt.TabFocusReason)
    }

    function activate(event) {
        if (!event.isAutoRepeat)
            swipeRow.clicked()
    }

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
                    Accessible.ignored: true
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("Delete")
                    font: Theme.fontCaption
                    color: Theme.onAccent
                }
            }
        }
    }

    // The row's ring, just outside the card, where the card is.
    Item {
        x: swipeRow.leftPadding
        width: swipeRow.width - swipeRow.leftPadding - swipeRow.rightPadding
        height: swipeRow.height
        FocusRing {
            objectName: "rowFocusRing"
            control: swipeRow
            radius: 23
        }
    }

    // No id: the content item is built late, and an id would build it at once.
    contentItem: LogEntryRow {
        objectName: "historyEntry"
        valueText: swipeRow.valueText
        unitText: swipeRow.unitText
        mealText: swipeRow.mealText
        timeText: swipeRow.timeText
        status: swipeRow.status
        accessibleName: swipeRow.accessibleName
        enabled: false
        Accessible.ignored: true
        opacity: swipeRow.down && swipeRow.swipe.position === 0 ? 0.7 : 1
        transform: Translate {
            x: swipeRow.revealed ? -swipeRow.revealWidth : 0
            Behavior on x {
                NumberAnimation { duration: 160; easing.type: Easing.OutCubic }
            }
        }
    }
}
