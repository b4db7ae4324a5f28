// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/X11Screen.h"

#include <QByteArray>
#include <QList>
#include <QRect>

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace app {

namespace {

// Asks the X server directly for the usable size of the primary monitor, with no Qt application
// object needed. The environment and arguments are checked first, then the requests are sent in
// batches and their replies combined. Wherever Qt might see another platform or scale, or the
// server can't tell, the result is nullopt and the caller has to ask in another way. XCB replies
// are malloc'd and belong to the caller, so each is held in a Reply that frees it.
template <class T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

// Deduces T from the raw pointer. A null reply is fine: unique_ptr doesn't call free for it.
template <class T> Reply<T> reply(T* r)
{
    return Reply<T>(r, &std::free);
}

// Qt reads the platform from these; any of them set otherwise means the answer from
// X11 need not be the one Qt will see.
bool qtWillUseX11AsIs(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return false;
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && platform != "xcb")
        return false;
    // An explicit "xcb" in QT_QPA_PLATFORM gets past this even in a Wayland session.
    if (platform.isEmpty() && qgetenv("XDG_SESSION_TYPE") == "wayland")
        return false;
    for (const char* name : {"QT_SCREEN_SCALE_FACTORS",
                             "QT_ENABLE_HIGHDPI_SCALING",
                             "QT_FONT_DPI",
                             "QT_USE_PHYSICAL_DPI",
                             "QT_SCALE_FACTOR_ROUNDING_POLICY"})
        if (qEnvironmentVariableIsSet(name))
            return false;
    return !qEnvironmentVariableIsEmpty("DISPLAY");
}

// Xft.dpi in the resource database sets Qt's logical DPI; only 96 (or none) keeps one
// device-independent pixel per screen pixel.
bool dpiIsTheDefault(const xcb_get_property_reply_t* resourceManager)
{
    // A failed request counts as no setting.
    if (!resourceManager)
        return true;
    const QByteArray resources(static_cast<const char*>(xcb_get_property_value(resourceManager)),
                               xcb_get_property_value_length(resourceManager));
    for (const QByteArray& line : resources.split('\n')) {
        if (!line.startsWith("Xft.dpi:"))
            continue;
        return line.mid(8).trimmed().toDouble() == 96.0;
    }
    return true;
}

// The monitors request came with RandR 1.5, so 1.4 gives nullopt. A monitor marked primary wins
// wherever it stands in the list; with none marked, the first is used.
std::optional<QRect> primaryMonitor(const xcb_randr_query_version_reply_t* version,
                                    xcb_randr_get_monitors_reply_t* monitors)
{
    if (!version || version->major_version < 1 || (version->major_version == 1 && version->minor_version < 5)
        || !monitors)
        return std::nullopt;
    std::optional<QRect> first;
    for (auto it = xcb_randr_get_monitors_monitors_iterator(monitors); it.rem; xcb_randr_monitor_info_next(&it)) {
        const QRect geometry(it.data->x, it.data->y, it.data->width, it.data->height);
        if (it.data->primary)
            return geometry;
        if (!first)
            first = geometry;
    }
    return first;
}

QRect workArea(const xcb_get_property_reply_t* r, const xcb_screen_t& screen)
{
    // The length is in bytes: 16 holds four 32-bit numbers, x, y, width and height. The property
    // may repeat them for each desktop; the first set is used.
    if (r && r->type == XCB_ATOM_CARDINAL && r->format == 32 && xcb_get_property_value_length(r) >= 16) {
        const auto* g = static_cast<const uint32_t*>(xcb_get_property_value(r));
        return QRect(static_cast<int>(g[0]), static_cast<int>(g[1]), static_cast<int>(g[2]), static_cast<int>(g[3]));
    }
    return QRect(0, 0, screen.width_in_pixels, screen.height_in_pixels);
}

}  // namespace

std::optional<QSize> x11AvailableSize(int argc, char** argv)
{
    if (!qtWillUseX11AsIs(argc, argv))
        return std::nullopt;
    int screenNumber = 0;
    // xcb_connect returns a connection object even on failure, and that too must be disconnected,
    // as happens on every return below.
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(xcb_connect(nullptr, &screenNumber),
                                                                            &xcb_disconnect);
    xcb_connection_t* c = connection.get();
    if (xcb_connection_has_error(c))
        return std::nullopt;
    auto screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    // DISPLAY can name a screen: ":0.1" gives screenNumber 1, one step along the list.
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    if (!screens.rem)
        return std::nullopt;
    const xcb_screen_t& screen = *screens.data;
    // The questions go out before their answers are awaited: a start waits for two or
    // three round trips to the server instead of six.
    xcb_prefetch_extension_data(c, &xcb_randr_id);
    static const char kWorkArea[] = "_NET_WORKAREA";
    // The 1 asks for the atom only if it exists already; otherwise the reply is NONE and the work
    // area isn't requested.
    const auto atomCookie = xcb_intern_atom(c, 1, sizeof kWorkArea - 1, kWorkArea);
    // The length counts 32-bit units, so 1 << 16 allows 256 KiB.
    const auto resourcesCookie =
        xcb_get_property(c, 0, screen.root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 0, 1 << 16);
    const xcb_query_extension_reply_t* randr = xcb_get_extension_data(c, &xcb_randr_id);
    if (!randr || !randr->present)
        return std::nullopt;
    const auto versionCookie = xcb_randr_query_version(c, 1, 5);
    // Sent before the version is known; an older server answers with an error, which arrives as a
    // null reply and is handled in primaryMonitor().
    const auto monitorsCookie = xcb_randr_get_monitors(c, screen.root, 1);
    auto atomReply = reply(xcb_intern_atom_reply(c, atomCookie, nullptr));
    const xcb_atom_t netWorkArea = atomReply ? atomReply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::optional<xcb_get_property_cookie_t> areaCookie;
    if (netWorkArea != XCB_ATOM_NONE)
        areaCookie = xcb_get_property(c, 0, screen.root, netWorkArea, XCB_ATOM_CARDINAL, 0, 1024);
    auto resources = reply(xcb_get_property_reply(c, resourcesCookie, nullptr));
    auto version = reply(xcb_randr_query_version_reply(c, versionCookie, nullptr));
    auto monitors = reply(xcb_randr_get_monitors_reply(c, monitorsCookie, nullptr));
    auto area = reply(areaCookie ? xcb_get_property_reply(c, *areaCookie, nullptr) : nullptr);
    if (!dpiIsTheDefault(resources.get()))
        return std::nullopt;
    const std::optional<QRect> monitor = primaryMonitor(version.get(), monitors.get());
    if (!monitor)
        return std::nullopt;
    // The work area can span several monitors. With a monitor of 1920 x 1080 at 0,0 and a work
    // area of 3840 x 1053 at 0,27, the result is 1920 x 1053.
    const QRect available = *monitor & workArea(area.get(), screen);
    // If the two don't overlap, the whole monitor is used instead of an empty size.
    return (available.isEmpty() ? *monitor : available).size();
}

}  // namespace app
