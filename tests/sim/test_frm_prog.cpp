// SPDX-License-Identifier: GPL-3.0-or-later
// The simulation window as the learner uses it: the panel per arrangement, the sliders
// and their labels, Re&set, the drag of the charge, the warnings, the run commands.

#include "tests/sim/SimWindow.h"
#include "tests/ui/ArrowHead.h"

#include "app/WindowIds.h"
#include "sim/FrmProg.h"
#include "sim/RunLoop.h"
#include "sim/draw/PathPicture.h"
#include "ui/SurfaceView.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <chrono>
#include <cmath>
#include <memory>

using testing::CoursewareFixture;
namespace win = courseware::win;
using namespace std::chrono_literals;

namespace {

// Indonesian for "please 'Close' the Panel; to move the particle on the XY plane you can also
// 'drag' it". panelCheckWarnsOncePerChangeNeverWhileDragging compares the message box with it
// character by character, so a change of wording, quotes or punctuation in the window has to be
// made here too.
const QString kHelp =
    QStringLiteral("Silakan men-'Close' Panel, untuk memindahkan posisi partikel pada bidang XY, dapat juga "
                   "dengan cara men-'drag'-nya.");

using Sim = testing::SimWindow;

// The tolerance absorbs the gap between a decimal and its nearest float: -0.35f is less than 1e-8
// away from -0.35, far inside 1e-6, while one slider step of 0.01 is far outside it.
bool near(double a, double b)
{
    return std::abs(a - b) < 1e-6;
}

}  // namespace

// Each test builds its own Sim, so no slider, message or path carries over from one test to the
// next. A slot whose name ends in _data fills the table for the slot of the same name, which then
// runs once per row. ComDemo stays hidden until the panel has been opened and closed, so the tests
// that start a run do both before they click it.
class TestFrmProg : public QObject {
    Q_OBJECT
private slots:
    void opensAtRestInTheDesignState();
    void panelLayoutPerArrangement_data();
    void panelLayoutPerArrangement();
    void sliderShowsValueAndFeedsTheRun_data();
    void sliderShowsValueAndFeedsTheRun();
    void valueLabelsShowTheirSlidersExtremes_data();
    void valueLabelsShowTheirSlidersExtremes();
    void resetSetsSlidersInOrderAndLeavesChoices();
    void openingThePanelTwiceSavesTheBackgroundOnce();
    void shrinkingClampsThePositionAndMovesTheCharge();
    void dropPlacesTheStartPoint_data();
    void dropPlacesTheStartPoint();
    void panelCheckWarnsOncePerChangeNeverWhileDragging();
    void velocityTipBeepsWithThePanelClosed_data();
    void velocityTipBeepsWithThePanelClosed();
    void pointingAidsIsolateOneFieldArrow();
    void startStopCaptions();
    void workedFromTheKeyboardAlone();
    void runLeavingThroughAnEdgeStopsOnce();
    void clearRemovesThePath();
    void exitDuringARun();
    void minimizedRunDrawsNothingAndRestoreStartsAgain();
    void resizeDuringARunLeavesNoDotOfTheOldPath_data();
    void resizeDuringARunLeavesNoDotOfTheOldPath();
    void printIdleAndRunning_data();
    void printIdleAndRunning();
    void shadingStyleDrawsDiscsAndHatches();
    void drawnPathIsTheTrajectoryPicture_data();
    void drawnPathIsTheTrajectoryPicture();
    void arrowHeadsAreWhole_data();
    void arrowHeadsAreWhole();
};

// Checks the window before anything is touched: arrangement 3, client area 552 x 372, all ten
// field, position and velocity sliders at rest. The geometry is compared exactly, because other
// tests here use the drawing area's offset (8, 8) and size 537 x 297 as plain numbers.
void TestFrmProg::opensAtRestInTheDesignState()
{
    Sim s;
    QVERIFY(s.w);
    QCOMPARE(s.w->windowTitle(), QStringLiteral("Voltara dalam Kelvenar"));
    QCOMPARE(s.w->size(), QSize(552, 372));
    // The drawing area is the client area less 15 in width and 75 in height: 552 - 15 = 537 and
    // 372 - 75 = 297. dropPlacesTheStartPoint relies on the same margins to get an area of a
    // chosen size.
    QCOMPARE(s.c("DrawBg")->geometry(), QRect(8, 8, 537, 297));
    QVERIFY(!s.c("FramePar1")->isVisible());
    QVERIFY(!s.c("ComDemo")->isVisible());
    QCOMPARE(s.c<QPushButton>("ComDemo")->text(), QStringLiteral("&Start Demo"));
    QCOMPARE(s.c<QComboBox>("ComboPath")->currentText(), QStringLiteral("Dotted"));
    QVERIFY(s.c<QRadioButton>("OpPosNeg_0")->isChecked());
    // A value that isn't negative is shown with a leading space where the minus sign would stand,
    // hence " 0" and not "0".
    QCOMPARE(s.text("LabValBz"), QStringLiteral(" 0"));
    // The command row from the right edge leftwards, 5 pixels apart.
    QCOMPARE(s.c("FrameCom")->geometry(), QRect(285, 310, 257, 57));
    // Each frame ends 5 pixels before the next one begins: 191 + 89 = 280 against 285 for
    // FrameCom, 113 + 73 = 186 against 191, and 27 + 81 = 108 against 113.
    QCOMPARE(s.c("FramePicSelect")->geometry(), QRect(191, 310, 89, 57));
    QCOMPARE(s.c("FrameDel")->geometry(), QRect(113, 310, 73, 57));
    QCOMPARE(s.c("FrameCharge")->geometry(), QRect(27, 310, 81, 57));
    // All at 0: field and velocity arrows hidden, the charge at the origin of the view.
    for (const char* line : {"Line4", "Line7", "Line10", "Line13", "Line16", "Line19", "Line22"})
        QVERIFY2(!s.c(line)->isVisible(), line);
    QVERIFY(s.c("PicCharge_0")->isVisible());
    QVERIFY(!s.c("PicCharge_1")->isVisible());
    QVERIFY(s.c("PicShadow_1")->isVisible());
    // Drawing area 537 x 297: the origin of the view, and the picture 5.5, 4 from it.
    const double sx = 537.0 / 516.0 * 258.0;
    const double sy = 297.0 / 296.0 * 148.0;
    // sx is 268.5 and sy is 148.5, so the picture is expected at (274, 153): 268.5 + 5.5 = 274,
    // and 148.5 + 4 = 152.5, a half that lround takes away from zero.
    QCOMPARE(s.c("PicCharge_0")->pos(), QPoint(int(std::lround(sx + 5.5)), int(std::lround(sy + 4))));
    QCOMPARE(s.c("PicShadow_1")->pos(), s.c("PicCharge_0")->pos());
    for (const char* name : {"HScrollBz", "HScrollEx", "HScrollX", "HScrollvz", "DrawBg", "PicCharge_0"})
        QVERIFY2(!s.c(name)->accessibleName().isEmpty(), name);
    QCOMPARE(s.slider("HScrollvx")->accessibleName(), QStringLiteral("vx0"));
}

