// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/draw/PathPainter.h"

#include <algorithm>
#include <cmath>

namespace sim {

using model::PathStyle;
using model::RunState;

namespace {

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

PathPainter::PathPainter(QPoint areaOrigin) : origin_(areaOrigin) { }

QPoint PathPainter::toTarget(double areaX, double areaY) const
{
    return QPoint(px(areaX), px(areaY)) + origin_;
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
    sprite_.start(*target_, pics.sprite[k], pics.mask[k], ChargePictures::ShownSize, ChargePictures::ShownSize);
}

QRgb PathPainter::shadeColour() const
{
    return qRgb(std::min<int>(ShadeR, 255), std::min<int>(ShadeG, 255), 0);
}

QRect PathPainter::spriteStep(const model::Projection& p)
{
    const QPoint shift = origin_ - kWindowArea;
    const int nx = px(p.ScreenX + model::SpriteOffX) + shift.x();
    const int ny = px(p.ScreenY + model::SpriteOffY) + shift.y();
    const QRect before(sprite_.x(), sprite_.y(), sprite_.width(), sprite_.height());
    const QPoint dot = toTarget(p.ScreenX, p.ScreenY);
    sprite_.step(
        nx, ny, false, [&](ui::Surface& t) { t.setPixel(dot.x(), dot.y(), DotColour); }, nullptr);
    return before | QRect(nx, ny, sprite_.width(), sprite_.height()) | QRect(dot, QSize(1, 1));
}

QRect PathPainter::extraLine(double x1, double y1, double x2, double y2, QRgb colour)
{
    const QPoint a = toTarget(x1, y1);
    const QPoint b = toTarget(x2, y2);
    target_->setPixel(a.x(), a.y(), DotColour);
    target_->line(a.x(), a.y(), b.x(), b.y(), colour);
    return lineRect(a, b);
}

QRect PathPainter::disc(const RunState& s)
{
    const QPoint shift = origin_ - kWindowArea;
    const int x1 = px(s.ScreenX + model::SpriteOffX + 3.55) + shift.x();
    const int y1 = px(s.ScreenY + model::SpriteOffY + 3.25) + shift.y();
    target_->fillEllipse(x1, y1, x1 + 3, y1 + 3, shadeColour());
    if (s.ScreenX - spokeX_ >= 0 && ShadeG <= 255) {
        ShadeR = static_cast<std::int16_t>(ShadeR + ShadeStep);
        ShadeG = static_cast<std::int16_t>(ShadeG + ShadeStep);
    } else {
        ShadeR = 11;
        ShadeG = 11;
    }
    return QRect(x1, y1, 3, 3);
}

QRect PathPainter::paintPass(const model::Simulation& sim, bool minimized)
{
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
        spokeX_ = ax + s.GyroX - s.ZShiftX;
        spokeY_ = ay + s.GyroY + s.ZShiftY;
        return extraLine(spokeX_, spokeY_, X, Y, SpokeColour);
    };
    const auto horizontalHatch = [&] { return extraLine(ax, Y, X, Y, HatchColour); };
    const auto verticalHatch = [&] { return extraLine(X, ay, X, Y, HatchColour); };

    QRect changed;
    if (s.LastOffZ != 0 && s.FieldEx == 0 && s.FieldEy == 0 && !noBz) {
        changed = spoke();
    } else if (s.LastOffZ == 0) {
        if (odd) {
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
        return spriteStep(s);
    }
    return changed | disc(s);
}

}  // namespace sim
