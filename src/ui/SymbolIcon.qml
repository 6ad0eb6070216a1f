import QtQuick
import Tivanel.Ui

// One symbol of the symbol table, drawn from the icon font.
Text {
    property string name
    property real size: 20

    text: Theme.glyph(name)
    font.family: Theme.symbolFamily
    font.pixelSize: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
