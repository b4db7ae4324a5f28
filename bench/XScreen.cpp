// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/XScreen.h"

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <thread>

namespace bench {

// Reads the X server's screen back and sends it input over a connection of its own. Looks are
// compared by probes, single pixels with an expected colour: probesFor() picks them from grabs
// before and after a change, and waitFor() polls the server until all have matched, giving the
// monotonic time in nanoseconds, or 0 on a timeout. The free functions supply the clocks, the CPU
// times and the figures over several trials.
std::int64_t monotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::int64_t{ts.tv_sec} * 1'000'000'000 + ts.tv_nsec;
}

double msBetween(std::int64_t from, std::int64_t to)
{
    return static_cast<double>(to - from) / 1e6;
}

void sleepMs(double ms)
{
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(ms));
}

namespace {

std::int16_t s16(int v)
{
    return static_cast<std::int16_t>(v);
}

std::uint16_t u16(int v)
{
    return static_cast<std::uint16_t>(v);
}

bool sameColour(QRgb a, QRgb b)
{
    // The top byte is masked out, since it carries no colour in the server's 32-bit pixels.
    return (a & 0xffffff) == (b & 0xffffff);
}

}  // namespace

std::unique_ptr<XScreen> XScreen::open()
{
    int number = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &number);
    // xcb_connect does not return null on failure; it gives a connection in an error state, which
    // must still be released.
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        std::fprintf(stderr, "no X server on DISPLAY=%s\n", std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "");
        return nullptr;
    }
    // The constructor is private, so std::make_unique cannot reach it. From here on the destructor
    // closes the connection.
    std::unique_ptr<XScreen> screen(new XScreen(c));
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    // number is the screen part of DISPLAY: ":0.1" gives 1, so the iterator moves on once.
    for (int i = 0; i < number && it.rem; ++i)
        xcb_screen_next(&it);
    screen->root_ = it.data->root;
    screen->size_ = QSize(it.data->width_in_pixels, it.data->height_in_pixels);
    screen->serverPid_ = serverPidOf(std::getenv("DISPLAY"));
    return screen;
}

XScreen::XScreen(xcb_connection_t* connection) : c_(connection) { }

XScreen::~XScreen()
{
    xcb_disconnect(c_);
}

QImage XScreen::grab(const QRect& area) const
{
    // The server refuses an image request that reaches beyond the root window, so the area is
    // clipped first.
    const QRect r = area.intersected(QRect(QPoint(), size_));
    QImage image(r.size(), QImage::Format_RGB32);
    // In bands, so no reply comes near the request size limits.
    const int band = std::max(1, (1 << 20) / std::max(1, r.width()));
    // A band holds about a million pixels: at a width of 1920 that is 546 rows, so a height of
    // 1080 takes two bands, of 546 and 534 rows.
    for (int y = 0; y < r.height(); y += band) {
        const int h = std::min(band, r.height() - y);
        xcb_get_image_reply_t* reply = xcb_get_image_reply(
            c_,
            xcb_get_image(
                c_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, s16(r.x()), s16(r.y() + y), u16(r.width()), u16(h), ~0u),
            nullptr);
        if (!reply)
            return {};
        const auto* data = xcb_get_image_data(reply);
        // Bytes per row as the server sent them, padding included; the copy below takes no more
        // than the image's own row needs.
        const int stride = xcb_get_image_data_length(reply) / h;
        for (int row = 0; row < h; ++row)
            std::memcpy(image.scanLine(y + row), data + row * stride, std::min<int>(stride, r.width() * 4));
        std::free(reply);
    }
    return image;
}

