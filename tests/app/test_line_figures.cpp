// SPDX-License-Identifier: GPL-3.0-or-later
// The arrows of the notes' diagrams and of the question pages' figures as the learner
// sees them: each head at the tip of its shaft, and the pen ends of its own figure (a
// note's arrows end flat, a question's lines and every axis end square).
#include "app/WindowIds.h"
#include "tests/evaluation/EvaluationDriver.h"
#include "tests/ui/ArrowHead.h"
#include "tests/ui/Picture.h"

#include <QTest>

using testing::CoursewareFixture;
using ui::WinId;
namespace win = courseware::win;

namespace {

// A note shown from the start, or a question opened from the test page (after another
// one, whose set-up it must undo, where `before` is not 0).
struct Opener {
    // Read only when question is 0. The question rows pass an empty value, and figureBox takes the
    // page from the answer keys instead.
    WinId note;
    // Counted from 1; 0 marks a note.
    int question;
    int before = 0;
};

// The figure's box on the opened window, when that is shown.
QWidget* figureBox(CoursewareFixture& f, const Opener& opener)
{
    // Begins as the note's window and is replaced by the question's page, so that the check at the
    // end serves both ways in.
    WinId window = opener.note;
    if (opener.question == 0) {
        f.windows().show(window);
    } else {
        testing::openTest(f);
        // The earlier question is opened in the same run of the test page, so whatever it drew or
        // changed is there when the wanted one opens.
        if (opener.before > 0)
            testing::openQuestion(f, opener.before);
        testing::openQuestion(f, opener.question);
        // The keys are counted from 0: question 5 is kKeys[4].
        window = testing::kKeys[opener.question - 1].page;
    }
    // Null if the page did not come up, so the callers stop at their check instead of grabbing a
    // window the learner would not see.
    return f.isShown(window) ? f.control(window, "Picture1") : nullptr;
}

}  // namespace

// Needed for the Opener columns of both data functions, and placed after the unnamed namespace
// because the macro has to stand at global scope.
Q_DECLARE_METATYPE(Opener)

class TestLineFigures : public QObject {
    Q_OBJECT
private slots:
    void arrowsAsShown_data();
    void arrowsAsShown();
    void arrowHeadsAreWhole_data();
    void arrowHeadsAreWhole();
};

