#pragma once

#include "widget/tivanelsnapshot.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

namespace WidgetExt {

// The status of the latest reading as a small tinted capsule.
struct StatusPill {
    SnapshotStatus status = SnapshotStatus::none;

    [[nodiscard]] QString text() const;
    [[nodiscard]] QColor color() const;
    [[nodiscard]] static QFont font();
    // The capsule's size: the text plus 8 points left and right and 3 top and bottom.
    [[nodiscard]] QSizeF size() const;
    void paint(QPainter &painter, const QPointF &topLeft) const;

    static constexpr double horizontalInset = 8;
    static constexpr double verticalInset = 3;
    static constexpr double fillOpacity = 0.16;
};

} // namespace WidgetExt
