// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DeviceLine.h"

#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <vector>

namespace ui {

namespace {

// Coordinates that arrive a hair off a half or whole pixel still count as on it.
constexpr double kEps = 1e-6;

// The whole pixel a run of `count` pixels centred on `centre` starts at. A centre
// half-way between two such runs takes the one the line comes from (the earlier one for
// a line heading to higher pixels), so that a line and its mirror image choose mirrored
// runs.
int runStart(double centre, int count, double heading)
{
    const double s = centre - count / 2.0;
    const double f = std::floor(s);
    if (std::abs(s - f - 0.5) < kEps)
        return static_cast<int>(heading < 0 ? f + 1 : f);
    return static_cast<int>(std::floor(s + 0.5));
}

// Runs along the main axis u with the cross axis v, in device pixels: for each pixel
// of u whose centre lies on [from.u, to.u], `count` pixels across, centred on the line.
// Neighbouring steps with the same run are one rectangle. `rect(u, v, du, dv)`. Only the
// steps of u in [uFrom, uTo] are wanted.
template <typename Rect>
void runs(double fu, double fv, double tu, double tv, int count, double uFrom, double uTo, Rect rect)
{
    const double lo = std::min(fu, tu), hi = std::max(fu, tu);
    const int first = std::max(static_cast<int>(std::ceil(lo - 0.5 - kEps)), static_cast<int>(std::floor(uFrom)));
    const int last = std::min(static_cast<int>(std::floor(hi - 0.5 + kEps)), static_cast<int>(std::ceil(uTo)));
    const double slope = tu == fu ? 0 : (tv - fv) / (tu - fu);
    int runFrom = first, runV = 0;
    for (int u = first; u <= last + 1; ++u) {
        const int v = u <= last ? runStart(fv + (u + 0.5 - fu) * slope, count, tv - fv) : 0;
        if (u == first) {
            runV = v;
        } else if (u > last || v != runV) {
            rect(runFrom, runV, u - runFrom, count);
            runFrom = u;
            runV = v;
        }
    }
}

}  // namespace

std::optional<std::vector<QRect>> deviceLineRuns(const QTransform& toDevice, qreal density, QLineF line, int width,
                                                 Qt::PenCapStyle cap, std::optional<QPointF> anchor,
                                                 std::optional<QRectF> within)
{
    if (density <= 1 || toDevice.isRotating())
        return std::nullopt;
    const int across = std::max(1, static_cast<int>(std::lround(width * density)));
    // A line at a whole design pixel covers that pixel (an odd width) or the boundary
    // before it (an even one): its centre, on the device.
    const double half = width % 2 ? 0.5 : 0;
    const QPointF centre(half, half);
    const QPointF o = toDevice.map(anchor.value_or(line.p1()) + centre);
    // The anchor on whole device pixels of a run `across` wide.
    const auto onGrid = [&](double v) { return std::floor(v - across / 2.0 + 0.5) + across / 2.0; };
    const QPointF grid(onGrid(o.x()), onGrid(o.y()));
    const auto place = [&](QPointF p) {
        const QPointF v = toDevice.map(p + centre) - o;
        return grid + QPointF(std::round(v.x()), std::round(v.y()));
    };
    const QPointF from = place(line.p1());
    const QPointF to = place(line.p2());
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());

