// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ShrunkDrawing.h"

#include <QApplication>
#include <QEvent>
#include <QGraphicsEffect>
#include <QPaintEngine>
#include <QPainter>
#include <QWidget>

#include <cmath>

namespace ui {

namespace {

// Draws the window and its controls into a picture at one pixel per logical pixel and
// that picture, shrunk, onto the screen; only the part to be repainted is drawn again.
class ShrunkDrawing : public QGraphicsEffect {
public:
    explicit ShrunkDrawing(QWidget& window) : window_(window) { }

protected:
    void draw(QPainter* painter) override
    {
        const qreal ratio = painter->device()->devicePixelRatio();
        if (ratio >= 1) {
            drawSource(painter);
            return;
        }
        const QRect whole = window_.rect();
        QRegion region = whole;
        if (const QPaintEngine* engine = painter->paintEngine(); engine && !engine->systemClip().isEmpty()) {
            // The clip is in device pixels; a pixel more around it for the smoothing.
            region = {};
            for (const QRect& r : engine->systemClip())
                region +=
                    QRect(QPoint(int(std::floor(r.left() / ratio)) - 1, int(std::floor(r.top() / ratio)) - 1),
                          QPoint(int(std::ceil((r.right() + 1) / ratio)), int(std::ceil((r.bottom() + 1) / ratio))));
            region &= whole;
        }
        if (picture_.size() != whole.size()) {
            picture_ = QImage(whole.size(), QImage::Format_RGB32);
            picture_.fill(window_.palette().color(window_.backgroundRole()));
            region = whole;
        }
        if (region.isEmpty())
            return;
        window_.render(&picture_, region.boundingRect().topLeft(), region);
        painter->save();
        // Should the painter scale by itself (a later Qt), only what remains.
        const qreal shrink = ratio / painter->deviceTransform().m11();
        painter->scale(shrink, shrink);
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawImage(0, 0, picture_);
        painter->restore();
    }

private:
    QWidget& window_;
    QImage picture_;
};

class ShrinkOnShow : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Show && object->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(object);
            if (widget->isWindow() && !widget->graphicsEffect() && widget->devicePixelRatioF() < 1)
                widget->setGraphicsEffect(new ShrunkDrawing(*widget));
        }
        return false;
    }
};

}  // namespace

void shrinkWindowsBelowOnePixel()
{
    static QObject* filter = nullptr;
    if (filter || !qApp)
        return;
    filter = new ShrinkOnShow(qApp);
    qApp->installEventFilter(filter);
}

QImage drawnImage(QWidget& widget)
{
    if (widget.devicePixelRatioF() >= 1)
        return widget.grab().toImage();
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget.render(&image);
    return image;
}

}  // namespace ui
