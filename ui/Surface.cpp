// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Surface.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace ui {

namespace {

constexpr QRgb Opaque = 0xFF000000u;

// Clips the span [pos, pos + len) of the destination and the matching span of the
// source, starting at spos, to [0, dstSize) and [0, srcSize). Works in 64 bits so that
// no combination of int arguments can overflow. Returns false if nothing is left.
bool clipSpan(std::int64_t& pos, std::int64_t& spos, std::int64_t& len, std::int64_t dstSize, std::int64_t srcSize)
{
    if (pos < 0) {
        spos -= pos;
        len += pos;
        pos = 0;
    }
    if (spos < 0) {
        pos -= spos;
        len += spos;
        spos = 0;
    }
    len = std::min({len, dstSize - pos, srcSize - spos});
    return len > 0;
}

// Clips [pos, pos + len) to [0, size).
bool clipRange(std::int64_t& pos, std::int64_t& len, std::int64_t size)
{
    if (pos < 0) {
        len += pos;
        pos = 0;
    }
    len = std::min(len, size - pos);
    return len > 0;
}

QRgb* row(QImage& image, int y)
{
    return reinterpret_cast<QRgb*>(image.scanLine(y));
}
const QRgb* row(const QImage& image, int y)
{
    return reinterpret_cast<const QRgb*>(image.constScanLine(y));
}

void fillClipped(QImage& image, std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h, QRgb colour)
{
    if (!clipRange(x, w, image.width()) || !clipRange(y, h, image.height()))
        return;
    for (std::int64_t yy = y; yy < y + h; ++yy) {
        QRgb* d = row(image, static_cast<int>(yy)) + x;
        std::fill(d, d + w, colour | Opaque);
    }
}

}  // namespace

Surface::Surface(int width, int height, QRgb fill)
{
    resize(width, height, fill);
}

void Surface::resize(int width, int height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == image_.width() && height == image_.height())
        return;
    if (width == 0 || height == 0)
        image_ = QImage();
    else
        image_ = QImage(width, height, QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio_);
}

void Surface::setDevicePixelRatio(qreal ratio)
{
    ratio_ = ratio;
    image_.setDevicePixelRatio(ratio);
}

void Surface::resize(int width, int height, QRgb fill)
{
    resize(width, height);
    this->fill(fill);
}

void Surface::keepTopLeft(int width, int height)
{
    width = std::clamp(width, 0, image_.width());
    height = std::clamp(height, 0, image_.height());
    if (width == image_.width() && height == image_.height())
        return;
    if (width == 0 || height == 0) {
        image_ = QImage();
        return;
    }
    // The part stays in the whole image's memory, which the smaller image holds on to.
    auto* whole = new QImage(std::move(image_));
    image_ = QImage(
        whole->bits(),
        width,
        height,
        whole->bytesPerLine(),
        whole->format(),
        [](void* held) { delete static_cast<QImage*>(held); },
        whole);
    image_.setDevicePixelRatio(ratio_);
}

void Surface::fill(QRgb colour)
{
    if (!image_.isNull())
        image_.fill(static_cast<uint>(colour | Opaque));
}

QRgb Surface::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width() || y >= height())
        return 0;
    return row(image_, y)[x];
}

void Surface::setPixel(int x, int y, QRgb colour)
{
    if (x < 0 || y < 0 || x >= width() || y >= height())
        return;
    row(image_, y)[x] = colour | Opaque;
}

