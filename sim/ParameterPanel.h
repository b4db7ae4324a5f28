// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sim/model/View.h"
#include "ui/Surface.h"

#include <QRect>
#include <QString>

#include <cstdint>

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace sim {

// The members of the panel "Input Parameter" as the form holds them.
struct PanelControls {
    QGroupBox* panel = nullptr;  // FramePar1, a child of the drawing area
    QFrame* FrameBz = nullptr;
    QFrame* FrameE = nullptr;
    QFrame* FramePos = nullptr;
    QFrame* FrameVel = nullptr;
    QPushButton* ComReset = nullptr;
    QPushButton* ComClose = nullptr;
    QLabel* LabelBz = nullptr;
};

// The parameter panel: where it stands in the drawing area, the window pixels it covers
// and saves while it is open (PicCopy1), and which groups it offers for the field
// arrangement (NoKasus 1 magnetic, 2 electric, 3 both).
class ParameterPanel {
public:
    explicit ParameterPanel(const PanelControls& controls);

    // PlacePanel: 5 pixels from the right and bottom of the drawing area's inner size;
    // the saved rectangle is 9 pixels further in, in window pixels.
    // `density`: pixels of the window's surface per design pixel.
    void place(QSize areaInner, qreal density = 1);
    // A resize leaves the saved background white.
    void whitenBackground();

    bool isOpen() const;
    // Saves the window's pixels under the panel and shows it, only when it was closed;
    // returns whether it did.
    bool open(const ui::Surface& window);
    // Hides the panel and puts the saved pixels back; returns whether it was open.
    bool close(ui::Surface& window);

    // Shows the groups of the arrangement and moves them; returns whether the three E
    // sliders are to be set to 0 (arrangements 1 and 2).
    bool arrange(std::int16_t noKasus);

    // The panel's top-left in drawing-area pixels (the velocity arrows' warning uses it
    // whether the panel is open or not).
    model::PanelCorner corner() const;
    // A picture at `windowPos` of inner size `size` lies under the panel's corner: its
    // right and bottom edges pass the panel's left and top. The picture's window
    // coordinates are compared with the panel's drawing-area ones as they are.
    bool covers(QPoint windowPos, QSize size) const;

    // Text of a value label: a field or velocity (slider / 100) and a position (whole).
    static QString fieldText(float value);
    static QString velocityText(double value);
    static QString positionText(double value);

private:
    PanelControls c_;
    ui::Surface PicCopy1;
    int PanelX = 0, PanelY = 0, PanelW = 0, PanelH = 0;
    QRect onSurface_;  // the panel's place on the window's surface
};

}  // namespace sim
