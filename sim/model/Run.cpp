// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/model/Run.h"

#include "sim/model/RunSteps.h"

#include <algorithm>
#include <cmath>

namespace sim::model {

namespace {

// The ends are sorted first because std::clamp is undefined when its low bound exceeds its high
// one. An area 20 wide, for instance, gives x the range {10, -10}.
int Clamp(int v, SliderRange r)
{
    // A scroll bar may end up with its minimum above its maximum on a tiny area.
    return std::clamp(v, std::min(r.min, r.max), std::max(r.min, r.max));
}

}  // namespace

PositionRanges positionRangesFor(AreaSize area)
{
    // In the default rounding mode a width of 641 gives 300.5, which becomes 300, while 643 gives
    // 301.5, which becomes 302.
    const int mx = static_cast<int>(std::nearbyint(area.width / 2.0 - 20.0));
    const int my = static_cast<int>(std::nearbyint(area.height / 2.0 - 10.0));
    return {{-mx, mx}, {-my, my}, {-200, 200}};
}

PositionRanges InitRun(RunState& s, Sliders& sliders, int chargeIndex, AreaSize area)
{
    // A replay leaves StepDir at -1 and TimeStep at -0.2, so a forward run has to set both back.
    s.StepCount = 0;
    s.StepDir = 1;
    s.TimeStep = 0.2;

    s.Charge = chargeIndex == 0 ? 0.08 : -0.08;
    s.Mass = 0.75;

    const PositionRanges ranges = positionRangesFor(area);
    // StartX is written only when the slider had to move. A fractional start point left by
    // placeStart therefore survives the preparation as long as its slider is within range.
    if (const int x = Clamp(sliders.x, ranges.x); x != sliders.x) {
        sliders.x = x;
        s.StartX = x;
    }
    if (const int y = Clamp(sliders.y, ranges.y); y != sliders.y) {
        sliders.y = y;
        s.StartY = static_cast<float>(y);
    }
    sliders.z = Clamp(sliders.z, ranges.z);

    s.PosX = s.StartX;
    s.PosY = s.StartY;
    s.PosZ = sliders.z;

    s.VelX = velocityFromSlider(sliders.vx);
    s.VelY = velocityFromSlider(sliders.vy);
    s.VelZ = velocityFromSlider(sliders.vz);

    s.FieldBz = fieldFromSlider(sliders.bz);
    s.FieldEy = fieldFromSlider(sliders.ey);
    s.FieldEx = fieldFromSlider(sliders.ex);
    s.FieldEz = fieldFromSlider(sliders.ez);

    s.ProjAngle = SetAngle(30.0);

    const double q = s.Charge;
    const double m = s.Mass;
    s.Omega = q * s.FieldBz / m;
    // The full force enters only here. advanceStep just adds jerks to AccX and AccY, so these
    // starting values carry through the whole run.
    s.AccX = (q / m) * s.FieldEx + s.Omega * s.VelY;
    s.AccY = (q / m) * s.FieldEy - s.Omega * s.VelX;
    s.AccZ = (q / m) * s.FieldEz;
    // Without a magnetic field there is no circle; the old centre is kept.
    if (s.FieldBz != 0.0f) {
        // Omega cannot be zero here, since Charge is 0.08 or -0.08 and the field is not zero.
        s.GyroX = s.VelY / s.Omega;
        s.GyroY = s.VelX / s.Omega;
    }
    return ranges;
}

void advanceStep(RunState& s)
{
    // Only squares of the charge appear below, so its sign acts through the prepared AccX, AccY
    // and AccZ.
    const double q2 = s.Charge * s.Charge;
    const double m2 = s.Mass * s.Mass;
    const double w2 = s.Omega * s.Omega;
    const double dt = s.TimeStep;

    // Both jerks from the velocity at the start of the step, before anything moves.
    s.JerkX = q2 * s.FieldBz * s.FieldEy / m2 - w2 * s.VelX;
    s.JerkY = -(q2 * s.FieldBz * s.FieldEx / m2 + w2 * s.VelY);

    // With Bz = 1, VelX = 1, VelY = 0 and no electric field, the first step gives JerkX = -0.01138
    // and AccX = -0.002276. PosX then grows by 0.2 and VelX falls to 0.999545.
    s.AccX = s.AccX + s.JerkX * dt;
    s.PosX = s.PosX + s.VelX * dt;
    s.VelX = s.VelX + s.AccX * dt;

    s.AccY = s.AccY + s.JerkY * dt;
    s.PosY = s.PosY + s.VelY * dt;
    s.VelY = s.VelY + s.AccY * dt;

    s.PosZ = s.PosZ + s.VelZ * dt;
    s.VelZ = s.VelZ + s.AccZ * dt;
}

void projectPass(RunState& s, const Bounds& b)
{
    // A positive z moves the picture left and down: at 30 degrees z = 100 shifts it 86.6 pixels
    // left and 50 down.
    s.ZShiftX = s.PosZ * std::cos(s.ProjAngle);
    s.ZShiftY = s.PosZ * std::sin(s.ProjAngle);
    const Point p = ToScreen(b, s.PosX, s.PosY);
    s.ScreenY = p.y + s.ZShiftY;
    s.ScreenX = p.x - s.ZShiftX;
}

StopReason stopTests(const RunState& s, const Bounds& b, PathStyle style)
{
    if (s.ScreenY - 1.5 * SpriteOffY < DrawAreaTop || s.ScreenY + 1.5 * SpriteOffY > b.H) {
        return StopReason::YEdge;
    }
    if (s.ScreenX + 1.5 * SpriteOffX > b.W || s.ScreenX - 1.5 * SpriteOffX < DrawAreaLeft) {
        return StopReason::XEdge;
    }
    // The style and LastOffZ conditions match those in startRun that choose a replay; change them
    // together, or a replay could count past 0 without ending.
    if (style == PathStyle::Shading && s.LastOffZ < 0.0f && s.StepCount == 0) {
        return StopReason::ReplayEnd;
    }
    return StopReason::None;
}

void startReplay(RunState& s)
{
    s.StepCount = s.LastStepCount;
    s.StepDir = -1;
    s.TimeStep = -0.2;
}

StartKind startRun(RunState& s, Sliders& sliders, int chargeIndex, PathStyle style, AreaSize area)
{
    if (style == PathStyle::Shading && s.LastOffZ < 0.0f) {
        startReplay(s);
        return StartKind::Replay;
    }
    InitRun(s, sliders, chargeIndex, area);
    return StartKind::Prepared;
}

void endRun(RunState& s, const Sliders& sliders)
{
    s.LastOffX = static_cast<float>(s.PosX - sliders.x);
    s.LastOffY = static_cast<float>(s.PosY - sliders.y);
    // A particle that ends at z = 20 with the slider at 50 gives -30, which makes the next start
    // in shading style a replay.
    const double offZ = s.PosZ - sliders.z;
    s.LastOffZ = std::abs(offZ) < 1e-6 ? 0.0f : static_cast<float>(offZ);
    s.LastStepCount = s.StepCount;
}

}  // namespace sim::model
