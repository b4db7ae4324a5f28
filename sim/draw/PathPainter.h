// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sim/draw/ChargePictures.h"
#include "sim/model/Simulation.h"
#include "ui/Sprite.h"
#include "ui/Surface.h"

#include <QPoint>
#include <QRect>

#include <cstdint>

namespace sim {

// Draws the path of a run, pass by pass, onto a surface: the "Dotted" style (the
// particle as a sprite leaving black dots) and the "Shading" style (coloured discs along
// the path with hatches or spokes every other pass, or the sprite when the last run
// moved in all three directions).
//
// The surface is in window pixels times `density` (the screen's device pixels per
// design pixel); the drawing area lies at `areaOrigin` design pixels on it (8, 8 on the
// simulation window). At density 1 a dot is the pixel the model's point rounds to; above
// it a dot is a square of about one design pixel, in whole device pixels, centred on the
// model's exact point, and the sprite, discs and lines are placed the same way. The painter owns the drawing state that
// the physics does not: the shading colours and the spoke point (the dots are always black). The colours go back to
// their start whenever the simulation has prepared a new run since the last pass.
class PathPainter {
public:
    explicit PathPainter(QPoint areaOrigin = {8, 8}, qreal density = 1);

    // Takes effect with the next startRun or surfaceCleared.
    void setDensity(qreal density);
    qreal density() const { return density_; }

    // The start command: the spoke point returns to (0, 0) and the sprite of the current
    // charge saves the background at its corner. Nothing is drawn.
    void startRun(ui::Surface& target, const model::Simulation& sim);

    // The surface was cleared under a run (a resize): what the sprite saved under it is
    // the old path, so it saves the cleared ground where it stands instead, and puts
    // nothing of the old path back when it moves on.
    void surfaceCleared(const model::Simulation& sim);

    // Draws the pass the simulation has just advanced to (after advance(), before
    // finishPass(): the pass's counter is still the one before it). Nothing while the
    // window is minimized. Returns the part of the surface that changed.
    QRect paintPass(const model::Simulation& sim, bool minimized);

    // Colour of the next shading disc, components limited to 255.
    QRgb shadeColour() const;
    const ui::Sprite& sprite() const { return sprite_; }
    ui::Sprite& sprite() { return sprite_; }

    static constexpr QRgb DotColour = qRgb(0, 0, 0);
    static constexpr QRgb SpokeColour = qRgb(210, 200, 0);
    static constexpr QRgb HatchColour = qRgb(100, 240, 0);

private:
    void followPreparation(const model::Simulation& sim);
    QRect spriteStep(const model::Projection& p);
    QRect extraLine(double x1, double y1, double x2, double y2, QRgb colour);
    QRect disc(const model::RunState& s);
    // The dot of a point of the drawing area: its top-left pixel on the target.
    QPoint toTarget(double areaX, double areaY) const;
    // A corner given in window pixels (the sprite's, a disc's box), on the target.
    QPoint cornerOnTarget(double windowX, double windowY) const;
    void dot(ui::Surface& target, QPoint at, QRgb colour) const;

    QPoint origin_;
    qreal density_ = 1;
    QPoint areaOnTarget_;  // the drawing area's top-left corner in target pixels
    int dotSize_ = 1;
    ui::Surface* target_ = nullptr;
    ui::Surface spriteImage_, maskImage_;  // the charge's pictures at the density
    ui::Sprite sprite_;
    std::uint64_t preparation_ = 0;
    std::int16_t ShadeR = 11, ShadeG = 11, ShadeStep = 3;
    double spokeX_ = 0, spokeY_ = 0;
};

}  // namespace sim
