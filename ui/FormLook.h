// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace ui {

// Gives each control of a window set up from its form the look the form writes in the
// control's `look` property, in style sheet words: "color: rgb(0, 0, 0); font: 8.25pt
// "MS Sans Serif"; background-color: rgb(255, 255, 255);" (a form's font holds no
// fraction of a point). Colours and fonts become the control's palette and font; a look
// with any other words is set as the control's style sheet. A style sheet would show the same pixels, but makes
// its control a style of its own, which its set-up, its polish and each of its paints
// go through.
void applyFormLooks(QWidget& window);

}  // namespace ui
