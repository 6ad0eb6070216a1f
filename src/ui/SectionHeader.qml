import QtQuick
import Tivanel.Ui

// The title of a section, leading-aligned across the available width.
Text {
    property string title

    text: title
    font: Theme.fontHeadline
    color: Theme.textPrimary
    horizontalAlignment: Text.AlignLeft
    elide: Text.ElideRight
}
