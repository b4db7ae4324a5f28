// SPDX-License-Identifier: GPL-3.0-or-later
// What a run leaves on the drawing surface: the dotted trail under the moving sprite,
// the shading discs with their colour run, the hatches, and the trajectory pictures.

#include <QPainter>
#include <QtTest>

#include "sim/draw/PathPainter.h"
#include "sim/draw/PathPicture.h"
#include "sim/draw/SceneLines.h"
#include "sim/model/Simulation.h"

#include <cmath>

using namespace sim;
using model::PathStyle;
using model::Simulation;
using model::Sliders;

Q_DECLARE_METATYPE(sim::model::Sliders)

namespace {

constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr model::AreaSize kArea{537, 297};

QPoint areaPixel(double x, double y)
{
    return QPoint(int(std::lround(x)), int(std::lround(y))) + QPoint(8, 8);
}

// The window of the simulation: white, the size of the design client area.
ui::Surface windowSurface()
{
    return ui::Surface(552, 372, kWhite);
}

Sliders circle()
{
    Sliders s;
    s.bz = 100;
    s.vx = 100;
    return s;
}

struct Run {
    Simulation sim{kArea};
    ui::Surface surface = windowSurface();
    PathPainter painter;

    Run(const Sliders& s, PathStyle style, qreal density = 1) : painter({8, 8}, density)
    {
        if (density != 1)
            surface = ui::Surface(int(std::lround(552 * density)), int(std::lround(372 * density)), kWhite);
        sim.setSliders(s);
        sim.setPathMode(style);
    }
    void start()
    {
        sim.start();
        painter.startRun(surface, sim);
    }
    // One pass as the run loop makes it; returns the counter the pass was drawn with.
    std::int64_t pass()
    {
        sim.advance();
        const std::int64_t before = sim.state().StepCount;
        painter.paintPass(sim, false);
        sim.finishPass();
        return before;
    }
};

bool nearBlue(const QImage& img, int x, int y)
{
    for (int dy = -4; dy <= 4; ++dy)
        for (int dx = -4; dx <= 4; ++dx)
            if (img.valid(x + dx, y + dy) && (img.pixel(x + dx, y + dy) & 0xFFFFFF) == 0x0000FF)
                return true;
    return false;
}

QRect spriteRect(const PathPainter& p)
{
    return {p.sprite().x(), p.sprite().y(), p.sprite().width(), p.sprite().height()};
}

}  // namespace

class TestPathPainter : public QObject {
    Q_OBJECT

private slots:
    void dottedTrailIntactAfterSpritePasses_data();
    void dottedTrailIntactAfterSpritePasses();
    void chargePicturesAtADensity_data();
    void chargePicturesAtADensity();
    void spriteAtRestLeavesOneImage();
    void minimizedPassDrawsNothing();
    void shadingHatchesOnOddPasses_data();
    void shadingHatchesOnOddPasses();
    void shadingDiscColourRun();
    void shadingColoursRestartWithEachPreparation();
    void shadingAfterRunInAllDirectionsDrawsTheSprite();
    void spokesAfterRunThatLeftItsHeight();
    void pictureOfACircle();
    void dottedAxisKeepsItsDotsOnAScaledScreen();
    void pictureOfAParabolaInShading();
    void pictureAroundAnOriginIsThatPartOfTheArea_data();
    void pictureAroundAnOriginIsThatPartOfTheArea();
};

void TestPathPainter::dottedTrailIntactAfterSpritePasses_data()
{
    QTest::addColumn<qreal>("density");
    QTest::addColumn<int>("dotSize");
    QTest::newRow("design pixels") << 1.0 << 1;
    // A 1920 x 1080 screen: 2 x 2 device pixels centred on the model's exact point, not
    // design pixels blown up to 2 or 3 device pixels each.
    QTest::newRow("2.25 device pixels per design pixel") << 2.25 << 2;
}

