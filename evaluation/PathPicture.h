#pragma once

#include "sim/model/Simulation.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QSize>

#include <vector>

namespace evaluation {

// A trajectory picture for a question: the path the simulation's model computes for
// the given sliders, fitted into a picture of the given size with x and y at the same
// scale, over small axes through the start point.
struct PathSetup {
    sim::model::Sliders sliders;
    int chargeIndex = 0;  // 0 positive, 1 negative
    int passes = 400;  // at most; the run also ends where the simulation would stop it
    bool axes = true;  // small x, y, z axes through the start point
    int margin = 12;  // around the path, for the axes and letters
};

struct PathPicture {
    QImage image;
    std::vector<QPointF> points;  // the drawn path, in picture pixels, start first
    QPointF start;
};

PathPicture renderPathPicture(const PathSetup& setup, QSize size, QColor colour = QColor(0, 0, 255));

}  // namespace evaluation
