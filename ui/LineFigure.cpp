// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/LineFigure.h"

#include "ui/DeviceLine.h"
#include "ui/Fonts.h"

#include <QPainter>

#include <array>
#include <cmath>
#include <optional>

namespace ui {

namespace {

void paintLabel(QPainter& painter, const FigureLabel& label)
{
    const QFont font = designFont(QString::fromUtf8(label.font.family), label.font.points, label.font.bold);
    const QString caption = QString::fromUtf8(label.text);
    const QFontMetrics metrics(font);
    const QRect box(label.x, label.y, metrics.horizontalAdvance(caption), metrics.height());
    if (label.onWhite)
        painter.fillRect(box, Qt::white);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, caption);
}

// The point a line is laid from on a denser screen: an arrow's tip, for the shaft and
// for the barbs, so the head stays mirrored. A barb is a line that touches a longer one
// of the same pen at one of its ends (within two pixels, as some barbs start off the
// tip); a shaft is touched so by shorter ones at its tip.
QPointF anchorOf(std::span<const FigureLine> lines, const FigureLine& line)
{
    const auto ends = [](const FigureLine& l) { return std::array{QPoint(l.x1, l.y1), QPoint(l.x2, l.y2)}; };
    const auto length = [](const FigureLine& l) { return QLineF(l.x1, l.y1, l.x2, l.y2).length(); };
    const auto near = [](QPoint a, QPoint b) { return std::abs(a.x() - b.x()) <= 2 && std::abs(a.y() - b.y()) <= 2; };
    std::optional<QPoint> shaftTip, ownTip;
    double longest = length(line);
    for (const FigureLine& other : lines) {
        if (&other == &line || other.pen.colour != line.pen.colour || other.pen.width != line.pen.width)
            continue;
        for (QPoint mine : ends(line))
            for (QPoint theirs : ends(other)) {
                if (!near(mine, theirs))
                    continue;
                if (length(other) > longest) {
                    longest = length(other);
                    shaftTip = theirs;
                } else if (length(other) < length(line)) {
                    ownTip = mine;
                }
            }
    }
    return shaftTip ? *shaftTip : ownTip ? *ownTip : QPoint(line.x1, line.y1);
}

}  // namespace

void paintFigure(QPainter& painter, const LineFigure& figure)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const FigureBlock& block : figure.blocks)
        painter.fillRect(block.left, block.top, block.width, block.height, QColor(block.colour));
    for (const FigureLine& line : figure.lines) {
        if (paintDeviceLine(painter,
                            QLineF(line.x1, line.y1, line.x2, line.y2),
                            QColor(line.pen.colour),
                            line.pen.width,
                            line.pen.cap,
                            anchorOf(figure.lines, line)))
            continue;
        painter.setPen(QPen(QColor(line.pen.colour), line.pen.width, Qt::SolidLine, line.pen.cap));
        painter.drawLine(line.x1, line.y1, line.x2, line.y2);
    }
    for (const FigureLabel& label : figure.labels)
        paintLabel(painter, label);
    painter.restore();
}

}  // namespace ui
