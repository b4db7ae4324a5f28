// SPDX-License-Identifier: GPL-3.0-or-later
// The design is scaled to the screen: on a 1280 x 960 screen every page is drawn at
// twice its size, text sharp and the button row on screen, on a 320 x 240 one at half
// its size, whole; a scale the user has chosen is kept while it fits and reduced when it
// does not.
#include "app/DesignScale.h"

#include "app/WindowIds.h"
#include "shell/FrmJudul.h"
#include "tests/support/CoursewareFixture.h"
#include "ui/ShrunkDrawing.h"
#include "ui/Window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>

#include <cmath>

using testing::CoursewareFixture;
namespace win = courseware::win;

class TestDesignScale : public QObject {
    Q_OBJECT
private slots:
    void factorFitsTheDesignIntoTheScreen_data();
    void factorFitsTheDesignIntoTheScreen();
    void titleIsDrawnAtTheScreensScale();
    void titleDrawnAheadIsTheTitleDrawnInPlace();
    void noteKeepsItsPlaceOnTheScaledDesign();
};

void TestDesignScale::factorFitsTheDesignIntoTheScreen_data()
{
    QTest::addColumn<QSize>("pixels");  // the available area in screen pixels
    QTest::addColumn<qreal>("desktop");  // the desktop's own scale
    QTest::addColumn<qreal>("user");  // QT_SCALE_FACTOR, 0 for none
    QTest::addColumn<qreal>("factor");
    QTest::addColumn<bool>("reduced");
    QTest::newRow("design screen") << QSize(640, 480) << 1.0 << 0.0 << 1.0 << false;
    QTest::newRow("twice as large") << QSize(1280, 960) << 1.0 << 0.0 << 2.0 << false;
    QTest::newRow("wide screen under a panel") << QSize(1920, 1040) << 1.0 << 0.0 << 1040 / 480.0 << false;
    QTest::newRow("1920 x 1080") << QSize(1920, 1080) << 1.0 << 0.0 << 2.25 << false;
    QTest::newRow("1280 x 800") << QSize(1280, 800) << 1.0 << 0.0 << 800 / 480.0 << false;
    QTest::newRow("1280 x 800 at 125 %") << QSize(1280, 800) << 1.25 << 0.0 << 640 / 480.0 << false;
    QTest::newRow("1280 x 800 at 150 %") << QSize(1280, 800) << 1.5 << 0.0 << 800 / 1.5 / 480 << false;
    QTest::newRow("1280 x 800 at 200 %: below 1") << QSize(1280, 800) << 2.0 << 0.0 << 400 / 480.0 << false;
    QTest::newRow("1366 x 768 at 125 %") << QSize(1366, 768) << 1.25 << 0.0 << 1.28 << false;
    QTest::newRow("wider only") << QSize(800, 480) << 1.0 << 0.0 << 1.0 << false;
    QTest::newRow("smaller: shrunk to fit") << QSize(320, 240) << 1.0 << 0.0 << 0.5 << false;
    QTest::newRow("user's factor fits") << QSize(1280, 800) << 1.0 << 1.5 << 1.5 << false;
    QTest::newRow("user's factor too large") << QSize(1280, 800) << 1.0 << 3.0 << 800 / 480.0 << true;
    QTest::newRow("user's factor on a 4K screen at 200 %") << QSize(3840, 2160) << 2.0 << 3.0 << 2.25 << true;
    QTest::newRow("user's 1 on the design screen at 200 %") << QSize(640, 480) << 2.0 << 1.0 << 0.5 << true;
    QTest::newRow("user's 0.5 on the design screen: kept") << QSize(640, 480) << 1.0 << 0.5 << 0.5 << false;
    QTest::newRow("user's 3 on the design screen") << QSize(640, 480) << 1.0 << 3.0 << 1.0 << true;
    QTest::newRow("user's 1 on 320 x 240") << QSize(320, 240) << 1.0 << 1.0 << 0.5 << true;
    QTest::newRow("user's 0.4 on 320 x 240: kept") << QSize(320, 240) << 1.0 << 0.4 << 0.4 << false;
    QTest::newRow("320 x 240 at 200 %") << QSize(320, 240) << 2.0 << 0.0 << 0.25 << false;
    QTest::newRow("600 x 420: below 1") << QSize(600, 420) << 1.0 << 0.0 << 0.875 << false;
}

void TestDesignScale::factorFitsTheDesignIntoTheScreen()
{
    QFETCH(QSize, pixels);
    QFETCH(qreal, desktop);
    QFETCH(qreal, user);
    QFETCH(qreal, factor);
    QFETCH(bool, reduced);
    const app::DesignScale scale =
        app::designScaleFor(QSizeF(pixels) / desktop, user > 0 ? std::optional<qreal>(user) : std::nullopt);
    QCOMPARE(scale.factor, factor);
    QCOMPARE(scale.reduced, reduced);
    // What the learner gets: the design whole on the screen.
    const QSizeF shown = QSizeF(640, 480) * scale.factor * desktop;
    QVERIFY(shown.width() <= pixels.width() + 1e-9 && shown.height() <= pixels.height() + 1e-9);
}

