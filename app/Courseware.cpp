// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Courseware.h"

#include "app/DesignScale.h"
#include "app/FontWarmUp.h"
#include "evaluation/EvaluationWindows.h"
#include "lessons/LessonWindows.h"
#include "shell/ShellWindows.h"
#include "shell/WindowIds.h"
#include "shell/context/Program.h"
#include "sim/FrmProg.h"
#include "ui/Fonts.h"

#include <QApplication>

namespace app {

void prepareStart(int& argc, char** argv)
{
    warmFontConfiguration();
    scaleDesignToScreen(argc, argv);
}

void configureApplication()
{
    QApplication::setQuitOnLastWindowClosed(false);
    ui::installFontSubstitutions();
}

void startCourseware(shell::Program& program)
{
    shell::registerShellWindows(program);
    lessons::registerLessonWindows(program);
    sim::registerSimWindows(program);
    evaluation::registerEvaluationWindows(program);
    program.windows().show(shell::win::FrmJudul);
}

}  // namespace app
