#pragma once

#include <QLoggingCategory>

// "tivanel.widgethost": timeline requests and reload triggers. Quiet by default.
Q_DECLARE_LOGGING_CATEGORY(lcWidgetHost)
