// SPDX-License-Identifier: GPL-3.0-or-later
// A real demonstration run: the simulation window opened as the contents page opens it,
// scaled to the screen as the courseware is (2.25 device pixels per design pixel at
// 1920 x 1080), a circle (Bz = 1, vx0 = 3) started with "&Start Demo" and left running on the event
// loop, N seconds at delay 0 and N at delay 4000. Prints per delay the passes per second
// (the pacing aims at 300 and 30), the repaints of the drawing area per second (at most
// the screen's refresh rate), and the CPU time of the program and of the X server over
// the wall time; then the same figures for a bare Qt widget repainting a small square as
// often as the drawing area did ("bare" rows, the floor of a repaint through the toolkit
// and the X server). It prints figures and never fails on them.
//
//   DISPLAY=:N ./build/bench/bench_sim_demo [seconds]    (a real X server, e.g. Xvfb)
//   QT_QPA_PLATFORM=offscreen ./build/bench/bench_sim_demo [seconds]

#include "bench/XScreen.h"
#include "shell/context/Program.h"

#include "app/Courseware.h"
#include "app/WindowIds.h"
#include "sim/FrmProg.h"
#include "ui/Platform.h"
#include "ui/SurfaceView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace {

// Beeps and boxes go nowhere: nothing here may wait for a person.
class QuietPlatform final : public ui::Platform {
public:
    void beep() override { }
    void messageBox(QWidget*, Icon, const QString&, const QString&) override { }
    ui::PrintOutcome printPage(const ui::PrintPage&, const QString&, const QString&) override { return {}; }
    QDateTime now() override { return QDateTime::currentDateTime(); }
    QString savedLanguage() override { return {}; }
    void saveLanguage(const QString&) override { }
};

// Counts the repaints of the drawing area: the paint events it gets and the frames it
// sent to the X server itself, which it paints without one.
class RepaintCounter final : public QObject {
public:
    explicit RepaintCounter(ui::SurfaceView* area) : area_(area) { area->installEventFilter(this); }
    int count() const { return paints_ + area_->frame().directCount(); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints_;
        return false;
    }

private:
    ui::SurfaceView* area_;
    int paints_ = 0;
};

// The reference: a bare Qt widget that shows an image the size of the window, as the
// drawing area does, and repaints a charge-sized square (one new dot in it) at a steady
// rate, the rectangle moving a pixel each time.
class BareArea final : public QWidget {
public:
    BareArea() : image_(552, 372, QImage::Format_RGB32)
    {
        image_.fill(Qt::white);
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(image_.size());
    }
    void step()
    {
        const QPoint at(20 + step_ % 500, 20 + (step_ / 500) % 300);
        ++step_;
        image_.setPixel(at, qRgb(0, 0, 0));
        repaint(QRect(at - QPoint(6, 6), QSize(13, 13)));
    }
    int steps() const { return step_; }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter p(this);
        p.drawImage(event->rect().topLeft(), image_, event->rect());
    }

