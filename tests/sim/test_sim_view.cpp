// SPDX-License-Identifier: GPL-3.0-or-later
// Geometry of the 3-D view: bounds, mapping, projection, axes, arrows, charge pictures.

#include <QtTest>

#include <cmath>

#include "sim/model/View.h"

using namespace sim::model;

// Checks the view geometry of the model as pure arithmetic: window sizes go in, and the bounds,
// points, lines and flags that come back are compared with hand-worked numbers. Each test first
// builds Bounds with SetBounds and hands them to the mapping or drawing call under test, so no
// state passes from one test to the next. Expected pixels come from an independent formula for a
// 528 x 300 area, with tolerances wide enough for the single-precision steps. Table tests carry
// points as QVariant values, which is why Point is registered as a metatype at global scope, ahead
// of its first use in a column.
Q_DECLARE_METATYPE(sim::model::Point)

namespace {

// On a 528 x 300 area the world origin is at (264, 150), one unit of x is 528 / 508
// pixels and one unit of y one pixel.
constexpr AreaSize k528{528, 300};
// The x range spans 508 units, -254 to 254, over the full 528 pixels, so x = 254 lands exactly on
// the right edge: 264 + 254 * 528 / 508 = 528.
constexpr double kScaleX = 528.0 / 508.0;
const double kCos30 = std::sqrt(3.0) / 2.0;

// Restates the projection without calling the model, so an error there cannot cancel out. Positive
// z runs down and to the left at 30 degrees, with sin 30 = 0.5: (0, 0, 100) gives (264 - 86.6,
// 200), about (177.4, 200). It holds for the 528 x 300 area alone.
Point Expected528(double x, double y, double z)
{
    return {264 + kScaleX * x - z * kCos30, 150 - y + z * 0.5};
}

// The limit itself passes, and a NaN coordinate fails because its comparison is false.
bool Near(Point a, Point b, double tol)
{
    return std::abs(a.x - b.x) <= tol && std::abs(a.y - b.y) <= tol;
}

QString Str(Point p)
{
    return QStringLiteral("(%1, %2)").arg(p.x, 0, 'g', 10).arg(p.y, 0, 'g', 10);
}

// Copies both arguments first, so each is evaluated once. QVERIFY2 returns from the enclosing
// function on failure, so the macro belongs directly in a test slot; in a helper it would leave
// only the helper. A Point written with braces needs parentheses around it, or the preprocessor
// splits it at the comma.
#define QCOMPARE_POINT_TOL(actual, expected, tol)                                                                      \
    do {                                                                                                               \
        const Point a_ = (actual), e_ = (expected);                                                                    \
        QVERIFY2(Near(a_, e_, tol), qPrintable(QStringLiteral(#actual " = %1, expected %2").arg(Str(a_), Str(e_))));   \
    } while (0)
// 1e-5 leaves room for a y rounded to float, which is off by at most about 7.6e-6 for values below
// 256.
#define QCOMPARE_POINT(actual, expected) QCOMPARE_POINT_TOL(actual, expected, 1e-5)

// Offsets are in pixels with y pointing down, so a positive dy moves the point toward the bottom
// of the area.
Point Plus(Point p, double dx, double dy)
{
    return {p.x + dx, p.y + dy};
}

// Used only to pick the call in arrows(); the tables store it as int, so the enum needs no
// metatype of its own.
enum ArrowKind { Ex, Ey, Ez, Bz, Vx, Vy, Vz };

}  // namespace

// QTest runs the private slots in the order declared here and feeds each one the rows of the slot
// with the same name plus _data. Q_OBJECT in a .cpp file needs the moc include at the end of the
// file.
class TestView : public QObject {
    Q_OBJECT

private slots:
    void bounds_data();
    void bounds();
    void toScreenOn528x300();
    void toWorldInvertsToScreen_data();
    void toWorldInvertsToScreen();
    void dropLandsUnderThePointer_data();
    void dropLandsUnderThePointer();
    void projectionAngleUsesSinglePrecisionPi();
    void axes();
    void arrows_data();
    void arrows();
    void velocityTipInPanel_data();
    void velocityTipInPanel();
    void chargeAndShadow();
    void spriteOffsets_data();
    void spriteOffsets();
};

void TestView::bounds_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<double>("xMin");
    QTest::addColumn<double>("xMax");
    QTest::addColumn<double>("yMin");
    QTest::addColumn<double>("yMax");
    // The rows follow (w - 20) / 2 in x and h / 2 in y: (528 - 20) / 2 = 254 and 300 / 2 = 150.
    QTest::newRow("528 x 300") << 528 << 300 << -254.0 << 254.0 << -150.0 << 150.0;
    // Odd sizes: the quotient is cut toward zero, also for the negative height.
    QTest::newRow("537 x 305") << 537 << 305 << -258.0 << 258.0 << -152.0 << 152.0;
    // Both quotients are 10.5 here and must come out as 10, and as -10 on the negative side;
    // rounding down would give -11.
    QTest::newRow("41 x 21") << 41 << 21 << -10.0 << 10.0 << -10.0 << 10.0;
}

void TestView::bounds()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(double, xMin);
    QFETCH(double, xMax);
    QFETCH(double, yMin);
    QFETCH(double, yMax);
    const Bounds b = SetBounds({w, h});
    QCOMPARE(b.XMin, xMin);
    QCOMPARE(b.XMax, xMax);
    QCOMPARE(b.YMin, yMin);
    // The cast makes both sides double, as QCOMPARE wants matching types.
    QCOMPARE(double(b.YMax), yMax);
    QCOMPARE(b.W, double(w));
    QCOMPARE(b.H, double(h));
}

void TestView::toScreenOn528x300()
{
    const Bounds b = SetBounds(k528);
    QCOMPARE(ToScreen(b, 0, 0), (Point{264, 150}));
    // The ends of the world range must hit the edges of the area, and y is flipped: world y = 150
    // is pixel row 0.
    QCOMPARE(ToScreen(b, 254, 0), (Point{528, 150}));
    QCOMPARE(ToScreen(b, -254, 150), (Point{0, 0}));
    QCOMPARE(ToScreen(b, -254, -150), (Point{0, 300}));
    // y comes out in single precision.
    const double y = ToScreen(b, 0, 0.1).y;
    // QCOMPARE on doubles allows a relative difference of about 1e-12, far finer than the 6e-6
    // between float(149.9) and 149.9, so this does tell the two precisions apart.
    QCOMPARE(y, double(float(149.9)));
    QVERIFY(y != 149.9);
}

void TestView::toWorldInvertsToScreen_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::newRow("528 x 300") << 528 << 300;
    QTest::newRow("537 x 305") << 537 << 305;
    QTest::newRow("100 x 61") << 100 << 61;
}

