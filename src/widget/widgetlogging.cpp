/*
 * Defines lcWidget; messages below warning stay off unless logging rules enable them.
 */
#include "widget/widgetlogging.h"

namespace WidgetExt {
Q_LOGGING_CATEGORY(lcWidget, "tivanel.widget", QtWarningMsg)
} // namespace WidgetExt
