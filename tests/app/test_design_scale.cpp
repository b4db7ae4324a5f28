// SPDX-License-Identifier: GPL-3.0-or-later
// The design grows with the screen: on a 1280 x 960 screen every page is drawn at twice
// its size, text sharp and the button row on screen; a scale the user has chosen wins.
#include "app/DesignScale.h"

#include "app/WindowIds.h"
#include "tests/support/CoursewareFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

using testing::CoursewareFixture;
namespace win = courseware::win;

class TestDesignScale : public QObject {
    Q_OBJECT
private slots:
    void factorFitsTheDesignIntoTheScreen_data();
    void factorFitsTheDesignIntoTheScreen();
    void titleIsDrawnAtTheScreensScale();
    void noteKeepsItsPlaceOnTheScaledDesign();
};

void TestDesignScale::factorFitsTheDesignIntoTheScreen_data()
{
    QTest::addColumn<QSize>("available");
    QTest::addColumn<qreal>("factor");
    QTest::newRow("design screen") << QSize(640, 480) << 1.0;
    QTest::newRow("twice as large") << QSize(1280, 960) << 2.0;
    QTest::newRow("wide screen under a panel") << QSize(1920, 1040) << 1040 / 480.0;
    QTest::newRow("laptop") << QSize(1366, 768) << 1.6;
    QTest::newRow("wider only") << QSize(800, 480) << 1.0;
    QTest::newRow("smaller: never shrunk") << QSize(320, 240) << 1.0;
}

void TestDesignScale::factorFitsTheDesignIntoTheScreen()
{
    QFETCH(QSize, available);
    QFETCH(qreal, factor);
    QCOMPARE(app::designScaleFor(available), factor);
}

void TestDesignScale::titleIsDrawnAtTheScreensScale()
{
    const qreal expected = qEnvironmentVariable("EXPECTED_SCALE").toDouble();
    QVERIFY(expected > 0);
    CoursewareFixture f;
    f.start();
    QWidget* title = f.windows().find(win::FrmJudul);
    QCOMPARE(title->devicePixelRatioF(), expected);
    const QImage shot = title->grab().toImage();
    QCOMPARE(shot.size(), title->size() * expected);

    // The title's letters are drawn at the screen's own density: were they a scaled-up
    // picture, every pair of pixel rows across them would be alike.
    const QRect letters(QPoint(42, 44) * expected, QPoint(200, 190) * expected);
    int rowsUnlikeTheOneAbove = 0;
    for (int y = letters.top() + 1; y <= letters.bottom(); y += 2)
        for (int x = letters.left(); x <= letters.right(); ++x)
            if (shot.pixel(x, y) != shot.pixel(x, y - 1)) {
                ++rowsUnlikeTheOneAbove;
                break;
            }
    if (expected >= 2)
        QVERIFY2(rowsUnlikeTheOneAbove > letters.height() / 8, qPrintable(QString::number(rowsUnlikeTheOneAbove)));

    auto* next = f.control<QAbstractButton>(win::FrmJudul, "ComPgUp");
    QVERIFY(title->rect().contains(next->geometry()));
    QCOMPARE(next->geometry().bottomRight() + QPoint(1, 1), QPoint(title->width() - 15, title->height() - 15));
}

void TestDesignScale::noteKeepsItsPlaceOnTheScaledDesign()
{
    // The note on "muatan" sits at (125, 124), 488 x 172, of the design: on the screen
    // that is its place and size times the scale, with its text drawn at that density.
    const qreal expected = qEnvironmentVariable("EXPECTED_SCALE").toDouble();
    CoursewareFixture f;
    f.start();
    f.windows().show(win::FrmIsi12);
    CoursewareFixture::settle();
    QWidget* note = f.windows().find(win::FrmIsi12);
    QVERIFY(note);
    QCOMPARE(note->devicePixelRatioF(), expected);
    QCOMPARE(note->pos(), QPoint(125, 124));
    QCOMPARE(note->size(), QSize(488, 172));
    QCOMPARE(note->grab().toImage().size(), QSize(488, 172) * expected);
}

int main(int argc, char** argv)
{
    app::scaleDesignToScreen(argc, argv);
    QApplication application(argc, argv);
    TestDesignScale test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_design_scale.moc"
