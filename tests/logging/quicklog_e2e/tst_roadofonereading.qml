import QtQuick
import QtTest
import Tivanel.Ui
import Tivanel.App
import TivanelTest

// One reading from the log button to the disk, the widget snapshot and the home chart; then
// edited and deleted from the sheet.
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
        name: "RoadOfOneReading"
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

        // Waits until a sheet host has built its screen and slid it fully up.
        function openedSheet(host) {
            tryVerify(() => host.content !== null && host.content.model !== undefined && host.content.model.loaded)
            tryVerify(() => host.content.mapToItem(root, 0, 0).y <= host.topInset + 0.5)
            // laid out and drawn at least once
            waitForRendering(host.content)
            return host.content
        }

        function tap(item) {
            verify(item !== null)
            verify(item.visible)
            tryVerify(() => item.width > 0 && item.height > 0)
            mouseClick(item)
        }

        // Brings an item of the sheet into the scrolled view before tapping it.
        function scrollTo(sheet, item) {
            const scroller = findByName(sheet, "sheetScroller")
            const y = item.mapToItem(scroller.contentItem, 0, 0).y
            scroller.contentY = Math.max(0, Math.min(y - 100, scroller.contentHeight - scroller.height))
        }

        function homeChart() {
            return findByName(main.tabContent, "homeChart")
        }

        function test_roadOfOneReading() {
            tryVerify(() => main.controller.startupTaskDone)
            compare(Disk.storedReadings().length, 0)
            verify(findByName(main.tabContent, "homeChartEmpty").visible)

            // New reading: the log button opens the sheet at 6.1 mmol/L, in range.
            tap(findByName(main, "logButton"))
            let sheet = openedSheet(main.quickLogSheet)
            compare(findByName(sheet, "sheetTitle").text, "New reading")
            compare(findByName(sheet, "valueText").text, "6.1")
            compare(findByName(sheet, "unitText").text, "mmol/L")
            compare(findByName(sheet, "statusPill").status, Glucose.InRange)
            tap(findByName(sheet, "saveButton"))
            tryCompare(main.controller, "showQuickLog", false)

            let stored = Disk.storedReadings()
            compare(stored.length, 1)
            verify(Math.abs(stored[0].valueMgdl - 109.91102) < 1e-9, "stored " + stored[0].valueMgdl)
            let snapshot = Disk.snapshot()
            verify(Math.abs(snapshot.latestMgdl - 109.91102) < 1e-9, "snapshot " + snapshot.latestMgdl)
            compare(snapshot.useMmol, true)
            compare(snapshot.readingsToday, 1)
            compare(snapshot.recent.length, 1)
            // The snapshot counts from 2001-01-01 UTC, the store from 1970.
            fuzzyCompare(snapshot.latestDate + 978307200, stored[0].date, 1e-3)

            tryVerify(() => homeChart() !== null)
            compare(homeChart().count, 1)
            verify(Math.abs(homeChart().points[0].value - 109.91102) < 1e-9)

            // Edit: one tap on plus, then save; the store holds the new value under the same id.
            main.controller.edit(stored[0].id)
            sheet = openedSheet(main.editSheet)
            compare(findByName(sheet, "sheetTitle").text, "Edit reading")
            compare(findByName(sheet, "valueText").text, "6.1")
            tap(findByName(sheet, "plusButton"))
            compare(findByName(sheet, "valueText").text, "6.2")
            tap(findByName(sheet, "saveButton"))
            tryCompare(main.controller, "editingId", "")

            stored = Disk.storedReadings()
            compare(stored.length, 1)
            verify(Math.abs(stored[0].valueMgdl - (109.91102 / 18.0182 + 0.1) * 18.0182) < 1e-9)
            snapshot = Disk.snapshot()
            verify(Math.abs(snapshot.latestMgdl - stored[0].valueMgdl) < 1e-9)
            tryVerify(() => homeChart() !== null && Math.abs(homeChart().points[0].value - stored[0].valueMgdl) < 1e-9)

            // Delete from the sheet: gone from the disk, the snapshot and the chart.
            main.controller.edit(stored[0].id)
            sheet = openedSheet(main.editSheet)
            const deleteButton = findByName(sheet, "deleteButton")
            scrollTo(sheet, deleteButton)
            tap(deleteButton)
            tryCompare(main.controller, "editingId", "")

            compare(Disk.storedReadings().length, 0)
            snapshot = Disk.snapshot()
            verify(snapshot.latestMgdl === undefined)
            compare(snapshot.readingsToday, 0)
            compare(snapshot.recent.length, 0)
            tryVerify(() => homeChart() === null)
            verify(findByName(main.tabContent, "homeChartEmpty").visible)
        }
    }
}
