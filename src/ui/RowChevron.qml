import QtQuick
import Tivanel.Ui

// The trailing "go on" chevron of a tappable row, in the caption size wherever a row shows it.
SymbolIcon {
    name: "chevron.right"
    size: Theme.fontCaption.pixelSize
    color: Theme.textTertiary
}
