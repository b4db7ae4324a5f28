// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Courseware.h"
#include "shell/context/Program.h"
#include "ui/QtPlatform.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    app::prepareStart(argc, argv);
    QApplication application(argc, argv);
    app::configureApplication();

    ui::QtPlatform platform;
    shell::Program program(platform);
    app::startCourseware(program);
    return QApplication::exec();
}
