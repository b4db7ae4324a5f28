// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSizeF>

#include <optional>

namespace app {

// The pages are laid out for a 640 x 480 screen; the whole design is scaled uniformly
// by the largest factor at which 640 x 480 fits the available area, fractions allowed,
// below 1 on a smaller screen. A factor the user has chosen is kept when it fits and
// reduced to that largest one when it does not.
struct DesignScale {
    qreal factor = 1;
    bool reduced = false;  // the user's factor did not fit
};

// `available` in the screen's own device-independent pixels: its pixels divided by the
// desktop's scale.
DesignScale designScaleFor(QSizeF available, std::optional<qreal> user = std::nullopt);

// Sets the scale (QT_SCALE_FACTOR) for the application about to be made from the
// primary screen's available area, and says on stderr when the user's factor had to
// change. Call before the application object is made.
void scaleDesignToScreen(int& argc, char** argv);

}  // namespace app
