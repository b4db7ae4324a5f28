// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/Picture.h"
#include "ui/Sprite.h"

#include <QTest>

using picture::Legend;
using ui::Sprite;
using ui::Surface;

namespace {

// The table serves both directions: surfaceFrom() turns letters into pixels and rowsOf() turns
// pixels back into letters. The colours have to stay distinct, or two different pixels would read
// as the same letter.
const Legend Colours{
    {QLatin1Char('.'), qRgb(255, 255, 255)},
    {QLatin1Char('k'), qRgb(0, 0, 0)},
    {QLatin1Char('B'), qRgb(0, 0, 255)},
    {QLatin1Char('r'), qRgb(255, 0, 0)},
    {QLatin1Char('g'), qRgb(0, 160, 0)},
    {QLatin1Char('o'), qRgb(200, 100, 50)},
    {QLatin1Char('x'), qRgb(250, 0, 250)},
};

// A 3 x 3 particle: a blue cross with a black sign in the middle, transparent corners.
// The pictures are larger than the sprite; the extra column and row ('x') must never
// show.
const QStringList SpritePicture{"kBkx", "BkBx", "kBkx", "xxxx"};
// White in the mask keeps the target under an AND, black clears it, and inverting with the sprite
// picture then adds the colour. An arm becomes black and then blue; the middle becomes black and
// stays so, because the sprite is black there too; a corner passes through both unchanged.
const QStringList MaskPicture{".k.x", "kkkx", ".k.x", "xxxx"};

// A target with a sprite started on it, as a run starts it.
struct Scene {
    explicit Scene(const QStringList& background)
        : target(picture::surfaceFrom(background, Colours)),
          spriteImage(picture::surfaceFrom(SpritePicture, Colours)),
          maskImage(picture::surfaceFrom(MaskPicture, Colours))
    {
        // The size given is 3 x 3 although both pictures are 4 x 4, so reading one column or row
        // too many would bring 'x' pixels into the result.
        sprite.start(target, spriteImage, maskImage, 3, 3);
    }
    // A plain visible step: not minimized, and with both callbacks empty, which step() has to
    // accept.
    void moveTo(int x, int y) { sprite.step(x, y, false, {}, {}); }
    QStringList rows() const { return picture::rowsOf(target, Colours); }

    Surface target;
    Surface spriteImage;
    Surface maskImage;
    Sprite sprite;
};

// The rows share one string until a test writes to one; background[2][2] = ... then detaches row 2
// alone. The first index is the row (y), the second the column (x).
QStringList blank(int w, int h)
{
    return QStringList(h, QString(w, QLatin1Char('.')));
}

}  // namespace

// Moves a small masked sprite over a background and compares the whole target with a picture after
// the steps that matter. Each test builds its own Scene, so nothing carries over from one to the
// next. Qt Test runs a slot ending in _data first and then calls the slot of the same name once
// for each row.
class TestSprite : public QObject {
    Q_OBJECT

private slots:
    void maskKeepsBackgroundAndSpriteTakesItsColour();
    void trailIsIntactAfterTheSpriteHasPassed();
    void twoStepsToOneCornerLeaveOneSprite();
    void minimizedStepsChangeNothingAndRestoreResumes();
    void drawingBetweenStepsReappearsAfterTheSpriteMoves_data();
    void drawingBetweenStepsReappearsAfterTheSpriteMoves();
    void spriteOverTheEdgeLeavesTheBackgroundIntact();
    void firstStepPutsBackTheStartCorner();
    void newStartKeepsTheLastSpriteImageAsBackground();
    void unseenStepsThenSettleLeaveWhatSeenStepsLeave_data();
    void unseenStepsThenSettleLeaveWhatSeenStepsLeave();
    void settleWithoutAStepDrawsNothing();
};

// Inverting the background (200, 100, 50) with blue alone would give (200, 100, 205); the mask has
// to clear it first to get (0, 0, 255).
void TestSprite::maskKeepsBackgroundAndSpriteTakesItsColour()
{
    // A background colour that XOR alone would turn into something else than blue.
    Scene scene(QStringList(6, QStringLiteral("oooooo")));
    scene.moveTo(1, 2);
    // The parentheses around the list are needed: without them the preprocessor would take its
    // commas as separators of the macro's arguments.
    COMPARE_PICTURE(scene.target, Colours, (QStringList{"oooooo", "oooooo", "ooBooo", "oBkBoo", "ooBooo", "oooooo"}));
}

void TestSprite::trailIsIntactAfterTheSpriteHasPassed()
{
    // The red pixel at (4, 2) is under a transparent corner at x = 2, under the lower arm at x = 3
    // and under the other corner at x = 4, so it has to survive being covered and uncovered.
    Scene scene(QStringList{"..........", "kkkkkkkkkk", "....r.....", "..........", "..........", ".........."});
    // Neighbouring positions share two of their three columns, so a step that saved the new
    // background before putting back the old one would pick up parts of the sprite.
    for (int x = 0; x <= 5; ++x)
        scene.moveTo(x, 0);
    scene.moveTo(7, 3);
    COMPARE_PICTURE(scene.target,
                    Colours,
                    (QStringList{"..........", "kkkkkkkkkk", "....r.....", "........B.", ".......BkB", "........B."}));
}

