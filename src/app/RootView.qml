import QtQuick
import Tivanel.Ui
import Tivanel.App

// The top-level switch: the splash first, then the main tabs or onboarding, each fading in and out.
// The next screen is prepared underneath the splash so that the fade never waits for it.
Rectangle {
    id: root
    objectName: "rootView"

    // Hidden start-up flag: go straight to the next screen (benchmarks).
    property bool skipSplash: false
    property bool prepared: skipSplash

    readonly property alias flow: flow
    readonly property Item mainTabs: mainLoader.item as Item
    readonly property bool mainReady: mainLoader.status === Loader.Ready && flow.screen === RootFlow.MainTabs
    // True once the splash has gone and the screen after it is fully faded in.
    readonly property bool settled: flow.screen !== RootFlow.Splash && !splashLoader.active
                                    && (mainLoader.status === Loader.Ready || onboardingLoader.status === Loader.Ready)

    color: Theme.appBackground

    RootFlow {
        id: flow
        context: App
    }

    Loader {
        id: mainLoader
        objectName: "mainLoader"
        anchors.fill: parent
        asynchronous: !root.skipSplash
        active: root.prepared && (flow.nextScreen === RootFlow.MainTabs || flow.screen === RootFlow.MainTabs)
        source: "MainTabView.qml"
        visible: opacity > 0
        opacity: flow.screen === RootFlow.MainTabs ? 1 : 0
        Behavior on opacity {
            NumberAnimation { duration: 350; easing.type: Easing.BezierSpline; easing.bezierCurve: [0.42, 0, 0.58, 1, 1, 1] }
        }
    }

    // Onboarding had focus; once it is over, focus lands on Home's first control, not nowhere.
    property bool onboardingSeen: false
    onMainReadyChanged: {
        if (mainReady && onboardingSeen)
            focusLater.restart()
    }
    Timer {
        id: focusLater
        interval: 0
        onTriggered: root.focusMainTabs()
    }
    function focusMainTabs() {
        const main = mainLoader.item as MainTabView
        if (main && root.mainReady)
            main.focusScreen()
    }

    Binding {
        target: mainLoader.item
        property: "shown"
        value: flow.screen === RootFlow.MainTabs
        when: mainLoader.item !== null
    }

    Loader {
        id: onboardingLoader
        objectName: "onboardingLoader"
        anchors.fill: parent
        asynchronous: !root.skipSplash
        active: root.prepared && (flow.nextScreen === RootFlow.Onboarding || flow.screen === RootFlow.Onboarding)
        function load() {
            if (!active || source != "")
                return
            setSource(Screens.url("OnboardingFlow"))
        }
        onActiveChanged: load()
        onLoaded: root.onboardingSeen = true
        Component.onCompleted: load()
        // Its keys (the pager's arrows and pages) work as soon as it is shown.
        focus: flow.screen === RootFlow.Onboarding
        visible: opacity > 0
        opacity: flow.screen === RootFlow.Onboarding ? 1 : 0
        Behavior on opacity {
            NumberAnimation { duration: 350; easing.type: Easing.BezierSpline; easing.bezierCurve: [0.42, 0, 0.58, 1, 1, 1] }
        }
    }

    Loader {
        id: splashLoader
        objectName: "splashLoader"
        anchors.fill: parent
        active: !root.skipSplash && (flow.showSplash || opacity > 0)
        opacity: flow.screen === RootFlow.Splash ? 1 : 0
        Behavior on opacity {
            NumberAnimation { duration: 350; easing.type: Easing.BezierSpline; easing.bezierCurve: [0.42, 0, 0.58, 1, 1, 1] }
        }
        sourceComponent: SplashView {}
    }

    // Start preparing the next screen, with every font, once the splash has been put on screen.
    Timer {
        interval: 60
        running: !root.prepared
        onTriggered: {
            Theme.loadFonts()
            root.prepared = true
        }
    }

    Component.onCompleted: {
        if (root.skipSplash)
            flow.finishSplash()
        else
            flow.start()
    }
}
