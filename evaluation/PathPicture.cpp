// SPDX-License-Identifier: GPL-3.0-or-later
#include "evaluation/PathPicture.h"

#include "sim/draw/PathPicture.h"
#include "ui/DeviceLine.h"

#include <QPainter>

namespace evaluation {

namespace {

using Anchor = PathLetter::Anchor;

// v along +x, B along +z: the positive charge turns clockwise round the origin, one turn.
// The axes show that B stands across the circle's plane; the letters stand clear of the
// path, the arrows and the axes.
constexpr QuestionPath kCirclePath{{.bz = 100, .y = 37, .vx = 400}, {74, 58}, 294, true, true, true};
// clang-format off
constexpr PathLetter kCircleLetters[] = {
    {"q", Anchor::Start, {-16, -3}},
    {"v", Anchor::Start, {44, 4}},
    {"R", Anchor::Origin, {4, -14}},
    {"B", Anchor::Origin, {-30, -3}},
};
// clang-format on

// v along +x, E along +y: the parabola bends upwards.
constexpr QuestionPath kParabolaPath{{.ey = 150, .vx = 250}, {16, 116}, 400, false, true};
// clang-format off
constexpr PathLetter kParabolaLetters[] = {
    {"q", Anchor::Start, {-12, -6}},
    {"v", Anchor::Start, {18, 13}},
    {"E", Anchor::Origin, {5, -20}},
};
// clang-format on

// vx and vz along +x and +z, B along +z: the helix drifts down the z axis.
constexpr QuestionPath kHelixPath{{.bz = 150, .y = 19, .vx = 300, .vz = 100}, {100, 34}, 400, true, true};
// clang-format off
constexpr PathLetter kHelixLetters[] = {
    {"vx", Anchor::Start, {16, -4}},
    {"vz", Anchor::Start, {-28, 16}},
    {"B", Anchor::Origin, {-34, 24}},
};
// clang-format on

// ---- FrmIsi51k: which path do the figure's fields give? ----

// The five paths: the figure's fields (Ex > 0, Bz > 0, a positive charge at rest) make
// the charge drift along -y in arcs bulging towards +x: picture 2. The others drift
// the other ways, and picture 5 is a helix. No arrows: they would give the fields away.
// Each starts at the origin, placed so the drift crosses the picture.
// clang-format off
constexpr QuestionPath kCrossedFieldsChoices[] = {
    {{.bz = 200, .ex = -300}, {52, 118}, 400, true, false},  // 88 x 126
    {{.bz = 200, .ex = 300}, {40, 8}, 400, true, false},     // 93 x 137
    {{.bz = 200, .ey = 300}, {8, 54}, 400, true, false},     // 160 x 86
    {{.bz = 200, .ey = -300}, {151, 26}, 400, true, false},  // 159 x 77
    {{.bz = 200, .y = 9, .vx = 200, .vz = 100}, {125, 22}, 400, true, false},  // 151 x 102
};
// clang-format on

}  // namespace

QImage questionPathPicture(const QuestionPath& path, QSize size, std::span<const PathLetter> letters, qreal density)
{
    sim::PathPicture picture = sim::paintPath(path.sliders,
                                              sim::model::PathStyle::Dotted,
                                              size,
                                              {.maxPasses = path.passes,
                                               .axes = path.axes,
                                               .fieldArrows = path.arrows,
                                               .velocityArrows = path.arrows,
                                               .charge = true,
                                               .origin = path.origin,
                                               .density = density});
    QPainter p(&picture.image);
    p.setPen(Qt::black);
    if (path.radius && !ui::paintDeviceLine(p, QLineF(picture.origin, picture.start), Qt::black, 1, Qt::SquareCap))
        p.drawLine(picture.origin, picture.start);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(12);
    font.setItalic(true);
    p.setFont(font);
    for (const PathLetter& letter : letters) {
        const QPoint anchor = letter.anchor == PathLetter::Anchor::Start ? picture.start : picture.origin;
        p.drawText(anchor + letter.offset, QString::fromUtf8(letter.text));
    }
    return picture.image;
}

QImage questionPathPicture(QuestionFigure figure, QSize size, qreal density)
{
    switch (figure) {
    case QuestionFigure::Circle:
        return questionPathPicture(kCirclePath, size, kCircleLetters, density);
    case QuestionFigure::Parabola:
        return questionPathPicture(kParabolaPath, size, kParabolaLetters, density);
    case QuestionFigure::Helix:
        return questionPathPicture(kHelixPath, size, kHelixLetters, density);
    }
    return {};
}

std::span<const QuestionPath, 5> crossedFieldsChoices()
{
    return kCrossedFieldsChoices;
}

}  // namespace evaluation
