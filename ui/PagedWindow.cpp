#include "ui/PagedWindow.h"

#include <QResizeEvent>

namespace ui {

PagedWindow::PagedWindow(WinId id, WindowRegistry& registry, QWidget* parent)
    : Window(id, registry, parent)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowState(Qt::WindowMaximized);
}

void PagedWindow::resizeEvent(QResizeEvent* event)
{
    // Once maximized the page keeps that size: with its minimum and maximum equal the
    // window manager offers neither resizing nor maximizing.
    if (isMaximized() && (minimumSize() != event->size() || maximumSize() != event->size()))
        setFixedSize(event->size());
    Window::resizeEvent(event);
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
