// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sim/draw/SceneLines.h"
#include "sim/model/Run.h"
#include "sim/model/View.h"

#include <QColor>
#include <QLineF>

#include <array>
#include <vector>

class QLabel;
class QPainter;

namespace ui {
class LineControl;
}

namespace sim {

// The line controls of one arrow: shaft and two barbs.
struct ArrowLines {
    ui::LineControl* shaft = nullptr;
    ui::LineControl* barb1 = nullptr;
    ui::LineControl* barb2 = nullptr;
};

// The scene's controls as the form holds them.
struct SceneControls {
    std::array<ui::LineControl*, 6> axes{};  // LineX, LineY, LineZ, LineXn, LineYn, LineZn
    std::array<QLabel*, 3> axisLabels{};  // LabAxisX, LabAxisY, LabAxisZ
    std::array<ArrowLines, 3> e{};  // Ex (Line7 8 9), Ey (4 5 6), Ez (10 11 12)
    ArrowLines bz;  // Line13, Line15, Line14
    std::array<ArrowLines, 3> v{};  // vx (16 17 18), vy (19 20 21), vz (22 24 23)
    std::array<QLabel*, 2> charge{};  // PicCharge(0), PicCharge(1)
    std::array<QLabel*, 2> shadow{};  // PicShadow(0), PicShadow(1)
};

// Applies the model's view geometry to the scene's controls: end points of the axis and
// arrow lines on the drawing area, the axis labels, and the window positions of the
// charge and shadow pictures. It sets the pens once; visibility of the charge pictures
// stays with the window.
class SceneLayout {
public:
    explicit SceneLayout(const SceneControls& controls);

    void DrawAxes(const model::Bounds& b);
    // k = 1, 2, 3 for x, y, z; the arrow is shown while its component is not 0.
    void DrawEArrow(const model::Bounds& b, int k, float ex, float ey, float ez);
    void DrawBzArrow(const model::Bounds& b, float bz);
    // Returns whether the window should beep: the vx or vy arrow is shown with its tip
    // in the panel's rectangle.
    bool DrawVArrow(const model::Bounds& b, int k, const model::Sliders& s, model::PanelCorner panel);

    void ShowEArrow(int k, bool shown);
    void ShowBzArrow(bool shown);
    void ShowVArrow(int k, bool shown);

    // Moves PicShadow(shadowIndex) and PicCharge(chargeIndex) to the start point.
    void placeCharge(const model::Bounds& b, double startX, double startY, double z, int chargeIndex, int shadowIndex);
    // Moves only PicShadow(shadowIndex) to the start point's place in the plane.
    void placeShadow(const model::Bounds& b, double startX, double startY, int shadowIndex);

private:
    static void apply(const ArrowLines& lines, const model::Arrow& arrow);
    static void show(const ArrowLines& lines, bool shown);

    SceneControls c_;
};

}  // namespace sim
