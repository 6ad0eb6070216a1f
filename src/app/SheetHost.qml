import QtQuick
import Tivanel

// Presents one screen as a modal sheet sliding up from the bottom over a dimmed background. The
// screen is built anew at each presentation (with `properties`) and thrown away once closed. It
// closes by emitting closeRequested() (or pressing Escape), which emits dismissed() here.
Item {
    id: host

    property bool open: false
    property string screen           // file name of the screen in the module
    property string placeholderTitle // shown while that screen does not exist yet
    property var properties: ({})
    readonly property Item content: loader.item
    readonly property real topInset: 12
    signal dismissed()

    visible: open || panel.y < height
    z: 10

    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: host.open ? 0.3 : 0
        Behavior on opacity { NumberAnimation { duration: 300 } }
        // A full-height sheet is closed by its own buttons, not by tapping around it.
        MouseArea { anchors.fill: parent }
    }

    Rectangle {
        id: panel
        width: host.width
        height: host.height - host.topInset
        y: host.open ? host.topInset : host.height
        radius: 12
        color: Theme.appBackground
        clip: true
        Behavior on y {
            NumberAnimation { duration: 320; easing.type: Easing.OutCubic }
        }
        onYChanged: {
            if (!host.open && y >= host.height && loader.active)
                loader.active = false
        }

        Loader {
            id: loader
            objectName: "sheetLoader"
            anchors.fill: parent
            active: false
            focus: true
            Keys.onEscapePressed: host.dismissed()
        }
    }

    Component {
        id: placeholder
        ScreenPlaceholder {
            title: host.placeholderTitle
            inSheet: true
        }
    }

    Connections {
        target: loader.item
        ignoreUnknownSignals: true
        function onCloseRequested() { host.dismissed() }
        function onDone() { host.dismissed() }
    }

    onOpenChanged: {
        if (!open)
            return
        loader.active = true
        if (Screens.has(host.screen))
            loader.setSource(Screens.url(host.screen), host.properties)
        else
            loader.sourceComponent = placeholder
        loader.forceActiveFocus()
    }
}
