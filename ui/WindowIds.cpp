/*
 * Turns a window id into its fixed name by using the id's integer value as a table index.
 */
#include "ui/WindowIds.h"

namespace ui {

const char* windowName(WinId id)
{
    // Position is the id: 0 gives "FrmJudul", 6 gives "FrmIsi11". Inserting or reordering a name
    // shifts the others; too few names would still compile, leaving null pointers at the end.
    static constexpr const char* names[kWindowCount] = {
        "FrmJudul",  "FrmIsi",     "FrmPend",   "FrmIsi1",   "FrmIsi2",   "FrmIsi3",
        "FrmIsi11",  "FrmIsi12",   "FrmIsi13",  "FrmIsi131", "Frmisi1311", "FrmIsi132",
        "FrmIsi14",  "FrmIsi21",   "FrmIsi211", "FrmIsi22",  "FrmIsi23",  "FrmProg",
        "FrmIsi5",   "FrmIsi51a",  "FrmIsi51c", "FrmIsi51d", "FrmIsi51e", "FrmIsi51f",
        "FrmIsi51g", "FrmIsi51h",  "FrmIsi51j", "FrmIsi51k", "FrmIsi51l", "FrmIsi51p",
        "FrmIsi51q", "FrmIsi6",
    };
    // The id must lie in 0 to kWindowCount - 1.
    return names[static_cast<int>(id)];
}

}  // namespace ui
