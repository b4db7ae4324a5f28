// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/context/Program.h"
#include "ui/PagedWindow.h"

#include <QColor>
#include <QFont>

#include <vector>

class QAbstractButton;

namespace shell {

// What sets one page apart from another before its controls: the window's font and
// its background colour.
struct PageLook {
    QFont font;
    QColor background = Qt::white;
};

// The frame of every full-screen page: its look, its button row kept in the bottom
// right corner, "&Print" (with the learner told when the printer fails) and "E&xit".
// A page sets up its form, then lists its row and its own commands.
class Page : public ui::PagedWindow {
    Q_OBJECT
public:
    Page(ui::WinId id, Program& program, const PageLook& look);

protected:
    Program& program() { return program_; }
    ui::WindowRegistry& windows() { return program_.windows(); }

    // The buttons from right to left; `print` and `exit` (both in the row) run the
    // page's print and exit commands.
    void setCommandRow(std::vector<QAbstractButton*> rightToLeft, QAbstractButton* print, QAbstractButton* exit);

    // Print this window.
    virtual void ComPrint_Click();
    // Close this window, then end the program.
    virtual void ComExit_Click();
    // The title bar's close box is the page's "E&xit".
    void closeRequested() override { ComExit_Click(); }

private:
    Program& program_;
};

}  // namespace shell
