// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/Formula.h"

#include "ui/Activation.h"
#include "ui/Retranslate.h"

#include <QPainter>
#include <QSvgRenderer>

namespace lessons {

// Paints an SVG formula from a cached image. setPicture and setScaled drop the cache and ask for a
// repaint; paintEvent renders again when the cache no longer fits the box's size or pixel density,
// and otherwise only copies it. A picture that fails to load leaves a warning, an invalid natural
// size and an unpainted box.
Formula::Formula(QWidget* parent) : QWidget(parent), renderer_(new QSvgRenderer(this))
{
    ui::keepTranslated(*this, [this] { ui::presentAsPicture(*this, tr("Gambar rumus")); });
}

Formula::~Formula() = default;

void Formula::setPicture(const QString& resource)
{
    picture_ = resource;
    if (!renderer_->load(resource))
        qWarning("formula %s: cannot read %s", qPrintable(objectName()), qPrintable(resource));
    rendered_ = {};
    update();
}

void Formula::setScaled(bool scaled)
{
    scaled_ = scaled;
    rendered_ = {};
    update();
}

QSize Formula::naturalSize() const
{
    return renderer_->isValid() ? renderer_->defaultSize() : QSize();
}

void Formula::paintEvent(QPaintEvent*)
{
    if (!renderer_->isValid())
        return;
    // Its glyph outlines cost more than a copy: rendered once per size and density.
    const qreal ratio = devicePixelRatioF();
    // In device pixels: a 200 x 50 box at ratio 1.5 needs a 300 x 75 image.
    const QSize device = (QSizeF(size()) * ratio).toSize();
    if (rendered_.size() != device || rendered_.devicePixelRatio() != ratio) {
        rendered_ = QImage(device, QImage::Format_ARGB32_Premultiplied);
        // Set before painting, so the renderer below can work in the box's own coordinates.
        rendered_.setDevicePixelRatio(ratio);
        rendered_.fill(Qt::transparent);
        QPainter render(&rendered_);
        renderer_->render(&render, scaled_ ? QRectF(rect()) : QRectF(QPointF(0, 0), naturalSize()));
    }
    QPainter painter(this);
    painter.drawImage(0, 0, rendered_);
}

}  // namespace lessons
