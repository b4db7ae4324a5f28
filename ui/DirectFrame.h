// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class QPainter;
class QWidget;
class QWindow;

namespace ui {

// A widget that paints a part of itself as its paint event would, on a painter handed to
// it: in the widget's own coordinates, on a device of the window's density, clipped to
// the part. DirectFrame paints such widgets itself; Qt's render, which it takes for any
// other, first visits every widget of the window.
class PaintsDirectly {
public:
    // Whether a paint of `part` draws anything at all; only then is paintPart called.
    virtual bool paintsIn(const QRect& part) const
    {
        (void)part;
        return true;
    }
    // May leave the painter's transform changed, nothing else. The painter may not be
    // clipped to the part: what is painted past it stays inside the widget and is what a
    // paint of the whole widget leaves there.
    virtual void paintPart(QPainter& painter, const QRect& part) const = 0;
    // An opaque widget that shows an image's pixels one to one device pixel returns the
    // image and the image pixel at its top left; DirectFrame then copies them.
    virtual const QImage* devicePixels(QPoint& topLeft) const
    {
        (void)topLeft;
        return nullptr;
    }

protected:
    ~PaintsDirectly() = default;
};

// Shows a small rectangle of an opaque widget (with its children) on an X11 screen at
// once: it is painted into an image of the window and its pixels go to the window in one
// request. Qt's own repaint waits for a round trip to the X server before every paint
// that overlaps the last one it sent, which for a moving charge is every frame; this
// does not.
//
// What went out this way is older in Qt's window buffer, so before the window is exposed
// again (and when `settle` is called) Qt repaints it. The image of the window is kept
// from one rectangle to the next, until `settle`. Anywhere else (another platform, a
// window format it does not know, a widget above the rectangle, a large rectangle) it
// is QWidget::repaint.
class DirectFrame : public QObject {
public:
    explicit DirectFrame(QWidget* widget);
    ~DirectFrame() override;

    // Repaints `rect` (widget coordinates) now. Given `changedPixels` (the widget's device
    // pixels that changed, from its top left, on a device of `pixelRatio` device pixels
    // per design pixel), only those are sent when the window's device is such.
    void repaint(const QRect& rect, const QRect& changedPixels = {}, qreal pixelRatio = 0);
    // Lets Qt repaint what went out past its window buffer.
    void settle();

    // Off: always Qt's repaint (for tests, to compare).
    void setEnabled(bool enabled) { enabled_ = enabled; }
    // How many rectangles went out directly (for tests).
    int directCount() const { return direct_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool sendDirectly(const QRect& rect, const QRect& changedPixels, qreal pixelRatio);
    bool readyFor(std::uintptr_t window);
    bool coveredAbove(const QRect& inWindow, QPoint at) const;
    // The widget (0) or its child i - 1 as PaintsDirectly, if it is one.
    const PaintsDirectly* paintsDirectly(std::size_t child);
    void paint(QPainter& painter, QWidget* widget, const PaintsDirectly* direct, const QRect& part,
               QPoint inWindow) const;
    bool copyPixels(const PaintsDirectly* direct, const QRect& part, QPoint inWindow);

    QWidget* widget_;
    void* connection_ = nullptr;  // xcb_connection_t
    std::uintptr_t window_ = 0;  // the window the checks below were made for
    bool usable_ = false;
    std::uint32_t gc_ = 0;
    std::uint32_t maxBytes_ = 0;
    QPointer<QWindow> filtered_;
    QRect older_;  // widget coordinates: what every rectangle sent so far lies in
    QImage buffer_;  // the window, where the rectangles are drawn
    std::unique_ptr<QPainter> painter_;  // on buffer_
    std::vector<std::uint32_t> sent_;  // the rectangle's pixels
    QObjectList castsFor_;  // the children that casts_ holds, after the widget itself
    std::vector<const PaintsDirectly*> casts_;
    int direct_ = 0;
    bool enabled_ = true;
};

}  // namespace ui
