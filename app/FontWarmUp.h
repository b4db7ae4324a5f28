// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace app {

// Reads the system's font configuration on a thread of its own while the application
// connects to the display, so the title's first text does not wait for it. Call first
// thing in main(); it returns at once.
void warmFontConfiguration();

// Finds the faces that stand in for the design's fonts, with what every thread's fonts
// share (the font database, the faces' fallbacks), on a thread of its own while the
// application sets up the rest and the title is mapped. Call once the application
// object exists (from its constructor on: a routine added with qAddPreRoutine); it
// returns at once.
void warmDesignFaces();

}  // namespace app
