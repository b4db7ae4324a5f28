// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/context/Program.h"
#include "ui/QtPlatform.h"
#include "ui/WindowRegistry.h"

#include <QTemporaryDir>
#include <QWidget>

namespace bench {

// The courseware started as main() starts it (the title shows), with its record file in
// a temporary directory, so nothing a benchmark does lands anywhere that matters.
class Courseware {
public:
    Courseware();
    ui::WindowRegistry& windows() { return program_.windows(); }
    // The named control of a window, made (hidden) if it is not open.
    QWidget* control(ui::WinId window, const char* name);

private:
    QTemporaryDir dir_;
    ui::QtPlatform platform_;
    shell::Program program_;
};

// `--runs N` from the command line, or `fallback`.
int runsArgument(int argc, char* argv[], int fallback);

}  // namespace bench
