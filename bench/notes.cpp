// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a note as a learner sees it: a click on a link word of a lesson page, until the
// X server shows the note's final pixels (the note made afresh each time, as after a
// close), next to a plain Qt program that makes and shows a small text window on a
// click, interleaved in one run; then the making of each trajectory picture alone. It
// prints figures and never fails on them.
//
// Run on an X server with a window manager, e.g.:
//   Xvfb :9 -screen 0 1920x1080x24 & DISPLAY=:9 openbox &
//   DISPLAY=:9 ./build/bench/bench_notes [--runs N]

#include "app/WindowIds.h"
#include "bench/BareNote.h"
#include "bench/Harness.h"
#include "bench/Trials.h"
#include "lessons/TrajectoryPicture.h"

#include <QElapsedTimer>

#include <cstdio>

namespace {

namespace win = courseware::win;

struct Link {
    const char* name;
    ui::WinId page;
    const char* word;
    ui::WinId note;
};

// clang-format off
const Link kLinks[] = {
    {"note FrmIsi11", win::FrmIsi1, "Label33", win::FrmIsi11},
    {"note FrmIsi12", win::FrmIsi1, "Label1_0", win::FrmIsi12},
    {"note FrmIsi13", win::FrmIsi1, "Label3", win::FrmIsi13},
    {"note FrmIsi14", win::FrmIsi1, "Label6", win::FrmIsi14},
    {"note FrmIsi21", win::FrmIsi2, "Label9", win::FrmIsi21},
    {"note FrmIsi22", win::FrmIsi2, "Label11", win::FrmIsi22},
    {"note FrmIsi23", win::FrmIsi2, "Label10", win::FrmIsi23},
};
// clang-format on

}  // namespace

int main(int argc, char* argv[])
{
    bench::ScreenBench harness(argc, argv);
    if (!harness.connected())
        return 1;
    bench::Courseware& courseware = harness.courseware();
    ui::WindowRegistry& windows = harness.windows();
    bench::BareNotes bare;

    std::vector<bench::Scenario> scenarios;
    scenarios.emplace_back(
        "bare note",
        "",
        [&] { bare.showPage(); },
        [&] { return bench::screenCentre(bare.word()); },
        nullptr,
        [&] { bare.hide(); });
    for (const Link& link : kLinks)
        scenarios.emplace_back(
            link.name,
            "bare note",
            [&windows, link] {
                windows.close(link.note);
                windows.show(link.page);
            },
            [&courseware, link] { return bench::screenCentre(courseware.control(link.page, link.word)); },
            nullptr,
            [&windows, link] { windows.close(link.note); });
    const int result = harness.run(scenarios, "notes, first open");

    using lessons::Trajectory;
    const std::pair<const char*, Trajectory> pictures[] = {{"cyclotron", Trajectory::Cyclotron},
                                                           {"parabola", Trajectory::Parabola},
                                                           {"helix", Trajectory::Helix},
                                                           {"cycloid", Trajectory::Cycloid}};
    std::printf("\n%-12s %10s   (making the picture alone, in the program)\n", "picture", "median ms");
    for (const auto& [name, which] : pictures) {
        std::vector<double> ms;
        for (int i = 0; i < harness.runs(); ++i) {
            QElapsedTimer timer;
            timer.start();
            lessons::trajectoryPicture(which);
            ms.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        }
        std::printf("%-12s %10.2f\n", name, bench::median(ms));
    }
    return result;
}
