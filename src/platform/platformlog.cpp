/*
 * Defines the platform log category, which shows warnings and worse by default.
 */
#include "platform/platformlog.h"

Q_LOGGING_CATEGORY(lcPlatform, "tivanel.platform", QtWarningMsg)
