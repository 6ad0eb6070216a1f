import QtQuick
import QtQuick.Layouts
import Tivanel.Ui

// The frame of a sheet: a navigation bar (an action on each side, the inline title between), the
// sheet's content in a scrolling column under it, and an optional footer pinned over the bottom
// (a Save bar). A control that takes keyboard focus while the bar, the footer or the edge hides
// it scrolls into view.
FocusScope {
    id: frame

    property string title
    property string leadingAction  // "Cancel"; none when empty
    property string trailingAction // "Done"; none when empty
    property bool trailingEnabled: true
    // Pinned over the bottom of the content, which scrolls far enough to clear it.
    property Item footer: null
    default property alias content: column.data
    property alias spacing: column.spacing
    readonly property alias scroller: scroller
    signal leadingTriggered()
    signal trailingTriggered()

    implicitWidth: 390
    implicitHeight: 832

    Rectangle {
        anchors.fill: parent
        color: Theme.appBackground
    }

    Item {
        id: navBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 52
        z: 1

        Label {
            objectName: "sheetTitle"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 2 * Math.max(leading.width, trailing.width) - 24)
            text: frame.title
            font: Theme.fontNavTitle
            color: Theme.textPrimary
            // A longer language's title takes a second line between the buttons.
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            lineHeight: 0.9
            // and a word wider than the room left is drawn smaller.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            Accessible.role: Accessible.Heading
        }

        TextButton {
            id: leading
            objectName: "leadingAction"
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            visible: frame.leadingAction !== ""
            title: frame.leadingAction
            onTapped: frame.leadingTriggered()
        }

        TextButton {
            id: trailing
            objectName: "trailingAction"
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            visible: frame.trailingAction !== ""
            enabled: frame.trailingEnabled
            emphasized: true
            title: frame.trailingAction
            onTapped: frame.trailingTriggered()
        }
    }

    Flickable {
        id: scroller
        objectName: "sheetScroller"
        anchors.top: navBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentWidth: width
        contentHeight: column.implicitHeight + 32 + frame.footerHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: column
            x: 16
            y: 16
            width: scroller.width - 32
            spacing: 20
        }
    }

    readonly property real footerHeight: footer && footer.visible ? footer.height : 0

    onFooterChanged: {
        if (!footer)
            return
        footer.parent = frame
        footer.anchors.left = frame.left
        footer.anchors.right = frame.right
        footer.anchors.bottom = frame.bottom
        footer.z = 1
    }

    // Keeps the focused control clear of the footer and the edges, with a little room around it.
    readonly property Item focusedItem: Window.activeFocusItem
    // At once, and again once the layout has placed what just appeared (the details opening).
    onFocusedItemChanged: {
        reveal(focusedItem)
        revealLater.restart()
    }
    Timer {
        id: revealLater
        interval: 0
        onTriggered: frame.reveal(frame.focusedItem)
    }

    function reveal(item) {
        if (!item || !item.visible)
            return
        let up = item
        while (up && up !== column)
            up = up.parent
        if (!up)
            return
        const top = item.mapToItem(scroller.contentItem, 0, 0).y
        const bottom = top + item.height
        const viewHeight = scroller.height - frame.footerHeight
        const margin = 12
        let y = scroller.contentY
        if (top - margin < y)
            y = top - margin
        else if (bottom + margin > y + viewHeight)
            y = bottom + margin - viewHeight
        scroller.contentY = Math.max(0, Math.min(y, scroller.contentHeight - scroller.height))
    }
}
