// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sim/model/Run.h"

#include <QImage>
#include <QPoint>
#include <QSize>

#include <span>

namespace evaluation {

// A question's trajectory picture: the simulation's own picture of the path for these
// sliders (a positive charge, dotted), with the charge at its start point and the
// letters the question's text names.
struct QuestionPath {
    sim::model::Sliders sliders;
    QPoint origin;  // where the world origin lies in the picture
    int passes;
    bool axes;
    bool arrows;  // the field and velocity arrows
    // A line from the origin, the circle's centre, to the start point: the radius.
    bool radius = false;
};

struct PathLetter {
    enum class Anchor { Start, Origin };
    const char* text;
    Anchor anchor;
    QPoint offset;  // of the letters' base line start from the anchor
};

// `size` in design pixels; the image has `density` device pixels per design pixel.
QImage questionPathPicture(const QuestionPath& path, QSize size, std::span<const PathLetter> letters = {},
                           qreal density = 1);

// The figures of FrmIsi51c (the circle and its radius), FrmIsi51p (the parabola) and
// FrmIsi51q (the helix), with their letters.
enum class QuestionFigure { Circle, Parabola, Helix };
QImage questionPathPicture(QuestionFigure figure, QSize size, qreal density = 1);

// The paths of FrmIsi51k's five option pictures, in option order.
std::span<const QuestionPath, 5> crossedFieldsChoices();

}  // namespace evaluation