void Surface::bitBlt(int x, int y, int w, int h, const Surface& source, int sx, int sy, RasterOp op)
{
    if (op != RasterOp::Copy && op != RasterOp::And && op != RasterOp::Invert)
        return;
    std::int64_t dx = x, dy = y, srcX = sx, srcY = sy, cw = w, ch = h;
    if (!clipSpan(dx, srcX, cw, width(), source.width()) || !clipSpan(dy, srcY, ch, height(), source.height()))
        return;
    const int x0 = static_cast<int>(dx), y0 = static_cast<int>(dy);
    const int sx0 = static_cast<int>(srcX), sy0 = static_cast<int>(srcY);
    const int cols = static_cast<int>(cw), rows = static_cast<int>(ch);

    // A transfer within one surface may overlap itself: walk the rows away from the
    // direction of the move so that no source row is overwritten before it is read.
    // Within a row memmove and a backward walk do the same for the columns.
    const bool self = &source == this;
    const bool bottomUp = self && y0 > sy0;
    const bool rightToLeft = self && y0 == sy0 && x0 > sx0;
    for (int i = 0; i < rows; ++i) {
        const int r = bottomUp ? rows - 1 - i : i;
        QRgb* d = row(image_, y0 + r) + x0;
        const QRgb* s = row(source.image_, sy0 + r) + sx0;
        switch (op) {
        case RasterOp::Copy:
            std::memmove(d, s, static_cast<std::size_t>(cols) * sizeof(QRgb));
            break;
        case RasterOp::And:
            if (rightToLeft)
                for (int c = cols - 1; c >= 0; --c)
                    d[c] = (d[c] & s[c]) | Opaque;
            else
                for (int c = 0; c < cols; ++c)
                    d[c] = (d[c] & s[c]) | Opaque;
            break;
        case RasterOp::Invert:
            if (rightToLeft)
                for (int c = cols - 1; c >= 0; --c)
                    d[c] = (d[c] ^ s[c]) | Opaque;
            else
                for (int c = 0; c < cols; ++c)
                    d[c] = (d[c] ^ s[c]) | Opaque;
            break;
        }
    }
}

void Surface::whiteness(int x, int y, int w, int h)
{
    fillClipped(image_, x, y, w, h, qRgb(255, 255, 255));
}

void Surface::fillRectangle(int left, int top, int right, int bottom, QRgb brush)
{
    // Corners may come in either order; the outline a null pen leaves out is the last
    // column and row of the normalised rectangle.
    std::int64_t l = std::min(left, right), r = std::max(left, right);
    std::int64_t t = std::min(top, bottom), b = std::max(top, bottom);
    fillClipped(image_, l, t, r - 1 - l, b - 1 - t, brush);
}

void Surface::fillEllipse(int left, int top, int right, int bottom, QRgb brush)
{
    std::int64_t l = std::min(left, right), r = std::max(left, right);
    std::int64_t t = std::min(top, bottom), b = std::max(top, bottom);
    const std::int64_t boxW = r - 1 - l, boxH = b - 1 - t;
    if (boxW <= 0 || boxH <= 0)
        return;

    // A pixel is painted when its centre lies inside the ellipse inscribed in the box.
    // In doubled coordinates relative to the box centre, u = 2 (x - l) + 1 - boxW and
    // likewise v, the test is u^2 / boxW^2 + v^2 / boxH^2 <= 1. It depends on u^2 and
    // v^2 only, so the figure is symmetric in both axes. No pixel centre ever lies exactly
    // on the curve (u and v have the parities of boxW + 1 and boxH + 1, which rules out
    // equality), so the result does not hang on the comparison. Exact in 64-bit integers
    // up to boxes of 2^15 pixels; larger ones (never drawn in practice) use long double.
    const bool exact = boxW <= (1 << 15) && boxH <= (1 << 15);
    const std::int64_t w2 = exact ? boxW * boxW : 0, h2 = exact ? boxH * boxH : 0;
    const long double fw2 = static_cast<long double>(boxW) * static_cast<long double>(boxW);
    const long double fh2 = static_cast<long double>(boxH) * static_cast<long double>(boxH);

    std::int64_t x0 = l, cw = boxW, y0 = t, ch = boxH;
    if (!clipRange(x0, cw, width()) || !clipRange(y0, ch, height()))
        return;
    const QRgb colour = brush | Opaque;
    for (std::int64_t yy = y0; yy < y0 + ch; ++yy) {
        const std::int64_t v = 2 * (yy - t) + 1 - boxH;
        QRgb* d = row(image_, static_cast<int>(yy));
        for (std::int64_t xx = x0; xx < x0 + cw; ++xx) {
            const std::int64_t u = 2 * (xx - l) + 1 - boxW;
            const bool inside = exact ? u * u * h2 + v * v * w2 <= w2 * h2
                                      : static_cast<long double>(u) * static_cast<long double>(u) / fw2
                        + static_cast<long double>(v) * static_cast<long double>(v) / fh2
                    <= 1.0L;
            if (inside)
                d[xx] = colour;
        }
    }
}

