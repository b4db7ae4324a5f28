// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sim/model/Run.h"
#include "sim/model/View.h"

#include <QColor>
#include <QLineF>

#include <array>
#include <optional>
#include <vector>

class QPainter;

namespace sim {

// One line of the scene with its pen.
struct SceneLine {
    QLineF line;
    QColor colour;
    int width = 1;
    Qt::PenStyle style = Qt::SolidLine;
    std::optional<QPointF> anchor = {};  // an arrow's tip (ui::LineControl::setLine)
};

// The six axis lines in the order LineX, LineY, LineZ, LineXn, LineYn, LineZn: red,
// solid on the positive side and dotted on the negative one.
std::array<SceneLine, 6> axisLines(const model::Bounds& bounds);
void paintSceneLine(QPainter& painter, const SceneLine& line);

// The lines of the arrows the window shows for these fields (Ex, Ey, Ez, then Bz) and
// for the sliders' velocities from their start point, with the window's pens; an arrow
// whose component is 0 has no lines.
std::vector<SceneLine> fieldArrowLines(const model::Bounds& bounds, float ex, float ey, float ez, float bz);
std::vector<SceneLine> velocityArrowLines(const model::Bounds& bounds, const model::Sliders& s);

// The pens of the scene: axes, field arrows (Ex, Ey, Ez), the Bz arrow, velocity arrows.
struct ArrowPen {
    QColor colour;
    int width;
};
inline const QColor kAxisColour(255, 0, 0);
inline const ArrowPen kFieldPen{QColor(0, 0, 255), 2};
inline const ArrowPen kBzPen{QColor(0, 128, 0), 2};
inline const ArrowPen kVelocityPen{QColor(0, 0, 0), 1};

// The slider of velocity component k (1, 2, 3 for x, y, z).
int velocityOf(const model::Sliders& s, int k);

}  // namespace sim
