#include "app/Courseware.h"

#include "evaluation/EvaluationWindows.h"
#include "lessons/LessonWindows.h"
#include "shell/ShellWindows.h"
#include "shell/context/Program.h"
#include "sim/FrmProg.h"

namespace app {

void startCourseware(shell::Program& program)
{
    shell::registerShellWindows(program);
    lessons::registerLessonWindows(program);
    sim::registerSimWindows(program);
    evaluation::registerEvaluationWindows(program);
    program.windows().show(shell::win::FrmJudul);
}

}  // namespace app
