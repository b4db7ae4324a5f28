#include "app/Courseware.h"

#include "lessons/LessonWindows.h"
#include "shell/ShellWindows.h"
#include "shell/context/Program.h"

namespace app {

void startCourseware(shell::Program& program)
{
    shell::registerShellWindows(program);
    lessons::registerLessonWindows(program);
    program.windows().show(shell::win::FrmJudul);
}

}  // namespace app
