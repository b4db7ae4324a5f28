// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/draw/ChargePictures.h"

#include <array>

namespace sim {

namespace {

// 'o' disc, '+' sign (cut out of the disc), '.' outside. Plus, then minus.
using Glyph = std::array<const char*, 8>;
constexpr Glyph kSigns[2] = {{
                                 "..oooo..",
                                 ".oo++oo.",
                                 "ooo++ooo",
                                 "o++++++o",
                                 "o++++++o",
                                 "ooo++ooo",
                                 ".oo++oo.",
                                 "..oooo..",
                             },
                             {
                                 "..oooo..",
                                 ".oooooo.",
                                 "oooooooo",
                                 "o++++++o",
                                 "o++++++o",
                                 "oooooooo",
                                 ".oooooo.",
                                 "..oooo..",
                             }};

constexpr QRgb kBlue = qRgb(0, 0, 255);
constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kWhite = qRgb(255, 255, 255);

// Paints the glyph into a 32 x 32 image of `ground`: disc pixels `disc`, sign `sign`.
ui::Surface draw(const Glyph& g, QRgb ground, QRgb disc, QRgb sign)
{
    ui::Surface s(ChargePictures::ImageSize, ChargePictures::ImageSize, ground);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const char c = g[static_cast<std::size_t>(y)][x];
            if (c != '.')
                s.setPixel(x, y, c == 'o' ? disc : sign);
        }
    return s;
}

ChargePictures make()
{
    ChargePictures p;
    for (int k = 0; k < 2; ++k) {
        p.charge[k] = draw(kSigns[k], kWhite, kBlue, kWhite);
        p.sprite[k] = draw(kSigns[k], kBlack, kBlue, kBlack);
        p.mask[k] = draw(kSigns[k], kWhite, kBlack, kBlack);
    }
    p.shadow[0] = draw(kSigns[1], kWhite, qRgb(192, 192, 192), qRgb(192, 192, 192));
    p.shadow[1] = draw(kSigns[1], kWhite, qRgb(128, 128, 128), qRgb(128, 128, 128));
    return p;
}

}  // namespace

const ChargePictures& ChargePictures::get()
{
    static const ChargePictures pictures = make();
    return pictures;
}

QPixmap ChargePictures::shown(const ui::Surface& picture)
{
    return QPixmap::fromImage(picture.image().copy(0, 0, ShownSize, ShownSize));
}

}  // namespace sim
