#include "widgethost/widgetplugin.h"

#include <QCoreApplication>
#include <QDir>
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
    // Only the plug-in in the lib folder beside the host's bin folder (bin/ -> lib/tivanel/), found
    // relative to the host so a relocated or unpacked tree loads its own; never a library lying
    // beside the host. The build tree puts the plug-in at the same place relative to the host.
    const QDir here(QCoreApplication::applicationDirPath());
    return QDir::cleanPath(
        here.filePath(QStringLiteral(TIVANEL_WIDGET_PLUGIN_INSTALL_DIR "/libTivanelWidget.so")));
}
