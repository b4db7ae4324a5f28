#include "lessons/LessonPages.h"

#include "ui/WindowRegistry.h"

namespace lessons {

using ui::WinId;

FrmPend::FrmPend(shell::Program& program, ui::WindowRegistry& windows)
    : LessonPage(WinId::FrmPend, program, windows)
{
}

void FrmPend::ComPgUp_Click()
{
    windows().wipe(id());
    windows().setControlsVisible(id(), ui::kPendParagraphs, false);
    windows().show(WinId::FrmIsi1);
}

void FrmPend::ComPgDn_Click()
{
    windows().wipe(id());
    windows().hide(id());
    windows().setControlsVisible(id(), ui::kPendParagraphs, false);
    windows().show(WinId::FrmIsi);
}

void FrmPend::ComIsi_Click()
{
    windows().show(WinId::FrmIsi);
}

FrmIsi1::FrmIsi1(shell::Program& program, ui::WindowRegistry& windows)
    : LessonPage(WinId::FrmIsi1, program, windows)
{
}

void FrmIsi1::ComPgUp_Click()
{
    windows().wipe(id());
    windows().hide(id());
    for (WinId note : {WinId::FrmIsi11, WinId::FrmIsi12, WinId::FrmIsi13, WinId::FrmIsi131, WinId::Frmisi1311,
                       WinId::FrmIsi132})
        windows().hide(note);
    windows().show(WinId::FrmIsi2);
}

void FrmIsi1::ComPgDn_Click()
{
    windows().wipe(id());
    windows().hide(id());
    windows().setControlsVisible(WinId::FrmPend, ui::kPendParagraphs, true);
    windows().show(WinId::FrmPend);
}

void FrmIsi1::ComIsi_Click()
{
    windows().hide(id());
    windows().show(WinId::FrmIsi);
}

FrmIsi2::FrmIsi2(shell::Program& program, ui::WindowRegistry& windows)
    : LessonPage(WinId::FrmIsi2, program, windows)
{
}

void FrmIsi2::ComPgUp_Click()
{
    windows().wipe(id());
    windows().show(WinId::FrmIsi3);
}

void FrmIsi2::ComPgDn_Click()
{
    windows().wipe(id());
    windows().hide(id());
    windows().show(WinId::FrmIsi1);
}

void FrmIsi2::ComIsi_Click()
{
    windows().show(WinId::FrmIsi);
}

FrmIsi3::FrmIsi3(shell::Program& program, ui::WindowRegistry& windows)
    : LessonPage(WinId::FrmIsi3, program, windows)
{
}

void FrmIsi3::ComPgUp_Click()
{
    // The test opened from here writes no study-time line.
    windows().wipe(id());
    windows().close(id());
    for (WinId lesson : {WinId::FrmIsi1, WinId::FrmIsi12, WinId::FrmIsi13, WinId::FrmIsi131, WinId::FrmIsi132,
                         WinId::FrmIsi14, WinId::FrmIsi2, WinId::FrmIsi21, WinId::FrmIsi211, WinId::FrmIsi22,
                         WinId::FrmIsi23})
        windows().close(lesson);
    windows().show(WinId::FrmIsi5);
}

void FrmIsi3::ComPgDn_Click()
{
    windows().wipe(id());
    windows().close(id());
    windows().show(WinId::FrmIsi2);
}

void FrmIsi3::ComIsi_Click()
{
    windows().show(WinId::FrmIsi);
}

}  // namespace lessons
