// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PagedWindow.h"

namespace ui {

PagedWindow::PagedWindow(WinId id, WindowRegistry& registry, QWidget* parent) : Window(id, registry, parent)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowState(Qt::WindowMaximized);
}

void PagedWindow::restoreFromMinimized()
{
    if (isMinimized())
        setWindowState(Qt::WindowMaximized);
}

void PagedWindow::paintEvent(QPaintEvent* event)
{
    layoutButtonRow();
    Window::paintEvent(event);
    // Once it is on screen maximized the page keeps that size: with its minimum and
    // maximum equal the window manager offers neither resizing nor maximizing. (Not
    // earlier: before the window manager has placed it, the size is the form's.)
    if (isMaximized() && (minimumSize() != size() || maximumSize() != size()))
        setFixedSize(size());
}

void PagedWindow::setButtonRow(std::vector<QAbstractButton*> rightToLeft)
{
    buttonRow_ = std::move(rightToLeft);
    layoutButtonRow();
}

void PagedWindow::layoutButtonRow()
{
    if (buttonRow_.empty())
        return;
    QAbstractButton* rightmost = buttonRow_.front();
    const int top = height() - rightmost->height() - 15;
    int left = width();
    for (QAbstractButton* button : buttonRow_) {
        left -= button->width() + 15;
        button->move(left, top);
    }
}

void PagedWindow::Form_Paint()
{
    layoutButtonRow();
}

void PagedWindow::Form_Resize()
{
    layoutButtonRow();
}

}  // namespace ui