    // Device pixels of the part that is painted, a pixel wider all round.
    const std::optional<QRectF> part =
        within ? std::optional<QRectF>(toDevice.mapRect(*within).adjusted(-1, -1, 1, 1)) : std::nullopt;
    std::vector<QRect> rects;
    if (length == 0) {
        rects.emplace_back(
            static_cast<int>(from.x() - across / 2.0), static_cast<int>(from.y() - across / 2.0), across, across);
    } else {
        const bool alongX = std::abs(d.x()) >= std::abs(d.y());
        // A thicker line crosses more pixels per step the steeper it runs.
        const double main = alongX ? std::abs(d.x()) : std::abs(d.y());
        const int count =
            width <= 1 ? across : std::max(across, static_cast<int>(std::lround(width * density * length / main)));
        const QPointF reach = cap == Qt::FlatCap ? QPointF() : d / length * (width * density / 2.0);
        const QPointF p = from - reach, q = to + reach;
        // u is the main axis: x for a line that runs more along x, y otherwise.
        const auto uv = [alongX](QPointF v) { return alongX ? v : v.transposed(); };
        const QPointF pu = uv(p), qu = uv(q);
        const double far = 1e9;  // the steps wanted: those in the part, or all
        const double uFrom = part ? (alongX ? part->left() : part->top()) : -far;
        const double uTo = part ? (alongX ? part->right() : part->bottom()) : far;
        runs(pu.x(), pu.y(), qu.x(), qu.y(), count, uFrom, uTo, [&](int u, int v, int du, int dv) {
            rects.push_back(alongX ? QRect(u, v, du, dv) : QRect(v, u, dv, du));
        });
    }

    if (part)
        rects.erase(
            std::remove_if(rects.begin(), rects.end(), [&](const QRect& r) { return !part->intersects(QRectF(r)); }),
            rects.end());
    return rects;
}

std::optional<ImageFill> ImageFill::on(QPainter& painter, QColor colour)
{
    // Only where nothing of the painter's state could change the pixels: an opaque colour
    // over 32-bit pixels of an image, without a clip or an opacity.
    QPaintDevice* device = painter.device();
    const QPainter::CompositionMode mode = painter.compositionMode();
    if (!device || device->devType() != QInternal::Image || colour.alpha() != 255 || painter.hasClipping()
        || painter.opacity() != 1
        || (mode != QPainter::CompositionMode_SourceOver && mode != QPainter::CompositionMode_Source)
        || !painter.paintEngine() || !painter.paintEngine()->systemClip().isEmpty())
        return std::nullopt;
    auto* image = static_cast<QImage*>(device);
    const QImage::Format format = image->format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32
        && format != QImage::Format_ARGB32_Premultiplied)
        return std::nullopt;
    ImageFill f;
    f.bits_ = image->bits();
    f.stride_ = image->bytesPerLine();
    f.bounds_ = image->rect();
    f.pixel_ = colour.rgba();
    return f;
}

void ImageFill::fill(const QRect& pixels) const
{
    const QRect cut = pixels & bounds_;
    for (int y = cut.top(); y <= cut.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(bits_ + y * stride_);
        std::fill(row + cut.left(), row + cut.right() + 1, pixel_);
    }
}

void fillDeviceRects(QPainter& painter, const std::vector<QRect>& rects, QColor colour)
{
    if (const auto direct = ImageFill::on(painter, colour)) {
        for (const QRect& r : rects)
            direct->fill(r);
        return;
    }
    // Only the transform and the smoothing change, and go back after: saving the painter's
    // whole state costs more than a frame's runs.
    const QTransform world = painter.worldTransform();
    const bool smooth = painter.testRenderHint(QPainter::Antialiasing);
    // Device pixels from here: what is left of the painter's transform once its own
    // placement (world) is taken out is the density's scaling.
    painter.setWorldTransform((world.inverted() * painter.deviceTransform()).inverted());
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const QRect& r : rects)
        painter.fillRect(r, colour);
    painter.setRenderHint(QPainter::Antialiasing, smooth);
    painter.setWorldTransform(world);
}

bool paintDeviceLine(QPainter& painter, QLineF line, QColor colour, int width, Qt::PenCapStyle cap,
                     std::optional<QPointF> anchor, std::optional<QRectF> within)
{
    const qreal density = painter.device() ? painter.device()->devicePixelRatioF() : 1;
    const auto rects = deviceLineRuns(painter.deviceTransform(), density, line, width, cap, anchor, within);
    if (!rects)
        return false;
    fillDeviceRects(painter, *rects, colour);
    return true;
}

}  // namespace ui
