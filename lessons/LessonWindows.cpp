#include "lessons/LessonWindows.h"

#include "lessons/LessonPages.h"
#include "shell/context/Program.h"

namespace lessons {

void registerLessonWindows(shell::Program& program)
{
    auto& windows = program.windows();
    windows.add(ui::WinId::FrmPend, [&program, &windows] { return new FrmPend(program, windows); });
    windows.add(ui::WinId::FrmIsi1, [&program, &windows] { return new FrmIsi1(program, windows); });
    windows.add(ui::WinId::FrmIsi2, [&program, &windows] { return new FrmIsi2(program, windows); });
    windows.add(ui::WinId::FrmIsi3, [&program, &windows] { return new FrmIsi3(program, windows); });
}

}  // namespace lessons
