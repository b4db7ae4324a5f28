// SPDX-License-Identifier: GPL-3.0-or-later
// A page hidden and shown again sits where it sat the first time, under a real window
// manager: a fixed-size window may be refused the maximized state and placed anew,
// framed, one pixel off and its last row and column off screen. Runs on its own X
// server (xvfb-run) with openbox.
#include "app/WindowIds.h"
#include "tests/support/CoursewareFixture.h"

#include <QApplication>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>

using testing::CoursewareFixture;
namespace win = courseware::win;

namespace {

bool windowManagerRuns()
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    bool runs = false;
    if (!xcb_connection_has_error(c)) {
        const char name[] = "_NET_SUPPORTING_WM_CHECK";
        xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof name - 1, name), nullptr);
        if (atom && atom->atom != XCB_ATOM_NONE) {
            const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
            xcb_get_property_reply_t* property =
                xcb_get_property_reply(c, xcb_get_property(c, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
            runs = property && xcb_get_property_value_length(property) == 4;
            std::free(property);
        }
        std::free(atom);
    }
    xcb_disconnect(c);
    return runs;
}

}  // namespace

class TestPagePlacement : public QObject {
    Q_OBJECT
    QProcess windowManager_;

private slots:
    void initTestCase()
    {
        const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        if (openbox.isEmpty())
            QSKIP("no openbox to manage the windows");
        windowManager_.start(openbox, {});
        QVERIFY(windowManager_.waitForStarted());
        // Until it manages the screen: it names itself on the root window then.
        QTRY_VERIFY_WITH_TIMEOUT(windowManagerRuns(), 20000);
        QTest::qWait(300);
    }
    void cleanupTestCase()
    {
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
        QTRY_VERIFY(w->isVisible() && w->minimumSize() == w->maximumSize());
        // The first placement, once the window manager has settled it on the screen.
        const QRect screen = w->screen()->availableGeometry();
        QTRY_VERIFY_WITH_TIMEOUT(screen.contains(w->frameGeometry()), 10000);
        QTest::qWait(300);
        const QRect first = w->geometry();
        const QRect frame = w->frameGeometry();
        QVERIFY(screen.contains(frame));

        f.windows().hide(id);
        QTest::qWait(300);
        f.windows().show(id);
        QTRY_VERIFY(w->isVisible() && w->minimumSize() == w->maximumSize());
        QTest::qWait(500);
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

    // A page larger than its form (a user's factor of 1 on a large screen) once lost its
    // maximized state when its size was fixed, and the window manager put it back centred
    // where the form would sit, mostly off screen.
    void titleStaysOnTheScreen()
    {
        CoursewareFixture f;
        f.start();
        QWidget* w = f.windows().find(win::FrmJudul);
        QTRY_VERIFY(w->isVisible() && w->isMaximized());
        QTest::qWait(800);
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