void TestSprite::twoStepsToOneCornerLeaveOneSprite()
{
    QStringList background = blank(8, 8);
    background[2][2] = QLatin1Char('g');  // under a transparent corner
    background[3][3] = QLatin1Char('r');  // under the sign
    Scene scene(background);

    // The second step finds the sprite already at its corner. If its image were saved as
    // background there, the later move to (5, 5) would leave a copy behind.
    scene.moveTo(2, 2);
    scene.moveTo(2, 2);
    COMPARE_PICTURE(
        scene.target,
        Colours,
        (QStringList{"........", "........", "..gB....", "..BkB...", "...B....", "........", "........", "........"}));

    scene.moveTo(5, 5);
    COMPARE_PICTURE(
        scene.target,
        Colours,
        (QStringList{"........", "........", "..g.....", "...r....", "........", "......B.", ".....BkB", "......B."}));
}

void TestSprite::minimizedStepsChangeNothingAndRestoreResumes()
{
    QStringList background = blank(8, 8);
    background[2][2] = QLatin1Char('r');
    Scene scene(background);
    scene.moveTo(1, 1);
    const QStringList before = scene.rows();

    // Neither callback may run in a minimized step. Besides the counters, the dot would show up as
    // red at (0, 7) in the picture.
    int betweenCalls = 0, eventCalls = 0;
    const std::function<void(Surface&)> dot = [&](Surface& s) {
        ++betweenCalls;
        s.setPixel(0, 7, qRgb(255, 0, 0));
    };
    const std::function<void()> events = [&] { ++eventCalls; };
    scene.sprite.step(4, 4, true, dot, events);
    scene.sprite.step(5, 5, true, dot, events);
    COMPARE_PICTURE(scene.target, Colours, before);
    QCOMPARE(betweenCalls, 0);
    QCOMPARE(eventCalls, 0);

    // While minimized the window was repainted; the first step afterwards puts back the
    // background saved at the old corner and draws at the new one.
    scene.target.fill(qRgb(0, 160, 0));
    // The patch comes back at (1, 1), the last visible corner, and not at (4, 4) or (5, 5):
    // minimized steps must not change the remembered position.
    scene.moveTo(4, 4);
    COMPARE_PICTURE(
        scene.target,
        Colours,
        (QStringList{"gggggggg", "g...gggg", "g.r.gggg", "g...gggg", "gggggBgg", "ggggBkBg", "gggggBgg", "gggggggg"}));
}

// Putting back the old corner before the callbacks run, and saving the new one after them,
// preserves the dot in all three places. A restore after the drawing would wipe (2, 2), and a save
// before it would lose (5, 5) and (4, 4).
void TestSprite::drawingBetweenStepsReappearsAfterTheSpriteMoves_data()
{
    QTest::addColumn<bool>("duringEvents");
    QTest::addColumn<QPoint>("dot");

    for (const bool duringEvents : {false, true}) {
        const char* who = duringEvents ? "drawn by an event" : "drawn between";
        QTest::addRow("%s, under the new sign", who) << duringEvents << QPoint(5, 5);
        QTest::addRow("%s, at a new transparent corner", who) << duringEvents << QPoint(4, 4);
        QTest::addRow("%s, under the old sign", who) << duringEvents << QPoint(2, 2);
    }
}

void TestSprite::drawingBetweenStepsReappearsAfterTheSpriteMoves()
{
    QFETCH(bool, duringEvents);
    QFETCH(QPoint, dot);

    Scene scene(blank(8, 8));
    scene.moveTo(1, 1);
    const auto drawDot = [&](Surface& s) { s.setPixel(dot.x(), dot.y(), qRgb(255, 0, 0)); };
    if (duringEvents)
        scene.sprite.step(4, 4, false, {}, [&] { drawDot(scene.target); });
    else
        scene.sprite.step(4, 4, false, drawDot, {});
    // Moves the sprite clear of all three dot positions, so that what it covered becomes visible.
    scene.moveTo(5, 0);

    QStringList expected{
        "......B.", ".....BkB", "......B.", "........", "........", "........", "........", "........"};
    expected[dot.y()][dot.x()] = QLatin1Char('r');
    COMPARE_PICTURE(scene.target, Colours, expected);
}

void TestSprite::spriteOverTheEdgeLeavesTheBackgroundIntact()
{
    const QStringList checker{"grgrgr", "rgrgrg", "grgrgr", "rgrgrg", "grgrgr", "rgrgrg"};
    Scene scene(checker);

    // Only the sprite's lower right 2 x 2 part falls on the target, so its middle lands on (0, 0).
    scene.moveTo(-1, -1);
    COMPARE_PICTURE(scene.target, Colours, (QStringList{"kBgrgr", "Bgrgrg", "grgrgr", "rgrgrg", "grgrgr", "rgrgrg"}));
    scene.moveTo(4, 4);
    scene.moveTo(-2, 3);
    // At (5, -2) the one sprite pixel on the target is a transparent corner, so this step shows
    // nothing but still has to save and restore correctly.
    scene.moveTo(5, -2);
    scene.moveTo(1, 1);
    COMPARE_PICTURE(scene.target, Colours, (QStringList{"grgrgr", "rgBgrg", "gBkBgr", "rgBgrg", "grgrgr", "rgrgrg"}));
}

