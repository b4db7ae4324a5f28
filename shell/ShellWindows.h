// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace shell {

class Program;

// Registers the title and contents windows with the program's registry.
void registerShellWindows(Program& program);

}  // namespace shell
