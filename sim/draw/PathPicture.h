// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Trajectory pictures for the lessons and the evaluation, drawn from the simulation
// model with the simulation window's own path painter, so a picture always shows the
// path the learner gets in the window for the same settings.
//
//     QImage helix = sim::renderPath(sliders, sim::model::PathStyle::Dotted, {240, 160});
//
// The picture is a view of the drawing area: white, the path in the chosen style, the
// particle's sprite where the last run ended (dotted, or shading falling back to the
// sprite), and on top what the window shows over the area: the red axes (dotted on
// the negative side), and when asked for, the field and velocity arrows and the
// charge's picture at the start point. The sliders are positions as the learner sets
// them (field = position / 100); the start point is limited to the ranges the window
// gives the drawing area. A run ends as in the window (leaving the area, the end of a
// replay) or after `maxPasses`.

#include "sim/model/Run.h"

#include <QImage>
#include <QPoint>
#include <QSize>

#include <optional>

namespace sim {

struct PathPictureOptions {
    int chargeIndex = 0;  // 0 positive, 1 negative
    int maxPasses = 5000;  // per run
    // Runs drawn one after the other, each started as the start command starts it: in
    // shading style the second run then draws spokes after a run that ended away from
    // its start height, or replays a run that ended below it.
    int runs = 1;
    bool axes = true;
    bool fieldArrows = false;  // Ex, Ey, Ez and Bz from the origin
    bool velocityArrows = false;  // vx, vy, vz from the start point
    bool charge = false;  // the charge and its shadow at the start point
    // Where the world origin lies in the picture. Without it the picture is the whole
    // drawing area, of the picture's size; with it the run takes place in a drawing
    // area of `area`'s size and the picture shows the part of it around the origin.
    std::optional<QPoint> origin = {};
    model::AreaSize area = {};
    // Device pixels per design pixel of the screen the picture is shown on: the image
    // has `size` times this many pixels and carries the ratio, and the path is drawn at
    // that density, dot for dot as the simulation window draws it on such a screen.
    qreal density = 1;
};

struct PathPicture {
    QImage image;
    QPoint origin;  // the world origin, in design pixels of the picture
    QPoint start;  // the projected start point of the first run, in design pixels
};

PathPicture paintPath(const model::Sliders& sliders, model::PathStyle style, QSize size,
                      const PathPictureOptions& options = {});

// The image of paintPath.
QImage renderPath(const model::Sliders& sliders, model::PathStyle style, QSize size,
                  const PathPictureOptions& options = {});

}  // namespace sim
