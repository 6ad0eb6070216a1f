import QtQuick

// A settings button row that opens a web page; the model's action opens it, so the address stays
// with the other fixed addresses.
SettingsButtonRow {
    Accessible.description: qsTr("Opens in your browser")
}
