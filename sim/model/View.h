// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Geometry of the simulation's 3-D view: world bounds, the world <-> drawing-area
// mapping, the oblique projection and the layout of the axes, arrows and charge
// pictures. Everything here returns plain numbers; the window applies them to its
// line, label and picture controls.
//
// Coordinates: the drawing area has its origin at its top-left corner with y growing
// downwards; world x runs right, world y up, and world z runs down to the left at
// the projection angle (30 degrees) at full scale.

namespace sim::model {

// Window position of the drawing area; the stop tests compare against it.
inline constexpr double DrawAreaLeft = 8.0;
inline constexpr double DrawAreaTop = 8.0;

// Offsets that turn a drawing-area point into the top-left corner (in window
// coordinates) of the 9 x 9 charge pictures; the stop tests use them too.
inline constexpr double SpriteOffX = 5.5;
inline constexpr double SpriteOffY = 4.0;

struct Point {
    double x = 0.0;
    double y = 0.0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Segment {
    Point from;
    Point to;
    friend bool operator==(const Segment&, const Segment&) = default;
};

struct SpriteOffsets {
    double x = 0.0;
    double y = 0.0;
};

// Offsets from the inner size of the sprite picture: half the width plus one, and
// half the height rounded with ties to even (9 x 9 gives 5.5 and 4).
SpriteOffsets spriteOffsetsFor(int pictureWidth, int pictureHeight);

struct AreaSize {
    int width = 537;  // inner size of the drawing area in pixels
    int height = 305;
};

// Drawing-area size for a window of the given inner size.
AreaSize drawAreaFor(int windowInnerWidth, int windowInnerHeight);

// World bounds of a drawing area together with its size, which the mapping needs.
// XMin/XMax/YMin are whole numbers; YMax is single precision as the mapping expects.
struct Bounds {
    double W = 0.0;
    double H = 0.0;
    double XMin = 0.0;
    double XMax = 0.0;
    double YMin = 0.0;
    float YMax = 0.0f;
};

// XMin = -(W \ 2 - 10), XMax = W \ 2 - 10, YMin = (-H) \ 2, YMax = H \ 2, where "\"
// is integer division truncating toward zero. The x range is 20 narrower than the
// area, so one world unit in x is W / (W - 20) pixels.
Bounds SetBounds(AreaSize area);

// World -> drawing-area point. The y result is rounded to single precision, which
// every caller sees (the projected particle, the arrows, the charge pictures).
Point ToScreen(const Bounds& b, double x, double y);
// Drawing-area point -> world; the inverse of ToScreen.
Point ToWorld(const Bounds& b, double sx, double sy);

// Degrees -> radians with pi = 4 * atan(1) and pi / 180 held in single precision;
// the resulting angle itself is double.
double SetAngle(double degrees);
// The view's projection angle: SetAngle(30).
double ProjAngle();

// Drawing-area point of the world point (x, y, z).
Point project(const Bounds& b, double x, double y, double z);

// A charge dropped at drawing-area pixel (sx, sy) while it stands at height z: the
// pixel of the plane z = 0 under it (the projection undone, rounded as the window
// places the picture) and that pixel's world point.
struct PlaneDrop {
    int planeX = 0;
    int planeY = 0;
    Point world;
};
PlaneDrop dropOnPlane(const Bounds& b, int sx, int sy, int z);

struct Axes {
    Segment LineXn, LineX, LineYn, LineY, LineZ, LineZn;
    Point LabAxisX, LabAxisY, LabAxisZ;  // left/top of the labels, drawing-area pixels
};
Axes DrawAxes(const Bounds& b);

// One arrow: shaft plus two barbs, and whether its three lines are shown.
struct Arrow {
    bool shown = false;
    Segment shaft;
    Segment barb1;
    Segment barb2;
};

// Field arrows, 20 pixels per unit of field. Barb order per arrow:
//   Ex: Line7 shaft, Line8, Line9    Ey: Line4 shaft, Line5, Line6
//   Ez: Line10 shaft, Line11, Line12 Bz: Line13 shaft, Line15, Line14
// k = 1, 2, 3 for Ex, Ey, Ez.
Arrow DrawEArrow(const Bounds& b, int k, float fieldEx, float fieldEy, float fieldEz);
Arrow DrawBzArrow(const Bounds& b, float fieldBz);

// Velocity arrows from the charge's projected start point; the slider positions are
// passed as the sliders hold them (velocity = slider / 100). Barb order:
//   vx: Line16 shaft, Line17, Line18  vy: Line19 shaft, Line20, Line21
//   vz: Line22 shaft, Line24, Line23
struct VArrow {
    Arrow arrow;
    // vx and vy only: the arrow is shown and its tip lies right of the panel's left
    // and below its top (drawing-area pixels) - the window beeps then.
    bool tipInPanel = false;
};
struct PanelCorner {
    double left = 0.0;  // panel's top-left in drawing-area pixels
    double top = 0.0;
};
VArrow DrawVArrow(const Bounds& b, int k, int sliderX, int sliderY, int sliderZ, int sliderV, PanelCorner panel);

// Window positions (top-left corners) of the shadow and charge pictures for the
// start point (startX, startY) at height z.
struct ChargePlacement {
    Point shadow;
    Point charge;
};
ChargePlacement placeCharge(const Bounds& b, double startX, double startY, double z,
                            SpriteOffsets offsets = {SpriteOffX, SpriteOffY});

// Which shadow picture goes with a start height: 1 (dark) for z >= 0, 0 (light) below.
inline int shadowIndexFor(double z)
{
    return z >= 0.0 ? 1 : 0;
}

}  // namespace sim::model
