import QtQuick
import Tivanel.Ui

// One symbol of the symbol table, drawn from the icon font, `size` points across: the font draws
// its artwork on 20 of the 24 units of its em, so the em is a fifth larger than the size asked for.
// A decoration to a screen reader (its text is a private-use character): the control or text
// beside it says what it means.
Text {
    Accessible.ignored: true
    property string name
    property real size: 20

    text: Theme.glyph(name)
    font.family: Theme.symbolFamily
    font.pixelSize: Math.round(size * 24 / 20)
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