void TestView::toWorldInvertsToScreen()
{
    QFETCH(int, w);
    QFETCH(int, h);
    const Bounds b = SetBounds({w, h});
    // The uneven steps land on fractional pixels as well, so a mapping that rounded to whole
    // pixels would fail.
    for (double x = b.XMin; x <= b.XMax; x += 13.7) {
        for (double y = b.YMin; y <= b.YMax; y += 7.3) {
            const Point s = ToScreen(b, x, y);
            const Point back = ToWorld(b, s.x, s.y);
            // y went through single precision on the way.
            QCOMPARE_POINT_TOL(back, (Point{x, y}), 1e-4);
        }
    }
    // Dividing by 2.0 keeps the half pixel of odd sizes, such as 268.5 for a width of 537; integer
    // division would miss the origin.
    QCOMPARE(ToWorld(b, w / 2.0, h / 2.0), (Point{0, 0}));
}

void TestView::dropLandsUnderThePointer_data()
{
    QTest::addColumn<int>("sx");
    QTest::addColumn<int>("sy");
    QTest::addColumn<int>("z");
    QTest::newRow("on the plane") << 100 << 80 << 0;
    QTest::newRow("centre, raised") << 264 << 150 << 120;
    QTest::newRow("corner, raised") << 20 << 290 << 200;
    QTest::newRow("lowered") << 400 << 30 << -150;
    // Half of -37 is -18.5, so the plane row falls midway between two pixels (207 + 18.5 = 225.5)
    // and uses up the whole tolerance of half a pixel.
    QTest::newRow("lowered, odd z") << 311 << 207 << -37;
}

