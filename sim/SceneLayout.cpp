// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/SceneLayout.h"

#include "ui/LineControl.h"

#include <QLabel>

#include <cmath>

namespace sim {

namespace {

// Takes the arrows, axes and picture positions worked out by the model and puts them on the form's
// line controls and labels. Each arrow's Draw method computes it, sets its three lines and then
// passes the model's `shown` flag to the matching Show method, which can also be called alone.
// Pens are set once, in the constructor. The class keeps only pointers to the controls, no
// geometry.
QPointF pt(model::Point p)
{
    return {p.x, p.y};
}

void set(ui::LineControl* line, model::Segment s, model::Point tip)
{
    line->setLine(pt(s.from), pt(s.to), pt(tip));
}

// Also hides the arrow, which then stays out of sight until a Show call.
void pen(const ArrowLines& a, ArrowPen arrowPen)
{
    for (ui::LineControl* l : {a.shaft, a.barb1, a.barb2}) {
        l->setPen(arrowPen.colour, arrowPen.width);
        l->hide();
    }
}

// Rounds to the nearest pixel, halves away from zero: 2.5 gives 3 and -2.5 gives -3, where a plain
// cast would give 2 and -2.
int px(double v)
{
    return static_cast<int>(std::lround(v));
}

}  // namespace

SceneLayout::SceneLayout(const SceneControls& controls) : c_(controls)
{
    // The first three axis lines are the positive halves, the last three the negative ones.
    for (int i = 0; i < 6; ++i)
        c_.axes[i]->setPen(kAxisColour, 1, i < 3 ? Qt::SolidLine : Qt::DotLine);
    for (const ArrowLines& a : c_.e)
        pen(a, kFieldPen);
    pen(c_.bz, kBzPen);
    for (const ArrowLines& a : c_.v)
        pen(a, kVelocityPen);
}

void SceneLayout::apply(const ArrowLines& lines, const model::Arrow& arrow)
{
    set(lines.shaft, arrow.shaft, arrow.shaft.to);
    set(lines.barb1, arrow.barb1, arrow.shaft.to);
    set(lines.barb2, arrow.barb2, arrow.shaft.to);
}

void SceneLayout::show(const ArrowLines& lines, bool shown)
{
    for (ui::LineControl* l : {lines.shaft, lines.barb1, lines.barb2})
        l->setVisible(shown);
}

void SceneLayout::DrawAxes(const model::Bounds& b)
{
    const auto lines = axisLines(b);
    for (std::size_t i = 0; i < lines.size(); ++i)
        c_.axes[i]->setLine(lines[i].line.p1(), lines[i].line.p2());
    const model::Axes a = model::DrawAxes(b);
    const model::Point labels[3] = {a.LabAxisX, a.LabAxisY, a.LabAxisZ};
    for (std::size_t i = 0; i < 3; ++i)
        c_.axisLabels[i]->move(px(labels[i].x), px(labels[i].y));
}

void SceneLayout::DrawEArrow(const model::Bounds& b, int k, float ex, float ey, float ez)
{
    const model::Arrow a = model::DrawEArrow(b, k, ex, ey, ez);
    // k counts from 1 and the array from 0, so k = 3 sets e[2]; values other than 1 to 3 fall
    // outside it.
    apply(c_.e[k - 1], a);
    ShowEArrow(k, a.shown);
}

void SceneLayout::DrawBzArrow(const model::Bounds& b, float bz)
{
    const model::Arrow a = model::DrawBzArrow(b, bz);
    apply(c_.bz, a);
    ShowBzArrow(a.shown);
}

bool SceneLayout::DrawVArrow(const model::Bounds& b, int k, const model::Sliders& s, model::PanelCorner panel)
{
    const model::VArrow a = model::DrawVArrow(b, k, s.x, s.y, s.z, velocityOf(s, k), panel);
    apply(c_.v[k - 1], a.arrow);
    ShowVArrow(k, a.arrow.shown);
    return a.tipInPanel;
}

void SceneLayout::ShowEArrow(int k, bool shown)
{
    show(c_.e[k - 1], shown);
}
void SceneLayout::ShowBzArrow(bool shown)
{
    show(c_.bz, shown);
}
void SceneLayout::ShowVArrow(int k, bool shown)
{
    show(c_.v[k - 1], shown);
}

void SceneLayout::placeCharge(const model::Bounds& b, double startX, double startY, double z, int chargeIndex,
                              int shadowIndex)
{
    const model::ChargePlacement p = model::placeCharge(b, startX, startY, z);
    c_.shadow[shadowIndex]->move(px(p.shadow.x), px(p.shadow.y));
    c_.charge[chargeIndex]->move(px(p.charge.x), px(p.charge.y));
}

void SceneLayout::placeShadow(const model::Bounds& b, double startX, double startY, int shadowIndex)
{
    // The model wants a height as well; 0 is passed, and the charge position that comes with it is
    // dropped.
    const model::ChargePlacement p = model::placeCharge(b, startX, startY, 0);
    c_.shadow[shadowIndex]->move(px(p.shadow.x), px(p.shadow.y));
}

}  // namespace sim
