// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/context/PageSequence.h"

#include "ui/Window.h"
#include "ui/WindowRegistry.h"

namespace shell {

// Reaches other pages through the registry by window id, so the caller needs no pointer to them.
void closeLessonWindows(ui::WindowRegistry& windows)
{
    for (ui::WinId lesson : kLessonWindowsClosedByTest)
        windows.close(lesson);
}

void setIntroductionParagraphsVisible(ui::WindowRegistry& windows, bool visible)
{
    // The cast yields null for no window or another type, and nothing happens then.
    if (auto* page = dynamic_cast<IntroductionPage*>(windows.window(win::FrmPend)))
        page->setParagraphsVisible(visible);
}

}  // namespace shell
