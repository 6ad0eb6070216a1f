#pragma once

#include "widget/tivanelprovider.h"
#include "widget/tivanelwidgetapi.h"

namespace WidgetExt {

// The extension's one widget as the host sees it: its declaration and its provider.
class TivanelWidget final : public TivanelWidgetApi::Widget, private TivanelWidgetApi::Provider
{
public:
    [[nodiscard]] QString kind() const override { return QStringLiteral("TivanelWidget"); }
    [[nodiscard]] QString displayName() const override { return QStringLiteral("Glucose"); }
    [[nodiscard]] QString description() const override
    {
        return QStringLiteral("Your latest reading and trend at a glance.");
    }
    [[nodiscard]] QList<TivanelWidgetApi::Family> supportedFamilies() const override;
    [[nodiscard]] QColor containerBackground() const override;
    [[nodiscard]] const TivanelWidgetApi::Provider &provider() const override { return *this; }

private:
    [[nodiscard]] std::unique_ptr<TivanelWidgetApi::Entry> placeholder(
        const TivanelWidgetApi::Request &request) const override;
    [[nodiscard]] std::unique_ptr<TivanelWidgetApi::Entry> snapshot(
        const TivanelWidgetApi::Request &request) const override;
    [[nodiscard]] TivanelWidgetApi::Timeline timeline(
        const TivanelWidgetApi::Request &request) const override;
};

// The entry point's answer: the bundle with its one widget.
[[nodiscard]] const TivanelWidgetApi::Bundle *tivanelWidgetBundle();

} // namespace WidgetExt
