import QtQuick
import Tivanel.Ui

// The title of a section, leading-aligned across the available width; a heading to a screen reader.
Label {
    property string title

    text: title
    font: Theme.fontHeadline
    color: Theme.textPrimary
    horizontalAlignment: Text.AlignLeft
    elide: Text.ElideRight
    Accessible.role: Accessible.Heading
}
