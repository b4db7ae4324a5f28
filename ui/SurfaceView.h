// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/DirectFrame.h"
#include "ui/Surface.h"

#include <QPoint>
#include <QWidget>

class QMimeData;

namespace ui {

// A child widget that shows part of a drawing surface owned by its window: the surface's
// pixels from `offset` (logical pixels) on fill the widget, one surface pixel to one
// device pixel when the surface has the screen's device pixel ratio. It reports clicks and drops; the window
// decides what they mean.
class SurfaceView : public QWidget, public PaintsDirectly {
    Q_OBJECT
public:
    explicit SurfaceView(QWidget* parent = nullptr);

    void setSource(const Surface* surface, QPoint offset);
    // Repaints the part of the view that shows the surface's rectangle `surfaceRect`
    // (surface pixels) now, not from the event loop: a run's frame reaches the screen within the tick that
    // drew it, without another wake-up, and on X11 without waiting for the server (DirectFrame).
    void repaintSurfaceRect(const QRect& surfaceRect);
    // After the last of such repaints: Qt's window buffer is brought up to date.
    void settle() { frame_.settle(); }
    DirectFrame& frame() { return frame_; }

    // Drops of data in this format are accepted; others are refused.
    void setAcceptedFormat(const QString& mimeType);

    void paintPart(QPainter& painter, const QRect& part) const override;
    const QImage* devicePixels(QPoint& topLeft) const override;

signals:
    void clicked();
    void dropped(const QMimeData* data, QPoint position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    const Surface* surface_ = nullptr;
    QPoint offset_;
    QString format_;
    bool pressed_ = false;
    DirectFrame frame_{this};
};

}  // namespace ui
