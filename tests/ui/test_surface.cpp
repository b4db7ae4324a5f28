// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/Picture.h"
#include "ui/Surface.h"

#include <QTest>

#include <climits>

using picture::Legend;
using ui::RasterOp;
using ui::Surface;

namespace {

// White, black and sixteen distinct colours 'A' .. 'P' for telling source pixels apart.
Legend letters()
{
    Legend l{{QLatin1Char('.'), qRgb(255, 255, 255)}, {QLatin1Char('k'), qRgb(0, 0, 0)}};
    // Only red differs: 'A' is (10, 20, 30) and 'P' is (160, 20, 30). None of the sixteen equals
    // black or white, so every pixel maps back to one letter.
    for (int i = 0; i < 16; ++i)
        l.insert(QChar(u'A' + i), qRgb(10 + 10 * i, 20, 30));
    return l;
}

// The letter at (x, y) is 'A' + 4 * y + x, so (2, 1) holds 'G'. A misplaced pixel in an expected
// picture thus tells which source pixel it came from.
const QStringList Abcd{"ABCD", "EFGH", "IJKL", "MNOP"};

}  // namespace

// Checks the drawing operations of Surface pixel by pixel on surfaces of a few pixels, where the
// expected result can be written out as a picture. Most tests take their cases from the _data slot
// of the same name, and each builds its own surfaces. Clipping runs through nearly all of them:
// coordinates may lie far outside, up to INT_MIN and INT_MAX, and must neither touch pixels beyond
// the surface nor shift those inside.
class TestSurface : public QObject {
    Q_OBJECT

private slots:
    void rasterOpCombinesChannels_data();
    void rasterOpCombinesChannels();
    void transferIsClippedToBothSurfaces_data();
    void transferIsClippedToBothSurfaces();
    void transferWithinOneSurfaceReadsBeforeItWrites_data();
    void transferWithinOneSurfaceReadsBeforeItWrites();
    void whitenessIsClipped_data();
    void whitenessIsClipped();
    void pixelOutsideIsHarmless();
    void keepTopLeft_data();
    void keepTopLeft();
    void lineLeavesOutItsEndPoint_data();
    void lineLeavesOutItsEndPoint();
    void clippedLineKeepsTheSamePixels_data();
    void clippedLineKeepsTheSamePixels();
    void filledRectangleLeavesOutRightAndBottom_data();
    void filledRectangleLeavesOutRightAndBottom();
    void filledEllipse_data();
    void filledEllipse();
    void largeEllipseIsSymmetricConvexAndInsideItsBox();
};

void TestSurface::rasterOpCombinesChannels_data()
{
    QTest::addColumn<RasterOp>("op");
    QTest::addColumn<QRgb>("destination");
    QTest::addColumn<QRgb>("source");
    QTest::addColumn<QRgb>("expected");

    const QRgb d = qRgb(0x12, 0x34, 0x56), s = qRgb(0xF0, 0x0F, 0xFF);
    const QRgb white = qRgb(255, 255, 255), black = qRgb(0, 0, 0);
    QTest::newRow("copy") << RasterOp::Copy << d << s << s;
    // Worked per channel: 0x12 & 0xF0 = 0x10, 0x34 & 0x0F = 0x04, 0x56 & 0xFF = 0x56.
    QTest::newRow("and") << RasterOp::And << d << s << qRgb(0x10, 0x04, 0x56);
    QTest::newRow("and with white keeps") << RasterOp::And << d << white << d;
    QTest::newRow("and with black clears") << RasterOp::And << d << black << black;
    // Invert is an exclusive or of the colour channels: 0x12 ^ 0xF0 = 0xE2, 0x34 ^ 0x0F = 0x3B,
    // 0x56 ^ 0xFF = 0xA9. The alpha bytes must be left out of it, since 0xFF ^ 0xFF would make the
    // pixel transparent.
    QTest::newRow("invert") << RasterOp::Invert << d << s << qRgb(0xE2, 0x3B, 0xA9);
    QTest::newRow("invert with black keeps") << RasterOp::Invert << d << black << d;
    QTest::newRow("invert with itself clears") << RasterOp::Invert << d << d << black;
}