// The charge dropped at a pixel while at height z lands where, projected at that height,
// it shows under the pointer again (to the rounding of the plane pixel).
void TestView::dropLandsUnderThePointer()
{
    QFETCH(int, sx);
    QFETCH(int, sy);
    QFETCH(int, z);
    const Bounds b = SetBounds({528, 300});
    // Worked for pixel (264, 150) at z = 120: the plane point lies at 264 + 103.92 = 367.92,
    // rounded to 368, and at 150 - 60 = 90. Projecting it back gives x = 368 - 103.92 = 264.08,
    // within half a pixel of the pointer.
    const PlaneDrop drop = dropOnPlane(b, sx, sy, z);
    QCOMPARE(drop.world, ToWorld(b, drop.planeX, drop.planeY));
    const Point shown = project(b, drop.world.x, drop.world.y, z);
    QVERIFY2(std::abs(shown.x - sx) <= 0.5 + 1e-9, qPrintable(QString::number(shown.x)));
    // The slack is larger than for x because y passes through single precision.
    QVERIFY2(std::abs(shown.y - sy) <= 0.5 + 1e-4, qPrintable(QString::number(shown.y)));
    if (z == 0) {
        QCOMPARE(drop.planeX, sx);
        QCOMPARE(drop.planeY, sy);
    } else {
        // A raised charge shows left of and below its point on the plane.
        QVERIFY((drop.planeX > sx) == (z > 0));
        QVERIFY((drop.planeY < sy) == (z > 0));
    }
}

void TestView::projectionAngleUsesSinglePrecisionPi()
{
    const double angle = ProjAngle();
    QCOMPARE(angle, SetAngle(30));
    QVERIFY(std::abs(angle - std::acos(-1.0) / 6) < 1e-6);
    // A double-precision pi would give a different angle in the last digits that the
    // projected trail shows.
    QVERIFY(std::abs(angle - std::acos(-1.0) / 6) > 1e-9);
    // The quotient is rounded to float before it is widened and multiplied, so that rounding is
    // part of the expected value.
    QCOMPARE(angle, 30.0 * double(3.14159274f / 180.0f));
}

void TestView::axes()
{
    const Axes a = DrawAxes(SetBounds(k528));
    const Point o{264, 150};
    QCOMPARE_POINT(a.LineX.from, o);
    QCOMPARE_POINT(a.LineX.to, (Point{528, 150}));
    // This half starts at the left edge and ends at the origin, while the other five lines start
    // at the origin; from and to are checked separately, so the direction counts.
    QCOMPARE_POINT(a.LineXn.from, (Point{0, 150}));
    QCOMPARE_POINT(a.LineXn.to, o);
    QCOMPARE_POINT(a.LineY.from, o);
    QCOMPARE_POINT(a.LineY.to, (Point{264, 0}));
    QCOMPARE_POINT(a.LineYn.from, o);
    QCOMPARE_POINT(a.LineYn.to, (Point{264, 300}));
    QCOMPARE_POINT(a.LineZ.from, o);
    // The z axis is drawn from z = 200 to z = -100, so the part toward the viewer's lower left is
    // twice as long: 150 + 200 * 0.5 = 250 against 150 - 100 * 0.5 = 100.
    QCOMPARE_POINT(a.LineZ.to, (Point{264 - 200 * kCos30, 250}));
    QCOMPARE_POINT(a.LineZn.from, o);
    QCOMPARE_POINT(a.LineZn.to, (Point{264 + 100 * kCos30, 100}));
    // Labels sit at fixed pixel offsets from the axis ends: x at (-12, -15), y at (5, 0) and z at
    // (10, -5).
    QCOMPARE_POINT(a.LabAxisX, (Point{516, 135}));
    QCOMPARE_POINT(a.LabAxisY, (Point{269, 0}));
    QCOMPARE_POINT(a.LabAxisZ, (Point{274 - 200 * kCos30, 245}));
}

