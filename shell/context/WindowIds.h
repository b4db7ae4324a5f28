// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/WindowIds.h"

#include <QString>

// Every window of the courseware, named as the program names it.
namespace shell::win {

// Gives each window a fixed number, counted from 0 without gaps, and a lookup from that number
// back to its name. The numbers double as positions in the table inside name(), so adding or
// reordering one here means changing that table in the same step.
inline constexpr ui::WinId FrmJudul{0};
inline constexpr ui::WinId FrmIsi{1};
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
inline constexpr ui::WinId FrmProg{17};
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

// One more than the highest id, FrmIsi6 at 31. It sizes the name table and bounds the lookup;
// raised without a new name, it leaves a null entry there.
inline constexpr int kCount = 32;

QString name(ui::WinId id);

}  // namespace shell::win
