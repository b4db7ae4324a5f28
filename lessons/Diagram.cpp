// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/Diagram.h"

#include "lessons/ChargeSymbol.h"
#include "ui/Activation.h"
#include "ui/Retranslate.h"

#include <QPainter>

namespace lessons {

namespace {

using ui::FigureLabel;
using ui::FigureLine;

// The axes end square, the arrows flat; an arrow is its shaft (tail -> tip) and two
// head lines from the tip back.
constexpr ui::FigurePen kAxis{qRgb(0, 0, 0), 1, Qt::SquareCap};
constexpr ui::FigurePen kVelocity{qRgb(255, 0, 0), 1, Qt::FlatCap};
constexpr ui::FigurePen kBz{qRgb(0, 128, 0), 2, Qt::FlatCap};
constexpr ui::FigurePen kEy{qRgb(0, 0, 255), 2, Qt::FlatCap};
constexpr ui::FigurePen kForce{qRgb(0, 0, 128), 2, Qt::FlatCap};

// Axis labels stand on the diagram, arrow labels on white.
constexpr ui::FigureFont kLabelFont{"MS Sans Serif", 8.25};
constexpr ui::FigureFont kForceFont{"MS Sans Serif", 9.75, true};
constexpr bool kOnWhite = true;

// clang-format off
constexpr FigureLine kLinesA[] = {
    {nullptr, 96, 103, 186, 103, kAxis}, {nullptr, 94, 101, 94, 16, kAxis}, {nullptr, 94, 103, 29, 153, kAxis},
    {nullptr, 95, 103, 50, 137, kBz}, {nullptr, 51, 138, 59, 138, kBz}, {nullptr, 50, 135, 50, 127, kBz},
    {nullptr, 110, 52, 143, 52, kVelocity}, {nullptr, 141, 53, 133, 61, kVelocity},
    {nullptr, 141, 51, 133, 43, kVelocity},
};
constexpr FigureLabel kLabelsA[] = {
    {44, 110, "Bz", kLabelFont, kOnWhite}, {148, 38, " vx", kLabelFont, kOnWhite},
    {96, 0, "y", kLabelFont}, {188, 104, " x", kLabelFont}, {24, 133, " z", kLabelFont},
};

constexpr FigureLine kLinesB[] = {
    {nullptr, 96, 96, 186, 96, kAxis}, {nullptr, 96, 95, 96, 10, kAxis}, {nullptr, 96, 97, 19, 154, kAxis},
    {nullptr, 124, 51, 156, 51, kVelocity}, {nullptr, 154, 52, 146, 60, kVelocity},
    {nullptr, 154, 50, 147, 41, kVelocity},
    {nullptr, 119, 55, 119, 87, kForce}, {nullptr, 111, 81, 118, 87, kForce}, {nullptr, 128, 81, 118, 89, kForce},
    {nullptr, 114, 54, 69, 88, kBz}, {nullptr, 69, 87, 69, 79, kBz}, {nullptr, 70, 89, 78, 89, kBz},
};
constexpr FigureLabel kLabelsB[] = {
    {157, 51, " vx", kLabelFont, kOnWhite}, {131, 78, "F", kForceFont, kOnWhite}, {57, 90, "Bz", kLabelFont, kOnWhite},
    {101, -1, "y", kLabelFont}, {183, 94, " x", kLabelFont}, {16, 134, " z", kLabelFont},
};

constexpr FigureLine kLinesC[] = {
    {nullptr, 96, 152, 190, 152, kAxis}, {nullptr, 96, 152, 96, 35, kAxis}, {nullptr, 96, 152, 54, 183, kAxis},
    {nullptr, 96, 152, 96, 104, kEy}, {nullptr, 96, 104, 88, 112, kEy}, {nullptr, 96, 104, 104, 112, kEy},
    {nullptr, 142, 84, 142, 52, kVelocity}, {nullptr, 142, 52, 134, 60, kVelocity},
    {nullptr, 143, 53, 151, 61, kVelocity},
    {nullptr, 146, 87, 178, 87, kVelocity}, {nullptr, 177, 87, 169, 79, kVelocity},
    {nullptr, 177, 88, 169, 96, kVelocity},
};
constexpr FigureLabel kLabelsC[] = {
    {80, 88, "Ey", kLabelFont, kOnWhite}, {144, 40, "vy", kLabelFont, kOnWhite}, {179, 87, " vx", kLabelFont, kOnWhite},
    {100, 32, "y", kLabelFont}, {181, 136, " x", kLabelFont}, {46, 169, " z", kLabelFont},
};
// clang-format on

}  // namespace

const DiagramDrawing& diagramA()
{
    static constexpr DiagramDrawing drawing{{{}, kLinesA, kLabelsA}, 104, 48};
    return drawing;
}

const DiagramDrawing& diagramB()
{
    static constexpr DiagramDrawing drawing{{{}, kLinesB, kLabelsB}, 115, 47};
    return drawing;
}

const DiagramDrawing& diagramC()
{
    static constexpr DiagramDrawing drawing{{{}, kLinesC, kLabelsC}, 137, 83};
    return drawing;
}

Diagram::Diagram(QWidget* parent) : QWidget(parent)
{
    ui::keepTranslated(*this,
                       [this] { ui::presentAsPicture(*this, tr("Diagram sumbu x, y, z dengan anak panah vektor")); });
}

void Diagram::setDrawing(const DiagramDrawing& drawing)
{
    drawing_ = &drawing;
    if (!charge_)
        charge_ = makeChargeSymbol(this);
    charge_->move(drawing.chargeX, drawing.chargeY);
    update();
}

void Diagram::paintEvent(QPaintEvent*)
{
    if (!drawing_)
        return;
    QPainter painter(this);
    ui::paintFigure(painter, drawing_->figure);
}

}  // namespace lessons
