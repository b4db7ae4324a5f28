// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/DirectFrame.h"

#include <QColor>
#include <QLineF>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QTransform>
#include <QWidget>

#include <optional>
#include <vector>

class QPainter;

namespace ui {

// A line placed on a parent widget, like a line control of a form: the program moves
// it by setting its end points and the widget system paints it over the parent's own
// drawing. It takes no mouse input. End points are in the parent's pixels.
class LineControl : public QWidget, public PaintsDirectly {
    Q_OBJECT
public:
    explicit LineControl(QWidget* parent = nullptr);

    // The anchor is the point the line is laid from on a screen of more device pixels
    // than design pixels (see paintDeviceLine): an arrow's lines share its tip.
    void setLine(QPointF from, QPointF to, std::optional<QPointF> anchor = {});
    QLineF line() const { return line_; }

    void setPen(QColor colour, int width, Qt::PenStyle style = Qt::SolidLine);
    QColor colour() const { return colour_; }
    int lineWidth() const { return width_; }
    Qt::PenStyle penStyle() const { return style_; }

    // How every line of the program is drawn: end points rounded to whole pixels, no
    // smoothing, so a width of 1 gives exactly one pixel per step; on a denser screen a
    // solid line in device pixels (paintDeviceLine), a dotted one as the same dots.
    // Given `within` (the painter's coordinates), what lies wholly outside it is left out.
    static void paintLine(QPainter& painter, QLineF line, QColor colour, int width, Qt::PenStyle style,
                          std::optional<QPointF> anchor = {}, std::optional<QRectF> within = {});

    // Whether a repaint of `part` (the widget's pixels) reaches the line.
    bool paintsIn(const QRect& part) const override;
    void paintPart(QPainter& painter, const QRect& part) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void place();
    // The pixels a line covers at one device pixel per logical pixel, as runs along its
    // rows from the top down, and those pixels drawn a logical pixel large.
    static std::vector<QRect> dotsOf(QLineF line, QColor colour, int width, Qt::PenStyle style);
    static void paintDots(QPainter& painter, const std::vector<QRect>& dots, QColor colour,
                          std::optional<QRectF> within);

    QLineF line_;
    std::optional<QPointF> anchor_;
    QColor colour_ = Qt::black;
    int width_ = 1;
    Qt::PenStyle style_ = Qt::SolidLine;
    mutable std::vector<QRect> dots_;  // dotsOf the line, while dotsKnown_ (see paintPart)
    mutable bool dotsKnown_ = false;
    // A solid line's device pixels (deviceLineRuns) for a painter of the device transform runsFor_.
    mutable std::optional<std::vector<QRect>> runs_;
    mutable QTransform runsFor_;
    mutable std::vector<QRect> wanted_;  // those of a paint's part
};

}  // namespace ui
