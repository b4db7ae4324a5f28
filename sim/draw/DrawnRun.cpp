// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/draw/DrawnRun.h"

namespace sim {

// Steps a simulation and paints each step onto one surface it owns, the painter reading the state
// between advance and finishPass.
DrawnRun::DrawnRun(model::AreaSize area, QPoint areaOrigin, qreal density) : sim_(area), painter_(areaOrigin, density)
{
    // Read back from the painter rather than from the argument, so both work with one value.
    surface_.setDevicePixelRatio(painter_.density());
}

void DrawnRun::setDensity(qreal density)
{
    painter_.setDensity(density);
    surface_.setDevicePixelRatio(painter_.density());
}

void DrawnRun::start()
{
    painter_.startRun(surface_, sim_);
    sim_.start();
}

void DrawnRun::stop()
{
    sim_.stop();
}

DrawnRun::Pass DrawnRun::pass(bool minimized)
{
    Pass done;
    sim_.advance();
    done.changed = painter_.paintPass(sim_, minimized);
    done.stop = sim_.finishPass();
    return done;
}

}  // namespace sim
