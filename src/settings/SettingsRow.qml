import QtQuick
import QtQuick.Layouts
import Tivanel.Ui

// One row of a settings group: the symbol in the mint accent in a 24-point column, then whatever
// the row holds, with a hairline along the bottom that starts under the content.
Item {
    id: row

    property string symbol
    property bool divider: true
    default property alias content: layout.data

    width: parent ? parent.width : implicitWidth
    implicitWidth: layout.implicitWidth + 32
    implicitHeight: layout.implicitHeight + 24

    RowLayout {
        id: layout
        x: 16
        width: row.width - 32
        anchors.verticalCenter: parent.verticalCenter
        spacing: 16

        SymbolIcon {
            Layout.preferredWidth: 24
            Layout.alignment: Qt.AlignVCenter
            name: row.symbol
            size: 20
            color: Theme.brandMint
        }
    }

    Rectangle {
        visible: row.divider
        x: 44
        width: row.width - 44
        height: 1
        anchors.bottom: parent.bottom
        color: Theme.separatorLine
    }
}