void TestSurface::rasterOpCombinesChannels()
{
    QFETCH(RasterOp, op);
    QFETCH(QRgb, destination);
    QFETCH(QRgb, source);
    QFETCH(QRgb, expected);

    Surface dst(4, 4, destination);
    const Surface src(4, 4, source);
    // Covers only the middle 2 x 2 pixels, so the ring of twelve around them shows whether
    // anything is written outside the rectangle.
    dst.bitBlt(1, 1, 2, 2, src, 0, 0, op);

    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            const bool inside = x >= 1 && x <= 2 && y >= 1 && y <= 2;
            // The comparison includes the alpha byte: the shown image stays opaque.
            QCOMPARE(dst.pixel(x, y), inside ? expected : destination);
        }
    QCOMPARE(dst.image().pixel(1, 1), expected);
}

void TestSurface::transferIsClippedToBothSurfaces_data()
{
    QTest::addColumn<QList<int>>("args");  // x, y, w, h, sx, sy
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("inside") << QList<int>{1, 1, 2, 2, 0, 0} << QStringList{"....", ".AB.", ".EF.", "...."};
    // Cutting a column and a row off the destination must move the source start along with it: (0,
    // 0) receives the source pixel (1, 1), which is 'F', and not 'A'.
    QTest::newRow("destination off left and top")
        << QList<int>{-1, -1, 3, 3, 0, 0} << QStringList{"FG..", "JK..", "....", "...."};
    QTest::newRow("destination past right and bottom")
        << QList<int>{2, 2, 4, 4, 0, 0} << QStringList{"....", "....", "..AB", "..EF"};
    // The same coupling the other way round: source pixel (0, 0) belongs to destination (1, 1), so
    // the other three pixels of the 2 x 2 rectangle keep their white.
    QTest::newRow("source off left and top")
        << QList<int>{0, 0, 2, 2, -1, -1} << QStringList{"....", ".A..", "....", "...."};
    // Two columns and one row are left of the source from (2, 3) on, so just 'O' and 'P' arrive.
    QTest::newRow("source past right and bottom")
        << QList<int>{0, 0, 4, 4, 2, 3} << QStringList{"OP..", "....", "....", "...."};
    QTest::newRow("destination entirely outside")
        << QList<int>{4, 0, 2, 2, 0, 0} << QStringList{"....", "....", "....", "...."};
    QTest::newRow("source entirely outside")
        << QList<int>{0, 0, 4, 4, 0, -4} << QStringList{"....", "....", "....", "...."};
    // A negative width means an empty transfer, not one mirrored to the left of x.
    QTest::newRow("negative width") << QList<int>{3, 1, -2, 2, 0, 0} << QStringList{"....", "....", "....", "...."};
    QTest::newRow("huge size") << QList<int>{0, 0, INT_MAX, INT_MAX, 0, 0} << Abcd;
    // The destination ends at INT_MIN + INT_MAX = -1 and so misses the surface, while the source
    // corner plus the size does not fit into an int. The clipping has to calculate in a wider type
    // or avoid that sum.
    QTest::newRow("extreme corner") << QList<int>{INT_MIN, INT_MIN, INT_MAX, INT_MAX, INT_MAX, INT_MAX}
                                    << QStringList{"....", "....", "....", "...."};
}

void TestSurface::transferIsClippedToBothSurfaces()
{
    QFETCH(QList<int>, args);
    QFETCH(QStringList, expected);

    Surface dst(4, 4);
    const Surface src = picture::surfaceFrom(Abcd, letters());
    dst.bitBlt(args[0], args[1], args[2], args[3], src, args[4], args[5], RasterOp::Copy);
    COMPARE_PICTURE(dst, letters(), expected);
}

