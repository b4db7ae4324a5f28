// SPDX-License-Identifier: GPL-3.0-or-later
// A line control painted a part at a time, as a run's frames repaint a few pixels of it
// at once: each part holds exactly the pixels a paint of the whole widget leaves there,
// at one device pixel per design pixel and at higher densities, so the screen never keeps
// a pixel that the next full paint does not have.

#include "tests/support/FirstDifference.h"
#include "ui/DeviceLine.h"
#include "ui/LineControl.h"

#include <QPainter>
#include <QTest>

#include <vector>

#include <cmath>
#include <numbers>

namespace {

// What a paint of `part` (the widget's pixels) leaves on a clear image of the widget,
// clipped to the part as Qt's paint event is.
QImage painted(const ui::LineControl& line, const QRect& part, qreal ratio)
{
    QImage image((QSizeF(line.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    painter.setClipRect(part);
    line.paintPart(painter, part);
    return image;
}

// The device pixels wholly inside `part`.
QRect devicePixelsIn(const QRect& part, qreal ratio, QSize device)
{
    const int left = static_cast<int>(std::ceil(part.left() * ratio - 1e-9));
    const int top = static_cast<int>(std::ceil(part.top() * ratio - 1e-9));
    const int right = static_cast<int>(std::floor((part.right() + 1) * ratio + 1e-9));
    const int bottom = static_cast<int>(std::floor((part.bottom() + 1) * ratio + 1e-9));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)) & QRect(QPoint(), device);
}

}  // namespace

class TestLineControl : public QObject {
    Q_OBJECT

private slots:
    void aPartPaintsWhatTheWholeLinePaints_data();
    void aPartPaintsWhatTheWholeLinePaints();
    void runsFilledStraightIntoTheImageAreQtsFill_data();
    void runsFilledStraightIntoTheImageAreQtsFill();
    void dotsFilledStraightIntoTheImageAreQtsFill();
};

void TestLineControl::aPartPaintsWhatTheWholeLinePaints_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<Qt::PenStyle>("style");
    QTest::addColumn<qreal>("ratio");
    // The scene's pens: arrows 1 and 2 wide, the axes' dots.
    QTest::newRow("1 wide, 1x") << 1 << Qt::SolidLine << 1.0;
    QTest::newRow("2 wide, 1x") << 2 << Qt::SolidLine << 1.0;
    QTest::newRow("dotted, 1x") << 1 << Qt::DotLine << 1.0;
    QTest::newRow("1 wide, 1.5") << 1 << Qt::SolidLine << 1.5;
    QTest::newRow("2 wide, 2.25") << 2 << Qt::SolidLine << 2.25;
    QTest::newRow("dotted, 2.25") << 1 << Qt::DotLine << 2.25;
}

void TestLineControl::aPartPaintsWhatTheWholeLinePaints()
{
    QFETCH(int, width);
    QFETCH(Qt::PenStyle, style);
    QFETCH(qreal, ratio);
    QWidget parent;
    parent.resize(200, 200);
    ui::LineControl line(&parent);
    line.setPen(QColor(0, 128, 0), width, style);
    // A fan of lines from one tip, every slope a few degrees apart, as arrows and axes lie.
    const QPointF tip(100.5, 99.5);
    for (int degrees = 0; degrees < 360; degrees += 7) {
        const double a = degrees * std::numbers::pi / 180;
        line.setLine(tip + QPointF(std::cos(a), std::sin(a)) * 37.3, tip, tip);
        const QImage whole = painted(line, line.rect(), ratio);
        // Bands across and along, as small as a frame's rectangle meets them.
        for (int at = 0; at < std::max(line.width(), line.height()); at += 3) {
            for (const QRect& part : {QRect(0, at, line.width(), 4), QRect(at, 0, 4, line.height())}) {
                const QRect inside = part & line.rect();
                if (inside.isEmpty())
                    continue;
                const QString difference = testing::firstDifference(whole,
                                                                    painted(line, inside, ratio),
                                                                    devicePixelsIn(inside, ratio, whole.size()),
                                                                    QStringLiteral("in the part"));
                if (!difference.isEmpty())
                    QFAIL(qPrintable(QStringLiteral("%1 degrees, part (%2, %3 %4 x %5): %6")
                                         .arg(degrees)
                                         .arg(inside.x())
                                         .arg(inside.y())
                                         .arg(inside.width())
                                         .arg(inside.height())
                                         .arg(difference)));
            }
        }
    }
}

