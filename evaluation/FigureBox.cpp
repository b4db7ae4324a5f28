// SPDX-License-Identifier: GPL-3.0-or-later
#include "evaluation/FigureBox.h"

#include "ui/Activation.h"

#include <QMouseEvent>
#include <QPainter>

namespace evaluation {

// Paints a picture with blocks and lines over it, from state that the setters replace before
// requesting a repaint. Line visibility is kept by index beside the line table, and the drawn list
// is rebuilt from both.
FigureBox::FigureBox(QWidget* parent) : QWidget(parent)
{
    ui::presentAsPicture(*this);
}

void FigureBox::setLines(std::span<const ui::FigureLine> lines)
{
    lines_ = lines;
    visible_.assign(lines.size(), true);
    shown_.assign(lines.begin(), lines.end());
    update();
}

void FigureBox::setBlocks(std::span<const ui::FigureBlock> blocks)
{
    blocks_ = blocks;
    update();
}

void FigureBox::setPicture(const QImage& picture)
{
    // Drops a picture still awaited, which would otherwise replace this one at the next read.
    pictureAhead_ = {};
    picture_ = picture;
    update();
}

void FigureBox::setPicture(std::future<QImage> picture)
{
    picture_ = {};
    pictureAhead_ = std::move(picture);
    update();
}

const QImage& FigureBox::picture() const
{
    // get() blocks until the picture is ready and leaves the future invalid, so later calls return
    // the stored image.
    if (pictureAhead_.valid())
        picture_ = pictureAhead_.get();
    return picture_;
}

void FigureBox::setLineVisible(const QString& name, bool visible)
{
    shown_.clear();
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        // Lines sharing a name switch together; with the middle of three hidden, shown_ keeps the
        // first and third in table order.
        if (lines_[i].name && name == QLatin1String(lines_[i].name))
            visible_[i] = visible;
        if (visible_[i])
            shown_.push_back(lines_[i]);
    }
    update();
}

void FigureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (const QImage& shown = picture(); !shown.isNull())
        painter.drawImage(0, 0, shown);
    ui::paintFigure(painter, {blocks_, shown_, {}});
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
