#include "ui/PagedWindow.h"

#include "ui/WindowRegistry.h"

namespace ui {

PagedWindow::PagedWindow(WinId id, WindowRegistry& registry, QWidget* parent)
    : Window(id, registry, parent)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowState(Qt::WindowMaximized);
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

void PagedWindow::ComPrint_Click()
{
    registry().print(id());
}

void PagedWindow::ComExit_Click()
{
    registry().close(id());
    registry().end();
}

void PagedWindow::Form_Paint()
{
    layoutButtonRow();
}

void PagedWindow::Form_Resize()
{
    layoutButtonRow();
}

void PagedWindow::closeRequested()
{
    ComExit_Click();
}

}  // namespace ui
