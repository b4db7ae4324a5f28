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

    // The shown corner of a picture, for a picture control.
    static QPixmap shown(const ui::Surface& picture);
};

}  // namespace sim
