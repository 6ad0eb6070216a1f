import QtQuick
import QtTest
import Tivanel.Ui
import Tivanel.App
import TivanelTest

// History with the demo month: a search typed, a chip tapped, a row edited in the sheet, another
// swiped away and a third deleted from the keyboard, with the store file read after each step.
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
        name: "History"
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

        function history() {
            return main.tabContent
        }

        // The reading ids of the rows, in order.
        function rowValues() {
            const m = history().model
            const out = []
            for (let row = 0; row < m.count; ++row)
                out.push(m.readingId(row))
            return out
        }

        function storedById() {
            const map = {}
            for (const r of Disk.storedReadings())
                map[r.id] = r
            return map
        }

        // The delegate built for a row, once the list has laid it out.
        function rowItem(row) {
            const list = history().list
            list.positionViewAtIndex(row, ListView.Contain)
            let item = null
            tryVerify(() => (item = list.itemAtIndex(row)) !== null)
            waitForRendering(list)
            return item
        }

        // A finger's swipe to the left over an item: pressed near its trailing edge, moved in steps.
        function swipeLeft(item, distance) {
            const x = item.width - 20
            const y = item.height / 2
            mousePress(item, x, y)
            for (let step = 1; step <= 10; ++step)
                mouseMove(item, x - distance * step / 10, y, 16)
            mouseRelease(item, x - distance, y)
        }

        function openedSheet(host) {
            tryVerify(() => host.content !== null && host.content.model !== undefined && host.content.model.loaded)
            tryVerify(() => host.content.mapToItem(root, 0, 0).y <= host.topInset + 0.5)
            waitForRendering(host.content)
            return host.content
        }

        function test_findEditAndDelete() {
            tryVerify(() => main.controller.startupTaskDone)
            const demo = Disk.storedReadings()
            verify(demo.length > 50)

            // Open History by its tab.
            mouseClick(findByName(main, "tab" + MainTabController.History))
            tryCompare(main.controller, "tab", MainTabController.History)
            tryVerify(() => history() !== null && history().model !== undefined)
            tryCompare(history().model, "count", demo.length)
            compare(findByName(history(), "historyTitle").text, "History")
            verify(findByName(history(), "historyList").visible)

            // Type a search: exactly the readings whose value text holds it.
            const field = history().searchField
            mouseClick(field)
            keyClick(Qt.Key_1)
            keyClick(Qt.Key_2)
            compare(history().model.search, "12")
            const withTwelve = demo.filter(r => String(Math.round(r.valueMgdl)).includes("12"))
            verify(withTwelve.length > 0)
            compare(history().model.count, withTwelve.length)
            compare(rowValues(), withTwelve.map(r => r.id))
            compare(Disk.storedReadings().length, demo.length)

            // Tap the High chip: only those above 180 among them.
            const high = findByName(history(), "chip3")
            compare(high.title, "High")
            mouseClick(high)
            verify(high.selected)
            const highTwelve = withTwelve.filter(r => r.valueMgdl > 180)
            compare(rowValues(), highTwelve.map(r => r.id))
            compare(Disk.storedReadings().length, demo.length)

            // All clears the chip and the search.
            mouseClick(findByName(history(), "chip0"))
            compare(field.text, "")
            compare(history().model.count, demo.length)

            // Tap the third row: the edit sheet opens on it; one step up and save.
            let target = history().model.readingId(2)
            let before = storedById()[target].valueMgdl
            mouseClick(findByName(rowItem(2), "historyEntry"))
            tryCompare(main.controller, "editingId", target)
            let sheet = openedSheet(main.editSheet)
            compare(findByName(sheet, "sheetTitle").text, "Edit reading")
            mouseClick(findByName(sheet, "plusButton"))
            mouseClick(findByName(sheet, "saveButton"))
            tryCompare(main.controller, "editingId", "")
            let stored = storedById()
            compare(Object.keys(stored).length, demo.length)
            compare(stored[target].valueMgdl, before + 1)
            tryVerify(() => history() !== null && history().model.readingId(2) === target)
            compare(findByName(rowItem(2), "historyEntry").valueText, String(before + 1))

            // Swipe the first row fully away to the left: gone from the store, nothing else is.
            tryVerify(() => !main.editSheet.visible)
            const gone = history().model.readingId(0)
            const first = rowItem(0)
            swipeLeft(first, first.width - 40)
            tryVerify(() => storedById()[gone] === undefined)
            compare(Disk.storedReadings().length, demo.length - 1)
            tryCompare(history().model, "count", demo.length - 1)
            verify(history().model.readingId(0) !== gone)

            // From the keyboard: Down from the search field to the first row, Down again, Delete
            // slides out the action with it focused, Enter deletes; focus stays in the list.
            field.forceActiveFocus(Qt.ShortcutFocusReason)
            keyClick(Qt.Key_Down)
            const firstId = history().model.readingId(0)
            const secondId = history().model.readingId(1)
            keyClick(Qt.Key_Down)
            tryVerify(() => root.Window.activeFocusItem === rowItem(1))
            verify(findByName(rowItem(1), "rowFocusRing").visible)
            keyClick(Qt.Key_Delete)
            const action = findByName(rowItem(1), "deleteAction")
            tryVerify(() => root.Window.activeFocusItem === action)
            compare(action.Accessible.name, "Delete reading")
            compare(Disk.storedReadings().length, demo.length - 1) // opening the action deletes nothing
            keyClick(Qt.Key_Return)
            tryVerify(() => storedById()[secondId] === undefined)
            compare(Disk.storedReadings().length, demo.length - 2)
            verify(storedById()[firstId] !== undefined)
            tryVerify(() => root.Window.activeFocusItem !== null
                      && root.Window.activeFocusItem.objectName === "historyRow")

            // Enter on a focused row edits it; Escape closes the sheet and nothing changes.
            const focusedId = history().model.readingId(history().list.currentIndex)
            keyClick(Qt.Key_Return)
            tryCompare(main.controller, "editingId", focusedId)
            openedSheet(main.editSheet)
            keyClick(Qt.Key_Escape)
            tryCompare(main.controller, "editingId", "")
            compare(Disk.storedReadings().length, demo.length - 2)

            // Ctrl+F goes to the search field with its ring.
            tryVerify(() => main.editSheet.visible === false)
            keySequence(StandardKey.Find)
            tryVerify(() => root.Window.activeFocusItem === field)
            verify(findByName(field, "focusRing").visible)

            // A search that finds nothing, and its way back.
            keyClick(Qt.Key_X)
            tryCompare(history().model, "count", 0)
            const empty = findByName(history(), "historyEmpty")
            verify(empty.visible)
            compare(empty.message, "No readings match these filters.")
            mouseClick(findByName(empty, "emptyStateButton"))
            compare(history().model.count, demo.length - 2)
            compare(field.text, "")
        }
    }
}
