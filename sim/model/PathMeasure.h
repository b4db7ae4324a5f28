// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Measuring the drawn run as a learner would with a ruler and a clock, but on the
// model's positions rather than on the pixels: how long one full turn took, how far the
// particle moved along B and across it in that time, and the radius of the circle it
// went round.
//
// A turn is found from the bending of the path alone: the second difference of three
// consecutive positions points where the path bends (towards the centre of the circle),
// and one turn is complete when that direction has gone once all the way round. This
// holds for a circle, a helix and the looping path of the E x B drift alike, since the
// bending turns at the same steady rate in all of them. The moment is interpolated
// between passes. The radius is a least-squares circle through the positions of that
// turn, seen from an observer who moves with the measured drift (for a circle or a
// helix the drift measured is practically 0).

#include <cstdint>
#include <optional>
#include <vector>

#include "sim/model/Run.h"

namespace sim::model {

class Simulation;

struct MeasuredTurn {
    double passes = 0;  // the period in passes
    double period = 0;  // in time units (passes * 0.2)
    double radius = 0;
    double pitch = 0;  // |z travelled in the turn|
    double driftX = 0, driftY = 0;  // across B, per time unit
};

class PathMeasure {
public:
    // Forget what was measured: a run starts.
    void restart();

    // Takes the particle's position after a pass, or at the start of a run (so the
    // turn is measured from the start point). A pass that does not follow the last
    // one taken (a new preparation, a replay, a missed pass) or sliders that moved since
    // start the measurement again from this position, so a turn is always one of
    // unchanged settings. Nothing is taken while no run goes on, nor after the turn.
    void sample(const Simulation& sim);

    // The first full turn since the measurement (re)started, once there is one.
    const std::optional<MeasuredTurn>& turn() const { return turn_; }
    // The turn, when it was measured with the sliders and the charge option as they
    // stand now (so it is compared with the formulas of the same settings).
    std::optional<MeasuredTurn> turnFor(const Simulation& sim) const;

private:
    void begin(const Simulation& sim);
    void finish(double turnIndex);

    struct Position {
        double x, y, z;
    };
    std::vector<Position> positions_;
    Sliders sliders_;
    int chargeIndex_ = 0;
    std::uint64_t preparation_ = 0;
    std::int64_t lastStep_ = 0;
    int stepDir_ = 0;
    double timeStep_ = 0;
    bool haveBend_ = false;
    double lastBend_ = 0;  // direction of the last bend, radians
    double turned_ = 0;  // how far the bend has turned so far, radians
    std::optional<MeasuredTurn> turn_;
};

}  // namespace sim::model
