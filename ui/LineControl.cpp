// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/LineControl.h"

#include <QPainter>

#include <cmath>

namespace ui {

namespace {

QPoint rounded(QPointF p)
{
    return {static_cast<int>(std::lround(p.x())), static_cast<int>(std::lround(p.y()))};
}

}  // namespace

LineControl::LineControl(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void LineControl::setLine(QPointF from, QPointF to)
{
    line_ = QLineF(from, to);
    place();
}

void LineControl::setPen(QColor colour, int width, Qt::PenStyle style)
{
    colour_ = colour;
    width_ = width;
    style_ = style;
    place();
}

void LineControl::place()
{
    const int margin = width_ + 1;
    setGeometry(
        QRect(rounded(line_.p1()), rounded(line_.p2())).normalized().adjusted(-margin, -margin, margin, margin));
    update();
}

void LineControl::paintLine(QPainter& painter, QLineF line, QColor colour, int width, Qt::PenStyle style)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(colour, width, style, Qt::FlatCap);
    painter.setPen(pen);
    const QPoint a = rounded(line.p1());
    const QPoint b = rounded(line.p2());
    if (a == b)
        painter.drawPoint(a);
    else
        painter.drawLine(a, b);
    painter.restore();
}

void LineControl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.translate(-pos());
    paintLine(p, line_, colour_, width_, style_);
}

}  // namespace ui
