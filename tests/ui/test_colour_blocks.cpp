// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ColourBlocks.h"

#include <QPainter>
#include <QTest>

#include <functional>

using ui::ColourBlock;

namespace {

const QRgb kWhite = qRgb(255, 255, 255), kBlack = qRgb(0, 0, 0), kGrey = qRgb(128, 128, 128);

// A window's surface: its ground, with a one-pixel frame as a note or a question draws it.
QImage framed(QSize size, QRgb ground, QRgb frame)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(ground);
    QPainter painter(&image);
    painter.setPen(QColor::fromRgb(frame));
    // The one-pixel pen of drawRect reaches one pixel past the rectangle's width and height, hence
    // the -1: for 20 x 10 the rectangle is 19 x 9 and the outline covers columns 0 to 19 and rows
    // 0 to 9.
    painter.drawRect(QRect(QPoint(0, 0), size).adjusted(0, 0, -1, -1));
    return image;
}

// Blocks of colours that differ from their neighbours, a block every few pixels.
QImage patchwork(QSize size, int step)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(40 * (x / step), 60 * (y / step), 90));
    // Integer division keeps the colour constant inside a block. qRgb keeps the low eight bits, so
    // colours repeat in wide pictures, but neighbours still differ by 40 or 60. 12 x 9 at step 4
    // gives 3 x 3 blocks.
    return image;
}

QImage device(QSize logical, qreal ratio, QImage::Format format)
{
    // toSize rounds to the nearest pixel: 555 x 373 at 2.25 is 1248.75 x 839.25, so 1249 x 839.
    QImage image((QSizeF(logical) * ratio).toSize(), format);
    // A ground that no test picture contains, so a pixel left unpainted shows up in a comparison.
    image.fill(qRgb(1, 2, 3));
    image.setDevicePixelRatio(ratio);
    return image;
}

}  // namespace

// Two things are tested: that colourBlocks cuts a picture into rectangles of one colour that cover
// it exactly, and that fillScaled paints those rectangles just as QPainter would scale the picture
// itself, or refuses and paints nothing.
class TestColourBlocks : public QObject {
    Q_OBJECT

private slots:
    void blocksRebuildTheImage_data();
    void blocksRebuildTheImage();
    void tooManyBlocksAreNone();
    void filledBlocksAreTheScaledPixels_data();
    void filledBlocksAreTheScaledPixels();
    void unsurePaintersDrawNothing_data();
    void unsurePaintersDrawNothing();
};

void TestColourBlocks::blocksRebuildTheImage_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<int>("count");
    QTest::newRow("plain") << framed({20, 10}, kWhite, kWhite) << 1;
    // The top and bottom rows, and between them the left edge, the ground and the right edge: 5
    // blocks.
    QTest::newRow("framed") << framed({20, 10}, kWhite, kBlack) << 5;
    QTest::newRow("one row") << framed({20, 1}, kWhite, kBlack) << 1;
    QTest::newRow("one pixel") << framed({1, 1}, kWhite, kBlack) << 1;
    QTest::newRow("patchwork") << patchwork({12, 9}, 4) << 9;
}

void TestColourBlocks::blocksRebuildTheImage()
{
    QFETCH(QImage, image);
    QFETCH(int, count);
    const std::vector<ColourBlock> blocks = ui::colourBlocks(image, 32);
    QCOMPARE(static_cast<int>(blocks.size()), count);
    QImage rebuilt(image.size(), QImage::Format_RGB32);
    rebuilt.fill(qRgb(1, 2, 3));
    int area = 0;
    for (const ColourBlock& block : blocks) {
        area += block.rect.width() * block.rect.height();
        // QRect's bottom and right are the last row and column inside it, so both loops include
        // them.
        for (int y = block.rect.top(); y <= block.rect.bottom(); ++y)
            for (int x = block.rect.left(); x <= block.rect.right(); ++x)
                rebuilt.setPixel(x, y, block.colour);
    }
    // Overlapping blocks of one colour would still rebuild the picture; only the sum of the areas
    // gives them away.
    QCOMPARE(area, image.width() * image.height());  // no pixel in two blocks
    QCOMPARE(rebuilt, image);
}

