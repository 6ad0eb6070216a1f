import QtQuick
import Tivanel.Ui

// A small upper-case label over a value or a group. Only the letters are drawn in capitals: a
// screen reader reads the words as written.
Label {
    font.family: Theme.fontMicro.family
    font.pixelSize: Theme.fontMicro.pixelSize
    font.weight: Theme.fontMicro.weight
    font.capitalization: Font.AllUppercase
    font.letterSpacing: 0.8
    color: Theme.textTertiary
}
