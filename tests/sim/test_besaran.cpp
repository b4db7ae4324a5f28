// SPDX-License-Identifier: GPL-3.0-or-later
// The simulation window's "Besaran" view as the learner uses it: its switch in a free
// corner, what it says for the sliders and while a run goes on, the turn measured on the
// path, and "Simpan" with the files it leaves beside the record.

#include "tests/sim/SimWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

#include <cmath>

using testing::CoursewareFixture;
using testing::SimWindow;

namespace {

// Every text the view shows, one line each.
QStringList ViewLines(const SimWindow& s)
{
    QStringList lines;
    for (const QLabel* label : s.c("FrameBesaran")->findChildren<QLabel*>())
        lines << label->text();
    return lines;
}

bool HasLine(const QStringList& lines, const QString& line)
{
    return lines.contains(line);
}

// simtrace's output for the same sliders, line by line.
QStringList Simtrace(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral(SIMTRACE_PATH), args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {QStringLiteral("simtrace failed")};
    return QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

QStringList FileLines(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {QStringLiteral("missing %1").arg(path)};
    return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
}

QStringList Saved(const QString& ending)
{
    return QDir::current().entryList({QStringLiteral("lintasan-*") + ending}, QDir::Files | QDir::System, QDir::Name);
}

}  // namespace

class TestBesaran : public QObject {
    Q_OBJECT
private slots:
    void switchSitsInAFreeCorner_data();
    void switchSitsInAFreeCorner();
    void switchFromTheKeyboard();
    void viewOffLeavesTheDrawingAreaAsItWas();
    void viewSaysWhatTheFormulasSay();
    void viewFollowsTheRun();
    void savedRowsAreSimtraceRows_data();
    void savedRowsAreSimtraceRows();
    void savedPictureIsTheDrawingArea();
    void saveNeverOverwrites();
    void saveFailureNamesTheFolder();
};

void TestBesaran::switchSitsInAFreeCorner_data()
{
    QTest::addColumn<QSize>("client");
    QTest::newRow("narrower than the design") << QSize(530, 372);
    QTest::newRow("design size") << QSize(552, 372);
    QTest::newRow("640 x 480") << QSize(640, 480);
    QTest::newRow("wide") << QSize(1200, 700);
}

void TestBesaran::switchSitsInAFreeCorner()
{
    QFETCH(QSize, client);
    SimWindow s(3, client);
    auto* button = s.c<QToolButton>("ComBesaran");
    QVERIFY(button);
    // Narrower than the design the command row reaches the window's left edge: there is
    // no free corner, and the switch stays away.
    QCOMPARE(button->isVisible(), client.width() >= 552);
    if (!button->isVisible())
        return;
    QVERIFY(!s.c("FrameBesaran")->isVisible());
    QVERIFY(!button->isChecked());
    QCOMPARE(button->accessibleName(), QStringLiteral("Besaran"));
    QVERIFY(button->focusPolicy() & Qt::TabFocus);
    // Inside the window, clear of every other control the window shows.
    const QRect own = button->geometry();
    QVERIFY(QRect(QPoint(0, 0), s.w->size()).contains(own));
    for (QWidget* other : s.w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other == button || !other->isVisible())
            continue;
        QVERIFY2(!other->geometry().intersects(own), qPrintable(other->objectName()));
    }
    // Left of the command row, beside its first frame.
    QVERIFY(own.right() < s.c("FrameCharge")->x());
    QVERIFY(own.top() >= s.c("FrameCharge")->y());
}

