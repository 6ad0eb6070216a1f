#pragma once

#include <QProcessEnvironment>
#include <QString>

// The two launch switches, read from the process environment whenever needed.
namespace Launch {

// True exactly when SEED_DEMO is "1".
bool demoModeEnabled(const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());
// SCREENSHOT_TAB, or "home" when absent.
QString screenshotTab(const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());

} // namespace Launch
