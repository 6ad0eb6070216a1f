import QtQuick
import Tivanel.Ui
import Tivanel.App

// Presents one screen as a modal sheet sliding up from the bottom over a dimmed background. The
// screen is built anew at each presentation (with `properties`) and thrown away once closed. It
// closes by emitting closeRequested() (or pressing Escape), which emits dismissed() here.
Item {
    id: host

    property bool open: false
    property string screen           // file name of the screen in the module
    property string placeholderTitle // shown while that screen does not exist yet
    property var properties: ({})
    readonly property Item content: loader.item as Item
    readonly property real topInset: 12
    signal dismissed()

    // 0 when hidden, 1 when fully presented; animated between.
    property real presentation: open ? 1 : 0
    Behavior on presentation {
        NumberAnimation { duration: 320; easing.type: Easing.OutCubic }
    }
    onPresentationChanged: {
        if (!open && presentation === 0 && loader.active)
            loader.active = false
    }

    visible: presentation > 0
    z: 10

    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: 0.3 * host.presentation
        // A full-height sheet is closed by its own buttons, not by tapping around it.
        MouseArea { anchors.fill: parent }
    }

    Rectangle {
        id: panel
        width: host.width
        height: host.height - host.topInset
        y: host.topInset + (1 - host.presentation) * (host.height - host.topInset)
        radius: 12
        color: Theme.appBackground
        clip: true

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
        if (!open) {
            if (presentation === 0)
                loader.active = false
            return
        }
        loader.active = true
        if (Screens.has(host.screen))
            loader.setSource(Screens.url(host.screen), host.properties)
        else
            loader.sourceComponent = placeholder
        loader.forceActiveFocus()
    }
}
