// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/LineFigure.h"

#include "ui/Fonts.h"

#include <QPainter>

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

}  // namespace

void paintFigure(QPainter& painter, const LineFigure& figure)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const FigureBlock& block : figure.blocks)
        painter.fillRect(block.left, block.top, block.width, block.height, QColor(block.colour));
    for (const FigureLine& line : figure.lines) {
        painter.setPen(QPen(QColor(line.pen.colour), line.pen.width, Qt::SolidLine, line.pen.cap));
        painter.drawLine(line.x1, line.y1, line.x2, line.y2);
    }
    for (const FigureLabel& label : figure.labels)
        paintLabel(painter, label);
    painter.restore();
}

}  // namespace ui