void TestColourBlocks::tooManyBlocksAreNone()
{
    QVERIFY(ui::colourBlocks(patchwork({40, 4}, 1), 32).empty());  // 40 in a row
    QVERIFY(ui::colourBlocks(patchwork({8, 40}, 2), 32).empty());  // 4 in each of 20 bands
    // 4 across and 16 down make exactly 64: a count equal to the limit is still accepted.
    QCOMPARE(ui::colourBlocks(patchwork({8, 32}, 2), 64).size(), std::size_t{64});
}

void TestColourBlocks::filledBlocksAreTheScaledPixels_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QImage::Format>("format");
    const auto rgb = QImage::Format_RGB32, premultiplied = QImage::Format_ARGB32_Premultiplied;
    // The largest note and a question page, on a 1920 x 1080 screen and on others.
    QTest::newRow("note at 2.25") << framed({555, 373}, kWhite, kBlack) << 2.25 << rgb;
    QTest::newRow("question at 2.25") << framed({593, 329}, kWhite, kGrey) << 2.25 << rgb;
    QTest::newRow("question at 1.5") << framed({593, 329}, kWhite, kGrey) << 1.5 << rgb;
    QTest::newRow("note at 1.75") << framed({489, 201}, kWhite, kBlack) << 1.75 << rgb;
    QTest::newRow("note at 2") << framed({489, 201}, kWhite, kBlack) << 2.0 << premultiplied;
    QTest::newRow("note at 3.1") << framed({301, 187}, kWhite, kBlack) << 3.1 << rgb;
    QTest::newRow("patchwork at 2.25") << patchwork({37, 23}, 5) << 2.25 << premultiplied;
    QTest::newRow("patchwork at 1.33") << patchwork({37, 23}, 7) << 1.33 << rgb;
}

void TestColourBlocks::filledBlocksAreTheScaledPixels()
{
    QFETCH(QImage, image);
    QFETCH(qreal, ratio);
    QFETCH(QImage::Format, format);
    // The reference: QPainter's own scaling without the smooth hint, onto a target of the same
    // size, ratio, format and ground as the one filled below.
    QImage drawn = device(image.size(), ratio, format);
    {
        QPainter painter(&drawn);
        painter.drawImage(QPointF(0, 0), image);
    }
    QImage filled = device(image.size(), ratio, format);
    {
        QPainter painter(&filled);
        // The limit is 64 here because the patchwork at step 5 has 8 x 5 = 40 blocks, which a
        // limit of 32 would turn into none.
        QVERIFY(ui::fillScaled(painter, image, ui::colourBlocks(image, 64)));
    }
    QCOMPARE(filled, drawn);
}

void TestColourBlocks::unsurePaintersDrawNothing_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<std::function<void(QPainter&)>>("set");
    const std::function<void(QPainter&)> nothing = [](QPainter&) {};
    // The painter is left as it is; the ratio of 1 alone must bring the refusal.
    QTest::newRow("not scaled") << 1.0 << nothing;
    // The lambda is wrapped because a row's value must have exactly the type of its column, and a
    // bare lambda has a type of its own.
    QTest::newRow("moved") << 2.25 << std::function<void(QPainter&)>([](QPainter& p) { p.translate(3, 0); });
    QTest::newRow("rotated") << 2.25 << std::function<void(QPainter&)>([](QPainter& p) { p.rotate(90); });
    QTest::newRow("clipped") << 2.25
                             << std::function<void(QPainter&)>([](QPainter& p) { p.setClipRect(5, 5, 20, 20); });
    QTest::newRow("smooth") << 2.25 << std::function<void(QPainter&)>([](QPainter& p) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
    });
    QTest::newRow("see-through") << 2.25 << std::function<void(QPainter&)>([](QPainter& p) { p.setOpacity(0.5); });
}

void TestColourBlocks::unsurePaintersDrawNothing()
{
    QFETCH(qreal, ratio);
    QFETCH(std::function<void(QPainter&)>, set);
    // Only 5 blocks, well under the limit, so the refusal comes from the painter's state and not
    // from an empty list.
    const QImage image = framed({60, 40}, kWhite, kBlack);
    QImage target = device(image.size(), ratio, QImage::Format_RGB32);
    const QImage before = target;
    {
        QPainter painter(&target);
        set(painter);
        QVERIFY(!ui::fillScaled(painter, image, ui::colourBlocks(image, 32)));
    }
    // Returning false is not enough: a refusal after the first few blocks would leave the target
    // changed.
    QCOMPARE(target, before);
}

QTEST_MAIN(TestColourBlocks)
#include "test_colour_blocks.moc"
