import QtQuick
import Tivanel.Ui

// One view per element of `model`, made by `delegate`, wrapped in rows 8 points apart.
FlowLayout {
    property alias model: repeater.model
    property alias delegate: repeater.delegate

    spacing: 8

    Repeater {
        id: repeater
    }
}
