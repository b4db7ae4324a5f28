// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRect>

#include <cstddef>
#include <vector>

class QPainter;

namespace ui {

// A rectangle of an image whose pixels are all of one colour.
struct ColourBlock {
    QRect rect;
    QRgb colour;
};

// The image as rectangles of one colour each: bands of alike rows, cut where the
// colour changes along them. None when that takes more than `most` rectangles.
std::vector<ColourBlock> colourBlocks(const QImage& image, std::size_t most);

// Draws `image` at (0, 0) by filling its `blocks` (its colourBlocks), each on the device
// pixels that the painter's own scaling of the image gives it: the pixels drawImage
// gives, without scaling every one of them. False, with nothing drawn, where those
// pixels cannot be told that way: a painter that does not only scale up, a device that
// is not an image of 32-bit pixels, a clip that does not start at the device's corner.
bool fillScaled(QPainter& painter, const QImage& image, const std::vector<ColourBlock>& blocks);

}  // namespace ui
