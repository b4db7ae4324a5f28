// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up benchmark: time from process start to the first paint of the title window,
// and peak memory, next to the same two figures for a bare maximized QWidget started by
// the same harness. Target: start-up within 1.3x of the bare window, peak memory within
// bare + 15 MB. It prints figures and never fails on them.
//
// Run:
//   QT_QPA_PLATFORM=offscreen ./build/bench/bench_startup [--runs N]
// closer to the real thing (a real X server and the xcb platform):
//   xvfb-run -s "-screen 0 640x480x24 -noreset" ./build/bench/bench_startup [--runs N]
// -noreset, or a desktop with its window manager: without a client that stays, the X
// server starts afresh each time a child leaves, and the next child meets a server
// still resetting, which no learner's desktop does.
//
// Without arguments it is the parent: it starts children alternately (bare, title, ...)
// in a temporary working directory, so a learner record can never land anywhere that
// matters, and prints the table. `--child title|bare --t0 NS` is one measured start.
//
// Both modes are the same binary, so the shared libraries the courseware needs are
// loaded in the bare start too; the comparison is of the work done, not of linking.

#include "app/Courseware.h"

#include "app/WindowIds.h"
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
// the child reads the same clock at first paint. That clock is shared by all processes
// and has nanosecond resolution, whereas the start time in /proc/self/stat is counted
// in clock ticks (10 ms at the usual USER_HZ of 100), too coarse for starts of ~100 ms.
std::int64_t monotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::int64_t{ts.tv_sec} * 1'000'000'000 + ts.tv_nsec;
}

double msSince(std::int64_t t0, std::int64_t t)
{
    return static_cast<double>(t - t0) / 1e6;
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
        // Tear-down is not part of start-up; leave without it.
        std::_Exit(0);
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

std::optional<Sample> runOnce(const std::string& exe, const char* mode, const std::filesystem::path& dir)
{
    int out[2];
    if (pipe(out) != 0)
        return std::nullopt;
    const std::string errPath = (dir / "child.err").string();

    const std::int64_t t0 = monotonicNs();
    const std::string t0Text = std::to_string(t0);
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
        return std::nullopt;
    }
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);

    std::optional<Sample> sample;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line) && !sample;)
        sample = parseLine(line);
    if (!sample || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "bench_startup: the %s child failed (status %d); its messages:\n", mode, status);
        std::ifstream err(errPath);
        std::fprintf(stderr, "%s\n", std::string(std::istreambuf_iterator<char>(err), {}).c_str());
        return std::nullopt;
    }
    return sample;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double minimum(const std::vector<double>& v)
{
    return *std::min_element(v.begin(), v.end());
}

template <typename F> std::vector<double> column(const std::vector<Sample>& samples, F field)
{
    std::vector<double> v;
    for (const Sample& s : samples)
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
    char pattern[] = "/tmp/bench_startup.XXXXXX";
    if (!mkdtemp(pattern)) {
        std::fprintf(stderr, "bench_startup: cannot make a temporary directory\n");
        return 1;
    }
    const std::filesystem::path dir(pattern);

    std::vector<Sample> bare, title;
    bool ok = true;
    // One start of each first, not counted: it brings the libraries, fonts and the
    // font cache into the page cache, so the counted starts are all warm.
    for (int i = -1; i < runs && ok; ++i) {
        for (const char* mode : {"bare", "title"}) {
            const std::optional<Sample> s = runOnce(exe, mode, dir);
            if (!s) {
                ok = false;
                break;
            }
            if (i >= 0)
                (std::strcmp(mode, "bare") == 0 ? bare : title).push_back(*s);
        }
    }
    std::filesystem::remove_all(dir, ec);
    if (!ok)
        return 1;

    const char* qpa = std::getenv("QT_QPA_PLATFORM");
    const char* display = std::getenv("DISPLAY");
    std::printf("bench_startup: %d runs each, alternating bare/title, after one uncounted warm-up pair\n", runs);
    std::printf("platform: %s (screen %s; QT_QPA_PLATFORM=%s, DISPLAY=%s)\n",
                title.front().platform.c_str(),
                title.front().screen.c_str(),
                qpa ? qpa : "(unset)",
                display ? display : "(unset)");
    std::printf("times in ms from just before fork() of the child; memory is VmHWM after the first paint\n\n");

    std::printf("%-6s %12s %12s %11s %11s %11s %11s %12s\n",
                "window",
                "paint med",
                "paint min",
                "to main",
                "QApp done",
                "shown",
                "settled",
                "peak MB med");
    auto row = [](const char* name, const std::vector<Sample>& s) {
        std::printf("%-6s %12.1f %12.1f %11.1f %11.1f %11.1f %11.1f %12.1f\n",
                    name,
                    median(column(s, [](const Sample& x) { return x.paintMs; })),
                    minimum(column(s, [](const Sample& x) { return x.paintMs; })),
                    median(column(s, [](const Sample& x) { return x.mainMs; })),
                    median(column(s, [](const Sample& x) { return x.appMs; })),
                    median(column(s, [](const Sample& x) { return x.shownMs; })),
                    median(column(s, [](const Sample& x) { return x.settledMs; })),
                    median(column(s, [](const Sample& x) { return static_cast<double>(x.hwmKb); })) / 1024.0);
    };
    row("bare", bare);
    row("title", title);

    const double bareTime = median(column(bare, [](const Sample& x) { return x.paintMs; }));
    const double titleTime = median(column(title, [](const Sample& x) { return x.paintMs; }));
    const double bareMb = median(column(bare, [](const Sample& x) { return static_cast<double>(x.hwmKb); })) / 1024.0;
    const double titleMb = median(column(title, [](const Sample& x) { return static_cast<double>(x.hwmKb); })) / 1024.0;
    const double ratio = titleTime / bareTime;
    const double extra = titleMb - bareMb;
    std::printf(
        "\nstart-up  title/bare = %.2fx   (target <= 1.30x): %s\n", ratio, ratio <= 1.3 ? "within" : "NOT within");
    std::printf(
        "memory    title-bare = %+.1f MB (target <= +15 MB): %s\n", extra, extra <= 15.0 ? "within" : "NOT within");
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
