// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

class QPainter;
class QWidget;

namespace ui {

// The keyboard focus mark: a dotted frame in black and white, seen on white pages, the
// grey simulation window and the blue title alike. It shows while the learner is using
// the keyboard (the last key or button press came from it), so a keyboard learner sees
// where the focus is and a mouse learner sees nothing new after a click.
bool showsFocusMark(const QWidget& control);
void paintFocusMark(QPainter& painter, QRect frame);

// For a control that paints itself (a slider): the mark is painted over it while it
// has the focus.
void addFocusMark(QWidget& control);

}  // namespace ui
