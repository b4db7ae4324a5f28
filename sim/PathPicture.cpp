/*
 * Runs a simulation without a window or timer and returns its painted path as an image, stepping
 * passes in a plain loop and adding the axes last, on top of the path.
 */
#include "sim/PathPicture.h"

#include "sim/PathPainter.h"
#include "sim/SceneLayout.h"
#include "sim/model/Simulation.h"

#include <QPainter>

namespace sim {

QImage renderPath(const model::Sliders& sliders, model::PathStyle style, QSize size,
                  const PathPictureOptions& options) {
    const model::AreaSize area{size.width(), size.height()};
    model::Simulation sim(area);
    sim.setSliders(sliders);
    sim.setChargeIndex(options.chargeIndex);
    sim.setPathMode(style);

    ui::Surface picture(size.width(), size.height());
    PathPainter painter(QPoint(0, 0));
    for (int run = 0; run < options.runs; ++run) {
        sim.start();
        painter.startRun(picture, sim);
        // Ends when the simulation stops running or after maxPasses, which bounds a path that
        // would not end by itself. Later runs paint onto the same picture.
        for (int pass = 0; pass < options.maxPasses && sim.running(); ++pass) {
            sim.advance();
            painter.paintPass(sim, false);
            sim.finishPass();
        }
        sim.stop();
    }

    QImage image = picture.image();
    if (options.axes) {
        QPainter p(&image);
        for (const SceneLine& line : axisLines(sim.bounds()))
            paintSceneLine(p, line);
    }
    return image;
}

}  // namespace sim
