import QtQuick
import QtTest
import Tivanel.Ui
import Tivanel.App
import TivanelTest

// A PDF for the doctor from the main tabs: open the report, pick 7 days with the arrow keys,
// export, read the offered file, export again, save a copy where the portal's user chose, and
// close both sheets with Escape.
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
        name: "Report"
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

        function figureValues(report) {
            const out = []
            for (const label of ["Readings", "Avg", "Lows", "Highs", "In range"])
                out.push(findByName(findByName(report, "figure_" + label), "figureValue").text)
            return out
        }

        function test_pdfForTheDoctor() {
            tryVerify(() => main.controller.startupTaskDone)
            main.controller.showReport = true
            const host = findByName(main, "reportSheet")
            tryVerify(() => host.content !== null && host.content.model !== undefined)
            tryCompare(host, "presentation", 1)
            const report = host.content
            waitForRendering(report)

            // Fresh at 30 days, with the month's five readings and their chart.
            compare(report.model.days, 30)
            compare(figureValues(report), ["5", "134", "1", "2", "40%"])
            compare(findByName(report, "reportChart").count, 5)
            compare(findByName(report, "reportSubtitle").text, "Last 30 days · mg/dL")

            // Left from "30 days" picks "7 days": the week's three readings.
            findByName(report, "days30 days").forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Left)
            compare(report.model.days, 7)
            compare(findByName(report, "reportSubtitle").text, "Last 7 days · mg/dL")
            compare(figureValues(report), ["3", "135", "0", "1", "66%"])
            compare(findByName(report, "reportChart").count, 3)
            verify(root.Window.activeFocusItem === findByName(report, "days7 days"))

            // The export bar: CSV a secondary button (44 high) beside PDF, 16 in from the sides and
            // 8 above the sheet's bottom, with nothing above the buttons.
            const exportPdf = findByName(report, "exportPdf")
            const exportCsv = findByName(report, "exportCsv")
            compare(exportCsv.height, 44)
            const bar = exportCsv.parent.parent.parent
            const csvInBar = exportCsv.mapToItem(bar, 0, 0)
            const pdfInBar = exportPdf.mapToItem(bar, 0, 0)
            compare(csvInBar.x, 16)
            compare(bar.width - (pdfInBar.x + exportPdf.width), 16)
            compare(bar.height - (pdfInBar.y + exportPdf.height), 8)
            compare(Math.min(csvInBar.y, pdfInBar.y), 0)

            // Export PDF: the share sheet comes up over the report with the new file.
            const share = report.shareSheet
            mouseClick(exportPdf)
            tryCompare(share, "presentation", 1)
            verify(share.open)
            // Copied out: the item read from the model follows the model.
            const first = { id: "" + share.model.item.id, path: share.model.item.path }
            verify(share.model.item.isFile)
            compare(findByName(share, "shareHeading").text, "Tivanel-Report.pdf")
            const text = Probe.pdfText(first.path)
            verify(text.indexOf("Last 7 days") >= 0, text)
            verify(text.indexOf("Readings: 3") >= 0, text)
            verify(text.indexOf("203 mg/dL") >= 0, text)
            verify(text.indexOf("210 mg/dL") < 0, text)
            compare(findByName(report, "exportError").visible, false)

            // Escape closes the share sheet and leaves the report open.
            keyClick(Qt.Key_Escape)
            verify(!share.open)
            verify(main.controller.showReport)
            tryCompare(share, "visible", false)

            // Pressed again, the sheet shows a second time, for a fresh item.
            mouseClick(exportPdf)
            tryCompare(share, "presentation", 1)
            const second = { id: "" + share.model.item.id, path: share.model.item.path }
            verify(first.id.length > 0)
            verify(second.id !== first.id, second.id)
            compare(second.path, first.path)

            // "Save a copy…": the portal's user picks a folder of theirs.
            const target = Probe.scratchPath("Tivanel for Dr Lee.pdf")
            Probe.portalTarget = target
            const save = findByName(share, "shareAction_saveCopy")
            verify(save !== null)
            mouseClick(save)
            tryVerify(() => Probe.sameBytes(second.path, target), 5000)
            compare(Probe.mode(target), "600")
            compare(Probe.portalCalls, 1)
            tryVerify(() => findByName(share, "shareStatus").text.startsWith("Saved in "))
            verify(share.open)

            // Escape closes the share sheet, then the report.
            share.panel.forceActiveFocus()
            keyClick(Qt.Key_Escape)
            verify(!share.open)
            tryVerify(() => root.Window.activeFocusItem === exportPdf)
            keyClick(Qt.Key_Escape)
            tryCompare(main.controller, "showReport", false)
        }
    }
}
