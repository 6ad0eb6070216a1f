/*
 * Lays out a FlowLayout's visible children in wrapping rows. Any change that can move a child
 * schedules a polish. updatePolish then places the children's implicit sizes with
 * FlowAlgorithm::place and sets the item's implicit width from one unbounded row and its implicit
 * height from rows wrapped at the current width.
 */
#include "ui/flowlayout.h"

#include <limits>

namespace FlowAlgorithm {

QSizeF measure(const QList<QSizeF> &sizes, qreal spacing, std::optional<qreal> proposedWidth)
{
    const qreal maxWidth = proposedWidth.value_or(std::numeric_limits<qreal>::infinity());
    qreal x = 0;
    qreal rowHeight = 0;
    qreal y = 0;
    for (const QSizeF &size : sizes) {
        // For example, widths 50, 50, 50 with spacing 10 and width 120: x reaches 60, then 120,
        // and the third would end at 170, so it starts a new row.
        if (maxWidth < x + size.width()) {
            y += rowHeight + spacing;
            x = 0;
            rowHeight = 0;
        }
        rowHeight = std::max(rowHeight, size.height());
        x += size.width() + spacing;
    }
    // Three 50-wide subviews at spacing 10 measure 180 wide with no proposed width; an empty list
    // gives height 0.
    return { proposedWidth ? *proposedWidth : x, y + rowHeight };
}

QList<QPointF> place(const QList<QSizeF> &sizes, qreal spacing, const QRectF &bounds)
{
    QList<QPointF> positions;
    positions.reserve(sizes.size());
    qreal x = bounds.left();
    qreal y = bounds.top();
    qreal rowHeight = 0;
    for (const QSizeF &size : sizes) {
        // The test uses the offset from bounds.left(), so bounds away from the origin wrap exactly
        // as measure does.
        if (bounds.width() < size.width() + (x - bounds.left())) {
            x = bounds.left();
            y += rowHeight + spacing;
            rowHeight = 0;
        }
        positions.append({ x, y });
        rowHeight = std::max(rowHeight, size.height());
        x += size.width() + spacing;
    }
    return positions;
}

} // namespace FlowAlgorithm

FlowLayout::FlowLayout(QQuickItem *parent)
    : QQuickItem(parent)
{ }

void FlowLayout::setSpacing(qreal spacing)
{
    if (qFuzzyCompare(m_spacing, spacing))
        return;
    m_spacing = spacing;
    emit spacingChanged();
    polish();
}

QList<QQuickItem *> FlowLayout::laidOutChildren() const
{
    QList<QQuickItem *> items;
    for (QQuickItem *child : childItems()) {
        // A Repeater is an item of its own with no size: it is not a subview.
        if (!child->isVisible() || child->inherits("QQuickRepeater"))
            continue;
        items.append(child);
    }
    return items;
}

void FlowLayout::watch(QQuickItem *child)
{
    // UniqueConnection keeps a child that is added again from being connected twice.
    connect(child, &QQuickItem::implicitWidthChanged, this, &QQuickItem::polish, Qt::UniqueConnection);
    connect(child, &QQuickItem::implicitHeightChanged, this, &QQuickItem::polish, Qt::UniqueConnection);
    connect(child, &QQuickItem::visibleChanged, this, &QQuickItem::polish, Qt::UniqueConnection);
}

void FlowLayout::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemChildAddedChange) {
        watch(value.item);
        polish();
    } else if (change == ItemChildRemovedChange) {
        disconnect(value.item, nullptr, this, nullptr);
        polish();
    }
    QQuickItem::itemChange(change, value);
}

void FlowLayout::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Only width decides where rows wrap, so a change of height alone needs no new layout.
    if (newGeometry.width() != oldGeometry.width())
        polish();
}

void FlowLayout::componentComplete()
{
    QQuickItem::componentComplete();
    polish();
}

void FlowLayout::updatePolish()
{
    const QList<QQuickItem *> items = laidOutChildren();
    QList<QSizeF> sizes;
    sizes.reserve(items.size());
    for (QQuickItem *item : items)
        sizes.append({ item->implicitWidth(), item->implicitHeight() });

    const QList<QPointF> positions = FlowAlgorithm::place(sizes, m_spacing, QRectF(0, 0, width(), height()));
    for (qsizetype i = 0; i < items.size(); ++i) {
        // Each child is resized to its implicit size, so a size set on a child in QML is
        // overridden at the next polish.
        items[i]->setSize(sizes[i]);
        items[i]->setPosition(positions[i]);
    }

    setImplicitWidth(FlowAlgorithm::measure(sizes, m_spacing, std::nullopt).width());
    // Height is measured at the current width when one is set or positive; with neither, measure
    // puts every subview in one row.
    const std::optional<qreal> proposed
        = widthValid() || width() > 0 ? std::optional<qreal>(width()) : std::nullopt;
    setImplicitHeight(FlowAlgorithm::measure(sizes, m_spacing, proposed).height());
}
