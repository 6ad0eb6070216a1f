/*
 * Reads the demo-seeding and screenshot-tab switches from a given environment, the system one by
 * default.
 */
#include "data/launch.h"

namespace Launch {

bool demoModeEnabled(const QProcessEnvironment &environment)
{
    // Any other value, such as "true" or "yes", leaves demo mode off.
    return environment.value(QStringLiteral("SEED_DEMO")) == QLatin1String("1");
}

QString screenshotTab(const QProcessEnvironment &environment)
{
    return environment.value(QStringLiteral("SCREENSHOT_TAB"), QStringLiteral("home"));
}

} // namespace Launch
