// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/LessonWindows.h"

#include "lessons/LessonPages.h"
#include "lessons/Note.h"
#include "lessons/WindowIds.h"
#include "shell/context/Program.h"

namespace lessons {

// Gives the registry the window names and one factory for each page and note; the windows are
// built when a factory runs, not here. The factories hold references to the program and to entries
// of the static note table, so both must outlive them.
void registerLessonWindows(shell::Program& program)
{
    auto& windows = program.windows();
    windows.addNames(win::kNames);
    windows.add(win::FrmPend, [&program] { return new FrmPend(program); });
    windows.add(win::FrmIsi1, [&program] { return new FrmIsi1(program); });
    windows.add(win::FrmIsi2, [&program] { return new FrmIsi2(program); });
    windows.add(win::FrmIsi3, [&program] { return new FrmIsi3(program); });
    for (const NoteContent& note : noteContents())
        windows.add(note.id, [&program, &note] { return new Note(program, note); });
}

}  // namespace lessons
