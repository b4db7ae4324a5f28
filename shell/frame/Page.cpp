// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frame/Page.h"

#include <QAbstractButton>

namespace shell {

// Gives a page its font and background, and wires its print and exit buttons to virtual commands a
// page can override.
Page::Page(ui::WinId id, Program& program, const PageLook& look) : PagedWindow(id, program.windows()), program_(program)
{
    setFont(look.font);
    // Changed on a copy, so the other colour roles stay as they were.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, look.background);
    setPalette(palette);
}

void Page::setCommandRow(std::vector<QAbstractButton*> rightToLeft, QAbstractButton* print, QAbstractButton* exit)
{
    setButtonRow(std::move(rightToLeft));
    connect(print, &QAbstractButton::clicked, this, [this] { ComPrint_Click(); });
    connect(exit, &QAbstractButton::clicked, this, [this] { ComExit_Click(); });
}

void Page::ComPrint_Click()
{
    // The result can be dropped: print() has already told the learner of a failure.
    program_.print(this);
}

void Page::ComExit_Click()
{
    windows().close(id());
    windows().end();
}

}  // namespace shell
