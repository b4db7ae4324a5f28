// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Window.h"

#include "ui/WindowRegistry.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace ui {

Window::Window(WinId id, WindowRegistry& registry, QWidget* parent)
    : QWidget(parent, Qt::Window),
      id_(id),
      registry_(registry)
{
    setObjectName(registry.nameOf(id));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Window::wipe()
{
    surface_.whiteness(0, 0, 640, 480);
    if (!isVisible())
        return;
    showingWipe_ = true;
    repaint();
    showingWipe_ = false;
}

void Window::restoreFromMinimized()
{
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
}

void Window::postTabs(int count)
{
    for (int i = 0; i < count; ++i) {
        QCoreApplication::postEvent(this, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
        QCoreApplication::postEvent(this, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier));
    }
}

void Window::paintEvent(QPaintEvent*)
{
    if (!showingWipe_) {
        if (surface_.width() != width() || surface_.height() != height())
            surface_.resize(width(), height());
        surface_.fill(palette().color(backgroundRole()).rgb());
        Form_Paint();
    }
    QPainter painter(this);
    painter.drawImage(0, 0, surface_.image());
    if (!showingWipe_)
        Form_PaintText(painter);
}

void Window::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    if (enter && !event->isAutoRepeat() && button && button->isEnabled() && button->isVisible()) {
        button->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Window::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

void Window::closeEvent(QCloseEvent* event)
{
    // The registry destroys windows itself; a close that reaches us came from the title
    // bar and is carried out as the window's own command, after the event is done.
    event->ignore();
    QTimer::singleShot(0, this, [this] { closeRequested(); });
}

void Window::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void Window::closeRequested()
{
    registry_.close(id_);
}

}  // namespace ui
