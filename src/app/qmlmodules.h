#pragma once

// Pulls every QML module of the app into a statically linked program: include it in exactly one
// file of a program or test that links tivanel_qml_modules.
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Tivanel_AppPlugin)
Q_IMPORT_QML_PLUGIN(Tivanel_LoggingPlugin)
Q_IMPORT_QML_PLUGIN(Tivanel_InsightsPlugin)
Q_IMPORT_QML_PLUGIN(Tivanel_ReportsPlugin)
Q_IMPORT_QML_PLUGIN(Tivanel_RemindersPlugin)
Q_IMPORT_QML_PLUGIN(Tivanel_UiPlugin)
Q_IMPORT_QML_PLUGIN(Tivanel_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Tivanel_OnboardingPlugin)
