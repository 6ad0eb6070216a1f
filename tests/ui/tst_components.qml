import QtQuick
import QtQuick.Layouts
import QtTest
import Tivanel.Ui

Item {
    id: top
    width: 390
    height: 600

    Component {
        id: flowComponent
        FlowLayout {
            width: 100
            spacing: 8
            Repeater {
                model: 3
                Rectangle { implicitWidth: 40; implicitHeight: 32 }
            }
        }
    }
    Component {
        id: wrapComponent
        WrapHStack {
            width: 200
            model: ["Fasting", "Before meal", "After meal", "Bedtime", "Exercise", "Other"]
            delegate: TagChip { required property string modelData; title: modelData }
        }
    }
    Component {
        id: switchComponent
        ToggleSwitch { Accessible.name: "Bedtime reminder" }
    }
    Component {
        id: chipComponent
        TagChip { title: "Bedtime"; systemImage: "moon.stars" }
    }
    Component {
        id: primaryComponent
        PrimaryButton { width: 300; title: "Save" }
    }
    Component {
        id: emptyComponent
        EmptyStateView { width: 300 }
    }
    Component {
        id: pillComponent
        RangePill {}
    }
    Component {
        id: cardComponent
        TivanelCard {
            width: 300
            Text { text: "Inside"; font: Theme.fontBody }
        }
    }

    Component {
        id: curveComponent
        DottedCurve { width: 220; height: 60 }
    }
    Component {
        id: overflowingCardComponent
        Item {
            width: 300
            height: 300
            TivanelCard {
                y: 150
                width: 300
                Item {
                    implicitWidth: 260
                    implicitHeight: 40
                    // Reaches far above the card, as a chart's target band may.
                    Rectangle { y: -140; width: 260; height: 180; color: "red" }
                }
            }
        }
    }

    Component {
        id: segmentedComponent
        SegmentedControl { width: 300; labels: ["Day", "Week", "Month"]; segmentNamePrefix: "range" }
    }

    Component {
        id: buttonRowComponent
        Row {
            property alias first: first
            property alias chip: chip
            property alias icon: icon
            property int presses: 0
            property int enters: 0
            Keys.onReturnPressed: enters++
            SecondaryButton { id: first; title: "First"; onTapped: parent.presses++ }
            TagChip { id: chip; title: "Bedtime" }
            IconButton { id: icon; symbol: "plus"; label: "Increase value"; repeats: true }
        }
    }
    Component {
        id: alertComponent
        AlertDialog {
            title: "Delete all data?"
            message: "This cannot be undone."
            actions: [{ text: "Cancel", role: "cancel" }, { text: "Delete", role: "destructive" }]
        }
    }
    Component {
        id: sheetFrameComponent
        SheetFrame {
            width: 390
            height: 400
            title: "Report"
            leadingAction: "Cancel"
            trailingAction: "Done"
            footer: Rectangle { height: 80; color: "white" }
            Repeater {
                model: 8
                SecondaryButton { required property int index; objectName: "row" + index; title: "Row " + index; Layout.preferredHeight: 60 }
            }
        }
    }

    Component {
        id: symbolComponent
        // Room around the symbol, so that the grab shows all it draws.
        Item {
            property alias symbol: icon
            width: 100
            height: 100
            SymbolIcon { id: icon; anchors.centerIn: parent; name: "house.fill"; size: 40; color: "black" }
        }
    }
    Component {
        id: rollingComponent
        RollingNumber { text: "109" }
    }

    TestCase {
        name: "Components"
        when: windowShown

        // A symbol's artwork is as wide as its stated size ("house.fill" spans the icon font's
        // whole artwork box), whatever the font's em.
        function test_symbolDrawnAtItsStatedSize() {
            const symbol = createTemporaryObject(symbolComponent, top)
            waitForRendering(symbol)
            const image = grabImage(symbol)
            let left = image.width
            let right = -1
            for (let x = 0; x < image.width; ++x) {
                for (let y = 0; y < image.height; ++y) {
                    if (image.pixel(x, y).r < 0.5) {
                        left = Math.min(left, x)
                        right = Math.max(right, x)
                    }
                }
            }
            verify(right >= left, "something is drawn")
            fuzzyCompare(right - left + 1, 40, 2)
        }

        // Only the digits that change roll, in the direction of the change; the number stays opaque
        // on its baseline, and a change during a roll carries on from where the roll is.
        function test_rollingNumberRollsTheChangedDigits() {
            const number = createTemporaryObject(rollingComponent, top)
            const baseline = number.baselineOffset
            const ones = findChild(number, "column0")
            const tens = findChild(number, "column1")
            const hundreds = findChild(number, "column2")
            compare(ones.position, 9)

            number.text = "110"
            compare(ones.target, 10, "9 to 0 going up rolls on, not back")
            compare(tens.target, 1)
            compare(hundreds.target, 1)
            tryVerify(() => ones.position > 9.1 && ones.position < 9.9)
            compare(hundreds.position, 1, "an unchanged digit stays still")
            compare(number.opacity, 1)
            compare(number.baselineOffset, baseline)

            // Retargeted mid-roll: down again, the ones go back from where they are.
            number.text = "108"
            compare(ones.target, 8)
            compare(tens.target, 0)
            verify(ones.position > 8 && ones.position < 10)
            tryCompare(ones, "position", 8, 2000)

            // A new leading digit gets a column of its own; the others keep theirs.
            number.text = "1008"
            compare(findChild(number, "column3").target, 1)
            compare(ones.target, 8)
        }

        // Every button: Tab reaches it, the ring shows for keyboard focus only, Enter and Space press
        // it; a chip is a toggle that leaves Enter to the screen.
        function test_buttonsFromTheKeyboard() {
            const row = createTemporaryObject(buttonRowComponent, top)
            const ring = b => findChild(b, "focusRing")
            mouseClick(row.first)
            compare(row.presses, 1)
            verify(row.first.activeFocus)
            verify(!ring(row.first).visible, "no ring after a click")
            keyClick(Qt.Key_Tab)
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            verify(ring(row.first).visible, "a ring for keyboard focus")
            compare(ring(row.first).border.color, Theme.focusRing)
            keyClick(Qt.Key_Return)
            keyClick(Qt.Key_Enter)
            keyClick(Qt.Key_Space)
            compare(row.presses, 4)
            compare(row.enters, 0)

            keyClick(Qt.Key_Tab)
            verify(row.chip.activeFocus)
            const chipClicks = []
            row.chip.tapped.connect(() => chipClicks.push(1))
            keyClick(Qt.Key_Return)
            compare(chipClicks.length, 0)
            compare(row.enters, 1)
            keyClick(Qt.Key_Space)
            compare(chipClicks.length, 1)

            compare(row.icon.Accessible.name, "Increase value")
            compare(row.first.Accessible.name, "First")
        }

        // Holding a repeating button repeats, sooner and sooner.
        function test_iconButtonRepeatsFaster() {
            const row = createTemporaryObject(buttonRowComponent, top)
            let taps = 0
            row.icon.tapped.connect(() => taps++)
            mousePress(row.icon)
            tryVerify(() => taps >= 8, 3000)
            verify(row.icon.autoRepeatInterval < 120)
            mouseRelease(row.icon)
            const after = taps
            wait(300)
            compare(taps, after)
        }

        // Escape is the cancel action; a choice is reported once, then the alert closes.
        function test_alertDialog() {
            const row = createTemporaryObject(buttonRowComponent, top)
            row.first.forceActiveFocus(Qt.TabFocusReason)
            const alert = createTemporaryObject(alertComponent, top)
            const chosen = []
            alert.triggered.connect(i => chosen.push(i))
            alert.open()
            tryCompare(alert, "opened", true)
            const cancel = findChild(alert.contentItem, "alertAction0")
            verify(cancel.activeFocus, "the cancel action has focus")
            keyClick(Qt.Key_Tab)
            verify(findChild(alert.contentItem, "alertAction1").activeFocus)
            keyClick(Qt.Key_Tab)
            verify(cancel.activeFocus, "Tab stays inside the alert")
            keyClick(Qt.Key_Escape)
            tryCompare(alert, "visible", false)
            compare(chosen, [0])
            verify(row.first.activeFocus, "focus is back where it was")
            verify(row.first.visualFocus)

            alert.open()
            tryCompare(alert, "opened", true)
            mouseClick(findChild(alert.contentItem, "alertAction1"))
            tryCompare(alert, "visible", false)
            compare(chosen, [0, 1])
        }

        // A control that takes focus under the footer scrolls clear of it.
        function test_sheetFrameRevealsTheFocusedControl() {
            const frame = createTemporaryObject(sheetFrameComponent, top)
            const scroller = frame.scroller
            compare(scroller.contentY, 0)
            const last = findChild(frame, "row7")
            last.forceActiveFocus(Qt.TabFocusReason)
            tryVerify(() => {
                const y = last.mapToItem(frame, 0, 0).y
                return y + last.height <= frame.height - 80 && y >= 52
            })
            const first = findChild(frame, "row0")
            first.forceActiveFocus(Qt.TabFocusReason)
            tryVerify(() => first.mapToItem(frame, 0, 0).y >= 52)
            compare(findChild(frame, "sheetTitle").text, "Report")
            const trailing = findChild(frame, "trailingAction")
            let done = 0
            frame.trailingTriggered.connect(() => done++)
            mouseClick(trailing)
            compare(done, 1)
        }

        // A click or a key chooses a segment; the control only reports it, the screen decides.
        function test_segmentedControlReportsTheChosenSegment() {
            const control = createTemporaryObject(segmentedComponent, top)
            const chosen = []
            control.activated.connect(index => chosen.push(index))
            mouseClick(findChild(control, "rangeMonth"))
            compare(chosen, [2])
            compare(control.currentIndex, 0)
            const week = findChild(control, "rangeWeek")
            compare(week.Accessible.name, "Week")
            week.forceActiveFocus()
            keyClick(Qt.Key_Return)
            keyClick(Qt.Key_Space)
            compare(chosen, [2, 1, 1])
        }

        // One radio group and one Tab stop, the chosen segment; the arrows choose inside and keep
        // focus on the new choice, and stop at the ends.
        function test_segmentedControlIsOneRadioGroup() {
            const control = createTemporaryObject(segmentedComponent, top)
            control.activated.connect(index => control.currentIndex = index)
            control.currentIndex = 1
            const day = findChild(control, "rangeDay")
            const week = findChild(control, "rangeWeek")
            const month = findChild(control, "rangeMonth")
            compare([day.activeFocusOnTab, week.activeFocusOnTab, month.activeFocusOnTab], [false, true, false])
            compare(control.Accessible.role, Accessible.Grouping)
            compare(week.Accessible.role, Accessible.RadioButton)
            compare([day.Accessible.checked, week.Accessible.checked], [false, true])
            week.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Right)
            compare(control.currentIndex, 2)
            verify(month.activeFocus)
            verify(month.activeFocusOnTab && !week.activeFocusOnTab)
            keyClick(Qt.Key_Right)
            compare(control.currentIndex, 2)
            keyClick(Qt.Key_Left)
            keyClick(Qt.Key_Left)
            compare(control.currentIndex, 0)
            verify(day.activeFocus)
            verify(day.Accessible.checked)
            compare(findChild(day, "focusRing").visible, true)
        }

        function test_flowLayoutPlacesAndMeasures() {
            const flow = createTemporaryObject(flowComponent, top)
            waitForItemPolished(flow)
            const items = Array.from(flow.children).filter(c => c.implicitWidth === 40)
            compare(items.length, 3)
            compare(items[0].x, 0); compare(items[0].y, 0)
            compare(items[1].x, 48); compare(items[1].y, 0)
            compare(items[2].x, 0); compare(items[2].y, 40)
            compare(flow.implicitHeight, 72)
        }

        function test_wrapHStackWrapsChips() {
            const stack = createTemporaryObject(wrapComponent, top)
            waitForItemPolished(stack)
            const chips = Array.from(stack.children).filter(c => c.title !== undefined)
            compare(chips.length, 6)
            verify(chips[0].y === 0)
            verify(chips[5].y > 0, "six chips do not fit in one 200-point row")
            for (const chip of chips) {
                compare(chip.height, 32)
                verify(chip.x + chip.width <= 200)
            }
        }

        function test_tagChipTogglesAndTicks() {
            const chip = createTemporaryObject(chipComponent, top)
            compare(chip.foreground, Theme.textSecondary)
            chip.selected = true
            compare(chip.foreground, Qt.color("white"))
            const before = hapticsProbe.selections
            let taps = 0
            chip.tapped.connect(() => taps++)
            mouseClick(chip)
            compare(taps, 1)
            compare(hapticsProbe.selections, before + 1)
        }

        // The switch shows the state it is given and only asks for a change; the screen's action
        // flips the state and plays the tick. Space asks, Enter is left to the screen, as for a chip.
        function test_toggleSwitchAsksAndShows() {
            const toggle = createTemporaryObject(switchComponent, top)
            const knob = findChild(toggle, "knob")
            let asks = 0
            toggle.tapped.connect(() => asks++)
            const before = hapticsProbe.selections
            mouseClick(toggle)
            compare(asks, 1)
            verify(!toggle.checked, "the switch never flips itself")
            verify(toggle.activeFocus)
            keyClick(Qt.Key_Space)
            compare(asks, 2)
            keyClick(Qt.Key_Return)
            compare(asks, 2)
            compare(hapticsProbe.selections, before)
            verify(toggle.Accessible.checkable)
            compare(toggle.Accessible.name, "Bedtime reminder")
            compare(toggle.Accessible.checked, false)
            const offX = knob.x
            toggle.checked = true
            compare(toggle.Accessible.checked, true)
            tryVerify(() => knob.x > offX + 15)
        }

        function test_primaryButtonTitleAlone() {
            const button = createTemporaryObject(primaryComponent, top)
            compare(button.height, 54)
            const row = button.contentItem.children[0]
            compare(row.children[0].visible, false) // no symbol
            fuzzyCompare(row.x + row.width / 2, button.contentItem.width / 2, 1)
            const before = hapticsProbe.lightImpacts
            mouseClick(button)
            compare(hapticsProbe.lightImpacts, before + 1)
        }

        function test_emptyStateButtonNeedsBoth_data() {
            return [
                { tag: "cta and action", cta: "Add reading", action: true, shows: true },
                { tag: "cta only", cta: "Add reading", action: false, shows: false },
                { tag: "action only", cta: "", action: true, shows: false },
            ]
        }
        function test_emptyStateButtonNeedsBoth(data) {
            let called = 0
            const empty = createTemporaryObject(emptyComponent, top, {
                message: "No readings in this range yet.",
                cta: data.cta,
                action: data.action ? function() { called++ } : null
            })
            const button = findChild(empty, "emptyStateButton")
            compare(button.visible, data.shows)
            if (data.shows) {
                mouseClick(button)
                compare(called, 1)
            }
        }

        function test_emptyStateCentresInATallerPlace() {
            const empty = createTemporaryObject(emptyComponent, top, { message: "No readings in this range yet.", height: 300 })
            const column = empty.children[0]
            fuzzyCompare(column.y + column.height / 2, 150, 0.5)
            empty.height = empty.implicitHeight
            compare(column.y, 24)
        }

        function test_rangePillLabelsAndColours_data() {
            return [
                { tag: "low", status: Glucose.Low, label: "Low", color: "#f5a524" },
                { tag: "inRange", status: Glucose.InRange, label: "In range", color: "#34d399" },
                { tag: "high", status: Glucose.High, label: "High", color: "#fb7185" },
            ]
        }
        function test_rangePillLabelsAndColours(data) {
            const pill = createTemporaryObject(pillComponent, top, { status: data.status })
            compare(pill.children[0].text, data.label)
            compare(pill.children[0].color, Qt.color(data.color))
            fuzzyCompare(pill.color.a, 0.16, 0.01)
        }

        function test_dottedCurveIsDotted() {
            const curve = createTemporaryObject(curveComponent, top)
            waitForRendering(curve)
            const image = grabImage(curve)
            const blank = image.pixel(0, 0)
            // A dashed stroke leaves whole columns empty between its dots; a solid one leaves none.
            let emptyColumns = 0
            let inkedColumns = 0
            for (let x = 10; x < 210; ++x) {
                let inked = false
                for (let y = 0; y < 60 && !inked; ++y)
                    inked = !Qt.colorEqual(image.pixel(x, y), blank)
                if (inked)
                    ++inkedColumns
                else
                    ++emptyColumns
            }
            verify(inkedColumns > 50, "the curve is drawn")
            verify(emptyColumns > 20, "the curve is dotted, not solid")
        }

        function test_cardPadsItsContent() {
            const card = createTemporaryObject(cardComponent, top)
            compare(card.radius, 20)
            compare(card.implicitHeight, card.data[card.data.length - 1].implicitHeight + 40)
        }

        function test_cardClipsWhatReachesPastIt() {
            const box = createTemporaryObject(overflowingCardComponent, top)
            waitForRendering(box)
            const image = grabImage(box)
            verify(!Qt.colorEqual(image.pixel(150, 100), "red"), "drawn above the card")
            verify(Qt.colorEqual(image.pixel(150, 180), "red"), "drawn inside the card")
        }

        function test_themeFollowsTheAppearanceSetting() {
            compare(Theme.appBackground, Qt.color("#f5f7fb"))
            App.settings.appearanceRaw = "dark"
            compare(Theme.dark, true)
            compare(Theme.appBackground, Qt.color("#0a0e17"))
            compare(Theme.brandMint, Qt.color("#45d9c0"))
            App.settings.appearanceRaw = "system"
            compare(Theme.appBackground, Qt.color("#f5f7fb"))
        }
    }
}
