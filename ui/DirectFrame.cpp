// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DirectFrame.h"

#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QTransform>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace ui {

namespace {

xcb_connection_t* x11Connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// Plain 24-bit colour in 32-bit pixels, in this machine's byte order: a QImage's RGB32.
bool takesRgb32(xcb_connection_t* c, xcb_window_t window)
{
    std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr), &std::free);
    if (!attributes)
        return false;
    const xcb_setup_t* setup = xcb_get_setup(c);
    const bool littleEndian = QSysInfo::ByteOrder == QSysInfo::LittleEndian;
    if ((setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST) != littleEndian)
        return false;
    int depth = 0;
    for (auto roots = xcb_setup_roots_iterator(setup); roots.rem && depth == 0; xcb_screen_next(&roots))
        for (auto d = xcb_screen_allowed_depths_iterator(roots.data); d.rem && depth == 0; xcb_depth_next(&d))
            for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
                if (v.data->visual_id == attributes->visual) {
                    if (v.data->red_mask == 0xff0000 && v.data->green_mask == 0xff00 && v.data->blue_mask == 0xff)
                        depth = d.data->depth;
                    else
                        depth = -1;
                    break;
                }
    if (depth != 24)
        return false;
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
        if (f.data->depth == 24)
            return f.data->bits_per_pixel == 32 && f.data->scanline_pad == 32;
    return false;
}

// Design pixels on a device of `s` device pixels each: the device pixel a coordinate
// falls in, and the first that begins at or after it.
struct OnDevice {
    qreal s;
    int down(int v) const { return static_cast<int>(std::floor(v * s + 1e-9)); }
    int up(int v) const { return static_cast<int>(std::ceil(v * s - 1e-9)); }
    bool onPixel(QPoint p) const { return down(p.x()) == up(p.x()) && down(p.y()) == up(p.y()); }
};

}  // namespace

DirectFrame::DirectFrame(QWidget* widget) : QObject(widget), widget_(widget), connection_(x11Connection()) { }

DirectFrame::~DirectFrame()
{
    painter_.reset();
    // The connection closes with the application, and the context with it.
    if (gc_ && connection_ && x11Connection() == connection_)
        xcb_free_gc(static_cast<xcb_connection_t*>(connection_), gc_);
}

void DirectFrame::repaint(const QRect& rect, const QRect& changedPixels, qreal pixelRatio)
{
    const QRect r = rect & widget_->rect();
    if (r.isEmpty())
        return;
    if (sendDirectly(r, changedPixels, pixelRatio))
        return;
    widget_->repaint(r);
}

void DirectFrame::settle()
{
    painter_.reset();
    buffer_ = QImage();
    if (older_.isEmpty())
        return;
    widget_->update(older_);
    older_ = {};
}

bool DirectFrame::eventFilter(QObject* watched, QEvent* event)
{
    // Before Qt shows its buffer again, what it holds there is brought up to date.
    if (watched == filtered_ && event->type() == QEvent::Expose)
        settle();
    return false;
}

bool DirectFrame::readyFor(std::uintptr_t window)
{
    if (window == window_)
        return usable_;
    auto* c = static_cast<xcb_connection_t*>(connection_);
    if (gc_)
        xcb_free_gc(c, gc_);
    gc_ = 0;
    window_ = window;
    usable_ = takesRgb32(c, xcb_window_t(window));
    if (usable_) {
        gc_ = xcb_generate_id(c);
        xcb_create_gc(c, gc_, xcb_window_t(window), 0, nullptr);
        // Small rectangles only: a large one costs less through Qt's shared memory.
        maxBytes_ = std::min<std::uint32_t>(xcb_get_maximum_request_length(c) * 4 - 64, 256 * 1024);
    }
    return usable_;
}

bool DirectFrame::coveredAbove(const QRect& inWindow, QPoint at) const
{
    const QWidget* top = widget_->window();
    // Walked up from the widget (at `at` in the window): each parent's place is its child's
    // less the child's own position, so no sibling is mapped to the window.
    for (const QWidget* w = widget_; w != top; w = w->parentWidget()) {
        const QWidget* parent = w->parentWidget();
        at -= w->pos();
        const QRect inParent = inWindow.translated(-at);
        const QObjectList& siblings = parent->children();
        for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(w)) + 1; i < siblings.size(); ++i) {
            if (!siblings[i]->isWidgetType())
                continue;
            const auto* above = static_cast<const QWidget*>(siblings[i]);
            if (!above->isWindow() && above->isVisible() && above->geometry().intersects(inParent))
                return true;
        }
    }
    return false;
}

