// SPDX-License-Identifier: GPL-3.0-or-later
// A page hidden and shown again sits where it sat the first time, under a real window
// manager: a fixed-size window may be refused the maximized state and placed anew,
// framed, one pixel off and its last row and column off screen. Runs on its own X
// server (xvfb-run) with openbox.
#include "app/WindowIds.h"
#include "tests/support/CoursewareFixture.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

using testing::CoursewareFixture;
namespace win = courseware::win;

namespace {

// The size the pages are designed at; a page larger than that keeps no fixed size.
constexpr QSize kForm(640, 480);

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return found;
}

// A round trip through the window manager on the application's own connection: it asks
// the frame extents of a window that is never shown, which only the window manager
// answers, after all it was asked before. Once the application has dispatched that
// answer it has dispatched every event that came before it, so the placement it knows
// is the window manager's latest.
class WindowManagerRoundTrip : public QAbstractNativeEventFilter {
public:
    WindowManagerRoundTrip()
        : c_(qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection()),
          root_(xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root),
          probe_(xcb_generate_id(c_)),
          request_(atom(c_, "_NET_REQUEST_FRAME_EXTENTS")),
          extents_(atom(c_, "_NET_FRAME_EXTENTS"))
    {
        const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(c_,
                          XCB_COPY_FROM_PARENT,
                          probe_,
                          root_,
                          0,
                          0,
                          1,
                          1,
                          0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          XCB_COPY_FROM_PARENT,
                          XCB_CW_EVENT_MASK,
                          &events);
        qApp->installNativeEventFilter(this);
    }
    ~WindowManagerRoundTrip() override
    {
        qApp->removeNativeEventFilter(this);
        xcb_destroy_window(c_, probe_);
        xcb_flush(c_);
    }
    WindowManagerRoundTrip(const WindowManagerRoundTrip&) = delete;
    WindowManagerRoundTrip& operator=(const WindowManagerRoundTrip&) = delete;

    [[nodiscard]] bool run()
    {
        answered_ = false;
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = probe_;
        message.type = request_;
        xcb_send_event(c_,
                       0,
                       root_,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(c_);
        return QTest::qWaitFor([this] { return answered_; }, 60000);
    }

    bool nativeEventFilter(const QByteArray&, void* message, qintptr*) override
    {
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
            const auto* property = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            if (property->window == probe_ && property->atom == extents_)
                answered_ = true;
        }
        return false;
    }

private:
    xcb_connection_t* c_;
    xcb_window_t root_;
    xcb_window_t probe_;
    xcb_atom_t request_;
    xcb_atom_t extents_;
    bool answered_ = false;
};

// What the application knows of a window's place on the screen.
struct Placement {
    QRect geometry, frame;
    Qt::WindowStates state;
    QSize minimum, maximum;
    bool exposed = false;
    bool operator==(const Placement&) const = default;
};

Placement placementOf(const QWidget* w)
{
    return {w->geometry(),
            w->frameGeometry(),
            w->windowState(),
            w->minimumSize(),
            w->maximumSize(),
            w->windowHandle() && w->windowHandle()->isExposed()};
}

// The paints a window takes.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget& w) { w.installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        count += event->type() == QEvent::Paint;
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

class TestPagePlacement : public QObject {
    Q_OBJECT
    QProcess windowManager_;
    std::unique_ptr<WindowManagerRoundTrip> roundTrip_;

    // Until the window is on screen, its size fixed (unless it is larger than the form),
    // and a round trip through the window manager, after the program has run what it
    // had pending, changes nothing about its place.
    [[nodiscard]] bool settles(const QWidget* w)
    {
        Placement last;
        return QTest::qWaitFor(
            [&] {
                if (!roundTrip_->run())
                    return false;
                const Placement now = placementOf(w);
                const bool same = now == last;
                last = now;
                const bool fixed = now.minimum == now.maximum && now.minimum == now.geometry.size();
                const bool largerThanForm =
                    now.geometry.width() > kForm.width() || now.geometry.height() > kForm.height();
                return same && now.exposed && (fixed || largerThanForm);
            },
            60000);
    }

private slots:
    void initTestCase()
    {
        const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        if (openbox.isEmpty())
            QSKIP("no openbox to manage the windows");
        // Until it has taken the screen and reads its events: it runs its startup command
        // then. (What reaches it while it starts up may go unanswered.)
        QTemporaryDir dir;
        const QString started = dir.filePath(QStringLiteral("started"));
        windowManager_.start(openbox, {QStringLiteral("--startup"), QStringLiteral("touch '%1'").arg(started)});
        QVERIFY(windowManager_.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(started) || windowManager_.state() == QProcess::NotRunning, 60000);
        QVERIFY2(QFile::exists(started), "openbox did not start");
        roundTrip_ = std::make_unique<WindowManagerRoundTrip>();
        QVERIFY2(roundTrip_->run(), "the window manager does not answer");
    }
    void cleanupTestCase()
    {
        roundTrip_.reset();
        windowManager_.terminate();
        windowManager_.waitForFinished();
    }