// Field arrows are 20 units long per unit of field, so Ey = 1.5 ends at 30. The vx and vy arrows
// take a tenth of the slider value, but vz takes a fifth, so slider 100 moves z from 30 to 50.
void TestView::arrows_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("value");  // field, or velocity slider position
    QTest::addColumn<int>("x0");  // position sliders (velocity arrows)
    QTest::addColumn<int>("y0");
    QTest::addColumn<int>("z0");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<Point>("origin");  // world point of the shaft's start (x, y; z = z0)
    QTest::addColumn<Point>("tipXY");  // world point of the tip without its z
    QTest::addColumn<double>("tipZ");
    QTest::addColumn<Point>("barb1");  // barb ends relative to the tip
    QTest::addColumn<Point>("barb2From");
    QTest::addColumn<Point>("barb2");

    const Point zero{0, 0};
    QTest::newRow("Ex +1, barbs point back") << int(Ex) << 1.0 << 0 << 0 << 0 << true << zero << Point{20, 0} << 0.0
                                             << Point{-3, 2} << zero << Point{-3, -2};
    QTest::newRow("Ex -1, mirrored") << int(Ex) << -1.0 << 0 << 0 << 0 << true << zero << Point{-20, 0} << 0.0
                                     << Point{3, 2} << zero << Point{3, -2};
    // Hidden arrows still have their geometry compared. A zero field keeps the barbs of the
    // positive direction, whereas the zero vx row further down keeps those of the negative one.
    QTest::newRow("Ex 0 hidden") << int(Ex) << 0.0 << 0 << 0 << 0 << false << zero << zero << 0.0 << Point{-3, 2}
                                 << zero << Point{-3, -2};
    QTest::newRow("Ey +1.5") << int(Ey) << 1.5 << 0 << 0 << 0 << true << zero << Point{0, 30} << 0.0 << Point{2, 3}
                             << zero << Point{-2, 3};
    QTest::newRow("Ey -1") << int(Ey) << -1.0 << 0 << 0 << 0 << true << zero << Point{0, -20} << 0.0 << Point{2, -3}
                           << zero << Point{-2, -3};
    QTest::newRow("Ez +1, down left") << int(Ez) << 1.0 << 0 << 0 << 0 << true << zero << zero << 20.0 << Point{1, -3}
                                      << Point{2, 1} << Point{4, 0};
    QTest::newRow("Ez -1, up right") << int(Ez) << -1.0 << 0 << 0 << 0 << true << zero << zero << -20.0 << Point{-1, 3}
                                     << zero << Point{-4, 0};
    // At zero the barb ends match the positive arrow, but the second barb starts at the tip
    // itself, as it does for a negative field.
    QTest::newRow("Bz 0 hidden") << int(Bz) << 0.0 << 0 << 0 << 0 << false << Point{-13, 0} << Point{-13, 0} << 0.0
                                 << Point{1, -3} << zero << Point{4, 0};
    QTest::newRow("Bz +1 from 13 left of origin")
        << int(Bz) << 1.0 << 0 << 0 << 0 << true << Point{-13, 0} << Point{-13, 0} << 20.0 << Point{1, -3}
        << Point{2, 1} << Point{4, 0};
    QTest::newRow("Bz -2.5") << int(Bz) << -2.5 << 0 << 0 << 0 << true << Point{-13, 0} << Point{-13, 0} << -50.0
                             << Point{-1, 3} << zero << Point{-4, 0};
    QTest::newRow("vx slider 1000 is 100 units") << int(Vx) << 1000.0 << 0 << 0 << 0 << true << zero << Point{100, 0}
                                                 << 0.0 << Point{-3, 3} << zero << Point{-3, -3};
    QTest::newRow("vx -50 from a raised start") << int(Vx) << -50.0 << 20 << -30 << 100 << true << Point{20, -30}
                                                << Point{15, -30} << 100.0 << Point{3, 3} << zero << Point{3, -3};
    QTest::newRow("vx 0 hidden") << int(Vx) << 0.0 << 20 << 0 << 0 << false << Point{20, 0} << Point{20, 0} << 0.0
                                 << Point{3, 3} << zero << Point{3, -3};
    QTest::newRow("vy +200") << int(Vy) << 200.0 << -40 << 10 << -50 << true << Point{-40, 10} << Point{-40, 30}
                             << -50.0 << Point{3, 3} << zero << Point{-3, 3};
    QTest::newRow("vy -200") << int(Vy) << -200.0 << 0 << 0 << 0 << true << zero << Point{0, -20} << 0.0 << Point{3, -3}
                             << zero << Point{-3, -3};
    QTest::newRow("vz +100") << int(Vz) << 100.0 << 10 << 10 << 30 << true << Point{10, 10} << Point{10, 10} << 50.0
                             << Point{0, -4} << zero << Point{4, 1};
    QTest::newRow("vz -100") << int(Vz) << -100.0 << 0 << 0 << 0 << true << zero << zero << -20.0 << Point{0, 4} << zero
                             << Point{-4, -1};
}

