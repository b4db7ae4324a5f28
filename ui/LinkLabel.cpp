// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/LinkLabel.h"

#include "ui/Activation.h"

#include <QMetaMethod>
#include <QMouseEvent>

namespace ui {

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent)
{
    setCursor(Qt::UpArrowCursor);
}

void LinkLabel::setAccessibleRole(QAccessible::Role role)
{
    role_ = role;
    if (Activation* activation = Activation::of(*this))
        activation->setRole(role);
}

void LinkLabel::connectNotify(const QMetaMethod& signal)
{
    QLabel::connectNotify(signal);
    if (signal != QMetaMethod::fromSignal(&LinkLabel::clicked) || Activation::of(*this))
        return;
    connect(&Activation::attach(*this, role_), &Activation::activated, this, &LinkLabel::clicked);
}

void LinkLabel::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void LinkLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    pressed_ = false;
    event->accept();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}

}  // namespace ui
