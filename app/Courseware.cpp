// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Courseware.h"

#include "app/BusWarmUp.h"
#include "app/DesignScale.h"
#include "app/FontWarmUp.h"
#include "assets/Assets.h"
#include "evaluation/EvaluationWindows.h"
#include "lessons/LessonWindows.h"
#include "shell/ShellWindows.h"
#include "shell/WindowIds.h"
#include "shell/context/Program.h"
#include "sim/FrmProg.h"
#include "ui/Fonts.h"

#include "Version.h"

#include <QApplication>
#include <QIcon>

namespace app {

void prepareStart(int& argc, char** argv)
{
    warmFontConfiguration();
    scaleDesignToScreen(argc, argv);
    // Once the application has connected to the display, while it sets up the rest.
    qAddPreRoutine(&warmSessionBus);
}

void configureApplication()
{
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setApplicationVersion(QStringLiteral(VOLTARA_VERSION));
    // Ties every window to the menu entry (a taskbar's grouping, a Wayland session's icon).
    QGuiApplication::setDesktopFileName(QStringLiteral("id.voltara.Voltara"));
    // Every window carries the icon, rendered at build time at its usual sizes.
    QIcon icon;
    for (const char* size : {"voltara-16", "voltara-32", "voltara-48"})
        icon.addPixmap(QPixmap::fromImage(assets::picture(size)));
    QApplication::setWindowIcon(icon);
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