void TestView::arrows()
{
    QFETCH(int, kind);
    QFETCH(double, value);
    QFETCH(int, x0);
    QFETCH(int, y0);
    QFETCH(int, z0);
    QFETCH(bool, shown);
    QFETCH(Point, origin);
    QFETCH(Point, tipXY);
    QFETCH(double, tipZ);
    QFETCH(Point, barb1);
    QFETCH(Point, barb2From);
    QFETCH(Point, barb2);

    const Bounds b = SetBounds(k528);
    // One double column serves both kinds of arrow: fields go in as float, velocity sliders as
    // int.
    const float f = float(value);
    Arrow a;
    switch (ArrowKind(kind)) {
    case Ex:
        a = DrawEArrow(b, 1, f, 0, 0);
        break;
    case Ey:
        a = DrawEArrow(b, 2, 0, f, 0);
        break;
    case Ez:
        a = DrawEArrow(b, 3, 0, 0, f);
        break;
    case Bz:
        a = DrawBzArrow(b, f);
        break;
    case Vx:
        // The panel flag of the result is dropped here; velocityTipInPanel() covers it.
        a = DrawVArrow(b, 1, x0, y0, z0, int(value), {}).arrow;
        break;
    case Vy:
        a = DrawVArrow(b, 2, x0, y0, z0, int(value), {}).arrow;
        break;
    case Vz:
        a = DrawVArrow(b, 3, x0, y0, z0, int(value), {}).arrow;
        break;
    }
    QCOMPARE(a.shown, shown);
    const Point tip = Expected528(tipXY.x, tipXY.y, tipZ);
    QCOMPARE_POINT(a.shaft.from, Expected528(origin.x, origin.y, z0));
    QCOMPARE_POINT(a.shaft.to, tip);
    QCOMPARE_POINT(a.barb1.from, tip);
    QCOMPARE_POINT(a.barb1.to, Plus(tip, barb1.x, barb1.y));
    QCOMPARE_POINT(a.barb2.from, Plus(tip, barb2From.x, barb2From.y));
    QCOMPARE_POINT(a.barb2.to, Plus(tip, barb2.x, barb2.y));
}