void TestSurface::transferWithinOneSurfaceReadsBeforeItWrites_data()
{
    QTest::addColumn<QStringList>("initial");
    QTest::addColumn<QList<int>>("args");  // x, y, w, h, sx, sy
    QTest::addColumn<RasterOp>("op");
    QTest::addColumn<QStringList>("expected");

    // Copying in place from left to right would smear the first letter and give "AAAA".
    QTest::newRow("copy right") << Abcd << QList<int>{1, 0, 3, 4, 0, 0} << RasterOp::Copy
                                << QStringList{"AABC", "EEFG", "IIJK", "MMNO"};
    // Here the opposite direction would fail: from right to left in place, the row would become
    // "DDDD". No single fixed order therefore serves both this case and the one before.
    QTest::newRow("copy left") << Abcd << QList<int>{0, 0, 3, 4, 1, 0} << RasterOp::Copy
                               << QStringList{"BCDD", "FGHH", "JKLL", "NOPP"};
    QTest::newRow("copy down") << Abcd << QList<int>{0, 1, 4, 3, 0, 0} << RasterOp::Copy
                               << QStringList{"ABCD", "ABCD", "EFGH", "IJKL"};
    QTest::newRow("copy up") << Abcd << QList<int>{0, 0, 4, 3, 0, 1} << RasterOp::Copy
                             << QStringList{"EFGH", "IJKL", "MNOP", "MNOP"};
    // Source and destination overlap in both directions; the row "IEFG" needs 'E', 'F' and 'G'
    // from row 1, which the transfer itself overwrites.
    QTest::newRow("copy down right") << Abcd << QList<int>{1, 1, 3, 3, 0, 0} << RasterOp::Copy
                                     << QStringList{"ABCD", "EABC", "IEFG", "MIJK"};
    // Read left to right after writing, the white at the right would be blackened too.
    QTest::newRow("and right") << QStringList{".k.."} << QList<int>{1, 0, 3, 1, 0, 0} << RasterOp::And
                               << QStringList{".kk."};
    // The vertical counterpart: the last pixel combines with the white originally above it.
    // Working downwards in place, it would meet the black just written there.
    QTest::newRow("and down") << QStringList{".", "k", ".", "."} << QList<int>{0, 1, 1, 3, 0, 0} << RasterOp::And
                              << QStringList{".", "k", "k", "."};
    QTest::newRow("invert onto itself") << Abcd << QList<int>{0, 0, 4, 4, 0, 0} << RasterOp::Invert
                                        << QStringList{"kkkk", "kkkk", "kkkk", "kkkk"};
}

void TestSurface::transferWithinOneSurfaceReadsBeforeItWrites()
{
    QFETCH(QStringList, initial);
    QFETCH(QList<int>, args);
    QFETCH(RasterOp, op);
    QFETCH(QStringList, expected);

    Surface s = picture::surfaceFrom(initial, letters());
    // The surface is target and source at once, so the overlap has to be handled inside bitBlt().
    s.bitBlt(args[0], args[1], args[2], args[3], s, args[4], args[5], op);
    COMPARE_PICTURE(s, letters(), expected);
}

void TestSurface::whitenessIsClipped_data()
{
    QTest::addColumn<QList<int>>("rect");  // x, y, w, h
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("part") << QList<int>{1, 1, 2, 1} << QStringList{"kkkk", "k..k", "kkkk"};
    // The right edge is -1 + 3 = 2, so columns 0 and 1 are wiped; clamping x to 0 without
    // shortening the width would wipe three.
    QTest::newRow("over the edges") << QList<int>{-1, 1, 3, 10} << QStringList{"kkkk", "..kk", "..kk"};
    QTest::newRow("page wipe") << QList<int>{0, 0, 640, 480} << QStringList{"....", "....", "...."};
    QTest::newRow("zero width") << QList<int>{1, 0, 0, 3} << QStringList{"kkkk", "kkkk", "kkkk"};
}

void TestSurface::whitenessIsClipped()
{
    QFETCH(QList<int>, rect);
    QFETCH(QStringList, expected);

    Surface s(4, 3, qRgb(0, 0, 0));
    s.whiteness(rect[0], rect[1], rect[2], rect[3]);
    COMPARE_PICTURE(s, letters(), expected);
}

void TestSurface::pixelOutsideIsHarmless()
{
    Surface s(2, 2, qRgb(0, 0, 0));
    for (const QPoint p : {QPoint(-1, 0), QPoint(2, 0), QPoint(0, -1), QPoint(0, 2), QPoint(INT_MIN, INT_MAX)}) {
        s.setPixel(p.x(), p.y(), qRgb(255, 255, 255));
        // Zero has a zero alpha byte, unlike the opaque black of the surface, so reading outside
        // can be told apart from reading a real black pixel.
        QCOMPARE(s.pixel(p.x(), p.y()), QRgb(0));
    }
    COMPARE_PICTURE(s, letters(), (QStringList{"kk", "kk"}));

    // A default-constructed surface has no pixels at all, and drawing on it must do nothing.
    Surface empty;
    empty.setPixel(0, 0, qRgb(1, 1, 1));
    empty.line(0, 0, 5, 5, qRgb(1, 1, 1));
    empty.fillEllipse(0, 0, 5, 5, qRgb(1, 1, 1));
    QCOMPARE(empty.pixel(0, 0), QRgb(0));
}

