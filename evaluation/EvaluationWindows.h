// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace shell {
class Program;
}

namespace evaluation {

// Registers the test page, the twelve question pages and the result page.
void registerEvaluationWindows(shell::Program& program);

}  // namespace evaluation
