// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct xcb_connection_t;

namespace bench {

std::int64_t monotonicNs();
double msBetween(std::int64_t from, std::int64_t to);
void sleepMs(double ms);

// What the X server shows, read back over a connection of the benchmark's own, and
// input sent as a person's would be (XTEST). A clock stops when the pixels are final on
// the server, not when the program believes it has painted: after the paint, the flush,
// whatever the window posted for right after, and the server's own drawing.
class XScreen {
public:
    // On $DISPLAY; null (with a message) when there is no X server.
    static std::unique_ptr<XScreen> open();
    ~XScreen();
    XScreen(const XScreen&) = delete;
    XScreen& operator=(const XScreen&) = delete;

    QSize size() const { return size_; }
    QImage grab(const QRect& area) const;
    QImage grab() const { return grab(QRect(QPoint(), size_)); }

    struct Probe {
        QPoint at;
        QRgb colour;
    };
    using Probes = std::vector<Probe>;

    // The pixels that tell `final` from `before` (at most `count`, spread over them) and
    // a coarse grid over the whole of it, leaving out whatever changes between the
    // grabs in `finals` (a blinking cursor, a clock's seconds) and the areas `leftOut`
    // (what changes more slowly by itself: a clock's tens of seconds and minutes).
    static Probes probesFor(const QImage& before, const std::vector<QImage>& finals, int count = 160,
                            const std::vector<QRect>& leftOut = {});
    // The steady look of the screen now: grabs spread over 1.2 s (a cursor blinks twice).
    std::vector<QImage> steadyGrabs() const;

    bool shows(const Probes& probes) const;
    // Polls until every probe shows; the time it did, or 0 after `timeoutMs`.
    std::int64_t waitFor(const Probes& probes, double timeoutMs = 3000) const;
    // Polls until at least one of the probes shows (the first pixels of a window).
    std::int64_t waitForAny(const Probes& probes, double timeoutMs = 3000) const;

    void moveTo(QPoint at);
    void press();
    void release();
    void typeLetter(char letter);  // a to z

    // The server's process (from its lock file), for its CPU time; -1 when unknown.
    pid_t serverPid() const { return serverPid_; }

private:
    explicit XScreen(xcb_connection_t* connection);
    std::vector<QRgb> read(const Probes& probes) const;
    void fake(std::uint8_t type, std::uint8_t detail, QPoint at = {});

    xcb_connection_t* c_;
    std::uint32_t root_ = 0;
    QSize size_;
    pid_t serverPid_ = -1;
};

// The X server of `display` (":55"), from its lock file; -1 without one.
pid_t serverPidOf(const char* display);

// CPU time in ms: of a process (its CPU clock, else /proc in clock ticks), of a thread's clock.
double processCpuMs(pid_t pid);
double threadCpuMs(clockid_t clock);

// Figures of several trials.
double median(std::vector<double> values);
double lowest(const std::vector<double>& values);

}  // namespace bench