// Each string is a row of pixels and each character one pixel, so an area of 17 x 17 needs 17
// strings of 17 characters. An area must begin on bare ground, since its top left pixel defines
// what '.' means.
void TestLineFigures::arrowsAsShown_data()
{
    QTest::addColumn<Opener>("opener");
    QTest::addColumn<QRect>("area");  // in the figure box
    // '.' is the ground at the area's top left, 'w' white where the ground is not.
    QTest::addColumn<QStringList>("expected");

    // clang-format off
    QTest::newRow("note 11: the Bz arrow, two pixels wide, ends flat")
        << Opener{win::FrmIsi11, 0} << QRect(46, 125, 17, 17)
        << QStringList{".................",
           "................g",
           "...gg..........gg",
           "...gg.........ggg",
           "...gg.......gggg.",
           "...gg......ggg...",
           "...gg.....ggg....",
           "...gg...gggg.....",
           "...gg..ggg.......",
           "...gg.ggg........",
           "....gggg.........",
           "....gg...........",
           "...#ggggggggg....",
           "..#..gggggggg....",
           "##...............",
           ".................",
           "................."};
    // The shaft is row 10 of the area, y = 42 + 10 = 52, and ends in column 12, x = 142. The barbs
    // stop in column 10, two rows above and below it, so the gap between barbs and shaft is part
    // of the expected picture.
    QTest::newRow("note 11: the vx arrow, one pixel wide, ends flat")
        << Opener{win::FrmIsi11, 0} << QRect(130, 42, 15, 21)
        << QStringList{"...............",
           "...r...........",
           "....r..........",
           ".....r.........",
           "......r........",
           ".......r.......",
           "........r......",
           ".........r.....",
           "..........r....",
           "...............",
           "rrrrrrrrrrrrr..",
           "...............",
           "..........r....",
           ".........r.....",
           "........r......",
           ".......r.......",
           "......r........",
           ".....r.........",
           "....r..........",
           "...r...........",
           "..............."};
    // The axis is column 3, x = 91 + 3 = 94, and its topmost pixel is in row 3, y = 16. The empty
    // rows above would show an end drawn even one pixel too long.
    QTest::newRow("note 11: the y axis ends square")
        << Opener{win::FrmIsi11, 0} << QRect(91, 13, 7, 7)
        << QStringList{".......",
           ".......",
           ".......",
           "...#...",
           "...#...",
           "...#...",
           "...#..."};
    // Not a mirror image: the shaft fills columns 9 and 10, while the barbs reach out to column 2
    // on the left and column 18 on the right, 7 and 8 pixels away.
    QTest::newRow("note 13: the force arrow")
        << Opener{win::FrmIsi13, 0} << QRect(109, 78, 22, 14)
        << QStringList{".........nn...........",
           ".........nn...........",
           "..n......nn.......n...",
           "..nn.....nn......nn...",
           "..nnn....nn.....nnn...",
           "...nnn...nn...nnn.....",
           ".....nnn.nn..nnn......",
           "......nnnnn.nnn.......",
           ".......nnnnnnn........",
           "........nnnn..........",
           ".........nn...........",
           ".........n............",
           "......................",
           "......................"};
    // Covers the same area as the arrow of question 2 below. The two pictures differ only in rows
    // 9 and 10, where the barbs end: here they stop in row 9 with two pixels each.
    QTest::newRow("note 21: the Ey arrow ends flat")
        << Opener{win::FrmIsi21, 0} << QRect(86, 102, 21, 12)
        << QStringList{"..........#..........",
           ".........bb..........",
           "........bbbb.........",
           ".......bbbbbb........",
           "......bbbbbbbb.......",
           ".....bbb.bb.bbb......",
           "....bbb..bb..bbb.....",
           "...bbb...bb...bbb....",
           "..bbb....bb....bbb...",
           "..bb.....bb.....bb...",
           ".........bb..........",
           ".........bb.........."};
    // Square ends make each barb longer: in row 9 it has three pixels instead of two, and row 10
    // gains a further pair on each side, at columns 1 to 2 and 17 to 18.
    QTest::newRow("question 2: the Ey arrow ends square")
        << Opener{{}, 2} << QRect(86, 102, 21, 12)
        << QStringList{"..........#..........",
           ".........bb..........",
           "........bbbb.........",
           ".......bbbbbb........",
           "......bbbbbbbb.......",
           ".....bbb.bb.bbb......",
           "....bbb..bb..bbb.....",
           "...bbb...bb...bbb....",
           "..bbb....bb....bbb...",
           ".bbb.....bb.....bbb..",
           ".bb......bb......bb..",
           ".........bb.........."};
    // The tip is row 2, column 10 of the area, so x = 154 + 10 = 164 and y = 38 + 2 = 40, the same
    // point that arrowHeadsAreWhole_data gives for this arrow.
    QTest::newRow("question 1: the vy arrow, one pixel wide")
        << Opener{{}, 1} << QRect(154, 38, 21, 13)
        << QStringList{".....................",
           ".....................",
           "..........r..........",
           ".........rrr.........",
           "........r.r.r........",
           ".......r..r..r.......",
           "......r...r...r......",
           ".....r....r....r.....",
           "....r.....r.....r....",
           "...r......r......r...",
           "..r.......r.......r..",
           "..........r..........",
           "..........r.........."};
    // The shaft comes in on a slant, so one barb is upright, in columns 2 and 3, and the other
    // level, in rows 9 and 10; they meet at the lower left.
    QTest::newRow("question 5: the Bz arrow")
        << Opener{{}, 5} << QRect(76, 86, 17, 14)
        << QStringList{".............ggg.",
           "..gg.......gggg..",
           "..gg......ggg....",
           "..gg.....ggg.....",
           "..gg...gggg......",
           "..gg..ggg........",
           "..gg.ggg.........",
           "..ggggg..........",
           "..ggg............",
           "..gggggggggg.....",
           ".#gggggggggg.....",
           "#................",
           ".................",
           "................."};
    // The cross bar is column 3, rows 2 to 8, with the dimension line leaving it in row 5: three
    // pixels above the line and three below it.
    QTest::newRow("question 9: the plate's dimension mark")
        << Opener{{}, 9} << QRect(11, 101, 8, 11)
        << QStringList{"........",
           "........",
           "...#....",
           "...#....",
           "...#....",
           "...#####",
           "...#....",
           "...#....",
           "...#....",
           "........",
           "........"};
    // The white pixels in column 10, x = 144, are the edge of the label beside the arrow. They are
    // in the picture so that a label covering part of the head would be noticed.
    QTest::newRow("question 3: the Ex arrow, beside its label")
        << Opener{{}, 3} << QRect(134, 141, 11, 21)
        << QStringList{"..........w", "..........w", ".bb.......w", ".bbb......w", "..bbb.....w", "...bbb....w",
           "....bbb...w", ".....bbb..w", "......bbb..", ".......bbb.", "bbbbbbbbbbb", "bbbbbbbbbbb",
           ".......bbb.", "......bbb..", ".....bbb...", "....bbb....", "...bbb.....", "..bbb......",
           ".bbb.......", ".bb........", "..........."};
    // Looks at the area where question 2 has its arrow. Only the axis may be left, column 10 in
    // all 12 rows, so one blue pixel remaining or one black pixel missing fails the row.
    QTest::newRow("question 4 after question 2: the Ey arrow gone, the y axis whole")
        << Opener{{}, 4, 2} << QRect(86, 102, 21, 12)
        << QStringList{"..........#..........", "..........#..........", "..........#..........",
           "..........#..........", "..........#..........", "..........#..........",
           "..........#..........", "..........#..........", "..........#..........",
           "..........#..........", "..........#..........", "..........#.........."};
    // The red shaft ends in column 12 and the black axis goes on from column 13. Here the barbs
    // come up to the rows next to the shaft, unlike those of the vx arrow in note 11.
    QTest::newRow("question 12: the vx arrow")
        << Opener{{}, 12} << QRect(134, 90, 17, 20)
        << QStringList{".................", ".................", ".................", ".....r...........",
           "......r..........", ".......r.........", "........r........", ".........r.......",
           "..........r......", "...........r.....", "rrrrrrrrrrrrr####", "...........r.....",
           "..........r......", ".........r.......", "........r........", ".......r.........",
           "......r..........", ".....r...........", "....r............", "................."};
    // clang-format on
}

