// SPDX-License-Identifier: GPL-3.0-or-later
// The notes and the question pages show their paths exactly as the simulation's own
// picture of the same fields, so they cannot drift apart from the simulation window.
#include "evaluation/PathPicture.h"

#include "app/WindowIds.h"
#include "lessons/TrajectoryPicture.h"
#include "sim/draw/PathPicture.h"
#include "tests/support/CoursewareFixture.h"

#include <QLabel>
#include <QTest>

using lessons::Trajectory;
using testing::CoursewareFixture;
using ui::WinId;
namespace win = courseware::win;

Q_DECLARE_METATYPE(ui::WinId)
Q_DECLARE_METATYPE(lessons::Trajectory)

namespace {

// How many pixels differ; the first one is reported.
int differences(const QImage& shown, const QImage& expected, QString& first)
{
    int count = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if ((shown.pixel(x, y) & 0xFFFFFF) != (expected.pixel(x, y) & 0xFFFFFF) && count++ == 0)
                first = QStringLiteral("%1, %2").arg(x).arg(y);
    return count;
}

QImage shownPicture(CoursewareFixture& f, WinId id, const char* name)
{
    // The picture the label holds once the window has been on screen: a page made to go
    // on screen at once takes the pictures drawn on other threads at its first paint.
    f.windows().show(id);
    if (!QTest::qWaitForWindowExposed(f.windows().window(id)))
        return {};
    CoursewareFixture::settle();
    return f.control<QLabel>(id, name)->pixmap().toImage();
}

// Device pixels per design pixel: 1, or what a second run of this test on a scaled
// screen expects; the pictures must be drawn at it.
qreal expectedDensity()
{
    return qEnvironmentVariable("EXPECTED_DENSITY", QStringLiteral("1")).toDouble();
}

}  // namespace

class TestPathPictures : public QObject {
    Q_OBJECT
private slots:
    void notePictureIsTheSimulationsPicture_data();
    void notePictureIsTheSimulationsPicture();
    void optionPictureIsTheSimulationsPicture_data();
    void optionPictureIsTheSimulationsPicture();
};

void TestPathPictures::notePictureIsTheSimulationsPicture_data()
{
    QTest::addColumn<WinId>("note");
    QTest::addColumn<Trajectory>("trajectory");
    QTest::newRow("cyclotron") << win::FrmIsi131 << Trajectory::Cyclotron;
    QTest::newRow("parabola") << win::FrmIsi211 << Trajectory::Parabola;
    QTest::newRow("helix") << win::FrmIsi22 << Trajectory::Helix;
    QTest::newRow("cycloid") << win::FrmIsi23 << Trajectory::Cycloid;
}

void TestPathPictures::notePictureIsTheSimulationsPicture()
{
    QFETCH(WinId, note);
    QFETCH(Trajectory, trajectory);
    CoursewareFixture f;
    f.start();
    const QImage shown = shownPicture(f, note, "Picture1");
    QCOMPARE(shown.devicePixelRatio(), expectedDensity());
    const lessons::TrajectorySetup s = lessons::trajectorySetup(trajectory);
    // The drawing area with its axes and the field and velocity arrows, as the window
    // shows them, around the setup's origin.
    const QImage expected = sim::renderPath(s.sliders,
                                            s.style,
                                            s.size,
                                            {.maxPasses = s.passes,
                                             .fieldArrows = true,
                                             .velocityArrows = true,
                                             .origin = s.origin,
                                             .density = expectedDensity()});
    QCOMPARE(shown.size(), expected.size());
    QString first;
    QVERIFY2(differences(shown, expected, first) == 0, qPrintable(first));
}

void TestPathPictures::optionPictureIsTheSimulationsPicture_data()
{
    QTest::addColumn<int>("option");
    for (int i = 1; i <= 5; ++i)
        QTest::addRow("option %d", i) << i;
}

void TestPathPictures::optionPictureIsTheSimulationsPicture()
{
    QFETCH(int, option);
    CoursewareFixture f;
    f.start();
    const QByteArray name = "ImgOp_" + QByteArray::number(option);
    const QImage shown = shownPicture(f, win::FrmIsi51k, name.constData());
    QCOMPARE(shown.devicePixelRatio(), expectedDensity());
    const evaluation::QuestionPath& path = evaluation::crossedFieldsChoices()[static_cast<std::size_t>(option - 1)];
    // The dotted path with the axes and the charge at its start, no arrows.
    const QImage expected = sim::renderPath(
        path.sliders,
        sim::model::PathStyle::Dotted,
        shown.deviceIndependentSize().toSize(),
        {.maxPasses = path.passes, .charge = true, .origin = path.origin, .density = expectedDensity()});
    QCOMPARE(shown.size(), expected.size());
    QString first;
    QVERIFY2(differences(shown, expected, first) == 0, qPrintable(first));
}

QTEST_MAIN(TestPathPictures)
#include "test_path_pictures.moc"
