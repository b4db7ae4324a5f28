// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/draw/SceneLines.h"

#include "ui/LineControl.h"

namespace sim {

namespace {

// Turns the model's axes and arrows into coloured Qt lines that can be painted one by one. The
// model functions compute the geometry, addArrow flattens an arrow into three lines, and
// paintSceneLine hands a line to the painting code of ui::LineControl. Nothing is kept between
// calls.
QPointF pt(model::Point p)
{
    return {p.x, p.y};
}
QLineF lineOf(model::Segment s)
{
    return {pt(s.from), pt(s.to)};
}

void addArrow(std::vector<SceneLine>& lines, const model::Arrow& a, ArrowPen arrowPen)
{
    if (!a.shown)
        return;
    // All three lines carry the shaft's end as their anchor, so the barbs refer to the same tip as
    // the shaft.
    for (const model::Segment& s : {a.shaft, a.barb1, a.barb2})
        lines.push_back({lineOf(s), arrowPen.colour, arrowPen.width, Qt::SolidLine, pt(a.shaft.to)});
}

}  // namespace

int velocityOf(const model::Sliders& s, int k)
{
    // Any k other than 1 or 2 gives vz, so callers must keep to 1 to 3.
    return k == 1 ? s.vx : k == 2 ? s.vy : s.vz;
}

std::array<SceneLine, 6> axisLines(const model::Bounds& bounds)
{
    const model::Axes a = model::DrawAxes(bounds);
    return {{{lineOf(a.LineX), kAxisColour, 1, Qt::SolidLine},
             {lineOf(a.LineY), kAxisColour, 1, Qt::SolidLine},
             {lineOf(a.LineZ), kAxisColour, 1, Qt::SolidLine},
             {lineOf(a.LineXn), kAxisColour, 1, Qt::DotLine},
             {lineOf(a.LineYn), kAxisColour, 1, Qt::DotLine},
             {lineOf(a.LineZn), kAxisColour, 1, Qt::DotLine}}};
}

void paintSceneLine(QPainter& painter, const SceneLine& line)
{
    ui::LineControl::paintLine(painter, line.line, line.colour, line.width, line.style, line.anchor);
}

std::vector<SceneLine> fieldArrowLines(const model::Bounds& bounds, float ex, float ey, float ez, float bz)
{
    // Hidden arrows add nothing, so the list's length varies: with only Ex and Bz shown it holds
    // six lines, not twelve.
    std::vector<SceneLine> lines;
    for (int k = 1; k <= 3; ++k)
        addArrow(lines, model::DrawEArrow(bounds, k, ex, ey, ez), kFieldPen);
    addArrow(lines, model::DrawBzArrow(bounds, bz), kBzPen);
    return lines;
}

std::vector<SceneLine> velocityArrowLines(const model::Bounds& bounds, const model::Sliders& s)
{
    // No panel over a picture, so no tip can fall into it.
    const model::PanelCorner nowhere{1e9, 1e9};
    std::vector<SceneLine> lines;
    for (int k = 1; k <= 3; ++k)
        addArrow(lines, model::DrawVArrow(bounds, k, s.x, s.y, s.z, velocityOf(s, k), nowhere).arrow, kVelocityPen);
    return lines;
}

}  // namespace sim
