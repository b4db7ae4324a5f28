#pragma once

#include "ui/Window.h"

#include <QAbstractButton>

#include <vector>

namespace ui {

// The frame every full-screen page shares: it opens maximized with a fixed border and
// no minimize or maximize box, keeps its button row in the bottom right corner, and
// offers the print and exit commands. A page lists its buttons and its commands.
class PagedWindow : public Window {
    Q_OBJECT
public:
    PagedWindow(WinId id, WindowRegistry& registry, QWidget* parent = nullptr);

protected:
    // The buttons from right to left; the rightmost sits 15 pixels from the right and
    // bottom edges, each further one 15 pixels left of the one before.
    void setButtonRow(std::vector<QAbstractButton*> rightToLeft);
    void layoutButtonRow();

    // Print this window.
    virtual void ComPrint_Click();
    // Close this window, then end the program.
    virtual void ComExit_Click();

    void Form_Paint() override;
    void Form_Resize() override;
    void closeRequested() override;

private:
    std::vector<QAbstractButton*> buttonRow_;
};

}  // namespace ui