void TestFrmProg::panelLayoutPerArrangement_data()
{
    QTest::addColumn<int>("kasus");
    QTest::addColumn<bool>("bzShown");
    QTest::addColumn<bool>("eShown");
    QTest::addColumn<int>("firstTop");  // FrameBz, or FrameE when Bz is hidden
    QTest::addColumn<int>("posTop");
    QTest::addColumn<int>("velTop");
    QTest::addColumn<int>("buttonsTop");
    QTest::addColumn<int>("buttonsHeight");
    QTest::addColumn<QString>("bzCaption");
    // True where opening the panel must bring the three E sliders back to 0. Arrangement 2 does
    // this as well, although it shows the E group; just arrangement 3 keeps the values set before.
    QTest::addColumn<bool>("eZeroed");
    // The panel stands at drawing-area top 3; arrangement 1 puts FrameBz at 3 + 400
    // twips, and each group follows 200 twips below the one above.
    QTest::newRow("1 magnetic") << 1 << true << false << 27 << 73 << 152 << 237 << 27 << "B" << true;
    QTest::newRow("2 electric") << 2 << false << true << 27 << 105 << 184 << 262 << 20 << "Bz" << true;
    QTest::newRow("3 both") << 3 << true << true << 24 << 120 << 184 << 264 << 17 << "Bz" << false;
}

// The E sliders are moved before the panel opens, since the zeroing to be seen belongs to the
// opening. Label and run state are checked along with the slider, so a reset that moved the bar
// without telling the rest would fail.
void TestFrmProg::panelLayoutPerArrangement()
{
    QFETCH(int, kasus);
    QFETCH(bool, bzShown);
    QFETCH(bool, eShown);
    QFETCH(int, firstTop);
    QFETCH(int, posTop);
    QFETCH(int, velTop);
    QFETCH(int, buttonsTop);
    QFETCH(int, buttonsHeight);
    QFETCH(QString, bzCaption);
    QFETCH(bool, eZeroed);
    Sim s(kasus);
    for (const char* e : {"HScrollEx", "HScrollEy", "HScrollEz"})
        s.slider(e)->setValue(120);
    s.openPanel();

    QVERIFY(s.c("FramePar1")->isVisible());
    QCOMPARE(s.c("FramePar1")->geometry(), QRect(371, 3, 161, 289));
    QCOMPARE(s.c("FrameBz")->isVisible(), bzShown);
    QCOMPARE(s.c("FrameE")->isVisible(), eShown);
    QVERIFY(s.c("FramePos")->isVisible());
    QVERIFY(s.c("FrameVel")->isVisible());
    // The topmost group differs: FrameBz where the magnetic field is shown, otherwise FrameE. With
    // both shown, as in arrangement 3, FrameBz is the one on top.
    QCOMPARE(s.c(bzShown ? "FrameBz" : "FrameE")->y(), firstTop);
    QCOMPARE(s.c("FramePos")->y(), posTop);
    QCOMPARE(s.c("FrameVel")->y(), velTop);
    for (const char* b : {"ComReset", "ComClose"}) {
        QCOMPARE(s.c(b)->y(), buttonsTop);
        QCOMPARE(s.c(b)->height(), buttonsHeight);
    }
    QCOMPARE(s.text("LabelBz"), bzCaption);
    for (const char* e : {"HScrollEx", "HScrollEy", "HScrollEz"})
        QCOMPARE(s.slider(e)->value(), eZeroed ? 0 : 120);
    QCOMPARE(s.text("LabValEx"), eZeroed ? QStringLiteral(" 0") : QStringLiteral(" 1.2"));
    // The field is compared as a float, hence the f literals. Slider position 120 stands for 1.2,
    // a hundredth of the position.
    QCOMPARE(s.state().FieldEx, eZeroed ? 0.0f : 1.2f);
    QVERIFY(!s.c("ComDemo")->isVisible());
    s.closePanel();
    QVERIFY(!s.c("FramePar1")->isVisible());
    QVERIFY(s.c("ComDemo")->isVisible());
}

// Field and velocity sliders count in hundredths, so 150 means 1.5, while X, Y and Z go through
// unchanged, so -37 means -37. Two spellings are accepted for negative fractions, with and without
// the zero before the point.
void TestFrmProg::sliderShowsValueAndFeedsTheRun_data()
{
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("texts");  // any of these
    QTest::addColumn<QString>("variable");
    QTest::addColumn<double>("value");
    QTest::newRow("Bz 150") << "HScrollBz" << 150 << "LabValBz" << QStringList{" 1.5"} << "FieldBz" << 1.5;
    QTest::newRow("Bz 500") << "HScrollBz" << 500 << "LabValBz" << QStringList{" 5"} << "FieldBz" << 5.0;
    QTest::newRow("Bz -1") << "HScrollBz" << -1 << "LabValBz" << QStringList{"-0.01", "-.01"} << "FieldBz"
                           << double(-0.01f);
    QTest::newRow("Ex -35") << "HScrollEx" << -35 << "LabValEx" << QStringList{"-0.35", "-.35"} << "FieldEx"
                            << double(-0.35f);
    QTest::newRow("Ez 0") << "HScrollEz" << 0 << "LabValEz" << QStringList{" 0"} << "FieldEz" << 0.0;
    QTest::newRow("vx 500") << "HScrollvx" << 500 << "LabValvx" << QStringList{" 5"} << "VelX" << 5.0;
    QTest::newRow("vy -35") << "HScrollvy" << -35 << "LabValvy" << QStringList{"-0.35", "-.35"} << "VelY" << -0.35;
    QTest::newRow("vz 150") << "HScrollvz" << 150 << "LabValvz" << QStringList{" 1.5"} << "VelZ" << 1.5;
    QTest::newRow("X0 -37") << "HScrollX" << -37 << "LabValX" << QStringList{"-37"} << "StartX" << -37.0;
    QTest::newRow("Y0 100") << "HScrollY" << 100 << "LabValY" << QStringList{" 100"} << "StartY" << 100.0;
    QTest::newRow("Z0 -20") << "HScrollZ" << -20 << "LabValZ" << QStringList{"-20"} << "PosZ" << -20.0;
}