std::vector<QRgb> XScreen::read(const Probes& probes) const
{
    // All requests go out before the first reply is awaited, so many probes cost about one round
    // trip instead of one each.
    std::vector<xcb_get_image_cookie_t> cookies;
    cookies.reserve(probes.size());
    for (const Probe& p : probes)
        cookies.push_back(xcb_get_image(c_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, s16(p.at.x()), s16(p.at.y()), 1, 1, ~0u));
    std::vector<QRgb> colours;
    colours.reserve(probes.size());
    for (const auto& cookie : cookies) {
        xcb_get_image_reply_t* reply = xcb_get_image_reply(c_, cookie, nullptr);
        QRgb colour = 0;
        if (reply && xcb_get_image_data_length(reply) >= 4)
            std::memcpy(&colour, xcb_get_image_data(reply), 4);
        std::free(reply);
        colours.push_back(colour);
    }
    return colours;
}

XScreen::Probes XScreen::probesFor(const QImage& before, const std::vector<QImage>& finals, int count,
                                   const std::vector<QRect>& leftOut)
{
    const QImage& final = finals.front();
    // A pixel is steady when it lies outside the left-out areas and has the same colour in all the
    // final grabs.
    const auto steady = [&](int x, int y) {
        return std::none_of(leftOut.begin(), leftOut.end(), [&](const QRect& r) { return r.contains(x, y); })
            && std::all_of(finals.begin(), finals.end(), [&](const QImage& f) {
                   return sameColour(f.pixel(x, y), final.pixel(x, y));
               });
    };
    std::vector<QPoint> changed;
    for (int y = 0; y < final.height(); ++y)
        for (int x = 0; x < final.width(); ++x)
            if (!sameColour(before.pixel(x, y), final.pixel(x, y)) && steady(x, y))
                changed.emplace_back(x, y);
    Probes probes;
    // Spreads the probes over the changed pixels: with 1600 of them and a count of 160 the step is
    // 10, and indexes 5, 15, ... 1595 are taken.
    const std::size_t step = std::max<std::size_t>(1, changed.size() / static_cast<std::size_t>(count));
    for (std::size_t i = step / 2; i < changed.size(); i += step)
        probes.push_back({changed[i], final.pixel(changed[i])});
    for (int gy = 0; gy < 8; ++gy)
        for (int gx = 0; gx < 12; ++gx) {
            // Centres of a 12 x 8 grid: at a width of 1920, x is 80, 240, ... 1840. These also
            // probe places that did not change, so the rest of the screen has to look right too.
            const int x = (2 * gx + 1) * final.width() / 24, y = (2 * gy + 1) * final.height() / 16;
            if (steady(x, y))
                probes.push_back({{x, y}, final.pixel(x, y)});
        }
    return probes;
}

std::vector<QImage> XScreen::steadyGrabs() const
{
    std::vector<QImage> grabs;
    for (int i = 0; i < 4; ++i) {
        // No wait before the first grab: four grabs with three waits of 400 ms span 1.2 s.
        if (i)
            sleepMs(400);
        grabs.push_back(grab());
    }
    return grabs;
}

bool XScreen::shows(const Probes& probes) const
{
    const std::vector<QRgb> now = read(probes);
    for (std::size_t i = 0; i < probes.size(); ++i)
        if (!sameColour(now[i], probes[i].colour))
            return false;
    return true;
}

std::int64_t XScreen::waitFor(const Probes& probes, double timeoutMs) const
{
    // Reading every probe in every poll keeps the single-threaded server busy most of
    // the time, and the program's drawing waits behind it. So one probe is polled until
    // it shows, then all that had not shown are read together, and so on; the time is
    // the end of the read that found them all.
    const std::int64_t start = monotonicNs();
    // probes must not be empty, since front() is read at once.
    Probes waiting = probes;
    while (msBetween(start, monotonicNs()) < timeoutMs) {
        if (!shows({waiting.front()})) {
            sleepMs(0.2);
            continue;
        }
        const std::vector<QRgb> now = read(waiting);
        // Taken after the replies have arrived, so the time is never earlier than the moment the
        // pixels were seen.
        const std::int64_t at = monotonicNs();
        Probes still;
        for (std::size_t i = 0; i < waiting.size(); ++i)
            if (!sameColour(now[i], waiting[i].colour))
                still.push_back(waiting[i]);
        if (still.empty())
            return at;
        // Only the missing probes are polled further; one that has matched is not read again.
        waiting = std::move(still);
    }
    return 0;
}

