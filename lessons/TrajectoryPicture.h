// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sim/model/Run.h"

#include <QImage>
#include <QPoint>
#include <QSize>

namespace lessons {

// The four paths the notes show, as the simulation draws them.
enum class Trajectory {
    Cyclotron,  // Bz only, start velocity vx: a circle in the x-y plane (dotted)
    Parabola,  // Ex only, start velocity vy: a parabola, in the shading style
    Helix,  // Bz only, start velocities vx and vz: a helix along z (dotted)
    Cycloid,  // Bz and Ey, starting at rest: arches along x (dotted)
};

// The simulation's settings a picture shows: the run from these sliders in this style,
// for at most `passes` passes, seen with the world origin at `origin` in the picture.
struct TrajectorySetup {
    sim::model::Sliders sliders;
    sim::model::PathStyle style;
    int passes;
    QSize size;
    QPoint origin;
};
TrajectorySetup trajectorySetup(Trajectory which);

// The picture of its setup as the simulation's path painter draws it, with what the
// simulation's drawing area shows over it: axes, field and velocity arrows. Sizes: cyclotron 148 x 112, parabola 207 x
// 143, helix 640 x 436, cycloid 227 x 138, in design pixels; the image has `density` device
// pixels per design pixel (the screen's device pixel ratio) and carries it. Made once per
// picture and density.
QImage trajectoryPicture(Trajectory which, qreal density = 1);

}  // namespace lessons