// Follows one slider to both places its value has to arrive: the label beside it and the variable
// the run computes with.
void TestFrmProg::sliderShowsValueAndFeedsTheRun()
{
    QFETCH(QString, slider);
    QFETCH(int, position);
    QFETCH(QString, label);
    QFETCH(QStringList, texts);
    QFETCH(QString, variable);
    QFETCH(double, value);
    Sim s;
    QScrollBar* bar = s.slider(qPrintable(slider));
    bar->setValue(position == 0 ? 7 : 0);  // a change away first, so every row moves
    // A scroll bar emits valueChanged only when its value differs from the one before. For the row
    // "Ez 0" the bar goes 0, 7, 0, so the second call does reach the handler; without the 7 the
    // row would check nothing but the starting state.
    bar->setValue(position);
    QVERIFY2(texts.contains(s.text(qPrintable(label))), qPrintable(s.text(qPrintable(label))));
    const auto& st = s.state();
    // The map copies the values, so it has to be built after the slider has moved. value() gives
    // 0.0 for a key that isn't in the map, so a new name in the "variable" column needs its entry
    // here: a row expecting 0 would pass without one.
    const QHash<QString, double> vars{{"FieldBz", st.FieldBz},
                                      {"FieldEx", st.FieldEx},
                                      {"FieldEz", st.FieldEz},
                                      {"VelX", st.VelX},
                                      {"VelY", st.VelY},
                                      {"VelZ", st.VelZ},
                                      {"StartX", st.StartX},
                                      {"StartY", st.StartY},
                                      {"PosZ", st.PosZ}};
    QVERIFY2(near(vars.value(variable), value), qPrintable(QString::number(vars.value(variable))));
    if (slider == QLatin1String("HScrollZ")) {
        // Below the plane: the light shadow in place of the dark one.
        QVERIFY(s.c("PicShadow_0")->isVisible());
        QVERIFY(!s.c("PicShadow_1")->isVisible());
    }
}

// The X range grows with the drawing area. At 552 wide it is 537 / 2 - 20 = 248.5, rounded to the
// even 248; at 1100 wide it is 1085 / 2 - 20 = 522.5, rounded to 522.
void TestFrmProg::valueLabelsShowTheirSlidersExtremes_data()
{
    QTest::addColumn<QSize>("client");
    QTest::newRow("design size") << QSize(552, 372);
    QTest::newRow("large window: wider position ranges") << QSize(1100, 760);
}

// Looks for cut text in the rendered label instead of measuring the font: text that is too long
// runs on into the last pixel column inside the frame, so that column must be one plain colour
// from top to bottom.
void TestFrmProg::valueLabelsShowTheirSlidersExtremes()
{
    // Every value a slider can reach is read in full: "-248" is not cut to "-24".
    QFETCH(QSize, client);
    Sim s(3, client);
    s.openPanel();
    const std::pair<const char*, const char*> pairs[] = {{"HScrollBz", "LabValBz"},
                                                         {"HScrollEx", "LabValEx"},
                                                         {"HScrollEy", "LabValEy"},
                                                         {"HScrollEz", "LabValEz"},
                                                         {"HScrollX", "LabValX"},
                                                         {"HScrollY", "LabValY"},
                                                         {"HScrollZ", "LabValZ"},
                                                         {"HScrollvx", "LabValvx"},
                                                         {"HScrollvy", "LabValvy"},
                                                         {"HScrollvz", "LabValvz"}};
    for (const auto& [sliderName, labelName] : pairs) {
        QScrollBar* bar = s.slider(sliderName);
        auto* label = s.c<QLabel>(labelName);
        // Both ends are tried because the minimum carries a minus sign and is the longer text. The
        // third value is 0 when the range is symmetric about 0.
        for (int v : {bar->minimum(), bar->maximum(), (bar->minimum() + bar->maximum()) / 3}) {
            bar->setValue(v);
            if (bar->value() != v)
                continue;  // the panel check may keep the charge clear of the panel
            // Cut text reaches the last column inside the label's frame.
            const QImage image = label->grab().toImage();
            const QRect inside = label->contentsRect();
            // The top right corner serves as the background colour for the whole column. This
            // holds as long as no glyph reaches that corner pixel.
            const QRgb ground = image.pixel(inside.right(), inside.top());
            bool clear = true;
            for (int y = inside.top(); y <= inside.bottom(); ++y)
                clear = clear && image.pixel(inside.right(), y) == ground;
            const QByteArray what = QByteArray(labelName) + " \"" + label->text().toUtf8() + "\"";
            QVERIFY2(clear, what + " is cut by its label");
            // QRect::right() is x + width - 1, so the slider may start on the label's last column
            // but not before it. Both rectangles are in the coordinates of the group frame that
            // holds them.
            QVERIFY2(bar->x() >= label->geometry().right(), what + " runs under its slider");
            QVERIFY2(label->parentWidget()->rect().contains(bar->geometry()), what);
        }
    }
}

// Records the order in which the sliders report a change. Each one starts at 30, so setting it to
// 0 emits exactly one valueChanged, and a slider reset twice to different values or left out would
// make the lists differ.
void TestFrmProg::resetSetsSlidersInOrderAndLeavesChoices()
{
    Sim s;
    const QStringList order{"HScrollBz",
                            "HScrollEx",
                            "HScrollEy",
                            "HScrollEz",
                            "HScrollvx",
                            "HScrollvy",
                            "HScrollvz",
                            "HScrollX",
                            "HScrollY",
                            "HScrollZ"};
    for (const QString& name : order)
        s.slider(qPrintable(name))->setValue(30);
    QTest::mouseClick(s.c<QRadioButton>("OpPosNeg_1"), Qt::LeftButton);
    s.c<QComboBox>("ComboPath")->setCurrentIndex(1);
    s.slider("HScrollDel")->setValue(1234);
    QStringList seen;
    // Connected only after the sliders have been set to 30, so those moves aren't recorded.
    // Arrangement 3 matters too: in the others, opening the panel would zero the E sliders and add
    // entries before ComReset is clicked.
    for (const QString& name : order)
        connect(s.slider(qPrintable(name)), &QScrollBar::valueChanged, this, [&seen, name] { seen << name; });

    s.openPanel();
    s.click("ComReset");

    QCOMPARE(seen, order);
    for (const QString& name : order)
        QCOMPARE(s.slider(qPrintable(name))->value(), 0);
    QCOMPARE(s.text("LabValvz"), QStringLiteral(" 0"));
    QCOMPARE(s.state().VelZ, 0.0);
    // The reset concerns the ten sliders in the list. The sign of the charge, the path style and
    // the delay are the learner's choices and have to survive it.
    QVERIFY(s.c<QRadioButton>("OpPosNeg_1")->isChecked());
    QCOMPARE(s.c<QComboBox>("ComboPath")->currentText(), QStringLiteral("Shading"));
    QCOMPARE(s.slider("HScrollDel")->value(), 1234);
}

