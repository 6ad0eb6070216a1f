import QtQuick
import QtTest
import Tivanel.Ui
import Tivanel.App

// The first reading of a new user, from the first-run invitation on Home to every part of Home:
// the latest block, the streak, the tiles and the Recent row.
Item {
    id: root
    width: 390
    height: 844

    MainTabView {
        id: main
        anchors.fill: parent
        shown: true
    }

    TestCase {
        name: "FirstReading"
        when: windowShown

        function findByName(item, name) {
            if (!item)
                return null
            if (item.objectName === name)
                return item
            const kids = item.children
            for (let i = 0; i < kids.length; ++i) {
                const found = findByName(kids[i], name)
                if (found)
                    return found
            }
            return null
        }

        function home(name) {
            return findByName(main.tabContent, name)
        }

        function tileValue(name) {
            return home(name).value
        }

        function test_firstReadingFromTheInvitation() {
            tryVerify(() => main.controller.startupTaskDone)
            tryVerify(() => home("homeEmpty") !== null)

            // First run: the invitation instead of the latest block, no streak, no Recent.
            verify(home("homeEmpty").visible)
            verify(!home("latestCard").visible)
            verify(!home("streakChip").visible)
            verify(!home("recentSection").visible)
            verify(home("homeChartEmpty").visible)
            compare([tileValue("tileTimeInRange"), tileValue("tileAverage"), tileValue("tileOutOfRange"),
                     tileValue("tileReadingsToday")], ["—", "—", "0", "0"])

            // "Add reading" is reached with Tab and pressed with Enter, like every button.
            main.forceActiveFocus()
            const addButton = home("emptyStateButton")
            let reached = false
            for (let i = 0; i < 20 && !reached; ++i) {
                keyClick(Qt.Key_Tab)
                reached = root.Window.activeFocusItem === addButton
            }
            verify(reached, "Tab never reached Add reading")
            compare(addButton.Accessible.name, "Add reading")
            keyClick(Qt.Key_Return)
            tryCompare(main.controller, "showQuickLog", true)

            // The sheet opens at 110 mg/dL; saving closes it.
            const host = main.quickLogSheet
            tryVerify(() => host.content !== null && host.content.model !== undefined && host.content.model.loaded)
            tryVerify(() => host.content.mapToItem(root, 0, 0).y <= host.topInset + 0.5)
            const save = findByName(host.content, "saveButton")
            waitForRendering(host.content)
            mouseClick(save)
            tryCompare(main.controller, "showQuickLog", false)

            // Home now shows it everywhere.
            tryVerify(() => home("latestCard").visible)
            // The card that opened the sheet is gone: focus lands on the latest reading in its place.
            tryCompare(root.Window, "activeFocusItem", home("latestCard"))
            verify(!home("homeEmpty").visible)
            compare(home("latestValue").text, "110")
            compare(home("latestUnit").text, "mg/dL")
            compare(home("latestRelative").text, "now")
            compare(home("latestPill").status, Glucose.InRange)
            verify(home("streakChip").visible)
            compare(home("streakText").text, "1 day")
            compare([tileValue("tileTimeInRange"), tileValue("tileAverage"), tileValue("tileOutOfRange"),
                     tileValue("tileReadingsToday")], ["—", "110", "0", "1"])
            verify(home("recentSection").visible)
            const row = findByName(home("recentSection"), "rowValue")
            verify(row !== null)
            compare(row.text, "110")
            tryVerify(() => home("homeChart") !== null)
            compare(home("homeChart").count, 1)
        }
    }
}