void TestSurface::keepTopLeft_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("two rows") << QSize(4, 2) << QStringList{"ABCD", "EFGH"};
    QTest::newRow("three columns") << QSize(3, 4) << QStringList{"ABC", "EFG", "IJK", "MNO"};
    QTest::newRow("one pixel") << QSize(1, 1) << QStringList{"A"};
    QTest::newRow("all of it") << QSize(4, 4) << Abcd;
    // A size beyond the surface is limited to what is there; the surface never grows.
    QTest::newRow("more than it has") << QSize(6, 5) << Abcd;
}

void TestSurface::keepTopLeft()
{
    QFETCH(QSize, size);
    QFETCH(QStringList, expected);

    Surface s = picture::surfaceFrom(Abcd, letters());
    s.setDevicePixelRatio(2.25);
    // Taken through constBits(), because the non-const bits() could detach the image and change
    // the very address being compared.
    const uchar* memory = s.image().constBits();
    s.keepTopLeft(size.width(), size.height());
    COMPARE_PICTURE(s, letters(), expected);
    // The same address shows that the surface is cut down in place, without moving its pixels to
    // new memory.
    QCOMPARE(s.image().constBits(), memory);
    QCOMPARE(s.image().devicePixelRatio(), 2.25);
    // Still a surface to draw on to its last row and column, and nothing outside it.
    s.fillRectangle(s.width() - 1, -1, s.width() + 5, s.height() + 5, qRgb(0, 0, 0));
    // The rectangle starts in the last column and reaches past the right and bottom edges, so in
    // each remaining row exactly the last pixel turns black.
    QStringList drawn = expected;
    for (QString& row : drawn)
        row.back() = QLatin1Char('k');
    COMPARE_PICTURE(s, letters(), drawn);
    // The memory behind the cut still exists, so the bounds checks must use the new size and not
    // the old one.
    QCOMPARE(s.pixel(s.width(), 0), QRgb(0));
    QCOMPARE(s.pixel(0, s.height()), QRgb(0));
}

void TestSurface::lineLeavesOutItsEndPoint_data()
{
    QTest::addColumn<QList<int>>("ends");  // x1, y1, x2, y2
    QTest::addColumn<QStringList>("expected");

    const QString e = QStringLiteral("......");
    QTest::newRow("horizontal") << QList<int>{0, 0, 3, 0} << QStringList{"kkk...", e, e, e};
    // The start point is drawn and the end point is not, whatever the direction: from 3 to 0 this
    // paints columns 3, 2 and 1.
    QTest::newRow("right to left") << QList<int>{3, 1, 0, 1} << QStringList{e, ".kkk..", e, e};
    QTest::newRow("vertical up") << QList<int>{2, 3, 2, 0} << QStringList{e, "..k...", "..k...", "..k..."};
    QTest::newRow("diagonal") << QList<int>{0, 0, 3, 3} << QStringList{"k.....", ".k....", "..k...", e};
    // Fixes how ties are rounded: at x = 1 the exact height is 0.5 and the pixel stays in row 0;
    // at x = 3 it is 1.5 and stays in row 1.
    QTest::newRow("shallow") << QList<int>{0, 0, 4, 2} << QStringList{"kk....", "..kk..", e, e};
    QTest::newRow("steep") << QList<int>{0, 0, 2, 4} << QStringList{"k.....", "k.....", ".k....", ".k...."};
    QTest::newRow("zero length") << QList<int>{2, 2, 2, 2} << QStringList{e, e, e, e};
    QTest::newRow("one step") << QList<int>{2, 2, 3, 2} << QStringList{e, e, "..k...", e};
    QTest::newRow("starts outside") << QList<int>{-2, 1, 3, 1} << QStringList{e, "kkk...", e, e};
    QTest::newRow("ends outside") << QList<int>{4, 2, 10, 2} << QStringList{e, e, "....kk", e};
    QTest::newRow("passes outside") << QList<int>{-5, -1, 10, -1} << QStringList{e, e, e, e};
    // The distance of 2000000000 still fits into an int, but twice that does not, which matters
    // for error terms that double it.
    QTest::newRow("from far away") << QList<int>{-1000000000, 3, 1000000000, 3} << QStringList{e, e, e, "kkkkkk"};
    // The width is 2^32 - 1 and the height 3. At column 0 the line has gone 2^31 steps, a little
    // over half, so the exact height is just above 1.5 and rounds to row 2.
    QTest::newRow("extreme ends") << QList<int>{INT_MIN, 0, INT_MAX, 3} << QStringList{e, e, "kkkkkk", e};
}

