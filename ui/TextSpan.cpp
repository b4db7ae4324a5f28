// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TextSpan.h"

#include <QPlainTextEdit>
#include <QTextCursor>

namespace ui {

// Measures the span from the cursor rectangles at its two ends, which are in viewport coordinates
// until mapTo converts the corner.
QRect textSpanRect(const QPlainTextEdit& text, int from, int to, const QWidget& relativeTo)
{
    QTextCursor cursor(text.document());
    cursor.setPosition(from);
    const QRect start = text.cursorRect(cursor);
    cursor.setPosition(to);
    const QRect end = text.cursorRect(cursor);
    // Different tops mean the span wrapped, so end.left() belongs to another line.
    const int right = end.top() == start.top() ? end.left() : text.viewport()->width();
    const QPoint topLeft = text.viewport()->mapTo(&relativeTo, start.topLeft());
    return {topLeft, QSize(right - start.left(), start.height())};
}

}  // namespace ui