void TestView::velocityTipInPanel_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("x0");
    QTest::addColumn<int>("v");
    QTest::addColumn<double>("panelLeft");
    QTest::addColumn<double>("panelTop");
    QTest::addColumn<bool>("inPanel");
    // The vy tip of slider 100 from the origin is at (264, 140).
    QTest::newRow("vx tip right of and below the corner") << 1 << 200 << 100 << 371.0 << 11.0 << true;
    // The tip is at x = 264 + 10 * 528 / 508 = 274.4, left of 371. Being below the panel's top is
    // not enough; both conditions must hold.
    QTest::newRow("vx tip left of the panel") << 1 << 0 << 100 << 371.0 << 11.0 << false;
    QTest::newRow("vy tip below the top") << 2 << 0 << 100 << 263.5 << 139.5 << true;
    // A tip exactly on an edge counts as outside, so both comparisons are strict.
    QTest::newRow("vy tip on the top edge") << 2 << 0 << 100 << 263.5 << 140.0 << false;
    QTest::newRow("vy tip on the left edge") << 2 << 0 << 100 << 264.0 << 139.5 << false;
    // The point itself, about (471.9, 150), lies right of and below the corner (0, 0), so only the
    // zero velocity can make the result false.
    QTest::newRow("hidden arrow never warns") << 1 << 200 << 0 << 0.0 << 0.0 << false;
    QTest::newRow("vz never warns") << 3 << 200 << 100 << 0.0 << 0.0 << false;
}

void TestView::velocityTipInPanel()
{
    QFETCH(int, k);
    QFETCH(int, x0);
    QFETCH(int, v);
    QFETCH(double, panelLeft);
    QFETCH(double, panelTop);
    QFETCH(bool, inPanel);
    const VArrow r = DrawVArrow(SetBounds(k528), k, x0, 0, 0, v, {panelLeft, panelTop});
    QCOMPARE(r.tipInPanel, inPanel);
}

void TestView::chargeAndShadow()
{
    const Bounds b = SetBounds(k528);
    const ChargePlacement flat = placeCharge(b, 0, 0, 0);
    // The default offsets are those of a 9 x 9 picture: 264 + 5.5 and 150 + 4. At height 0 charge
    // and shadow coincide.
    QCOMPARE(flat.shadow, (Point{269.5, 154}));
    QCOMPARE(flat.charge, flat.shadow);

    const ChargePlacement raised = placeCharge(b, 10, -20, 100);
    // The shadow stays on the plane z = 0 whatever the height; only the charge moves along the
    // projected z axis, by (-86.6, 50) for z = 100.
    QCOMPARE_POINT(raised.shadow, Plus(Expected528(10, -20, 0), 5.5, 4));
    QCOMPARE_POINT(raised.charge, Plus(raised.shadow, -100 * kCos30, 50));

    // Before the offsets are known the pictures sit on the point itself.
    QCOMPARE(placeCharge(b, 0, 0, 0, {0, 0}).shadow, (Point{264, 150}));
    // Zero belongs with index 1, and the change to index 0 has happened by -1.
    QCOMPARE(shadowIndexFor(0), 1);
    QCOMPARE(shadowIndexFor(-1), 0);
}

void TestView::spriteOffsets_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<double>("offX");
    QTest::addColumn<double>("offY");
    // Half the height rounds to even: 4.5 -> 4, 5.5 -> 6.
    QTest::newRow("9 x 9") << 9 << 5.5 << 4.0;
    QTest::newRow("11 x 11") << 11 << 6.5 << 6.0;
    // The x offset is half the width plus 1 without rounding, 8 / 2 + 1 = 5, while y is half the
    // height alone.
    QTest::newRow("8 x 8") << 8 << 5.0 << 4.0;
}

void TestView::spriteOffsets()
{
    QFETCH(int, size);
    QFETCH(double, offX);
    QFETCH(double, offY);
    const SpriteOffsets o = spriteOffsetsFor(size, size);
    QCOMPARE(o.x, offX);
    QCOMPARE(o.y, offY);
    // Ties the constants to the function, so changing one without the other fails here.
    if (size == 9) {
        QCOMPARE(o.x, SpriteOffX);
        QCOMPARE(o.y, SpriteOffY);
    }
}

// No application object is created, which suffices because these tests use neither an event loop
// nor widgets.
QTEST_APPLESS_MAIN(TestView)
#include "test_sim_view.moc"
