import QtQuick
import Tivanel.Ui

// The app's window, shaped like a phone screen: the root flow, or the store failure in its place.
Window {
    id: window

    property bool skipSplash: false
    property string storeErrorTitle
    property string storeErrorMessage
    property string storeErrorPath
    property string storeErrorDetail
    readonly property Item root: rootLoader.item as Item

    width: 390
    height: 844
    minimumWidth: 320
    minimumHeight: 480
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
                    detail: window.storeErrorDetail
                })
            } else {
                setSource("RootView.qml", { skipSplash: window.skipSplash })
            }
        }
    }
}
