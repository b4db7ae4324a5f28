// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QLineF>
#include <QRect>
#include <QRectF>
#include <Qt>

#include <optional>
#include <vector>

class QPainter;
class QTransform;

namespace ui {

// A solid line of `width` design pixels on a painter whose device has more than one
// device pixel per design pixel: round(width x density) device pixels wide, on the
// line's own (unrounded) geometry, as a one-pixel-per-step line is at one density. The
// `anchor` (the start when not given) goes to whole device pixels and the ends a whole
// number of device pixels from it, rounded alike either way, and each step along the
// line's main direction covers the same number of pixels; so lines that mirror each
// other about a line through their common anchor (an arrow's shaft and barbs, anchored
// at its tip) also do in device pixels. A width of 1 covers as many pixels per step as
// the density rounds to, a thicker line as many as its stroke crosses. At one device
// pixel per design pixel or fewer it draws nothing and returns false: the caller keeps
// its own pen there. Given `within` (the painter's coordinates), the runs that lie wholly
// outside it are left out: a caller that paints only that part, clipped, saves their cost.
bool paintDeviceLine(QPainter& painter, QLineF line, QColor colour, int width, Qt::PenCapStyle cap,
                     std::optional<QPointF> anchor = {}, std::optional<QRectF> within = {});

// The device pixels paintDeviceLine fills, as rectangles, for a painter of that device
// transform and density; nothing at one device pixel per design pixel or fewer.
std::optional<std::vector<QRect>> deviceLineRuns(const QTransform& toDevice, qreal density, QLineF line, int width,
                                                 Qt::PenCapStyle cap, std::optional<QPointF> anchor = {},
                                                 std::optional<QRectF> within = {});
// Fills rectangles of device pixels, whatever the painter's transform.
void fillDeviceRects(QPainter& painter, const std::vector<QRect>& rects, QColor colour);

// Fills of an opaque colour written straight into the pixels of the image a painter is
// on, where they leave what the painter's fill would (no clip, no opacity, 32-bit pixels):
// a frame's few runs then cost no painter calls.
class ImageFill {
public:
    // Nothing where the painter's own fill might leave other pixels.
    static std::optional<ImageFill> on(QPainter& painter, QColor colour);
    // Device pixels of the image; what lies outside it is left out.
    void fill(const QRect& pixels) const;

private:
    ImageFill() = default;
    uchar* bits_ = nullptr;
    qsizetype stride_ = 0;
    QRect bounds_;
    QRgb pixel_ = 0;
};

}  // namespace ui
