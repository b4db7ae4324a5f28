// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

namespace assets {

// Registers the compiled-in pictures under ":/assets/".
void load();

// A picture rendered at build time (NAME.rgba, e.g. "credits@2x"), read in place
// without decoding; a null image when there is no such picture.
QImage picture(const char* name);

}  // namespace assets
