// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRgb>
#include <Qt>

#include <span>

class QPainter;

namespace ui {

// How a line ends matters at these sizes: a square end reaches over the end point by
// half the pen's width, a flat one stops at it.
struct FigurePen {
    QRgb colour;
    int width = 1;
    Qt::PenCapStyle cap = Qt::SquareCap;
};

struct FigureLine {
    const char* name;  // for a line shown or hidden by name; may be null
    int x1, y1, x2, y2;
    FigurePen pen;
};

struct FigureBlock {
    int left, top, width, height;
    QRgb colour;
};

// A font by its design name (ui::designFont).
struct FigureFont {
    const char* family;
    qreal points;
    bool bold = false;
};

struct FigureLabel {
    int x, y;  // top left of the text
    const char* text;  // UTF-8, black
    FigureFont font;
    bool onWhite = false;  // the text's box is whitened first
};

// A figure drawn as data, in the pixels of the box that shows it: filled blocks, then
// lines, each with its own pen, then text labels, in the order given. The tables it
// points into outlive it.
struct LineFigure {
    std::span<const FigureBlock> blocks;
    std::span<const FigureLine> lines;
    std::span<const FigureLabel> labels;
};

// Paints the figure with whole-pixel, unsmoothed lines.
void paintFigure(QPainter& painter, const LineFigure& figure);

}  // namespace ui
