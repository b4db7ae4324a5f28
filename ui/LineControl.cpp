// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/LineControl.h"

#include "ui/DeviceLine.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

QPoint rounded(QPointF p)
{
    return {static_cast<int>(std::lround(p.x())), static_cast<int>(std::lround(p.y()))};
}

// Whether the segment a-b passes through the rectangle: their bounds meet and the
// rectangle's corners do not all lie on one side of the segment's line.
bool crosses(QPointF a, QPointF b, const QRectF& r)
{
    if (!QRectF(a, b).normalized().adjusted(-0.5, -0.5, 0.5, 0.5).intersects(r))
        return false;
    const auto side = [&](QPointF p) { return (b.x() - a.x()) * (p.y() - a.y()) - (b.y() - a.y()) * (p.x() - a.x()); };
    const double s[] = {side(r.topLeft()), side(r.topRight()), side(r.bottomLeft()), side(r.bottomRight())};
    const bool anyAbove = s[0] >= 0 || s[1] >= 0 || s[2] >= 0 || s[3] >= 0;
    const bool anyBelow = s[0] <= 0 || s[1] <= 0 || s[2] <= 0 || s[3] <= 0;
    return anyAbove && anyBelow;
}

// The widget's place for a line of `width`: its end points' box with room for the pen.
QRect boxOf(QLineF line, int width)
{
    const int margin = width + 1;
    return QRect(rounded(line.p1()), rounded(line.p2())).normalized().adjusted(-margin, -margin, margin, margin);
}

}  // namespace

LineControl::LineControl(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void LineControl::setLine(QPointF from, QPointF to, std::optional<QPointF> anchor)
{
    line_ = QLineF(from, to);
    anchor_ = anchor;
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
    dotsKnown_ = false;
    runs_.reset();
    setGeometry(boxOf(line_, width_));
    update();
}

std::vector<QRect> LineControl::dotsOf(QLineF line, QColor colour, int width, Qt::PenStyle style)
{
    const QRect box = boxOf(line, width);
    QImage dots(box.size(), QImage::Format_ARGB32_Premultiplied);
    dots.fill(Qt::transparent);
    {
        QPainter one(&dots);
        one.translate(-box.topLeft());
        paintLine(one, line, colour, width, style);
    }
    std::vector<QRect> covered;
    for (int y = 0; y < dots.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(dots.constScanLine(y));
        for (int x = 0; x < dots.width(); ++x) {
            if (qAlpha(row[x]) == 0)
                continue;
            const int from = x;
            while (x + 1 < dots.width() && qAlpha(row[x + 1]) != 0)
                ++x;
            covered.emplace_back(box.x() + from, box.y() + y, x - from + 1, 1);
        }
    }
    return covered;
}

void LineControl::paintDots(QPainter& painter, const std::vector<QRect>& dots, QColor colour,
                            std::optional<QRectF> within)
{
    if (within)
        within = within->adjusted(-1, -1, 1, 1);
    // The rows from the part's top on; they come top to bottom.
    auto row = dots.begin();
    if (within)
        row = std::lower_bound(
            dots.begin(), dots.end(), within->top() - 1, [](const QRect& r, qreal top) { return r.y() < top; });
    // On a denser device each dot stays a rectangle of its own, as Qt rounds it.
    const bool oneToOne = !painter.device() || painter.device()->devicePixelRatioF() <= 1;
    // A painter moved by whole pixels fills them as they are, so they can go straight in.
    const QTransform toDevice = painter.deviceTransform();
    const QPoint shift(static_cast<int>(toDevice.dx()), static_cast<int>(toDevice.dy()));
    const std::optional<ImageFill> direct = oneToOne && toDevice.type() <= QTransform::TxTranslate
            && shift.x() == toDevice.dx() && shift.y() == toDevice.dy()
        ? ImageFill::on(painter, colour)
        : std::nullopt;
    // Without smoothing, which a painter starts without: saving its state costs more than a frame's dots.
    const bool smooth = painter.testRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (; row != dots.end() && (!within || row->y() <= within->bottom()); ++row) {
        if (within && !within->intersects(QRectF(*row)))
            continue;
        if (direct) {
            direct->fill(row->translated(shift));
            continue;
        }
        if (oneToOne) {
            painter.fillRect(*row, colour);
            continue;
        }
        for (int x = row->left(); x <= row->right(); ++x)
            painter.fillRect(QRectF(x, row->y(), 1, 1), colour);
    }
    painter.setRenderHint(QPainter::Antialiasing, smooth);
}

void LineControl::paintLine(QPainter& painter, QLineF line, QColor colour, int width, Qt::PenStyle style,
                            std::optional<QPointF> anchor, std::optional<QRectF> within)
{
    // Above one device pixel per logical pixel a dotted line is the dots of the line at one
    // pixel per logical pixel, each a logical pixel large: a pen of a fractional width
    // leaves dots of uneven shapes.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1;
    if (ratio > 1 && style != Qt::SolidLine) {
        paintDots(painter, dotsOf(line, colour, width, style), colour, within);
        return;
    }
    if (style == Qt::SolidLine && paintDeviceLine(painter, line, colour, width, Qt::FlatCap, anchor, within))
        return;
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

bool LineControl::paintsIn(const QRect& part) const
{
    const int margin = width_ + 1;
    return crosses(line_.p1() - pos(), line_.p2() - pos(), QRectF(part.adjusted(-margin, -margin, margin, margin)));
}

void LineControl::paintPart(QPainter& painter, const QRect& part) const
{
    painter.translate(-pos());
    const QRectF within(part.translated(pos()));
    // Qt steps a line clipped to the part painted, and may then land on other pixels than
    // with the whole line in view: a frame would leave a pixel the next full paint does not
    // have. So the line's own pixels are worked out once, whole, and filled in each part;
    // and a run's frames meet the same dotted line again and again. Above one device
    // pixel per logical pixel a solid line is laid out in device pixels, which no clip
    // moves.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1;
    if (style_ != Qt::SolidLine || ratio <= 1) {
        if (!dotsKnown_) {
            dots_ = dotsOf(line_, colour_, width_, style_);
            dotsKnown_ = true;
        }
        paintDots(painter, dots_, colour_, within);
        return;
    }
    // The runs depend on where the line falls on the device, which stays put for a run.
    const QTransform toDevice = painter.deviceTransform();
    if (!runs_ || runsFor_ != toDevice) {
        runs_ = deviceLineRuns(toDevice, ratio, line_, width_, Qt::FlatCap, anchor_);
        runsFor_ = toDevice;
    }
    if (!runs_) {
        paintLine(painter, line_, colour_, width_, style_, anchor_, within);
        return;
    }
    const QRectF onDevice = toDevice.mapRect(within).adjusted(-1, -1, 1, 1);
    wanted_.clear();
    for (const QRect& r : *runs_)
        if (onDevice.intersects(QRectF(r)))
            wanted_.push_back(r);
    fillDeviceRects(painter, wanted_, colour_);
}

void LineControl::paintEvent(QPaintEvent* event)
{
    // A diagonal line's widget is mostly empty: a repaint that does not reach the line
    // (the moving particle of a run next to an axis) costs no painter.
    if (!paintsIn(event->rect()))
        return;
    QPainter p(this);
    paintPart(p, event->rect());
}

}  // namespace ui
