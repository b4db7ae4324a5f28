// SPDX-License-Identifier: GPL-3.0-or-later
#include "evaluation/EvaluationWindows.h"

#include "assets/Assets.h"
#include "evaluation/FrmIsi5.h"
#include "evaluation/FrmIsi6.h"
#include "evaluation/QuestionPages.h"
#include "evaluation/WindowIds.h"
#include "shell/context/Program.h"
#include "ui/WindowRegistry.h"

namespace evaluation {

// Gives the window registry the window names and the factories for the test and result pages, then
// has the question pages register.
void registerEvaluationWindows(shell::Program& program)
{
    assets::load();
    auto& windows = program.windows();
    windows.addNames(win::kNames);
    // The factory holds program by reference, so program must outlive any call to it.
    windows.add(win::FrmIsi5, [&program] { return new FrmIsi5(program); });
    windows.add(win::FrmIsi6, [&program] { return new FrmIsi6(program); });
    registerQuestionPages(program);
}

}  // namespace evaluation
