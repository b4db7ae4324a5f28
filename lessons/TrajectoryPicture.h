#pragma once

#include <QImage>

namespace lessons {

// The four paths the notes show, as the simulation draws them.
enum class Trajectory {
    Cyclotron,  // Bz only, start velocity vx: a circle in the x-y plane (dotted)
    Parabola,   // Ex only, start velocity vy: a parabola, in the shading style
    Helix,      // Bz only, start velocities vx and vz: a helix along z (dotted)
    Cycloid,    // Bz and Ey, starting at rest: arches along x (dotted)
};

// A picture of the path, made by running the simulation model from its sliders and
// drawing what the simulation's drawing area shows: axes, field and velocity arrows,
// the trail and the charge. Sizes: cyclotron 148 x 112, parabola 207 x 143, helix
// 640 x 436, cycloid 227 x 138.
QImage trajectoryPicture(Trajectory which);

}  // namespace lessons
