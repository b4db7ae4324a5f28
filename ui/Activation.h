// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QObject>

class QWidget;

namespace ui {

// What makes a control that acts on a click usable without the mouse: it takes the
// focus by Tab, shows the focus mark, Enter and Space run the click's own handler, and
// a screen reader finds it with its role and a press action. A control gets it once
// (`attach`); `activated` is the click's handler.
class Activation : public QObject {
    Q_OBJECT
public:
    static Activation& attach(QWidget& control, QAccessible::Role role);
    static Activation* of(const QObject& control);
    // The control whose activation by a key or a screen reader is under way, if any: a
    // window it opens takes the focus from it.
    static QWidget* fromKeyboard();

    QAccessible::Role role() const { return role_; }
    void setRole(QAccessible::Role role) { role_ = role; }
    // As Enter on the control does.
    void activate();

signals:
    void activated();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Activation(QWidget& control, QAccessible::Role role);

    QWidget& control_;
    QAccessible::Role role_;
};

// `part` is drawn as a piece of `whole` (an exponent, a denominator): the focus and the
// screen reader go to `whole`, whose name holds the part's words; a click on the part
// still does what it does.
void setPartOf(QWidget& part, QWidget& whole);
bool isPart(const QWidget& widget);

// A picture drawn by the program (a formula, a diagram, a figure), as a screen reader
// sees it: an image with its accessible name, described by its accessible description
// or else `description`.
void presentAsPicture(QWidget& picture, const QString& description = {});

}  // namespace ui
