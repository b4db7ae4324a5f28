#include "lessons/TrajectoryPicture.h"

#include "lessons/ChargeSymbol.h"
#include "sim/model/Run.h"
#include "sim/model/View.h"

#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>

// Until the simulation's own path painter can draw into a picture, this file runs the
// model pass by pass and plots what that painter draws: one black dot per pass, or in
// the shading style the hatch line of every other pass and a small disc brightening
// from dark towards yellow.

namespace lessons {

namespace {

using namespace sim::model;

struct Setup {
    Sliders sliders;
    PathStyle style;
    int passes;
    QSize size;
    QPoint origin;  // where the world origin lies in the picture
};

Setup setupFor(Trajectory which)
{
    switch (which) {
    case Trajectory::Cyclotron:  // radius v / omega = 5 / 0.16, centred on the origin
        return {{.bz = 150, .y = 31, .vx = 500}, PathStyle::Dotted, 196, {148, 112}, {73, 60}};
    case Trajectory::Parabola:
        return {{.ex = 200, .vy = 300}, PathStyle::Shading, 166, {207, 143}, {58, 111}};
    case Trajectory::Helix:  // three turns drifting along z
        return {{.bz = 100, .y = 45, .vx = 480, .vz = 50}, PathStyle::Dotted, 883, {640, 436}, {150, 70}};
    case Trajectory::Cycloid:
        return {{.bz = 150, .ey = 240}, PathStyle::Dotted, 400, {227, 138}, {111, 87}};
    }
    return {};
}

class Plot {
public:
    Plot(QImage& image, const Bounds& bounds, QPoint origin) : painter_(&image)
    {
        const Point o = ToScreen(bounds, 0, 0);
        shift_ = QPointF(origin.x() - o.x, origin.y() - o.y);
        painter_.setRenderHint(QPainter::Antialiasing, false);
    }
    QPointF at(Point p) const { return QPointF(p.x, p.y) + shift_; }
    QPointF at(double x, double y) const { return QPointF(x, y) + shift_; }
    void line(const Segment& s, const QPen& pen)
    {
        painter_.setPen(pen);
        painter_.drawLine(at(s.from), at(s.to));
    }
    void arrow(const Arrow& a, const QPen& pen)
    {
        if (!a.shown)
            return;
        for (const Segment& s : {a.shaft, a.barb1, a.barb2})
            line(s, pen);
    }
    void dot(double x, double y, QColor colour)
    {
        const QPointF p = at(x, y);
        painter_.fillRect(QRect(static_cast<int>(p.x()), static_cast<int>(p.y()), 1, 1), colour);
    }
    void disc(double left, double top, QColor colour)
    {
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(colour);
        const QPointF p = at(left, top);
        painter_.drawEllipse(QRectF(std::round(p.x()), std::round(p.y()), 3, 3));
    }
    void picture(double left, double top, const QPixmap& pixmap)
    {
        painter_.drawPixmap(at(left, top).toPoint(), pixmap);
    }

private:
    QPainter painter_;
    QPointF shift_;
};

void drawScene(Plot& plot, const Bounds& bounds, const Sliders& s)
{
    const Axes axes = DrawAxes(bounds);
    const QPen solid(Qt::red, 1);
    const QPen dotted(Qt::red, 1, Qt::DotLine);
    for (const Segment* positive : {&axes.LineX, &axes.LineY, &axes.LineZ})
        plot.line(*positive, solid);
    for (const Segment* negative : {&axes.LineXn, &axes.LineYn, &axes.LineZn})
        plot.line(*negative, dotted);

    const float ex = FieldFromSlider(s.ex), ey = FieldFromSlider(s.ey), ez = FieldFromSlider(s.ez);
    const QPen field(QColor(0, 0, 255), 2);
    for (int k = 1; k <= 3; ++k)
        plot.arrow(DrawEArrow(bounds, k, ex, ey, ez), field);
    plot.arrow(DrawBzArrow(bounds, FieldFromSlider(s.bz)), QPen(QColor(0, 128, 0), 2));
    const int velocity[] = {s.vx, s.vy, s.vz};
    for (int k = 1; k <= 3; ++k)
        plot.arrow(DrawVArrow(bounds, k, s.x, s.y, s.z, velocity[k - 1], {1e9, 1e9}).arrow, QPen(Qt::black, 1));
}

// The shading of a first run (no earlier run has moved the particle): a hatch line on
// every other pass, chosen by the fields, then the disc.
void shade(Plot& plot, const RunState& r, double ax, double ay, bool oddPass, int& red, int& green)
{
    if (oddPass) {
        const bool horizontal = r.FieldBz != 0 ? r.FieldEy == 0 : r.FieldEy != 0 && r.FieldEx == 0;
        const bool vertical = r.FieldBz != 0 ? r.FieldEy != 0 && r.FieldEx == 0 : r.FieldEy == 0;
        const QPen hatch(QColor(100, 240, 0), 1);
        if (horizontal)
            plot.line({{ax, r.ScreenY}, {r.ScreenX, r.ScreenY}}, hatch);
        else if (vertical)
            plot.line({{r.ScreenX, ay}, {r.ScreenX, r.ScreenY}}, hatch);
        if (horizontal || vertical)
            plot.dot(horizontal ? ax : r.ScreenX, horizontal ? r.ScreenY : ay, Qt::black);
    }
    // The disc is drawn on the window, whose drawing area starts at (8, 8).
    const double left = std::round(r.ScreenX + SpriteOffX + 3.55) - DrawAreaLeft;
    const double top = std::round(r.ScreenY + SpriteOffY + 3.25) - DrawAreaTop;
    plot.disc(left, top, QColor(std::min(red, 255), std::min(green, 255), 0));
    if (r.ScreenX >= 0 && green <= 255) {
        red += 3;
        green += 3;
    } else {
        red = green = 11;
    }
}

}  // namespace

QImage trajectoryPicture(Trajectory which)
{
    const Setup setup = setupFor(which);
    QImage image(setup.size, QImage::Format_RGB32);
    image.fill(Qt::white);

    Sliders sliders = setup.sliders;
    const AreaSize area;
    const Bounds bounds = SetBounds(area);
    Plot plot(image, bounds, setup.origin);
    drawScene(plot, bounds, sliders);

    RunState r;
    r.StartX = sliders.x;
    r.StartY = static_cast<float>(sliders.y);
    StartRun(r, sliders, 0, setup.style, area);
    const Point start = ToScreen(bounds, r.StartX, r.StartY);
    int red = 11, green = 11;
    for (int pass = 0; pass < setup.passes; ++pass) {
        const bool odd = r.StepCount % 2 != 0;
        const StopReason stop = Pass(r, bounds, setup.style);
        if (setup.style == PathStyle::Shading)
            shade(plot, r, start.x, start.y, odd, red, green);
        else
            plot.dot(r.ScreenX, r.ScreenY, Qt::black);
        if (stop != StopReason::None)
            break;
    }
    if (setup.style == PathStyle::Dotted)
        plot.picture(std::round(r.ScreenX + SpriteOffX) - DrawAreaLeft, std::round(r.ScreenY + SpriteOffY) - DrawAreaTop,
                     positiveChargePicture());
    return image;
}

}  // namespace lessons
