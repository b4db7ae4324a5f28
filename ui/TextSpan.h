// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

class QPlainTextEdit;
class QWidget;

namespace ui {

// Where the characters [from, to) of a text box are drawn, in the coordinates of
// `relativeTo` (the box's parent, usually), for laying a styled word over its place in
// the running text. If the span wraps, the rectangle covers its first line only, up
// to the box's right edge. Valid once the box has been shown at its size.
QRect textSpanRect(const QPlainTextEdit& text, int from, int to, const QWidget& relativeTo);

}  // namespace ui
