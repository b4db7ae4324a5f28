// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/Harness.h"

#include "app/Courseware.h"
#include "shell/WindowIds.h"
#include "ui/Window.h"

#include <QDir>

#include <cstdlib>
#include <cstring>

namespace bench {

// Starts the courseware in a temporary folder and prepares the application for on-screen
// benchmarks. ScreenBench relies on its members' declaration order: the preparation runs before
// the application is made, and the courseware starts last, in the constructor's body. Without an X
// server the courseware stays empty, so connected() must be true before courseware(), windows() or
// run() is used.
Courseware::Courseware() : program_(platform_)
{
    QDir::setCurrent(dir_.path());
    app::startCourseware(program_);
}

QWidget* Courseware::control(ui::WinId window, const char* name)
{
    ui::Window* w = windows().window(window);
    return w ? w->findChild<QWidget*>(QLatin1String(name)) : nullptr;
}

int runsArgument(int argc, char* argv[], int fallback)
{
    // The bound keeps room for a value, so a trailing --runs gives the fallback; a value of 0 or a
    // word becomes 1.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--runs") == 0)
            return std::max(1, std::atoi(argv[i + 1]));
    return fallback;
}

ScreenBench::Prepared::Prepared(int& argc, char** argv)
{
    app::prepareStart(argc, argv);
}

ScreenBench::ScreenBench(int& argc, char** argv)
    : prepared_(argc, argv),
      application_(argc, argv),
      runs_(runsArgument(argc, argv, 10))
{
    app::configureApplication();
    screen_ = XScreen::open();
    if (!screen_)
        return;
    courseware_.emplace();
    courseware_->windows().close(shell::win::FrmJudul);
}

int ScreenBench::run(std::vector<Scenario>& scenarios, const char* title)
{
    return runScenarios(application_, *screen_, scenarios, runs_, title);
}

}  // namespace bench
