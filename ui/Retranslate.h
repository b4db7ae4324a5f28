// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QWidget;

namespace ui {

// Texts that code sets on a widget (an accessible name, a caption made in code) follow
// the program's language: `setTexts` runs now and again on every change of language,
// for as long as the widget lives.
void keepTranslated(QWidget& widget, std::function<void()> setTexts);

}  // namespace ui