namespace {

// How a painter is set up before a line's runs are filled on it.
enum class PainterState { Plain, Moved, Scaled, Clipped, HalfOpaque, Multiplied };

void setUp(QPainter& painter, PainterState state)
{
    switch (state) {
    case PainterState::Plain:
        break;
    case PainterState::Moved:
        painter.translate(7, -3);
        break;
    case PainterState::Scaled:
        painter.scale(2.25, 2.25);
        break;
    case PainterState::Clipped:
        painter.setClipRect(QRect(10, 4, 9, 30));
        break;
    case PainterState::HalfOpaque:
        painter.setOpacity(0.5);
        break;
    case PainterState::Multiplied:
        painter.setCompositionMode(QPainter::CompositionMode_Multiply);
        break;
    }
}

// A ground of many colours, so that whatever a fill mixes in shows.
QImage ground(QImage::Format format)
{
    QImage image(40, 36, format);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 6, y * 7, (x * y) % 256));
    return image;
}

}  // namespace

void TestLineControl::runsFilledStraightIntoTheImageAreQtsFill_data()
{
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<PainterState>("state");
    QTest::addColumn<QColor>("colour");
    const QColor green(0, 128, 0), glass(0, 128, 0, 100);
    QTest::newRow("window's pixels") << QImage::Format_RGB32 << PainterState::Plain << green;
    QTest::newRow("a picture's pixels") << QImage::Format_ARGB32_Premultiplied << PainterState::Plain << green;
    QTest::newRow("moved painter") << QImage::Format_RGB32 << PainterState::Moved << green;
    QTest::newRow("scaled painter") << QImage::Format_RGB32 << PainterState::Scaled << green;
    QTest::newRow("clipped") << QImage::Format_RGB32 << PainterState::Clipped << green;
    QTest::newRow("half opaque painter") << QImage::Format_RGB32 << PainterState::HalfOpaque << green;
    QTest::newRow("see-through colour") << QImage::Format_ARGB32_Premultiplied << PainterState::Plain << glass;
    QTest::newRow("multiplied") << QImage::Format_RGB32 << PainterState::Multiplied << green;
    QTest::newRow("16-bit pixels") << QImage::Format_RGB16 << PainterState::Plain << green;
}

void TestLineControl::runsFilledStraightIntoTheImageAreQtsFill()
{
    QFETCH(QImage::Format, format);
    QFETCH(PainterState, state);
    QFETCH(QColor, colour);
    // Device pixels, some over the image's edges.
    const std::vector<QRect> runs = {QRect(3, 2, 5, 2), QRect(12, 5, 1, 20), QRect(-4, 30, 10, 9), QRect(35, -2, 9, 4)};
    QImage filled = ground(format);
    const QImage copy = filled;
    {
        QPainter painter(&filled);
        setUp(painter, state);
        ui::fillDeviceRects(painter, runs, colour);
        // The painter goes on on the same pixels.
        painter.resetTransform();
        painter.fillRect(QRect(20, 20, 4, 4), Qt::red);
    }
    // Qt's own fill of the same pixels, under the same state but for the transform, which
    // device pixels do not follow.
    QImage expected = copy;
    {
        QPainter painter(&expected);
        if (state != PainterState::Moved && state != PainterState::Scaled)
            setUp(painter, state);
        for (const QRect& r : runs)
            painter.fillRect(r, colour);
        painter.fillRect(QRect(20, 20, 4, 4), Qt::red);
    }
    const QString difference = testing::firstDifference(expected, filled, expected.rect(), QStringLiteral("filled"));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    QCOMPARE(copy, ground(format));
}

void TestLineControl::dotsFilledStraightIntoTheImageAreQtsFill()
{
    // A direct frame paints the axes' dots on a painter without a clip, moved by whole
    // pixels: they are the dots a clipped paint of the widget leaves.
    QWidget parent;
    parent.resize(200, 200);
    ui::LineControl line(&parent);
    line.setPen(Qt::black, 1, Qt::DotLine);
    line.setLine(QPointF(10, 20), QPointF(150, 97));
    const QRect part = line.rect();
    const auto paint = [&](bool clipped) {
        QImage image(line.size() + QSize(10, 10), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.translate(5, 5);
        if (clipped)
            painter.setClipRect(part);
        line.paintPart(painter, part);
        return image;
    };
    const QImage expected = paint(true);
    const QString difference =
        testing::firstDifference(expected, paint(false), expected.rect(), QStringLiteral("filled"));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    int dots = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            dots += expected.pixel(x, y) == qRgb(0, 0, 0);
    QVERIFY(dots > 20);
}

QTEST_MAIN(TestLineControl)
#include "test_line_control.moc"
