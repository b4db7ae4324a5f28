// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up benchmark, measured on the X server: from just before fork() of a child until
// the screen shows the title's final pixels (read back from the server, so the flush,
// the work the title posts for right after its first paint and the server's drawing all
// count), next to a bare maximized QWidget started by the same harness; and a key typed
// the moment the title's first pixels appear, until the letter shows, next to the same
// key typed when the title is idle. Targets: start-up within 1.3x the bare window, the
// first key within one frame. Peak memory of the child as well. It prints figures and
// never fails on them.
//
// Run on an X server with a window manager (children started without one leave the
// server resetting between them), e.g.:
//   Xvfb :9 -screen 0 640x480x24 & DISPLAY=:9 openbox &
//   DISPLAY=:9 ./build/bench/bench_startup [--runs N]
//
// Without arguments it is the parent: it learns what the final screens look like, then
// starts children in turn (bare, title with a key at first paint, title with a key when
// idle, ...) in a temporary working directory, so a learner record can never land
// anywhere that matters, and prints the table. `--child title|bare --t0 NS` is one start.
//
// Both modes are the same binary, so the shared libraries the courseware needs are
// loaded in the bare start too; the comparison is of the work done, not of linking.

#include "app/Courseware.h"
#include "app/WindowIds.h"
#include "bench/XScreen.h"
#include "shell/context/Program.h"
#include "ui/QtPlatform.h"
#include "ui/Window.h"
#include "ui/WindowIds.h"
#include "ui/WindowRegistry.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Time origin: the parent reads CLOCK_MONOTONIC just before fork() and hands it over;
// the child reads the same clock, which all processes share at nanosecond resolution.
using bench::monotonicNs;

double msSince(std::int64_t t0, std::int64_t t)
{
    return bench::msBetween(t0, t);
}

// Peak RSS of this process image in kB. VmHWM rather than ru_maxrss: after fork + exec,
// Linux carries the high-water mark of the forked copy of the parent over into the
// child's ru_maxrss, while VmHWM belongs to the new address space alone.
long vmHwmKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

// ----- child -------------------------------------------------------------------------

// Catches the first paint event of the watched window, wherever it is sent from.
class FirstPaint final : public QObject {
public:
    FirstPaint(std::function<QObject*()> target, std::function<void()> onPaint)
        : target_(std::move(target)),
          onPaint_(std::move(onPaint))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!seen_ && event->type() == QEvent::Paint && watched == target_()) {
            seen_ = true;
            onPaint_();
        }
        return false;
    }

private:
    std::function<QObject*()> target_;
    std::function<void()> onPaint_;
    bool seen_ = false;
};

int runChild(const std::string& mode, std::int64_t t0, int& argc, char* argv[])
{
    const std::int64_t tMain = monotonicNs();
    // As main() starts the courseware: the design's scale is settled before the
    // application object exists.
    if (mode == "title")
        app::prepareStart(argc, argv);
    QApplication application(argc, argv);
    const std::int64_t tApp = monotonicNs();

    std::int64_t tShown = 0;  // show() has returned
    std::int64_t tPaint = 0;
    auto report = [&] {
        // Runs from a 0 ms timer after the first paint: the paint pass, including the
        // flush of the backing store, has finished, and whatever it queued has run.
        const std::int64_t tSettled = monotonicNs();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QSize size = screen ? screen->size() : QSize();
        std::printf("startup mode=%s platform=%s screen=%dx%d main_ms=%.3f app_ms=%.3f shown_ms=%.3f "
                    "paint_ms=%.3f settled_ms=%.3f hwm_kb=%ld maxrss_kb=%ld\n",
                    mode.c_str(),
                    qPrintable(QGuiApplication::platformName()),
                    size.width(),
                    size.height(),
                    msSince(t0, tMain),
                    msSince(t0, tApp),
                    msSince(t0, tShown),
                    msSince(t0, tPaint),
                    msSince(t0, tSettled),
                    vmHwmKb(),
                    usage.ru_maxrss);
        std::fflush(stdout);
        // The parent ends the child once the screen has shown what it measures.
    };
    auto onPaint = [&] {
        tPaint = monotonicNs();
        QTimer::singleShot(0, &application, report);
    };
    // A start that never paints must still end, with no figures.
    QTimer::singleShot(30'000, &application, [&] {
        std::fprintf(stderr, "bench_startup: no paint of the %s window within 30 s\n", mode.c_str());
        std::_Exit(3);
    });

    if (mode == "bare") {
        QWidget bare;
        FirstPaint filter([&bare] { return &bare; }, onPaint);
        application.installEventFilter(&filter);
        bare.showMaximized();
        tShown = monotonicNs();
        return QApplication::exec();
    }

    // As main() starts the courseware.
    app::configureApplication();
    ui::QtPlatform platform;
    shell::Program program(platform);
    // Installed before the window exists, so a paint sent while it is being shown is
    // not missed.
    FirstPaint filter([&program] { return program.windows().find(courseware::win::FrmJudul); }, onPaint);
    application.installEventFilter(&filter);
    app::startCourseware(program);
    tShown = monotonicNs();
    return QApplication::exec();
}

