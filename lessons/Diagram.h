// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRgb>
#include <QWidget>

#include <initializer_list>
#include <vector>

namespace lessons {

// An axes diagram of a note as data: black axes, coloured arrows with their labels,
// axis labels and where the charge symbol sits. Pixels inside the diagram box.
struct DiagramLine {
    int x1, y1, x2, y2;
};

struct DiagramText {
    int x, y;  // top left of the text
    const char* text;
    enum Kind { Axis, Vector, Force } kind = Axis;  // Vector and Force stand on white
};

struct DiagramArrow {
    DiagramLine shaft, head1, head2;  // shaft tail -> tip, head lines from the tip back
    QRgb colour;
    int width;
    DiagramText label;
};

struct DiagramDrawing {
    std::vector<DiagramLine> axes;
    std::vector<DiagramArrow> arrows;
    std::vector<DiagramText> axisLabels;
    int chargeX, chargeY;  // top left of the 9 x 9 charge symbol
};

// The three diagrams of the notes: a charge moving along x in the field Bz (FrmIsi11),
// the same with the deflecting force (FrmIsi13), a charge in the field Ey (FrmIsi21).
const DiagramDrawing& diagramA();
const DiagramDrawing& diagramB();
const DiagramDrawing& diagramC();

// A borderless box that draws one diagram; the charge symbol is its child `PicMuatan`.
class Diagram : public QWidget {
    Q_OBJECT
public:
    explicit Diagram(QWidget* parent = nullptr);

    void setDrawing(const DiagramDrawing& drawing);
    const DiagramDrawing* drawing() const { return drawing_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const DiagramDrawing* drawing_ = nullptr;
    QWidget* charge_ = nullptr;
};

}  // namespace lessons
