// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/model/View.h"

#include <cmath>

namespace sim::model {

namespace {

Point Offset(Point p, double dx, double dy)
{
    return {p.x + dx, p.y + dy};
}

// Barb that starts at the tip and ends (dx, dy) from it.
Segment Barb(Point tip, double dx, double dy)
{
    return {tip, Offset(tip, dx, dy)};
}

// Arrows along the oblique z axis (Ez, Bz) share their barb rules: the first barb
// ends at (+1, -3) and the second at (+4, 0), mirrored for negative values; for
// positive values the second starts at (+2, +1) so the head does not close up.
void ObliqueHead(Arrow& a, float value)
{
    const Point t = a.shaft.to;
    if (value < 0.0f) {
        a.barb1 = Barb(t, -1, 3);
        a.barb2 = Barb(t, -4, 0);
    } else {
        a.barb1 = Barb(t, 1, -3);
        a.barb2 = Barb(t, 4, 0);
    }
    if (value > 0.0f)
        a.barb2.from = Offset(t, 2, 1);
}

// An arrow along the oblique z axis from `from`, 20 pixels per unit of field.
Arrow ObliqueArrow(Point from, float field)
{
    const double angle = ProjAngle();
    // The length keeps the field's sign. At 30 degrees a field of 2 draws 34.6 pixels left and 20
    // down, and -2 draws the same distance right and up.
    const float len = 20.0f * field;
    Arrow a;
    a.shown = field != 0.0f;
    a.shaft = {from, {from.x - len * std::cos(angle), from.y + len * std::sin(angle)}};
    ObliqueHead(a, field);
    return a;
}

}  // namespace

SpriteOffsets spriteOffsetsFor(int pictureWidth, int pictureHeight)
{
    // Halves round to even in the default rounding mode: a picture 32 wide and 33 high gives 17
    // and 16.
    return {pictureWidth / 2.0 + 1.0, std::nearbyint(pictureHeight / 2.0)};
}

AreaSize drawAreaFor(int windowInnerWidth, int windowInnerHeight)
{
    return {windowInnerWidth - 15, windowInnerHeight - 75};
}

Bounds SetBounds(AreaSize area)
{
    Bounds b;
    b.W = area.width;
    b.H = area.height;
    // Whole-number halves drop the remainder towards zero, so odd sizes stay symmetric: 641 by 401
    // gives x from -310 to 310 and y from -200 to 200.
    b.XMin = -(area.width / 2 - 10);
    b.XMax = area.width / 2 - 10;
    b.YMin = (-area.height) / 2;
    b.YMax = static_cast<float>(area.height / 2);
    return b;
}

// Maps XMin to 0 and YMax to 0, the top edge, so y is flipped. The divisions need a non-zero span
// on both axes, which SetBounds gives from a width of 22 and a height of 2 upwards.
Point ToScreen(const Bounds& b, double x, double y)
{
    const double sx = b.W / (b.XMax - b.XMin) * (x - b.XMin);
    // y passes through float while x does not. This reaches ScreenY, so dropping the cast would
    // change the low digits of screen_y in a trace.
    const float sy = static_cast<float>(b.H / (b.YMax - b.YMin) * (b.YMax - y));
    return {sx, sy};
}

// The inverse of ToScreen, up to the float rounding of its y.
Point ToWorld(const Bounds& b, double sx, double sy)
{
    return {sx * (b.XMax - b.XMin) / b.W + b.XMin, b.YMax - sy * (b.YMax - b.YMin) / b.H};
}

PlaneDrop dropOnPlane(const Bounds& b, int sx, int sy, int z)
{
    const double angle = ProjAngle();
    PlaneDrop drop;
    // Undoes the oblique shift that project() applies for z. With z = 100, the screen point (200,
    // 150) becomes (287, 100) after rounding, and the world point is taken from those whole
    // pixels.
    drop.planeX = static_cast<int>(std::lround(sx + z * std::cos(angle)));
    drop.planeY = static_cast<int>(std::lround(sy - z * std::sin(angle)));
    drop.world = ToWorld(b, drop.planeX, drop.planeY);
    return drop;
}

double SetAngle(double degrees)
{
    // Pi is rounded to float on purpose of the formula's result: every projected position depends
    // on it, and a double constant would shift their last digits.
    const float pi = static_cast<float>(4.0 * std::atan(1.0));
    const float perDegree = pi / 180.0f;
    return degrees * static_cast<double>(perDegree);
}

double ProjAngle()
{
    // Computed on the first call and kept. InitRun sets a run's own ProjAngle from the same 30
    // degrees; if only one of them changed, the particle would no longer line up with the axes and
    // arrows.
    static const double angle = SetAngle(30.0);
    return angle;
}

Point project(const Bounds& b, double x, double y, double z)
{
    const Point s = ToScreen(b, x, y);
    const double a = ProjAngle();
    return {s.x - z * std::cos(a), s.y + z * std::sin(a)};
}

Axes DrawAxes(const Bounds& b)
{
    Axes ax;
    const Point o = ToScreen(b, 0, 0);
    const Point a = ToScreen(b, b.XMax, 0);
    const Point bb = ToScreen(b, b.XMin, 0);
    ax.LineXn = {bb, o};
    ax.LineX = {o, a};
    ax.LabAxisX = {a.x - 12, a.y - 15};

    const Point c = ToScreen(b, 0, b.YMax);
    const Point d = ToScreen(b, 0, b.YMin);
    ax.LineYn = {o, d};
    ax.LineY = {o, c};
    ax.LabAxisY = {c.x + 5, c.y};

    const double angle = ProjAngle();
    const double cs = std::cos(angle);
    const double sn = std::sin(angle);
    // z is drawn directly in pixels and does not scale with the bounds. The positive half ends
    // 173.2 pixels left and 100 down from the origin; the negative half is half as long.
    ax.LineZ = {o, {o.x - 200 * cs, o.y + 200 * sn}};
    ax.LineZn = {o, {o.x + 100 * cs, o.y - 100 * sn}};
    ax.LabAxisZ = {ax.LineZ.to.x + 10, ax.LineZ.to.y - 5};
    return ax;
}

Arrow DrawEArrow(const Bounds& b, int k, float fieldEx, float fieldEy, float fieldEz)
{
    Arrow a;
    const Point o = ToScreen(b, 0, 0);
    if (k == 1) {
        // One unit of field is 20 world units, so 2.5 puts the tip at x = 50. The barbs lead back
        // from the tip, which is why their x offset has the opposite sign to the field.
        const Point t = ToScreen(b, 20.0f * fieldEx, 0);
        const double bx = fieldEx < 0.0f ? 3 : -3;
        a = {fieldEx != 0.0f, {o, t}, Barb(t, bx, 2), Barb(t, bx, -2)};
    } else if (k == 2) {
        const Point t = ToScreen(b, 0, 20.0f * fieldEy);
        // Screen y grows downwards, so the barbs of an upward arrow need a positive offset to lie
        // behind its tip.
        const double by = fieldEy < 0.0f ? -3 : 3;
        a = {fieldEy != 0.0f, {o, t}, Barb(t, 2, by), Barb(t, -2, by)};
    } else {
        a = ObliqueArrow(o, fieldEz);
    }
    return a;
}

Arrow DrawBzArrow(const Bounds& b, float fieldBz)
{
    // Starting 13 world units left of the origin keeps this arrow beside the parallel Ez arrow,
    // which starts at the origin.
    return ObliqueArrow(ToScreen(b, -13, 0), fieldBz);
}

VArrow DrawVArrow(const Bounds& b, int k, int sliderX, int sliderY, int sliderZ, int sliderV, PanelCorner panel)
{
    const double angle = ProjAngle();
    const double dx = sliderZ * std::cos(angle);
    const double dy = sliderZ * std::sin(angle);
    const double v = sliderV / 100.0;
    const Point p = ToScreen(b, sliderX, sliderY);
    const Point start{p.x - dx, p.y + dy};

    VArrow r;
    Arrow& a = r.arrow;
    a.shown = sliderV != 0;
    if (k == 1) {
        // The x and y arrows take 10 world units per unit of velocity, the z arrow 20 pixels:
        // slider 300 gives 30 units or 60 pixels. Both ends get the same z shift, so the arrow
        // stays attached to the charge.
        const Point t = Offset(ToScreen(b, sliderX + 10 * v, sliderY), -dx, dy);
        const double bx = v <= 0 ? 3 : -3;
        a.shaft = {start, t};
        a.barb1 = Barb(t, bx, 3);
        a.barb2 = Barb(t, bx, -3);
    } else if (k == 2) {
        const Point t = Offset(ToScreen(b, sliderX, sliderY + 10 * v), -dx, dy);
        const double by = v < 0 ? -3 : 3;
        a.shaft = {start, t};
        a.barb1 = Barb(t, 3, by);
        a.barb2 = Barb(t, -3, by);
    } else {
        const double len = 20 * v;
        const Point t{p.x - len * std::cos(angle) - dx, p.y + len * std::sin(angle) + dy};
        a.shaft = {start, t};
        // At zero the arrow is hidden; its barbs collapse onto the tip.
        a.barb1 = Barb(t, 0, v < 0 ? 4 : v > 0 ? -4 : 0);
        a.barb2 = v < 0 ? Barb(t, -4, -1) : v > 0 ? Barb(t, 4, 1) : Barb(t, 0, 0);
    }
    if (k != 3) {
        // Only the panel's left and top edges are compared, so the panel counts as reaching to the
        // right and bottom without limit. The z arrow is not tested.
        r.tipInPanel = a.shown && a.shaft.to.x > panel.left && a.shaft.to.y > panel.top;
    }
    return r;
}

ChargePlacement placeCharge(const Bounds& b, double startX, double startY, double z, SpriteOffsets offsets)
{
    const Point s = ToScreen(b, startX, startY);
    const double angle = ProjAngle();
    ChargePlacement c;
    // The shadow leaves out the z shift and so marks the point in the xy plane below or above the
    // charge; at z = 0 the two coincide.
    c.shadow = {s.x + offsets.x, s.y + offsets.y};
    c.charge = {s.x + offsets.x - z * std::cos(angle), s.y + offsets.y + z * std::sin(angle)};
    return c;
}

}  // namespace sim::model
