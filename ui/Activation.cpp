// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Activation.h"

#include "ui/FocusMark.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QWidget>

namespace ui {

namespace {

// Gives ordinary widgets keyboard and screen-reader behaviour through marks left on them: an
// Activation child or one of two dynamic properties. attach(), setPartOf() and presentAsPicture()
// leave a mark, see that the accessibility factory is installed, and then drop the interface Qt
// may already hold. When Qt next asks for one, accessibleFor() reads the marks and chooses the
// class. Key presses arrive through the event filter and a screen reader's press through
// doAction(); both end in activate(), which emits activated() while a shared pointer names the
// control.
constexpr const char* kPartOf = "ui_partOf";
constexpr const char* kPicture = "ui_pictureDescription";

// The description a picture has, or the one its kind gives it.
QString descriptionOf(const QWidget& w, const QString& given)
{
    return given.isEmpty() ? w.property(kPicture).toString() : given;
}

// A QPointer, so it turns null by itself if the control is destroyed while its handler runs.
QPointer<QWidget>& keyboardControl()
{
    static QPointer<QWidget> control;
    return control;
}

// A control that acts on a click, as a screen reader sees it.
class ActionAccessible : public QAccessibleWidget {
public:
    ActionAccessible(QWidget* w, Activation& activation) : QAccessibleWidget(w), activation_(activation) { }

    // Read from the Activation at each query, so a later setRole() shows without a new interface.
    QAccessible::Role role() const override { return activation_.role(); }
    QString text(QAccessible::Text t) const override
    {
        // An explicit accessible name wins; only without one does a label's own text serve, with
        // its line breaks and repeated spaces collapsed.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            if (auto* label = qobject_cast<const QLabel*>(widget()))
                return label->text().simplified();
        if (t == QAccessible::Description)
            return descriptionOf(*widget(), QAccessibleWidget::text(t));
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.linked = activation_.role() == QAccessible::Link;
        s.invisible = s.invisible || isPart(*widget());  // read with its option
        return s;
    }
    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString& name) override
    {
        if (name == pressAction())
            activation_.activate();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    Activation& activation_;
};

// A piece of another control: its words are read with that control.
class PartAccessible : public QAccessibleWidget {
public:
    explicit PartAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::StaticText) { }
    QString text(QAccessible::Text t) const override
    {
        // Unlike in ActionAccessible, a label's text is the name here even when an accessible name
        // is set.
        if (t == QAccessible::Name)
            if (auto* label = qobject_cast<const QLabel*>(widget()))
                return label->text().simplified();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        // Focus goes to the whole through the focus proxy, so the part is not offered as a stop of
        // its own.
        s.focusable = false;
        return s;
    }
};

class PictureAccessible : public QAccessibleWidget {
public:
    explicit PictureAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Graphic) { }
    QString text(QAccessible::Text t) const override
    {
        const QString text = QAccessibleWidget::text(t);
        return t == QAccessible::Description ? descriptionOf(*widget(), text) : text;
    }
};

// The order matters: a widget with an Activation that is also a part stays pressable, and
// ActionAccessible::state() hides it. Null leaves the widget to Qt's other factories and its
// default.
QAccessibleInterface* accessibleFor(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (Activation* activation = Activation::of(*widget))
        return new ActionAccessible(widget, *activation);
    if (isPart(*widget))
        return new PartAccessible(widget);
    // Tests that the property exists, not its text: a picture given an empty description still
    // counts.
    if (widget->property(kPicture).isValid())
        return new PictureAccessible(widget);
    return nullptr;
}

// The toolkit meets a control as it is made (a caption set sends an event), before it
// could act: what it made of it then is dropped.
void forgetAccessible(QWidget& control)
{
    if (QAccessibleInterface* known = QAccessible::queryAccessibleInterface(&control))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
}

void installFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(&accessibleFor);
        return true;
    }();
    (void)installed;
}

}  // namespace

Activation::Activation(QWidget& control, QAccessible::Role role) : QObject(&control), control_(control), role_(role)
{
    // of() searches by this name, so the two strings must stay the same.
    setObjectName(QStringLiteral("ui_activation"));
}

Activation& Activation::attach(QWidget& control, QAccessible::Role role)
{
    // A second attach() returns the first Activation and ignores `role`; setRole() changes it.
    if (Activation* known = of(control))
        return *known;
    installFactory();
    auto* activation = new Activation(control, role);
    // A focus policy already chosen is kept. TabFocus leaves out focus by mouse click.
    if (control.focusPolicy() == Qt::NoFocus)
        control.setFocusPolicy(Qt::TabFocus);
    control.installEventFilter(activation);
    addFocusMark(control);
    // Must follow the creation of the Activation, which accessibleFor() looks for when the
    // interface is made anew.
    forgetAccessible(control);
    return *activation;
}

Activation* Activation::of(const QObject& control)
{
    // Direct children only, so a container is not taken for a control because a widget inside it
    // has an Activation.
    return control.findChild<Activation*>(QStringLiteral("ui_activation"), Qt::FindDirectChildrenOnly);
}

QWidget* Activation::fromKeyboard()
{
    return keyboardControl();
}

void Activation::activate()
{
    // Kept and put back, so that when a handler activates a second control, fromKeyboard() names
    // the first again afterwards, or null if that one is gone.
    QPointer<QWidget> before = keyboardControl();
    keyboardControl() = &control_;
    emit activated();
    keyboardControl() = before;
}

bool Activation::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const bool press = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space;
    // The keypad's Enter carries KeypadModifier, so that one is ignored; Ctrl+Space or Shift+Enter
    // passes on to the control.
    if (!press || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    // Holding the key down activates once. Repeats, and presses on a disabled or hidden control,
    // are still consumed below.
    if (!key->isAutoRepeat() && control_.isEnabled() && control_.isVisible())
        activate();
    return true;
}

void setPartOf(QWidget& part, QWidget& whole)
{
    installFactory();
    part.setProperty(kPartOf, QVariant::fromValue(static_cast<QObject*>(&whole)));
    part.setFocusProxy(&whole);
    forgetAccessible(part);
}

bool isPart(const QWidget& widget)
{
    return widget.property(kPartOf).isValid();
}

void presentAsPicture(QWidget& picture, const QString& description)
{
    installFactory();
    picture.setProperty(kPicture, description);
    forgetAccessible(picture);
}

}  // namespace ui