    void pageShownAgainSitsWhereItSat_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("FrmIsi1") << static_cast<int>(win::FrmIsi1);
        QTest::newRow("FrmIsi2") << static_cast<int>(win::FrmIsi2);
    }
    void pageShownAgainSitsWhereItSat()
    {
        QFETCH(int, page);
        const ui::WinId id = static_cast<ui::WinId>(page);
        CoursewareFixture f;
        f.start();
        f.confirmIdentity(QStringLiteral("Ani"));
        f.windows().show(id);
        QWidget* w = f.windows().find(id);
        // The first placement, once the window manager has settled it on the screen.
        QVERIFY(settles(w));
        const QRect screen = w->screen()->availableGeometry();
        const QRect first = w->geometry();
        const QRect frame = w->frameGeometry();
        QVERIFY(screen.contains(frame));

        f.windows().hide(id);
        // Until the window manager has let it go.
        QVERIFY(roundTrip_->run());
        QVERIFY(!w->windowHandle()->isExposed());
        f.windows().show(id);
        QVERIFY(settles(w));
        QCOMPARE(w->geometry(), first);
        QCOMPARE(w->frameGeometry(), frame);
    }

    // A window manager takes the maximized state from a page it withdraws: a page hidden
    // at once after its show came back framed at its form's size, partly off screen.
    void pageHiddenAtOnceComesBackMaximized()
    {
        CoursewareFixture f;
        f.start();
        f.confirmIdentity(QStringLiteral("Ani"));
        QWidget* contents = f.windows().find(win::FrmIsi);
        QTRY_VERIFY(contents->isVisible() && contents->minimumSize() == contents->maximumSize());
        f.windows().show(win::FrmIsi2);
        f.windows().hide(win::FrmIsi2);
        QTest::qWait(300);
        f.windows().show(win::FrmIsi2);
        QWidget* w = f.windows().find(win::FrmIsi2);
        QTRY_VERIFY(w->isVisible() && w->minimumSize() == w->maximumSize());
        QTest::qWait(300);
        QVERIFY(w->isMaximized());
        QCOMPARE(w->frameGeometry(), contents->frameGeometry());
    }

    // A page paints its exposure once the window manager has activated it; one the
    // window manager does not activate is painted all the same, a moment later.
    void pageNotActivatedIsPaintedAllTheSame()
    {
        CoursewareFixture f;
        f.start();
        f.confirmIdentity(QStringLiteral("Ani"));
        QWidget* contents = f.windows().find(win::FrmIsi);
        QTRY_VERIFY(contents->isActiveWindow());
        QWidget* page = f.windows().window(win::FrmIsi2);
        page->setAttribute(Qt::WA_ShowWithoutActivating);
        if (QWindow* made = page->windowHandle())  // made ahead, before the attribute
            made->setProperty("_q_showWithoutActivating", true);
        PaintCount painted(*page);
        page->show();
        QTRY_VERIFY(page->windowHandle()->isExposed());
        QTRY_VERIFY(painted.count > 0);
        QVERIFY(!page->isActiveWindow());
        QVERIFY(contents->isActiveWindow());
    }

    // A page larger than its form (a user's factor of 1 on a large screen) once lost its
    // maximized state when its size was fixed, and the window manager put it back centred
    // where the form would sit, mostly off screen.
    void titleStaysOnTheScreen()
    {
        CoursewareFixture f;
        f.start();
        QWidget* w = f.windows().find(win::FrmJudul);
        QVERIFY(settles(w));
        const QRect screen = w->screen()->availableGeometry();
        QVERIFY2(screen.contains(w->frameGeometry()),
                 qPrintable(QStringLiteral("frame %1,%2 %3x%4 on %5x%6")
                                .arg(w->frameGeometry().x())
                                .arg(w->frameGeometry().y())
                                .arg(w->frameGeometry().width())
                                .arg(w->frameGeometry().height())
                                .arg(screen.width())
                                .arg(screen.height())));
        QVERIFY(w->isMaximized());
    }
};

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    TestPagePlacement test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_page_placement.moc"