void TestPathPainter::dottedTrailIntactAfterSpritePasses()
{
    QFETCH(qreal, density);
    QFETCH(int, dotSize);
    Run r(circle(), PathStyle::Dotted, density);
    r.start();
    QSet<QPair<int, int>> dots;
    for (int i = 0; i < 300; ++i) {  // one revolution and a bit
        r.pass();
        const double x = r.sim.state().ScreenX, y = r.sim.state().ScreenY;
        QPoint d = areaPixel(x, y);
        if (density != 1) {
            const auto corner = [&](double v) { return int(std::lround((8 + v + 0.5) * density - dotSize / 2.0)); };
            d = QPoint(corner(x), corner(y));
        }
        for (int dy = 0; dy < dotSize; ++dy)
            for (int dx = 0; dx < dotSize; ++dx)
                dots.insert({d.x() + dx, d.y() + dy});
    }
    // Outside the sprite's last place exactly the dots are left: black, nothing else.
    const QRect sprite = spriteRect(r.painter);
    int black = 0;
    for (int y = 0; y < r.surface.height(); ++y)
        for (int x = 0; x < r.surface.width(); ++x) {
            if (sprite.contains(x, y))
                continue;
            const QRgb c = r.surface.pixel(x, y) & 0xFFFFFF;
            const bool dot = dots.contains({x, y});
            QVERIFY2(c == (dot ? 0u : (kWhite & 0xFFFFFF)),
                     qPrintable(QStringLiteral("pixel %1,%2 = %3").arg(x).arg(y).arg(c, 6, 16)));
            black += dot;
        }
    QVERIFY2(black > 40 * dotSize * dotSize, qPrintable(QString::number(black)));  // the whole circle
    // The sprite itself shows blue where its disc is, the top of its middle.
    const QPoint disc = density == 1 ? QPoint(3, 0) : QPoint(sprite.width() / 2, 1);
    QCOMPARE(r.surface.pixel(sprite.x() + disc.x(), sprite.y() + disc.y()) & 0xFFFFFF, 0x0000FFu);
}

void TestPathPainter::spriteAtRestLeavesOneImage()
{
    Run r(Sliders{}, PathStyle::Dotted);
    r.start();
    r.pass();
    const QImage once = r.surface.image().copy();
    for (int i = 0; i < 5; ++i)
        r.pass();
    QCOMPARE(r.surface.image(), once);
    // The dot stays hidden under the sprite: its pixel is the sprite's.
    const QPoint d = areaPixel(r.sim.state().ScreenX, r.sim.state().ScreenY);
    QVERIFY(spriteRect(r.painter).contains(d));
}

void TestPathPainter::minimizedPassDrawsNothing()
{
    Run r(circle(), PathStyle::Dotted);
    r.start();
    r.pass();
    const QImage before = r.surface.image().copy();
    for (int i = 0; i < 10; ++i) {
        r.sim.advance();
        QVERIFY(r.painter.paintPass(r.sim, true).isEmpty());
        r.sim.finishPass();
    }
    QCOMPARE(r.surface.image(), before);
}

void TestPathPainter::shadingHatchesOnOddPasses_data()
{
    QTest::addColumn<Sliders>("sliders");
    QTest::addColumn<bool>("horizontal");
    Sliders b = circle();
    QTest::newRow("B only: horizontal") << b << true;
    Sliders e;
    e.ey = 100;
    e.vx = 300;
    QTest::newRow("E only, Ey: horizontal") << e << true;
    Sliders ex;
    ex.ex = 100;
    ex.vy = 300;
    QTest::newRow("E only, Ex: vertical") << ex << false;
}

void TestPathPainter::shadingHatchesOnOddPasses()
{
    QFETCH(Sliders, sliders);
    QFETCH(bool, horizontal);
    Run r(sliders, PathStyle::Shading);
    r.start();
    const model::Point start = model::ToScreen(r.sim.bounds(), 0, 0);
    int hatches = 0;
    for (int i = 0; i < 40; ++i) {
        const QImage before = r.surface.image().copy();
        const std::int64_t count = r.pass();
        const model::RunState& s = r.sim.state();
        // A pixel halfway between the start line and the particle.
        const double mx = horizontal ? (start.x + s.ScreenX) / 2 : s.ScreenX;
        const double my = horizontal ? s.ScreenY : (start.y + s.ScreenY) / 2;
        const double length = horizontal ? std::abs(s.ScreenX - start.x) : std::abs(s.ScreenY - start.y);
        if (length < 6)
            continue;
        const QPoint m = areaPixel(mx, my);
        const QRgb now = r.surface.pixel(m.x(), m.y()) & 0xFFFFFF;
        if (count % 2 != 0) {
            QCOMPARE(now, PathPainter::HatchColour & 0xFFFFFF);
            ++hatches;
        } else {
            QCOMPARE(now, before.pixel(m) & 0xFFFFFF);
        }
    }
    QVERIFY(hatches >= 5);
}

