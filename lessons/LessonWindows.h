// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace shell {
class Program;
}

namespace lessons {

// Registers the four lesson pages with the program's registry.
void registerLessonWindows(shell::Program& program);

}  // namespace lessons