void TestSurface::lineLeavesOutItsEndPoint()
{
    QFETCH(QList<int>, ends);
    QFETCH(QStringList, expected);

    Surface s(6, 4);
    s.line(ends[0], ends[1], ends[2], ends[3], qRgb(0, 0, 0));
    COMPARE_PICTURE(s, letters(), expected);
}

void TestSurface::clippedLineKeepsTheSamePixels_data()
{
    QTest::addColumn<QList<int>>("ends");  // relative to the small surface
    // Ten steps in from the left the line has risen by 10 / 3, from -3 to about 0.33. Starting
    // afresh from the rounded point (0, 0) would change the slope from 10 / 30 to 7 / 20 and move
    // the steps.
    QTest::newRow("shallow, in from the left") << QList<int>{-10, -3, 20, 7};
    QTest::newRow("shallow, in from the right") << QList<int>{17, 5, -9, -4};
    QTest::newRow("steep, in from the top") << QList<int>{3, -17, 1, 20};
    QTest::newRow("steep, in from the bottom") << QList<int>{4, 19, -3, -13};
    QTest::newRow("diagonal through a corner") << QList<int>{-15, -14, 12, 13};
}

// The part of a line that falls on a small surface is exactly the part of the same line
// drawn on a large one: clipping must not shift the steps of the line.
void TestSurface::clippedLineKeepsTheSamePixels()
{
    QFETCH(QList<int>, ends);
    // Shifts all the ends, which range from -17 to 20, to 3 .. 40. They lie within the 46 x 46
    // surface, so the reference line is never clipped.
    constexpr int Off = 20;
    Surface big(46, 46);
    big.line(ends[0] + Off, ends[1] + Off, ends[2] + Off, ends[3] + Off, qRgb(0, 0, 0));
    Surface small(6, 6);
    small.line(ends[0], ends[1], ends[2], ends[3], qRgb(0, 0, 0));

    Surface crop(6, 6);
    crop.bitBlt(0, 0, 6, 6, big, Off, Off, RasterOp::Copy);
    const QStringList expected = picture::rowsOf(crop, letters());
    // Guards against an empty comparison: if the line missed the crop, two white pictures would
    // match and prove nothing.
    QVERIFY(expected.join(QString()).contains(QLatin1Char('k')));
    COMPARE_PICTURE(small, letters(), expected);
}

void TestSurface::filledRectangleLeavesOutRightAndBottom_data()
{
    QTest::addColumn<QList<int>>("corners");  // left, top, right, bottom
    QTest::addColumn<QStringList>("expected");

    const QString e = QStringLiteral(".....");
    // The last column painted is right - 2 and the last row bottom - 2: here columns 1 and 2, and
    // row 1 alone.
    QTest::newRow("inside") << QList<int>{1, 1, 4, 3} << QStringList{e, ".kk..", e, e};
    // The corners have to be sorted before the right and bottom sides are shortened, otherwise the
    // wrong sides would lose their pixels.
    QTest::newRow("corners swapped") << QList<int>{4, 3, 1, 1} << QStringList{e, ".kk..", e, e};
    QTest::newRow("two wide is one") << QList<int>{1, 0, 3, 4} << QStringList{".k...", ".k...", ".k...", e};
    QTest::newRow("one wide is nothing") << QList<int>{1, 0, 2, 4} << QStringList{e, e, e, e};
    // The backdrop bands run from -1 to the width + 1 to cover every column.
    QTest::newRow("beyond the edges") << QList<int>{-1, -1, 6, 5} << QStringList{"kkkkk", "kkkkk", "kkkkk", "kkkkk"};
    // The bottom of 2 leaves row 0 as the last one painted. The width from INT_MIN to INT_MAX
    // exceeds an int, so the limits must be clipped without calculating it as one.
    QTest::newRow("extreme corners") << QList<int>{INT_MIN, INT_MIN, INT_MAX, 2} << QStringList{"kkkkk", e, e, e};
}

void TestSurface::filledRectangleLeavesOutRightAndBottom()
{
    QFETCH(QList<int>, corners);
    QFETCH(QStringList, expected);

    Surface s(5, 4);
    s.fillRectangle(corners[0], corners[1], corners[2], corners[3], qRgb(0, 0, 0));
    COMPARE_PICTURE(s, letters(), expected);
}

