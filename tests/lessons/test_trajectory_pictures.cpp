// SPDX-License-Identifier: GPL-3.0-or-later
// The trajectory pictures of the notes: drawn from the simulation model at their sizes,
// showing the path each field arrangement gives a positive charge.
#include "lessons/TrajectoryPicture.h"

#include "app/WindowIds.h"
#include "sim/draw/PathPainter.h"
#include "tests/support/CoursewareFixture.h"

#include <QLabel>
#include <QTest>

#include <cmath>

using lessons::Trajectory;
using testing::CoursewareFixture;
using ui::WinId;
namespace win = courseware::win;

Q_DECLARE_METATYPE(ui::WinId)

namespace {

bool isTrail(QRgb c)
{
    return c == qRgb(0, 0, 0);
}

// A dot of the dotted path or a hatch of the shaded one.
bool isPath(QRgb c)
{
    return isTrail(c) || c == sim::PathPainter::HatchColour;
}

// Whether a trail dot lies within `reach` pixels of (x, y).
bool trailNear(const QImage& picture, double x, double y, int reach)
{
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const QPoint p(static_cast<int>(std::lround(x)) + dx, static_cast<int>(std::lround(y)) + dy);
            if (picture.rect().contains(p) && isTrail(picture.pixel(p)))
                return true;
        }
    return false;
}

}  // namespace

class TestTrajectoryPictures : public QObject {
    Q_OBJECT
private slots:
    void noteShowsItsPictureAtItsSize_data();
    void noteShowsItsPictureAtItsSize();
    void cyclotronIsACircleAroundTheOrigin();
    void cycloidArchesStayAboveTheXAxis();
    void parabolaBendsAlongXWithShading();
    void helixDriftsDownTheZAxis();
};

void TestTrajectoryPictures::noteShowsItsPictureAtItsSize_data()
{
    QTest::addColumn<WinId>("note");
    QTest::addColumn<QSize>("size");
    QTest::newRow("cyclotron") << win::FrmIsi131 << QSize(148, 112);
    QTest::newRow("parabola") << win::FrmIsi211 << QSize(207, 143);
    QTest::newRow("helix") << win::FrmIsi22 << QSize(640, 436);
    QTest::newRow("cycloid") << win::FrmIsi23 << QSize(227, 138);
}

void TestTrajectoryPictures::noteShowsItsPictureAtItsSize()
{
    QFETCH(WinId, note);
    QFETCH(QSize, size);
    CoursewareFixture f;
    f.start();
    f.windows().show(note);
    auto* box = f.control<QLabel>(note, "Picture1");
    QVERIFY(box);
    QCOMPARE(box->pixmap().size(), size);
    QVERIFY(box->alignment() & Qt::AlignTop);
    QVERIFY(box->alignment() & Qt::AlignLeft);
    // Somewhere in the part the box shows, the path is drawn.
    const QImage shown = box->grab().toImage();
    int path = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            path += isPath(shown.pixel(x, y)) ? 1 : 0;
    QVERIFY(path > 40);
}

void TestTrajectoryPictures::cyclotronIsACircleAroundTheOrigin()
{
    const QImage picture = lessons::trajectoryPicture(Trajectory::Cyclotron);
    // Radius v / omega = 5 / (0.08 * 1.5 / 0.75) world units; x units are a little wider.
    const double rx = 31.25 * 537.0 / 516.0, ry = 31.25;
    for (int degrees = 0; degrees < 360; degrees += 30) {
        const double a = degrees * M_PI / 180.0;
        QVERIFY2(trailNear(picture, 73 + rx * std::cos(a), 60 - ry * std::sin(a), 3),
                 qPrintable(QString::number(degrees)));
    }
    QVERIFY(!trailNear(picture, 73 + rx / 2, 60 + ry / 2, 4));  // nothing inside the circle
}

void TestTrajectoryPictures::cycloidArchesStayAboveTheXAxis()
{
    const QImage picture = lessons::trajectoryPicture(Trajectory::Cycloid);
    int top = picture.height();
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 115; x < picture.width(); ++x)
            if (isTrail(picture.pixel(x, y))) {
                QVERIFY2(y <= 88, qPrintable(QStringLiteral("dot below the x axis at %1, %2").arg(x).arg(y)));
                top = std::min(top, y);
            }
    // Arch height 2 E / (B omega) = 2 * 2.4 / (1.5 * 0.16) = 20 units above the axis at 87.
    QVERIFY2(std::abs(87 - top - 20) <= 3, qPrintable(QString::number(87 - top)));
}

void TestTrajectoryPictures::parabolaBendsAlongXWithShading()
{
    const QImage picture = lessons::trajectoryPicture(Trajectory::Parabola);
    int hatch = 0, yellow = 0, highLeft = 0, highRight = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            hatch += c == QColor(100, 240, 0) ? 1 : 0;
            yellow += c.red() > 200 && c.red() == c.green() && c.blue() == 0 ? 1 : 0;
            if (y < 40 && c == QColor(100, 240, 0))
                (x > 58 + 60 ? highRight : highLeft) += 1;
        }
    QVERIFY(hatch > 200);
    QVERIFY(yellow > 0);  // the discs have brightened towards yellow
    // High up, the path has moved far along x: the field Ex pushes it to the right.
    QVERIFY(highRight > 0);
    QCOMPARE(highLeft, 0);
}

void TestTrajectoryPictures::helixDriftsDownTheZAxis()
{
    const QImage picture = lessons::trajectoryPicture(Trajectory::Helix);
    // It starts at the top of its first turn above the origin (150, 70) ...
    QVERIFY(trailNear(picture, 150, 70 - 45, 2));
    // ... and three turns later has moved 3 * vz * T = 88 units down the z axis, which
    // runs down to the left at 30 degrees: the last turn's top lies there.
    const double pitch = 0.5 * 2 * M_PI / (0.08 * 1.0 / 0.75);
    QVERIFY(trailNear(picture, 150 - 3 * pitch * std::cos(M_PI / 6), 25 + 3 * pitch * std::sin(M_PI / 6), 4));
    QVERIFY(!trailNear(picture, 150 + 3 * pitch * std::cos(M_PI / 6), 25 - 3 * pitch * std::sin(M_PI / 6), 4));
}

QTEST_MAIN(TestTrajectoryPictures)
#include "test_trajectory_pictures.moc"
