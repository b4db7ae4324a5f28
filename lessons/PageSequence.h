// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lessons/WindowIds.h"
#include "ui/Window.h"
#include "ui/WindowRegistry.h"

// The lessons' part of the page sequence, in this header alone so that the contents
// page can use it without linking the lessons.
namespace lessons {

// The lesson windows that opening the test closes, in the order they are closed; the
// test's opener closes the conclusion page too (first or last, as it goes).
inline constexpr ui::WinId kLessonWindowsClosedByTest[] = {
    win::FrmIsi1,
    win::FrmIsi12,
    win::FrmIsi13,
    win::FrmIsi131,
    win::FrmIsi132,
    win::FrmIsi14,
    win::FrmIsi2,
    win::FrmIsi21,
    win::FrmIsi211,
    win::FrmIsi22,
    win::FrmIsi23,
};
inline void closeLessonWindows(ui::WindowRegistry& windows)
{
    for (ui::WinId lesson : kLessonWindowsClosedByTest)
        windows.close(lesson);
}

// The introduction page shows its four paragraphs when a page leads to it and hides
// them when it leads away; the page that owns them implements this.
class IntroductionPage {
public:
    virtual void setParagraphsVisible(bool visible) = 0;

protected:
    ~IntroductionPage() = default;
};

// Switches the introduction page's paragraphs, making the page hidden when it is not open.
inline void setIntroductionParagraphsVisible(ui::WindowRegistry& windows, bool visible)
{
    if (auto* page = dynamic_cast<IntroductionPage*>(windows.window(win::FrmPend)))
        page->setParagraphsVisible(visible);
}

}  // namespace lessons
