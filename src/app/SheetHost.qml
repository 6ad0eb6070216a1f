import QtQuick
import QtQuick.Templates as T
import Tivanel.Ui
import Tivanel.App

// Presents one screen as a modal sheet sliding up from the bottom over a dimmed background. The
// screen is built anew at each presentation (with `properties`) and thrown away once closed. It
// closes by emitting closeRequested() (or Escape from anywhere inside it), which emits dismissed()
// here. While it is open, what it covers (`covers`) is disabled, so Tab stays inside the sheet;
// when it closes, focus goes back to what had it before, or, when that is gone (the first-run
// card a saved reading replaced), openerGone() lets the screen beneath choose.
Item {
    id: host

    property bool open: false
    property string screen           // file name of the screen in the module
    property string placeholderTitle // shown while that screen does not exist yet
    property var properties: ({})
    // The items under the sheet: out of the Tab chain and deaf to keys while it is open.
    property list<Item> covers
    readonly property Item content: loader.item as Item
    readonly property real topInset: 12
    signal dismissed()
    signal openerGone()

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
        color: Theme.scrim
        opacity: host.presentation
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

    // Whatever had focus when the sheet opened (the log button, a row), and whether it showed the
    // keyboard ring then, so that it shows it again when focus comes back.
    property Item opener: null
    property bool openerRinged: false

    function restoreFocus() {
        const item = host.opener
        host.opener = null
        if (item && item.visible && item.enabled)
            item.forceActiveFocus(host.openerRinged ? Qt.TabFocusReason : Qt.OtherFocusReason)
        else
            host.openerGone()
    }

    onOpenChanged: {
        if (open) {
            // Before the covered items are disabled, which takes their focus.
            const focused = host.Window.activeFocusItem
            const control = focused as T.Control
            host.opener = focused
            host.openerRinged = control !== null && control.visualFocus
        }
        for (let i = 0; i < covers.length; ++i)
            covers[i].enabled = !open
        if (!open) {
            if (presentation === 0)
                loader.active = false
            // After the covered items are enabled again.
            Qt.callLater(host.restoreFocus)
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
