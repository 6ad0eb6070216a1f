import QtQuick
import QtQuick.Layouts
import Tivanel.Ui

// One block of the last onboarding page: the symbol, then a title over a subtitle. Explains only.
RowLayout {
    id: row

    property string icon
    property string title
    property string subtitle
    spacing: 16
    Accessible.role: Accessible.StaticText
    Accessible.name: title + ". " + subtitle
    Accessible.ignored: !visible
    SymbolIcon {
        Layout.preferredWidth: 28
        name: row.icon
        size: 24
        color: Theme.brandMint
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2
        Text {
            Accessible.ignored: true
            Layout.fillWidth: true
            text: row.title
            font: Theme.fontHeadline
            color: Theme.textPrimary
        }
        Text {
            Accessible.ignored: true
            Layout.fillWidth: true
            text: row.subtitle
            font: Theme.fontSubhead
            color: Theme.textSecondary
            wrapMode: Text.WordWrap
        }
    }
}
