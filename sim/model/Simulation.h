// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one owner of the simulation's state. The window, simtrace, the benchmarks and the
// trajectory pictures all drive the particle through this object: every slider, option,
// drag and command reaches the state through a method here, and the state is readable
// for drawing but written only by the model.
//
// A pass is split in two because the window draws between the halves: advance() moves
// the particle and projects it, finishPass() counts the pass and runs the stop tests
// (ending the run when one holds). step() is both halves for callers that draw nothing.

#include <cstdint>

#include "sim/model/Run.h"

namespace sim::model {

enum class Slider { Bz, Ex, Ey, Ez, X, Y, Z, Vx, Vy, Vz };

class Simulation {
public:
    explicit Simulation(AreaSize area = {});

    // One slider handler's effect on the state: fields and velocities at once (also
    // during a run), x and y to the start point (pulling PosZ back to the z slider),
    // z to PosZ.
    void setSlider(Slider which, int position);
    void setSliders(const Sliders& next);  // each changed slider, in declaration order
    const Sliders& sliders() const { return sliders_; }

    // Takes effect at the next preparation.
    void setChargeIndex(int index) { chargeIndex_ = index; }
    int chargeIndex() const { return chargeIndex_; }
    void setPathMode(PathStyle style) { pathMode_ = style; }
    PathStyle pathMode() const { return pathMode_; }

    // A new drawing-area size: the world bounds follow at once.
    void setArea(AreaSize area);
    AreaSize area() const { return area_; }
    const Bounds& bounds() const { return bounds_; }

    // The start point as the drag of the charge leaves it before the sliders follow:
    // (x, y) limited to the position ranges, not rounded; PosZ = the z slider.
    void placeStart(double x, double y);
    // StartX, StartY and PosZ from the position sliders (resize, charge option).
    void startFromSliders();

    // The run preparation (InitRun) from the sliders; limits the x and y sliders to the
    // area's ranges, which it returns. Also bumps preparation(), by which the path
    // painter knows to reset its colours.
    PositionRanges prepare();
    PositionRanges ranges() const { return positionRangesFor(area_); }
    std::uint64_t preparation() const { return preparation_; }

    bool running() const { return running_; }
    // The start half of the start/stop command: replay or preparation, then running.
    StartKind start();
    // The stop half: records the end of the run. Nothing happens when idle.
    void stop();

    void advance();
    StopReason finishPass();
    StopReason step();

    const RunState& state() const { return state_; }

private:
    AreaSize area_;
    Bounds bounds_;
    Sliders sliders_;
    RunState state_;
    int chargeIndex_ = 0;
    PathStyle pathMode_ = PathStyle::Dotted;
    bool running_ = false;
    std::uint64_t preparation_ = 0;
};

}  // namespace sim::model
