// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/draw/PathPicture.h"

#include "sim/draw/ChargePictures.h"
#include "sim/draw/DrawnRun.h"
#include "sim/draw/SceneLines.h"

#include <QPainter>

#include <cmath>

namespace sim {

namespace {

QPoint rounded(model::Point p)
{
    return {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
}

// The charge and shadow pictures lie on the window, whose drawing area starts at (8, 8).
QPoint areaPoint(model::Point windowPoint)
{
    return rounded({windowPoint.x - model::DrawAreaLeft, windowPoint.y - model::DrawAreaTop});
}

}  // namespace

PathPicture paintPath(const model::Sliders& sliders, model::PathStyle style, QSize size,
                      const PathPictureOptions& options)
{
    const model::AreaSize area = options.origin ? options.area : model::AreaSize{size.width(), size.height()};
    const model::Bounds bounds = model::SetBounds(area);
    const QPoint areaOrigin = rounded(model::ToScreen(bounds, 0, 0));
    // Where the drawing area's top-left corner lies in the picture.
    const QPoint shift = options.origin ? *options.origin - areaOrigin : QPoint(0, 0);

    // Everything is drawn on a canvas that holds the whole drawing area and the picture,
    // then the picture is cut out: so lines and the sprite clipped at the picture's edge
    // look as they do in the area.
    const QRect pictureInArea(-shift, size);
    const QRect canvas = pictureInArea | QRect(0, 0, area.width, area.height);
    const QPoint areaOnCanvas = -canvas.topLeft();

    const qreal density = options.density > 0 ? options.density : 1;
    DrawnRun run(area, areaOnCanvas, density);
    model::Simulation& sim = run.simulation();
    sim.setSliders(sliders);
    sim.setChargeIndex(options.chargeIndex);
    sim.setPathMode(style);

    PathPicture picture;
    picture.origin = areaOrigin + shift;
    ui::Surface& surface = run.surface();
    // One pixel more at a fraction of a density, so the picture's rounded edges stay on it.
    const int extra = density == 1 ? 0 : 1;
    const QRect canvasPixels = ui::surfacePixels(QRect(QPoint(), canvas.size()), density);
    surface.resize(canvasPixels.width() + extra, canvasPixels.height() + extra, qRgb(255, 255, 255));
    // Only the last step of the charge shows in a picture of one run; a later run starts
    // on the charge the run before left.
    ui::Sprite& sprite = run.painter().sprite();
    sprite.setUnseen(options.runs == 1);
    for (int r = 0; r < options.runs; ++r) {
        run.start();
        if (r == 0) {
            const model::RunState& s = sim.state();
            picture.start = rounded(model::project(bounds, s.PosX, s.PosY, s.PosZ)) + shift;
        }
        for (int pass = 0; pass < options.maxPasses && sim.running(); ++pass)
            run.pass();
        sprite.settle();
        run.stop();
    }

    QImage& image = surface.image();
    QPainter p(&image);
    p.translate(areaOnCanvas);
    const model::Sliders& set = sim.sliders();
    const model::RunState& state = sim.state();
    if (options.axes)
        for (const SceneLine& line : axisLines(bounds))
            paintSceneLine(p, line);
    if (options.fieldArrows)
        for (const SceneLine& line :
             fieldArrowLines(bounds, state.FieldEx, state.FieldEy, state.FieldEz, state.FieldBz))
            paintSceneLine(p, line);
    if (options.velocityArrows)
        for (const SceneLine& line : velocityArrowLines(bounds, set))
            paintSceneLine(p, line);
    if (options.charge) {
        const model::ChargePlacement at = model::placeCharge(bounds, set.x, set.y, set.z);
        const ChargePictures& pics = ChargePictures::get();
        p.drawPixmap(areaPoint(at.shadow), ChargePictures::shown(pics.shadow[model::shadowIndexFor(set.z)], density));
        p.drawPixmap(areaPoint(at.charge), ChargePictures::shown(pics.charge[options.chargeIndex], density));
    }
    p.end();
    const QRect cut = pictureInArea.translated(areaOnCanvas);
    const QPoint corner = ui::surfacePixels(cut, density).topLeft();
    // As large as a widget of the picture's size is on the screen.
    picture.image = image.copy(QRect(corner, (QSizeF(size) * density).toSize()));
    picture.image.setDevicePixelRatio(density);
    return picture;
}

QImage renderPath(const model::Sliders& sliders, model::PathStyle style, QSize size, const PathPictureOptions& options)
{
    return paintPath(sliders, style, size, options).image;
}

}  // namespace sim
