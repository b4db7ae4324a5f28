// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/context/WindowIds.h"

namespace shell::win {

// Turns a window id into its name by using the id as an index into a table, whose order must match
// the constants in WindowIds.h.
QString name(ui::WinId id)
{
    // clang-format off
    static constexpr const char* names[kCount] = {
        "FrmJudul",  "FrmIsi",     "FrmPend",   "FrmIsi1",   "FrmIsi2",    "FrmIsi3",   "FrmIsi11",  "FrmIsi12",
        "FrmIsi13",  "FrmIsi131",  "Frmisi1311", "FrmIsi132", "FrmIsi14",  "FrmIsi21",  "FrmIsi211", "FrmIsi22",
        "FrmIsi23",  "FrmProg",    "FrmIsi5",   "FrmIsi51a", "FrmIsi51c",  "FrmIsi51d", "FrmIsi51e", "FrmIsi51f",
        "FrmIsi51g", "FrmIsi51h",  "FrmIsi51j", "FrmIsi51k", "FrmIsi51l",  "FrmIsi51p", "FrmIsi51q", "FrmIsi6",
    };
    // clang-format on
    const int i = static_cast<int>(id);
    // An id outside 0 to 31 never reaches the table: 32 gives "window 32".
    return i >= 0 && i < kCount ? QLatin1String(names[i]) : QStringLiteral("window %1").arg(i);
}

}  // namespace shell::win
