// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace shell {
class Program;
}

namespace app {

// What main() does before the application object exists: starts reading the font
// configuration and connecting to the session bus (once the application has connected
// to the display), and settles the design's scale for the screen.
void prepareStart(int& argc, char** argv);

// What main() does once the application exists, before the first window: the program
// ends only through its own exit commands, and the design's font names find their faces.
void configureApplication();

// Registers every window of the courseware and opens the title window.
void startCourseware(shell::Program& program);

}  // namespace app