void TestDesignScale::titleIsDrawnAtTheScreensScale()
{
    const qreal expected = qEnvironmentVariable("EXPECTED_SCALE").toDouble();
    QVERIFY(expected > 0);
    CoursewareFixture f;
    f.start();
    QWidget* title = f.windows().find(win::FrmJudul);
    QVERIFY2(std::abs(title->devicePixelRatioF() - expected) < 1e-4,
             qPrintable(QString::number(title->devicePixelRatioF())));
    QVERIFY(title->screen()->availableGeometry().contains(title->frameGeometry()));
    const QImage shot = title->grab().toImage();
    QVERIFY(std::abs(shot.width() - title->width() * expected) <= 1);
    QVERIFY(std::abs(shot.height() - title->height() * expected) <= 1);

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

    // The blue bands on the screen are the title's own drawing scaled, row for row, as
    // drawing it whole around the controls gives them; here in its left margin. (This
    // platform's grab gives the top left part, as many screen pixels as design pixels.)
    if (expected >= 1) {
        const QImage onScreen = title->screen()->grabWindow(title->winId()).toImage();
        QImage drawn(shot.size(), QImage::Format_RGB32);
        drawn.setDevicePixelRatio(title->devicePixelRatioF());
        {
            QPainter painter(&drawn);
            painter.setClipRegion(QRegion(title->rect()) - QRegion(300, 300, 10, 10));
            painter.drawImage(0, 0, static_cast<ui::Window*>(title)->surface().image());
        }
        QVERIFY(onScreen.height() >= title->height());
        for (int y = 0; y < std::min(onScreen.height(), drawn.height()); ++y)
            for (const int x : {0, int(10 * expected)})
                QVERIFY2(onScreen.pixel(x, y) == drawn.pixel(x, y),
                         qPrintable(QStringLiteral("row %1: %2 on the screen, %3 drawn")
                                        .arg(y)
                                        .arg(QColor(onScreen.pixel(x, y)).name(), QColor(drawn.pixel(x, y)).name())));
    }

    auto* next = f.control<QAbstractButton>(win::FrmJudul, "ComPgUp");
    QVERIFY(title->rect().contains(next->geometry()));
    QCOMPARE(next->geometry().bottomRight() + QPoint(1, 1), QPoint(title->width() - 15, title->height() - 15));

    // As shown, the button lies at its place times the scale, drawn whole, and the
    // title's blue ground fills the corner above it.
    const QImage face = ui::drawnImage(*next);
    const qreal faceRatio = face.devicePixelRatio();
    for (const QPointF at : {QPointF(0.2, 0.3), QPointF(0.8, 0.7)}) {
        const QPointF inButton(next->width() * at.x(), next->height() * at.y());
        const QColor seen = shot.pixelColor(((next->geometry().topLeft() + inButton) * expected).toPoint());
        const QColor drawn = face.pixelColor((inButton * faceRatio).toPoint());
        QVERIFY2(std::abs(seen.red() - drawn.red()) + std::abs(seen.green() - drawn.green())
                         + std::abs(seen.blue() - drawn.blue())
                     < 60,
                 qPrintable(seen.name() + QLatin1String(" for ") + drawn.name()));
    }
    const QColor corner = shot.pixelColor((QPointF(title->width() - 8, 20) * expected).toPoint());
    QVERIFY2(corner.blue() > 200 && corner.red() < 40 && corner.green() < 40, qPrintable(corner.name()));
}

void TestDesignScale::titleDrawnAheadIsTheTitleDrawnInPlace()
{
    // The title's corner (its bands and its large text) is drawn on a thread while the
    // window is made; its first paint shows that drawing, every later one draws it in
    // place. Both are the same to the pixel, in the pixel format of the screen's
    // backing store.
    CoursewareFixture f;
    shell::FrmJudul title(f.program());
    const qreal ratio = title.devicePixelRatioF();
    const auto paint = [&] {
        QImage image((QSizeF(title.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::red);
        title.render(&image);
        return image;
    };
    const QImage first = paint();
    const QImage later = paint();
    QCOMPARE(first.size(), later.size());
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x)
            QVERIFY2(first.pixel(x, y) == later.pixel(x, y),
                     qPrintable(QStringLiteral("(%1, %2): %3 at first, %4 later")
                                    .arg(x)
                                    .arg(y)
                                    .arg(QColor(first.pixel(x, y)).name(), QColor(later.pixel(x, y)).name())));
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
    // A window stands on whole screen pixels: below 1 its place is known to within one.
    const int within = expected < 1 ? int(std::ceil(1 / expected)) : 0;
    QVERIFY2((note->pos() - QPoint(125, 124)).manhattanLength() <= within,
             qPrintable(QStringLiteral("%1, %2").arg(note->pos().x()).arg(note->pos().y())));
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
