/*
 * Frames widget content the way the home screen does. paint fills a rounded shape with the
 * container background, clips to it and hands the entry the area inset by the margin. render wraps
 * paint in a transparent image whose device pixel ratio keeps the drawing in points.
 */
#include "widgethost/widgetrenderer.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

QSizeF WidgetRenderer::contentSize(TivanelWidgetApi::Family family)
{
    const QSizeF size = TivanelWidgetApi::familySize(family);
    // The margin comes off both sides of each axis, so a 16-point margin takes 32 points from
    // width and height.
    return { size.width() - 2 * contentMargin, size.height() - 2 * contentMargin };
}

void WidgetRenderer::paint(QPainter &painter, const TivanelWidgetApi::Widget &widget,
    const TivanelWidgetApi::Entry &entry, TivanelWidgetApi::Family family, const QDateTime &now)
{
    const QRectF frame(QPointF(0, 0), TivanelWidgetApi::familySize(family));
    QPainterPath shape;
    shape.addRoundedRect(frame, cornerRadius, cornerRadius);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shape, widget.containerBackground());
    // Clipping after the fill keeps the entry's drawing inside the rounded corners. save and
    // restore undo the clip and translation for the caller.
    painter.setClipPath(shape);
    painter.translate(contentMargin, contentMargin);
    entry.paint(painter, contentSize(family), family, now);
    painter.restore();
}

QImage WidgetRenderer::render(const TivanelWidgetApi::Widget &widget, const TivanelWidgetApi::Entry &entry,
    TivanelWidgetApi::Family family, const QDateTime &now, double scale)
{
    const QSizeF points = TivanelWidgetApi::familySize(family);
    // Pixel size is points times scale, rounded, so a 170-point side at scale 2 gives 340 pixels.
    QImage image(int(std::lround(points.width() * scale)), int(std::lround(points.height() * scale)),
        QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(painter, widget, entry, family, now);
    painter.end();
    return image;
}
