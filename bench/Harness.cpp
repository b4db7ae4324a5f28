// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/Harness.h"

#include "app/Courseware.h"
#include "ui/Window.h"

#include <QDir>

#include <cstdlib>
#include <cstring>

namespace bench {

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
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--runs") == 0)
            return std::max(1, std::atoi(argv[i + 1]));
    return fallback;
}

}  // namespace bench