const PaintsDirectly* DirectFrame::paintsDirectly(std::size_t child)
{
    // Worked out again only when the children change: a cast across to PaintsDirectly
    // walks the classes' hierarchy.
    const QObjectList& children = widget_->children();
    if (children != castsFor_ || casts_.empty()) {
        castsFor_ = children;
        casts_.clear();
        casts_.push_back(dynamic_cast<const PaintsDirectly*>(widget_));
        for (QObject* object : children)
            casts_.push_back(object->isWidgetType() ? dynamic_cast<const PaintsDirectly*>(object) : nullptr);
    }
    return casts_[child];
}

void DirectFrame::paint(QPainter& painter, QWidget* widget, const PaintsDirectly* direct, const QRect& part,
                        QPoint inWindow) const
{
    // Transform and clip are set anew for each widget, which costs less than saving and
    // restoring the painter's state.
    if (direct) {
        if (!direct->paintsIn(part))
            return;
        painter.setClipping(false);
        painter.setWorldTransform(QTransform::fromTranslate(inWindow.x(), inWindow.y()));
        direct->paintPart(painter, part);
        return;
    }
    painter.resetTransform();
    painter.setClipping(false);
    const QWidget::RenderFlags flags = widget == widget_ ? QWidget::RenderFlags() : QWidget::DrawChildren;
    widget->render(&painter, inWindow + part.topLeft(), QRegion(part), flags);
}

bool DirectFrame::copyPixels(const PaintsDirectly* direct, const QRect& part, QPoint inWindow)
{
    QPoint topLeft;
    const QImage* image = direct ? direct->devicePixels(topLeft) : nullptr;
    const qreal s = buffer_.devicePixelRatio();
    if (!image || image->format() != QImage::Format_RGB32 || image->devicePixelRatio() != s)
        return false;
    // Only where the widget's corner falls on a device pixel do its pixels line up.
    const OnDevice d{s};
    if (!d.onPixel(inWindow))
        return false;
    const QPoint device(d.down(inWindow.x()), d.down(inWindow.y()));
    // The device pixels the part touches, inside the widget, the image and the window.
    const QRect inWidget(QPoint(), QPoint(d.down(widget_->width()) - 1, d.down(widget_->height()) - 1));
    const QRect touched(QPoint(d.down(part.left()), d.down(part.top())),
                        QPoint(d.up(part.right() + 1) - 1, d.up(part.bottom() + 1) - 1));
    const QRect pixels = touched & inWidget & image->rect().translated(-topLeft) & buffer_.rect().translated(-device);
    if (pixels.isEmpty())
        return true;
    // Row by row from the first; asking for each row would check for a shared copy each time.
    const uchar* from =
        image->constScanLine(topLeft.y() + pixels.top()) + std::ptrdiff_t(topLeft.x() + pixels.left()) * 4;
    uchar* to = buffer_.scanLine(device.y() + pixels.top()) + std::ptrdiff_t(device.x() + pixels.left()) * 4;
    const auto bytes = std::size_t(pixels.width()) * 4;
    for (int y = 0; y < pixels.height(); ++y) {
        std::memcpy(to, from, bytes);
        from += image->bytesPerLine();
        to += buffer_.bytesPerLine();
    }
    return true;
}