// The saved background must date from the moment the panel appeared. If the second opening saved
// again, the picture would contain the dots drawn meanwhile, and closing would put dot 30 back in
// black.
void TestFrmProg::openingThePanelTwiceSavesTheBackgroundOnce()
{
    Sim s;
    // A particle running right along the x axis into the panel's place.
    s.slider("HScrollX")->setValue(120);
    // No field acts, so the path is a straight line. With a time step of 0.2, velocity 5 moves the
    // particle one unit per pass: from 120 to about 150 after 30 passes, which is within the
    // panel's place.
    s.slider("HScrollvx")->setValue(500);
    s.openPanel();
    s.closePanel();
    s.click("ComDemo");
    s.passes(10);
    s.openPanel();  // saves the background: 10 dots
    s.passes(20);  // dots 11 to 30 go under the panel
    // Taken right after pass 30, before one more pass moves the particle on.
    const double x30 = s.state().ScreenX, y30 = s.state().ScreenY;
    s.openPanel();  // already open: saves nothing
    s.passes(1);
    s.closePanel();  // puts back what the first opening saved
    // ScreenX and ScreenY count from the drawing area's corner, while the scene covers the whole
    // window, hence the offset (8, 8).
    const QPoint dot30 = QPoint(int(std::lround(x30)), int(std::lround(y30))) + QPoint(8, 8);
    // Guards the test itself: a dot outside the panel's place would say nothing about the saved
    // background.
    QVERIFY(QRect(380, 12, 161, 289).contains(dot30));
    QCOMPARE(s.w->scene().pixel(dot30.x(), dot30.y()) & 0xFFFFFF, 0xFFFFFFu);
}

// A narrower window narrows the X range, and the start point has to follow in the slider, the
// label, the run state and the charge's picture.
void TestFrmProg::shrinkingClampsThePositionAndMovesTheCharge()
{
    Sim s;
    s.slider("HScrollX")->setValue(200);
    s.w->resize(400, 372);
    CoursewareFixture::settle();
    // Drawing area 385 wide: the x range is +-(192.5 - 20), rounded to even: 172.
    QCOMPARE(s.slider("HScrollX")->maximum(), 172);
    QCOMPARE(s.slider("HScrollX")->value(), 172);
    QCOMPARE(s.text("LabValX"), QStringLiteral(" 172"));
    QCOMPARE(s.state().StartX, 172.0);
    // The view spans the area's width less 21: 385 - 21 = 364, just as 537 - 21 = 516 at the
    // design size, and 182 is half of it. The result is 374.4, and with 5.5 added the picture
    // stands at x = 380.
    const double sx = 385.0 / 364.0 * (172 + 182);
    QCOMPARE(s.c("PicCharge_0")->x(), int(std::lround(sx + 5.5)));
}

// The area is 528 x 300, so (264, 150) is its centre and gives (0, 0). The corner drops lie beyond
// the allowed range and are held at its ends: 528 / 2 - 20 = 244 and 300 / 2 - 10 = 140. Screen y
// runs downwards, so a drop near the top gives a positive Y0.
void TestFrmProg::dropPlacesTheStartPoint_data()
{
    QTest::addColumn<QPoint>("drop");
    QTest::addColumn<int>("x0");
    QTest::addColumn<int>("y0");
    QTest::newRow("centre") << QPoint(264, 150) << 0 << 0;
    QTest::newRow("top left edge") << QPoint(2, 1) << -244 << 140;
    QTest::newRow("bottom right edge") << QPoint(527, 299) << 244 << -140;
}

void TestFrmProg::dropPlacesTheStartPoint()
{
    QFETCH(QPoint, drop);
    QFETCH(int, x0);
    QFETCH(int, y0);
    Sim s(3, QSize(528 + 15, 300 + 75));
    QCOMPARE(s.c("DrawBg")->size(), QSize(528, 300));
    // Both sliders start away from 0, so that the centre drop has something to change and an
    // ignored drop can be told from one that was taken.
    s.slider("HScrollX")->setValue(50);
    s.slider("HScrollY")->setValue(30);
    auto* area = s.c<ui::SurfaceView>("DrawBg");
    // The drop as the drawing area reports it (a synthetic drop event does not get past
    // the application's drag bookkeeping offscreen).
    QMimeData text;
    text.setText(QStringLiteral("x"));
    // Only data of the charge's own MIME type places the start point. Plain text dropped at the
    // same spot must leave the slider at 50.
    emit area->dropped(&text, drop);
    QCOMPARE(s.slider("HScrollX")->value(), 50);

    QMimeData charge;
    charge.setData(QLatin1String(sim::FrmProg::ChargeMimeType), "0");
    emit area->dropped(&charge, drop);
    QCOMPARE(s.slider("HScrollX")->value(), x0);
    QCOMPARE(s.slider("HScrollY")->value(), y0);
    QCOMPARE(s.text("LabValX"), QString::number(x0).prepend(x0 >= 0 ? " " : ""));
    QCOMPARE(s.text("LabValY"), QString::number(y0).prepend(y0 >= 0 ? " " : ""));
    QCOMPARE(s.state().StartX, double(x0));
}

