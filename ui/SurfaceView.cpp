// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SurfaceView.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace ui {

// Draws part of a borrowed Surface, starting at offset_, and turns mouse and drag events into
// signals. Qt's own paint requests go through paintEvent to paintPart, while repaintSurfaceRect
// hands changed rectangles to frame_ at once. Until setSource supplies a surface, paintPart fills
// with white and repaintSurfaceRect does nothing.
SurfaceView::SurfaceView(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SurfaceView::setSource(const Surface* surface, QPoint offset)
{
    // Only the pointer is kept, so the surface must outlive its use here or be replaced first.
    surface_ = surface;
    offset_ = offset;
    update();
}

void SurfaceView::repaintSurfaceRect(const QRect& surfaceRect)
{
    if (surfaceRect.isEmpty() || !surface_)
        return;
    // Where the surface's pixels are the device's, those that changed are all that is new.
    QPoint topLeft;
    const qreal ratio = surface_->devicePixelRatio();
    // devicePixels sets topLeft before the rectangle is moved by it; an empty rectangle means the
    // offset falls between device pixels.
    frame_.repaint(logicalPixels(surfaceRect, ratio).translated(-offset_),
                   devicePixels(topLeft) ? surfaceRect.translated(-topLeft) : QRect(),
                   ratio);
}

void SurfaceView::setAcceptedFormat(const QString& mimeType)
{
    format_ = mimeType;
    setAcceptDrops(!mimeType.isEmpty());
}

void SurfaceView::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    paintPart(p, event->rect());
}

void SurfaceView::paintPart(QPainter& p, const QRect& r) const
{
    if (!surface_ || surface_->isNull()) {
        p.fillRect(r, Qt::white);
        return;
    }
    if (surface_->devicePixelRatio() == 1) {
        // The source rectangle counts image pixels, which equal logical ones only at ratio 1.
        p.drawImage(r.topLeft(), surface_->image(), r.translated(offset_));
        return;
    }
    // The whole surface at its place; the painter is clipped to the part.
    p.drawImage(QPointF(-offset_), surface_->image());
}

const QImage* SurfaceView::devicePixels(QPoint& topLeft) const
{
    if (!surface_ || surface_->isNull())
        return nullptr;
    const QPointF at = QPointF(offset_) * surface_->devicePixelRatio();
    topLeft = QPoint(static_cast<int>(std::lround(at.x())), static_cast<int>(std::lround(at.y())));
    // Offset 3 at ratio 1.25 gives 3.75, which is 0.25 from 4, so null; offset 4 gives exactly 5.
    // The tolerance absorbs floating-point error.
    if (std::abs(at.x() - topLeft.x()) > 1e-9 || std::abs(at.y() - topLeft.y()) > 1e-9)
        return nullptr;
    return &surface_->image();
}

void SurfaceView::mousePressEvent(QMouseEvent* event)
{
    // Pressing another button while the left is held cancels the click.
    pressed_ = event->button() == Qt::LeftButton;
}

void SurfaceView::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    // Cleared before the signal, so a slot never runs with the press still pending.
    pressed_ = false;
    if (click)
        emit clicked();
}

void SurfaceView::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasFormat(format_))
        event->acceptProposedAction();
}

void SurfaceView::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasFormat(format_))
        event->acceptProposedAction();
}

void SurfaceView::dropEvent(QDropEvent* event)
{
    if (!event->mimeData()->hasFormat(format_))
        return;
    event->acceptProposedAction();
    emit dropped(event->mimeData(), event->position().toPoint());
}

}  // namespace ui
