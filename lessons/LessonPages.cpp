#include "lessons/LessonPages.h"

#include "ui/TextSpan.h"
#include "ui/WindowRegistry.h"

#include <QTimer>

namespace lessons {

using ui::WinId;

FrmPend::FrmPend(shell::Program& program) : LessonPage(WinId::FrmPend, program)
{
    for (QPlainTextEdit* paragraph : {form().Text1, form().Text5, form().Text6, form().Text7})
        paragraph->document()->setDocumentMargin(1);
}

void FrmPend::Form_Resize()
{
    LessonPage::Form_Resize();
    QTimer::singleShot(0, this, &FrmPend::placeClosingWords);
}

void FrmPend::placeClosingWords()
{
    // "sebagai penyebabnya." ends the first paragraph's last sentence on its last line;
    // where that line ends depends on the face standing in for the design font.
    QPlainTextEdit* first = form().Text6;
    QPlainTextEdit* closing = form().Text7;
    const auto end = static_cast<int>(first->toPlainText().size());
    const QRect tail = ui::textSpanRect(*first, end, end, *this);
    const QFontMetrics metrics = first->fontMetrics();
    const int width = metrics.horizontalAdvance(closing->toPlainText()) + 4;
    const int height = std::max(closing->height(), metrics.height() + 2);
    QPoint at(tail.left() + metrics.horizontalAdvance(u' ') - 1, tail.top() - 1);
    if (at.x() + width > first->geometry().right())
        at = QPoint(first->x(), tail.top() + metrics.lineSpacing() - 1);
    closing->setGeometry(QRect(at, QSize(width, height)));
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

FrmIsi1::FrmIsi1(shell::Program& program) : LessonPage(WinId::FrmIsi1, program)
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

FrmIsi2::FrmIsi2(shell::Program& program) : LessonPage(WinId::FrmIsi2, program)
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

FrmIsi3::FrmIsi3(shell::Program& program) : LessonPage(WinId::FrmIsi3, program)
{
}

void FrmIsi3::ComPgUp_Click()
{
    // The test opened from here writes no study-time line.
    windows().wipe(id());
    windows().close(id());
    for (WinId lesson : ui::kLessonWindowsClosedByTest)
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
