// SPDX-License-Identifier: GPL-3.0-or-later
// A line control painted a part at a time, as a run's frames repaint a few pixels of it
// at once: each part holds exactly the pixels a paint of the whole widget leaves there,
// at one device pixel per design pixel and at higher densities, so the screen never keeps
// a pixel that the next full paint does not have.

#include "tests/support/FirstDifference.h"
#include "ui/LineControl.h"

#include <QPainter>
#include <QTest>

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

QTEST_MAIN(TestLineControl)
#include "test_line_control.moc"
