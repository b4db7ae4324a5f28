// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/WindowIds.h"

// The test page, the question pages and the result page. Ids are unique across the program (see app/WindowIds.h); other
// subsystems may name these windows, never include their headers.
namespace evaluation::win {

inline constexpr ui::WinId FrmIsi5{18};
inline constexpr ui::WinId FrmIsi51a{19};
inline constexpr ui::WinId FrmIsi51c{20};
inline constexpr ui::WinId FrmIsi51d{21};
inline constexpr ui::WinId FrmIsi51e{22};
inline constexpr ui::WinId FrmIsi51f{23};
inline constexpr ui::WinId FrmIsi51g{24};
inline constexpr ui::WinId FrmIsi51h{25};
inline constexpr ui::WinId FrmIsi51j{26};
inline constexpr ui::WinId FrmIsi51k{27};
inline constexpr ui::WinId FrmIsi51l{28};
inline constexpr ui::WinId FrmIsi51p{29};
inline constexpr ui::WinId FrmIsi51q{30};
inline constexpr ui::WinId FrmIsi6{31};

inline constexpr ui::WindowName kNames[] = {
    {FrmIsi5, "FrmIsi5"},
    {FrmIsi51a, "FrmIsi51a"},
    {FrmIsi51c, "FrmIsi51c"},
    {FrmIsi51d, "FrmIsi51d"},
    {FrmIsi51e, "FrmIsi51e"},
    {FrmIsi51f, "FrmIsi51f"},
    {FrmIsi51g, "FrmIsi51g"},
    {FrmIsi51h, "FrmIsi51h"},
    {FrmIsi51j, "FrmIsi51j"},
    {FrmIsi51k, "FrmIsi51k"},
    {FrmIsi51l, "FrmIsi51l"},
    {FrmIsi51p, "FrmIsi51p"},
    {FrmIsi51q, "FrmIsi51q"},
    {FrmIsi6, "FrmIsi6"},
};

}  // namespace evaluation::win