// ----- parent ------------------------------------------------------------------------

struct Sample {
    std::string platform, screen;
    double mainMs = 0, appMs = 0, shownMs = 0, paintMs = 0, settledMs = 0;
    long hwmKb = 0;
};

std::optional<Sample> parseLine(const std::string& line)
{
    std::istringstream in(line);
    std::string word;
    if (!(in >> word) || word != "startup")
        return std::nullopt;
    std::map<std::string, std::string> kv;
    while (in >> word) {
        const auto eq = word.find('=');
        if (eq != std::string::npos)
            kv[word.substr(0, eq)] = word.substr(eq + 1);
    }
    for (const char* key : {"platform", "screen", "main_ms", "app_ms", "shown_ms", "paint_ms", "settled_ms", "hwm_kb"})
        if (!kv.count(key))
            return std::nullopt;
    Sample s;
    s.platform = kv["platform"];
    s.screen = kv["screen"];
    s.mainMs = std::stod(kv["main_ms"]);
    s.appMs = std::stod(kv["app_ms"]);
    s.shownMs = std::stod(kv["shown_ms"]);
    s.paintMs = std::stod(kv["paint_ms"]);
    s.settledMs = std::stod(kv["settled_ms"]);
    s.hwmKb = std::stol(kv["hwm_kb"]);
    return s;
}

// A child started, with its stdout on a pipe and its messages in `errPath`.
struct Child {
    pid_t pid = -1;
    int out = -1;
    std::int64_t t0 = 0;
};

Child startChild(const std::string& exe, const char* mode, const std::filesystem::path& dir)
{
    Child child;
    int out[2];
    if (pipe(out) != 0)
        return child;
    const std::string errPath = (dir / "child.err").string();
    child.t0 = bench::monotonicNs();
    const std::string t0Text = std::to_string(child.t0);
    const pid_t pid = fork();
    if (pid == 0) {
        // Only async-signal-safe calls between fork and exec.
        if (chdir(dir.c_str()) != 0)
            _exit(126);
        dup2(out[1], STDOUT_FILENO);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (err >= 0)
            dup2(err, STDERR_FILENO);
        close(out[0]);
        close(out[1]);
        const char* args[] = {exe.c_str(), "--child", mode, "--t0", t0Text.c_str(), nullptr};
        execv(exe.c_str(), const_cast<char* const*>(args));
        _exit(127);
    }
    close(out[1]);
    if (pid < 0) {
        close(out[0]);
        return child;
    }
    child.pid = pid;
    child.out = out[0];
    return child;
}

// Ends the child and reads what it printed.
std::optional<Sample> endChild(Child& child)
{
    kill(child.pid, SIGKILL);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(child.out, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(child.out);
    int status = 0;
    waitpid(child.pid, &status, 0);
    std::optional<Sample> sample;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line) && !sample;)
        sample = parseLine(line);
    // The server draws the desktop again before the next start.
    bench::sleepMs(400);
    return sample;
}

struct Looks {
    bench::XScreen::Probes final, firstPixels, withKey;
};

