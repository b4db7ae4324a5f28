// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

#include <optional>

namespace app {

// The primary screen's available area in device-independent pixels, asked of the X
// server directly, as Qt's xcb platform reads it: RandR's primary monitor within the
// window manager's work area (_NET_WORKAREA). Nothing when the program may not run on
// X11 or Qt would see another size (another platform, a DPI or scale set for Qt, a
// forced Xft.dpi other than 96, no RandR 1.5). Making an application only to ask costs
// as much as the whole start of the program.
std::optional<QSize> x11AvailableSize(int argc, char** argv);

}  // namespace app
