#include "app/Courseware.h"
#include "app/DesignScale.h"
#include "app/FontWarmUp.h"
#include "shell/context/Program.h"
#include "ui/Fonts.h"
#include "ui/QtPlatform.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    app::warmFontConfiguration();
    app::scaleDesignToScreen(argc, argv);
    QApplication application(argc, argv);
    // The program ends only through its own exit commands, never because a window hid.
    QApplication::setQuitOnLastWindowClosed(false);
    ui::installFontSubstitutions();

    ui::QtPlatform platform;
    shell::Program program(platform);
    app::startCourseware(program);
    return QApplication::exec();
}
