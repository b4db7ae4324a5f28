// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/Formula.h"

#include "ui/Activation.h"

#include <QPainter>
#include <QSvgRenderer>

namespace lessons {

Formula::Formula(QWidget* parent) : QWidget(parent), renderer_(new QSvgRenderer(this))
{
    ui::presentAsPicture(*this, tr("Gambar rumus"));
}

Formula::~Formula() = default;

void Formula::setPicture(const QString& resource)
{
    picture_ = resource;
    if (!renderer_->load(resource))
        qWarning("formula %s: cannot read %s", qPrintable(objectName()), qPrintable(resource));
    update();
}

void Formula::setScaled(bool scaled)
{
    scaled_ = scaled;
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
    QPainter painter(this);
    renderer_->render(&painter, scaled_ ? QRectF(rect()) : QRectF(QPointF(0, 0), naturalSize()));
}

}  // namespace lessons
