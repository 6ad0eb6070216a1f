import QtQuick
import Tivanel.Ui
import Tivanel.App

// The app's window, shaped like a phone screen: the root flow, or the store failure in its place.
// main() opens it at the size it had last time, or at a smaller size of the same shape where the
// screen is too low for 844 points (DesktopWindow in desktopwindow.h).
Window {
    id: window

    property bool skipSplash: false
    property string storeErrorTitle
    property string storeErrorMessage
    property string storeErrorPath
    property string storeErrorDetail
    // The restore a damaged store is offered; null when there is none.
    property StoreRecoveryModel storeRecovery: null
    readonly property Item root: rootLoader.item as Item

    width: 390
    height: 844
    // The narrowest phone: below it texts would overlap.
    minimumWidth: 320
    minimumHeight: 568
    visible: true
    title: "Tivanel"
    color: Theme.appBackground

    // By URL, so that only the file shown is compiled and built at start.
    Loader {
        id: rootLoader
        anchors.fill: parent
        Component.onCompleted: {
            if (window.storeErrorMessage !== "") {
                setSource("StoreErrorView.qml", {
                    objectName: "storeErrorView",
                    title: window.storeErrorTitle,
                    message: window.storeErrorMessage,
                    path: window.storeErrorPath,
                    detail: window.storeErrorDetail,
                    recovery: window.storeRecovery
                })
            } else {
                setSource("RootView.qml", { skipSplash: window.skipSplash })
            }
        }
    }

    // Restored from a backup: the app goes on as after a normal start.
    Connections {
        target: window.storeRecovery
        function onProceedRequested() { rootLoader.setSource("RootView.qml", { skipSplash: true }) }
    }
}
