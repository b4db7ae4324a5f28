#include "lessons/LessonWindows.h"

#include "lessons/LessonPages.h"
#include "shell/context/Program.h"

namespace lessons {

void registerLessonWindows(shell::Program& program)
{
    auto& windows = program.windows();
    windows.add(ui::WinId::FrmPend, [&program] { return new FrmPend(program); });
    windows.add(ui::WinId::FrmIsi1, [&program] { return new FrmIsi1(program); });
    windows.add(ui::WinId::FrmIsi2, [&program] { return new FrmIsi2(program); });
    windows.add(ui::WinId::FrmIsi3, [&program] { return new FrmIsi3(program); });
}

}  // namespace lessons
