#pragma once

#include "widget/tivanelwidgetapi.h"

#include <QLibrary>
#include <QString>
#include <memory>

// A widget plug-in loaded by path. The library stays mapped for the life of the process, since
// entries and the widget live in its code.
class WidgetPlugin
{
public:
    // Loads the library, checks its interface version and finds the widget of `kind` (the first
    // widget when kind is empty). Returns nullptr and fills error on failure.
    static std::unique_ptr<WidgetPlugin> load(
        const QString &path, const QString &kind = {}, QString *error = nullptr);

    [[nodiscard]] const TivanelWidgetApi::Widget &widget() const { return *m_widget; }
    [[nodiscard]] QString path() const { return m_library.fileName(); }

    // Where a host finds the plug-in when it is not told: beside the host, else where the build put it.
    [[nodiscard]] static QString defaultPath();

private:
    explicit WidgetPlugin(const QString &path)
        : m_library(path)
    { }
    QLibrary m_library;
    const TivanelWidgetApi::Widget *m_widget = nullptr;
};
