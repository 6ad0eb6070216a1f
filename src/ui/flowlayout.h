#pragma once

#include <QList>
#include <QPointF>
#include <QQuickItem>
#include <QSizeF>
#include <optional>

// The wrapping row layout's arithmetic, kept apart from the item so that it can be checked alone.
namespace FlowAlgorithm {

// The size the layout asks for, given each subview's ideal size and an optional proposed width.
// Without a width, the width is the running row width including one spacing after the last subview.
[[nodiscard]] QSizeF measure(const QList<QSizeF> &sizes, qreal spacing, std::optional<qreal> proposedWidth);

// Top-leading corner of each subview inside bounds. A subview wider than the bounds starts a row
// of its own, even the first (whose empty row still adds one spacing above it).
[[nodiscard]] QList<QPointF> place(const QList<QSizeF> &sizes, qreal spacing, const QRectF &bounds);

} // namespace FlowAlgorithm

// Places its visible children left to right at their implicit size, wrapping to a new row when the
// next child would not fit the layout's width. Repeaters among the children are skipped.
class FlowLayout : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY spacingChanged)

public:
    explicit FlowLayout(QQuickItem *parent = nullptr);

    [[nodiscard]] qreal spacing() const { return m_spacing; }
    void setSpacing(qreal spacing);

signals:
    void spacingChanged();

protected:
    void updatePolish() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void componentComplete() override;

private:
    [[nodiscard]] QList<QQuickItem *> laidOutChildren() const;
    void watch(QQuickItem *child);

    qreal m_spacing = 8;
};
