// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/LessonPages.h"

#include "evaluation/WindowIds.h"
#include "lessons/Note.h"
#include "lessons/WindowIds.h"
#include "shell/WindowIds.h"

#include "ui/TextSpan.h"
#include "ui/WindowRegistry.h"

#include <QTimer>

namespace lessons {

namespace {
// What a page readies while it is shown: its next page, then the notes of its link words.
std::vector<ui::WinId> pageThenNotes(ui::WinId next, std::vector<ui::WinId> notes)
{
    // For FrmIsi1 the result is FrmIsi2, FrmIsi11, FrmIsi12, FrmIsi13, FrmIsi14: its three link
    // words to FrmIsi12 count once, because connectLinkWords drops repeats.
    notes.insert(notes.begin(), next);
    return notes;
}
}  // namespace

FrmPend::FrmPend(shell::Program& program) : LessonPage(win::FrmPend, program)
{
    setWindowsAhead({win::FrmIsi1});
    // placeClosingWords allows for this margin of 1 in its offsets and sizes, so the two must
    // change together.
    for (QPlainTextEdit* paragraph : {form().Text1, form().Text5, form().Text6, form().Text7})
        paragraph->document()->setDocumentMargin(1);
}

// Text7 holds the last words of Text6's closing sentence, so the paragraphs are switched together.
void FrmPend::setParagraphsVisible(bool visible)
{
    for (QWidget* paragraph : {form().Text1, form().Text5, form().Text6, form().Text7})
        paragraph->setVisible(visible);
}

void FrmPend::Form_Resize()
{
    LessonPage::Form_Resize();
    // Waits for the event loop, so that the text is measured after the current resize has been
    // handled. With the page as context, the call is dropped if the page is destroyed first.
    QTimer::singleShot(0, this, &FrmPend::placeClosingWords);
}

void FrmPend::retranslate()
{
    LessonPage::retranslate();
    // New texts change both where Text6 ends and how wide the closing words are, so this must
    // follow the base class's retranslation.
    placeClosingWords();
}

void FrmPend::placeClosingWords()
{
    // "sebagai penyebabnya." ends the first paragraph's last sentence on its last line;
    // where that line ends depends on the face standing in for the design font.
    QPlainTextEdit* first = form().Text6;
    QPlainTextEdit* closing = form().Text7;
    const auto end = static_cast<int>(first->toPlainText().size());
    // The range is empty, from the end to the end, so the rectangle only marks where the last line
    // stops.
    const QRect tail = ui::textSpanRect(*first, end, end, *this);
    const QFontMetrics metrics = first->fontMetrics();
    // The 4 covers the document margin on both sides and leaves 2 pixels spare; the 2 added to the
    // height below covers the margin at top and bottom.
    const int width = metrics.horizontalAdvance(closing->toPlainText()) + 4;
    const int height = std::max(closing->height(), metrics.height() + 2);
    // One blank after the last word. Taking off 1 each way cancels Text7's own margin, so its
    // letters sit on the same line as Text6's.
    QPoint at(tail.left() + metrics.horizontalAdvance(u' ') - 1, tail.top() - 1);
    // Without room on the line, the words start the next one at Text6's left edge. With a right
    // edge of 500, a width of 120 and x at 390, the end would be 510, so they move down.
    if (at.x() + width > first->geometry().right())
        at = QPoint(first->x(), tail.top() + metrics.lineSpacing() - 1);
    closing->setGeometry(QRect(at, QSize(width, height)));
}

void FrmPend::ComPgUp_Click()
{
    windows().wipe(id());
    // Going forward hides the paragraphs but not the page itself; FrmIsi1 shows them again on its
    // way back.
    setParagraphsVisible(false);
    windows().show(win::FrmIsi1);
}

void FrmPend::ComPgDn_Click()
{
    windows().wipe(id());
    windows().turnTo(shell::win::FrmIsi, [this] {
        windows().hide(id());
        setParagraphsVisible(false);
    });
}

void FrmPend::ComIsi_Click()
{
    windows().show(shell::win::FrmIsi);
}

FrmIsi1::FrmIsi1(shell::Program& program) : LessonPage(win::FrmIsi1, program)
{
    setWindowsAhead(pageThenNotes(win::FrmIsi2,
                                  connectLinkWords(*this,
                                                   windows(),
                                                   {{"Label33", win::FrmIsi11},
                                                    {"Label1_0", win::FrmIsi12},
                                                    {"Label1_1", win::FrmIsi12},
                                                    {"Label1_2", win::FrmIsi12},
                                                    {"Label3", win::FrmIsi13},
                                                    {"Label6", win::FrmIsi14}})));
}

void FrmIsi1::ComPgUp_Click()
{
    windows().wipe(id());
    windows().turnTo(win::FrmIsi2, [this] {
        windows().hide(id());
        // FrmIsi131, Frmisi1311 and FrmIsi132 are opened from other notes, not from this page's
        // link words, so they have to be named here too.
        for (ui::WinId note :
             {win::FrmIsi11, win::FrmIsi12, win::FrmIsi13, win::FrmIsi131, win::Frmisi1311, win::FrmIsi132})
            windows().hide(note);
    });
}

void FrmIsi1::ComPgDn_Click()
{
    windows().wipe(id());
    windows().turnTo(win::FrmPend, [this] {
        windows().hide(id());
        // FrmPend hid its paragraphs when it was left, so showing the page alone would bring it
        // back without its text.
        setIntroductionParagraphsVisible(windows(), true);
    });
}

void FrmIsi1::ComIsi_Click()
{
    windows().turnTo(shell::win::FrmIsi, [this] { windows().hide(id()); });
}

FrmIsi2::FrmIsi2(shell::Program& program) : LessonPage(win::FrmIsi2, program)
{
    setWindowsAhead(pageThenNotes(win::FrmIsi3,
                                  connectLinkWords(*this,
                                                   windows(),
                                                   {{"Label3_0", win::FrmIsi12},
                                                    {"Label3_1", win::FrmIsi12},
                                                    {"Label3_3", win::FrmIsi12},
                                                    {"Label3_4", win::FrmIsi12},
                                                    {"Label9", win::FrmIsi21},
                                                    {"Label11", win::FrmIsi22},
                                                    {"Label10", win::FrmIsi23}})));
}

void FrmIsi2::ComPgUp_Click()
{
    windows().wipe(id());
    windows().show(win::FrmIsi3);
}

void FrmIsi2::ComPgDn_Click()
{
    windows().wipe(id());
    windows().turnTo(win::FrmIsi1, [this] { windows().hide(id()); });
}

void FrmIsi2::ComIsi_Click()
{
    windows().show(shell::win::FrmIsi);
}

FrmIsi3::FrmIsi3(shell::Program& program) : LessonPage(win::FrmIsi3, program)
{
    // No link words are connected on this page, so the test's window is the only one to ready.
    setWindowsAhead({evaluation::win::FrmIsi5});
}

void FrmIsi3::ComPgUp_Click()
{
    // The test opened from here writes no study-time line.
    windows().wipe(id());
    windows().turnTo(evaluation::win::FrmIsi5, [this] {
        windows().close(id());
        closeLessonWindows(windows());
    });
}

void FrmIsi3::ComPgDn_Click()
{
    windows().wipe(id());
    // Going back closes this page, whereas FrmIsi1 and FrmIsi2 are only hidden by the same button.
    windows().turnTo(win::FrmIsi2, [this] { windows().close(id()); });
}

void FrmIsi3::ComIsi_Click()
{
    windows().show(shell::win::FrmIsi);
}

}  // namespace lessons
