// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace app {

// Reads the system's font configuration on a thread of its own while the application
// connects to the display, so the title's first text does not wait for it. Call first
// thing in main(); it returns at once.
void warmFontConfiguration();

}  // namespace app
