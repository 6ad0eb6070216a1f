/*
 * Defines the host's logging category, which stays silent below warnings unless enabled.
 */
#include "widgethost/widgethostlogging.h"

Q_LOGGING_CATEGORY(lcWidgetHost, "tivanel.widgethost", QtWarningMsg)
