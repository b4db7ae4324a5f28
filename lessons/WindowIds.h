// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/WindowIds.h"

// The lesson pages and the notes. Ids are unique across the program (see app/WindowIds.h); other
// subsystems may name these windows, never include their headers.
namespace lessons::win {

inline constexpr ui::WinId FrmPend{2};
inline constexpr ui::WinId FrmIsi1{3};
inline constexpr ui::WinId FrmIsi2{4};
inline constexpr ui::WinId FrmIsi3{5};
inline constexpr ui::WinId FrmIsi11{6};
inline constexpr ui::WinId FrmIsi12{7};
inline constexpr ui::WinId FrmIsi13{8};
inline constexpr ui::WinId FrmIsi131{9};
inline constexpr ui::WinId Frmisi1311{10};
inline constexpr ui::WinId FrmIsi132{11};
inline constexpr ui::WinId FrmIsi14{12};
inline constexpr ui::WinId FrmIsi21{13};
inline constexpr ui::WinId FrmIsi211{14};
inline constexpr ui::WinId FrmIsi22{15};
inline constexpr ui::WinId FrmIsi23{16};

inline constexpr ui::WindowName kNames[] = {
    {FrmPend, "FrmPend"},
    {FrmIsi1, "FrmIsi1"},
    {FrmIsi2, "FrmIsi2"},
    {FrmIsi3, "FrmIsi3"},
    {FrmIsi11, "FrmIsi11"},
    {FrmIsi12, "FrmIsi12"},
    {FrmIsi13, "FrmIsi13"},
    {FrmIsi131, "FrmIsi131"},
    {Frmisi1311, "Frmisi1311"},
    {FrmIsi132, "FrmIsi132"},
    {FrmIsi14, "FrmIsi14"},
    {FrmIsi21, "FrmIsi21"},
    {FrmIsi211, "FrmIsi211"},
    {FrmIsi22, "FrmIsi22"},
    {FrmIsi23, "FrmIsi23"},
};

}  // namespace lessons::win