// The message count is cumulative, so each step compares with the total so far: 1 after entering
// the panel's place, still 1 on leaving it and during the drag, 2 after the release, still 2 with
// the panel closed.
void TestFrmProg::panelCheckWarnsOncePerChangeNeverWhileDragging()
{
    Sim s;
    s.openPanel();
    QScrollBar* x = s.slider("HScrollX");
    const int beeps = s.f.platform().beeps;
    // At X0 = 100 the charge's picture starts at 537 / 516 * (100 + 258) + 5.5, about 378, which
    // is right of the panel's left edge at 371. At 0 it stands at 274, clear of the panel.
    x->setValue(100);  // the charge's picture now reaches under the panel's corner
    QCOMPARE(s.f.platform().messages.size(), 1);
    const auto& m = s.f.platform().messages.first();
    QCOMPARE(m.title, QStringLiteral("Help"));
    QCOMPARE(m.text, kHelp);
    QCOMPARE(m.icon, ui::Platform::Icon::Information);
    QCOMPARE(s.f.platform().beeps, beeps + 1);
    QVERIFY(!s.c("PicCharge_0")->isVisible());
    QVERIFY(!s.c("PicShadow_1")->isVisible());

    x->setValue(0);  // back out: shown again, no message
    QCOMPARE(s.f.platform().messages.size(), 1);
    QVERIFY(s.c("PicCharge_0")->isVisible());

    // Dragging the thumb into the corner warns only when it is let go.
    x->setSliderDown(true);
    x->setValue(110);
    x->setValue(120);
    QCOMPARE(s.f.platform().messages.size(), 1);
    x->setSliderDown(false);
    QCOMPARE(s.f.platform().messages.size(), 2);

    // With the panel closed the same place gives no warning.
    s.closePanel();
    x->setValue(130);
    QCOMPARE(s.f.platform().messages.size(), 2);
    QVERIFY(s.c("PicCharge_0")->isVisible());
}

// The panel is not opened in this test, yet the place it would take still counts for the tips of
// the vx and vy arrows. That gives a beep, unlike the message box that the charge itself brings up
// when the panel is open.
void TestFrmProg::velocityTipBeepsWithThePanelClosed_data()
{
    QTest::addColumn<int>("x0");
    QTest::addColumn<QString>("velocity");
    QTest::addColumn<int>("beeps");
    QTest::newRow("vx tip in the panel's region") << 200 << "HScrollvx" << 1;
    QTest::newRow("vy tip in the panel's region") << 200 << "HScrollvy" << 1;
    QTest::newRow("vz never warns") << 200 << "HScrollvz" << 0;
    QTest::newRow("vx tip left of the region") << 0 << "HScrollvx" << 0;
}

void TestFrmProg::velocityTipBeepsWithThePanelClosed()
{
    QFETCH(int, x0);
    QFETCH(QString, velocity);
    QFETCH(int, beeps);
    Sim s;
    s.slider("HScrollX")->setValue(x0);
    // Read after the charge has been moved, so that a beep from that move isn't counted against
    // the velocity slider.
    const int before = s.f.platform().beeps;
    s.slider(qPrintable(velocity))->setValue(100);
    QCOMPARE(s.f.platform().beeps - before, beeps);
}

// Pointing at a label leaves just that component's arrow, and pointing at the group's background
// brings the others back. The steps build on each other: the last one needs the E arrows still
// hidden by LabelBz, or the slider move would prove nothing.
void TestFrmProg::pointingAidsIsolateOneFieldArrow()
{
    Sim s;
    for (const char* f : {"HScrollBz", "HScrollEx", "HScrollEy", "HScrollEz"})
        s.slider(f)->setValue(100);
    s.openPanel();
    const auto shown = [&](const char* shaft) { return s.c(shaft)->isVisible(); };
    QTest::mouseMove(s.c("LabelEy"));
    QVERIFY(shown("Line4"));  // Ey
    QVERIFY(!shown("Line7"));  // Ex
    QVERIFY(!shown("Line10"));
    QVERIFY(!shown("Line13"));  // Bz
    // The point has to stay on bare background. Were a label or slider moved there, the pointer
    // would be over that control and not over the frame.
    QTest::mouseMove(s.c("FrameE"), QPoint(140, 60));  // the group's background
    for (const char* a : {"Line4", "Line7", "Line10", "Line13"})
        QVERIFY2(shown(a), a);
    QTest::mouseMove(s.c("LabelBz"));
    QVERIFY(shown("Line13"));
    for (const char* a : {"Line4", "Line7", "Line10"})
        QVERIFY2(!shown(a), a);
    // The E arrows come back when an E slider moves.
    s.slider("HScrollEx")->setValue(50);
    QVERIFY(shown("Line7"));
}

// The first caption has the mnemonic "&S"; once a run has been stopped the button reads "Start
// Demo" without it. The two are different strings, so tests comparing the caption have to know
// whether a run came before.
void TestFrmProg::startStopCaptions()
{
    Sim s;
    s.openPanel();
    s.closePanel();
    auto* demo = s.c<QPushButton>("ComDemo");
    QCOMPARE(demo->text(), QStringLiteral("&Start Demo"));
    s.click("ComDemo");
    QCOMPARE(demo->text(), QStringLiteral("Stop Demo"));
    QVERIFY(!s.c("PicCharge_0")->isVisible());
    s.click("ComDemo");
    QCOMPARE(demo->text(), QStringLiteral("Start Demo"));
}

