#pragma once

#include <QLoggingCategory>

namespace WidgetExt {
// "tivanel.widget": why the widget fell back to the empty snapshot. Quiet by default.
Q_DECLARE_LOGGING_CATEGORY(lcWidget)
} // namespace WidgetExt
