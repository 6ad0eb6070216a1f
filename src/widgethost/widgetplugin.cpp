#include "widgethost/widgetplugin.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {
void setError(QString *error, const QString &message)
{
    if (error)
        *error = message;
}
} // namespace

std::unique_ptr<WidgetPlugin> WidgetPlugin::load(const QString &path, const QString &kind, QString *error)
{
    if (!QFileInfo(path).isFile()) {
        setError(error, QStringLiteral("%1: no such plug-in").arg(path));
        return nullptr;
    }
    std::unique_ptr<WidgetPlugin> plugin(new WidgetPlugin(path));
    // Never unloaded: the provider's objects must stay valid until the process ends.
    plugin->m_library.setLoadHints(QLibrary::PreventUnloadHint);
    if (!plugin->m_library.load()) {
        setError(error, plugin->m_library.errorString());
        return nullptr;
    }
    const auto entry = reinterpret_cast<TivanelWidgetBundleFunction>(
        plugin->m_library.resolve(TIVANEL_WIDGET_ENTRY_POINT));
    if (!entry) {
        setError(error,
            QStringLiteral("%1: no %2 entry point").arg(path, QLatin1String(TIVANEL_WIDGET_ENTRY_POINT)));
        return nullptr;
    }
    const TivanelWidgetApi::Bundle *bundle = entry();
    if (!bundle) {
        setError(error, QStringLiteral("%1: the entry point returned no bundle").arg(path));
        return nullptr;
    }
    if (bundle->abiVersion != TivanelWidgetApi::abiVersion) {
        setError(error,
            QStringLiteral("%1: interface version %2, this host speaks %3")
                .arg(path)
                .arg(bundle->abiVersion)
                .arg(TivanelWidgetApi::abiVersion));
        return nullptr;
    }
    for (quint32 i = 0; i < bundle->widgetCount; ++i) {
        const TivanelWidgetApi::Widget *widget = bundle->widgets[i];
        if (widget && (kind.isEmpty() || widget->kind() == kind)) {
            plugin->m_widget = widget;
            return plugin;
        }
    }
    setError(error,
        kind.isEmpty() ? QStringLiteral("%1: the bundle has no widget").arg(path)
                       : QStringLiteral("%1: no widget of kind %2").arg(path, kind));
    return nullptr;
}

QString WidgetPlugin::defaultPath()
{
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/libTivanelWidget.so");
    if (QFileInfo(beside).isFile())
        return beside;
    return QStringLiteral(TIVANEL_WIDGET_PLUGIN_PATH);
}