bool DirectFrame::sendDirectly(const QRect& r, const QRect& changedPixels, qreal pixelRatio)
{
    // An opaque widget: what lies under it never shows through.
    if (!enabled_ || !connection_ || !widget_->isVisible() || !widget_->testAttribute(Qt::WA_OpaquePaintEvent))
        return false;
    QWidget* top = widget_->window();
    QWindow* handle = top->windowHandle();
    if (!handle || !handle->isExposed() || top->isMinimized())
        return false;
    // The density goes with the image of the window, which a change of screen drops.
    const qreal s = filtered_ == handle && !buffer_.isNull() ? buffer_.devicePixelRatio() : handle->devicePixelRatio();
    const QPoint at = widget_->mapTo(top, QPoint());
    const QRect inWindow = r.translated(at);
    if (coveredAbove(inWindow, at) || !readyFor(top->winId()))
        return false;

    // The device pixels that lie wholly in the widget and cover the rectangle.
    const OnDevice d{s};
    const QRect area(at, widget_->size());
    int left = std::max(d.down(inWindow.left()), d.up(area.left()));
    int topEdge = std::max(d.down(inWindow.top()), d.up(area.top()));
    int right = std::min(d.up(inWindow.right() + 1), d.down(area.right() + 1));
    int bottom = std::min(d.up(inWindow.bottom() + 1), d.down(area.bottom() + 1));
    // The pixels that changed, where the widget's corner falls on a device pixel.
    if (!changedPixels.isEmpty() && s == pixelRatio && d.onPixel(at)) {
        const QRect changed = changedPixels.translated(d.down(at.x()), d.down(at.y()));
        left = std::max(left, changed.left());
        topEdge = std::max(topEdge, changed.top());
        right = std::min(right, changed.right() + 1);
        bottom = std::min(bottom, changed.bottom() + 1);
    }
    if (right <= left || bottom <= topEdge)
        return true;
    if (std::uint32_t(right - left) * std::uint32_t(bottom - topEdge) * 4 > maxBytes_)
        return false;

    // Drawn where Qt's buffer would have it, on an image the window's size: the same
    // device pixels under the same clip, down to where a dotted pen's dots fall. One
    // design pixel wider all round than the rectangle, so every device pixel sent has
    // been drawn.
    const QSize device(static_cast<int>(std::lround(top->width() * s)),
                       static_cast<int>(std::lround(top->height() * s)));
    if (buffer_.size() != device || buffer_.devicePixelRatio() != s) {
        painter_.reset();
        buffer_ = QImage(device, QImage::Format_RGB32);
        buffer_.setDevicePixelRatio(s);
        // One painter for the run: beginning one costs more than a frame's drawing.
        painter_ = std::make_unique<QPainter>(&buffer_);
    }
    const QRect source = inWindow.adjusted(-1, -1, 1, 1) & area;
    const QRect own = source.translated(-at);
    const PaintsDirectly* self = paintsDirectly(0);
    if (!copyPixels(self, own, at))
        paint(*painter_, widget_, self, own, at);
    // The children in their order, as Qt stacks them.
    const QObjectList children = widget_->children();
    for (std::size_t i = 0; i < std::size_t(children.size()); ++i) {
        if (!children[qsizetype(i)]->isWidgetType())
            continue;
        auto* child = static_cast<QWidget*>(children[qsizetype(i)]);
        if (child->isWindow() || !child->isVisible())
            continue;
        const QRect part = own & child->geometry();
        if (!part.isEmpty())
            paint(*painter_, child, paintsDirectly(i + 1), part.translated(-child->pos()), at + child->pos());
    }
    // The rows of the rectangle, one after the other.
    const int width = right - left, height = bottom - topEdge;
    sent_.resize(std::size_t(width) * std::size_t(height));
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(buffer_.constScanLine(topEdge + y)) + left;
        std::copy(row, row + width, sent_.begin() + std::ptrdiff_t(y) * width);
    }
    auto* c = static_cast<xcb_connection_t*>(connection_);
    xcb_put_image(c,
                  XCB_IMAGE_FORMAT_Z_PIXMAP,
                  xcb_window_t(window_),
                  gc_,
                  static_cast<std::uint16_t>(width),
                  static_cast<std::uint16_t>(height),
                  static_cast<std::int16_t>(left),
                  static_cast<std::int16_t>(topEdge),
                  0,
                  24,
                  static_cast<std::uint32_t>(sent_.size() * sizeof(std::uint32_t)),
                  reinterpret_cast<const std::uint8_t*>(sent_.data()));
    xcb_flush(c);

    older_ |= r;
    if (filtered_ != handle) {
        if (filtered_) {
            filtered_->removeEventFilter(this);
            disconnect(filtered_, &QWindow::screenChanged, this, &DirectFrame::settle);
        }
        filtered_ = handle;
        handle->installEventFilter(this);
        connect(handle, &QWindow::screenChanged, this, &DirectFrame::settle);
    }
    ++direct_;
    return true;
}

}  // namespace ui
