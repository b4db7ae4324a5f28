// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Window.h"

#include <QAbstractButton>
#include <QTimer>

#include <memory>
#include <vector>

namespace ui {

// The frame every full-screen page shares: it opens maximized and then keeps that size,
// with only a close box (a page cannot be minimized, resized or lost behind others by
// accident), and keeps its button row in the bottom right corner.
class PagedWindow : public Window {
    Q_OBJECT
public:
    PagedWindow(WinId id, WindowRegistry& registry, QWidget* parent = nullptr);

    // A page comes back maximized, whatever the window manager kept of its state.
    void restoreFromMinimized() override;
    // A page shown again opens as it did the first time: maximized, then fixed.
    void setVisible(bool visible) override;

protected:
    // The buttons from right to left; the rightmost sits 15 pixels from the right and
    // bottom edges, each further one 15 pixels left of the one before.
    void setButtonRow(std::vector<QAbstractButton*> rightToLeft);
    // The window manager activates a page just after it maps it, and the pointer enters
    // it then: a page that asks for it paints its exposure after both, focused and
    // hovered, in one paint, not once and again for the focused and hovered control.
    void paintOnceActivated() { paintsOnceActivated_ = true; }
    void layoutButtonRow();

    // The button row from left to right, last in the reading order.
    std::vector<QWidget*> commandRow() const override { return {buttonRow_.rbegin(), buttonRow_.rend()}; }

    void Form_Paint() override;
    void Form_Resize() override;
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    // Maximized as the pages before it were.
    QSize sizeOnScreen() const override;
    void resizeForScreen(QSize size) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void keepMaximizedSize();
    void releaseExposure();

    std::vector<QAbstractButton*> buttonRow_;
    QSize formSize_;  // as the form gives it, before the window manager maximized the page
    bool paintsOnceActivated_ = false;
    bool holdingExposure_ = false;
    std::unique_ptr<QEvent> heldExposure_;
    QTimer exposureLimit_;  // a window manager that does not activate the page
};

}  // namespace ui
