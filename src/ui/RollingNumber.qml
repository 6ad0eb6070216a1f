import QtQuick
import Tivanel.Ui

// A number whose changed digits roll: the new digit comes in from below when the number grows and
// from above when it falls, the digits that stay the same stay still, and the number keeps its full
// opacity and its baseline. A change while a roll runs retargets it from where it is.
Item {
    id: control

    property string text
    property font font: Theme.fontValue
    property color color: Theme.textPrimary
    property bool animated: true

    implicitWidth: digits.implicitWidth
    implicitHeight: probe.implicitHeight
    baselineOffset: probe.baselineOffset
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    // What the columns show, set after `direction` so that both change together.
    property string shownText
    property int direction: 1
    property real lastNumber: NaN
    onTextChanged: {
        const number = Number(text)
        if (!isNaN(number) && !isNaN(lastNumber) && number !== lastNumber)
            direction = number > lastNumber ? 1 : -1
        lastNumber = number
        shownText = text
    }
    Component.onCompleted: {
        lastNumber = Number(text)
        shownText = text
    }

    Text {
        id: probe
        Accessible.ignored: true
        visible: false
        text: "0"
        font: control.font
    }

    // Columns from the right, so that a digit keeps its column when the number gains or loses one.
    Row {
        id: digits
        anchors.right: parent.right
        height: parent.height
        layoutDirection: Qt.RightToLeft

        Repeater {
            model: control.shownText.length
            delegate: Item {
                id: column
                required property int index
                readonly property string character: control.shownText.charAt(control.shownText.length - 1 - index)
                readonly property bool isDigit: character >= "0" && character <= "9"
                // The digit's place on an endless wheel 0 1 2 … 9 0 1 …; `position` follows `target`.
                property real target: 0
                property real position: target
                property bool ready: false
                Behavior on position {
                    enabled: column.ready && control.animated
                    SmoothSpring {}
                }

                objectName: "column" + index
                width: metrics.advanceWidth
                height: digits.height
                clip: true

                function digitAt(place) {
                    return ((Math.floor(place) % 10) + 10) % 10
                }

                onCharacterChanged: {
                    if (!isDigit || !ready)
                        return
                    const digit = Number(character)
                    let next = target
                    if (control.direction > 0) {
                        while (digitAt(next) !== digit)
                            next += 1
                    } else {
                        while (digitAt(next) !== digit)
                            next -= 1
                    }
                    target = next
                }
                Component.onCompleted: {
                    if (isDigit)
                        target = Number(character)
                    ready = true
                }

                TextMetrics {
                    id: metrics
                    font: control.font
                    text: column.character
                }

                // The number's name says it; the columns are drawing.
                Text {
                    Accessible.ignored: true
                    visible: !column.isDigit
                    text: column.character
                    font: control.font
                    color: control.color
                }
                Text {
                    Accessible.ignored: true
                    visible: column.isDigit
                    y: -(column.position - Math.floor(column.position)) * column.height
                    text: column.digitAt(column.position)
                    font: control.font
                    color: control.color
                }
                Text {
                    Accessible.ignored: true
                    visible: column.isDigit && column.position !== Math.floor(column.position)
                    y: (1 - (column.position - Math.floor(column.position))) * column.height
                    text: column.digitAt(column.position + 1)
                    font: control.font
                    color: control.color
                }
            }
        }
    }
}