void TestPathPainter::shadingDiscColourRun()
{
    Run r(circle(), PathStyle::Shading);
    r.start();
    QList<QRgb> seen;
    for (int i = 0; i < 85; ++i) {
        r.pass();
        const model::RunState& s = r.sim.state();
        const int x1 = int(std::lround(s.ScreenX + 5.5 + 3.55));
        const int y1 = int(std::lround(s.ScreenY + 4 + 3.25));
        seen << (r.surface.pixel(x1, y1) & 0xFFFFFF);
    }
    QList<QRgb> expected;
    for (int c = 11; c <= 254; c += 3)
        expected << qRgb(c, c, 0);
    expected << qRgb(255, 255, 0) << qRgb(11, 11, 0) << qRgb(14, 14, 0);
    for (QRgb& c : expected)
        c &= 0xFFFFFF;
    QCOMPARE(seen, expected);
}

void TestPathPainter::shadingColoursRestartWithEachPreparation()
{
    Sliders s = circle();
    Run r(s, PathStyle::Shading);
    r.start();
    for (int i = 0; i < 10; ++i)
        r.pass();
    QCOMPARE(r.painter.shadeColour(), qRgb(41, 41, 0));
    r.sim.stop();
    // The circle ended where it started in z: a new preparation, colours from dark again.
    r.start();
    QCOMPARE(r.painter.shadeColour(), qRgb(11, 11, 0));
}

void TestPathPainter::shadingAfterRunInAllDirectionsDrawsTheSprite()
{
    Sliders s;
    s.vx = 300;
    s.vy = 300;
    s.vz = 100;
    Run r(s, PathStyle::Shading);
    r.start();
    for (int i = 0; i < 10; ++i)
        r.pass();
    r.sim.stop();  // moved in x, y and z (upwards): the next start prepares a new run
    r.surface.fill(kWhite);
    r.start();
    for (int i = 0; i < 10; ++i)
        r.pass();
    // Dots and the sprite, no discs: every non-white pixel is black, or blue in the sprite.
    const QRect sprite = spriteRect(r.painter);
    for (int y = 0; y < r.surface.height(); ++y)
        for (int x = 0; x < r.surface.width(); ++x) {
            const QRgb c = r.surface.pixel(x, y) & 0xFFFFFF;
            if (!sprite.contains(x, y))
                QVERIFY2(c == 0 || c == 0xFFFFFF, qPrintable(QString::number(c, 16)));
        }
    QCOMPARE(r.surface.pixel(sprite.x() + 3, sprite.y()) & 0xFFFFFF, 0x0000FFu);
}

void TestPathPainter::spokesAfterRunThatLeftItsHeight()
{
    Sliders s = circle();
    s.vz = 100;
    Run r(s, PathStyle::Shading);
    r.start();
    for (int i = 0; i < 5; ++i)
        r.pass();
    r.sim.stop();  // ended above its start height: the helix is drawn with spokes next
    QVERIFY(r.sim.state().LastOffZ > 0);
    r.start();
    int spokes = 0;
    for (int i = 0; i < 150; ++i) {
        r.pass();
        // A spoke runs from the centre of gyration (9.375 below the start) to the
        // particle on every pass: its midpoint takes the spoke colour.
        const model::RunState& st = r.sim.state();
        const model::Point c0 = model::ToScreen(r.sim.bounds(), 0, 0);
        const double cx = c0.x - st.ZShiftX, cy = c0.y + 9.375 + st.ZShiftY;
        if (std::hypot(st.ScreenX - cx, st.ScreenY - cy) < 6)
            continue;
        const QPoint m = areaPixel((cx + st.ScreenX) / 2, (cy + st.ScreenY) / 2);
        // Within a pixel of the ideal midpoint: the line steps by whole pixels.
        bool onSpoke = false;
        for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
            onSpoke |=
                (r.surface.pixel(m.x() + d.x(), m.y() + d.y()) & 0xFFFFFF) == (PathPainter::SpokeColour & 0xFFFFFF);
        QVERIFY2(onSpoke, qPrintable(QStringLiteral("pass %1").arg(i)));
        ++spokes;
    }
    QVERIFY(spokes > 100);
}

