// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Surface.h"

#include <QPixmap>

namespace sim {

// The pictures of the particle, drawn by the program itself: each is a 32 x 32 image
// whose visible glyph is the 8 x 8 disc in its top-left corner; the picture controls
// show the top-left 9 x 9 pixels. Index 0 is the positive charge, 1 the negative one.
struct ChargePictures {
    static constexpr int ImageSize = 32;
    static constexpr int ShownSize = 9;  // inner size of the picture controls

    ui::Surface charge[2];  // blue disc with the sign cut out, on white
    ui::Surface shadow[2];  // 0: light grey disc (z < 0), 1: dark grey disc (z >= 0)
    ui::Surface sprite[2];  // blue disc with a black sign, on black (transparent)
    ui::Surface mask[2];  // black disc on white

    static const ChargePictures& get();

    // The shown corner of a picture drawn at `density` device pixels per design pixel:
    // round(9 x density) pixels square, the disc round and the sign's bars as thick on
    // each side of its middle, where the design glyph has them. At density 1 it is the
    // picture's own corner.
    static ui::Surface shownAt(const ui::Surface& picture, qreal density);
    // For a picture control: shownAt, carrying the density as its device pixel ratio.
    static QPixmap shown(const ui::Surface& picture, qreal density = 1);
};

}  // namespace sim
