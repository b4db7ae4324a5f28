// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>

namespace ui {

// The 32-bit raster operation codes of the bit-block transfer.
enum class RasterOp : quint32 {
    Copy = 0x00CC0020,  // D = S
    And = 0x008800C6,  // D = D and S, per channel
    Invert = 0x00660046,  // D = D xor S, per channel
};

// A pixel surface (RGB32) with exactly the drawing operations the program uses.
// Coordinates are pixels with (0, 0) at the top left; everything is clipped to the
// surface, and transfers also to the source, so no call can touch memory outside.
// Shapes follow the device conventions the drawings were laid out for: a filled
// rectangle or ellipse drawn without outline covers [left, right - 1) x [top, bottom - 1),
// and a line leaves out its end point.
class Surface {
public:
    Surface() = default;
    Surface(int width, int height, QRgb fill = qRgb(255, 255, 255));

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    bool isNull() const { return image_.isNull(); }

    // New size; the content is undefined afterwards unless `fill` is given.
    void resize(int width, int height);
    void resize(int width, int height, QRgb fill);
    void fill(QRgb colour);
    // Keeps only its top-left part of that size (or less where it is smaller), in the
    // memory it is in: nothing is copied or filled again.
    void keepTopLeft(int width, int height);

    QRgb pixel(int x, int y) const;  // 0 outside the surface
    void setPixel(int x, int y, QRgb colour);  // ignored outside

    void bitBlt(int x, int y, int w, int h, const Surface& source, int sx, int sy, RasterOp op);
    void whiteness(int x, int y, int w, int h);

    void line(int x1, int y1, int x2, int y2, QRgb colour);
    void fillRectangle(int left, int top, int right, int bottom, QRgb brush);
    void fillEllipse(int left, int top, int right, int bottom, QRgb brush);

    const QImage& image() const { return image_; }
    QImage& image() { return image_; }  // for text and for showing it in a paint event

    // Device pixels per logical pixel of the screen the surface is shown on: the image
    // carries it (and keeps it through a resize), so a painter shows the surface at its
    // logical size, one surface pixel to one device pixel. The operations above stay in
    // surface pixels.
    void setDevicePixelRatio(qreal ratio);
    qreal devicePixelRatio() const { return ratio_; }

private:
    QImage image_;
    qreal ratio_ = 1;
};

// The surface pixels of a rectangle given in logical pixels, at `ratio` surface pixels
// per logical pixel: each edge rounded, so rectangles that meet still meet.
QRect surfacePixels(const QRect& logical, qreal ratio);
// The logical pixels that cover a rectangle of surface pixels.
QRect logicalPixels(const QRect& surfaceRect, qreal ratio);

}  // namespace ui
