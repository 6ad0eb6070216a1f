#pragma once

class AppContext;
class QQmlEngine;
class Theme;

// Publishes the process's services to QML: `App` (the AppContext) and `Theme`, both singletons of
// the Tivanel module built from the given instances. Call once, before the first QML is loaded.
void registerAppSingletons(AppContext *context, Theme *theme);

// Makes the Tivanel module importable by an engine (its files live under qrc:/qt/qml).
void addTivanelImportPath(QQmlEngine &engine);
