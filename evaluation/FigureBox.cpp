// SPDX-License-Identifier: GPL-3.0-or-later
#include "evaluation/FigureBox.h"

#include "ui/Activation.h"

#include <QMouseEvent>
#include <QPainter>

namespace evaluation {

FigureBox::FigureBox(QWidget* parent) : QWidget(parent)
{
    ui::presentAsPicture(*this);
}

void FigureBox::setLines(std::span<const FigureLine> lines)
{
    lines_.clear();
    for (const FigureLine& line : lines)
        lines_.push_back({line, true});
    update();
}

void FigureBox::setBlocks(std::span<const FigureBlock> blocks)
{
    blocks_.assign(blocks.begin(), blocks.end());
    update();
}

void FigureBox::setPicture(const QImage& picture)
{
    picture_ = picture;
    update();
}

void FigureBox::setLineVisible(const QString& name, bool visible)
{
    for (Shown& shown : lines_)
        if (name == QLatin1String(shown.line.name))
            shown.visible = visible;
    update();
}

void FigureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!picture_.isNull())
        painter.drawImage(0, 0, picture_);
    for (const FigureBlock& block : blocks_)
        painter.fillRect(block.left, block.top, block.width, block.height, block.colour);
    for (const Shown& shown : lines_) {
        if (!shown.visible)
            continue;
        painter.setPen(QPen(shown.line.colour, shown.line.width, Qt::SolidLine, Qt::SquareCap));
        painter.drawLine(shown.line.x1, shown.line.y1, shown.line.x2, shown.line.y2);
    }
}

void FigureBox::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void FigureBox::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

}  // namespace evaluation
