// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;
class QPixmap;

namespace lessons {

// The positive charge as the simulation shows it at rest: a blue disc, 8 x 8 pixels,
// with a plus sign cut out, on white.
const QPixmap& positiveChargePicture();

// A 9 x 9 borderless box `PicMuatan` showing that picture from its top left corner.
QWidget* makeChargeSymbol(QWidget* parent);

}  // namespace lessons
