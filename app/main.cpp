// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Courseware.h"
#include "app/LanguageOption.h"
#include "shell/context/Program.h"
#include "ui/QtPlatform.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    app::prepareStart(argc, argv);
    QApplication application(argc, argv);
    app::configureApplication();

    ui::QtPlatform platform;
    shell::Program program(platform);
    // The learner's remembered language; a command line that cannot be read is told in it.
    program.language().start();
    const app::LanguageOption command = app::readLanguageOption(QApplication::arguments());
    if (!command.error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(command.error));
        return 2;
    }
    if (!command.language.isEmpty())
        program.language().use(command.language);
    app::startCourseware(program);
    return QApplication::exec();
}