// What the screen shows once a child has settled, and with a letter typed.
std::optional<Looks> learn(bench::XScreen& screen, const std::string& exe, const char* mode,
                           const std::filesystem::path& dir, bool key)
{
    const QImage before = screen.grab();
    Child child = startChild(exe, mode, dir);
    if (child.pid < 0)
        return std::nullopt;
    bench::sleepMs(1500);
    const std::vector<QImage> finals = screen.steadyGrabs();
    Looks looks;
    looks.final = bench::XScreen::probesFor(before, finals);
    // The first pixels of the window itself, below the window manager's title bar.
    for (const auto& p : looks.final)
        if (p.at.y() > screen.size().height() / 8 && (before.pixel(p.at) & 0xffffff) != (p.colour & 0xffffff))
            looks.firstPixels.push_back(p);
    if (key) {
        screen.typeLetter('a');
        bench::sleepMs(300);
        const std::vector<QImage> keyed = screen.steadyGrabs();
        looks.withKey = bench::XScreen::probesFor(finals.front(), keyed, 60);
        for (const auto& p : bench::XScreen::probesFor(before, keyed))
            looks.withKey.push_back(p);
    }
    if (!endChild(child) || looks.firstPixels.size() < 10) {
        std::fprintf(stderr, "bench_startup: the %s window did not come up\n", mode);
        return std::nullopt;
    }
    return looks;
}

struct Start {
    Sample sample;
    double screenMs = 0;  // until the final pixels
    double keyMs = 0;  // a key typed, until it shows
};

enum class Key { None, AtFirstPixels, WhenIdle };

std::optional<Start> measure(bench::XScreen& screen, const std::string& exe, const char* mode,
                             const std::filesystem::path& dir, const Looks& looks, Key key)
{
    Child child = startChild(exe, mode, dir);
    if (child.pid < 0)
        return std::nullopt;
    Start start;
    bool ok = true;
    if (key == Key::AtFirstPixels) {
        const std::int64_t first = screen.waitForAny(looks.firstPixels);
        screen.typeLetter('a');
        const std::int64_t shown = screen.waitFor(looks.withKey);
        ok = first && shown;
        start.keyMs = bench::msBetween(first, shown);
    } else {
        const std::int64_t final = screen.waitFor(looks.final);
        ok = final != 0;
        start.screenMs = bench::msBetween(child.t0, final);
        if (ok && key == Key::WhenIdle) {
            bench::sleepMs(600);
            const std::int64_t typed = bench::monotonicNs();
            screen.typeLetter('a');
            const std::int64_t shown = screen.waitFor(looks.withKey);
            ok = shown != 0;
            start.keyMs = bench::msBetween(typed, shown);
        }
    }
    const std::optional<Sample> sample = endChild(child);
    if (!ok || !sample) {
        std::fprintf(stderr, "bench_startup: a %s start never showed its final pixels\n", mode);
        return std::nullopt;
    }
    start.sample = *sample;
    return start;
}

template <typename F> std::vector<double> column(const std::vector<Start>& starts, F field)
{
    std::vector<double> v;
    for (const Start& s : starts)
        v.push_back(field(s));
    return v;
}