void Surface::line(int x1, int y1, int x2, int y2, QRgb colour)
{
    // Bresenham along the major axis a with the minor axis b: the i-th pixel
    // (0 <= i < n, the end point excluded) is at a1 + i * sa, b1 + sb * q(i) with
    // q(i) = floor((2 i m + n - 1) / (2 n)), i.e. i * m / n rounded, halves down.
    // Only the steps whose major coordinate lies on the surface are walked, so a line
    // from far outside costs no more than one across the surface.
    const std::int64_t ddx = std::int64_t{x2} - x1, ddy = std::int64_t{y2} - y1;
    const std::int64_t adx = ddx < 0 ? -ddx : ddx, ady = ddy < 0 ? -ddy : ddy;
    const bool xMajor = adx >= ady;
    const std::int64_t n = xMajor ? adx : ady;
    const std::int64_t m = xMajor ? ady : adx;
    if (n == 0 || isNull())
        return;
    const std::int64_t a1 = xMajor ? x1 : y1, b1 = xMajor ? y1 : x1;
    const std::int64_t sa = (xMajor ? ddx : ddy) < 0 ? -1 : 1;
    const std::int64_t sb = (xMajor ? ddy : ddx) < 0 ? -1 : 1;
    const std::int64_t aSize = xMajor ? width() : height();
    const std::int64_t bSize = xMajor ? height() : width();

    // Steps i with 0 <= a1 + i * sa < aSize.
    std::int64_t first = sa > 0 ? -a1 : a1 - aSize + 1;
    std::int64_t last = sa > 0 ? aSize - a1 : a1 + 1;  // exclusive
    first = std::max<std::int64_t>(first, 0);
    last = std::min(last, n);
    if (first >= last)
        return;

    // q(first) and the remainder of its division, without forming 2 * first * m, which
    // can exceed 64 bits: first * m fits (both are below 2^33), split it by n first.
    const auto prod = static_cast<std::uint64_t>(first) * static_cast<std::uint64_t>(m);
    const auto un = static_cast<std::uint64_t>(n);
    const std::uint64_t whole = prod / un;
    const std::uint64_t part = 2 * (prod % un) + un - 1;  // below 3 n
    std::int64_t q = static_cast<std::int64_t>(whole + part / (2 * un));
    std::int64_t rem = static_cast<std::int64_t>(part % (2 * un));

    const QRgb c = colour | Opaque;
    for (std::int64_t i = first; i < last; ++i) {
        const std::int64_t a = a1 + i * sa;
        const std::int64_t bb = b1 + q * sb;
        if (bb >= 0 && bb < bSize) {
            const int px = static_cast<int>(xMajor ? a : bb);
            const int py = static_cast<int>(xMajor ? bb : a);
            row(image_, py)[px] = c;
        }
        rem += 2 * m;
        if (rem >= 2 * n) {
            rem -= 2 * n;
            ++q;
        }
    }
}

QRect surfacePixels(const QRect& logical, qreal ratio)
{
    if (ratio == 1)
        return logical;
    const auto edge = [ratio](int v) { return static_cast<int>(std::lround(v * ratio)); };
    const int left = edge(logical.x()), top = edge(logical.y());
    return QRect(left, top, edge(logical.x() + logical.width()) - left, edge(logical.y() + logical.height()) - top);
}

QRect logicalPixels(const QRect& surfaceRect, qreal ratio)
{
    if (ratio == 1 || surfaceRect.isEmpty())
        return surfaceRect;
    const int left = static_cast<int>(std::floor(surfaceRect.x() / ratio));
    const int top = static_cast<int>(std::floor(surfaceRect.y() / ratio));
    const int right = static_cast<int>(std::ceil((surfaceRect.x() + surfaceRect.width()) / ratio));
    const int bottom = static_cast<int>(std::ceil((surfaceRect.y() + surfaceRect.height()) / ratio));
    return QRect(left, top, right - left, bottom - top);
}

}  // namespace ui
