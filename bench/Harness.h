// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bench/Trials.h"
#include "bench/XScreen.h"
#include "shell/context/Program.h"
#include "ui/QtPlatform.h"
#include "ui/WindowRegistry.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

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

// What an on-screen latency benchmark starts with: the application set up as the
// courseware's, `--runs N` (10 by default), its own connection to the X server and,
// once connected, the courseware with its title closed.
class ScreenBench {
public:
    ScreenBench(int& argc, char** argv);
    bool connected() const { return screen_ != nullptr; }
    int runs() const { return runs_; }
    Courseware& courseware() { return *courseware_; }
    ui::WindowRegistry& windows() { return courseware_->windows(); }
    // The scenarios' interleaved trials, printed under `title`; the exit status.
    int run(std::vector<Scenario>& scenarios, const char* title);

private:
    // The start's preparation comes before the application object exists.
    struct Prepared {
        Prepared(int& argc, char** argv);
    } prepared_;
    QApplication application_;
    int runs_;
    std::unique_ptr<XScreen> screen_;
    std::optional<Courseware> courseware_;
};

}  // namespace bench