void TestSurface::filledEllipse_data()
{
    QTest::addColumn<QList<int>>("corners");  // left, top, right, bottom
    QTest::addColumn<QStringList>("expected");

    const QString e = QStringLiteral(".......");
    // The shading disc's box.
    QTest::newRow("3 x 3 box") << QList<int>{1, 1, 4, 4} << QStringList{e, ".kk....", ".kk....", e, e, e, e};
    QTest::newRow("4 x 4 box") << QList<int>{1, 1, 5, 5} << QStringList{e, ".kkk...", ".kkk...", ".kkk...", e, e, e};
    // As with the rectangle, two less than the right and bottom corners is the limit: the figure
    // is 4 x 4 pixels in columns and rows 0 .. 3, with its corner pixels cut off.
    QTest::newRow("5 x 5 box") << QList<int>{0, 0, 5, 5}
                               << QStringList{".kk....", "kkkk...", "kkkk...", ".kk....", e, e, e};
    QTest::newRow("6 x 6 box") << QList<int>{0, 0, 6, 6}
                               << QStringList{".kkk...", "kkkkk..", "kkkkk..", "kkkkk..", ".kkk...", e, e};
    QTest::newRow("wide box") << QList<int>{0, 1, 7, 5} << QStringList{e, ".kkkk..", "kkkkkk.", ".kkkk..", e, e, e};
    QTest::newRow("corners swapped") << QList<int>{4, 4, 1, 1} << QStringList{e, ".kk....", ".kk....", e, e, e, e};
    // This is the 5 x 5 box moved by -2 in both directions, so its lower right quarter remains:
    // "kk" from the third row and "k" from the fourth. The shape must be computed from the full
    // box and clipped afterwards.
    QTest::newRow("clipped at the corner")
        << QList<int>{-2, -2, 3, 3} << QStringList{"kk.....", "k......", e, e, e, e, e};
    // One column wide: right - 2 lies left of the left edge, so nothing is drawn.
    QTest::newRow("empty box") << QList<int>{2, 2, 3, 5} << QStringList{e, e, e, e, e, e, e};
}

void TestSurface::filledEllipse()
{
    QFETCH(QList<int>, corners);
    QFETCH(QStringList, expected);

    Surface s(7, 7);
    s.fillEllipse(corners[0], corners[1], corners[2], corners[3], qRgb(0, 0, 0));
    COMPARE_PICTURE(s, letters(), expected);
}

void TestSurface::largeEllipseIsSymmetricConvexAndInsideItsBox()
{
    // Box (3, 2)-(37, 29): the figure may use columns 3..35 and rows 2..27.
    Surface s(40, 30);
    s.fillEllipse(3, 2, 37, 29, qRgb(0, 0, 0));
    const QRgb k = qRgb(0, 0, 0);
    for (int y = 0; y < 30; ++y) {
        int runs = 0;
        bool previous = false;
        for (int x = 0; x < 40; ++x) {
            const bool on = s.pixel(x, y) == k;
            // The mirror partners add up to 3 + 35 = 38 across and 2 + 27 = 29 down. They are
            // checked only inside the box, where the partner also lies inside it.
            if (x < 3 || x > 35 || y < 2 || y > 27)
                QVERIFY2(!on, qPrintable(QStringLiteral("outside the box at %1, %2").arg(x).arg(y)));
            else
                QVERIFY2(on == (s.pixel(38 - x, y) == k) && on == (s.pixel(x, 29 - y) == k),
                         qPrintable(QStringLiteral("not symmetric at %1, %2").arg(x).arg(y)));
            // Counts the changes from background to figure along the row; a gap in the filling
            // would give a second run.
            if (on && !previous)
                ++runs;
            previous = on;
        }
        // Every row of the box must hold exactly one unbroken run, including the outermost rows 2
        // and 27, and every other row none.
        QVERIFY2(runs == (y >= 2 && y <= 27 ? 1 : 0),
                 qPrintable(QStringLiteral("row %1 has %2 runs").arg(y).arg(runs)));
    }
    // It touches all four sides of its box.
    QCOMPARE(s.pixel(3, 14), k);
    // With 26 rows the middle falls between rows 14 and 15, so one side is probed in each; the 33
    // columns have a true middle at 19.
    QCOMPARE(s.pixel(35, 15), k);
    QCOMPARE(s.pixel(19, 2), k);
    QCOMPARE(s.pixel(19, 27), k);
}

QTEST_GUILESS_MAIN(TestSurface)
#include "test_surface.moc"
