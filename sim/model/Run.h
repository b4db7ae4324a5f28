// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The particle's motion: run preparation, the time step, the pass counter, the stop
// tests, the end-of-run record and the backward replay.
//
// Contract of the integrator (advanceStep)
// ----------------------------------------
// It advances one charged particle (charge q = +-0.08, mass m = 0.75) in a uniform
// electric field E = (FieldEx, FieldEy, FieldEz) and a magnetic field B = (0, 0, FieldBz)
// under the Lorentz force  m dv/dt = q (E + v x B).
// Units: lengths are world units, which are drawing-area pixels (x, y) and pixels
// along the oblique z axis; time advances in steps of TimeStep = 0.2 (-0.2 during a
// backward replay). Fields and velocities are slider positions / 100.
//
// The acceleration is carried as state rather than recomputed from the force: each
// step first computes the jerk da/dt = (q/m) (dv/dt x B) from the velocity at the
// start of the step,
//     JerkX =   q^2 Bz Ey / m^2 - Omega^2 VelX
//     JerkY = -(q^2 Bz Ex / m^2 + Omega^2 VelY),      Omega = q Bz / m (prepared),
// and then, per axis in the order x, y, z:
//     Acc += Jerk dt;  Pos += Vel dt (old velocity);  Vel += Acc dt (new acceleration).
// z is uniformly accelerated by AccZ, fixed at preparation.
// This order is part of the result: the trajectories the learner sees (and compares
// with the lessons' pictures) come from exactly this scheme, including the one-step
// lag of the position behind the velocity and the slow drift of the circle's radius.
// Reordering, or recomputing the acceleration from the force, gives other numbers.
//
// Omega and AccZ keep their prepared values for the whole run; the field components
// and the velocities may be changed between passes (the sliders do that during a
// run) and act on the following steps through the jerks and the position update.

#include <cstdint>

#include "sim/model/View.h"

namespace sim::model {

// Slider positions as the learner sets them.
struct Sliders {
    int bz = 0, ex = 0, ey = 0, ez = 0;  // -500..500
    int x = 0, y = 0, z = 0;  // see PositionRanges; z -200..200
    int vx = 0, vy = 0;  // -1000..1000
    int vz = 0;  // -500..500
};

struct SliderRange {
    int min = 0;
    int max = 0;
};
struct PositionRanges {
    SliderRange x, y, z;
};
// Ranges of the position sliders for a drawing area: +-(W / 2 - 20) and
// +-(H / 2 - 10), rounded to whole numbers with ties to even; z is always +-200.
PositionRanges positionRangesFor(AreaSize area);

inline float fieldFromSlider(int position)
{
    return static_cast<float>(position / 100.0);
}
inline double velocityFromSlider(int position)
{
    return position / 100.0;
}

enum class PathStyle { Dotted = 1, Shading = 2 };

enum class StopReason { None, YEdge, XEdge, ReplayEnd };

// The particle: its constants, motion, the fields acting on it and its start point.
struct Particle {
    double Charge = 0.08;
    double Mass = 0.75;

    double PosX = 0, PosY = 0, PosZ = 0;
    double VelX = 0, VelY = 0, VelZ = 0;
    double AccX = 0, AccY = 0, AccZ = 0;
    double JerkX = 0, JerkY = 0;
    double Omega = 0;
    double GyroX = 0, GyroY = 0;  // centre of gyration relative to the start point

    float FieldBz = 0, FieldEx = 0, FieldEy = 0, FieldEz = 0;

    // Start point, written by the position sliders and the drag of the charge.
    double StartX = 0;
    float StartY = 0;
};

// The projection of the current pass onto the drawing area.
struct Projection {
    double ProjAngle = 0;
    double ZShiftX = 0, ZShiftY = 0;
    double ScreenX = 0, ScreenY = 0;
};

// The run's bookkeeping: time step and direction, the pass counter, and the end-of-run
// record (position minus the start sliders, and the pass counter).
struct RunRecord {
    double TimeStep = 0.2;
    std::int64_t StepCount = 0;
    int StepDir = 1;
    float LastOffX = 0, LastOffY = 0, LastOffZ = 0;
    std::int64_t LastStepCount = 0;
};

// A run's whole state, changed by Simulation alone (see RunSteps.h); a reader that
// needs one part takes that part.
struct RunState : Particle, Projection, RunRecord { };

// The three stop tests, taken literally: the y test compares the top edge with the
// drawing area's window position (DrawAreaTop) and the bottom edge with its inner
// height, the x test likewise with DrawAreaLeft and the inner width. The first test
// that holds is reported, so a run stops once even when several hold.
StopReason stopTests(const RunState& s, const Bounds& b, PathStyle style);

// What the start command did: a new preparation or the backward replay.
enum class StartKind { Prepared, Replay };

}  // namespace sim::model
