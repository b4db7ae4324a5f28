// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/WindowIds.h"

// The shell's windows: title and contents. Ids are unique across the program (see app/WindowIds.h); other
// subsystems may name these windows, never include their headers.
namespace shell::win {

inline constexpr ui::WinId FrmJudul{0};
inline constexpr ui::WinId FrmIsi{1};

inline constexpr ui::WindowName kNames[] = {
    {FrmJudul, "FrmJudul"},
    {FrmIsi, "FrmIsi"},
};

}  // namespace shell::win
