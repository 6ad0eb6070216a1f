import QtQuick
import QtTest
import Tivanel.Ui
import Tivanel.App
import Tivanel.Onboarding
import TivanelTest

// A new user's first launch: splash, onboarding by button, swipe and keys, mmol/L and Type 1
// chosen on the setup page, then the main tabs in mmol/L, and a second launch that skips onboarding.
Item {
    id: top
    width: 390
    height: 844

    Component {
        id: rootComponent
        RootView { anchors.fill: parent }
    }

    Component {
        id: dotsComponent
        ProgressDots {}
    }

    TestCase {
        name: "ProgressDots"
        when: windowShown

        function test_geometry() {
            const dots = createTemporaryObject(dotsComponent, top, { count: 5, index: 0 })
            tryVerify(() => dots.children.length >= 5)
            const widths = [22, 7, 7, 7, 7]
            let x = 0
            for (let i = 0; i < 5; ++i) {
                const dot = findChild(dots, "progressDot" + i)
                tryCompare(dot, "width", widths[i])
                compare(dot.height, 7)
                tryCompare(dot, "x", x)
                x += widths[i] + 6
            }
            compare(dots.width, 22 + 4 * 7 + 4 * 6)
            // The capsule moves with the index, by the spring.
            dots.index = 2
            tryCompare(findChild(dots, "progressDot2"), "width", 22)
            tryCompare(findChild(dots, "progressDot0"), "width", 7)
        }
    }

    TestCase {
        name: "FirstLaunch"
        when: windowShown

        function tap(item) {
            verify(item !== null)
            tryVerify(() => item.visible && item.width > 0 && item.height > 0)
            mouseClick(item)
        }

        // The pager at rest on the page of its current index.
        function atRest(pager) {
            tryVerify(() => !pager.moving && Math.abs(pager.contentX - pager.originX - pager.currentIndex * pager.width) < 0.5)
        }

        function swipe(pager, dx) {
            // High on the page, where no control lies.
            mouseDrag(pager, pager.width / 2, 40, dx, 0, Qt.LeftButton, Qt.NoModifier, 30)
        }

        function test_firstLaunch() {
            const root = createTemporaryObject(rootComponent, top)
            compare(root.flow.screen, RootFlow.Splash)
            tryCompare(root.flow, "screen", RootFlow.Onboarding, 5000)
            tryCompare(root, "settled", true, 5000)

            const flow = findChild(root, "onboardingFlow")
            verify(flow !== null)
            const model = flow.model
            const pager = flow.pager
            const button = flow.button
            compare(model.step, 0)
            compare(button.title, "Get Started")
            verify(findChild(flow, "heroCurve").visible)

            // Only the page on screen takes focus or presses: from the button, Tab comes straight
            // round to it, past the controls of the pages not shown.
            button.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Tab)
            compare(top.Window.activeFocusItem, button)
            verify(!findChild(flow, "tryButton").enabled)
            verify(!findChild(flow, "unitPicker").enabled)

            // Page 0 to 1 by the button.
            tap(button)
            tryCompare(pager, "currentIndex", 1)
            compare(model.step, 1)
            compare(button.title, "Continue")
            atRest(pager)

            // The setup page: mmol/L and Type 1, written at once.
            const setup = findChild(flow, "setupStep")
            tap(findChild(setup, "unitmmol/L"))
            compare(App.settings.unitRaw, "mmolL")
            tap(findChild(setup, "chip0"))
            compare(App.settings.diabetesTypeRaw, "type1")
            verify(findChild(setup, "chip0").selected)

            // Back and forth by swipe: the step follows the pager both ways.
            swipe(pager, -260)
            tryCompare(model, "step", 2)
            atRest(pager)
            swipe(pager, 260)
            tryCompare(model, "step", 1)
            atRest(pager)
            swipe(pager, -260)
            tryCompare(model, "step", 2)
            tryCompare(pager, "currentIndex", 2)
            atRest(pager)
            compare(button.title, "Love it, continue")

            // The taste page: one point more, however often it is tried.
            const taste = findChild(flow, "tasteStep")
            const chart = findChild(taste, "demoChart")
            compare(chart.count, 2)
            const tryButton = findChild(taste, "tryButton")
            tap(tryButton)
            tap(tryButton)
            compare(chart.count, 3)
            compare(tryButton.title, "142 — nice!")
            verify(findChild(taste, "demoPill").visible)

            // Keys move the pager as well.
            button.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_PageDown)
            tryCompare(pager, "currentIndex", 3)
            keyClick(Qt.Key_PageUp)
            tryCompare(pager, "currentIndex", 2)

            // Pages 2 to 4 by the button; the last one finishes.
            tap(button)
            tryCompare(pager, "currentIndex", 3)
            tap(button)
            tryCompare(pager, "currentIndex", 4)
            compare(button.title, "Continue")
            verify(!App.settings.hasCompletedOnboarding)
            verify(Launches.addReading(110))
            tap(button)
            verify(App.settings.hasCompletedOnboarding)
            tryCompare(root.flow, "screen", RootFlow.MainTabs)
            tryVerify(() => root.mainReady && root.mainTabs.tabContent !== null)

            // Home shows the reading in mmol/L.
            const home = root.mainTabs.tabContent
            tryCompare(findChild(home, "latestValue"), "text", "6.1")
            // Focus lands on Home's first control, the latest reading, not nowhere.
            tryCompare(top.Window, "activeFocusItem", findChild(home, "latestCard"))
            compare(findChild(home, "latestUnit").text, "mmol/L")

            // So does Settings, with the type chosen.
            root.mainTabs.controller.selectTab(3)
            tryVerify(() => root.mainTabs.tabContent !== null && root.mainTabs.tabContent.objectName === "settingsView")
            const settings = root.mainTabs.tabContent
            compare(findChild(settings, "targetRangeRow").detail, "3.9–10.0 mmol/L")
            compare(findChild(findChild(settings, "diabetesTypePicker"), "pickerValue").text, "Type 1")
            compare(findChild(findChild(settings, "unitPicker"), "pickerValue").text, "mmol/L")

            // The next launch goes straight to the main tabs with both choices.
            const next = Launches.relaunch()
            compare(next.unit, "mmolL")
            compare(next.diabetesType, "type1")
            compare(next.mainTabs, true)
        }
    }
}