// Red at (1, 1) lies in the 3 x 3 block at the top left corner, which the sprite never visits
// here. The first step must leave neither a sprite nor a blank there.
void TestSprite::firstStepPutsBackTheStartCorner()
{
    QStringList background = blank(6, 6);
    background[1][1] = QLatin1Char('r');
    Scene scene(background);
    scene.moveTo(3, 3);
    COMPARE_PICTURE(scene.target, Colours, (QStringList{"......", ".r....", "......", "....B.", "...BkB", "....B."}));
}

void TestSprite::newStartKeepsTheLastSpriteImageAsBackground()
{
    Scene scene(blank(8, 8));
    scene.moveTo(4, 4);
    // The next run starts where the last one left its sprite, and its preparation draws
    // before the first step.
    scene.sprite.start(scene.target, scene.spriteImage, scene.maskImage, 3, 3);
    // Drawn after start() inside the top left block: putting back a copy of that block taken
    // during start() would erase it.
    scene.target.setPixel(1, 1, qRgb(255, 0, 0));
    scene.moveTo(5, 0);
    COMPARE_PICTURE(
        scene.target,
        Colours,
        (QStringList{"......B.", ".r...BkB", "......B.", "........", ".....B..", "....BkB.", ".....B..", "........"}));
}

void TestSprite::unseenStepsThenSettleLeaveWhatSeenStepsLeave_data()
{
    QTest::addColumn<QList<QPoint>>("corners");
    QTest::addColumn<int>("settleEvery");  // steps; 0: once, after the last

    // Each step draws a dot at its corner's middle, as a dotted path does.
    QTest::addRow("along a line") << QList<QPoint>{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}} << 0;
    QTest::addRow("back over its own dots") << QList<QPoint>{{4, 4}, {3, 3}, {4, 3}, {3, 4}, {3, 3}} << 0;
    // The dots of the first three corners fall outside the 8 x 8 target, for example (7, 7) gives
    // (8, 8), and setPixel() ignores them.
    QTest::addRow("over the edges") << QList<QPoint>{{-2, 3}, {5, -2}, {7, 7}, {1, 6}, {6, 1}} << 0;
    QTest::addRow("one step") << QList<QPoint>{{2, 5}} << 0;
    // A run's frames: the sprite is drawn at the last step of each.
    QTest::addRow("frames of two steps") << QList<QPoint>{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}} << 2;
    QTest::addRow("frames of one step, back over the dots")
        << QList<QPoint>{{4, 4}, {3, 3}, {4, 3}, {3, 4}, {3, 3}} << 1;
    QTest::addRow("frames of two steps, over the edges")
        << QList<QPoint>{{-2, 3}, {5, -2}, {7, 7}, {1, 6}, {6, 1}} << 2;
}

void TestSprite::unseenStepsThenSettleLeaveWhatSeenStepsLeave()
{
    QFETCH(QList<QPoint>, corners);
    QFETCH(int, settleEvery);

    QStringList background = blank(8, 8);
    background[1][1] = QLatin1Char('g');
    Scene seen(background);
    Scene unseen(background);
    // Set after start(), which the Scene constructor has already called, and before the first
    // step.
    unseen.sprite.setUnseen(true);
    for (qsizetype i = 0; i < corners.size(); ++i) {
        const QPoint corner = corners[i];
        const auto dot = [corner](Surface& s) { s.setPixel(corner.x() + 1, corner.y() + 1, qRgb(255, 0, 0)); };
        seen.sprite.step(corner.x(), corner.y(), false, dot, {});
        unseen.sprite.step(corner.x(), corner.y(), false, dot, {});
        // The zero check also protects the modulo. Between settlements the two targets are not
        // compared, since the unseen one need not show the sprite yet.
        if (settleEvery > 0 && (i + 1) % settleEvery == 0) {
            unseen.sprite.settle();
            QCOMPARE(unseen.rows(), seen.rows());
        }
    }
    // With settleEvery at 1 the last step is already settled, so this second call also checks that
    // settling again changes nothing.
    unseen.sprite.settle();
    QCOMPARE(unseen.rows(), seen.rows());
}

// A sprite drawn without any step would show up as a cross on the blank target.
void TestSprite::settleWithoutAStepDrawsNothing()
{
    Scene scene(blank(6, 6));
    scene.sprite.setUnseen(true);
    scene.sprite.settle();
    COMPARE_PICTURE(scene.target, Colours, blank(6, 6));
}

// The guiless main needs no display. The .moc include below is required because the Q_OBJECT class
// is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestSprite)
#include "test_sprite.moc"
