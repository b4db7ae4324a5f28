// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/LinkLabel.h"

#include "ui/Activation.h"

#include <QMetaMethod>
#include <QMouseEvent>
#include <QTextDocument>
#include <QTextFrame>

#include <cmath>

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

void fitToText(QLabel& label)
{
    const bool plain = label.textFormat() == Qt::PlainText
        || (label.textFormat() == Qt::AutoText && !Qt::mightBeRichText(label.text()));
    if (label.focusPolicy() == Qt::NoFocus || label.text().isEmpty() || !plain || label.wordWrap()
        || label.frameWidth() != 0 || label.margin() != 0 || label.indent() > 0 || !label.pixmap().isNull()) {
        label.adjustSize();
        return;
    }
    label.ensurePolished();
    // The label's own document, as it sets it up to measure its text.
    QTextDocument document;
    document.setUndoRedoEnabled(false);
    document.setDefaultFont(label.font());
    document.setPlainText(label.text());
    QTextOption option = document.defaultTextOption();
    option.setAlignment(label.alignment());
    option.setWrapMode(QTextOption::ManualWrap);
    document.setDefaultTextOption(option);
    QTextFrameFormat frame = document.rootFrame()->frameFormat();
    frame.setMargin(0);
    document.rootFrame()->setFrameFormat(frame);
    document.setTextWidth(-1);
    const QSizeF text = document.size();
    const QMargins margins = label.contentsMargins();
    label.resize(QSize(static_cast<int>(std::ceil(text.width())) + margins.left() + margins.right(),
                       static_cast<int>(std::ceil(text.height())) + margins.top() + margins.bottom())
                     .expandedTo(label.minimumSize()));
}

}  // namespace ui
