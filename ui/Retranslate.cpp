// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Retranslate.h"

#include <QEvent>
#include <QWidget>

namespace ui {

namespace {

// Runs a callback that sets texts once at the start and again whenever the widget receives a
// LanguageChange event. The watch only listens: the base class's filter lets the event go on to
// the widget.
class LanguageWatch final : public QObject {
public:
    LanguageWatch(QWidget& widget, std::function<void()> setTexts) : QObject(&widget), setTexts_(std::move(setTexts))
    {
        widget.installEventFilter(this);
        setTexts_();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange)
            setTexts_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> setTexts_;
};

}  // namespace

void keepTranslated(QWidget& widget, std::function<void()> setTexts)
{
    // Owned by the widget, which the constructor makes its parent.
    new LanguageWatch(widget, std::move(setTexts));
}

}  // namespace ui
