#include "evaluation/PathPicture.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace evaluation {

namespace {

std::vector<QPointF> runPath(const PathSetup& setup, QPointF& start)
{
    sim::model::Simulation demo;
    demo.setChargeIndex(setup.chargeIndex);
    demo.setSliders(setup.sliders);
    demo.start();
    const auto& b = demo.bounds();
    const sim::model::RunState& s = demo.state();
    const sim::model::Point origin = sim::model::Project(b, s.PosX, s.PosY, s.PosZ);
    start = QPointF(origin.x, origin.y);
    std::vector<QPointF> points {start};
    for (int pass = 0; pass < setup.passes && demo.running(); ++pass) {
        demo.step();
        points.emplace_back(s.ScreenX, s.ScreenY);
    }
    return points;
}

}  // namespace

PathPicture renderPathPicture(const PathSetup& setup, QSize size, QColor colour)
{
    PathPicture picture;
    QPointF start;
    const std::vector<QPointF> path = runPath(setup, start);

    // (QRectF::united skips empty rectangles, so the extent is kept by hand.)
    double left = start.x(), right = start.x(), top = start.y(), bottom = start.y();
    for (const QPointF& p : path) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    const QRectF extent(QPointF(left, top), QPointF(right, bottom));
    // Room for the axes through the start point and their letters.
    const double margin = setup.margin;
    const double sx = (size.width() - 2 * margin) / std::max(extent.width(), 1.0);
    const double sy = (size.height() - 2 * margin) / std::max(extent.height(), 1.0);
    const double scale = std::min(sx, sy);
    const QPointF offset(margin + ((size.width() - 2 * margin) - extent.width() * scale) / 2 - extent.left() * scale,
        margin + ((size.height() - 2 * margin) - extent.height() * scale) / 2 - extent.top() * scale);
    const auto place = [&](QPointF p) { return p * scale + offset; };

    picture.start = place(start);
    for (const QPointF& p : path)
        picture.points.push_back(place(p));

    picture.image = QImage(size, QImage::Format_RGB32);
    picture.image.fill(Qt::white);
    QPainter painter(&picture.image);
    painter.setRenderHint(QPainter::Antialiasing);

    // Axes through the start point: x to the right, y up, z down to the left at 30 degrees.
    const QPointF o = picture.start;
    const double reach = std::min(size.width(), size.height()) * 0.3;
    const QPointF axisEnds[] = {o + QPointF(reach, 0), o + QPointF(0, -reach),
        o + QPointF(-reach * std::cos(M_PI / 6), reach * std::sin(M_PI / 6))};
    const char* axisNames[] = {"x", "y", "z"};
    painter.setPen(QPen(QColor(128, 128, 128), 1));
    QFont letters(QStringLiteral("MS Sans Serif"));
    letters.setPixelSize(9);
    painter.setFont(letters);
    for (int i = 0; setup.axes && i < 3; ++i) {
        painter.drawLine(o, axisEnds[i]);
        const QPointF label = axisEnds[i] + QPointF(i == 2 ? -7 : 1, i == 1 ? -1 : 8);
        painter.drawText(label, QLatin1String(axisNames[i]));
    }

    painter.setPen(QPen(colour, 1.4));
    for (std::size_t i = 1; i < picture.points.size(); ++i)
        painter.drawLine(picture.points[i - 1], picture.points[i]);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 0, 0));
    painter.drawEllipse(o, 2.5, 2.5);
    return picture;
}

}  // namespace evaluation
