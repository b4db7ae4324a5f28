#pragma once

// Trajectory pictures for the lessons and the evaluation, drawn from the simulation
// model with the simulation window's own path painter, so a picture always shows the
// path the learner gets in the window for the same settings.
//
//     QImage helix = sim::renderPath(sliders, sim::model::PathStyle::Dotted, {240, 160});
//
// The picture is the drawing area: white, the path in the chosen style, the particle's
// sprite where the last run ended (dotted, or shading falling back to the sprite), and
// on top the red axes (dotted on the negative side) unless turned off. The sliders are
// positions as the learner sets them (field = position / 100); the start point is
// limited to the ranges the window gives a drawing area of that size. A run ends as in
// the window (leaving the area, the end of a replay) or after `maxPasses`.
//
// This signature is kept stable for its callers.

#include "sim/model/Run.h"

#include <QImage>
#include <QSize>

namespace sim {

struct PathPictureOptions {
    int chargeIndex = 0;   // 0 positive, 1 negative
    int maxPasses = 5000;  // per run
    // Runs drawn one after the other, each started as the start command starts it: in
    // shading style the second run then draws spokes after a run that ended away from
    // its start height, or replays a run that ended below it.
    int runs = 1;
    bool axes = true;
};

QImage renderPath(const model::Sliders& sliders, model::PathStyle style, QSize size,
                  const PathPictureOptions& options = {});

}  // namespace sim
