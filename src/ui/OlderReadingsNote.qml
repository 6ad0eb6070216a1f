import QtQuick
import QtQuick.Layouts
import Tivanel.Ui

// Where a screen waits for the older readings: "Loading older readings…" while they come and,
// once they could not be read (the retries included), "Couldn't load older readings." with
// "Try again". A wait never goes on without end.
ColumnLayout {
    id: note

    // What the screen shows needs readings not loaded yet.
    property bool waiting: false
    property font font: Theme.fontLabel
    property color color: Theme.textSecondary
    property int horizontalAlignment: Text.AlignHCenter
    readonly property bool failed: App.olderReadingsFailed

    visible: waiting
    spacing: 4

    Text {
        objectName: "olderReadingsText"
        Layout.fillWidth: true
        text: note.failed ? qsTr("Couldn't load older readings.") : qsTr("Loading older readings…")
        font: note.font
        color: note.color
        horizontalAlignment: note.horizontalAlignment
        wrapMode: Text.WordWrap
    }

    TextButton {
        objectName: "olderReadingsRetry"
        visible: note.failed
        Layout.alignment: note.horizontalAlignment === Text.AlignHCenter ? Qt.AlignHCenter
            : note.horizontalAlignment === Text.AlignRight ? Qt.AlignRight : Qt.AlignLeft
        title: qsTr("Try again")
        onTapped: App.retryOlderReadings()
    }
}
