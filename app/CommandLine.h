// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace app {

// What the command line asks of this start.
struct Options {
    // Where IDENT.DAT and the printouts go.
    enum class Folder {
        Working,  // the folder the program was started in (a terminal's)
        Documents,  // the user's documents folder, in a Voltara subfolder (the menu's)
        Shared,  // --folder: one folder for a whole lab, a file per computer and account
    };
    Folder folder = Folder::Working;
    QString sharedFolder;  // Shared: the folder as given
    QString language;  // --lang: "id" or "en"; empty when not given
};

// The command line read: either the options to start with, or what to print instead of
// starting and the exit status to end with (help and version on standard output with
// status 0, a mistake on standard error with status 2).
struct CommandLine {
    std::optional<Options> options;
    QString output;
    bool toStandardError = false;
    int exitStatus = 0;
};

// `arguments` as main() receives them, the program's own name first. Qt's own start
// options (-platform, -style, ...) are accepted and left to the application object.
CommandLine readCommandLine(const QStringList& arguments);

}  // namespace app
