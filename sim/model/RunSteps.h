// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The steps that change a run's state, for Simulation alone: everything else changes a
// run through Simulation's methods.

#include "sim/model/Run.h"

namespace sim::model {

// Prepares a run from the sliders. The x and y sliders are first limited to the
// ranges of the area (returned); a slider that had to move also moves StartX or
// StartY with it, as its change handler does. Then PosX/PosY = StartX/StartY and
// PosZ = the z slider.
PositionRanges InitRun(RunState& s, Sliders& sliders, int chargeIndex, AreaSize area);

// One time step; see the contract in Run.h.
void advanceStep(RunState& s);

// ZShiftX/Y and ScreenX/Y of the current position.
void projectPass(RunState& s, const Bounds& b);

inline void countStep(RunState& s)
{
    s.StepCount += s.StepDir;
}

// What the start command does to the model: in shading style after a run that ended
// below its starting z, the backward replay (StepCount = LastStepCount, StepDir = -1,
// TimeStep = -0.2, state as the last run left it); otherwise InitRun.
StartKind startRun(RunState& s, Sliders& sliders, int chargeIndex, PathStyle style, AreaSize area);
void startReplay(RunState& s);

// End-of-run record against the sliders as they are when the run ends. A z offset
// within a millionth of a pixel counts as 0: a full backward replay ends at its start
// up to float noise (about -3e-14), which must not make the next start replay again.
void endRun(RunState& s, const Sliders& sliders);

}  // namespace sim::model
