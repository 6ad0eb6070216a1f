/*
 * Paints a blurred rounded-rectangle shadow. The shape, inset by extent() on every side, is drawn
 * into an alpha mask, blurred with three pairs of box passes and cached per pixel size, then
 * tinted with the colour on each paint. Radius and blur changes go through changed(), which drops
 * the cache. A colour change keeps the cache, since the colour is applied after the mask.
 */
#include "ui/softshadow.h"

#include <QPainter>
#include <QQuickWindow>
#include <cmath>

namespace {

// One horizontal or vertical box-blur pass over an 8-bit alpha image.
void boxBlur(QImage &image, int radius, bool horizontal)
{
    if (radius < 1)
        return;
    const int w = image.width();
    const int h = image.height();
    const int lines = horizontal ? h : w;
    const int length = horizontal ? w : h;
    // Address the pixels directly: scanLine() on a non-const image checks for sharing on every call.
    uchar *const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    // In a horizontal pass each line is a row and its pixels are adjacent bytes. In a vertical
    // pass each line is a column and its pixels are a stride apart.
    const qsizetype lineStep = horizontal ? stride : 1;
    const qsizetype pixelStep = horizontal ? 1 : stride;
    const int window = 2 * radius + 1;
    std::vector<uchar> line(static_cast<size_t>(length));
    for (int l = 0; l < lines; ++l) {
        uchar *const first = bits + l * lineStep;
        // The line is copied first because the pass writes its results back into pixels it still
        // needs to read.
        for (int i = 0; i < length; ++i)
            line[size_t(i)] = first[i * pixelStep];
        int sum = 0;
        // A running sum over a window of 2·radius+1 pixels slides one pixel per step, counting
        // pixels past either end as 0, so each pass costs the same whatever the radius.
        for (int i = -radius; i <= radius; ++i)
            sum += (i >= 0 && i < length) ? line[size_t(i)] : 0;
        for (int i = 0; i < length; ++i) {
            first[i * pixelStep] = uchar(sum / window);
            const int out = i - radius;
            const int in = i + radius + 1;
            sum -= (out >= 0) ? line[size_t(out)] : 0;
            sum += (in < length) ? line[size_t(in)] : 0;
        }
    }
}

} // namespace

SoftShadow::SoftShadow(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

qreal SoftShadow::extent() const
{
    // The extent is three sigmas of the blur (sigma being blur / 2), room for the blur to fade
    // before the item's edge; a blur of 8 gives 12.
    return std::ceil(m_blur * 1.5);
}

void SoftShadow::paint(QPainter *painter)
{
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QSize pixels = (boundingRect().size() * dpr).toSize();
    if (pixels.isEmpty())
        return;
    if (m_cache.isNull() || m_cacheSize != pixels) {
        QImage mask(pixels, QImage::Format_Alpha8);
        mask.fill(0);
        {
            QPainter p(&mask);
            p.setRenderHint(QPainter::Antialiasing);
            p.scale(dpr, dpr);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            const QRectF shape = boundingRect().adjusted(extent(), extent(), -extent(), -extent());
            const qreal r = std::min({ m_radius, shape.width() / 2, shape.height() / 2 });
            p.drawRoundedRect(shape, r, r);
        }
        // Three box passes approximate a Gaussian with sigma = blur / 2.
        const qreal sigma = m_blur / 2 * dpr;
        // Three box passes of radius r have a variance of r(r+1), so r solves r(r+1) = sigma². A
        // blur of 8 at a pixel ratio of 2 gives sigma 8 and r = round(7.52) = 8.
        const int box = std::max(0, int(std::lround((std::sqrt(4 * sigma * sigma + 1) - 1) / 2)));
        for (int pass = 0; pass < 3; ++pass) {
            boxBlur(mask, box, true);
            boxBlur(mask, box, false);
        }
        m_cache = mask;
        m_cacheSize = pixels;
    }
    QImage tinted(pixels, QImage::Format_ARGB32_Premultiplied);
    tinted.fill(Qt::transparent);
    {
        QPainter p(&tinted);
        p.drawImage(0, 0, m_cache);
        // SourceIn keeps the mask's alpha and replaces its colour, so the cached mask serves any
        // shadow colour.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(tinted.rect(), m_color);
    }
    tinted.setDevicePixelRatio(dpr);
    painter->drawImage(QPointF(0, 0), tinted);
}

void SoftShadow::changed()
{
    m_cache = QImage();
    emit appearanceChanged();
    update();
}

void SoftShadow::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    emit appearanceChanged();
    update();
}

void SoftShadow::setRadius(qreal radius)
{
    if (qFuzzyCompare(m_radius, radius))
        return;
    m_radius = radius;
    changed();
}

void SoftShadow::setBlur(qreal blur)
{
    if (qFuzzyCompare(m_blur, blur))
        return;
    m_blur = blur;
    changed();
}
