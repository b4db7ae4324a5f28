// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

class QWidget;

namespace ui {

// On a screen smaller than the design the scale is below 1, and Qt 6.4's painter then
// draws at one device pixel per logical pixel (it takes the ratio as at least 1): a
// window shows only its top left part and its controls land beside their places. So
// every window that has fewer device pixels than logical ones is drawn at one pixel per
// logical pixel and shrunk onto the screen. Safe to call more than once.
void shrinkWindowsBelowOnePixel();

// The widget as drawn, at no fewer pixels than logical ones, for reading its pixels.
QImage drawnImage(QWidget& widget);

}  // namespace ui
