// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/LineFigure.h"

#include <QWidget>

namespace lessons {

// An axes diagram of a note as data: black axes, coloured arrows with their labels,
// axis labels and where the charge symbol sits. Pixels inside the diagram box.
struct DiagramDrawing {
    ui::LineFigure figure;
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
