// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"
#include "app/Courseware.h"
#include "app/DisplayGuard.h"
#include "app/RecordFolder.h"
#include "shell/context/Program.h"
#include "ui/QtPlatform.h"

#include <QApplication>

#include <cerrno>
#include <cstdio>
#include <cstring>

int main(int argc, char* argv[])
{
    // Read before anything needs a display: --help and --version work without one.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const app::CommandLine commandLine = app::readCommandLine(arguments);
    if (!commandLine.options) {
        std::fputs(commandLine.output.toLocal8Bit().constData(), commandLine.toStandardError ? stderr : stdout);
        if (std::fflush(stdout) != 0) {
            //: %1 the system's reason, e.g. No space left on device
            const QString line =
                QCoreApplication::translate("app::CommandLine", "voltara: keluaran tidak dapat ditulis: %1\n")
                    .arg(QString::fromLocal8Bit(std::strerror(errno)));
            std::fputs(line.toLocal8Bit().constData(), stderr);
            return 1;
        }
        return commandLine.exitStatus;
    }
    const app::Options& options = *commandLine.options;

    std::optional<app::DisplayGuard> guard(std::in_place, QStringLiteral("voltara"));
    app::prepareStart(argc, argv);
    QApplication application(argc, argv);
    guard.reset();
    app::configureApplication();

    ui::QtPlatform platform;
    shell::Program program(platform, app::recordFileFor(options));
    // The language asked for on the command line, else the learner's remembered one.
    program.language().start();
    if (!options.language.isEmpty())
        program.language().use(options.language);
    app::startCourseware(program);
    return QApplication::exec();
}
