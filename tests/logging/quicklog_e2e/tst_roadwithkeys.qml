import QtQuick
import QtTest
import Tivanel.Ui
import Tivanel.App
import TivanelTest

// A reading logged with the keyboard alone, as someone who never touches the mouse would: Tab to
// the log button, Enter, type the value, open the details, Space on a meal, a carbs amount that
// cannot be, Enter to save. And the keys stay inside an open sheet until Escape gives them back.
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
        name: "RoadWithKeys"
        when: windowShown

        function focused() {
            return root.Window.activeFocusItem
        }

        function isInside(item, ancestor) {
            for (let up = item; up; up = up.parent) {
                if (up === ancestor)
                    return true
            }
            return false
        }

        // Presses Tab until `accept` holds for the focused item; fails after a full round.
        function tabTo(accept, what) {
            for (let i = 0; i < 60; ++i) {
                keyClick(Qt.Key_Tab)
                const item = focused()
                if (item && accept(item))
                    return item
            }
            fail("Tab never reached " + what)
        }

        function openedSheet(host) {
            tryVerify(() => host.content !== null && host.content.model !== undefined && host.content.model.loaded)
            tryVerify(() => host.content.mapToItem(root, 0, 0).y <= host.topInset + 0.5)
            waitForRendering(host.content)
            return host.content
        }

        function init() {
            tryVerify(() => main.controller.startupTaskDone)
            main.forceActiveFocus()
        }

        function test_1_logAReadingWithKeysOnly() {
            const before = Disk.storedReadings().length

            const logButton = tabTo(item => item.objectName === "logButton", "the log button")
            verify(logButton.visualFocus, "the log button shows its focus ring")
            keyClick(Qt.Key_Return)
            const sheet = openedSheet(main.quickLogSheet)

            // The value has focus: typing a digit turns it into a field.
            keyClick(Qt.Key_7)
            keyClick(Qt.Key_Period)
            keyClick(Qt.Key_4)
            compare(focused().objectName, "valueEditor")
            compare(focused().text, "7.4")

            // Leaving the field takes the value.
            tabTo(item => item.objectName === "detailsToggle", "the details toggle")
            compare(sheet.model.valueText, "7.4")
            keyClick(Qt.Key_Space)
            tryCompare(sheet.model, "showOptional", true)

            const chip = tabTo(item => item.objectName.startsWith("meal_"), "a meal chip")
            keyClick(Qt.Key_Space)
            compare(sheet.model.meal, chip.modelData.meal)

            // A negative amount says so once its field is left, and is not stored.
            const carbs = tabTo(item => item.parent !== null && item.parent.objectName === "carbsField",
                                "the carbs field")
            keyClick(Qt.Key_Minus)
            keyClick(Qt.Key_5)
            keyClick(Qt.Key_Tab)
            const hint = findChild(carbs.parent, "hint")
            verify(hint && hint.visible)
            compare(hint.text, "Use 0 or more.")

            // Enter saves from any field.
            keyClick(Qt.Key_Return)
            tryCompare(main.controller, "showQuickLog", false)

            const stored = Disk.storedReadings()
            compare(stored.length, before + 1)
            verify(Math.abs(stored[0].valueMgdl - 7.4 * 18.0182) < 1e-9, "stored " + stored[0].valueMgdl)
            compare(stored[0].meal, chip.modelData.raw)
            compare(stored[0].carbs, null)

            // Focus is back on the log button, ringed as it was.
            tryVerify(() => logButton.activeFocus)
            verify(logButton.visualFocus)
        }

        function test_2_keysStayInsideAnOpenSheet() {
            const logButton = tabTo(item => item.objectName === "logButton", "the log button")
            keyClick(Qt.Key_Space)
            const sheet = openedSheet(main.quickLogSheet)

            // Round and round, never out to the covered screen.
            const seen = {}
            for (let i = 0; i < 40; ++i) {
                keyClick(Qt.Key_Tab)
                const item = focused()
                verify(isInside(item, sheet), "Tab left the sheet for " + item + " " + (item ? item.objectName : ""))
                seen[item.objectName] = true
            }
            for (const name of ["leadingAction", "valueButton", "valueSlider", "minusButton", "plusButton",
                                "dateButton", "timeButton", "detailsToggle", "saveButton"])
                verify(seen[name], name + " is reached with Tab")
            for (let i = 0; i < 40; ++i) {
                keyClick(Qt.Key_Tab, Qt.ShiftModifier)
                verify(isInside(focused(), sheet), "Shift+Tab left the sheet")
            }

            // A picker opened with the keyboard takes the keys; Escape closes it alone and gives
            // focus back to its chip.
            const timeChip = tabTo(item => item.objectName === "timeButton", "the time chip")
            keyClick(Qt.Key_Return)
            tryVerify(() => focused() !== null && focused().objectName === "hourWheel")
            keyClick(Qt.Key_Escape)
            tryVerify(() => timeChip.activeFocus)
            verify(timeChip.visualFocus)
            compare(main.controller.showQuickLog, true)

            // Escape from the slider closes the sheet; the log button has focus again.
            tabTo(item => item.objectName === "valueSlider", "the slider")
            keyClick(Qt.Key_Escape)
            tryCompare(main.controller, "showQuickLog", false)
            tryVerify(() => logButton.activeFocus)
        }
    }
}
