import QtQuick
import QtQuick.Layouts
import Tivanel.Ui

// One line of the insights page: the symbol in the mint accent, then the text.
RowLayout {
    id: row

    property string icon
    property string text
    spacing: 12
    SymbolIcon {
        Layout.preferredWidth: 28
        Layout.alignment: Qt.AlignTop
        name: row.icon
        size: 20
        color: Theme.brandMint
    }
    Label {
        Layout.fillWidth: true
        text: row.text
        font: Theme.fontLabel
        color: Theme.textSecondary
        wrapMode: Text.WordWrap
    }
}
