#pragma once

#include <QLoggingCategory>

// Log category of the platform stand-ins; warnings only unless enabled.
Q_DECLARE_LOGGING_CATEGORY(lcPlatform)
