#include "shell/ShellWindows.h"

#include "assets/Assets.h"

#include "shell/FrmIsi.h"
#include "shell/FrmJudul.h"
#include "shell/context/Program.h"

namespace shell {

void registerShellWindows(Program& program)
{
    assets::load();
    auto& windows = program.windows();
    windows.add(ui::WinId::FrmJudul, [&program] { return new FrmJudul(program); });
    windows.add(ui::WinId::FrmIsi, [&program] { return new FrmIsi(program); });
}

}  // namespace shell