std::int64_t XScreen::waitForAny(const Probes& probes, double timeoutMs) const
{
    const std::int64_t start = monotonicNs();
    while (msBetween(start, monotonicNs()) < timeoutMs) {
        const std::vector<QRgb> now = read(probes);
        for (std::size_t i = 0; i < probes.size(); ++i)
            if (sameColour(now[i], probes[i].colour))
                return monotonicNs();
        sleepMs(0.2);
    }
    return 0;
}

void XScreen::fake(std::uint8_t type, std::uint8_t detail, QPoint at)
{
    // For a motion, detail 0 means that the position is absolute; for buttons and keys, detail is
    // the button number or keycode.
    xcb_test_fake_input(c_, type, detail, XCB_CURRENT_TIME, root_, s16(at.x()), s16(at.y()), 0);
    // xcb buffers requests; without the flush the input could stay in the program while the clock
    // already runs.
    xcb_flush(c_);
}

void XScreen::moveTo(QPoint at)
{
    fake(XCB_MOTION_NOTIFY, 0, at);
}

void XScreen::press()
{
    fake(XCB_BUTTON_PRESS, 1);
}

void XScreen::release()
{
    fake(XCB_BUTTON_RELEASE, 1);
}

void XScreen::typeLetter(char letter)
{
    const xcb_setup_t* setup = xcb_get_setup(c_);
    // Both ends count: keycodes 8 to 255 make 248.
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t* map = xcb_get_keyboard_mapping_reply(
        c_, xcb_get_keyboard_mapping(c_, setup->min_keycode, static_cast<std::uint8_t>(count)), nullptr);
    if (!map)
        return;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
    std::uint8_t code = 0;
    // Looks at the first symbol of each key, the one without Shift. The keysyms of a to z equal
    // their ASCII codes, so the letter compares directly. Keycode 0 is never a real key and serves
    // as "not found".
    for (int k = 0; k < count && !code; ++k)
        if (syms[k * map->keysyms_per_keycode] == static_cast<xcb_keysym_t>(letter))
            code = static_cast<std::uint8_t>(setup->min_keycode + k);
    std::free(map);
    if (!code)
        return;
    fake(XCB_KEY_PRESS, code);
    fake(XCB_KEY_RELEASE, code);
}

pid_t serverPidOf(const char* display)
{
    // ":55" leads to /tmp/.X55-lock; for ":0.1" atoi stops at the dot and gives 0.
    const char* colon = display ? std::strrchr(display, ':') : nullptr;
    if (!colon)
        return -1;
    std::ifstream lock("/tmp/.X" + std::to_string(std::atoi(colon + 1)) + "-lock");
    long pid = -1;
    return lock >> pid ? static_cast<pid_t>(pid) : -1;
}

double processCpuMs(pid_t pid)
{
    // The process's own CPU clock counts in nanoseconds; /proc counts in clock ticks (10 ms,
    // a tenth of a per cent over ten seconds), which is what is left where that clock cannot be read.
    clockid_t clock{};
    timespec ts{};
    if (clock_getcpuclockid(pid, &clock) == 0 && clock_gettime(clock, &ts) == 0)
        return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    // The process name stands in brackets and may itself hold spaces or brackets, so the fields
    // are counted from the last one.
    const auto close = text.rfind(')');
    if (close == std::string::npos)
        return 0;
    std::istringstream fields(text.substr(close + 2));
    std::string skip;
    // Skips fields 3 to 13, which leaves the user and system times, 14 and 15, to be read next.
    for (int i = 0; i < 11; ++i)  // state ... cmajflt
        fields >> skip;
    double user = 0, system = 0;
    fields >> user >> system;
    // At 100 ticks a second, 250 ticks are 2500 ms.
    return (user + system) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double threadCpuMs(clockid_t clock)
{
    timespec ts{};
    clock_gettime(clock, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    // An even count takes the mean of the middle two: 1, 2, 4, 9 gives 3.
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double lowest(const std::vector<double>& values)
{
    return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

}  // namespace bench
