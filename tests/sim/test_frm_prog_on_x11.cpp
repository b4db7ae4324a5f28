// SPDX-License-Identifier: GPL-3.0-or-later
// The simulation window on a real X server, its run's frames sent to the server directly:
// what the server shows of the drawing area during a run is what Qt's own repaint shows
// and, at every frame, after another window has covered part of it and after the run
// stopped, the window's own picture, pixel for device pixel.

#include "SimWindow.h"
#include "tests/support/FirstDifference.h"

#include "ui/SurfaceView.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cmath>
#include <cstdlib>
#include <memory>

using namespace testing;

class TestFrmProgOnX11 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void theServerShowsWhatQtsRepaintShows();
    void everyFrameShowsTheWindowsOwnPicture_data();
    void everyFrameShowsTheWindowsOwnPicture();
};

namespace {

// The window's pixels as the X server holds them, in device pixels.
QImage serverPixels(QWidget* window)
{
    auto* c = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const auto id = static_cast<xcb_window_t>(window->winId());
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr), &std::free);
    if (!geometry)
        return {};
    std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> image(
        xcb_get_image_reply(
            c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, id, 0, 0, geometry->width, geometry->height, ~0u), nullptr),
        &std::free);
    if (!image)
        return {};
    return QImage(xcb_get_image_data(image.get()), geometry->width, geometry->height, QImage::Format_RGB32)
        .copy()
        .convertToFormat(QImage::Format_RGB32);
}

// The device pixels wholly inside the drawing area.
QRect areaPixels(sim::FrmProg* w)
{
    const QRect g = w->findChild<QWidget*>(QStringLiteral("DrawBg"))->geometry();
    const qreal s = w->devicePixelRatioF();
    return QRect(QPoint(int(std::ceil(g.left() * s)), int(std::ceil(g.top() * s))),
                 QPoint(int(std::floor((g.right() + 1) * s)) - 1, int(std::floor((g.bottom() + 1) * s)) - 1));
}

// Counts the expose events a window gets.
class ExposeCounter final : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Expose)
            ++count;
        return false;
    }
};

// Passes, then one more frame's time: everything the passes drew has been shown.
void runFor(SimWindow& s, int passes)
{
    s.passes(passes);
    *s.now += s.loop->frameInterval();
    s.loop->Timer1_Timer();
}

// What the server shows of the drawing area at three moments of a run, its frames sent
// directly or through Qt's repaint.
struct Shown {
    QImage running, uncovered, stopped;
    QImage drawnUncovered, drawnStopped;  // the window's own picture then
    QRect area;
    int direct = 0;
};

Shown demonstration(bool direct)
{
    Shown shown;
    SimWindow s(1);
    if (!s.w || !QTest::qWaitForWindowExposed(s.w))
        return shown;
    s.openPanel();
    s.slider("HScrollBz")->setValue(100);
    s.slider("HScrollvx")->setValue(300);
    s.closePanel();
    auto* area = s.c<ui::SurfaceView>("DrawBg");
    area->frame().setEnabled(direct);
    shown.area = areaPixels(s.w);

    s.click("ComDemo");
    runFor(s, 400);
    QCoreApplication::processEvents();
    shown.running = serverPixels(s.w);

    // Another window over the path and away again.
    QWidget cover(nullptr, Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    cover.setGeometry(QRect(s.w->mapToGlobal(area->geometry().center()) - QPoint(150, 100), QSize(300, 200)));
    cover.show();
    if (!QTest::qWaitForWindowExposed(&cover))
        return shown;
    runFor(s, 200);
    ExposeCounter exposes;
    s.w->windowHandle()->installEventFilter(&exposes);
    cover.hide();
    if (!QTest::qWaitFor([&] { return exposes.count > 0; }))
        return shown;
    QCoreApplication::processEvents();
    shown.uncovered = serverPixels(s.w);
    shown.drawnUncovered = s.picture().convertToFormat(QImage::Format_RGB32);

    runFor(s, 200);
    s.click("ComDemo");
    QCoreApplication::processEvents();
    shown.stopped = serverPixels(s.w);
    shown.drawnStopped = s.picture().convertToFormat(QImage::Format_RGB32);
    shown.direct = area->frame().directCount();
    return shown;
}

}  // namespace

void TestFrmProgOnX11::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server");
}

void TestFrmProgOnX11::theServerShowsWhatQtsRepaintShows()
{
    const Shown repainted = demonstration(false);
    const Shown sent = demonstration(true);
    QCOMPARE(repainted.direct, 0);
    QVERIFY(sent.direct > 20);
    QVERIFY(!repainted.stopped.isNull());
    // During the run the learner sees what Qt's repaint showed.
    QCOMPARE(firstDifference(repainted.running, sent.running, sent.area), QString());
    // The part the other window uncovers shows the path's present, not the frame Qt
    // last painted; so does the window once the run has stopped.
    QCOMPARE(firstDifference(sent.drawnUncovered, sent.uncovered, sent.area), QString());
    QCOMPARE(firstDifference(sent.drawnStopped, sent.stopped, sent.area), QString());
}

void TestFrmProgOnX11::everyFrameShowsTheWindowsOwnPicture_data()
{
    QTest::addColumn<bool>("direct");
    QTest::addColumn<int>("delay");
    QTest::addColumn<bool>("panelOpen");
    QTest::newRow("Qt's repaint") << false << 0 << false;
    QTest::newRow("direct, delay 0") << true << 0 << false;
    QTest::newRow("direct, delay 4000") << true << 4000 << false;
    // The panel opened during the run: the path runs on under it, and it stays in front.
    QTest::newRow("direct, the panel open") << true << 0 << true;
}

// The start hides the arrows and the charge and every frame repaints a part of the
// drawing area's lines; the screen then holds exactly what a paint of the whole window
// gives, at every moment, not only after the stop.
void TestFrmProgOnX11::everyFrameShowsTheWindowsOwnPicture()
{
    QFETCH(bool, direct);
    QFETCH(int, delay);
    QFETCH(bool, panelOpen);
    SimWindow s(1);
    QVERIFY(s.w && QTest::qWaitForWindowExposed(s.w));
    s.openPanel();
    s.slider("HScrollBz")->setValue(100);
    s.slider("HScrollvx")->setValue(300);
    s.closePanel();
    s.slider("HScrollDel")->setValue(delay);
    s.c<ui::SurfaceView>("DrawBg")->frame().setEnabled(direct);
    const QRect area = areaPixels(s.w);
    s.click("ComDemo");
    if (panelOpen)
        s.openPanel();
    for (int passes : {0, 1, 4, 30, 200}) {
        runFor(s, passes);
        QCoreApplication::processEvents();
        QCOMPARE(firstDifference(s.picture().convertToFormat(QImage::Format_RGB32), serverPixels(s.w), area),
                 QString());
    }
}

QTEST_MAIN(TestFrmProgOnX11)
#include "test_frm_prog_on_x11.moc"