int runParent(int runs)
{
    std::error_code ec;
    const std::string exe = std::filesystem::read_symlink("/proc/self/exe", ec).string();
    if (ec) {
        std::fprintf(stderr, "bench_startup: cannot find its own executable\n");
        return 1;
    }
    const auto screen = bench::XScreen::open();
    if (!screen)
        return 1;
    char pattern[] = "/tmp/bench_startup.XXXXXX";
    if (!mkdtemp(pattern)) {
        std::fprintf(stderr, "bench_startup: cannot make a temporary directory\n");
        return 1;
    }
    const std::filesystem::path dir(pattern);

    // Learning the looks also brings the libraries, fonts and font cache into the page
    // cache, so the counted starts are all warm.
    const std::optional<Looks> bareLooks = learn(*screen, exe, "bare", dir, false);
    const std::optional<Looks> titleLooks = learn(*screen, exe, "title", dir, true);
    std::vector<Start> bare, title, firstKey;
    bool ok = bareLooks && titleLooks;
    for (int i = 0; i < runs && ok; ++i) {
        const auto b = measure(*screen, exe, "bare", dir, *bareLooks, Key::None);
        const auto k = b ? measure(*screen, exe, "title", dir, *titleLooks, Key::AtFirstPixels) : std::nullopt;
        const auto t = k ? measure(*screen, exe, "title", dir, *titleLooks, Key::WhenIdle) : std::nullopt;
        ok = b && k && t;
        if (ok) {
            bare.push_back(*b);
            firstKey.push_back(*k);
            title.push_back(*t);
        }
    }
    std::filesystem::remove_all(dir, ec);
    if (!ok)
        return 1;

    std::printf("bench_startup: %d runs each, interleaved bare / title (key at first pixels) / title (key when idle)\n",
                runs);
    std::printf("platform: %s, screen %dx%d (DISPLAY=%s)\n",
                title.front().sample.platform.c_str(),
                screen->size().width(),
                screen->size().height(),
                std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "(unset)");
    std::printf("times in ms from just before fork() of the child; 'on screen' when the X server shows the final "
                "pixels, 'paint' the first paint event in the child\n\n");
    std::printf("%-6s %12s %12s %11s %12s\n", "window", "on screen", "lowest", "paint", "peak MB");
    auto row = [](const char* name, const std::vector<Start>& s) {
        std::printf("%-6s %12.1f %12.1f %11.1f %12.1f\n",
                    name,
                    bench::median(column(s, [](const Start& x) { return x.screenMs; })),
                    bench::lowest(column(s, [](const Start& x) { return x.screenMs; })),
                    bench::median(column(s, [](const Start& x) { return x.sample.paintMs; })),
                    bench::median(column(s, [](const Start& x) { return static_cast<double>(x.sample.hwmKb); }))
                        / 1024.0);
    };
    row("bare", bare);
    row("title", title);
    const double ratio = bench::median(column(title, [](const Start& x) { return x.screenMs; }))
        / bench::median(column(bare, [](const Start& x) { return x.screenMs; }));
    const double keyFirst = bench::median(column(firstKey, [](const Start& x) { return x.keyMs; }));
    const double keyIdle = bench::median(column(title, [](const Start& x) { return x.keyMs; }));
    const double extra =
        bench::median(column(title, [](const Start& x) { return static_cast<double>(x.sample.hwmKb); })) / 1024.0
        - bench::median(column(bare, [](const Start& x) { return static_cast<double>(x.sample.hwmKb); })) / 1024.0;
    std::printf("\nstart-up on screen  title/bare = %.2fx (target <= 1.30x): %s\n",
                ratio,
                ratio <= 1.3 ? "within" : "NOT within");
    std::printf("key at first pixels %.1f ms, when idle %.1f ms (target: within one frame, 16.7 ms): %s\n",
                keyFirst,
                keyIdle,
                keyFirst <= 16.7 ? "within" : "NOT within");
    std::printf("memory              title-bare = %+.1f MB (target <= +15 MB): %s\n",
                extra,
                extra <= 15.0 ? "within" : "NOT within");
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0) {
        std::int64_t t0 = 0;
        if (argc >= 5 && std::strcmp(argv[3], "--t0") == 0)
            t0 = std::strtoll(argv[4], nullptr, 10);
        const std::string mode = argv[2];
        if ((mode != "title" && mode != "bare") || t0 == 0) {
            std::fprintf(stderr, "usage: bench_startup --child title|bare --t0 NS\n");
            return 2;
        }
        int qtArgc = 1;  // Qt sees only the program name.
        return runChild(mode, t0, qtArgc, argv);
    }
    int runs = 15;
    if (argc == 3 && std::strcmp(argv[1], "--runs") == 0)
        runs = std::atoi(argv[2]);
    else if (argc != 1) {
        std::fprintf(stderr, "usage: bench_startup [--runs N]\n");
        return 2;
    }
    if (runs < 1) {
        std::fprintf(stderr, "bench_startup: --runs needs a positive number\n");
        return 2;
    }
    return runParent(runs);
}