void TestLineFigures::arrowsAsShown()
{
    QFETCH(Opener, opener);
    // Counted in pixels of the grabbed image, which are design pixels when the screen has one
    // device pixel for each.
    QFETCH(QRect, area);
    QFETCH(QStringList, expected);
    CoursewareFixture f;
    f.start();
    QWidget* box = figureBox(f, opener);
    QVERIFY(box);
    // The figure with what lies on it (labels, charge symbols), as on the screen.
    const QImage shown = box->grab().toImage().copy(area);
    // The part is put into a Surface, in that surface's own pixel format, so that the comparison
    // reads colours the same way whatever format the grab has.
    ui::Surface part(shown.width(), shown.height());
    part.image() = shown.convertToFormat(part.image().format());
    const QRgb ground = part.pixel(0, 0);
    picture::Legend legend{{'.', ground},
                           {'#', qRgb(0, 0, 0)},
                           {'r', qRgb(255, 0, 0)},
                           {'g', qRgb(0, 128, 0)},
                           {'b', qRgb(0, 0, 255)},
                           {'n', qRgb(0, 0, 128)}};
    // The mask drops the alpha byte and compares the colour alone. On a white ground, 'w' would be
    // a second letter for the colour of '.', so it is added only where the ground is another
    // colour.
    if ((ground & 0xFFFFFF) != 0xFFFFFF)
        legend.insert('w', qRgb(255, 255, 255));
    COMPARE_PICTURE(part, legend, expected);
}