void TestBesaran::switchFromTheKeyboard()
{
    SimWindow s(1);
    QVERIFY(QTest::qWaitForWindowActive(s.w));
    QVERIFY(s.tabTo("ComBesaran"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(s.c("FrameBesaran")->isVisible());
    // The view's own button comes next.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("ComSimpan"));
    // And then the row from its left, as it reads.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("OpPosNeg_0"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("ComExit"));
    QVERIFY(s.tabTo("ComSimpan"));
    // Alt+B from anywhere in the window (the button presses itself as a click would).
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::AltModifier);
    QTRY_VERIFY(!s.c("FrameBesaran")->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::AltModifier);
    QTRY_VERIFY(s.c("FrameBesaran")->isVisible());
}

void TestBesaran::viewOffLeavesTheDrawingAreaAsItWas()
{
    // The same run twice: once never looking at the view, once with the view on during
    // the run and off again before the picture is taken.
    QImage pictures[2];
    for (int looked = 0; looked < 2; ++looked) {
        SimWindow s;
        s.slider("HScrollBz")->setValue(100);
        s.slider("HScrollvx")->setValue(300);
        s.slider("HScrollEy")->setValue(40);
        s.openPanel();
        s.closePanel();
        if (looked)
            s.click("ComBesaran");
        s.click("ComDemo");
        s.passes(150);
        if (looked) {
            QVERIFY(s.c("FrameBesaran")->isVisible());
            s.click("ComBesaran");
            QVERIFY(!s.c("FrameBesaran")->isVisible());
        }
        s.passes(150);
        s.click("ComDemo");
        CoursewareFixture::settle();
        pictures[looked] = s.picture();
    }
    QCOMPARE(pictures[1].size(), QSize(552, 372));
    QVERIFY(pictures[1] == pictures[0]);
}

void TestBesaran::viewSaysWhatTheFormulasSay()
{
    SimWindow s;
    s.click("ComBesaran");
    s.slider("HScrollBz")->setValue(100);
    s.slider("HScrollvx")->setValue(500);
    QStringList lines = ViewLines(s);
    QVERIFY2(HasLine(lines, QStringLiteral("muatan q = 0.08, massa m = 0.75")), qPrintable(lines.join('|')));
    QVERIFY2(HasLine(lines, QStringLiteral("r = m\u00b7v\u22a5 / (|q|\u00b7B) = 46.88")), qPrintable(lines.join('|')));
    QVERIFY(HasLine(lines, QStringLiteral("T = 2\u03c0\u00b7m / (|q|\u00b7B) = 58.9 (294.5 langkah)")));
    QVERIFY(HasLine(lines, QStringLiteral("arah putaran (dilihat dari +z): searah jarum jam")));
    QVERIFY(HasLine(lines, QStringLiteral("percepatan a = q\u00b7E / m = \u2014")));

    // The negative charge turns the other way round the same circle.
    s.click("OpPosNeg_1");
    lines = ViewLines(s);
    QVERIFY(HasLine(lines, QStringLiteral("muatan q = -0.08, massa m = 0.75")));
    QVERIFY(HasLine(lines, QStringLiteral("arah putaran (dilihat dari +z): berlawanan arah jarum jam")));
    QVERIFY(HasLine(lines, QStringLiteral("r = m\u00b7v\u22a5 / (|q|\u00b7B) = 46.88")));

    // An electric field across B: the drift, and the radius seen from the drifting frame.
    s.slider("HScrollEy")->setValue(100);
    lines = ViewLines(s);
    QVERIFY2(HasLine(lines, QStringLiteral("drift vd = E\u00d7B / B\u00b2 = 1, arah 0\u00b0 dari +x")),
             qPrintable(lines.join('|')));
    QVERIFY(HasLine(lines, QStringLiteral("r = m\u00b7|v\u22a5 \u2212 vd| / (|q|\u00b7B) = 37.5")));

    // Without B nothing of the circle applies, and nothing is NaN or infinite.
    s.slider("HScrollBz")->setValue(0);
    s.slider("HScrollvx")->setValue(0);
    lines = ViewLines(s);
    QVERIFY(HasLine(lines, QStringLiteral("r = m\u00b7v\u22a5 / (|q|\u00b7B) = \u2014")));
    QVERIFY(HasLine(lines, QStringLiteral("T = 2\u03c0\u00b7m / (|q|\u00b7B) = \u2014 (\u2014 langkah)")));
    // The negative charge is pushed against E.
    QVERIFY(HasLine(lines, QStringLiteral("percepatan a = q\u00b7E / m = 0.1067 (0, -0.1067, 0)")));
    for (const QString& line : lines)
        QVERIFY2(!line.contains(QLatin1String("nan"), Qt::CaseInsensitive)
                     && !line.contains(QLatin1String("inf"), Qt::CaseInsensitive),
                 qPrintable(line));
}

void TestBesaran::viewFollowsTheRun()
{
    SimWindow s;
    s.slider("HScrollBz")->setValue(100);
    s.slider("HScrollvx")->setValue(500);
    s.openPanel();
    s.closePanel();
    s.click("ComBesaran");
    s.click("ComDemo");
    QVERIFY(HasLine(ViewLines(s), QStringLiteral("r = \u2014 (belum ada putaran penuh)")));
    // The energy stays at 9.375 within the step scheme's one per cent: the magnetic
    // force does no work.
    const QRegularExpression live(QStringLiteral("^t = ([0-9.]+), v = ([0-9.]+), Ek = ([0-9.]+)$"));
    for (int chunk = 0; chunk < 4; ++chunk) {
        s.passes(50);
        const QStringList found = ViewLines(s).filter(live);
        QCOMPARE(found.size(), 1);
        const QRegularExpressionMatch m = live.match(found.first());
        // The view follows the drawing, once a screen frame: at most a frame's passes behind.
        const double shown = m.captured(1).toDouble(), now = double(s.state().StepCount) * 0.2;
        QVERIFY2(shown <= now + 1e-9 && shown >= now - 10 * 0.2, qPrintable(m.captured(0)));
        QVERIFY2(std::abs(m.captured(3).toDouble() / 9.375 - 1) < 0.012, qPrintable(m.captured(0)));
        QVERIFY(HasLine(ViewLines(s), QStringLiteral("r = \u2014 (belum ada putaran penuh)")));
    }
    // After a full turn (294.5 passes; the view follows a frame later): measured on the
    // path beside the formula.
    s.passes(120);
    const QStringList lines = ViewLines(s);
    QVERIFY2(HasLine(lines, QStringLiteral("r = 46.88 (rumus 46.88, selisih +0.01 %)")), qPrintable(lines.join('|')));
    QVERIFY(HasLine(lines, QStringLiteral("T = 58.9 (rumus 58.9, selisih 0.00 %)")));
    // Another field after the run: the turn measured no longer belongs to the formulas.
    s.click("ComDemo");
    s.slider("HScrollBz")->setValue(120);
    QVERIFY(HasLine(ViewLines(s), QStringLiteral("r = \u2014 (belum ada putaran penuh)")));
}

void TestBesaran::savedRowsAreSimtraceRows_data()
{
    QTest::addColumn<QStringList>("sliders");  // slider, position, ...
    QTest::addColumn<int>("runs");  // 2: the second run replays the first backwards
    QTest::addColumn<int>("passes");  // the learner saves after these; 0 runs to the stop
    QTest::addColumn<QStringList>("traceArgs");

    QTest::newRow("circle, saved during the run") << QStringList{"HScrollBz", "100", "HScrollvx", "500"} << 1 << 400
                                                  << QStringList{"--bz", "100", "--vx", "500", "--passes", "400"};
    QTest::newRow("electric field to the edge")
        << QStringList{"HScrollEx", "200", "HScrollvy", "100", "HScrollX", "-60"} << 1 << 0
        << QStringList{"--ex", "200", "--vy", "100", "--x", "-60"};
    QTest::newRow("helix with E along B, negative charge")
        << QStringList{"HScrollBz", "-150", "HScrollEz", "30", "HScrollvx", "200", "HScrollvz", "-100"} << 1 << 0
        << QStringList{"--bz", "-150", "--ez", "30", "--vx", "200", "--vz", "-100", "--negative"};
    QTest::newRow("shading: the replay of a helix going down")
        << QStringList{"HScrollBz", "100", "HScrollvx", "300", "HScrollvz", "-100"} << 2 << 0
        << QStringList{"--bz", "100", "--vx", "300", "--vz", "-100", "--shading", "--runs", "2"};
}

void TestBesaran::savedRowsAreSimtraceRows()
{
    QFETCH(QStringList, sliders);
    QFETCH(int, runs);
    QFETCH(int, passes);
    QFETCH(QStringList, traceArgs);
    SimWindow s;
    for (int i = 0; i + 1 < sliders.size(); i += 2)
        s.slider(qPrintable(sliders.at(i)))->setValue(sliders.at(i + 1).toInt());
    if (traceArgs.contains(QStringLiteral("--negative")))
        s.click("OpPosNeg_1");
    if (runs == 2)
        s.c<QComboBox>("ComboPath")->setCurrentIndex(1);
    s.openPanel();
    s.closePanel();
    s.click("ComBesaran");
    for (int run = 1; run <= runs; ++run) {
        s.click("ComDemo");
        if (passes > 0) {
            s.passes(passes);
            passes = int(s.state().StepCount);  // a tick may run one pass more
        } else {
            for (int n = 0; n < 100000 && s.w->simulation().running(); ++n)
                s.passes(1);
        }
    }
    QCOMPARE(s.w->simulation().running(), passes > 0);
    s.click("ComSimpan");

    QCOMPARE(s.f.platform().messages.size(), 1);
    QCOMPARE(s.f.platform().messages.first().title, QStringLiteral("Help"));
    const QStringList csv = Saved(QStringLiteral(".csv"));
    QCOMPARE(csv, QStringList{QStringLiteral("lintasan-20261222-090000.csv")});
    QVERIFY(s.f.platform().messages.first().text.contains(csv.first()));
    QVERIFY(s.f.platform().messages.first().text.contains(QDir::toNativeSeparators(QDir::currentPath())));

    const sim::model::AreaSize area = s.w->simulation().area();
    if (passes > 0)
        traceArgs.replace(traceArgs.indexOf(QStringLiteral("--passes")) + 1, QString::number(passes));
    traceArgs << QStringLiteral("--area") << QStringLiteral("%1x%2").arg(area.width).arg(area.height);
    // The header and the rows of the run the learner saved, the last one.
    QStringList expected;
    for (const QString& line : Simtrace(traceArgs))
        if (line.startsWith(QLatin1String("run,")) || line.startsWith(QStringLiteral("%1,").arg(runs))
            || line.startsWith(QStringLiteral("# stop run=%1 ").arg(runs)))
            expected << line;
    QVERIFY(expected.size() > 10);
    const QStringList saved = FileLines(csv.first());
    if (passes > 0) {
        // The learner's stop, where simtrace stops at its pass limit.
        QCOMPARE(expected.last(), QStringLiteral("# stop run=%1 reason=limit passes=%2").arg(runs).arg(passes));
        expected.last() = QStringLiteral("# stop run=%1 reason=stop passes=%2").arg(runs).arg(passes);
    }
    QCOMPARE(saved.size(), expected.size());
    for (int i = 0; i < saved.size(); ++i)
        QCOMPARE(saved.at(i), expected.at(i));
}

void TestBesaran::savedPictureIsTheDrawingArea()
{
    SimWindow s;
    s.slider("HScrollBz")->setValue(100);
    s.slider("HScrollvx")->setValue(400);
    s.openPanel();
    s.closePanel();
    s.click("ComBesaran");
    s.click("ComDemo");
    s.passes(200);
    s.click("ComDemo");
    s.click("ComSimpan");
    QVERIFY(s.c("FrameBesaran")->isVisible());
    const QStringList png = Saved(QStringLiteral(".png"));
    QCOMPARE(png.size(), 1);
    QImage saved(png.first());
    QVERIFY(!saved.isNull());
    // What the drawing area shows with the view switched off, pixel for pixel.
    s.click("ComBesaran");
    CoursewareFixture::settle();
    const QImage shown = s.picture().copy(s.c("DrawBg")->geometry()).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(saved.size(), QSize(537, 297));
    QVERIFY(saved.convertToFormat(QImage::Format_RGB32) == shown);
    // The path is on it.
    int dots = 0;
    for (int y = 0; y < saved.height(); ++y)
        for (int x = 0; x < saved.width(); ++x)
            dots += (saved.pixel(x, y) & 0xFFFFFF) == 0;
    QVERIFY2(dots > 150, qPrintable(QString::number(dots)));
}

void TestBesaran::saveNeverOverwrites()
{
    SimWindow s;
    s.slider("HScrollBz")->setValue(100);
    s.slider("HScrollvx")->setValue(200);
    s.openPanel();
    s.closePanel();
    s.click("ComBesaran");
    s.click("ComDemo");
    s.passes(10);
    // Already there: a file of the first name, and a link (to nowhere) of the second.
    {
        QFile planted(QStringLiteral("lintasan-20261222-090000.csv"));
        QVERIFY(planted.open(QIODevice::WriteOnly));
        planted.write("mine\n");
    }
    const QString target = QDir::current().filePath(QStringLiteral("elsewhere.png"));
    QVERIFY(QFile::link(target, QStringLiteral("lintasan-20261222-090000-2.png")));
    s.click("ComSimpan");
    s.click("ComSimpan");  // the same second again
    QCOMPARE(Saved(QStringLiteral(".csv")),
             (QStringList{QStringLiteral("lintasan-20261222-090000-3.csv"),
                          QStringLiteral("lintasan-20261222-090000-4.csv"),
                          QStringLiteral("lintasan-20261222-090000.csv")}));
    QCOMPARE(FileLines(QStringLiteral("lintasan-20261222-090000.csv")), QStringList{QStringLiteral("mine")});
    QVERIFY(!QFile::exists(target));
    QVERIFY(QFile::exists(QStringLiteral("lintasan-20261222-090000-3.png")));
    QVERIFY(QFile::exists(QStringLiteral("lintasan-20261222-090000-4.png")));
    QCOMPARE(FileLines(QStringLiteral("lintasan-20261222-090000-4.csv")),
             FileLines(QStringLiteral("lintasan-20261222-090000-3.csv")));
}

void TestBesaran::saveFailureNamesTheFolder()
{
    SimWindow s;
    s.click("ComBesaran");
    // The folder is gone from under the program.
    const QString folder = QDir::currentPath();
    QVERIFY(QDir(folder).removeRecursively());
    s.click("ComSimpan");
    QCOMPARE(s.f.platform().messages.size(), 1);
    const auto& m = s.f.platform().messages.first();
    QCOMPARE(m.title, QStringLiteral("Error"));
    QVERIFY2(m.text.startsWith(QStringLiteral("Lintasan tidak dapat disimpan: berkas lintasan-20261222-090000.csv di "
                                              "folder %1 tidak dapat ditulis: ")
                                   .arg(QDir::toNativeSeparators(folder))),
             qPrintable(m.text));
    QVERIFY(QDir().mkpath(folder));
}

QTEST_MAIN(TestBesaran)
#include "test_besaran.moc"