void TestPathPainter::pictureOfACircle()
{
    const QSize size(240, 160);
    const QImage img = renderPath(circle(), PathStyle::Dotted, size, {.maxPasses = 300});
    QCOMPARE(img.size(), size);
    // The centre of gyration is 9.375 world units below the start (the origin).
    const model::Bounds b = model::SetBounds({240, 160});
    const model::Point c = model::ToScreen(b, 0, -9.375);
    const double radius = 9.375 * b.W / (b.XMax - b.XMin);
    int dots = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            if ((img.pixel(x, y) & 0xFFFFFF) != 0 || nearBlue(img, x, y))
                continue;  // the sprite's own black sign is not a dot
            ++dots;
            const double d = std::hypot(x - c.x, y - c.y);
            QVERIFY2(std::abs(d - radius) < 1.5, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
    QVERIFY2(dots > 40, qPrintable(QString::number(dots)));
    // The axes on top: red at the far right end of the x axis.
    QCOMPARE(img.pixel(230, 80) & 0xFFFFFF, 0xFF0000u);
}

// At 2.25 device pixels per design pixel the dotted axis has the dots it has at one pixel
// per design pixel, each a solid square about a design pixel large, not the ragged shapes
// of a pen 2.25 pixels wide.
void TestPathPainter::dottedAxisKeepsItsDotsOnAScaledScreen()
{
    const SceneLine axis = axisLines(model::SetBounds(kArea))[3];  // LineXn, to the left of the origin
    QCOMPARE(axis.style, Qt::DotLine);
    QCOMPARE(axis.line.y1(), axis.line.y2());
    const auto drawn = [&](qreal density) {
        QImage image(QSize(537, 297) * density, QImage::Format_RGB32);
        image.fill(Qt::white);
        image.setDevicePixelRatio(density);
        QPainter p(&image);
        paintSceneLine(p, axis);
        return image;
    };
    // The dots along a row: (first column, length) of each run of the axis colour.
    const auto runs = [](const QImage& image, int y) {
        QList<QPair<int, int>> found;
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)
                && (found.isEmpty() || found.last().first + found.last().second != x))
                found.append({x, 1});
            else if (image.pixel(x, y) != qRgb(255, 255, 255))
                ++found.last().second;
        return found;
    };
    const QImage one = drawn(1), scaled = drawn(2.25);
    const int y = int(std::lround(axis.line.y1()));
    const auto dots = runs(one, y);
    QVERIFY(dots.size() > 20);
    const int top = int(std::lround(y * 2.25)), bottom = int(std::lround((y + 1) * 2.25));
    for (int row = top; row < bottom; ++row) {
        const auto squares = runs(scaled, row);
        QCOMPARE(squares.size(), dots.size());
        for (const auto& [x, length] : squares)
            QVERIFY2(length == 2 || length == 3,
                     qPrintable(QStringLiteral("row %1, column %2: %3").arg(row).arg(x).arg(length)));
    }
    QCOMPARE(runs(scaled, top - 1).size(), 0);
    QCOMPARE(runs(scaled, bottom).size(), 0);
}

void TestPathPainter::pictureOfAParabolaInShading()
{
    Sliders s;
    s.ey = -100;
    s.vx = 300;
    s.x = -100;
    const QImage img = renderPath(s, PathStyle::Shading, {300, 200}, {.axes = false});
    int hatch = 0, discs = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y) & 0xFFFFFF;
            hatch += c == (PathPainter::HatchColour & 0xFFFFFF);
            discs += qRed(c) == qGreen(c) && qBlue(c) == 0 && c != 0;
        }
    QVERIFY(hatch > 200);
    QVERIFY(discs > 20);
}

void TestPathPainter::pictureAroundAnOriginIsThatPartOfTheArea_data()
{
    QTest::addColumn<Sliders>("sliders");
    QTest::addColumn<int>("style");
    QTest::addColumn<QPoint>("origin");
    Sliders helix = circle();
    helix.vx = 300;
    helix.vz = 80;
    helix.y = 20;
    Sliders parabola;
    parabola.ex = 150;
    parabola.vy = 200;
    parabola.x = -60;
    QTest::newRow("helix, dotted") << helix << int(PathStyle::Dotted) << QPoint(150, 60);
    QTest::newRow("parabola, shading") << parabola << int(PathStyle::Shading) << QPoint(100, 120);
}

