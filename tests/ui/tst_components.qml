import QtQuick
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

    TestCase {
        name: "Components"
        when: windowShown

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
