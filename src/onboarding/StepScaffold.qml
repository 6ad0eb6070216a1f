import QtQuick
import QtQuick.Layouts
import Tivanel.Ui

// The frame of every onboarding page: the page's content in the middle, then its title and
// subtitle low on the page, just above the button, all 20 points from the sides.
Item {
    id: scaffold

    property string title
    property string subtitle
    default property alias content: holder.data

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        spacing: 16

        Item { Layout.fillHeight: true }

        Item {
            id: holder
            Layout.fillWidth: true
            implicitHeight: childrenRect.height
        }

        Item { Layout.fillHeight: true }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 8

            Label {
                objectName: "stepTitle"
                Layout.fillWidth: true
                text: scaffold.title
                font: Theme.fontDisplay
                color: Theme.textPrimary
                wrapMode: Text.WordWrap
                Accessible.role: Accessible.Heading
            }
            Label {
                objectName: "stepSubtitle"
                Layout.fillWidth: true
                visible: scaffold.subtitle !== ""
                text: scaffold.subtitle
                font: Theme.fontBody
                color: Theme.textSecondary
                wrapMode: Text.WordWrap
            }
        }
    }
}