void TestPathPainter::pictureAroundAnOriginIsThatPartOfTheArea()
{
    // A small picture around a chosen origin shows exactly what the whole drawing area
    // shows there, path, axes, arrows and charge alike; and it says where the charge starts.
    QFETCH(Sliders, sliders);
    QFETCH(int, style);
    QFETCH(QPoint, origin);
    const PathStyle pathStyle = static_cast<PathStyle>(style);
    const QSize area(kArea.width, kArea.height);
    PathPictureOptions options{
        .maxPasses = 400, .fieldArrows = true, .velocityArrows = true, .charge = true, .area = kArea};
    const PathPicture whole = paintPath(sliders, pathStyle, area, options);
    options.origin = origin;
    const QSize size(200, 170);
    const PathPicture part = paintPath(sliders, pathStyle, size, options);
    const QPoint shift = whole.origin - origin;
    QCOMPARE(part.origin, origin);
    QCOMPARE(part.start, whole.start - shift);
    QCOMPARE(part.image, whole.image.copy(QRect(shift, size)));
    // The charge's 8 x 8 disc lies on the start point.
    QRect disc;
    for (int dy = -6; dy <= 6; ++dy)
        for (int dx = -6; dx <= 6; ++dx)
            if ((part.image.pixel(part.start + QPoint(dx, dy)) & 0xFFFFFF) == 0x0000FF)
                disc |= QRect(part.start + QPoint(dx, dy), QSize(1, 1));
    QCOMPARE(disc.size(), QSize(8, 8));
    QVERIFY(disc.contains(part.start));
}

// The charge's pictures on a denser screen are drawn there: a round disc with its sign,
// mirrored left to right and top to bottom, the size of the picture control; at one
// device pixel per design pixel they are the design's pixels.
void TestPathPainter::chargePicturesAtADensity_data()
{
    QTest::addColumn<qreal>("density");
    QTest::addColumn<int>("picture");  // 0..3: charge, shadow, sprite, mask
    QTest::addColumn<int>("k");
    for (qreal density : {1.0, 1.5, 2.0, 2.25, 3.0})
        for (int picture = 0; picture < 4; ++picture)
            for (int k = 0; k < 2; ++k)
                QTest::addRow("%g, picture %d, %s", density, picture, k == 0 ? "positive" : "negative")
                    << density << picture << k;
}

void TestPathPainter::chargePicturesAtADensity()
{
    QFETCH(qreal, density);
    QFETCH(int, picture);
    QFETCH(int, k);
    const ChargePictures& pics = ChargePictures::get();
    const ui::Surface* const all[] = {pics.charge, pics.shadow, pics.sprite, pics.mask};
    const ui::Surface& design = all[picture][k];
    const QImage drawn = ChargePictures::shownAt(design, density).image();
    const int n = int(std::lround(ChargePictures::ShownSize * density));
    QCOMPARE(drawn.size(), QSize(n, n));
    if (density == 1) {
        QCOMPARE(drawn, design.image().copy(0, 0, ChargePictures::ShownSize, ChargePictures::ShownSize));
        return;
    }
    const int glyph = int(std::lround(8 * density));
    const QRgb ground = design.pixel(0, 0), disc = design.pixel(3, 0), sign = design.pixel(3, 3);
    int signPixels = 0;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const QRgb c = drawn.pixel(x, y) | 0xFF000000u;
            if (x >= glyph || y >= glyph) {
                QCOMPARE(c, ground | 0xFF000000u);
                continue;
            }
            QCOMPARE(c, drawn.pixel(glyph - 1 - x, y) | 0xFF000000u);
            QCOMPARE(c, drawn.pixel(x, glyph - 1 - y) | 0xFF000000u);
            signPixels += c == (sign | 0xFF000000u) && sign != disc;
        }
    // Round: as wide across its middle as it is high, and touching the glyph's edges.
    QCOMPARE(drawn.pixel(0, glyph / 2) | 0xFF000000u, disc | 0xFF000000u);
    QCOMPARE(drawn.pixel(glyph / 2, 0) | 0xFF000000u, disc | 0xFF000000u);
    QCOMPARE(drawn.pixel(0, 0) | 0xFF000000u, ground | 0xFF000000u);
    // The sign: the minus's bar, and the plus's two, about a third of the disc across.
    if (sign != disc) {
        const bool plus = design.pixel(3, 1) == sign;
        QCOMPARE(drawn.pixel(glyph / 2, glyph / 2) | 0xFF000000u, sign | 0xFF000000u);
        QCOMPARE(drawn.pixel(glyph / 2, glyph / 5) | 0xFF000000u, (plus ? sign : disc) | 0xFF000000u);
        QVERIFY2(signPixels > glyph, qPrintable(QString::number(signPixels)));
    }
}

QTEST_MAIN(TestPathPainter)
#include "test_path_painter.moc"
