// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FocusMark.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace ui {

namespace {

// Follows whether the keyboard or the mouse was used last; the focused control is
// repainted when that changes, so its mark comes and goes at once.
class InputWatch : public QObject {
public:
    static InputWatch& instance()
    {
        static auto* watch = [] {
            auto* w = new InputWatch;
            qApp->installEventFilter(w);
            return w;
        }();
        return *watch;
    }
    bool keyboard() const { return keyboard_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::KeyPress || type == QEvent::ShortcutOverride)
            setKeyboard(true);
        else if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
            setKeyboard(false);
        return false;
    }

private:
    void setKeyboard(bool keyboard)
    {
        if (keyboard == keyboard_)
            return;
        keyboard_ = keyboard;
        if (QWidget* focus = QApplication::focusWidget())
            focus->update();
    }
    bool keyboard_ = false;
};

// Paints the mark over a control after the control's own paint.
class MarkOver : public QObject {
public:
    explicit MarkOver(QObject* control) : QObject(control) { setObjectName(QStringLiteral("ui_focusMark")); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || inside_)
            return false;
        auto* control = static_cast<QWidget*>(watched);
        inside_ = true;
        QCoreApplication::sendEvent(control, event);
        inside_ = false;
        if (showsFocusMark(*control)) {
            QPainter painter(control);
            paintFocusMark(painter, control->rect());
        }
        return true;
    }

private:
    bool inside_ = false;
};

}  // namespace

bool showsFocusMark(const QWidget& control)
{
    // Not hasFocus(): that holds for every part whose focus goes to another control.
    return QApplication::focusWidget() == &control && InputWatch::instance().keyboard();
}

void paintFocusMark(QPainter& painter, QRect frame)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    const QRect r = frame.adjusted(0, 0, -1, -1);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(r);
    QPen dots(Qt::white, 1, Qt::CustomDashLine);
    dots.setDashPattern({2, 2});
    painter.setPen(dots);
    painter.drawRect(r);
    painter.restore();
}

void addFocusMark(QWidget& control)
{
    InputWatch::instance();
    if (control.findChild<QObject*>(QStringLiteral("ui_focusMark"), Qt::FindDirectChildrenOnly))
        return;
    control.installEventFilter(new MarkOver(&control));
}

}  // namespace ui