// The same arrows at the screen's density (a second run of this test on a scaled
// screen): each head whole, mirrored about its shaft and even, each line as wide all
// along.
void TestLineFigures::arrowHeadsAreWhole_data()
{
    QTest::addColumn<Opener>("opener");
    QTest::addColumn<QPoint>("tip");  // in the figure box, design pixels
    // One step away from the tip: (-1, 0) belongs to an arrow pointing right, whose shaft runs off
    // to the left, and (0, 1) to one pointing up.
    QTest::addColumn<QPoint>("back");  // from the tip along the shaft
    QTest::addColumn<uint>("colour");
    QTest::addColumn<int>("width");
    // The tip is given as x = 143, one past the last red pixel of the shaft at x = 142 in the
    // picture of arrowsAsShown_data.
    QTest::newRow("note 11: the vx arrow, its barbs a pixel off the tip")
        << Opener{win::FrmIsi11, 0} << QPoint(143, 52) << QPoint(-1, 0) << uint(qRgb(255, 0, 0)) << 1;
    // This arrow and that of question 2 share tip, direction, colour and width and differ in their
    // pen ends, so the check has to accept both kinds of end.
    QTest::newRow("note 21: the Ey arrow, ends flat")
        << Opener{win::FrmIsi21, 0} << QPoint(96, 104) << QPoint(0, 1) << uint(qRgb(0, 0, 255)) << 2;
    QTest::newRow("question 2: the Ey arrow, ends square")
        << Opener{{}, 2} << QPoint(96, 104) << QPoint(0, 1) << uint(qRgb(0, 0, 255)) << 2;
    QTest::newRow("question 3: the Ex arrow")
        << Opener{{}, 3} << QPoint(144, 152) << QPoint(-1, 0) << uint(qRgb(0, 0, 255)) << 2;
    QTest::newRow("question 1: the vy arrow, one pixel wide")
        << Opener{{}, 1} << QPoint(164, 40) << QPoint(0, 1) << uint(qRgb(255, 0, 0)) << 1;
}

void TestLineFigures::arrowHeadsAreWhole()
{
    QFETCH(Opener, opener);
    QFETCH(QPoint, tip);
    QFETCH(QPoint, back);
    QFETCH(uint, colour);
    QFETCH(int, width);
    CoursewareFixture f;
    f.start();
    QWidget* box = figureBox(f, opener);
    QVERIFY(box);
    // Read from the box itself, because it is the box's grab that is measured, and its pixels are
    // device pixels.
    const qreal density = box->devicePixelRatioF();
    if (density <= 1)
        QSKIP("At one device pixel per design pixel the arrows are the pictures of arrowsAsShown");
    // Scales a design length and rounds it to the nearest device pixel: at a density of 1.5 a
    // length of 14 becomes 21, and a width of 1 becomes 2.
    const auto device = [&](double v) { return static_cast<int>(std::lround(v * density)); };
    // The middle of a line of odd width lies half a pixel in, that of an even one on the border
    // between two pixels. At density 2 the tip (164, 40) of a line one pixel wide becomes (329,
    // 81), and (96, 104) of a line two wide becomes (192, 208).
    const double centre = width % 2 ? 0.5 : 0;
    const QString fault = picture::arrowHeadFault(box->grab().toImage(),
                                                  colour,
                                                  QPoint(device(tip.x() + centre), device(tip.y() + centre)),
                                                  back,
                                                  device(14),
                                                  std::max(1, device(width)));
    // An empty text means that no fault was found; otherwise the text describes it and becomes the
    // failure message.
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// The generated main does not scale the design itself, so the density that arrowHeadsAreWhole
// reads is the one Qt reports for the screen it runs on.
QTEST_MAIN(TestLineFigures)
#include "test_line_figures.moc"
