// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/TrajectoryPicture.h"

#include "sim/draw/PathPicture.h"

#include <map>
#include <utility>

namespace lessons {

// Turns each named path into fixed simulation settings and renders them into an image that is kept
// for later calls. trajectoryPicture() looks up path and density together and asks
// trajectorySetup() for the settings only when that pair has no image yet.
TrajectorySetup trajectorySetup(Trajectory which)
{
    using sim::model::PathStyle;
    switch (which) {
    case Trajectory::Cyclotron:  // radius v / omega = 5 / 0.16, centred on the origin
        return {{.bz = 150, .y = 31, .vx = 500}, PathStyle::Dotted, 196, {148, 112}, {73, 60}};
    case Trajectory::Parabola:
        return {{.ex = 200, .vy = 300}, PathStyle::Shading, 166, {207, 143}, {58, 111}};
    case Trajectory::Helix:  // three turns drifting along z
        return {{.bz = 100, .y = 45, .vx = 480, .vz = 50}, PathStyle::Dotted, 883, {640, 436}, {150, 70}};
    case Trajectory::Cycloid:
        return {{.bz = 150, .ey = 240}, PathStyle::Dotted, 400, {227, 138}, {111, 87}};
    }
    // Reached only by a value outside the enumeration; the setup then has an empty size.
    return {};
}

QImage trajectoryPicture(Trajectory which, qreal density)
{
    static std::map<std::pair<Trajectory, qreal>, QImage> made;
    // A new key gets a null image, which marks it as still to be rendered.
    QImage& picture = made[{which, density}];
    if (picture.isNull()) {
        const TrajectorySetup setup = trajectorySetup(which);
        picture = sim::renderPath(setup.sliders,
                                  setup.style,
                                  setup.size,
                                  {.maxPasses = setup.passes,
                                   .fieldArrows = true,
                                   .velocityArrows = true,
                                   .origin = setup.origin,
                                   .density = density});
    }
    // QImage shares its pixels until written to, so a caller altering its copy leaves the kept one
    // as it was.
    return picture;
}

}  // namespace lessons
