#pragma once

class QQmlEngine;

// Compiles and builds every QML file of the Tivanel module once, printing what fails.
// True when every file loaded.
bool runSelfTest(QQmlEngine &engine);
