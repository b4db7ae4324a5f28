// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/draw/ChargePictures.h"

#include <array>
#include <cmath>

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

ui::Surface ChargePictures::shownAt(const ui::Surface& picture, qreal density)
{
    ui::Surface out;
    if (density <= 1) {
        out.image() = picture.image().copy(0, 0, ShownSize, ShownSize);
        return out;
    }
    // The glyph's colours and sign as the picture has them: ground, disc, sign, and
    // whether the sign has an upright bar (a plus).
    const QRgb ground = picture.pixel(0, 0), disc = picture.pixel(3, 0), sign = picture.pixel(3, 3);
    const bool plus = picture.pixel(3, 1) == sign;
    const int n = static_cast<int>(std::lround(ShownSize * density));
    out.resize(n, n, ground);
    // The disc's middle on a whole or half pixel, so the disc is symmetric; the bars an
    // even number of pixels thick about a whole pixel, an odd one about a half.
    const double middle = std::round(8 * density) / 2.0;
    int bar = static_cast<int>(std::lround(2 * density));
    if ((bar + static_cast<int>(2 * middle)) % 2 != 0)
        --bar;
    const double radius = 4 * density, reach = 3 * density;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const double dx = x + 0.5 - middle, dy = y + 0.5 - middle;
            if (dx * dx + dy * dy > radius * radius)
                continue;
            const bool across = std::abs(dy) < bar / 2.0 && std::abs(dx) <= reach;
            const bool upright = plus && std::abs(dx) < bar / 2.0 && std::abs(dy) <= reach;
            out.setPixel(x, y, across || upright ? sign : disc);
        }
    return out;
}

QPixmap ChargePictures::shown(const ui::Surface& picture, qreal density)
{
    QPixmap pixmap = QPixmap::fromImage(shownAt(picture, density).image());
    pixmap.setDevicePixelRatio(density > 1 ? density : 1);
    return pixmap;
}

}  // namespace sim