// Goes through a whole session with keys alone: open the panel, set two sliders, close it, start
// and stop the run. Arrangement 1 is enough, as its panel holds both the Bz and the vx slider.
void TestFrmProg::workedFromTheKeyboardAlone()
{
    Sim s(1);
    // Without an active window QApplication::focusWidget() is null, and tabTo() uses it without
    // asking.
    QVERIFY(QTest::qWaitForWindowActive(s.w));
    const auto tabTo = [&](const char* name) { return s.tabTo(name); };
    QVERIFY(tabTo("ComPanel"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    CoursewareFixture::settle();
    QVERIFY(s.c("FramePar1")->isVisible());

    QVERIFY(tabTo("HScrollBz"));
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QVERIFY(s.slider("HScrollBz")->value() > 0);
    QVERIFY(s.text("LabValBz") != QStringLiteral(" 0"));
    QVERIFY(tabTo("HScrollvx"));
    // Only a change is asked for, not its direction, since which way Page Up moves a horizontal
    // bar is Qt's affair.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
    QVERIFY(s.slider("HScrollvx")->value() != 0);

    QVERIFY(tabTo("ComClose"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    CoursewareFixture::settle();
    QVERIFY(!s.c("FramePar1")->isVisible());

    auto* demo = s.c<QPushButton>("ComDemo");
    QVERIFY(tabTo("ComDemo"));
    QTest::keyClick(demo, Qt::Key_Space);
    QCOMPARE(demo->text(), QStringLiteral("Stop Demo"));
    QVERIFY(s.w->simulation().running());
    // Space and Return both have to work the button: one starts the run, the other stops it while
    // the focus stays where it was.
    QTest::keyClick(demo, Qt::Key_Return);
    QCOMPARE(demo->text(), QStringLiteral("Start Demo"));
    QVERIFY(!s.w->simulation().running());
}

// Both edges are reached at almost the same moment. With a time step of 0.2 the particle gains 2
// in x and 1.12 in y per pass, so it covers 258 in about 129 passes and 148 in about 132. The stop
// must still be handled once, and 400 passes leave ample room after it.
void TestFrmProg::runLeavingThroughAnEdgeStopsOnce()
{
    Sim s;
    s.slider("HScrollvx")->setValue(1000);
    s.slider("HScrollvy")->setValue(560);  // towards the top right corner
    s.openPanel();
    s.closePanel();
    s.click("ComDemo");
    s.passes(400);
    QCOMPARE(s.c<QPushButton>("ComDemo")->text(), QStringLiteral("Start Demo"));
    QVERIFY(!s.w->simulation().running());
    // A deep copy, so that later painting on the scene can't change the picture it is compared
    // with.
    const QImage after = s.w->scene().image().copy();
    // passes() calls Timer1_Timer directly, whether or not the timer is active. So this shows that
    // the handler itself does nothing once the run has ended.
    s.passes(50);
    QCOMPARE(s.w->scene().image(), after);  // nothing runs after the stop
    QCOMPARE(s.state().LastStepCount, s.state().StepCount);
}

// The scene is read without the controls laid over it, so the black pixels counted here belong to
// the path and not to labels or lines.
void TestFrmProg::clearRemovesThePath()
{
    Sim s;
    s.slider("HScrollBz")->setValue(100);
    s.slider("HScrollvx")->setValue(300);
    s.openPanel();
    s.closePanel();
    s.click("ComDemo");
    s.passes(100);
    s.click("ComDemo");
    int black = 0;
    const ui::Surface& scene = s.w->scene();
    for (int y = 8; y < 8 + 297; ++y)
        for (int x = 8; x < 8 + 537; ++x)
            black += (scene.pixel(x, y) & 0xFFFFFF) == 0;
    QVERIFY(black > 20);
    // The charge stays hidden after a stop, while the path is on show. It is ComCls that brings it
    // back, along with the velocity arrow.
    QVERIFY(!s.c("PicCharge_0")->isVisible());

    s.click("ComCls");
    for (int y = 8; y < 8 + 297; ++y)
        for (int x = 8; x < 8 + 537; ++x)
            QCOMPARE(scene.pixel(x, y) & 0xFFFFFF, 0xFFFFFFu);
    QVERIFY(s.c("PicCharge_0")->isVisible());
    QVERIFY(s.c("Line16")->isVisible());  // the vx arrow is laid out again
}

// Leaving in the middle of a run must destroy the window, and the next window must know nothing of
// that run.
void TestFrmProg::exitDuringARun()
{
    Sim s;
    s.slider("HScrollBz")->setValue(100);
    s.slider("HScrollvx")->setValue(100);
    s.openPanel();
    s.closePanel();
    s.click("ComDemo");
    s.passes(5);
    // Deletion may come later from the event loop, so QTRY_VERIFY waits for this pointer to turn
    // null. After that s.w is null as well and s.loop points to a deleted object, so the rest of
    // the test goes through s.f and mustn't call passes() or c().
    QPointer<sim::FrmProg> old = s.w;
    s.click("ComExit");
    QTRY_VERIFY(old.isNull());
    QVERIFY(!s.f.isShown(win::FrmProg));
    // Loaded again hidden, at rest, every slider at 0.
    auto* fresh = qobject_cast<sim::FrmProg*>(s.f.windows().find(win::FrmProg));
    QVERIFY(fresh);
    QVERIFY(!fresh->simulation().running());
    QCOMPARE(fresh->findChild<QScrollBar*>(QStringLiteral("HScrollBz"))->value(), 0);
}

// While minimized the run counts on but leaves the scene alone. Restoring prepares the run again
// from its start point on an empty area, so no path with a gap of 40 undrawn passes can appear.
void TestFrmProg::minimizedRunDrawsNothingAndRestoreStartsAgain()
{
    Sim s;
    s.slider("HScrollBz")->setValue(100);
    s.slider("HScrollvx")->setValue(300);
    s.openPanel();
    s.closePanel();
    s.click("ComDemo");
    s.passes(30);
    s.w->showMinimized();
    CoursewareFixture::settle();
    if (!s.w->isMinimized())
        QSKIP("this platform does not minimize windows");
    const QImage before = s.w->scene().image().copy();
    const auto count = s.state().StepCount;
    s.passes(40);
    QCOMPARE(s.state().StepCount, count + 40);  // the run goes on
    QCOMPARE(s.w->scene().image(), before);  // without drawing

    s.w->showNormal();
    CoursewareFixture::settle();
    QVERIFY(s.w->simulation().running());
    QCOMPARE(s.state().StepCount, 0);  // prepared again: it resumes from the start point
    QCOMPARE(s.state().PosX, 0.0);
    const ui::Surface& scene = s.w->scene();
    // Every third pixel in both directions is sampled, a ninth of the area, which is enough to
    // notice a path left behind.
    for (int y = 8; y < 8 + 297; y += 3)
        for (int x = 8; x < 8 + 537; x += 3)
            QCOMPARE(scene.pixel(x, y) & 0xFFFFFF, 0xFFFFFFu);
    s.passes(10);
    QCOMPARE(s.state().StepCount, 10);
}

void TestFrmProg::resizeDuringARunLeavesNoDotOfTheOldPath_data()
{
    QTest::addColumn<QSize>("client");
    QTest::newRow("larger") << QSize(640, 440);
    QTest::newRow("smaller") << QSize(500, 350);
}

// A resize changes the scale of the view, so old dots would no longer fit the new path. The test
// measures the box around the black pixels instead of comparing pictures: after 3 passes it can
// hardly be larger than the particle, whereas 100 passes of the old circle would spread much
// wider.
void TestFrmProg::resizeDuringARunLeavesNoDotOfTheOldPath()
{
    QFETCH(QSize, client);
    Sim s;
    s.slider("HScrollBz")->setValue(100);
    s.slider("HScrollvx")->setValue(300);
    s.openPanel();
    s.closePanel();
    s.click("ComDemo");
    s.passes(100);
    s.w->resize(client);
    CoursewareFixture::settle();
    QVERIFY(s.w->simulation().running());
    const int passes = 3;
    s.passes(passes);
    // The run starts afresh from its start point: what is black in the area now is the
    // dots of these passes and the moving particle, nothing of the path before.
    const ui::Surface& scene = s.w->scene();
    // Read after the resize, because the area has changed with the window: 640 x 440 gives 625 x
    // 365.
    const QSize area = s.c("DrawBg")->size();
    QRect black;
    int dots = 0;
    for (int y = 8; y < 8 + area.height(); ++y)
        for (int x = 8; x < 8 + area.width(); ++x)
            if ((scene.pixel(x, y) & 0xFFFFFF) == 0) {
                // Uniting with a null rectangle gives the other one, so the first black pixel
                // starts the box without a special case.
                black |= QRect(x, y, 1, 1);
                ++dots;
            }
    const QSize particle = s.c("PicCharge_0")->size();
    // 3 passes times 4 allow 12 pixels of travel beyond the particle's own size. At velocity 3 and
    // a time step of 0.2 it moves 0.6 units per pass, so the real need is about 2.
    QVERIFY2(black.width() <= particle.width() + passes * 4 && black.height() <= particle.height() + passes * 4,
             qPrintable(QStringLiteral("black pixels over %1 x %2").arg(black.width()).arg(black.height())));
    // An area without a black pixel would satisfy the size limits too, so this makes sure that
    // drawing has resumed.
    QVERIFY(dots > 0);
}

void TestFrmProg::printIdleAndRunning_data()
{
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("printerWorks");
    QTest::newRow("idle") << false << true;
    QTest::newRow("running") << true << true;
    QTest::newRow("printer fails") << false << false;
}

// Printing stops a run first and then prints the window with the path as it stands. When the
// printer fails, the run state and caption are the same as after a success, but an error message
// takes the place of the page.
void TestFrmProg::printIdleAndRunning()
{
    QFETCH(bool, running);
    QFETCH(bool, printerWorks);
    Sim s;
    if (!printerWorks)
        s.f.platform().printer = testing::RecordingPlatform::Printer::Failing;
    s.slider("HScrollBz")->setValue(100);
    s.slider("HScrollvx")->setValue(300);
    s.openPanel();
    s.closePanel();
    QPoint dot;
    if (running) {
        s.click("ComDemo");
        s.passes(60);
        // Remembers where pass 60 drew its dot, in window coordinates, since the printed page
        // shows the whole window.
        dot = QPoint(int(std::lround(s.state().ScreenX)), int(std::lround(s.state().ScreenY))) + QPoint(8, 8);
        s.passes(20);  // the sprite has moved on from that dot
    }
    s.click("ComPrint");
    QVERIFY(!s.w->simulation().running());
    // Printing while idle leaves the caption alone, so it keeps its "&"; the stop of a run writes
    // it without one.
    QCOMPARE(s.c<QPushButton>("ComDemo")->text(),
             running ? QStringLiteral("Start Demo") : QStringLiteral("&Start Demo"));
    if (!printerWorks) {
        QVERIFY(s.f.platform().printed.isEmpty());
        QCOMPARE(s.f.platform().messages.size(), 1);
        QCOMPARE(s.f.platform().messages.first().title, QStringLiteral("Error"));
        return;
    }
    QCOMPARE(s.f.platform().printed.size(), 1);
    const QImage page = s.f.platform().printed.first();
    QCOMPARE(page.size(), QSize(552, 372));
    if (running)
        QCOMPARE(page.pixel(dot) & 0xFFFFFF, 0u);  // the trail is on the printout
    else
        QCOMPARE(page.pixel(300, 100) & 0xFFFFFF, 0xFFFFFFu);
}

// Counts pixels by colour, as the discs change shade along the path and no single picture is
// expected. The masks drop the alpha byte, so that c can be compared with a plain RGB value.
void TestFrmProg::shadingStyleDrawsDiscsAndHatches()
{
    Sim s;
    s.slider("HScrollBz")->setValue(100);
    s.slider("HScrollvx")->setValue(300);
    s.c<QComboBox>("ComboPath")->setCurrentIndex(1);
    s.openPanel();
    s.closePanel();
    s.click("ComDemo");
    s.passes(40);
    const QImage shown = s.picture();
    int hatch = 0, discs = 0;
    for (int y = 8; y < 8 + 297; ++y)
        for (int x = 8; x < 8 + 537; ++x) {
            const QRgb c = shown.pixel(x, y) & 0xFFFFFF;
            hatch += c == 0x64F000;  // RGB(100, 240, 0)
            // A disc pixel has equal red and green and no blue, from 11 up to 255. The lower limit
            // keeps black out, and the hatch colour fails because its red and green differ.
            discs += qBlue(c) == 0 && qRed(c) == qGreen(c) && qRed(c) >= 11 && qRed(c) <= 255 && c != 0;
        }
    QVERIFY2(hatch > 50, qPrintable(QString::number(hatch)));
    QVERIFY2(discs > 30, qPrintable(QString::number(discs)));
}

// What the window leaves on its drawing area after a run is what the pages' trajectory
// pictures show for the same sliders, pixel for pixel.
void TestFrmProg::drawnPathIsTheTrajectoryPicture_data()
{
    QTest::addColumn<int>("bz");
    QTest::addColumn<int>("vx");
    QTest::addColumn<int>("vy");
    QTest::addColumn<int>("ez");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("passes");
    QTest::newRow("dotted circle, stopped") << 100 << 300 << 0 << 0 << 0 << 200;
    QTest::newRow("dotted, out through an edge") << 0 << 1000 << 560 << 0 << 0 << 400;
    QTest::newRow("shading helix, stopped") << 100 << 300 << 0 << 20 << 1 << 300;
    QTest::newRow("shading circle, stopped") << 100 << 300 << 0 << 0 << 1 << 150;
}

// Draws the same run twice, once through the window pass by pass and once through renderPath from
// the slider positions, and demands equal pixels. The sliders must not be moved between the run
// and renderPath, which reads them afterwards.
void TestFrmProg::drawnPathIsTheTrajectoryPicture()
{
    QFETCH(int, bz);
    QFETCH(int, vx);
    QFETCH(int, vy);
    QFETCH(int, ez);
    QFETCH(int, style);
    QFETCH(int, passes);
    Sim s;
    s.slider("HScrollBz")->setValue(bz);
    s.slider("HScrollvx")->setValue(vx);
    s.slider("HScrollvy")->setValue(vy);
    s.slider("HScrollEz")->setValue(ez);
    s.c<QComboBox>("ComboPath")->setCurrentIndex(style);
    s.openPanel();
    s.closePanel();
    s.click("ComDemo");
    s.passes(passes);
    // The row that leaves through an edge has already stopped by itself. Clicking ComDemo then
    // would start a new run in place of ending the old one.
    if (s.w->simulation().running())
        s.click("ComDemo");
    // The passes really made, not the number asked for: a run that meets an edge ends early, and a
    // tick may run one pass more. renderPath gets this count as its limit, so both paths end at
    // the same dot.
    const int ran = static_cast<int>(s.state().StepCount);
    QVERIFY(ran > 20);

    // On a screen of more device pixels per design pixel (a second run of this test on a
    // scaled screen) both are drawn at that density.
    const qreal density = s.w->devicePixelRatioF();
    // Without this a run meant for a scaled screen could quietly come out at density 1 and pass
    // without testing any scaling. The variable has to be set to the density of the screen the
    // test runs on.
    QCOMPARE(density, qEnvironmentVariable("EXPECTED_DENSITY", QStringLiteral("1")).toDouble());
    const sim::model::Simulation& run = s.w->simulation();
    const QSize area(run.area().width, run.area().height);
    sim::PathPictureOptions options;
    options.axes = false;
    options.maxPasses = ran;
    options.density = density;
    // The style column holds the index in ComboPath: 1 is Shading, 0 is Dotted.
    const QImage expected = sim::renderPath(
        run.sliders(), style == 1 ? sim::model::PathStyle::Shading : sim::model::PathStyle::Dotted, area, options);
    const QImage drawn = s.w->scene().image().copy(ui::surfacePixels(QRect(QPoint(8, 8), area), density));
    QCOMPARE(drawn.size(), expected.size());
    // QImage takes two images of different formats as unequal even when their colours agree, so
    // both are brought to the same format first.
    QCOMPARE(drawn.convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32));
    // And the drawing area shows the scene one pixel to one device pixel (under the lines
    // and labels laid over it).
    auto* view = s.c<ui::SurfaceView>("DrawBg");
    const QList<QWidget*> over = view->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Hiding the direct children is enough, since a hidden widget takes its own children with it.
    // What is left is the scene alone.
    for (QWidget* child : over)
        child->hide();
    const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), drawn.size());
    QCOMPARE(shown, drawn.convertToFormat(QImage::Format_RGB32));
}

// The field and velocity arrows on the drawing area, at the screen's density: each head
// whole, mirrored about its shaft and even, each line as wide all along.
void TestFrmProg::arrowHeadsAreWhole_data()
{
    QTest::addColumn<QByteArray>("slider");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("k");  // 1, 2: x, y component
    QTest::addColumn<bool>("field");
    QTest::newRow("Ex to the right") << QByteArray("HScrollEx") << 300 << 1 << true;
    QTest::newRow("Ex to the left") << QByteArray("HScrollEx") << -250 << 1 << true;
    QTest::newRow("Ey up") << QByteArray("HScrollEy") << 270 << 2 << true;
    QTest::newRow("Ey down") << QByteArray("HScrollEy") << -310 << 2 << true;
    QTest::newRow("vx to the right") << QByteArray("HScrollvx") << 450 << 1 << false;
    QTest::newRow("vx to the left") << QByteArray("HScrollvx") << -380 << 1 << false;
    QTest::newRow("vy up") << QByteArray("HScrollvy") << 520 << 2 << false;
    QTest::newRow("vy down") << QByteArray("HScrollvy") << -430 << 2 << false;
}

// The model is asked where the arrow should end, and the picture of the window is then examined at
// that place. Only one slider is moved, so a single arrow of that colour and axis is there to be
// judged.
void TestFrmProg::arrowHeadsAreWhole()
{
    QFETCH(QByteArray, slider);
    QFETCH(int, value);
    QFETCH(int, k);
    QFETCH(bool, field);
    Sim s;
    s.slider(slider.constData())->setValue(value);
    QCoreApplication::processEvents();
    const qreal density = s.w->devicePixelRatioF();
    if (density <= 1)
        QSKIP("At one device pixel per design pixel the arrows are the one-pixel pen's own");
    const sim::model::Bounds& b = s.w->simulation().bounds();
    const sim::model::Sliders& set = s.w->simulation().sliders();
    // Field arrows are computed from the field values in the run state, velocity arrows from the
    // slider positions, so value is passed on as it was set.
    const sim::model::Arrow arrow = field
        ? sim::model::DrawEArrow(b, k, s.state().FieldEx, s.state().FieldEy, s.state().FieldEz)
        : sim::model::DrawVArrow(b, k, set.x, set.y, set.z, value, {1e9, 1e9}).arrow;
    QVERIFY(arrow.shown);
    const sim::model::Point t = arrow.shaft.to, o = arrow.shaft.from;
    // One step from the tip back towards the start of the shaft, in screen directions. "Ex to the
    // right" gives (-1, 0); "Ey up" has its tip above the start, at a smaller y, and gives (0, 1).
    const QPoint back = k == 1 ? QPoint(o.x < t.x ? -1 : 1, 0) : QPoint(0, o.y < t.y ? -1 : 1);
    const int width = field ? sim::kFieldPen.width : sim::kVelocityPen.width;
    const auto device = [&](double v) { return static_cast<int>(std::lround(v * density)); };
    // The drawing area lies at (8, 8) on the window; a one-pixel line covers the pixel
    // its point rounds to.
    const double centre = width % 2 ? 0.5 : 0;
    // Half a pixel is added before scaling when the pen's width is odd, so that the tip lies in
    // the middle of the line. With width 1, density 2 and t.x = 300 this is (8 + 300 + 0.5) * 2 =
    // 617, where leaving out the half would give 616.
    const QPoint tip(device(8 + t.x + centre), device(8 + t.y + centre));
    // Returns a description of what is wrong with the head, or an empty string when it finds
    // nothing. The text goes straight into the failure message. The line width passed in is at
    // least one device pixel.
    const QString fault = picture::arrowHeadFault(s.picture(),
                                                  (field ? sim::kFieldPen : sim::kVelocityPen).colour.rgb(),
                                                  tip,
                                                  back,
                                                  device(6),
                                                  std::max(1, device(width)));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

QTEST_MAIN(TestFrmProg)
#include "test_frm_prog.moc"
