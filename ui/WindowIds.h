// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ui {

// Names one window of the program. The toolkit layer treats it as an opaque key; the
// program defines its windows' ids where it names them.
enum class WinId : int {};

// A window's id and the name it has as an object (and in messages).
struct WindowName {
    WinId id;
    const char* name;
};

}  // namespace ui
