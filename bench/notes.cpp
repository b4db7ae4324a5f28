// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a lesson window: time from the link word's show to a painted window, for the
// pages 2 to 4 and each note (its form, paragraphs, diagram and trajectory picture
// made afresh each time, as after a close), and the making of each trajectory picture
// alone. Median and slowest of N opens; it prints figures and never fails on them.
//
// Run:
//   QT_QPA_PLATFORM=offscreen ./build/bench/bench_notes [--runs N]

#include "app/Courseware.h"
#include "app/WindowIds.h"
#include "lessons/TrajectoryPicture.h"
#include "shell/context/Program.h"
#include "ui/Fonts.h"
#include "ui/QtPlatform.h"
#include "ui/Window.h"
#include "ui/WindowRegistry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace {

struct Figures {
    double median;
    double slowest;
};

Figures measure(int runs, const std::function<void()>& once)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        once();
        ms.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.back()};
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ui::installFontSubstitutions();
    int runs = 20;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--runs") == 0)
            runs = std::max(1, std::atoi(argv[i + 1]));

    QTemporaryDir dir;  // the courseware's record file must not land anywhere that matters
    QDir::setCurrent(dir.path());
    ui::QtPlatform platform;
    shell::Program program(platform);
    app::startCourseware(program);
    auto& windows = program.windows();

    namespace win = courseware::win;
    std::printf("%-12s %10s %10s   (%d opens)\n", "window", "median ms", "slowest ms", runs);
    for (ui::WinId id : {win::FrmIsi1,
                         win::FrmIsi2,
                         win::FrmIsi3,
                         win::FrmIsi11,
                         win::FrmIsi12,
                         win::FrmIsi13,
                         win::FrmIsi131,
                         win::Frmisi1311,
                         win::FrmIsi132,
                         win::FrmIsi14,
                         win::FrmIsi21,
                         win::FrmIsi211,
                         win::FrmIsi22,
                         win::FrmIsi23}) {
        const Figures f = measure(runs, [&] {
            windows.show(id);
            windows.find(id)->grab();
            windows.close(id);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
        std::printf("%-12s %10.2f %10.2f\n", qPrintable(win::name(id)), f.median, f.slowest);
    }
    using lessons::Trajectory;
    const std::pair<const char*, Trajectory> pictures[] = {{"cyclotron", Trajectory::Cyclotron},
                                                           {"parabola", Trajectory::Parabola},
                                                           {"helix", Trajectory::Helix},
                                                           {"cycloid", Trajectory::Cycloid}};
    std::printf("\n%-12s %10s %10s\n", "picture", "median ms", "slowest ms");
    for (const auto& [name, which] : pictures) {
        const Figures f = measure(runs, [&] { lessons::trajectoryPicture(which); });
        std::printf("%-12s %10.2f %10.2f\n", name, f.median, f.slowest);
    }
    windows.end();
    return 0;
}