private:
    QImage image_;
    int step_ = 0;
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
    // Scaled to the screen as the courseware is, so a large screen draws what a learner's does.
    app::prepareStart(argc, argv);
    QApplication app(argc, argv);
    app::configureApplication();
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

    // Repaints of the drawing area, as the window sends them.
    RepaintCounter repaints(w->findChild<ui::SurfaceView*>(QStringLiteral("DrawBg")));
    const pid_t server = bench::serverPidOf(std::getenv("DISPLAY"));

    struct Phase {
        int delay;
        double cpu0 = 0, serverCpu0 = 0;
        long long passes0 = 0;
        int repaints0 = 0;
        double repaintsPerSecond = 0;
        QElapsedTimer wall;
    };
    static Phase phases[2];
    phases[0].delay = 0;
    phases[1].delay = 4000;
    std::printf("platform        %s, screen %dx%d, device pixel ratio %g\n",
                qPrintable(QGuiApplication::platformName()),
                QGuiApplication::primaryScreen()->size().width(),
                QGuiApplication::primaryScreen()->size().height(),
                w->devicePixelRatioF());
    std::printf("%-6s %9s %11s %14s %11s %11s %11s\n",
                "delay",
                "passes/s",
                "aim",
                "repaints/s",
                "CPU prog %",
                "CPU X %",
                "sum %");
    const auto begin = [&](Phase& p) {
        qobject_cast<QScrollBar*>(control("HScrollDel"))->setValue(p.delay);
        p.cpu0 = cpuSeconds();
        p.serverCpu0 = server > 0 ? bench::processCpuMs(server) / 1000.0 : 0;
        p.passes0 = static_cast<long long>(w->simulation().state().StepCount);
        p.repaints0 = repaints.count();
        p.wall.start();
    };
    const auto end = [&](Phase& p) {
        const double elapsed = double(p.wall.nsecsElapsed()) / 1e9;
        const double cpu = cpuSeconds() - p.cpu0;
        const double serverCpu = server > 0 ? bench::processCpuMs(server) / 1000.0 - p.serverCpu0 : 0;
        const auto passes = static_cast<long long>(w->simulation().state().StepCount) - p.passes0;
        const double aim = 1.0 / (1.0 / 300 + (1.0 / 30 - 1.0 / 300) * p.delay / 4000.0);
        p.repaintsPerSecond = double(repaints.count() - p.repaints0) / elapsed;
        std::printf("%-6d %9.1f %11.1f %14.1f %11.2f %11.2f %11.2f\n",
                    p.delay,
                    double(passes) / elapsed,
                    aim,
                    p.repaintsPerSecond,
                    100.0 * cpu / elapsed,
                    server > 0 ? 100.0 * serverCpu / elapsed : -1.0,
                    100.0 * (cpu + serverCpu) / elapsed);
        std::fflush(stdout);
    };
    // The bare widget at each phase's repaint rate.
    BareArea bare;
    QTimer bareTimer;
    bareTimer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&bareTimer, &QTimer::timeout, &bare, &BareArea::step);
    std::function<void(int, std::function<void()>)> bareRun = [&](int i, std::function<void()> then) {
        const double rate = phases[i].repaintsPerSecond;
        bareTimer.start(int(std::lround(1000.0 / std::max(rate, 1.0))));
        const int steps0 = bare.steps();
        const double cpu0 = cpuSeconds();
        const double serverCpu0 = server > 0 ? bench::processCpuMs(server) / 1000.0 : 0;
        auto* wall = new QElapsedTimer;
        wall->start();
        QTimer::singleShot(int(seconds * 1000), Qt::PreciseTimer, &app, [&, i, then, cpu0, serverCpu0, wall, steps0] {
            bareTimer.stop();
            const double elapsed = double(wall->nsecsElapsed()) / 1e9;
            delete wall;
            const double cpu = cpuSeconds() - cpu0;
            const double serverCpu = server > 0 ? bench::processCpuMs(server) / 1000.0 - serverCpu0 : 0;
            std::printf("bare %-4d %26s %11.1f %11.2f %11.2f %11.2f\n",
                        phases[i].delay,
                        "",
                        double(bare.steps() - steps0) / elapsed,
                        100.0 * cpu / elapsed,
                        server > 0 ? 100.0 * serverCpu / elapsed : -1.0,
                        100.0 * (cpu + serverCpu) / elapsed);
            std::fflush(stdout);
            then();
        });
    };
    qobject_cast<QPushButton*>(control("ComDemo"))->click();
    begin(phases[0]);
    QTimer::singleShot(int(seconds * 1000), Qt::PreciseTimer, &app, [&] {
        end(phases[0]);
        begin(phases[1]);
        QTimer::singleShot(int(seconds * 1000), Qt::PreciseTimer, &app, [&] {
            end(phases[1]);
            std::printf("still running   %s\n", w->simulation().running() ? "yes" : "no");
            qobject_cast<QPushButton*>(control("ComDemo"))->click();
            w->hide();
            bare.show();
            bareRun(0, [&] { bareRun(1, [] { QCoreApplication::exit(0); }); });
        });
    });
    return QApplication::exec();
}
