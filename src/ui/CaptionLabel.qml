import QtQuick
import Tivanel

// A small upper-case label over a value or a group.
Text {
    font: Theme.fontMicro
    font.capitalization: Font.AllUppercase
    font.letterSpacing: 0.8
    color: Theme.textTertiary
}
