// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/WindowIds.h"

// The simulation window. Ids are unique across the program (see app/WindowIds.h); other
// subsystems may name these windows, never include their headers.
namespace sim::win {

inline constexpr ui::WinId FrmProg{17};

inline constexpr ui::WindowName kNames[] = {
    {FrmProg, "FrmProg"},
};

}  // namespace sim::win
