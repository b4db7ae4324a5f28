// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PagedWindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <xcb/xcb.h>

#include <cmath>

namespace ui {

namespace {
QSize& lastMaximized()
{
    static QSize size;
    return size;
}

// Activation comes within a few milliseconds of the exposure; a page is not kept off
// the screen longer than this waiting for it.
constexpr int kExposureHeldMs = 50;
}  // namespace

PagedWindow::PagedWindow(WinId id, WindowRegistry& registry, QWidget* parent) : Window(id, registry, parent)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowState(Qt::WindowMaximized);
    exposureLimit_.setSingleShot(true);
    exposureLimit_.setInterval(kExposureHeldMs);
    connect(&exposureLimit_, &QTimer::timeout, this, &PagedWindow::releaseExposure);
}

void PagedWindow::restoreFromMinimized()
{
    if (isMinimized())
        setWindowState(Qt::WindowMaximized);
}

void PagedWindow::setVisible(bool visible)
{
    // A window manager may refuse to maximize a window whose size is fixed, and would
    // place it anew, framed and partly off screen; so the size is let go while the page
    // is hidden and fixed again once it is maximized. A window manager may also take
    // the maximized state from a page it withdraws (one hidden at once after a show
    // comes back framed at its form's size): a page shown again asks for it anew.
    if (visible && !formSize_.isValid())
        formSize_ = size();
    if (visible && !isVisible()) {
        if (minimumSize() == maximumSize()) {
            setMinimumSize(0, 0);
            setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        }
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    }
    Window::setVisible(visible);
}

QSize PagedWindow::sizeOnScreen() const
{
    return lastMaximized().isValid() ? lastMaximized() : size();
}

void PagedWindow::resizeForScreen(QSize size)
{
    if (!formSize_.isValid())
        formSize_ = this->size();
    Window::resizeForScreen(size);
}

void PagedWindow::paintEvent(QPaintEvent* event)
{
    layoutButtonRow();
    Window::paintEvent(event);
    keepMaximizedSize();
}

void PagedWindow::moveEvent(QMoveEvent* event)
{
    Window::moveEvent(event);
    // The window manager's last step in maximizing may be a move alone, which paints nothing.
    keepMaximizedSize();
}

void PagedWindow::keepMaximizedSize()
{
    // Once it is on screen maximized the page keeps that size: with its minimum and
    // maximum equal the window manager offers neither resizing nor maximizing. Not
    // earlier: until the page fills the desktop's free area its maximized state is only
    // asked for, and a busy window manager may first show it at the form's size; fixed at
    // that size it would be refused the maximized state and placed anew, framed, partly
    // off screen. At a fractional scale the size in screen pixels is known only to within
    // a pixel, and a size one pixel too large is no longer maximized; there the page
    // stays maximized by its state alone. So does a page larger than its form (a user's
    // scale on a large screen): a window manager may take the maximized state from a
    // fixed window that size, and would put it back where the form would sit, mostly off
    // screen.
    const qreal ratio = devicePixelRatioF();
    const bool withinForm = size().width() <= formSize_.width() && size().height() <= formSize_.height();
    const bool fillsDesktop =
        windowHandle() && windowHandle()->isExposed() && screen() && frameGeometry() == screen()->availableGeometry();
    if (isMaximized() && fillsDesktop)
        lastMaximized() = size();
    if (ratio == std::floor(ratio) && withinForm && isMaximized() && fillsDesktop
        && (minimumSize() != size() || maximumSize() != size())) {
        setFixedSize(size());
        // Sent at once rather than with the first paint's pixels: the window manager
        // frames the fixed page anew (openbox: no longer maximized, a border) while the
        // page paints, not after.
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (xcb_connection_t* connection = x11 ? x11->connection() : nullptr)
            xcb_flush(connection);
    }
}

void PagedWindow::changeEvent(QEvent* event)
{
    Window::changeEvent(event);
    // Painted once the events that came with the activation (the pointer's entry) are
    // handled too.
    if (event->type() == QEvent::ActivationChange && holdingExposure_ && isActiveWindow())
        QMetaObject::invokeMethod(this, &PagedWindow::releaseExposure, Qt::QueuedConnection);
    // Only the window manager (a double-click on the title bar) takes the state away.
    if (event->type() == QEvent::WindowStateChange && event->spontaneous() && isVisible()
        && !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
        setWindowState(windowState() | Qt::WindowMaximized);
}

void PagedWindow::showEvent(QShowEvent* event)
{
    Window::showEvent(event);
    if (!paintsOnceActivated_ || holdingExposure_ || isActiveWindow() || !windowHandle())
        return;
    holdingExposure_ = true;
    windowHandle()->installEventFilter(this);
}

void PagedWindow::hideEvent(QHideEvent* event)
{
    exposureLimit_.stop();
    heldExposure_.reset();
    if (holdingExposure_ && windowHandle())
        windowHandle()->removeEventFilter(this);
    holdingExposure_ = false;
    Window::hideEvent(event);
}

bool PagedWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (!holdingExposure_ || watched != windowHandle()
        || (event->type() != QEvent::Expose && event->type() != QEvent::Paint))
        return Window::eventFilter(watched, event);
    if (isActiveWindow()) {
        releaseExposure();
        return false;
    }
    if (event->type() == QEvent::Expose) {
        if (!windowHandle()->isExposed())
            return false;
        // The whole page is to be painted after a show, so the last exposure stands for
        // all of them.
        heldExposure_.reset(event->clone());
        if (!exposureLimit_.isActive())
            exposureLimit_.start();
    }
    return true;
}

void PagedWindow::releaseExposure()
{
    exposureLimit_.stop();
    if (!holdingExposure_)
        return;
    holdingExposure_ = false;
    QWindow* window = windowHandle();
    if (window)
        window->removeEventFilter(this);
    const std::unique_ptr<QEvent> exposure = std::move(heldExposure_);
    if (window && exposure && window->isExposed())
        QCoreApplication::sendEvent(window, exposure.get());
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
