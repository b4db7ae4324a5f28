// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sim/draw/PathPainter.h"
#include "sim/model/Simulation.h"
#include "ui/Surface.h"

#include <QPoint>
#include <QRect>

namespace sim {

// A run and the path it leaves: the simulation, the path painter and the surface the
// path goes onto, in the one order every caller needs (start: the painter takes the
// surface, then the simulation starts; a pass: advance, paint, finish). The simulation
// window, the trajectory pictures and the drawing benchmark all drive this object, so a
// picture's path is the window's.
class DrawnRun {
public:
    // `areaOrigin` is where the drawing area lies on the surface, in design pixels; the
    // surface has `density` pixels per design pixel (the screen's device pixel ratio).
    explicit DrawnRun(model::AreaSize area, QPoint areaOrigin = {8, 8}, qreal density = 1);

    // A new density for the surface and the painter, before the surface is sized and
    // cleared for it (surfaceCleared).
    void setDensity(qreal density);
    qreal density() const { return painter_.density(); }

    model::Simulation& simulation() { return sim_; }
    const model::Simulation& simulation() const { return sim_; }
    ui::Surface& surface() { return surface_; }
    const ui::Surface& surface() const { return surface_; }
    const PathPainter& painter() const { return painter_; }
    PathPainter& painter() { return painter_; }

    // The start command's half that starts: the painter takes the surface and the
    // current charge's sprite, then the simulation starts (replay or preparation).
    void start();
    // The stop command's half that stops.
    void stop();
    // The surface was cleared under a run (a resize): nothing of the old path may come
    // back from under the moving particle.
    void surfaceCleared() { painter_.surfaceCleared(sim_); }

    struct Pass {
        QRect changed;  // on the surface; empty while minimized
        model::StopReason stop = model::StopReason::None;
    };
    // One pass of a running run: advance, paint (nothing while minimized), finish.
    Pass pass(bool minimized = false);

private:
    model::Simulation sim_;
    ui::Surface surface_;
    PathPainter painter_;
};

}  // namespace sim
