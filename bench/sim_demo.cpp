// SPDX-License-Identifier: GPL-3.0-or-later
// A real demonstration run: the simulation window opened as the contents page opens it,
// a circle (Bz = 1, vx0 = 3) started with "&Start Demo" at delay 0 and left running for
// 10 seconds of wall time on the event loop. Prints the passes per second (the pacing
// aims at 300) and the process CPU time over the wall time (target: at most 5 % of one
// core). It prints figures and never fails on them.
//
//   QT_QPA_PLATFORM=offscreen ./build/bench/bench_sim_demo [seconds]
//   DISPLAY=:N ./build/bench/bench_sim_demo          (a real X server, e.g. Xvfb)

#include "shell/context/Program.h"

#include "app/WindowIds.h"
#include "sim/FrmProg.h"
#include "ui/Fonts.h"
#include "ui/Platform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Beeps and boxes go nowhere: nothing here may wait for a person.
class QuietPlatform final : public ui::Platform {
public:
    void beep() override { }
    void messageBox(QWidget*, Icon, const QString&, const QString&) override { }
    ui::PrintOutcome printPage(const ui::PrintPage&, const QString&, const QString&) override { return {}; }
    QDateTime now() override { return QDateTime::currentDateTime(); }
};

double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ui::installFontSubstitutions();
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
    QuietPlatform platform;
    shell::Program program(platform);
    sim::registerSimWindows(program);
    program.caseNumber().set(1);
    program.windows().show(courseware::win::FrmProg);
    auto* w = qobject_cast<sim::FrmProg*>(program.windows().find(courseware::win::FrmProg));
    if (!w) {
        std::fprintf(stderr, "bench_sim_demo: no simulation window\n");
        return 1;
    }
    const auto control = [w](const char* name) { return w->findChild<QWidget*>(QLatin1String(name)); };

    // Let the window settle on the screen before anything is measured.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

    qobject_cast<QPushButton*>(control("ComPanel"))->click();
    qobject_cast<QScrollBar*>(control("HScrollBz"))->setValue(100);
    qobject_cast<QScrollBar*>(control("HScrollvx"))->setValue(300);
    qobject_cast<QPushButton*>(control("ComClose"))->click();

    const double cpu0 = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    qobject_cast<QPushButton*>(control("ComDemo"))->click();
    QTimer::singleShot(int(seconds * 1000), Qt::PreciseTimer, &app, [&] {
        const double elapsed = double(wall.nsecsElapsed()) / 1e9;
        const double cpu = cpuSeconds() - cpu0;
        const auto passes = w->simulation().state().StepCount;
        std::printf("platform        %s\n", qPrintable(QGuiApplication::platformName()));
        std::printf("wall time       %.2f s\n", elapsed);
        std::printf("passes          %lld\n", static_cast<long long>(passes));
        std::printf("passes/s        %.1f  (aim: 300 at delay 0)\n", double(passes) / elapsed);
        std::printf("CPU / wall      %.2f %%  (target: at most 5 %% of one core)\n", 100.0 * cpu / elapsed);
        std::printf("still running   %s\n", w->simulation().running() ? "yes" : "no");
        std::fflush(stdout);
        // exit, not quit: quit asks the windows to close, and a window may decline.
        QCoreApplication::exit(0);
    });
    return QApplication::exec();
}
