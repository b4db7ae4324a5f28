// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/draw/PathPainter.h"

#include <algorithm>
#include <cmath>

namespace sim {

using model::PathStyle;
using model::RunState;

namespace {

// Turns the state after a simulation pass into pixels and reports the rectangle that changed.
// startRun sets the target surface and has the sprite save its background; paintPass then draws
// either a sprite step with a black dot or a shaded disc, sometimes with a line from near the
// start point. Points of the drawing area go through toTarget, corners in window pixels through
// cornerOnTarget. The shading colour and the spoke point carry over between passes, so passes must
// be painted in order.
int px(double v)
{
    return static_cast<int>(std::lround(v));
}

// The window position of the drawing area that the sprite and disc offsets assume.
constexpr QPoint kWindowArea(static_cast<int>(model::DrawAreaLeft), static_cast<int>(model::DrawAreaTop));

QRect lineRect(QPoint a, QPoint b)
{
    return QRect(a, b).normalized();
}

}  // namespace

PathPainter::PathPainter(QPoint areaOrigin, qreal density) : origin_(areaOrigin)
{
    setDensity(density);
}

void PathPainter::setDensity(qreal density)
{
    // Zero, negative and NaN densities fall back to 1. A dot never shrinks below one pixel:
    // density 1.25 gives dots of 1, density 1.5 dots of 2.
    density_ = density > 0 ? density : 1;
    areaOnTarget_ = QPoint(px(origin_.x() * density_), px(origin_.y() * density_));
    dotSize_ = std::max(1, px(density_));
}

QPoint PathPainter::toTarget(double areaX, double areaY) const
{
    if (density_ == 1)
        return QPoint(px(areaX), px(areaY)) + origin_;
    // A design pixel's centre is half a pixel past its number.
    const double half = dotSize_ / 2.0;
    // Moving back by half a dot centres the square on the point. At density 1.5 with 2-pixel dots,
    // areaX 10 gives 10.5 * 1.5 - 1 = 14.75, so 15 pixels from the area's left edge.
    return areaOnTarget_ + QPoint(px((areaX + 0.5) * density_ - half), px((areaY + 0.5) * density_ - half));
}

// Window coordinates include the drawing area's own offset, so that is taken out as the target's
// is added. At density 1, an origin equal to kWindowArea leaves the rounded point unchanged.
QPoint PathPainter::cornerOnTarget(double windowX, double windowY) const
{
    if (density_ == 1)
        return QPoint(px(windowX), px(windowY)) + origin_ - kWindowArea;
    return areaOnTarget_
        + QPoint(px((windowX - model::DrawAreaLeft) * density_), px((windowY - model::DrawAreaTop) * density_));
}

void PathPainter::dot(ui::Surface& target, QPoint at, QRgb colour) const
{
    if (dotSize_ == 1)
        target.setPixel(at.x(), at.y(), colour);
    else
        target.fillRectangle(at.x(), at.y(), at.x() + dotSize_ + 1, at.y() + dotSize_ + 1, colour);
}

void PathPainter::followPreparation(const model::Simulation& sim)
{
    if (sim.preparation() == preparation_)
        return;
    preparation_ = sim.preparation();
    ShadeStep = 3;
    ShadeR = 11;
    ShadeG = 11;
}

void PathPainter::startRun(ui::Surface& target, const model::Simulation& sim)
{
    followPreparation(sim);
    target_ = &target;
    spokeX_ = spokeY_ = 0;
    surfaceCleared(sim);
}

void PathPainter::surfaceCleared(const model::Simulation& sim)
{
    if (!target_)
        return;
    const ChargePictures& pics = ChargePictures::get();
    const int k = sim.chargeIndex();
    const int shown = ChargePictures::ShownSize;
    if (density_ == 1) {
        sprite_.start(*target_, pics.sprite[k], pics.mask[k], shown, shown);
        return;
    }
    // The scaled pictures are members so that they outlive this call, and are remade here because
    // setDensity leaves them alone.
    spriteImage_ = ChargePictures::shownAt(pics.sprite[k], density_);
    maskImage_ = ChargePictures::shownAt(pics.mask[k], density_);
    const int n = spriteImage_.width();
    sprite_.start(*target_, spriteImage_, maskImage_, n, n);
}

QRgb PathPainter::shadeColour() const
{
    return qRgb(std::min<int>(ShadeR, 255), std::min<int>(ShadeG, 255), 0);
}

QRect PathPainter::spriteStep(const model::Projection& p)
{
    const QPoint corner = cornerOnTarget(p.ScreenX + model::SpriteOffX, p.ScreenY + model::SpriteOffY);
    // Taken before step moves the sprite, since the place it leaves changes too and must be in the
    // returned rectangle.
    const QRect before(sprite_.x(), sprite_.y(), sprite_.width(), sprite_.height());
    const QPoint at = toTarget(p.ScreenX, p.ScreenY);
    sprite_.step(
        corner.x(), corner.y(), false, [&](ui::Surface& t) { dot(t, at, DotColour); }, nullptr);
    return before | QRect(corner, QSize(sprite_.width(), sprite_.height())) | QRect(at, QSize(dotSize_, dotSize_));
}

QRect PathPainter::extraLine(double x1, double y1, double x2, double y2, QRgb colour)
{
    const QPoint a = toTarget(x1, y1);
    const QPoint b = toTarget(x2, y2);
    dot(*target_, a, DotColour);
    // A line as thick as a dot: side by side across its main direction.
    const QPoint across = std::abs(b.x() - a.x()) >= std::abs(b.y() - a.y()) ? QPoint(0, 1) : QPoint(1, 0);
    for (int i = 0; i < dotSize_; ++i) {
        const QPoint from = a + across * i, to = b + across * i;
        target_->line(from.x(), from.y(), to.x(), to.y(), colour);
    }
    return lineRect(a, b).adjusted(0, 0, dotSize_ - 1, dotSize_ - 1);
}

QRect PathPainter::disc(const RunState& s)
{
    const QPoint corner = cornerOnTarget(s.ScreenX + model::SpriteOffX + 3.55, s.ScreenY + model::SpriteOffY + 3.25);
    const int x1 = corner.x(), y1 = corner.y();
    // Two design pixels across; a box one larger, as a filled ellipse leaves out its outline.
    const int box = (density_ == 1 ? 2 : px(2 * density_)) + 1;
    target_->fillEllipse(x1, y1, x1 + box, y1 + box, shadeColour());
    // At or right of the spoke point the shade climbs by 3 a disc: 11, 14, up to 254, then 257,
    // which shadeColour limits to 255. After that disc it drops back to 11. Left of the spoke
    // point it returns to 11 after every disc.
    if (s.ScreenX - spokeX_ >= 0 && ShadeG <= 255) {
        ShadeR = static_cast<std::int16_t>(ShadeR + ShadeStep);
        ShadeG = static_cast<std::int16_t>(ShadeG + ShadeStep);
    } else {
        ShadeR = 11;
        ShadeG = 11;
    }
    return QRect(x1, y1, box, box);
}

QRect PathPainter::paintPass(const model::Simulation& sim, bool minimized)
{
    // Comes before the early return, so a new run's colours are reset even if the window is
    // minimized.
    followPreparation(sim);
    if (minimized || target_ == nullptr)
        return {};
    const RunState& s = sim.state();
    if (sim.pathMode() == PathStyle::Dotted)
        return spriteStep(s);

    // The projected start point at the z slider's height.
    const double angle = s.ProjAngle;
    const double z0 = sim.sliders().z;
    const model::Point a0 = model::ToScreen(sim.bounds(), s.StartX, s.StartY);
    const double ax = a0.x - z0 * std::cos(angle);
    const double ay = a0.y + z0 * std::sin(angle);
    const bool odd = s.StepCount % 2 != 0;
    const bool noBz = s.FieldBz == 0.0f;
    const double X = s.ScreenX, Y = s.ScreenY;

    const auto spoke = [&] {
        // Storing the point also steers disc, which compares ScreenX with spokeX_ later in the
        // same pass.
        spokeX_ = ax + s.GyroX - s.ZShiftX;
        spokeY_ = ay + s.GyroY + s.ZShiftY;
        return extraLine(spokeX_, spokeY_, X, Y, SpokeColour);
    };
    const auto horizontalHatch = [&] { return extraLine(ax, Y, X, Y, HatchColour); };
    const auto verticalHatch = [&] { return extraLine(X, ay, X, Y, HatchColour); };

    QRect changed;
    // These spokes are drawn on every pass; the branches below draw their lines on odd counts
    // only.
    if (s.LastOffZ != 0 && s.FieldEx == 0 && s.FieldEy == 0 && !noBz) {
        changed = spoke();
    } else if (s.LastOffZ == 0) {
        if (odd) {
            // Bz swaps the choice: with Ey zero the hatch is horizontal with Bz and vertical
            // without. If Ex and Ey are both nonzero, the pass gets its disc and no line.
            if (!noBz) {
                if (s.FieldEy == 0)
                    changed = horizontalHatch();
                else if (s.FieldEx == 0)
                    changed = verticalHatch();
            } else if (s.FieldEy == 0) {
                changed = verticalHatch();
            } else if (s.FieldEx == 0) {
                changed = horizontalHatch();
            }
        }
    } else if (s.LastOffX == 0) {
        if (odd && noBz) {
            if (s.FieldEz == 0)
                changed = extraLine(ax, Y - s.ZShiftY, X, Y, HatchColour);  // z-hatch
            else if (s.FieldEy == 0)
                changed = spoke();
        }
    } else if (s.LastOffY == 0) {
        if (odd && noBz) {
            if (s.FieldEx == 0)
                changed = extraLine(ax - s.ZShiftX, ay + s.ZShiftY, X, Y, SpokeColour);
            else if (s.FieldEz == 0)
                changed = extraLine(X + s.ZShiftX, ay, X, Y, HatchColour);  // x-hatch
        }
    } else {
        // Returning here skips disc, so the shading colour does not advance.
        return spriteStep(s);
    }
    return changed | disc(s);
}

}  // namespace sim
