// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ShellWindows.h"

#include "assets/Assets.h"
#include "shell/WindowIds.h"

#include "shell/FrmIsi.h"
#include "shell/FrmJudul.h"
#include "shell/context/Program.h"

namespace shell {

// Loads the assets first, then gives the registry the window names and a factory per window; each
// lambda holds the program by reference, so it must outlive them.
void registerShellWindows(Program& program)
{
    assets::load();
    auto& windows = program.windows();
    windows.addNames(win::kNames);
    windows.add(win::FrmJudul, [&program] { return new FrmJudul(program); });
    windows.add(win::FrmIsi, [&program] { return new FrmIsi(program); });
}

}  // namespace shell
