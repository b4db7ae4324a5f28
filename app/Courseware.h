#pragma once

namespace shell {
class Program;
}

namespace app {

// Registers every window of the courseware and opens the title window.
void startCourseware(shell::Program& program);

}  // namespace app
