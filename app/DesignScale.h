// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

namespace app {

// The pages are laid out for a 640 x 480 screen. On a larger screen the whole design
// grows uniformly: the largest factor at which 640 x 480 fits the available area,
// fractions allowed; never below 1, so a small screen looks as on the design screen.
qreal designScaleFor(QSize available);

// Sets the scale for the application about to be made from the primary screen's
// available area, unless the user has chosen one with QT_SCALE_FACTOR. Call before the
// application object is made.
void scaleDesignToScreen(int& argc, char** argv);

}  // namespace app
