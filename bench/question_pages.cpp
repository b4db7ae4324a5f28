// SPDX-License-Identifier: GPL-3.0-or-later
// Question pages as a learner sees them: a click on a question's label on the test page,
// until the X server shows the question page's final pixels: the first time, after the
// test page was read for a second; the first time, at once on a test page just shown
// (the page is made at the click from its form, its path pictures run through the
// simulation model); and again (it was on screen and hidden since). Next to a plain Qt
// program that makes and shows a small text window on a click, interleaved in one run.
// It prints figures and never fails on them.
//
// Run on an X server with a window manager, e.g.:
//   Xvfb :9 -screen 0 1920x1080x24 & DISPLAY=:9 openbox &
//   DISPLAY=:9 ./build/bench/bench_question_pages [--runs N]

#include "app/WindowIds.h"
#include "bench/BareNote.h"
#include "bench/Harness.h"
#include "bench/Trials.h"
#include "ui/LinkLabel.h"
#include "ui/Window.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWindow>

#include <string>

namespace {

namespace win = courseware::win;

// clang-format off
const ui::WinId kQuestionPages[] = {
    win::FrmIsi51a, win::FrmIsi51c, win::FrmIsi51d, win::FrmIsi51e, win::FrmIsi51f, win::FrmIsi51g,
    win::FrmIsi51h, win::FrmIsi51j, win::FrmIsi51k, win::FrmIsi51l, win::FrmIsi51p, win::FrmIsi51q,
};
// clang-format on

// Hides the open question pages once they are on screen, as a learner hides a page
// read (a click on its background). Hidden in the handler that showed them, they would
// be hidden before the window manager had mapped them, which no learner sees.
void hideOnceOnScreen(ui::WindowRegistry& windows)
{
    auto* poll = new QTimer(&windows);
    QElapsedTimer waited;
    waited.start();
    QObject::connect(poll, &QTimer::timeout, poll, [&windows, poll, waited] {
        for (ui::WinId id : kQuestionPages) {
            const ui::Window* page = windows.find(id);
            const bool onScreen = !page || !page->isVisible() || page->windowHandle()->isExposed();
            if (!onScreen && waited.elapsed() < 200)
                return;
        }
        for (ui::WinId id : kQuestionPages)
            windows.hide(id);
        poll->deleteLater();
    });
    poll->start(2);
}

}  // namespace

int main(int argc, char* argv[])
{
    bench::ScreenBench harness(argc, argv);
    if (!harness.connected())
        return 1;
    bench::Courseware& courseware = harness.courseware();
    ui::WindowRegistry& windows = harness.windows();
    bench::BareNotes bare;

    const auto closeQuestions = [&] {
        for (ui::WinId id : kQuestionPages)
            windows.close(id);
    };
    const auto label = [&](int question) {
        return courseware.control(win::FrmIsi5, ("LabKasus_" + std::to_string(question - 1)).c_str());
    };
    std::vector<bench::Scenario> scenarios;
    scenarios.emplace_back(
        "bare note",
        "",
        [&] { bare.showPage(); },
        [&] { return bench::screenCentre(bare.word()); },
        nullptr,
        [&] { bare.hide(); });
    // The test's clock counts on beside the question pages; its tens of seconds and
    // minutes change between the trials.
    const auto clock = [&] {
        return std::vector<QRect>{bench::screenArea(courseware.control(win::FrmIsi5, "TimeDisp"))};
    };
    // The test page on top as a learner sees it right after it appeared: what it makes
    // ahead comes a little later.
    const auto justShown = [&] {
        closeQuestions();
        ui::Window* test = windows.window(win::FrmIsi5);
        test->show();
        test->raise();
        test->activateWindow();
    };
    for (int question : {1, 5, 9, 12, 15}) {
        const std::string name = "question " + std::to_string(question);
        const auto target = [&, question] { return bench::screenCentre(label(question)); };
        // A question's first click, the test page read for a second.
        scenarios.emplace_back(
            name + ", first",
            "bare note",
            [&] {
                closeQuestions();
                windows.show(win::FrmIsi5);
            },
            target,
            nullptr,
            closeQuestions);
        scenarios.back().readMs = 1000;
        // A click at once on the test page just shown: the page is made at the click.
        scenarios.emplace_back(name + ", at once", "bare note", justShown, target, nullptr, closeQuestions);
        scenarios.emplace_back(
            name + ", again",
            "bare note",
            [&, question] {
                closeQuestions();
                windows.show(win::FrmIsi5);
                emit static_cast<ui::LinkLabel*>(label(question))->clicked();
                hideOnceOnScreen(windows);
            },
            target,
            nullptr,
            closeQuestions);
        scenarios.back().readMs = 1000;
    }
    for (bench::Scenario& s : scenarios)
        if (s.name != "bare note")
            s.changingByThemselves = clock;
    return harness.run(scenarios, "question pages");
}
