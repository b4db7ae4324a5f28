// SPDX-License-Identifier: GPL-3.0-or-later
// The screen size the design is scaled to, asked of the X server before any Qt
// application exists, is the available area Qt itself then reports, so the start-up
// shortcut can never scale the pages differently from what the screen offers.
// Runs on its own X server (xvfb-run, 1920 x 1080).
#include "app/X11Screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <xcb/xcb.h>

#include <cstring>
#include <optional>

namespace {

// The root window's properties that the window manager and the desktop set.
class Root {
public:
    // A null display name makes xcb use DISPLAY. The root is that of the first screen in the
    // server's setup, because the iterator is never advanced.
    Root() : c_(xcb_connect(nullptr, nullptr)) { root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root; }
    ~Root() { xcb_disconnect(c_); }
    bool ok() const { return !xcb_connection_has_error(c_); }

    // An empty area deletes the property, so the root looks as it does when no window manager has
    // set one. Otherwise a row would inherit the area of the row before it, since the properties
    // outlive each test.
    void setWorkArea(std::optional<QRect> area)
    {
        const xcb_atom_t name = atom("_NET_WORKAREA");
        if (!area) {
            xcb_delete_property(c_, root_, name);
        } else {
            // Order matters: x, y, width, height. The 32 and 4 in the request below mean four
            // 32-bit items, not a byte count.
            const uint32_t v[4] = {
                uint32_t(area->x()), uint32_t(area->y()), uint32_t(area->width()), uint32_t(area->height())};
            xcb_change_property(c_, XCB_PROP_MODE_REPLACE, root_, name, XCB_ATOM_CARDINAL, 32, 4, v);
        }
        // xcb only queues the request. Without this round trip another connection, such as the one
        // Qt opens, could still read the old value.
        xcb_aux_sync();
    }
    // The resources are stored as one 8-bit string, so the length is in bytes. Empty text deletes
    // the property instead of leaving an empty one.
    void setResources(const QByteArray& resources)
    {
        if (resources.isEmpty())
            xcb_delete_property(c_, root_, XCB_ATOM_RESOURCE_MANAGER);
        else
            xcb_change_property(c_,
                                XCB_PROP_MODE_REPLACE,
                                root_,
                                XCB_ATOM_RESOURCE_MANAGER,
                                XCB_ATOM_STRING,
                                8,
                                uint32_t(resources.size()),
                                resources.constData());
        xcb_aux_sync();
    }

private:
    // The 0 (only_if_exists) lets the server create the atom if no client has used the name yet,
    // as on a bare server without a window manager. A missing reply gives XCB_ATOM_NONE.
    xcb_atom_t atom(const char* name)
    {
        xcb_intern_atom_reply_t* r =
            xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(r);
        return a;
    }
    // The server handles one connection's requests in order, so a reply to this harmless query
    // shows that everything sent earlier has taken effect. The reply's content is unused and only
    // freed.
    void xcb_aux_sync() { std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr)); }

    xcb_connection_t* c_;
    xcb_window_t root_;
};

}  // namespace

class TestX11Screen : public QObject {
    Q_OBJECT
    // Held open all along: an X server whose last client leaves starts afresh and
    // forgets the properties set here.
    std::optional<Root> root_;

private slots:
    // Qt Test calls this once before the first row, and a failure here keeps the other tests from
    // running.
    void initTestCase()
    {
        root_.emplace();
        QVERIFY(root_->ok());
    }
    void sameAreaAsQtSees_data();
    void sameAreaAsQtSees();
    void leavesOtherSetupsToQt_data();
    void leavesOtherSetupsToQt();
};

// Without a work area the whole 1920 x 1080 screen is expected, otherwise the area's size without
// its offset: a 64 pixel panel on the left leaves 1920 - 64 = 1856.
void TestX11Screen::sameAreaAsQtSees_data()
{
    QTest::addColumn<std::optional<QRect>>("workArea");
    QTest::addColumn<QByteArray>("resources");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("no window manager") << std::optional<QRect>() << QByteArray() << QSize(1920, 1080);
    QTest::newRow("panel at the bottom") << std::optional<QRect>(QRect(0, 0, 1920, 1040)) << QByteArray()
                                         << QSize(1920, 1040);
    QTest::newRow("panel on the left") << std::optional<QRect>(QRect(64, 0, 1856, 1080)) << QByteArray()
                                       << QSize(1856, 1080);
    // 96 dpi is the unscaled default, so the size is still answered: 1080 - 27 = 1053 rows.
    QTest::newRow("desktop sets 96 dpi") << std::optional<QRect>(QRect(0, 27, 1920, 1053))
                                         << QByteArray("Xft.antialias:\t1\nXft.dpi:\t96\n") << QSize(1920, 1053);
}

// Each row builds and destroys its own application, so Qt reads the properties just set for that
// row.
void TestX11Screen::sameAreaAsQtSees()
{
    QFETCH(std::optional<QRect>, workArea);
    QFETCH(QByteArray, resources);
    QFETCH(QSize, expected);
    root_->setWorkArea(workArea);
    root_->setResources(resources);

    // QGuiApplication keeps references to argc and argv, so they are declared before it and
    // outlive it.
    int argc = 1;
    char name[] = "test_x11_screen";
    char* argv[] = {name, nullptr};
    const std::optional<QSize> asked = app::x11AvailableSize(argc, argv);
    QVERIFY(asked);
    QCOMPARE(*asked, expected);
    QGuiApplication application(argc, argv);
    // On another platform plugin the screen compared below would not be the X server's.
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().size(), *asked);
}

// Each row changes one thing only, either the resources or one environment variable, so an empty
// answer can be put down to it. 144 dpi is 1.5 times the default 96.
void TestX11Screen::leavesOtherSetupsToQt_data()
{
    QTest::addColumn<QByteArray>("resources");
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("desktop at 144 dpi") << QByteArray("Xft.dpi: 144\n") << QByteArray() << QByteArray();
    QTest::newRow("another platform") << QByteArray() << QByteArray("QT_QPA_PLATFORM") << QByteArray("offscreen");
    QTest::newRow("wayland session") << QByteArray() << QByteArray("XDG_SESSION_TYPE") << QByteArray("wayland");
    QTest::newRow("screen factors for Qt")
        << QByteArray() << QByteArray("QT_SCREEN_SCALE_FACTORS") << QByteArray("1.5");
}

void TestX11Screen::leavesOtherSetupsToQt()
{
    QFETCH(QByteArray, resources);
    QFETCH(QByteArray, variable);
    QFETCH(QByteArray, value);
    root_->setWorkArea(std::nullopt);
    root_->setResources(resources);
    if (!variable.isEmpty())
        qputenv(variable.constData(), value);

    int argc = 1;
    char name[] = "test_x11_screen";
    char* argv[] = {name, nullptr};
    const std::optional<QSize> asked = app::x11AvailableSize(argc, argv);
    // Unset before the comparison, because a failing QCOMPARE returns at once and would leave the
    // variable set for later rows.
    if (!variable.isEmpty())
        qunsetenv(variable.constData());
    QCOMPARE(asked, std::nullopt);
}

// No application is made by main: the size has to be asked before one exists, and each row of the
// first test creates its own.
QTEST_APPLESS_MAIN(TestX11Screen)
#include "test_x11_screen.moc"
