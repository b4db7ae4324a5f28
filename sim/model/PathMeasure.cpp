// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/model/PathMeasure.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "sim/model/Simulation.h"

namespace sim::model {

namespace {

constexpr double kFullTurn = 2 * std::numbers::pi;

bool SameSliders(const Sliders& a, const Sliders& b)
{
    return a.bz == b.bz && a.ex == b.ex && a.ey == b.ey && a.ez == b.ez && a.x == b.x && a.y == b.y && a.z == b.z
        && a.vx == b.vx && a.vy == b.vy && a.vz == b.vz;
}

}  // namespace

void PathMeasure::restart()
{
    positions_.clear();
    haveBend_ = false;
    turned_ = 0;
    turn_.reset();
}

void PathMeasure::begin(const Simulation& sim)
{
    restart();
    const RunState& s = sim.state();
    sliders_ = sim.sliders();
    chargeIndex_ = sim.chargeIndex();
    preparation_ = sim.preparation();
    stepDir_ = s.StepDir;
    timeStep_ = s.TimeStep;
}

void PathMeasure::sample(const Simulation& sim)
{
    const RunState& s = sim.state();
    const bool sameRun = !positions_.empty() && sim.preparation() == preparation_ && s.StepDir == stepDir_
        && s.TimeStep == timeStep_ && SameSliders(sim.sliders(), sliders_);
    if (sameRun && s.StepCount == lastStep_)
        return;  // this pass was taken already
    if (!sameRun || s.StepCount != lastStep_ + stepDir_) {
        if (!sim.running())
            return;
        begin(sim);
    } else if (turn_) {
        lastStep_ = s.StepCount;
        return;  // one turn is all it measures
    }
    lastStep_ = s.StepCount;
    positions_.push_back({s.PosX, s.PosY, s.PosZ});

    const std::size_t n = positions_.size();
    if (n < 3)
        return;
    const Position& a = positions_[n - 3];
    const Position& b = positions_[n - 2];
    const Position& c = positions_[n - 1];
    const double bendX = c.x - 2 * b.x + a.x;
    const double bendY = c.y - 2 * b.y + a.y;
    if (std::hypot(bendX, bendY) < 1e-12)
        return;  // a straight piece bends nowhere
    const double bend = std::atan2(bendY, bendX);
    if (!haveBend_) {
        haveBend_ = true;
        lastBend_ = bend;
        // The turn is timed from the first bend; the positions before the one ahead of
        // it go, so the turn's positions start at index 0 and its first bend sits at 1.
        positions_.erase(positions_.begin(), positions_.begin() + static_cast<std::ptrdiff_t>(n - 3));
        return;
    }
    const double delta = std::remainder(bend - lastBend_, kFullTurn);
    lastBend_ = bend;
    const double before = std::abs(turned_);
    turned_ += delta;
    if (std::abs(turned_) >= kFullTurn) {
        // The bend of positions_[n - 3] had turned `before`, that of positions_[n - 2]
        // has gone past a full turn; the first bend was that of positions_[1].
        const double part = (kFullTurn - before) / std::abs(delta);
        finish(static_cast<double>(n - 3) + part - 1);
    }
}

std::optional<MeasuredTurn> PathMeasure::turnFor(const Simulation& sim) const
{
    if (!turn_ || !SameSliders(sim.sliders(), sliders_) || sim.chargeIndex() != chargeIndex_)
        return std::nullopt;
    return turn_;
}

void PathMeasure::finish(double end)
{
    const auto at = [this](double index) {
        const auto i = static_cast<std::size_t>(index);
        const double f = index - static_cast<double>(i);
        const Position& p = positions_[i];
        const Position& q = positions_[std::min(i + 1, positions_.size() - 1)];
        return Position{p.x + f * (q.x - p.x), p.y + f * (q.y - p.y), p.z + f * (q.z - p.z)};
    };
    const Position first = positions_.front();
    const Position last = at(end);
    MeasuredTurn t;
    t.passes = end;
    t.period = end * std::abs(timeStep_);
    t.pitch = std::abs(last.z - first.z);
    // Per time unit in the run's own direction of time, so a replay's drift points the
    // same way as the forward run's.
    t.driftX = (last.x - first.x) / (end * timeStep_);
    t.driftY = (last.y - first.y) / (end * timeStep_);

    // The least-squares circle (x - a)^2 + (y - b)^2 = r^2 through the turn's positions
    // as the drifting observer sees them, about their mean for accuracy.
    const auto count = static_cast<std::size_t>(end) + 1;
    std::vector<Position> seen(count);
    double mx = 0, my = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) * timeStep_;
        seen[i] = {positions_[i].x - t.driftX * time, positions_[i].y - t.driftY * time, 0};
        mx += seen[i].x;
        my += seen[i].y;
    }
    mx /= static_cast<double>(count);
    my /= static_cast<double>(count);
    double suu = 0, svv = 0, suv = 0, suuu = 0, svvv = 0, suvv = 0, svuu = 0;
    for (const Position& p : seen) {
        const double u = p.x - mx, v = p.y - my;
        suu += u * u;
        svv += v * v;
        suv += u * v;
        suuu += u * u * u;
        svvv += v * v * v;
        suvv += u * v * v;
        svuu += v * u * u;
    }
    const double det = suu * svv - suv * suv;
    if (det > 0) {
        const double ru = (suuu + suvv) / 2, rv = (svvv + svuu) / 2;
        const double uc = (ru * svv - rv * suv) / det;
        const double vc = (rv * suu - ru * suv) / det;
        t.radius = std::sqrt(uc * uc + vc * vc + (suu + svv) / static_cast<double>(count));
    }
    turn_ = t;
    // One position stays, so the passes that follow still belong to this run.
    positions_.erase(positions_.begin(), positions_.end() - 1);
    positions_.shrink_to_fit();
}

}  // namespace sim::model
