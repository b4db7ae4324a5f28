#include "lessons/LessonWindows.h"

#include "lessons/LessonPages.h"
#include "shell/context/Program.h"

namespace lessons {

void registerLessonWindows(shell::Program& program)
{
    auto& windows = program.windows();
    windows.add(shell::win::FrmPend, [&program] { return new FrmPend(program); });
    windows.add(shell::win::FrmIsi1, [&program] { return new FrmIsi1(program); });
    windows.add(shell::win::FrmIsi2, [&program] { return new FrmIsi2(program); });
    windows.add(shell::win::FrmIsi3, [&program] { return new FrmIsi3(program); });
}

}  // namespace lessons
