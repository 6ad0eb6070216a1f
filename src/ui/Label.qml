import QtQuick

// A text of a screen as a screen reader hears it: a static text named by its words, in the tree
// only while it shows words. Screens use it for every text that is not inside a control or a group
// that already says it (a button's title, a tile's label and value).
Text {
    Accessible.role: Accessible.StaticText
    Accessible.name: text
    Accessible.ignored: !visible || text === ""
}
